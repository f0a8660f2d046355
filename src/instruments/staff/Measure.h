// Strumvalen Guitar - one measure of the staff: its note groups, left to right.
#pragma once

#include "instruments/staff/NoteGroup.h"

#include <memory>
#include <vector>

/// The note groups of one measure in the order they are laid out, left to right. The measure owns them.
class Measure {
public:
    Measure();
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    int getNumNoteGroups() const { return static_cast<int>(ngs.size()); }
    /// Appends the group and answers it.
    NoteGroup* addNoteGroup(std::unique_ptr<NoteGroup> group);
    /// Puts the group before the one at `index` (at the end for an index past the last); answers it.
    NoteGroup* insertNoteGroup(std::unique_ptr<NoteGroup> group, int index);
    /// Removes the group at `index`; an index outside the measure changes nothing.
    void deleteNoteGroup(int index);
    /// The group at `index`, or null outside the measure.
    NoteGroup* getNG(int index) const;
    void removeAll() { ngs.clear(); }

private:
    std::vector<std::unique_ptr<NoteGroup>> ngs;
};
