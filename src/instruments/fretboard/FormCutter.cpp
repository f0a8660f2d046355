/*
 * Selects placed notes by fret, walking the strings from the last list to the first. The scale cut
 * also counts the notes at both ends of the window as it gathers them, and afterwards takes out
 * one at most. The results are plain pointers that do not keep the notes alive.
 */
#include "instruments/fretboard/FormCutter.h"

#include "instruments/common/GuitarNoteOcc.h"

namespace {

constexpr int SECOND_STRING = 1;
constexpr int THIRD_STRING = 2;

int fretOf(const GuitarNoteOcc& note) {
    return static_cast<int>(note.getFret());
}

} // namespace

std::vector<GuitarNoteOcc*> FormCutter::scaleForm(const Placed& placed, int lowFret, int highFret) {
    std::vector<GuitarNoteOcc*> form;
    int atLow = 0;
    int atHigh = 0;
    int secondAtLow = -1; // positions in the form
    int thirdAtHigh = -1;
    for (int s = static_cast<int>(placed.size()) - 1; s >= 0; --s) {
        for (const auto& note : placed[static_cast<std::size_t>(s)]) {
            const int fret = fretOf(*note);
            if (fret < lowFret || fret > highFret)
                continue;
            const int position = static_cast<int>(form.size());
            if (fret == lowFret) {
                ++atLow;
                if (s == SECOND_STRING)
                    secondAtLow = position;
            }
            // A separate test, because in a window of one fret a note lies at both ends.
            if (fret == highFret) {
                ++atHigh;
                if (s == THIRD_STRING)
                    thirdAtHigh = position;
            }
            form.push_back(note.get());
        }
    }
    // In frets 5 to 9, the third string's fret 9 and the second string's fret 5 share a pitch. One
    // branch at most runs, so the recorded position is still valid when erased.
    if (atHigh == 1 && thirdAtHigh >= 0)
        form.erase(form.begin() + thirdAtHigh);
    else if (atLow == 1 && secondAtLow >= 0)
        form.erase(form.begin() + secondAtLow);
    return form;
}

std::vector<GuitarNoteOcc*> FormCutter::chordForm(const Placed& placed, int lowFret, int highFret) {
    std::vector<GuitarNoteOcc*> form;
    for (int s = static_cast<int>(placed.size()) - 1; s >= 0; --s) {
        for (const auto& note : placed[static_cast<std::size_t>(s)]) {
            const int fret = fretOf(*note);
            if (fret >= lowFret && fret <= highFret && !note->getMuteIt())
                form.push_back(note.get());
        }
    }
    return form;
}
