/*
 * Keeps the notes shown on the staff in step with the calls of the note zone and redraws them. A
 * change to the placed notes or the mouse note follows one path: eraseAll() wipes what is drawn,
 * the data changes, and positionNotation() lays out and draws again. Recolouring and selecting
 * skip the layout and redraw the single note in place. Added notes go to `currentNoteGroup`, a
 * borrowed pointer to a group that its measure owns. A key change also swaps the signature and
 * scale and recomputes the drawing's anchors before everything is drawn.
 */
#include "instruments/staff/SheetMusic.h"

#include "instruments/staff/KeySigPickerFrame.h"

#include "instruments/common/NoteZoneListener.h"
#include "instruments/staff/AccPanel.h"
#include "instruments/staff/GifDrawingImp.h"
#include "instruments/staff/ImageButton.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetCanvas.h"
#include "instruments/staff/SheetLabels.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

// The order matters: the window comes first, calculateLocations() sets the `noteOrigin` that
// addNoteGroup() reads, and the menus must exist before pack() measures the content. `height` is
// the canvas alone: a window height of 210 less the 50-pixel button strip leaves 160.
SheetMusic::SheetMusic(NoteZoneListener& controller, SheetFrame::FileCommand fileCommand, int canvasWidth,
                       int windowHeight, const Clef& theClef, const Staff& theStaff, const KeySignature& theKey,
                       const TimeSignature& theTime, const Scale& theScale, int measureCount, int simultaneousNotes,
                       const InstrumentHistogram& histogram, const Note& highest, const Note& lowest)
    : NoteZoneSheetMusic(controller), width(canvasWidth), height(windowHeight - BUTTON_STRIP_HEIGHT), clef(theClef),
      staff(theStaff), keySignature(theKey), timeSignature(theTime), scale(theScale),
      numMeasures(std::max(measureCount, 1)), maxSimultaneousNotes(std::max(simultaneousNotes, 1)),
      instrumentHistogram(histogram), hiNote(highest), loNote(lowest) {
    for (int i = 0; i < numMeasures; ++i)
        measures.push_back(std::make_unique<Measure>());
    // front() is valid because `numMeasures` was raised to at least 1, even for a requested count
    // of 0.
    currentMeasure = measures.front().get();
    buildWindow(std::move(fileCommand));
    calculateLocations();
    createMenus();
    sheetFrame->pack();
    // Every measure starts with a group, so that added notes always have one to go to.
    for (int i = 0; i < numMeasures; ++i)
        addNoteGroup(i);
    sheetCanvas->paintSheet();
}

// Members are destroyed in reverse order of declaration, so `sheetFrame`, declared first, would
// otherwise go last.
SheetMusic::~SheetMusic() {
    // The window goes first: until it is gone its canvas and buttons may still call back into the sheet.
    sheetFrame.reset();
}

void SheetMusic::buildWindow(SheetFrame::FileCommand fileCommand) {
    sheetFrame = std::make_unique<SheetFrame>(*this, QString(SheetLabels::WINDOW_TITLE), width,
                                              height + BUTTON_STRIP_HEIGHT, std::move(fileCommand));
    // The canvas and the strip start without a parent; setContent() puts them in the window's
    // layout, and from then on the window deletes them.
    sheetCanvas = new SheetCanvas(*this, width, height);
    imp = std::make_unique<GifDrawingImp>(this);
    cimp = imp.get();
    sheetWidth = SHEET_SMALL_WIDTH;
    imp->setWidth(staff, sheetWidth - SHEET_GAPS_FOR_SMALL_WIDTH);
    // The sheet sits at the right edge of the canvas; the space left over is at its left.
    sheetLeftOffset = width - sheetWidth;
    accPanel = new AccPanel(width, BUTTON_STRIP_HEIGHT);
    createButtons();
    sheetFrame->setContent(sheetCanvas, accPanel);
}

// ---- Note zone ----

void SheetMusic::addNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note) || !currentNoteGroup)
        return;
    // Erasing comes before the group changes, because the new layout may move notes already drawn.
    eraseAll();
    currentNoteGroup->addNNO(noteOcc2NNO(*note));
    positionNotation();
}

void SheetMusic::deleteNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note) || !currentNoteGroup)
        return;
    // The note must still be in the group here, or its picture would not be erased with the
    // others.
    eraseAll();
    // Without a match the lookup gives null, which removes nothing. If several notes match, only
    // the first one added goes.
    currentNoteGroup->removeNNO(findInCurrentGroup(*note));
    positionNotation();
}

void SheetMusic::setMouseNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note))
        return;
    // The old mouse note is erased while `mouseNNO` still holds it; the assignment below destroys
    // it.
    eraseAll();
    mouseNNO = noteOcc2NNO(*note);
    mouseNNO->setItsAMouse(true);
    positionNotation();
}

