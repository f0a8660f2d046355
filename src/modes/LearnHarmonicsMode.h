// Strumvalen Guitar - Learn Harmonics: find the natural harmonic of the note written on the staff.
#pragma once

#include "modes/CommandLabels.h"
#include "modes/LearnNotesMode.h"

#include <memory>

/// The fret-finding quiz on the fretboard's natural harmonics: the note is written on the staff and sounded as a
/// harmonic, and the student clicks the harmonic place where it sounds. Both zones take harmonic input while the
/// mode is active. Positions are ranges of harmonic frets; the run is recorded when all strings are asked.
class LearnHarmonicsMode : public LearnNotesMode {
public:
    /// Also the names of the mode's four quizzes.
    static constexpr const auto& testNames = CommandLabels::LEARN_HARMONICS_POSITIONS;
    static constexpr const auto& accNames = CommandLabels::LEARN_HARMONICS_ACCIDENTALS;

    /// The mode with its quiz window (hidden) and its menus, on the first string from the open position to fret V.
    LearnHarmonicsMode(ModeHost& host, const QString& labelText, NoteZoneSheetMusic* sheetMusic,
                       NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone);

    /// The controller's factory for the mode (no interval or chord zone).
    static std::unique_ptr<Mode> create(ModeHost& host, const QString& label, int intervalType,
                                        NoteZoneSheetMusic* sheetMusic, NoteZoneInstrument* instrument);

    void createMenus() override;

protected:
    int getModeId() const override { return QuizCatalogue::LEARN_HARMONICS; }
    bool choosePosition(const QString& command) override;
    bool chooseAccidentals(const QString& command) override;
};
