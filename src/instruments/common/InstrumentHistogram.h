// Strumvalen Guitar - how many places an instrument has for each pitch.
#pragma once

#include "instruments/common/InputType.h"

#include <vector>

class KeySignature;
class NoteOcc;
class Scale;

/// The number of places an instrument offers for each pitch (`an`), for fretted notes and for natural
/// harmonics apart. The staff uses it to pull a pitch the instrument cannot play onto the nearest one it can
/// (`getClosestNoteOcc`) and to know how many places, and so occurrence numbers, that pitch has (`getNumOccs`).
class InstrumentHistogram {
public:
    /// The staff's pointer resolutions: the pitch follows the staff position as the key signature makes it sound,
    /// follows the pointer chromatically, or is a staff letter with a fixed number of accidentals.
    static constexpr int MOUSE_LOW_RES = 0;
    static constexpr int MOUSE_HI_RES = 1;
    static constexpr int MOUSE_USE_ACCS = 2;

    /// Entry i of a histogram counts the places of `an` = its low + i.
    InstrumentHistogram(int regularLoAn, int regularHiAn, int regularTotalRange, std::vector<int> regularHisto,
                        int harmLoAn, int harmHiAn, int harmTotalRange, std::vector<int> harmHisto);

    int getRegularLoAn() const { return regularLoAn; }
    int getRegularHiAn() const { return regularHiAn; }
    int getRegularTotalRange() const { return regularTotalRange; }
    const std::vector<int>& getRegularHisto() const { return regularHisto; }
    int getHarmLoAn() const { return harmLoAn; }
    int getHarmHiAn() const { return harmHiAn; }
    int getHarmTotalRange() const { return harmTotalRange; }
    const std::vector<int>& getHarmHisto() const { return harmHisto; }
    int getTotalLoAn() const { return totalLoAn; }
    int getTotalHiAn() const { return totalHiAn; }
    int getTotalRange() const { return totalRange; }

    /// Places of pitch `an` of the type (`NoteOcc::REGULAR` or `HARMONIC`); 0 outside the range or for any
    /// other type.
    int getNumOccs(InputType type, int an) const;

    /// Rewrites the note part of `occ` (spelling and `an`) to the nearest pitch of the type that the instrument
    /// can play, as the staff's `resolution` spells it; `accidentals` (-2..+2) counts only for MOUSE_USE_ACCS.
    /// The occurrence number, type and flags stay.
    void getClosestNoteOcc(InputType type, int resolution, NoteOcc& occ, int accidentals, const KeySignature& keySig,
                           const Scale& scale) const;

private:
    void closestRegular(int resolution, NoteOcc& occ, int accidentals, const KeySignature& keySig,
                        const Scale& scale) const;
    void closestHarmonic(int resolution, NoteOcc& occ, int accidentals, const Scale& scale) const;
    /// Resolution MOUSE_USE_ACCS inside the harmonic range: the nearer of the playable pitches above and below.
    void nearestSpelledHarmonic(NoteOcc& occ, int accidentals) const;
    /// From `start` in `direction`, the first harmonic pitch spelled with the accidentals; -1 when none.
    int walkToSpelledHarmonic(int start, int direction, int accidentals) const;
    bool hasHarmonic(int an) const;

    int regularLoAn;
    int regularHiAn;
    int regularTotalRange;
    std::vector<int> regularHisto;
    int harmLoAn;
    int harmHiAn;
    int harmTotalRange;
    std::vector<int> harmHisto;
    int totalRange;
    int totalLoAn;
    int totalHiAn;
};
