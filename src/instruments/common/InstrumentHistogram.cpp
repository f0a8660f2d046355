#include "instruments/common/InstrumentHistogram.h"

#include "instruments/common/NoteOcc.h"
#include "theory/KeySignature.h"
#include "theory/Scale.h"

#include <algorithm>

namespace {

/// The note part becomes the scale's spelling of pitch `an`, at that pitch.
void respell(NoteOcc& occ, int an, const Scale& scale) {
    occ.Note::mutate(*Note::getNoteInScale(Note::anToRn(an), scale));
    occ.setAn(an);
}

/// True when some letter spells pitch class `rn` with exactly `accidentals`.
bool spellable(int rn, int accidentals) {
    Note probe;
    return Note::getNoteAtRnWithAccs(probe, rn, accidentals);
}

/// The note part becomes that spelling of pitch `an`.
void spellWithAccidentals(NoteOcc& occ, int an, int accidentals) {
    if (Note::getNoteAtRnWithAccs(occ, Note::anToRn(an), accidentals))
        occ.setAn(an);
}

} // namespace

InstrumentHistogram::InstrumentHistogram(int regularLo, int regularHi, int regularRange, std::vector<int> regular,
                                         int harmLo, int harmHi, int harmRange, std::vector<int> harm)
    : regularLoAn(regularLo), regularHiAn(regularHi), regularTotalRange(regularRange), regularHisto(std::move(regular)),
      harmLoAn(harmLo), harmHiAn(harmHi), harmTotalRange(harmRange), harmHisto(std::move(harm)),
      totalLoAn(std::min(regularLo, harmLo)), totalHiAn(std::max(regularHi, harmHi)) {
    totalRange = totalHiAn - totalLoAn + 1;
}

int InstrumentHistogram::getNumOccs(InputType type, int an) const {
    const auto countIn = [an](const std::vector<int>& histo, int lo, int hi) {
        const int i = an - lo;
        return an < lo || an > hi || i >= static_cast<int>(histo.size()) ? 0 : histo[static_cast<std::size_t>(i)];
    };
    if (type == NoteOcc::REGULAR)
        return countIn(regularHisto, regularLoAn, regularHiAn);
    if (type == NoteOcc::HARMONIC)
        return countIn(harmHisto, harmLoAn, harmHiAn);
    return 0;
}

void InstrumentHistogram::getClosestNoteOcc(InputType type, int resolution, NoteOcc& occ, int accidentals,
                                            const KeySignature& keySig, const Scale& scale) const {
    if (type == NoteOcc::REGULAR)
        closestRegular(resolution, occ, accidentals, keySig, scale);
    else if (type == NoteOcc::HARMONIC)
        closestHarmonic(resolution, occ, accidentals, scale);
}

void InstrumentHistogram::closestRegular(int resolution, NoteOcc& occ, int accidentals, const KeySignature& keySig,
                                         const Scale& scale) const {
    const int an = occ.getAn();
    int direction = 0;
    int target = 0;
    if (an > regularHiAn) {
        direction = -1;
        target = regularHiAn;
    } else if (an < regularLoAn) {
        direction = 1;
        target = regularLoAn;
    } else {
        return;
    }

    if (resolution == MOUSE_USE_ACCS) {
        // Every pitch class has each count of -2..+2 on it or one semitone away, so this takes at most one step;
        // the bound only keeps an impossible count from looping.
        for (int step = 0; step < Note::DIATONIC_SIZE; ++step, target += direction) {
            if (spellable(Note::anToRn(target), accidentals)) {
                spellWithAccidentals(occ, target, accidentals);
                return;
            }
        }
        return;
    }

    respell(occ, target, scale);
    // At low resolution the staff shows what the key signature makes a position sound: a spelling the key
    // does not produce is one semitone further in.
    if (resolution == MOUSE_LOW_RES && !keySig.isNoteCoveredByKeySig(occ))
        respell(occ, target + direction, scale);
}

void InstrumentHistogram::closestHarmonic(int resolution, NoteOcc& occ, int accidentals, const Scale& scale) const {
    const int an = occ.getAn();
    int direction = 0;
    int target = an;
    if (an > harmHiAn) {
        direction = -1;
        target = harmHiAn;
    } else if (an < harmLoAn) {
        direction = 1;
        target = harmLoAn;
    }

    if (resolution == MOUSE_USE_ACCS) {
        if (direction == 0) {
            nearestSpelledHarmonic(occ, accidentals);
        } else if (const int found = walkToSpelledHarmonic(target, direction, accidentals); found >= 0) {
            spellWithAccidentals(occ, found, accidentals);
        }
        return;
    }

    const int start = target - harmLoAn;
    int up = -1;
    for (int i = start; i >= 0 && i < harmTotalRange; ++i) {
        if (hasHarmonic(harmLoAn + i)) {
            up = i;
            break;
        }
    }
    int down = -1;
    for (int i = start; i >= 0 && i < harmTotalRange; --i) {
        if (hasHarmonic(harmLoAn + i)) {
            down = i;
            break;
        }
    }
    // A pitch halfway between two harmonic pitches goes up.
    if (up >= 0 && (down < 0 || up - start <= start - down))
        target = harmLoAn + up;
    else if (down >= 0)
        target = harmLoAn + down;
    respell(occ, target, scale);
}

void InstrumentHistogram::nearestSpelledHarmonic(NoteOcc& occ, int accidentals) const {
    const int an = occ.getAn();
    const int up = walkToSpelledHarmonic(an, 1, accidentals);
    const int down = walkToSpelledHarmonic(an, -1, accidentals);
    // Unlike the other resolutions, a pitch halfway between two goes down.
    if (up >= 0 && (down < 0 || up - an < an - down))
        spellWithAccidentals(occ, up, accidentals);
    else if (down >= 0)
        spellWithAccidentals(occ, down, accidentals);
}

int InstrumentHistogram::walkToSpelledHarmonic(int start, int direction, int accidentals) const {
    int target = start;
    for (int step = 0; step < harmTotalRange; ++step, target += direction) {
        const int i = target - harmLoAn;
        if (i < 0 || i >= harmTotalRange)
            return -1;
        if (hasHarmonic(target) && spellable(Note::anToRn(target), accidentals))
            return target;
    }
    return -1;
}

bool InstrumentHistogram::hasHarmonic(int an) const {
    const int i = an - harmLoAn;
    return i >= 0 && i < static_cast<int>(harmHisto.size()) && harmHisto[static_cast<std::size_t>(i)] > 0;
}
