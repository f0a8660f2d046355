// Strumvalen Guitar - a spelled scale.
#include "theory/Scale.h"

#include <stdexcept>

Scale::Scale(NotePtr tonicNote, int type) : tonic(std::move(tonicNote)), scaleType(type) {
    if (!tonic) {
        throw std::invalid_argument("a scale needs a tonic");
    }
    const std::vector<Interval>& steps = scales.at(type);
    // The last step leads back to the octave and is not applied.
    notesInScale.push_back(std::make_shared<const Note>(*tonic));
    for (std::size_t i = 0; i + 1 < steps.size(); i++) {
        notesInScale.push_back(std::make_shared<const Note>(notesInScale.back()->enharmonicAway(steps[i])));
    }
    allNoteNames = Note::getAllNoteNames(notesInScale, prefersSharps());
}

Scale::Scale(const Note& tonicNote, int type) : Scale(std::make_shared<const Note>(tonicNote), type) {}

Note Scale::getTrueTonic(int type) const {
    return tonic->enharmonicAway(tonicOffsets.at(type));
}

bool Scale::prefersSharps() const {
    // A double-flat tonic fails the one-flat test and so counts as sharp-flavoured.
    const bool oneFlat = tonic->getNumAccs() == Note::FLAT;
    const int spelled = tonic->getFn();
    switch (scaleType) {
    case MAJOR:
        return !(oneFlat || spelled == Note::F);
    case NATURAL_MINOR:
    case ASCENDING_MINOR:
    case HARMONIC_MINOR:
        return !(oneFlat || spelled == Note::F || spelled == Note::C || spelled == Note::G || spelled == Note::D);
    default:
        return true;
    }
}
