/*
 * Gathers key choices from the panel's buttons, the key menu and the random entry into `doAction`,
 * as plain texts. A key name becomes an index into `keyNames`, and that one index sets the panel's
 * current key, the pressed button and the menu tick. Only then is the sheet told, with a command
 * that carries no key, so the choice has to be read back through the getters. The window also
 * works out where it opens beside the staff, and hides instead of closing.
 */
#include "instruments/staff/KeySigPickerFrame.h"

#include "instruments/common/NoteZone.h"
#include "instruments/staff/KeySigPickerPanel.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

// The order must match `KeySignature::keyNotes`, because the panel pairs the two by index and a
// command is looked up by its place here. "G Major...or...e minor" stands at 8, so choosing it
// picks the panel's ninth signature and scale.
const std::array<QString, 15> KeySigPickerFrame::keyNames{QStringLiteral("C flat Major...or...a flat minor"),
                                                          QStringLiteral("G flat Major...or...e flat minor"),
                                                          QStringLiteral("D flat Major...or...b flat minor"),
                                                          QStringLiteral("A flat Major...or...f minor"),
                                                          QStringLiteral("E flat Major...or...c minor"),
                                                          QStringLiteral("B flat Major...or...g minor"),
                                                          QStringLiteral("F Major...or...d minor"),
                                                          QStringLiteral("C Major...or...a minor"),
                                                          QStringLiteral("G Major...or...e minor"),
                                                          QStringLiteral("D Major...or...b minor"),
                                                          QStringLiteral("A Major...or...f sharp minor"),
                                                          QStringLiteral("E Major...or...c sharp minor"),
                                                          QStringLiteral("B Major...or...g sharp minor"),
                                                          QStringLiteral("F sharp Major...or...d sharp minor"),
                                                          QStringLiteral("C sharp Major...or...a sharp minor")};

KeySigPickerFrame::KeySigPickerFrame(MusicDrawing& drawing, DoActionIF& sheet, const QString& title, int width,
                                     int height)
    : sm(sheet), kspp(new KeySigPickerPanel(drawing, *this, width, height)),
      randomGen(QRandomGenerator::global()->generate()) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the panel to the layout makes this window its parent, which then deletes it.
    layout->addWidget(kspp);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Needs the layout made above, since the menu bar is attached through `layout()`.
    createMenus();
}

QPoint KeySigPickerFrame::placeBeside(const QRect& staff, int menuHeight, QSize picker, QSize screen) {
    // The inner max keeps the upper bound at 0 when the picker is taller than the screen;
    // `std::clamp` needs its bounds in order.
    const int top = std::clamp(staff.top(), 0, std::max(0, screen.height() - picker.height()));
    // `right()` is the last pixel inside the staff's frame, hence the + 1: a staff at x 0, 800
    // wide, ends at 799, so a 400-wide picker opens at 800 and fits a 1280-wide screen, as 1200 <=
    // 1280.
    if (staff.right() + 1 + picker.width() <= screen.width())
        return {staff.right() + 1, top};
    if (staff.left() - picker.width() >= 0)
        return {staff.left() - picker.width(), top};
    return {std::max(0, screen.width() - picker.width()), staff.top() + menuHeight};
}

const KeySignature& KeySigPickerFrame::getKeySignature() const {
    return kspp->getKeySignature();
}

const Scale& KeySigPickerFrame::getScale() const {
    return kspp->getScale();
}

void KeySigPickerFrame::createMenus() {
    auto* bar = new QMenuBar(this);
    QMenu* menu = bar->addMenu(QStringLiteral("&Key Name"));
    guess = menu->addAction(testyName);
    connect(guess, &QAction::triggered, this, [this] { doAction(testyName); });
    menu->addSeparator();
    for (size_t i = 0; i < keyNames.size(); ++i) {
        QAction* item = menu->addAction(keyNames[i]);
        item->setCheckable(true);
        // Only the student's choice is a command; ticks set here stay quiet.
        connect(item, &QAction::triggered, this, [this, i] { doAction(keyNames[i]); });
        keyNameCbmi[i] = item;
    }
    layout()->setMenuBar(bar);
    keyNameCbmi[7]->setChecked(true);
}

void KeySigPickerFrame::leaveOnly(const std::array<QAction*, 15>& items, int index) {
    NoteZone::leaveOnly(items, index);
}

void KeySigPickerFrame::doAction(const QString& command) {
    int index = -1;
    if (command == testyName) {
        // Never the same key twice in a row; a key chosen by hand may still come up.
        index = std::abs(static_cast<int>(randomGen.generate() % 15u));
        // Stepping on by one wraps within the list: 14 drawn after 14 becomes 0.
        if (index == lastKeyIndex)
            index = (index + 1) % 15;
        lastKeyIndex = index;
    } else {
        const auto found = std::find(keyNames.begin(), keyNames.end(), command);
        if (found != keyNames.end())
            index = static_cast<int>(found - keyNames.begin());
    }
    if (index >= 0) {
        kspp->currentKeyIndex = index;
        kspp->leaveOnly(index);
        leaveOnly(keyNameCbmi, index);
    }
    sm.doAction(QStringLiteral("doKeySigChange"));
}

void KeySigPickerFrame::closeEvent(QCloseEvent* event) {
    // Closing only hides the picker: the choice stays for the next time it is shown.
    event->ignore();
    setVisible(false);
}
