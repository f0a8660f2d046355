// Strumvalen Guitar - a spelled interval.
#include "theory/Interval.h"

#include "theory/Note.h"

// Measures the distance between two notes in letter steps and in semitones, and leaves it to
// commonCrap to derive the quality that toString later turns into text. A second note whose
// getAn() is 0 is compared by letter and pitch class; otherwise staff positions and absolute
// numbers are subtracted.
Interval::Interval(const Note& first, const Note& second) {
    if (second.getAn() == 0) {
        int letterSteps = second.getNn() - first.getNn();
        // The two counts wrap separately: B up to C gives -6 + 7 = 1 letter step and -11 + 12 = 1
        // semitone, a minor second.
        if (letterSteps < 0) {
            letterSteps += Note::SEVEN_NOTE_SCALE;
        }
        int semitones = second.getRn() - first.getRn();
        if (semitones < 0) {
            semitones += Note::DIATONIC_SIZE;
        }
        commonCrap(letterSteps, semitones);
        return;
    }
    const bool secondOnTop =
        second.getSP() > first.getSP() || (second.getSP() == first.getSP() && second.getAn() > first.getAn());
    const Note& top = secondOnTop ? second : first;
    const Note& bottom = secondOnTop ? first : second;
    commonCrap(top.getSP() - bottom.getSP(), top.getAn() - bottom.getAn());
}

std::string Interval::toString() const {
    std::string text;
    if (intType == PERFECT_TYPE) {
        for (std::size_t i = 0; i < perfectNames.size(); i++) {
            if (perfectNames[i] == si) {
                text = perfStrings[i];
                break;
            }
        }
    } else {
        for (std::size_t i = 0; i < majorNames.size(); i++) {
            if (majorNames[i] == si) {
                text = majStrings[i];
                break;
            }
        }
    }
    return text + std::to_string(gi + 1);
}
