// Strumvalen Guitar - Perfect Pitch: find the note that is only heard.
#pragma once

#include "modes/CommandLabels.h"
#include "modes/LearnNotesMode.h"

#include <memory>

/// The ear-training quiz on the fretboard: a note is sounded, not written, and the student clicks the place where
/// it is played; the staff shows the note once the click is judged. "Open Strings" asks the six open strings:
/// then every string is asked, in the fretboard's own spelling, and the string items and "Use Key" are greyed
/// until a fretted position is chosen again.
class PerfectPitchMode : public LearnNotesMode {
public:
    /// Also the names of the mode's five quizzes.
    static constexpr const auto& testNames = CommandLabels::PERFECT_PITCH_POSITIONS;
    static constexpr const auto& accNames = CommandLabels::EAR_ACCIDENTALS;

    /// The mode with its quiz window (hidden) and its menus, on the open strings.
    PerfectPitchMode(ModeHost& host, const QString& labelText, NoteZoneSheetMusic* sheetMusic,
                     NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone);

    /// The controller's factory for the mode (no interval or chord zone).
    static std::unique_ptr<Mode> create(ModeHost& host, const QString& label, int intervalType,
                                        NoteZoneSheetMusic* sheetMusic, NoteZoneInstrument* instrument);

    void createMenus() override;
    /// "Chromatic in Key" becomes the only choice.
    virtual void disableNoAccs();
    /// "Use Key" can be chosen again; with `restore`, it becomes the choice.
    virtual void enableNoAccs(bool restore);
    /// Every string is asked, and no single string can be chosen.
    virtual void disableStrings();
    virtual void enableStrings();

    /// The question is only heard.
    void throwUpNotes() override;

protected:
    int getModeId() const override { return QuizCatalogue::PERFECT_PITCH; }
    bool choosePosition(const QString& command) override;
    bool chooseAccidentals(const QString& command) override;
};
