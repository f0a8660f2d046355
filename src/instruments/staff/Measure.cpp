/*
 * Keeps a measure's note groups in a vector of owning pointers, so a group handed out stays at its
 * address while others are inserted or removed, until it is itself deleted.
 */
#include "instruments/staff/Measure.h"

#include <algorithm>

namespace {

constexpr std::size_t USUAL_GROUPS = 12; // room for a five-fret block of notes without growing

} // namespace

Measure::Measure() {
    ngs.reserve(USUAL_GROUPS);
}

NoteGroup* Measure::addNoteGroup(std::unique_ptr<NoteGroup> group) {
    return ngs.emplace_back(std::move(group)).get();
}

NoteGroup* Measure::insertNoteGroup(std::unique_ptr<NoteGroup> group, int index) {
    // With three groups, 9 becomes 3 and appends, while -2 becomes 0 and goes first.
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, getNumNoteGroups()));
    return ngs.insert(ngs.begin() + at, std::move(group))->get();
}

void Measure::deleteNoteGroup(int index) {
    if (index >= 0 && index < getNumNoteGroups())
        ngs.erase(ngs.begin() + index);
}

NoteGroup* Measure::getNG(int index) const {
    return index >= 0 && index < getNumNoteGroups() ? ngs[static_cast<std::size_t>(index)].get() : nullptr;
}
