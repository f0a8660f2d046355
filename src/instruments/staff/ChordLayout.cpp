/*
 * Turns notes that sound together into drawing coordinates, in passes that depend on their order.
 * The notes are sorted highest first, which the later passes count on. Heads get offsets from the
 * stem line, notes sharing a position are grouped into runs, and signs go into columns. Placing
 * signs can also swap heads within a run, so the extents are taken only afterwards and the offsets
 * turned into final points. The work tables are members refilled for each chord.
 */
#include "instruments/staff/ChordLayout.h"

#include "instruments/common/MusicDrawing.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/staff/NoteGroup.h"
#include "theory/KeySignature.h"

#include <algorithm>

namespace {

/// The width of the note's head drawn as a whole note, which decides how far heads stand apart.
int wholeHeadWidth(NotationNoteOcc& note, const MusicDrawing& imp) {
    // The drawing picks the head by the note's duration, so the note is lent a duration of 1 and
    // must get its own back before returning.
    const float kept = note.getDuration();
    note.setDuration(1.0f);
    const int width = imp.getWidth(note, true, false);
    note.setDuration(kept);
    return width;
}

} // namespace

int ChordLayout::layout(std::vector<NotationNoteOcc*>& notes, NoteGroup& group, const StaffGeometry& staff,
                        const KeySignature& keySig, const MusicDrawing& imp) {
    if (notes.empty())
        return group.originX;
    size = static_cast<int>(notes.size());
    sortHighestFirst(notes);
    const bool stemUp = isStemUp(notes.front()->sp, notes.back()->sp, staff);
    const int headWidth = wholeHeadWidth(*notes.front(), imp);
    placeHeads(notes, stemUp, headWidth);
    for (NotationNoteOcc* note : notes)
        note->yoff = staff.spToY(note->sp);
    findRuns(notes);
    placeAccidentals(notes, keySig, imp, staff);

    // Extents: the signs stand left of the leftmost head, column 0 one pixel clear of it.
    const auto [leftHead, rightHead] =
        std::minmax_element(notes.begin(), notes.end(), [](auto* a, auto* b) { return a->xoff < b->xoff; });
    const int headsLeft = (*leftHead)->xoff;
    int minX = headsLeft;
    const int maxX = (*rightHead)->xoff + headWidth;
    for (NotationNoteOcc* note : notes) {
        if (note->showingAcc) {
            note->accX += headsLeft - 1;
            minX = std::min(minX, note->accX);
        }
    }
    // With a 14-wide head left of the stem and an 8-wide sign, the head is at -14 and the sign at
    // -8 - 14 - 1 = -23. Shifting by 23 puts the sign at 0 and the head at 9, before the origin
    // and padding are added.
    group.leftOffset = -minX;

    const int shiftX = group.originX + group.padHoriz + group.leftOffset;
    for (NotationNoteOcc* note : notes) {
        note->x = note->xoff + shiftX;
        note->y = note->yoff + group.originY;
        if (note->showingAcc) {
            note->accX += shiftX;
            note->accY += group.originY;
        }
        // The note keeps the group's address, and drawing reaches the ledger lines through it, so
        // the group must stay in place while the notes are drawn.
        note->ng = &group;
    }
    placeLedgerLines(notes, group, staff, headWidth, shiftX);
    return group.originX + maxX + group.leftOffset + 2 * staff.vertIncr;
}

void ChordLayout::sortHighestFirst(std::vector<NotationNoteOcc*>& notes) {
    std::stable_sort(notes.begin(), notes.end(), [](const auto* a, const auto* b) { return a->sp > b->sp; });
}

bool ChordLayout::isStemUp(int top, int bottom, const StaffGeometry& staff) {
    const int mid = (staff.lowestLine + staff.highestLine) / 2;
    if (bottom > mid)
        return false;
    if (top <= mid)
        return true;
    // The note farther from the middle decides, and a tie goes up: with the middle at 4, top 7 and
    // bottom 0 give 3 <= 4, stem up; top 8 and bottom 2 give 4 <= 2, stem down.
    return top - mid <= mid - bottom;
}

