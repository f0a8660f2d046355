// The staff's buttons and menus, its commands, its input type and its snap modes.
#include "instruments/staff/SheetMusic.h"

#include "global/AppClass.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/staff/AccPanel.h"
#include "instruments/staff/ImageButton.h"
#include "instruments/staff/SheetLabels.h"

#include <QAction>
#include <QMenu>

namespace {

// These positions are shared by the snap menu items, the snap buttons, their labels and
// snapAccidentals, so the four must keep the same order.
constexpr int KEY_SIG_ITEM = 0;
constexpr int CHROMATIC_ITEM = 6;
/// The accidentals fixed by the snap items 1..5 (double sharp .. double flat).
constexpr std::array<int, 7> snapAccidentals{
    0, Note::DOUBLE_SHARP, Note::SHARP, Note::NATURAL, Note::FLAT, Note::DOUBLE_FLAT, 0};

const QImage* picture(const char* name) {
    return AppClass::getImage(QString::fromLatin1(name));
}

} // namespace

// After the early return notesIb and snapIb receive no buttons, which is why setInputMode,
// allowSnapping and leaveOnly test each button before using it.
void SheetMusic::createButtons() {
    const QImage* keySigPicture = picture("images/nz/SnapKeySig.gif");
    const QImage* doubleFlat = picture("images/s32a/S32a186.gif");
    const QImage* flat = picture("images/s32a/S32a98.gif");
    const QImage* natural = picture("images/s32a/S32a110.gif");
    const QImage* sharp = picture("images/s32a/S32a35.gif");
    const QImage* doubleSharp = picture("images/s32a/S32a220.gif");
    const QImage* chromatic = picture("images/nz/SnapChromatic.gif");
    const QImage* wholeNote = picture("images/s32a/S32a119Spec.gif");
    const QImage* harmonicNote = picture("images/s32a/S32a225.gif");
    // Without the pictures the strip stays empty; the menus do the same work.
    if (!doubleFlat || doubleFlat->isNull())
        return;

    const QSize square(25, 25), wide(168, 34), tall(25, 40);
    // Gives each button this staff as its action target. Buttons carry the same labels as the menu
    // items, so doAction handles both with one comparison.
    const auto add = [this](ImageButton* button) {
        button->setActionGuy(this);
        accPanel->add(button);
        return button;
    };
    notesIb[0] = add(new ImageButton(QString(SheetLabels::FUNDAMENTAL), wholeNote, true, square));
    notesIb[0]->setToolTip(QStringLiteral("Fretted notes"));
    notesIb[1] = add(new ImageButton(QString(SheetLabels::NATURAL_HARMONIC), harmonicNote, false, square));
    notesIb[1]->setToolTip(QStringLiteral("Natural harmonics"));
    const std::array<const QImage*, 7> snapPictures{keySigPicture, doubleSharp, sharp,    natural,
                                                    flat,          doubleFlat,  chromatic};
    for (std::size_t i = 0; i < snapIb.size(); ++i) {
        const bool across = i == KEY_SIG_ITEM || i == CHROMATIC_ITEM;
        snapIb[i] = add(new ImageButton(QString(SheetLabels::SNAP_ITEMS[i]), snapPictures[i], i == KEY_SIG_ITEM,
                                        across ? wide : tall));
        snapIb[i]->setToolTip(QString(SheetLabels::SNAP_ITEMS[i]));
    }
}

// Must run before setInputMode, allowSnapping or doAction, which use the snap items without
// testing them for null. The menus own their actions; the arrays only keep pointers to them.
void SheetMusic::createMenus() {
    QMenu* keyMenu = sheetFrame->addMenu(QString(SheetLabels::KEY_SIGNATURE));
    chooseKeySigItem = keyMenu->addAction(QString(SheetLabels::CHOOSE_KEY_SIGNATURE));

    const auto checkItem = [](QMenu* menu, QLatin1String label) {
        QAction* item = menu->addAction(QString(label));
        item->setCheckable(true);
        return item;
    };
    QMenu* notesMenu = sheetFrame->addMenu(QString(SheetLabels::NOTES));
    for (std::size_t i = 0; i < notesCbmi.size(); ++i)
        notesCbmi[i] = checkItem(notesMenu, SheetLabels::NOTES_ITEMS[i]);
    QMenu* snapMenu = sheetFrame->addMenu(QString(SheetLabels::SNAP));
    for (std::size_t i = 0; i < snapCbmi.size(); ++i) {
        // Sets the five fixed accidentals, items 1 to 5, apart from the key signature above and
        // the chromatic item below.
        if (i == KEY_SIG_ITEM + 1 || i == CHROMATIC_ITEM)
            snapMenu->addSeparator();
        snapCbmi[i] = checkItem(snapMenu, SheetLabels::SNAP_ITEMS[i]);
    }
    // Ticks the first item of each menu. This changes only the marks: inputMode and the mouse
    // resolution are not set here.
    leaveOnly(notesCbmi, 0);
    leaveOnly(snapCbmi, 0);
}

