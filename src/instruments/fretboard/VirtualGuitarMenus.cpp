// The fretboard's menus and preferences, its input type and key, the calls it passes on to its drawing, and the
// chord and scale operations that are still to come.
#include "instruments/fretboard/VirtualGuitar.h"

#include "global/CommandText.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/fretboard/FretboardLabels.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// Builds the fretboard's five option menus and turns a chosen item's text back into a state
// change. A user's click runs doAction, which compares the text with the same labels the menus
// were built from and calls the matching setter; the preference calls reach those setters
// directly. The setters also move the check mark, so menu and state agree whichever way the change
// came. Menu items are addressed by their index in the label arrays, so the order of a label array
// and the indices given to leaveOnly must change together. The drawing calls are passed to an
// implementation object and do nothing while there is none.
constexpr std::array notesLabels{FretboardLabels::FUNDAMENTAL, FretboardLabels::NATURAL_HARMONIC};
constexpr std::array mouseLabels{FretboardLabels::ALL_EQUIVALENT_NOTES, FretboardLabels::ONLY_MOUSE_NOTE};
// Copied from the size table in table order, so a menu item's index is also its table index, which
// applySize and createMenus use for the check mark.
constexpr auto sizeLabels = [] {
    std::array<QLatin1String, FretboardSizes::table.size()> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = FretboardSizes::table[i].label;
    return labels;
}();
constexpr std::array handLabels{FretboardLabels::RIGHT_HANDED, FretboardLabels::LEFT_HANDED};
constexpr std::array soundLabels{FretboardLabels::ON, FretboardLabels::OFF};

} // namespace

// ---- Menus ----

void VirtualGuitar::createMenus() {
    // The order of these calls fixes the slots that getMenus reads. They also fill the item
    // arrays, so they must come before the leaveOnly calls that set the first check marks.
    addMenu(FretboardLabels::NOTES, notesLabels, notesCbmi);
    addMenu(FretboardLabels::MOUSE, mouseLabels, mouseCbmi);
    addMenu(FretboardLabels::SIZE, sizeLabels, sizeCbmi);
    addMenu(FretboardLabels::HAND, handLabels, handCbmi);
    addMenu(FretboardLabels::SOUND, soundLabels, soundCbmi);
    leaveOnly(notesCbmi, inputMode == NoteOcc::REGULAR ? 0 : 1);
    leaveOnly(mouseCbmi, showAllEquivalentNotes ? 0 : 1);
    leaveOnly(sizeCbmi, static_cast<int>(FretboardSizes::indexOfWidth(width)));
    leaveOnly(handCbmi, handed == RIGHT_HANDED ? 0 : 1);
    leaveOnly(soundCbmi, soundModeOn ? 0 : 1);
}

// The caller's items array must be at least as long as labels, since one action is stored per
// label. The menu is owned by menus; the returned pointer and the stored actions are borrowed and
// live as long as that menu.
QMenu* VirtualGuitar::addMenu(QLatin1String title, std::span<const QLatin1String> labels, std::span<QAction*> items) {
    QMenu* menu = menus.emplace_back(std::make_unique<QMenu>(QString(title))).get();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QAction* item = menu->addAction(QString(labels[i]));
        item->setCheckable(true);
        // Only the user's choice is a command: check marks the program sets stay quiet.
        QObject::connect(item, &QAction::triggered, menu, [this, item] { doAction(commandText(item)); });
        items[i] = item;
    }
    return menu;
}

// Needs createMenus to have run, because the five slots are read without a size check.
std::array<QMenu*, 5> VirtualGuitar::getMenus() const {
    return {menus[0].get(), menus[1].get(), menus[2].get(), menus[3].get(), menus[4].get()};
}

