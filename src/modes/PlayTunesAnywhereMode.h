// Strumvalen Guitar - Play Tunes Anywhere: play one written row of pitches in window after window of the neck.
#pragma once

#include "modes/CommandLabels.h"
#include "modes/LearnNotesMode.h"
#include "modes/quizRules/QuizRun.h"

#include <QLatin1String>

#include <array>
#include <memory>
#include <vector>

/// A stretch of sounding pitches is written on the staff as a row of single notes; the student plays them left
/// to right on the fretboard inside a highlighted five-fret window, one press a note, right or wrong. When the
/// row is done the window moves five frets up and the same pitches are asked there; two, three or four windows
/// make one run, and every completed run is a recorded pass of the chosen Position item's quiz.
class PlayTunesAnywhereMode : public LearnNotesMode {
public:
    static constexpr std::array<QLatin1String, 1> stringNames{CommandLabels::QUIZ_ON_ALL_STRINGS};
    /// Also the names of the mode's five quizzes.
    static constexpr std::array<QLatin1String, 5> testNames{
        QLatin1String("Two Positions Low Pitch"), QLatin1String("Three Positions Low Pitch"),
        QLatin1String("Four Positions"), QLatin1String("Three Positions High Pitch"),
        QLatin1String("Two Positions High Pitch")};
    static constexpr std::array<QLatin1String, 3> accNames{QLatin1String("Use Key Signature...Ascending Order"),
                                                           QLatin1String("Use Key Signature...Random Order"),
                                                           QLatin1String("Chromatic in Key....Random Order")};
    static constexpr QLatin1String ACCIDENTALS_ORDER_MENU{"&Accidentals...Order"};

    static constexpr int ASCENDING_ORDER = 0;
    static constexpr int RANDOM_ORDER = 1;

    /// The pauses of a wrong press and of a completed run, in milliseconds.
    static constexpr int WRONG_PRESS_SHOWN = 500;
    static constexpr int RIGHT_NOTE_SOUNDS = 750;
    static constexpr int LAST_NOTE_RINGS = 500;
    static constexpr int BEFORE_VICTORY = 250;

    PlayTunesAnywhereMode(ModeHost& host, const QString& labelText, NoteZoneSheetMusic* sheetMusic,
                          NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone);

    /// The controller's factory for the mode (no interval or chord zone).
    static std::unique_ptr<Mode> create(ModeHost& host, const QString& label, int intervalType,
                                        NoteZoneSheetMusic* sheetMusic, NoteZoneInstrument* instrument);

    /// Counts the notes of the blocks before the current one (the progress) and of all blocks (the run's length).
    virtual void calcProgressCrap();
    /// The window moves five frets up, back to the nut past fret 19.
    virtual void bumpPosition();

    /// A new run from the first window: the blocks are cut from the neck again, counts and progress from zero.
    void newQuery() override;
    /// Starts the current block: shuffled when so chosen, counted, written on the staff.
    void queryUser() override;
    /// The current block as a row of single notes on the staff.
    void throwUpNotes() override;
    void createMenus() override;
    /// Every press on the fretboard answers the next note of the row.
    void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) override;
    void processUp(NoteZone* zone, NoteOcc* occ) override;
    void setRequiredSheetSize() override;

    /// The right and wrong presses of the run in progress (zero at the start of every run).
    QuizRun::Counts getRunCounts() const { return {getTotalCorrectAnswers(), getTotalWrongAnswers()}; }
    /// The right and wrong presses of the last completed run, as recorded with its pass.
    QuizRun::Counts getLastPassCounts() const { return lastPassCounts; }

    // For tests.
    int getCurrentPosIndex() const { return currentPosIndex; }
    int getCurrentAnswerNum() const { return currentAnswerNum; }
    /// The notes of the current block, in the order they are asked; empty when there is none.
    const std::vector<NoteOcc>& getCurrentBlock() const;
    /// The note the next press answers; null when the current block holds none.
    const NoteOcc* getAskedNote() const;
    int getPosition() const { return position; }
    int getEndPosition() const { return endPosition; }
    int getCurrentTestIndex() const { return currentTestIndex; }

protected:
    int getModeId() const override { return QuizCatalogue::PLAY_TUNES_ANYWHERE; }
    bool choosePosition(const QString& command) override;
    bool chooseString(const QString& command) override;
    bool chooseAccidentals(const QString& command) override;

private:
    /// True when a press on `press` answers `asked`: its own place, or the twin place in the window.
    bool isRightPress(const NoteOcc& press, const NoteOcc& asked) const;
    void judgeRightPress();
    void judgeWrongPress();
    /// The run is complete: the victory sound, and the pass recorded with the run's counts.
    void completeRun(bool lastPressRight);
    /// After a press: the next note, the next block, or a new run.
    void moveOn();
    /// The next block, in the next window.
    void nextBlock();
    /// A block may hold no notes (a fretboard without the range in a window): it is passed over.
    void skipEmptyBlock();
    /// The block shuffled; for the chromatic item, one note per staff position.
    std::vector<NoteOcc> shuffled(const std::vector<NoteOcc>& block);

    int currentPosIndex = 0;
    std::vector<std::vector<NoteOcc>> multiQuizNotes;
    std::vector<int> multiMaxProgress;
    int currentAnswerNum = 0;
    int rangeLoAn = 45;
    int rangeHiAn = 54;
    int testNumOccs = 2;
    int startPosition = 0;
    int orderAttack = ASCENDING_ORDER;
    QuizRun::Counts lastPassCounts;
};
