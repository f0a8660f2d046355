#include "modes/PoolPlaces.h"

std::vector<NoteOcc> PoolPlaces::rewrite(const std::vector<NoteOcc>& raw, const WrittenForms& forms, InputType type) {
    std::vector<NoteOcc> pool;
    for (const NoteOcc& place : raw) {
        if (forms.keepsPlacesAsGiven()) {
            pool.emplace_back(place);
            continue;
        }
        // Another written form of the same place: the raw occurrence number keeps it pointing at that place.
        for (const Note& form : forms.of(place)) {
            NoteOcc& entry = pool.emplace_back(form, 0, type, false);
            entry.setOccurrence(place.getOccurrence());
        }
    }
    return pool;
}
