/*
 * Draws, erases and measures the staff's symbols by turning each into a character code that the
 * glyph painter looks up in the font made here. Measuring and painting choose codes the same way,
 * so the layout's boxes match what is painted. Staff and ledger lines are plain strokes, and time
 * signatures paint nothing and measure 0. A note is painted at the coordinates already stored in
 * it, so its chord must be laid out first.
 */
#include "instruments/staff/GifDrawingImp.h"

#include "global/AppClass.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/glyphs/StaffFont.h"
#include "instruments/staff/NoteGroup.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Staff.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

GifDrawingImp::GifDrawingImp(SheetMusic* sheet) : sm(sheet) {
    musicFont = std::make_unique<StaffFont>(QStringLiteral("Sonava"), GifFont::ANTIALIASED, pointSize);
    // The painter keeps only a pointer, so replacing the font object means setting it here again.
    gg.setFont(musicFont.get());
    gg.setBackground(AppClass::WHITE);
}

GifDrawingImp::~GifDrawingImp() = default;

void GifDrawingImp::draw(QPainter& g, const Clef& clef, const QPoint& p) {
    gg.drawByte(g, getClefNum(clef), p.x(), p.y());
    // The 8 hangs below the clef's box, which the layout measures without it.
    if (clef.getClefType() == Clef::TREBLE8)
        gg.drawByte(g, CLEF_EIGHT, p.x(), p.y());
}

void GifDrawingImp::draw(QPainter& g, const Staff& staff, const QPoint& p) {
    draw(g, staff, p, AppClass::BLACK);
}

void GifDrawingImp::draw(QPainter& g, const Staff& staff, const QPoint& p, const QColor& colour) {
    const int lines = staff.getNumberOfLines();
    // Without lines the closing bar would still be drawn, with its top below its foot.
    if (lines <= 0)
        return;
    const int right = p.x() + getWidth(staff);
    const int top = p.y() - 2 * (lines - 1) * vertIncr;
    g.setPen(colour);
    for (int i = 0; i < lines; ++i) {
        const int lineY = p.y() - 2 * i * vertIncr;
        g.drawLine(p.x(), lineY, right, lineY);
    }
    g.drawLine(right, p.y(), right, top); // the closing bar line
}

void GifDrawingImp::draw(QPainter& g, const KeySignature& keySig, std::span<const QPoint> points) {
    paintKeySig(g, keySig, points, false);
}

void GifDrawingImp::draw(QPainter&, const TimeSignature&, const QPoint&) {}

void GifDrawingImp::draw(QPainter& g, const NotationNoteOcc& note, bool drawNote, bool drawAcc) {
    const QColor colour = noteColour(note);
    g.setPen(colour);
    if (drawNote) {
        // The fill lies one pixel inside the head's box left and right and 3 pixels above and below the head
        // point, so the colour shows only through the head's transparent pixels.
        const int head = getNoteNum(note);
        const int fillWidth = gg.getWidth(head) - 2;
        // A code with no glyph measures 0, which would make the width -2.
        if (fillWidth > 0)
            g.fillRect(note.x + 1, note.y - vertIncr + 1, fillWidth, 2 * vertIncr - 1, colour);
        gg.drawByte(g, head, note.x, note.y);
    }
    if (drawAcc) {
        // A sign has no hole to show a colour through, and a filled box would hide it: its ink takes the
        // colour instead, on the same white box a plain sign has.
        const int acc = getAccNum(note);
        g.fillRect(note.accX + gg.getXoff(acc), note.accY + gg.getYoff(acc), gg.getWidth(acc), gg.getHeight(acc),
                   AppClass::WHITE);
        // White means no special colour here; as ink it would vanish on the white box, so the
        // picture keeps its own colours.
        if (colour == AppClass::WHITE)
            gg.drawByte(g, acc, note.accX, note.accY);
        else
            gg.drawByte(g, acc, note.accX, note.accY, colour);
    }
    if (note.ng)
        drawLedgerLines(g, *note.ng); // the fills may have covered them
}

void GifDrawingImp::erase(QPainter& g, const Clef& clef, const QPoint& p) {
    gg.eraseByte(g, getClefNum(clef), p.x(), p.y());
    // The clef's box ends above the 8, so clearing it alone would leave the 8 standing.
    if (clef.getClefType() == Clef::TREBLE8)
        gg.eraseByte(g, CLEF_EIGHT, p.x(), p.y());
}

void GifDrawingImp::erase(QPainter& g, const Staff& staff, const QPoint& p) {
    // Retraces the same strokes at the current width, so a staff has to be erased before its width
    // is changed, or the ends of a longer one remain.
    draw(g, staff, p, AppClass::WHITE);
}

void GifDrawingImp::erase(QPainter& g, const KeySignature& keySig, std::span<const QPoint> points) {
    paintKeySig(g, keySig, points, true);
}

void GifDrawingImp::erase(QPainter&, const TimeSignature&, const QPoint&) {}

void GifDrawingImp::erase(QPainter& g, const NotationNoteOcc& note, bool eraseNote, bool eraseAcc) {
    // The box is chosen from the note's present duration, type and position, so erase before
    // changing them. Staff and ledger lines inside it go too and are not redrawn here.
    if (eraseNote)
        gg.eraseByte(g, getNoteNum(note), note.x, note.y);
    if (eraseAcc)
        gg.eraseByte(g, getAccNum(note), note.accX, note.accY);
}

int GifDrawingImp::getWidth(const Clef& clef) const {
    return gg.getWidth(getClefNum(clef));
}

