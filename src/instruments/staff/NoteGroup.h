// Strumvalen Guitar - the notes the staff shows at one horizontal position.
#pragma once

#include "instruments/common/NotationNoteOcc.h"

#include <memory>
#include <vector>

/// The notes placed at one horizontal position of a measure (a chord), with where the layout put the group and
/// its ledger lines, so they can be erased and redrawn without laying out again.
///
/// Coordinates are canvas pixels, y growing downward. Ledger lines lie 2 staff positions (8 pixels) apart: the
/// upper ones rise from (`hiLegX`, `hiLegY`), the lower ones descend from (`loLegX`, `loLegY`).
class NoteGroup {
public:
    /// An empty group with room for `capacity` notes (the most that sound together); every field 0.
    explicit NoteGroup(int capacity);
    NoteGroup(const NoteGroup&) = delete;
    NoteGroup& operator=(const NoteGroup&) = delete;

    /// Adds the note at the end (the group grows past its capacity if need be) and answers it.
    NotationNoteOcc* addNNO(std::unique_ptr<NotationNoteOcc> note);
    /// Removes that note of the group; a note of another group changes nothing.
    void removeNNO(const NotationNoteOcc* note);
    int getNumberNotes() const { return static_cast<int>(notes.size()); }
    /// The note at `index` in the order added, or null outside the group.
    NotationNoteOcc* getNNOAt(int index) const;
    void removeAll() { notes.clear(); }
    void setPadHoriz(int pad) { padHoriz = pad; }
    void setOriginX(int x) { originX = x; }
    void setOriginY(int y) { originY = y; }

    int width = 0;  // stays 0
    int height = 0; // stays 0
    int originX = 0;
    int originY = 0;
    int leftOffset = 0; // how far the group's accidentals and heads reach left of its stem line
    int padHoriz = 0;
    std::vector<std::unique_ptr<NotationNoteOcc>> notes; // owned, in the order added
    int numHiLeg = 0;                                    // ledger lines above the staff
    int numLoLeg = 0;                                    // and below it
    int hiLegX = 0;
    int hiLegY = 0; // the lowest of the upper lines
    int hiLegWidth = 0;
    int loLegX = 0;
    int loLegY = 0; // the highest of the lower lines
    int loLegWidth = 0;
};
