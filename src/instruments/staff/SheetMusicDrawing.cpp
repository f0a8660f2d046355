// The staff's geometry, its layout pass over the measures, erasing, the two sheet widths, and the drawing calls
// it passes on unchanged.
#include "instruments/staff/SheetMusic.h"

#include "global/AppClass.h"
#include "instruments/staff/GifDrawingImp.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetCanvas.h"
#include "theory/Interval.h"

#include <algorithm>

namespace {

/// How far the clef's drawing point lies from the bottom line, in staff positions: the C clefs and the baritone
/// clef sit on other lines; the G and F clefs on the bottom line.
int clefOffsetPositions(int clefType) {
    // Positive values move the clef down, since y grows downward. Staff lines lie two positions
    // apart, so 4 is two lines below the bottom line and -4 two lines above it.
    switch (clefType) {
    case Clef::SOPRANO:
        return 4;
    case Clef::MEZZO_SOPRANO:
        return 2;
    case Clef::TENOR:
        return -2;
    case Clef::BARITONE:
        return -4;
    default:
        return 0;
    }
}

// Serves both drawing and erasing: positionGroup passes black, eraseGroup passes white, and both
// rely on the group's stored counts and places being the same at either time. High lines climb
// from hiLegY and low ones descend from loLegY. With a step of 8, hiLegY 40 and three high lines,
// they lie at y 40, 32 and 24.
void drawLedgerLines(QPainter& g, const NoteGroup& group, int step, const QColor& colour) {
    g.setPen(colour);
    for (int i = 0; i < group.numHiLeg; ++i) {
        const int y = group.hiLegY - i * step;
        g.drawLine(group.hiLegX, y, group.hiLegX + group.hiLegWidth, y);
    }
    for (int i = 0; i < group.numLoLeg; ++i) {
        const int y = group.loLegY + i * step;
        g.drawLine(group.loLegX, y, group.loLegX + group.loLegWidth, y);
    }
}

} // namespace

// ---- Geometry ----

void SheetMusic::calculateLocations() {
    // The order matters throughout: spToY needs lowestSP and bottomY, and each origin from the
    // staff to the notes is built on the x of the one before it. A change of clef, key signature
    // or time signature width therefore shifts whatever stands to its right.
    geometry.lowestSP = scalePos(loNote);
    geometry.highestSP = scalePos(hiNote);
    geometry.lowestLine = scalePos(*clef.lowestNote());
    geometry.highestLine = scalePos(*clef.highestNote());
    // The whole accepted range, centred vertically.
    geometry.yRange = (geometry.highestSP - geometry.lowestSP) * geometry.vertIncr;
    // With height 200 and a yRange of 112, the margin is (200 - 112) / 2 = 44, so bottomY is 155
    // and the highest position lies at y 43.
    geometry.bottomY = height - (height - geometry.yRange) / 2 - 1;
    geometry.lowestLineY = geometry.spToY(geometry.lowestLine);
    geometry.highestLineY = geometry.spToY(geometry.highestLine);

    // Centres the staff inside the sheet, not the canvas; the staff's width must already have been
    // set for the current sheetWidth.
    staffOrigin = QPoint(sheetLeftOffset + (sheetWidth - imp->getWidth(staff)) / 2, geometry.lowestLineY);
    clefOrigin = QPoint(staffOrigin.x() + geometry.vertIncr,
                        staffOrigin.y() + clefOffsetPositions(clef.getClefType()) * geometry.vertIncr);
    keySigOrigin = QPoint(clefOrigin.x() + imp->getWidth(clef) + 2 * geometry.vertIncr, staffOrigin.y());
    keySigPoints();
    timeSigOrigin = QPoint(keySigOrigin.x() + imp->getWidth(keySignature) + geometry.vertIncr,
                           staffOrigin.y() - 2 * geometry.vertIncr);
    noteOrigin = QPoint(timeSigOrigin.x() + imp->getWidth(timeSignature) + geometry.vertIncr, geometry.bottomY);
}

// Needs keySigOrigin and the vertical geometry, so it runs in the middle of calculateLocations.
// Clearing the points first leaves none behind from a key with more signs, and the early return
// for a key without signs keeps the width division below from dividing by zero.
void SheetMusic::keySigPoints() {
    keySigAccPts.fill(QPoint());
    const auto& notes = keySignature.getNotesInKeySig();
    if (notes.empty())
        return;
    // The i-th sign sits on its letter 0..6 letter steps above the clef's lowest place for a sharp or a flat.
    const int signWidth = imp->getWidth(keySignature) / static_cast<int>(notes.size());
    const Note& reference = *clef.getLowestAccs()[keySignature.isKeySharp() ? 0 : 1];
    const int referenceY = noteToY(reference);
    // Never writes past the fixed array of points; drawAll applies the same limit when it reads
    // them.
    const std::size_t count = std::min(notes.size(), keySigAccPts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int steps = Interval(reference, *notes[i]).getGeneralInterval();
        // For a key of three signs 30 pixels wide in all, each gets 10, so the third starts 20
        // pixels right of the origin. If it is 5 steps above a reference at y 100, it lies at y 80
        // with 4 pixels per step.
        keySigAccPts[i] =
            QPoint(keySigOrigin.x() + static_cast<int>(i) * signWidth, referenceY - steps * geometry.vertIncr);
    }
}

