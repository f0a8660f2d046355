// Strumvalen Guitar - the four interval quizzes: name the interval between two notes.
#pragma once

#include "modes/CommandLabels.h"
#include "modes/NoteQuizMode.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QMenu;

/// The interval-naming quiz. Each question is a pair of notes from the chosen fret position, given in one way
/// (as note names, on the staff, placed on the fretboard or only sounded, by the type of testing); the student
/// names the interval with a quality button and a number button of the quiz window's interval panel. After the
/// answer the pair is given in every other way too and the right interval is shown. Every run is a recorded
/// quiz; the fretboard and the staff take no part in answering.
class IntervalMode : public NoteQuizMode {
public:
    // Types of testing: how the pair is given first.
    static constexpr int NAMES_TESTING = 1;
    static constexpr int NOTATION_TESTING = 2;
    static constexpr int FRETS_TESTING = 3;
    static constexpr int EAR_TRAINING_TESTING = 4;

    static constexpr const auto& positionNames = CommandLabels::LEARN_NOTES_POSITIONS;
    static constexpr const auto& testNames = CommandLabels::INTERVAL_QUIZZES;

    /// The mode of `typeOfTesting` (1 to 4) with its quiz window (hidden) and its menus, in the open position
    /// on the first quiz.
    IntervalMode(ModeHost& host, const QString& labelText, NoteZoneSheetMusic* sheetMusic,
                 NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone, int typeOfTesting);

    /// The controller's factory: `intervalType` is the type of testing.
    static std::unique_ptr<Mode> create(ModeHost& host, const QString& label, int intervalType,
                                        NoteZoneSheetMusic* sheetMusic, NoteZoneInstrument* instrument);

    virtual void createMenus();
    /// A command of the mode's menus, by its label.
    virtual void checkThisAction(const QString& command);
    /// Writes the pair on the staff: as one chord, or tonic then question note when one string plays both.
    virtual void doNotesOnSM();
    /// Gives the pair in every way whose "only after the answer" flag equals `last`.
    virtual void showEquivsIf(bool last);
    /// Takes the last pair off the panel, the staff and the fretboard and silences it.
    virtual void clearOut();
    /// Judges the answer given with the panel, or moves on to the next pair once it was judged.
    virtual void doGuess();
    /// After an option changed: the fret window shows the new position and a fresh run starts.
    virtual void checkChangesTest(bool changed);
    /// Sets which ways give the pair only after the answer: all but the mode's own.
    virtual void rigFor(int typeOfTesting);

    void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) override;
    void processDrag(NoteZone* zone, NoteOcc* occ) override;
    void processUp(NoteZone* zone, NoteOcc* occ) override;
    void processMove(NoteZone* zone, NoteOcc* occ) override;
    void processEnter(NoteZone* zone, NoteOcc* occ) override;
    void processExit(NoteZone* zone, NoteOcc* occ) override;
    void actionPerformed(const QString& command) override;
    void itemStateChanged(const QString& command) override;
    void doIntervalAction(const QString& label) override;
    void throwUpNotes() override;
    void doAction(const QString& command) override;
    void freshQuery() override;
    void setVisible(bool visible) override;

    int getTypeOfTesting() const { return typeOfTesting; }
    /// The interval of the open or last question; empty before the first.
    std::optional<Interval> getQuestionInterval() const { return qInterval; }
    /// The check-box items of the options, for tests and for the program's own ticking.
    QAction* positionItem(int index) const { return posCbmi[static_cast<size_t>(index)]; }
    QAction* intervalItem(int index) const { return intervalCbmi[static_cast<size_t>(index)]; }
    QAction* getShowPositionItem() const { return showPositionItem; }

protected:
    int typeOfTesting;
    bool gotSpecGuess = false;
    bool gotGenGuess = false;
    int guessSpec = 0; // Interval::DIMINISHED to Interval::AUGMENTED
    int guessGen = 0;  // 1 to 15
    std::array<QAction*, 4> posCbmi{};
    std::array<QAction*, 7> intervalCbmi{};
    // For each way of giving the pair, true when it is given only after the answer (`doSheetDisplayLast` is
    // the engine's).
    bool doNamesDisplayLast = true;
    bool doInstDisplayLast = true;
    bool doSoundLast = true;
    int ourTestID;

private:
    /// A check-box item of a group, reporting the student's choice by its label.
    QAction* addItem(QMenu* menu, QLatin1String label);
    bool choosePosition(const QString& command);
    bool chooseQuiz(const QString& command);
    /// The higher note of the pair to the upper display, the other to the lower.
    void showNames();
    void judgeRight();
    void judgeWrong();
    /// The pair is first given written (names or staff), so every spelling of an interval can be asked.
    bool allSpellings() const { return typeOfTesting == NAMES_TESTING || typeOfTesting == NOTATION_TESTING; }

    QAction* showPositionItem = nullptr;
};