// Text that matches no label falls through the chain and changes nothing.
void VirtualGuitar::doAction(const QString& command) {
    namespace Labels = FretboardLabels;
    if (command == Labels::FUNDAMENTAL || command == Labels::NATURAL_HARMONIC) {
        const InputType type = command == Labels::FUNDAMENTAL ? NoteOcc::REGULAR : NoteOcc::HARMONIC;
        // The mode is switched before mainControl is told, so whatever it does in answer already
        // sees the new input type and a cleared board.
        setInputMode(type);
        // Choosing the type already in use changes nothing, but the menu has toggled the item's mark.
        leaveOnly(notesCbmi, type == NoteOcc::REGULAR ? 0 : 1);
        mainControl.processInputTypeChange(this, type);
    } else if (command == Labels::ALL_EQUIVALENT_NOTES) {
        setAllMouse();
    } else if (command == Labels::ONLY_MOUSE_NOTE) {
        setSoloMouse();
    } else if (const FretboardSizes::Size* size = FretboardSizes::ofLabel(command)) {
        applySize(size->width);
    } else if (command == Labels::RIGHT_HANDED) {
        applyHand(RIGHT_HANDED);
    } else if (command == Labels::LEFT_HANDED) {
        applyHand(LEFT_HANDED);
    } else if (command == Labels::ON) {
        setSoundModeOn(true);
    } else if (command == Labels::OFF) {
        setSoundModeOn(false);
    }
}

void VirtualGuitar::applySize(int newWidth) {
    // The width is resolved to a table row first; the label, width and height then all come from
    // that row, so the three stay consistent even if the argument is not itself a table width.
    const std::size_t index = FretboardSizes::indexOfWidth(newWidth);
    leaveOnly(sizeCbmi, static_cast<int>(index));
    const FretboardSizes::Size& size = FretboardSizes::table[index];
    setSize(QString(size.label));
    width = size.width;
    height = size.height;
}

void VirtualGuitar::applyHand(Hand hand) {
    handed = hand;
    const int index = hand == RIGHT_HANDED ? 0 : 1;
    leaveOnly(handCbmi, index);
    setHand(QString(handLabels[static_cast<std::size_t>(index)]));
}

void VirtualGuitar::setSoundModeOn(bool on) {
    leaveOnly(soundCbmi, on ? 0 : 1);
    soundModeOn = on;
}

void VirtualGuitar::setAllMouse() {
    leaveOnly(mouseCbmi, 0);
    showAllEquivalentNotes = true;
}

void VirtualGuitar::setSoloMouse() {
    leaveOnly(mouseCbmi, 1);
    showAllEquivalentNotes = false;
}

void VirtualGuitar::setShowAllEquiv(bool showAll) {
    if (showAll)
        setAllMouse();
    else
        setSoloMouse();
}

void VirtualGuitar::setMouseEquiv(bool showAll) {
    setShowAllEquiv(showAll);
}

void VirtualGuitar::prefSize(int size) {
    // The preference is resolved to a table width before the comparison, so a value that resolves
    // to the current size does not reach the drawing again.
    const int target = FretboardSizes::ofWidth(size).width;
    if (target != width)
        applySize(target);
}

void VirtualGuitar::prefHand(int hand) {
    const Hand target = handFromPreference(hand);
    if (target != handed)
        applyHand(target);
}

void VirtualGuitar::prefSound(int sound) {
    const bool on = soundFromPreference(sound) == SoundMode::ON;
    if (on != soundModeOn)
        setSoundModeOn(on);
}

// ---- Input type, key, window ----

void VirtualGuitar::setInputMode(InputType type) {
    // Returning early matters: setting the type already in use must not wipe the notes on the
    // board.
    if (type == inputMode)
        return;
    // Clears while the old type is still set, so no occurrence of one type stays displayed after
    // the switch to the other.
    clearAll();
    inputMode = type;
    leaveOnly(notesCbmi, type == NoteOcc::REGULAR ? 0 : 1);
    // True once prefetchSamples has been called; only then are the new type's samples fetched as
    // well.
    if (prefetching)
        prefetchSamples();
}

void VirtualGuitar::lockNotes(InputType type) {
    // Goes through setInputMode, so mainControl is not notified as it is for a menu choice.
    // Disabling the items stops the user only; the program can still change the type.
    setInputMode(type);
    for (QAction* item : notesCbmi)
        item->setEnabled(false);
}