// Asking for the width already in use redraws nothing. Otherwise the whole buffer is wiped,
// because every origin may move, and the staff's new width is set before drawAll, whose layout
// reads it.
void SheetMusic::setSheetMusicWidth(int newWidth) {
    if (newWidth == sheetWidth)
        return;
    sheetCanvas->buffer().fill(AppClass::WHITE);
    sheetWidth = newWidth;
    if (newWidth > SHEET_SMALL_WIDTH) {
        imp->setWidth(staff, newWidth - SHEET_GAPS_FOR_LARGE_WIDTH);
        sheetLeftOffset = 0;
    } else {
        imp->setWidth(staff, newWidth - SHEET_GAPS_FOR_SMALL_WIDTH);
        // The narrow sheet is pushed against the canvas's right edge, which leaves width -
        // newWidth pixels free on its left; the wide sheet starts at 0.
        sheetLeftOffset = width - newWidth;
        // This painter ends with the block, before drawAll opens its own: Qt allows one active
        // painter on a paint device at a time.
        SheetCanvas::Painter g(*sheetCanvas);
        sheetCanvas->drawInstr(g);
    }
    drawAll();
}

// ---- Drawing ----

void SheetMusic::drawAll() {
    // One painter serves the whole pass and is handed to positionNotation, which must not open a
    // second one meanwhile. Nothing is wiped here, so old content at other places has to be
    // cleared by the caller.
    SheetCanvas::Painter g(*sheetCanvas);
    calculateLocations();
    // Taken after calculateLocations has filled the points, and cut to the number of signs so that
    // the unused null points at the end are not drawn.
    const auto signs = std::span<const QPoint>(keySigAccPts)
                           .first(std::min(keySignature.getNotesInKeySig().size(), keySigAccPts.size()));
    imp->draw(g, clef, clefOrigin);
    imp->draw(g, keySignature, signs);
    imp->draw(g, timeSignature, timeSigOrigin);
    imp->draw(g, staff, staffOrigin);
    positionNotation(g);
}

void SheetMusic::drawStaff() {
    SheetCanvas::Painter g(*sheetCanvas);
    imp->draw(g, staff, staffOrigin);
}

void SheetMusic::positionNotation() {
    SheetCanvas::Painter g(*sheetCanvas);
    positionNotation(g);
}

// Lays the groups out from left to right: each call to positionGroup returns the x at which the
// next group starts, and an empty group passes its own x on unchanged.
void SheetMusic::positionNotation(QPainter& g) {
    int nextOriginX = noteOrigin.x();
    for (const auto& measure : measures) {
        for (int i = 0; i < measure->getNumNoteGroups(); ++i)
            nextOriginX = positionGroup(g, *measure->getNG(i), nextOriginX);
    }
    // Heads and signs were filled over the lines: the lines go over everything again.
    imp->draw(g, staff, staffOrigin);
}

int SheetMusic::positionGroup(QPainter& g, NoteGroup& group, int originX) {
    group.originX = originX;
    // layoutNotes is a working list reused for every group. It holds plain pointers to notes owned
    // elsewhere, so it must be refilled before each use.
    layoutNotes.clear();
    for (const auto& note : group.notes)
        layoutNotes.push_back(note.get());
    // The mouse note joins the current group unless it is one of its notes already.
    if (&group == currentNoteGroup && mouseNNO &&
        std::none_of(group.notes.begin(), group.notes.end(),
                     [this](const auto& placed) { return placed->equals(*mouseNNO); }))
        layoutNotes.push_back(mouseNNO.get());
    // An empty group takes no room, and its zeroed counts keep a later eraseGroup from painting
    // ledger lines where none were drawn.
    if (layoutNotes.empty()) {
        group.numHiLeg = 0;
        group.numLoLeg = 0;
        return originX;
    }

    const int nextOriginX = chordLayout.layout(layoutNotes, group, geometry, keySignature, *imp);
    for (NotationNoteOcc* note : layoutNotes) {
        imp->draw(g, *note, true, note->showingAcc);
        // This mark is what lets redrawNote and eraseNote touch the note; eraseNote takes it back.
        note->positioned = true;
    }
    drawLedgerLines(g, group, 2 * geometry.vertIncr, AppClass::BLACK);
    // Only grows here, so it keeps the furthest right any layout has reached, even after notes are
    // removed.
    maxEverNextOriginX = std::max(maxEverNextOriginX, nextOriginX);
    return nextOriginX;
}