// The argument only decides whether the call counts; whichever mouse note is showing is removed.
void SheetMusic::clearMouseNoteOcc(NoteOcc* note) {
    if (NoteOcc::ignored(note))
        return;
    eraseAll();
    mouseNNO.reset();
    positionNotation();
}

void SheetMusic::modifyMouseNoteOcc(NoteOcc* note) {
    setMouseNoteOcc(note);
}

void SheetMusic::selectNoteOcc(NoteOcc* note) {
    alterSelectState(note, true);
}

void SheetMusic::unSelectNoteOcc(NoteOcc* note) {
    alterSelectState(note, false);
}

void SheetMusic::alterSelectState(NoteOcc* note, bool select) {
    if (NoteOcc::ignored(note))
        return;
    NotationNoteOcc* placed = findInCurrentGroup(*note);
    if (!placed)
        return;
    placed->setSelected(select);
    // In place: the layout does not depend on the selection.
    redrawNote(*placed);
    // The staff lines belong on top of the notes, so they are drawn again after the note.
    drawStaff();
}

NotationNoteOcc* SheetMusic::findInCurrentGroup(const NoteOcc& note) const {
    if (!currentNoteGroup)
        return nullptr;
    for (int i = 0; i < currentNoteGroup->getNumberNotes(); ++i) {
        NotationNoteOcc* placed = currentNoteGroup->getNNOAt(i);
        // The group holds its own NotationNoteOcc objects, made by noteOcc2NNO(), so a caller's
        // note is matched by isOrEquals() and not by address alone.
        if (placed->isOrEquals(note))
            return placed;
    }
    return nullptr;
}

void SheetMusic::initAll(std::span<NoteOcc* const> notes, NoteOcc* mouse) {
    if (!currentNoteGroup)
        return;
    for (NoteOcc* note : notes) {
        if (!NoteOcc::ignored(note) && !notOnSheet(*note))
            currentNoteGroup->addNNO(noteOcc2NNO(*note));
    }
    // Setting the mouse note lays everything out; the notes just added were never drawn, so erasing skips them.
    if (!NoteOcc::ignored(mouse)) {
        setMouseNoteOcc(mouse);
        return;
    }
    eraseAll();
    positionNotation();
}

// Erasing needs the groups and the mouse note, so it comes before they are dropped. Afterwards
// each measure gets one empty group again, as in the constructor, and the last measure's group is
// the current one.
void SheetMusic::clearAll() {
    eraseAll();
    mouseNNO.reset();
    drawStaff();
    for (const auto& measure : measures)
        measure->removeAll();
    // The group it pointed to belonged to a measure that has just been emptied.
    currentNoteGroup = nullptr;
    for (int i = 0; i < numMeasures; ++i)
        addNoteGroup(i);
}

void SheetMusic::lockNotes(InputType type) {
    setInputMode(type);
    // Menu item i and button i stand for the same choice and are locked together; the menu item is
    // locked even when there is no button.
    for (std::size_t i = 0; i < notesCbmi.size(); ++i) {
        notesCbmi[i]->setEnabled(false);
        if (notesIb[i])
            notesIb[i]->doDisable();
    }
}

// Only the controls are released; the input mode set by lockNotes() stays.
void SheetMusic::unlockNotes() {
    for (std::size_t i = 0; i < notesCbmi.size(); ++i) {
        notesCbmi[i]->setEnabled(true);
        if (notesIb[i])
            notesIb[i]->doEnable();
    }
}

std::optional<QPoint> SheetMusic::getTheLocation() {
    return sheetFrame->pos();
}

void SheetMusic::setTheLocation(int x, int y) {
    sheetFrame->move(x, y);
}

QWidget* SheetMusic::getFrame() {
    return sheetFrame.get();
}

// ---- Staff ----

void SheetMusic::setNoteHistogram(const InstrumentHistogram& histogram) {
    instrumentHistogram = histogram;
}

// Answers null for an index outside the measures, which callers use as their range check.
Measure* SheetMusic::getMeasure(int index) const {
    return index >= 0 && index < static_cast<int>(measures.size()) ? measures[static_cast<std::size_t>(index)].get()
                                                                   : nullptr;
}

void SheetMusic::addNoteGroup(int measureIndex) {
    Measure* measure = getMeasure(measureIndex);
    if (!measure)
        return;
    currentNoteGroup = measure->addNoteGroup(std::make_unique<NoteGroup>(maxSimultaneousNotes));
    if (currentMeasureNumber == 0 && currentNoteGroupNumber == 0)
        currentNoteGroup->originX = noteOrigin.x();
}

// Neither lays out nor draws, so several notes can be added before one positionAllNoteGroups(true)
// shows them.
void SheetMusic::addNoteOccToNoteGroup(NoteOcc* note) {
    if (!NoteOcc::ignored(note) && currentNoteGroup)
        currentNoteGroup->addNNO(noteOcc2NNO(*note));
}