// Commands are recognised by their label text, and one that matches no label is ignored.
void SheetMusic::doAction(const QString& command) {
    namespace Labels = SheetLabels;
    // The same command opens and closes the picker: hideKeySigPicker returns false when it hid
    // nothing, and only then is the picker shown.
    if (command == Labels::CHOOSE_KEY_SIGNATURE) {
        if (!hideKeySigPicker())
            showKeySigPicker();
    } else if (command == Labels::FUNDAMENTAL || command == Labels::NATURAL_HARMONIC) {
        const InputType type = command == Labels::FUNDAMENTAL ? NoteOcc::REGULAR : NoteOcc::HARMONIC;
        setInputMode(type);
        // Choosing the type in use changes nothing, but the menu has toggled the item's mark.
        leaveOnly(notesCbmi, notesIb, indexOf(type));
        mainControl.processInputTypeChange(this, type);
    } else if (command == Labels::DO_KEY_SIG_CHANGE) {
        doKeySigChange();
    } else {
        const auto& snaps = Labels::SNAP_ITEMS;
        // The label's place in SNAP_ITEMS is the item number. Item 1 gives MOUSE_USE_ACCS with a
        // double sharp, while item 6 gives MOUSE_HI_RES with 0, a value pointToNoteOcc does not
        // use at that resolution.
        const auto found = std::find(snaps.begin(), snaps.end(), command);
        if (found == snaps.end())
            return;
        const auto item = static_cast<std::size_t>(found - snaps.begin());
        const int resolution = item == KEY_SIG_ITEM     ? MOUSE_LOW_RES
                               : item == CHROMATIC_ITEM ? MOUSE_HI_RES
                                                        : MOUSE_USE_ACCS;
        snapTo(static_cast<int>(item), resolution, snapAccidentals[item]);
    }
}

// Changes the marks and the resolution together, so that the ticked item keeps telling how the
// pointer is read.
void SheetMusic::snapTo(int item, int resolution, int accidentals) {
    leaveOnly(snapCbmi, snapIb, item);
    setMouseResolution(resolution, accidentals);
}

void SheetMusic::setInputMode(InputType type) {
    if (type == inputMode)
        return;
    // Notes of the old type are cleared before the new one takes effect, so a caller that wants
    // notes shown must set the type first and add them afterwards.
    clearAll();
    inputMode = type;
    const bool regular = type == NoteOcc::REGULAR;
    leaveOnly(notesCbmi, notesIb, regular ? 0 : 1);
    // Natural harmonics are never snapped to the key signature.
    if (!regular && snapCbmi[KEY_SIG_ITEM]->isChecked())
        snapTo(CHROMATIC_ITEM, MOUSE_HI_RES, 0);
    // The move to the chromatic item comes before this, so the disabled item is not left as the
    // active choice. Returning to regular notes enables it again but does not select it.
    snapCbmi[KEY_SIG_ITEM]->setEnabled(regular);
    if (ImageButton* button = snapIb[KEY_SIG_ITEM])
        regular ? button->doEnable() : button->doDisable();
}

void SheetMusic::allowSnapping(bool allow) {
    for (std::size_t i = 0; i < snapCbmi.size(); ++i) {
        // Allowing snapping does not override the rule for harmonics: the key signature item stays
        // disabled while inputMode is not REGULAR, so the input type should be set before this
        // call.
        const bool enable = allow && !(i == KEY_SIG_ITEM && inputMode != NoteOcc::REGULAR);
        snapCbmi[i]->setEnabled(enable);
        if (snapIb[i])
            enable ? snapIb[i]->doEnable() : snapIb[i]->doDisable();
    }
}

// The base class settles the ticks first, and the buttons then copy them, so the menu items decide
// and the buttons follow. Null entries are skipped, which covers a staff without buttons.
void SheetMusic::leaveOnly(std::span<QAction* const> items, std::span<ImageButton* const> buttons, int index) {
    NoteZone::leaveOnly(items, index);
    for (std::size_t i = 0; i < items.size() && i < buttons.size(); ++i) {
        if (items[i] && buttons[i])
            buttons[i]->setState(items[i]->isChecked());
    }
}
