// Strumvalen Guitar - Learn Notes: find the note written on the staff on the fretboard.
#pragma once

#include "modes/CommandLabels.h"
#include "modes/NoteQuizMode.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

class QAction;
class QMenu;

/// The fret-finding quiz: a note is written on the staff and sounded, and the student clicks a fretboard place
/// where it is played. The student chooses the fret position, the string (or all strings, which makes the run a
/// recorded quiz) and the written forms asked for.
///
/// The quizzes that also answer on the fretboard build on it: they keep its answer check and presentation and
/// change only their options, menus, window and mode identifier.
class LearnNotesMode : public NoteQuizMode {
public:
    static constexpr const auto& stringNames = CommandLabels::LEARN_NOTES_STRINGS;
    static constexpr const auto& testNames = CommandLabels::LEARN_NOTES_POSITIONS;
    static constexpr const auto& accNames = CommandLabels::LEARN_NOTES_ACCIDENTALS;
    /// Each position of Learn Notes is a five-fret window starting at a multiple of five.
    static constexpr int FRETS_PER_POSITION = 5;

    /// The mode with its quiz window (hidden) and its menus, on the first string in the open position.
    LearnNotesMode(ModeHost& host, const QString& labelText, NoteZoneSheetMusic* sheetMusic,
                   NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone);

    /// The controller's factory for the mode (no interval or chord zone).
    static std::unique_ptr<Mode> create(ModeHost& host, const QString& label, int intervalType,
                                        NoteZoneSheetMusic* sheetMusic, NoteZoneInstrument* instrument);

    /// Writes the question on the staff once it has been answered, beside the tonic when one is in play.
    virtual void doNotesOnSM();
    virtual void createMenus();
    /// A command of the mode's menus, by its label.
    virtual void checkThisAction(const QString& command);
    /// After an option changed: test mode follows the string choice, and a fresh run starts.
    virtual void checkChangesTest(bool changed);
    virtual void show();

    void throwUpNotes() override;
    void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) override;
    void actionPerformed(const QString& command) override;
    void itemStateChanged(const QString& command) override;
    void doAction(const QString& command) override;
    void setVisible(bool visible) override;

    /// The check-box item of an option, for tests and for the program's own ticking.
    QAction* positionItem(int index) const { return posCbmi.at(static_cast<size_t>(index)); }
    QAction* stringItem(int index) const { return stringCbmi.at(static_cast<size_t>(index)); }
    QAction* accidentalItem(int index) const { return accsCbmi.at(static_cast<size_t>(index)); }

protected:
    /// For the quizzes built on this one: the window with `banner` and its buttons, but no menus yet (they
    /// build their own).
    LearnNotesMode(ModeHost& host, const QString& labelText, NoteZoneSheetMusic* sheetMusic,
                   NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone, const QString& banner,
                   bool showLesson, bool playAgain);

    /// The identifier whose Mode-menu item this mode ticks.
    virtual int getModeId() const { return QuizCatalogue::LEARN_NOTES; }

    /// The right and wrong answers on the fretboard.
    void judgeRight();
    void judgeWrong();
    /// The next question, once the last answer was judged.
    void askNext(NoteOcc* pointer);
    /// True when the clicked place is one of the question note's places in the chosen strings and frets.
    bool isRightAnswer() const;
    /// Marks with the mouse marker every pool place of the question note except `except`'s (null: all).
    void markRightPlaces(const NoteOcc* except);
    /// After the judgement, the staff shows the answer when the question hid it.
    void showAnswerOnStaff();

    // The menus of a quiz answered on the fretboard, each item reporting the student's choice by its label.
    /// "Position": an item per label into `posCbmi`, a separator, then "Show Position".
    void addPositionMenu(std::span<const QLatin1String> labels);
    /// "String": an item per label into `stringCbmi`, the last one set apart by a separator when `lastApart`.
    void addStringMenu(std::span<const QLatin1String> labels, bool lastApart);
    /// "Accidentals" (or `title`): an item per label into `accsCbmi`, with a separator before each index listed in
    /// `apart`.
    void addAccidentalsMenu(std::span<const QLatin1String> labels, std::span<const int> apart,
                            QLatin1String title = CommandLabels::ACCIDENTALS_MENU);
    /// "Key Signature" with "Choose Key Signature...".
    void addKeySignatureMenu();
    /// "Show Position" ticked and the fret range shown.
    void startShowingPosition();
    /// When `command` is one of `labels` and its item can be chosen, ticks only that item and answers its index;
    /// otherwise -1.
    static int pick(std::span<QAction* const> items, std::span<const QLatin1String> labels, const QString& command);

    /// The options a menu item sets; true when `command` was one of that menu's items.
    virtual bool choosePosition(const QString& command);
    virtual bool chooseString(const QString& command);
    virtual bool chooseAccidentals(const QString& command);

    std::vector<QAction*> stringCbmi;
    std::vector<QAction*> posCbmi;
    std::vector<QAction*> accsCbmi;

private:
    /// A check-box item of a group, reporting the student's choice by its label.
    QAction* addItem(QMenu* menu, QLatin1String label);
    /// The check-box item "Show Position".
    QAction* showPositionItem = nullptr;
};