void ChordLayout::placeHeads(std::vector<NotationNoteOcc*>& notes, bool stemUp, int headWidth) const {
    // Stem up: walk up from the lowest note, heads left of the stem line. Stem down: walk down from the top,
    // heads right of it. A second puts the next head on the other side; unisons stand side by side.
    const int direction = stemUp ? -1 : 1;
    const int startBase = stemUp ? -headWidth : 0;
    int base = startBase;
    int side = 1;
    int extra = 0;
    int previous = 0;
    for (int k = 0; k < size; ++k) {
        NotationNoteOcc& note = *notes[static_cast<std::size_t>(stemUp ? size - 1 - k : k)];
        if (k > 0 && note.sp == previous) {
            // Unisons spread away from the stem line: stem up with a head width of 14, two of them
            // go to -14 and -28.
            extra += direction * side * headWidth;
        } else if (k > 0 && note.sp == previous - direction) {
            // The new base mirrors the old one: with a width of 14, -14 becomes 0 and 0 becomes
            // -14. Stem up, positions 0, 1, 2 thus get -14, 0, -14.
            side = -side;
            base = -(headWidth + base);
            extra = 0;
        } else {
            side = 1;
            base = startBase;
            extra = 0;
        }
        note.xoff = extra + base;
        // True for a head right of the stem line, whichever way the stem points.
        note.flipper = direction * side != -1;
        previous = note.sp;
    }
}

// The first pass carries each run's start forward, the second its end backward: positions 4, 4, 2
// give runFirst 0, 0, 2 and runLast 1, 1, 2. Equal positions must be neighbours, which the sorting
// ensures.
void ChordLayout::findRuns(const std::vector<NotationNoteOcc*>& notes) {
    const auto n = static_cast<std::size_t>(size);
    runFirst.assign(n, 0);
    runLast.assign(n, 0);
    runAllEqual.assign(n, 1);
    for (std::size_t i = 0; i < n; ++i)
        runFirst[i] = i > 0 && notes[i]->sp == notes[i - 1]->sp ? runFirst[i - 1] : static_cast<int>(i);
    for (std::size_t i = n; i-- > 0;)
        runLast[i] = i + 1 < n && notes[i]->sp == notes[i + 1]->sp ? runLast[i + 1] : static_cast<int>(i);
    for (std::size_t i = 1; i < n; ++i) {
        if (runFirst[i] != static_cast<int>(i) && !notes[i]->exactlyEquals(*notes[i - 1])) {
            for (int j = runFirst[i]; j <= runLast[i]; ++j)
                runAllEqual[static_cast<std::size_t>(j)] = 0;
        }
    }
}

void ChordLayout::placeAccidentals(std::vector<NotationNoteOcc*>& notes, const KeySignature& keySig,
                                   const MusicDrawing& imp, const StaffGeometry& staff) {
    const auto n = static_cast<std::size_t>(size);
    grid.assign(n * n, Cell{EMPTY, 0});
    columnWidth.assign(n, 0);
    for (NotationNoteOcc* note : notes) {
        note->accCol = 0;
        note->showingAcc = false;
        note->accX = 0;
        note->accY = 0;
    }
    // The upper notes of seconds choose first, top down; then all the others, top down.
    const auto upperOfSecond = [&](int i) {
        // Looks past the note's whole run, so every unison on the upper position counts.
        const int below = runLast[static_cast<std::size_t>(i)] + 1;
        return below < size && notes[static_cast<std::size_t>(below)]->sp == notes[static_cast<std::size_t>(i)]->sp - 1;
    };
    for (int i = 0; i < size; ++i) {
        if (upperOfSecond(i))
            placeAccidental(notes, i, keySig, imp, staff);
    }
    for (int i = 0; i < size; ++i) {
        if (!upperOfSecond(i))
            placeAccidental(notes, i, keySig, imp, staff);
    }
    // Column c ends one pixel left of column c - 1; column 0 ends at the heads.
    for (std::size_t c = 1; c < n; ++c)
        columnWidth[c] += columnWidth[c - 1] + 1;
    // Waits until all signs are placed, since a later one can still widen a column. Widths 8 and 7
    // have become 8 and 7 + 8 + 1 = 16, so the signs start at -8 and -16.
    for (NotationNoteOcc* note : notes) {
        if (note->showingAcc)
            note->accX = -columnWidth[static_cast<std::size_t>(note->accCol)];
    }
}

