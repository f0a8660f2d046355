// From the pointer to a note.
#include "instruments/staff/SheetMusic.h"

#include <algorithm>

void SheetMusic::pointToNoteOcc(int x, int y, NoteOcc& target) {
    target.setType(inputMode == NoteOcc::REGULAR ? NoteOcc::REGULAR : NoteOcc::HARMONIC);
    // How far up the accepted range the pointer is, in pixels from the lowest position, rounded to the nearest
    // position and kept within the range. Integer arithmetic: the truncations below are those of the exact
    // fraction, with no rounding error at the boundaries between positions.
    const int rise =
        geometry.yRange > 0 ? std::clamp(geometry.bottomY - y + geometry.vertIncr / 2, 0, geometry.yRange) : 0;
    const int divisor = std::max(geometry.yRange, 1);
    const int sp = geometry.lowestSP + (geometry.highestSP - geometry.lowestSP) * rise / divisor;
    const int letter = sp % NUM_SP_PER_OCTAVE;
    const int octave = sp / NUM_SP_PER_OCTAVE - 1;
    target.alter(letter, Note::NATURAL, octave);

    switch (mouseResolution) {
    case MOUSE_USE_ACCS:
        target.alter(letter, numAccs, octave);
        break;
    case MOUSE_LOW_RES:
        // The letter as the key signature makes it sound.
        if (!keySignature.isNoteCoveredByKeySig(target)) {
            if (keySignature.isKeySharp())
                target.sharpen();
            else
                target.flatten();
        }
        break;
    case MOUSE_HI_RES: {
        // The height maps linearly onto the whole range, a semitone every 2.4 pixels or so; the key spells it.
        const int an = loNote.getAn() + (hiNote.getAn() - loNote.getAn()) * rise / divisor;
        target.Note::mutate(*Note::getNoteInScale(Note::anToRn(an), scale));
        target.setAn(an);
        break;
    }
    default:
        break;
    }

    if (mouseConstrain != MOUSE_DONT_CONSTRAIN) {
        const int accidentals = mouseResolution == MOUSE_USE_ACCS ? numAccs : 0;
        instrumentHistogram.getClosestNoteOcc(inputMode, mouseResolution, target, accidentals, keySignature, scale);
    }
    // Every 8 pixels sideways is the next place of the same pitch on the fretboard. A drag can run past the
    // canvas's left edge: it counts as the edge, so the occurrence stays a place.
    const int count = instrumentHistogram.getNumOccs(inputMode, target.getAn());
    target.setOccurrence(count == 0 ? -1 : (std::max(x, 0) / (2 * geometry.vertIncr)) % count);
}
