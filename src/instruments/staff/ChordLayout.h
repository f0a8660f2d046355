// Strumvalen Guitar - where the heads, accidentals and ledger lines of one chord go.
#pragma once

#include "instruments/staff/StaffGeometry.h"

#include <vector>

class KeySignature;
class MusicDrawing;
class NotationNoteOcc;
class NoteGroup;

/// Lays out the notes that sound together (one note group) the way engraved music places them: heads a second
/// apart on both sides of the stem line, unisons side by side, accidentals in columns to the left of the heads so
/// that no two signs touch, ledger lines above and below the staff. It only computes: it writes the notes' and
/// the group's geometry and draws nothing.
///
/// Staff positions and y are those of `StaffGeometry`.
/// Head offsets (`xoff`) are measured from the group's stem line: 0 puts a head right of it, minus the head
/// width left of it. Accidental columns count from 0, nearest the heads, leftward.
///
/// The work storage is sized by each chord, so a chord of any number of notes is laid out.
class ChordLayout {
public:
    /// Lays out `notes` as `group`, whose `originX`, `originY` and `padHoriz` are set: sorts them highest first,
    /// gives every note its head offset and side, its accidental (shown or not, column, drawing point) and its
    /// drawing point and group, and gives the group its left offset and ledger lines. The drawing measures the
    /// glyphs; the key signature decides which accidentals need writing. Answers the x where the next group
    /// starts. An empty list changes nothing and answers the group's `originX`.
    int layout(std::vector<NotationNoteOcc*>& notes, NoteGroup& group, const StaffGeometry& staff,
               const KeySignature& keySig, const MusicDrawing& imp);

    /// Highest staff position first; notes on one position keep their order.
    static void sortHighestFirst(std::vector<NotationNoteOcc*>& notes);
    /// The stem side of a chord whose highest and lowest positions are `top` and `bottom`.
    static bool isStemUp(int top, int bottom, const StaffGeometry& staff);

private:
    /// One cell of the accidental grid: the staff position and accidentals of the sign that took it.
    struct Cell {
        int pos;
        int accs;
    };
    static constexpr int EMPTY = -1000;

    void placeHeads(std::vector<NotationNoteOcc*>& notes, bool stemUp, int headWidth) const;
    void findRuns(const std::vector<NotationNoteOcc*>& notes);
    void placeAccidentals(std::vector<NotationNoteOcc*>& notes, const KeySignature& keySig, const MusicDrawing& imp,
                          const StaffGeometry& staff);
    void placeAccidental(std::vector<NotationNoteOcc*>& notes, int index, const KeySignature& keySig,
                         const MusicDrawing& imp, const StaffGeometry& staff);
    /// The column whose first empty cell a sign at `sp` with `accs` can take without touching another; -1 if
    /// none (never, with a grid as large as the chord). `row` receives the cell's row.
    int findCell(int sp, int accs, const MusicDrawing& imp, int& row) const;
    /// Reverses the head offsets of the run ending at `index` when it is a run of several notes whose last head
    /// lies on the stem's reverse side.
    void flipRunIfNeeded(std::vector<NotationNoteOcc*>& notes, int index) const;
    static void placeLedgerLines(const std::vector<NotationNoteOcc*>& notes, NoteGroup& group,
                                 const StaffGeometry& staff, int headWidth, int shiftX);

    Cell& cell(int column, int row) { return grid[cellIndex(column, row)]; }
    const Cell& cell(int column, int row) const { return grid[cellIndex(column, row)]; }
    std::size_t cellIndex(int column, int row) const {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(size) + static_cast<std::size_t>(row);
    }

    int size = 0;                  // notes in the chord being laid out: the grid is size x size
    std::vector<Cell> grid;        // column by column
    std::vector<int> columnWidth;  // widest sign of each column
    std::vector<int> runFirst;     // per note: the first and last index of its run (same staff position)
    std::vector<int> runLast;      //
    std::vector<char> runAllEqual; // per note: its run's notes are all the same spelled pitch
};