int GifDrawingImp::getWidth(const Staff&) const {
    return staffWidth;
}

int GifDrawingImp::getWidth(const KeySignature& keySig) const {
    // The count is signed, so its size is taken: 3 sharps of width 8 measure 24, and a count of -2
    // with flats of width 7 measures 14.
    return std::abs(keySig.getNumAccsInKeySig()) * gg.getWidth(getKeySigNum(keySig));
}

int GifDrawingImp::getWidth(const TimeSignature&) const {
    return 0;
}

int GifDrawingImp::getWidth(const NotationNoteOcc& note, bool countNote, bool countAcc) const {
    return (countNote ? gg.getWidth(getNoteNum(note)) : 0) + (countAcc ? gg.getWidth(getAccNum(note)) : 0);
}

int GifDrawingImp::getHiSP(int accidentals) const {
    // The code lookup would treat an unknown count as a sharp; this answers a reach of 8 positions
    // instead.
    if (accidentals < Note::DOUBLE_FLAT || accidentals > Note::DOUBLE_SHARP)
        return 7 * vertIncr / vertIncr + 1;
    // The extra 1 makes up for the division rounding down. With a vertIncr of 4, a flat starting
    // 18 pixels above its point reaches 18 / 4 + 1 = 5 positions up.
    return -gg.getYoff(accCode(accidentals)) / vertIncr + 1;
}

int GifDrawingImp::getLoSP(int accidentals) const {
    if (accidentals < Note::DOUBLE_FLAT || accidentals > Note::DOUBLE_SHARP)
        return 7 * vertIncr / vertIncr + 1;
    const int acc = accCode(accidentals);
    // What is left of the height below the point: for a 24-high flat starting at -18 that is 6
    // pixels, so 6 / 4 + 1 = 2 positions with a vertIncr of 4.
    return (gg.getHeight(acc) + gg.getYoff(acc)) / vertIncr + 1;
}

void GifDrawingImp::setWidth(const Staff&, int width) {
    // One width is kept for every staff; the staff passed in plays no part.
    staffWidth = width;
}

int GifDrawingImp::getClefNum(const Clef& clef) {
    return clef.getClefType() == Clef::BASS ? BASS : TREBLE;
}

int GifDrawingImp::getKeySigNum(const KeySignature& keySig) {
    return keySig.isKeySharp() ? SHARP : FLAT;
}

int GifDrawingImp::getAccNum(const Note& note) {
    return accCode(note.getNumAccs());
}

int GifDrawingImp::getNoteNum(const NoteOcc& note) {
    // Durations are compared exactly: the program only ever sets 0 and 1.
    const float duration = note.getDuration();
    if (note.getType() == NoteOcc::HARMONIC)
        return duration == 1.0f || duration == 0.0f ? HARMONIC_WHOLE_NOTE : HARMONIC_QUARTER_NOTE;
    if (note.getType() != NoteOcc::REGULAR)
        return WHOLE_NOTE;
    // 0.5 and 0.25 are exact in binary, so equality works. Other durations, 0 included, fall
    // through to the whole-note head.
    if (duration == 0.5f)
        return HALF_NOTE;
    if (duration == 0.25f)
        return QUARTER_NOTE;
    return WHOLE_NOTE;
}

int GifDrawingImp::accCode(int accidentals) {
    switch (accidentals) {
    case Note::DOUBLE_FLAT:
        return DOUBLE_FLAT;
    case Note::FLAT:
        return FLAT;
    case Note::NATURAL:
        return NATURAL;
    case Note::DOUBLE_SHARP:
        return DOUBLE_SHARP;
    default:
        return SHARP;
    }
}

// The order is the priority: a custom colour wins over the mouse note's, and that over the
// selection's.
QColor GifDrawingImp::noteColour(const NotationNoteOcc& note) {
    if (note.getCustomColor().isValid())
        return note.getCustomColor();
    if (note.getItsAMouse())
        return AppClass::MOUSE_NOTE;
    if (note.getSelected())
        return AppClass::SELECTED_NOTE;
    return AppClass::WHITE;
}

void GifDrawingImp::drawLedgerLines(QPainter& g, const NoteGroup& group) const {
    g.setPen(AppClass::BLACK);
    // Starts at the line nearest the staff and steps outward: from y 40 with a vertIncr of 4, two
    // lines lie at 40 and 32. A count of 0 draws nothing.
    for (int i = 0; i < group.numHiLeg; ++i) {
        const int lineY = group.hiLegY - 2 * i * vertIncr;
        g.drawLine(group.hiLegX, lineY, group.hiLegX + group.hiLegWidth, lineY);
    }
    for (int i = 0; i < group.numLoLeg; ++i) {
        const int lineY = group.loLegY + 2 * i * vertIncr;
        g.drawLine(group.loLegX, lineY, group.loLegX + group.loLegWidth, lineY);
    }
}

void GifDrawingImp::paintKeySig(QPainter& g, const KeySignature& keySig, std::span<const QPoint> points,
                                bool erasing) const {
    const int code = getKeySigNum(keySig);
    // Stops at the shorter list, so a signature with more notes than points never reads past the
    // points.
    const size_t count = std::min(keySig.getNotesInKeySig().size(), points.size());
    for (size_t i = 0; i < count; ++i) {
        if (erasing)
            gg.eraseByte(g, code, points[i].x(), points[i].y());
        else
            gg.drawByte(g, code, points[i].x(), points[i].y());
    }
}