// Draws the note where the last layout put it, without laying out its group again or touching
// ledger lines.
void SheetMusic::redrawNote(const NotationNoteOcc& note) {
    if (!note.positioned)
        return;
    SheetCanvas::Painter g(*sheetCanvas);
    imp->draw(g, note, true, note.showingAcc);
}

// ---- Erasing ----

void SheetMusic::eraseAll() {
    SheetCanvas::Painter g(*sheetCanvas);
    eraseAll(g);
}

void SheetMusic::eraseAll(QPainter& g) {
    for (const auto& measure : measures) {
        for (int i = 0; i < measure->getNumNoteGroups(); ++i)
            eraseGroup(g, *measure->getNG(i));
    }
    // The mouse note is in no group's own list, so the loop above cannot reach it. If it was left
    // out of the layout as a duplicate, eraseNote skips it unless it was drawn earlier.
    if (mouseNNO)
        eraseNote(g, *mouseNNO);
}

// Does not restore the staff lines; positionNotation draws them again at its end, and drawStaff
// does so alone.
void SheetMusic::eraseGroup(QPainter& g, NoteGroup& group) {
    for (const auto& note : group.notes)
        eraseNote(g, *note);
    drawLedgerLines(g, group, 2 * geometry.vertIncr, AppClass::WHITE);
    // Forgotten once erased, so that no note drawn later brings them back.
    group.numHiLeg = 0;
    group.numLoLeg = 0;
}

void SheetMusic::eraseNote(QPainter& g, NotationNoteOcc& note) {
    // A note never drawn has no place on the canvas yet: erasing it would wipe whatever lies at (0, 0).
    if (!note.positioned)
        return;
    // showingAcc must still hold the value the note was drawn with, or the erased area would not
    // match the drawn one. Clearing the mark afterwards makes a second erase do nothing.
    imp->erase(g, note, true, note.showingAcc);
    note.positioned = false;
}

// ---- MusicDrawing, passed on unchanged ----

void SheetMusic::draw(QPainter& g, const Clef& c, const QPoint& p) {
    imp->draw(g, c, p);
}

void SheetMusic::draw(QPainter& g, const Staff& s, const QPoint& p) {
    imp->draw(g, s, p);
}

void SheetMusic::draw(QPainter& g, const KeySignature& k, std::span<const QPoint> points) {
    imp->draw(g, k, points);
}

void SheetMusic::draw(QPainter& g, const TimeSignature& t, const QPoint& p) {
    imp->draw(g, t, p);
}

void SheetMusic::draw(QPainter& g, const NotationNoteOcc& note, bool drawNote, bool drawAcc) {
    imp->draw(g, note, drawNote, drawAcc);
}

void SheetMusic::erase(QPainter& g, const Clef& c, const QPoint& p) {
    imp->erase(g, c, p);
}

void SheetMusic::erase(QPainter& g, const Staff& s, const QPoint& p) {
    imp->erase(g, s, p);
}

void SheetMusic::erase(QPainter& g, const KeySignature& k, std::span<const QPoint> points) {
    imp->erase(g, k, points);
}

void SheetMusic::erase(QPainter& g, const TimeSignature& t, const QPoint& p) {
    imp->erase(g, t, p);
}

// Unlike eraseNote, this neither checks nor clears the note's positioned mark.
void SheetMusic::erase(QPainter& g, const NotationNoteOcc& note, bool eraseNote, bool eraseAcc) {
    imp->erase(g, note, eraseNote, eraseAcc);
}

int SheetMusic::getWidth(const Clef& c) const {
    return imp->getWidth(c);
}

int SheetMusic::getWidth(const Staff& s) const {
    return imp->getWidth(s);
}

int SheetMusic::getWidth(const KeySignature& k) const {
    return imp->getWidth(k);
}

int SheetMusic::getWidth(const TimeSignature& t) const {
    return imp->getWidth(t);
}

int SheetMusic::getWidth(const NotationNoteOcc& note, bool countNote, bool countAcc) const {
    return imp->getWidth(note, countNote, countAcc);
}

int SheetMusic::getHiSP(int accidentals) const {
    return imp->getHiSP(accidentals);
}

int SheetMusic::getLoSP(int accidentals) const {
    return imp->getLoSP(accidentals);
}

// Changes the staff's width alone: sheetWidth and the origins stay as they are until a layout
// runs.
void SheetMusic::setWidth(const Staff& s, int newWidth) {
    imp->setWidth(s, newWidth);
}
