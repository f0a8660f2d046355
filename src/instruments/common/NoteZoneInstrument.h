// Strumvalen Guitar - what a fretted instrument zone offers beyond every note zone.
#pragma once

#include "instruments/common/InstrumentChoices.h"
#include "instruments/common/InstrumentHistogram.h"
#include "instruments/common/NoteOcc.h"
#include "instruments/common/NoteZone.h"

#include <span>
#include <vector>

class Chord;
class QColor;
class Scale;

/// The contract of a fretted instrument zone, implemented by the fretboard. Results that name occurrences the
/// zone owns are pointers to its own objects, which modes pass back to colour, select or connect them; results
/// that are new notes (quiz material, five-fret blocks) are values.
class NoteZoneInstrument : public NoteZone {
public:
    using NoteZone::NoteZone;

    /// The placed note that the mouse's place would replace (the placed note on the mouse's string), or null.
    virtual NoteOcc* calculateSelectedNote() = 0;
    /// How many places each pitch has.
    virtual InstrumentHistogram getInstrumentHistogram() = 0;
    /// The most notes that sound together: the number of strings.
    virtual int getMaxSimultaneousNotes() = 0;
    /// Spells the instrument's notes in this scale.
    virtual void setScale(const Scale& scale) = 0;
    /// True: the mouse marker shows every place of the pitch; false: only the mouse's place.
    virtual void setMouseEquiv(bool showAll) = 0;
    /// Every note of the type in the fret window, on one string or on all (`string` -1), as quiz material.
    virtual std::vector<NoteOcc> getTestNotes(InputType type, int lowFret, int highFret, int string) = 0;
    /// Switches what the mouse picks: `NoteOcc::REGULAR` or `HARMONIC`.
    virtual void setInputMode(InputType type) = 0;
    /// Places every note of the scale (or chord) on the whole neck in the colour; answers the placed occurrences.
    virtual std::vector<NoteOcc*> doAllScaleNotes(const Scale& scale, const QColor& color) = 0;
    virtual std::vector<NoteOcc*> doAllChordNotes(const Chord& chord, const QColor& color) = 0;
    /// The placed notes inside the fret window, as a playable form.
    virtual std::vector<NoteOcc*> getScaleForm(int lowFret, int highFret) = 0;
    virtual std::vector<NoteOcc*> getChordForm(int lowFret, int highFret) = 0;
    /// One fingering of the chord within the window, chosen from the form.
    virtual std::vector<NoteOcc*> fitToHand(std::span<NoteOcc* const> form, const Chord& chord, int lowFret,
                                            int highFret) = 0;
    /// Facts about the last fingering.
    virtual bool getGoodPosition() = 0;
    virtual bool getChordComplete() = 0;
    /// Removes the barre and the muted-string markers of the last fingering.
    virtual void eraseChordBar() = 0;
    /// Shows, refreshes or removes the highlighted fret window.
    virtual void drawRange(int lowFret, int highFret) = 0;
    virtual void updateRange() = 0;
    virtual void eraseDisplayedRange() = 0;
    /// The drawing's width in pixels.
    virtual int getAxeWidth() = 0;
    /// The hand the fretboard is drawn for.
    virtual Hand getHanded() = 0;
    virtual bool getSoundModeOn() = 0;
    /// Apply a stored preference: width 600, 800 or 1000; hand 1 right or 0 left; sound 1 on or 0 off.
    virtual void prefSize(int width) = 0;
    virtual void prefHand(int hand) = 0;
    virtual void prefSound(int sound) = 0;
    /// The string the occurrence stands for.
    virtual int getStringFromNO(NoteOcc* note) = 0;
    /// The notes of `blocks` consecutive five-fret windows from `firstFret`, pitches `lowAn`..`highAn` only.
    virtual std::vector<std::vector<NoteOcc>> getNoteRange(InputType type, int blocks, int lowAn, int highAn,
                                                           int firstFret) = 0;
    /// Shows or removes the prompt that asks the user to click again.
    virtual void setNeedClick(bool needClick) = 0;
};