void ChordLayout::placeAccidental(std::vector<NotationNoteOcc*>& notes, int index, const KeySignature& keySig,
                                  const MusicDrawing& imp, const StaffGeometry& staff) {
    const auto i = static_cast<std::size_t>(index);
    NotationNoteOcc& note = *notes[i];
    // In a run of different spellings every note shows its sign, naturals included; of a run of one pitch only
    // the first, and only when the key signature does not already make it.
    const bool shows = !runAllEqual[i] || (runFirst[i] == index && !keySig.isNoteCoveredByKeySig(note));
    if (shows) {
        int row = 0;
        const int column = findCell(note.sp, note.getNumAccs(), imp, row);
        if (column >= 0) {
            cell(column, row) = Cell{note.sp, note.getNumAccs()};
            note.showingAcc = true;
            note.accCol = column;
            note.accY = staff.spToY(note.sp);
            int& width = columnWidth[static_cast<std::size_t>(column)];
            width = std::max(width, imp.getWidth(note, false, true));
        }
    }
    flipRunIfNeeded(notes, index);
}

int ChordLayout::findCell(int sp, int accs, const MusicDrawing& imp, int& row) const {
    for (int column = 0; column < size; ++column) {
        for (int r = 0; r < size; ++r) {
            const Cell& filled = cell(column, r);
            // A column fills from row 0 without gaps, so at its first empty cell every sign
            // already in it has been tested.
            if (filled.pos == EMPTY) {
                row = r;
                return column;
            }
            // How far each sign reaches, in staff positions, below (lo) and above (hi) its note.
            const bool touches = filled.pos == sp ||
                                 (filled.pos < sp && sp - imp.getLoSP(accs) < filled.pos + imp.getHiSP(filled.accs)) ||
                                 (filled.pos > sp && sp + imp.getHiSP(accs) > filled.pos - imp.getLoSP(filled.accs));
            // One touching sign rules out the column. A sign at 10 reaching 4 down ends at 6: it
            // fits above one at 2 reaching 4 up, but touches one at 3.
            if (touches)
                break;
        }
    }
    return -1;
}

// Unisons spread away from the stem, so their list order runs opposite ways on its two sides.
// Reversing the right-hand runs makes them agree: left to right with the stem up, right to left
// with it down. Only the run's last index triggers this, as a second reversal would undo the
// first.
void ChordLayout::flipRunIfNeeded(std::vector<NotationNoteOcc*>& notes, int index) const {
    const auto i = static_cast<std::size_t>(index);
    const int first = runFirst[i];
    if (runLast[i] != index || first == index || !notes[i]->flipper)
        return;
    for (int a = first, b = index; a < b; ++a, --b)
        std::swap(notes[static_cast<std::size_t>(a)]->xoff, notes[static_cast<std::size_t>(b)]->xoff);
}

void ChordLayout::placeLedgerLines(const std::vector<NotationNoteOcc*>& notes, NoteGroup& group,
                                   const StaffGeometry& staff, int headWidth, int shiftX) {
    // Each set of lines spans the heads beyond the staff, a quarter head wider on the left and on the right.
    const auto span = [&](auto beyond, int& left, int& width) {
        int lo = 0, hi = 0;
        bool any = false;
        for (const NotationNoteOcc* note : notes) {
            if (beyond(note->sp)) {
                lo = any ? std::min(lo, note->xoff) : note->xoff;
                hi = any ? std::max(hi, note->xoff) : note->xoff;
                any = true;
            }
        }
        left = lo - headWidth / 4 + shiftX;
        // The line is drawn with both ends included, hence the -1: a 14-wide head at -14 gives a
        // start of -17 and a width of 19, so 3 pixels show on each side of the head.
        width = (hi + 5 * headWidth / 4 - 1) - (lo - headWidth / 4);
    };
    const int step = 2 * staff.vertIncr;

    // The division drops an odd position: 1 above the top line needs no ledger line, 2 and 3 need
    // one, 4 needs two.
    group.numHiLeg = std::max(0, (notes.front()->sp - staff.highestLine) / 2);
    group.hiLegX = group.hiLegY = group.hiLegWidth = 0;
    if (group.numHiLeg > 0) {
        span([&](int sp) { return sp >= staff.highestLine + 2; }, group.hiLegX, group.hiLegWidth);
        group.hiLegY = staff.highestLineY - step + group.originY;
    }
    group.numLoLeg = std::max(0, (staff.lowestLine - notes.back()->sp) / 2);
    group.loLegX = group.loLegY = group.loLegWidth = 0;
    if (group.numLoLeg > 0) {
        span([&](int sp) { return sp <= staff.lowestLine - 2; }, group.loLegX, group.loLegWidth);
        group.loLegY = staff.lowestLineY + step + group.originY;
    }
}