void VirtualGuitar::unlockNotes() {
    for (QAction* item : notesCbmi)
        item->setEnabled(true);
}

void VirtualGuitar::setScale(const Scale& newScale) {
    // Stored before the harmonics are set up again, so that setup runs with the new scale in
    // place.
    scale = newScale;
    setupHarmonicNotes(tuningType);
}

void VirtualGuitar::setNeedClick(bool need) {
    // Remembered so that drawAll can repeat the prompt after a full redraw.
    needClick = need;
    drawNeedClick(need);
}

std::optional<QPoint> VirtualGuitar::getTheLocation() {
    if (!guitarFrame)
        return std::nullopt;
    return guitarFrame->pos();
}

void VirtualGuitar::setTheLocation(int x, int y) {
    if (guitarFrame)
        guitarFrame->move(x, y);
}

void VirtualGuitar::drawAll() {
    // The order is the layering: the guitar first, then the connecting bars, the notes over the
    // bars, and the mouse markers on top.
    drawGuitar();
    updateRange();
    drawNeedClick(needClick);
    for (const GnoList& list : fretted) {
        for (const GnoPtr& placed : list) {
            // A link is stored on one end only, so each bar is drawn once.
            if (const GuitarNoteOcc* other = placed->getOtherGNO())
                drawBetween(*placed, *other, placed->getConnectColor());
        }
    }
    for (const GnoList& list : fretted) {
        for (const GnoPtr& placed : list)
            draw(*placed);
    }
    for (const GnoList& list : mouseGNO) {
        for (const GnoPtr& mouse : list)
            drawMouse(*mouse);
    }
}

// ---- Drawing, passed on unchanged ----

void VirtualGuitar::drawGuitar() {
    if (imp)
        imp->drawGuitar();
}

void VirtualGuitar::drawNeedClick(bool need) {
    if (imp)
        imp->drawNeedClick(need);
}

void VirtualGuitar::draw(const GuitarNoteOcc& gno) {
    if (imp)
        imp->draw(gno);
}

void VirtualGuitar::erase(const GuitarNoteOcc& gno) {
    if (imp)
        imp->erase(gno);
}

void VirtualGuitar::drawBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to, const QColor& color) {
    if (imp)
        imp->drawBetween(from, to, color);
}

void VirtualGuitar::eraseBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to) {
    if (imp)
        imp->eraseBetween(from, to);
}

void VirtualGuitar::drawMouse(const GuitarNoteOcc& gno) {
    if (imp)
        imp->drawMouse(gno);
}

void VirtualGuitar::eraseMouse(const GuitarNoteOcc& gno) {
    if (imp)
        imp->eraseMouse(gno);
}

void VirtualGuitar::drawRange(int lowFret, int highFret) {
    if (imp)
        imp->drawRange(lowFret, highFret);
}

void VirtualGuitar::updateRange() {
    if (imp)
        imp->updateRange();
}

void VirtualGuitar::eraseDisplayedRange() {
    if (imp)
        imp->eraseDisplayedRange();
}

void VirtualGuitar::setSize(const QString& size) {
    if (imp)
        imp->setSize(size);
}

void VirtualGuitar::setHand(const QString& hand) {
    if (imp)
        imp->setHand(hand);
}

void VirtualGuitar::pointToStringFretPoint(int x, int y, InputType type, StringFret& stringFret) {
    // Without a drawing object stringFret keeps its earlier contents, so the caller must pass one
    // that already holds usable values.
    if (imp)
        imp->pointToStringFretPoint(x, y, type, stringFret);
}

void VirtualGuitar::setSetNoteColor(const QColor& color) {
    // The note colours go to cimp, which is tested separately from imp.
    if (cimp)
        cimp->setSetNoteColor(color);
}

void VirtualGuitar::setSelectedNoteColor(const QColor& color) {
    if (cimp)
        cimp->setSelectedNoteColor(color);
}

void VirtualGuitar::setMouseNoteColor(const QColor& color) {
    if (cimp)
        cimp->setMouseNoteColor(color);
}
