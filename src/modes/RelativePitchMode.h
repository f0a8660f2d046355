// Strumvalen Guitar - Relative Pitch: find a note heard after a tonic that is shown.
#pragma once

#include "modes/CommandLabels.h"
#include "modes/LearnNotesMode.h"

#include <memory>

/// The ear-training quiz with a reference note: each question is a tonic, written on the staff and placed on the
/// fretboard, and a question note that is only heard. Both sound one after the other and then together, and the
/// student clicks the question note's place. The six quizzes (the String menu) set how many strings away from
/// the question the tonic may lie; every run is recorded, in the quiz of that distance whatever the position.
class RelativePitchMode : public LearnNotesMode {
public:
    static constexpr const auto& accNames = CommandLabels::EAR_ACCIDENTALS;
    static constexpr const auto& posNames = CommandLabels::LEARN_NOTES_POSITIONS;
    /// The six quizzes; an item's index is also the string distance `jump` (5: any string).
    static constexpr const auto& testNames = CommandLabels::RELATIVE_PITCH_QUIZZES;

    /// The mode with its quiz window (hidden) and its menus, in the open position on the same string.
    RelativePitchMode(ModeHost& host, const QString& labelText, NoteZoneSheetMusic* sheetMusic,
                      NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone);

    /// The controller's factory for the mode (no interval or chord zone).
    static std::unique_ptr<Mode> create(ModeHost& host, const QString& label, int intervalType,
                                        NoteZoneSheetMusic* sheetMusic, NoteZoneInstrument* instrument);

    void createMenus() override;
    /// The tonic is written and placed; both notes sound.
    void throwUpNotes() override;

protected:
    int getModeId() const override { return QuizCatalogue::RELATIVE_PITCH; }
    bool choosePosition(const QString& command) override;
    /// The quiz items stand where the other quizzes have their strings.
    bool chooseString(const QString& command) override;
    bool chooseAccidentals(const QString& command) override;
};