void SheetMusic::positionAllNoteGroups(bool draw) {
    currentNoteGroupNumber = 0;
    if (!draw)
        return;
    // What was drawn before goes first: the new layout may move it.
    eraseAll();
    positionNotation();
}

// Answers the colour the note had, so that a caller can put it back later, or an invalid QColor
// when there is no such note. The group index counts within the current measure.
QColor SheetMusic::setNoteInNoteGroupColor(int groupIndex, int noteIndex, const QColor& color, bool redraw) {
    const Measure* measure = getMeasure(currentMeasureNumber);
    const NoteGroup* group = measure ? measure->getNG(groupIndex) : nullptr;
    NotationNoteOcc* placed = group ? group->getNNOAt(noteIndex) : nullptr;
    if (!placed)
        return {};
    NotationNoteOcc& note = *placed;
    const QColor previous = note.getCustomColor();
    note.setCustomColor(color);
    if (redraw)
        redrawNote(note);
    return previous;
}

void SheetMusic::showKeySigPicker() {
    if (!keySigPicker) {
        // Three rows of five 72-pixel staves: 394 x 237 at four pixels a staff position.
        keySigPicker =
            std::make_unique<KeySigPickerFrame>(*this, *this, QStringLiteral("Choose Key Signature"),
                                                18 * geometry.vertIncr * 5 + 34, 18 * geometry.vertIncr * 3 + 21);
        placePickerOnShow = true;
    }
    keySigPicker->setVisible(true);
    keySigPicker->raise();
    // Fixes the size the window has once shown, so the user cannot change it.
    keySigPicker->setFixedSize(keySigPicker->size());
    // It opens beside the staff window, where it hides none of the staff's menus; later the student's place.
    if (placePickerOnShow && sheetFrame) {
        placePickerOnShow = false;
        const QScreen* screen = sheetFrame->screen();
        const QSize screenSize = screen ? screen->geometry().size() : QSize();
        const int menuHeight = sheetFrame->menuBar() ? sheetFrame->menuBar()->height() : 0;
        // The picker's frameGeometry() is read after it is shown, since before that Qt does not
        // yet count the window's title bar and borders.
        keySigPicker->move(KeySigPickerFrame::placeBeside(sheetFrame->frameGeometry(), menuHeight,
                                                          keySigPicker->frameGeometry().size(), screenSize));
    }
}

bool SheetMusic::hideKeySigPicker() {
    // Read before hiding, as isVisible() would be false afterwards.
    const bool wasShowing = keySigPicker && keySigPicker->isVisible();
    if (keySigPicker)
        keySigPicker->setVisible(false);
    return wasShowing;
}

// The old signature and notes are erased with the old key and anchors still in place; after the
// assignments their positions would be lost.
void SheetMusic::doKeySigChange() {
    if (!keySigPicker)
        return;
    {
        // The braces end this painter before drawAll(), as only one may be on the buffer at a
        // time. For the same reason eraseAll() is given `g`.
        SheetCanvas::Painter g(*sheetCanvas);
        // Only as many points as the signature has notes are used, and never more than the array's
        // 7: a key with 2 sharps passes the first 2.
        const auto signs = std::span<const QPoint>(keySigAccPts)
                               .first(std::min(keySignature.getNotesInKeySig().size(), keySigAccPts.size()));
        imp->erase(g, keySignature, signs);
        eraseAll(g);
    }
    keySignature = keySigPicker->getKeySignature();
    scale = keySigPicker->getScale();
    calculateLocations();
    // The controller receives a pointer to the sheet's own scale, so the new one must be stored
    // first.
    mainControl.processScaleChange(this, &scale);
    drawAll();
}

std::unique_ptr<NotationNoteOcc> SheetMusic::noteOcc2NNO(const NoteOcc& note) {
    return std::make_unique<NotationNoteOcc>(note, scalePos(note));
}

bool SheetMusic::notOnSheet(const NoteOcc& note) const {
    // Both ends of the range count as on the sheet: with B1 to C6, those two notes pass.
    return note.getAn() > hiNote.getAn() || note.getAn() < loNote.getAn();
}

void SheetMusic::setMouseResolution(int resolution, int accidentals) {
    if (resolution != MOUSE_LOW_RES && resolution != MOUSE_HI_RES && resolution != MOUSE_USE_ACCS)
        return;
    mouseResolution = resolution;
    // With the other resolutions `numAccs` keeps its earlier value. Counts beyond a double flat or
    // double sharp are cut to that limit.
    if (resolution == MOUSE_USE_ACCS)
        numAccs = std::clamp(accidentals, static_cast<int>(Note::DOUBLE_FLAT), static_cast<int>(Note::DOUBLE_SHARP));
}
