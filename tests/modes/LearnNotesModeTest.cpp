// Learn Notes on the real fretboard and staff: its menus and options, which notes it asks, how it judges a
// click, the wrong-answer sequence, and the quiz records of a recorded run.
#include "QuizRig.h"

#include "instruments/common/RecordingDrawing.h"
#include "modes/LearnNotesMode.h"
#include "modes/NoteQuizModeFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <map>
#include <set>

namespace {

using quiztest::QuizRig;

/// Learn Notes with its victory sound in the log ("play victory") and its fret window open to the test.
class TestLearnNotes : public LearnNotesMode {
public:
    TestLearnNotes(StrumvalenMain& control, NoteZoneSheetMusic* sheet, NoteZoneInstrument* fretboard,
                   QStringList& callLog)
        : LearnNotesMode(control, QStringLiteral("Learn Notes"), sheet, fretboard, nullptr, nullptr), log(callLog) {}

    using NoteQuizMode::endPosition;
    using NoteQuizMode::position;

protected:
    // Hands out a new clip on each call, and each one writes to the same shared log, so the number
    // of "play victory" lines counts completed runs.
    std::shared_ptr<AudioClip> getVictoryClip() override {
        return std::make_shared<RecordingClip>(QStringLiteral("victory"), log);
    }

private:
    // A reference to the rig's own log, so the rig must outlive this mode.
    QStringList& log;
};

// Rebuilds the note from getFn() alone, which drops the octave: G#4 gives "Gs" and Ab4 gives "Af".
// Notes of one name in different octaves therefore compare equal, while two spellings of one pitch
// stay apart.
QString spelling(const Note& note) {
    return QString::fromStdString(Note(note.getFn()).toString());
}

class LearnNotesModeTest : public ::testing::Test {
protected:
    LearnNotesModeTest() { rig.start(mode, 3); }

    // Dereferences without a check, so it needs a question to exist; the empty-pool test calls
    // getQuestion() itself.
    const NoteOcc& question() const { return *mode.getQuestion(); }
    int stringOf(const NoteOcc& note) { return rig.stringOf(note); }
    void answerRight() { rig.clickOn(question()); }
    /// The next fret of the question's string inside the window: another pitch.
    void answerWrong() {
        // Steps down one fret, except at the window's lowest fret, where it steps up. In the
        // window 10 to 14, a question at 10 is answered at 11 and one at 14 at 13, so the click
        // never leaves the window.
        const int fret = rig.fretOf(question());
        rig.click(stringOf(question()), fret == mode.position ? fret + 1 : fret - 1);
    }
    // Call this after an answer, when any click moves on to the next question. While a question is
    // still open, the same click would be judged as an answer to it.
    void next() { rig.click(0, mode.position); }
    /// Answers every question right until the run is complete.
    void completeRun() {
        // Starts with an answer because a question must already be open. A run of 20 takes 20
        // answers with 19 clicks between them, and ends with the mode waiting for a click after
        // the last answer.
        answerRight();
        while (mode.getProgress() < mode.getMaxProgress()) {
            next();
            answerRight();
        }
    }
    std::set<QString> spellingsOfPool() const {
        std::set<QString> names;
        for (const NoteOcc& entry : mode.getQuizNotes())
            names.insert(spelling(entry));
        return names;
    }

    // Must stay declared before the mode: the mode's initializer uses the rig's parts, and members
    // are destroyed in reverse order, so the rig goes last.
    QuizRig rig;
    TestLearnNotes mode{rig.control, rig.sheet.get(), &rig.guitar, rig.log};
};

QStringList labelsOf(const QMenu* menu) {
    QStringList labels;
    for (const QAction* action : menu->actions())
        labels << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return labels;
}

TEST_F(LearnNotesModeTest, MenusInOrderWithTheStartingChoicesTicked) {
    std::map<QString, QStringList> menus;
    QStringList checked;
    for (const QAction* entry : mode.getFrame()->menuBar()->actions()) {
        menus[entry->text().remove(QLatin1Char('&'))] = labelsOf(entry->menu());
        for (const QAction* item : entry->menu()->actions()) {
            if (item->isChecked())
                checked << item->text();
        }
    }
    // Checked before the lookups below, because operator[] on the map would add an empty entry for
    // a missing menu and change the count. Two of the six menus are only counted here.
    EXPECT_EQ(menus.size(), 6u);
    EXPECT_EQ(menus[QStringLiteral("Position")],
              lines({"Open Position", "Position V", "Position X", "Position XV", "-", "Show Position"}));
    EXPECT_EQ(menus[QStringLiteral("String")], lines({"String 1", "String 2", "String 3", "String 4", "String 5",
                                                      "String 6", "-", "QUIZ...on All Strings"}));
    EXPECT_EQ(menus[QStringLiteral("Accidentals")],
              lines({"Use Key", "-", "Naturals, Sharps, Flats", "-", "Also Double Sharps, Double Flats", "-",
                     "Only Double Sharps", "Only Sharps", "Only Naturals", "Only Flats", "Only Double Flats"}));
    EXPECT_EQ(menus[QStringLiteral("Key Signature")], lines({"Choose Key Signature..."}));
    // Ticks are gathered menu by menu from left to right, so "Show Position" comes before "String
    // 1".
    EXPECT_EQ(checked, lines({"Open Position", "Show Position", "String 1", "Use Key"}));
    EXPECT_FALSE(mode.isInTestMode());
}

TEST_F(LearnNotesModeTest, UseKeyAsksTheKeysOwnForms) {
    mode.stringItem(6)->trigger(); // every string
    // Records the open question before answering it, so a question left over from an earlier key
    // would show up in the result.
    auto askedForms = [this] {
        std::set<QString> asked;
        for (int i = 0; i < 80; ++i) {
            asked.insert(spelling(question()));
            answerRight();
            next();
        }
        return asked;
    };
    const std::set<QString> naturals{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"),
                                     QStringLiteral("G"), QStringLiteral("A"), QStringLiteral("B")};
    EXPECT_EQ(spellingsOfPool(), naturals);
    for (const QString& form : askedForms())
        EXPECT_TRUE(naturals.count(form)) << form.toStdString();

    Scale dMajor(Note(Note::D), Scale::MAJOR);
    mode.processScaleChange(rig.sheet.get(), &dMajor);
    const std::set<QString> inD{QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("Fs"), QStringLiteral("G"),
                                QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Cs")};
    EXPECT_EQ(spellingsOfPool(), inD);
    const std::set<QString> asked = askedForms();
    // The sample must contain both sharps of D major and neither of the naturals they replace.
    EXPECT_TRUE(asked.count(QStringLiteral("Fs")) && asked.count(QStringLiteral("Cs")));
    EXPECT_FALSE(asked.count(QStringLiteral("F")) || asked.count(QStringLiteral("C")));
}

TEST_F(LearnNotesModeTest, SharpOrFlatSpellingOfOneFretIsRightAtThatFret) {
    mode.accidentalItem(1)->trigger(); // naturals, sharps, flats; string 1, frets 0 to 4
    std::set<QString> judgedRight;
    // Ends as soon as both spellings have been judged right; the limit of 300 keeps a spelling
    // that never comes up from looping forever.
    for (int i = 0; i < 300 && judgedRight.size() < 2; ++i) {
        if (question().getAn() == 68) { // G#4 / Ab4, fret 4 of the first string
            const int before = mode.getProgress();
            // Clicks the fixed place instead of the question's own, so both spellings are judged
            // at the very same fret. The question stays the answered one until next(), so its
            // spelling can still be read afterwards.
            rig.click(0, 4);
            if (mode.getProgress() == before + 1)
                judgedRight.insert(spelling(question()));
        } else {
            answerRight();
        }
        next();
    }
    EXPECT_EQ(judgedRight, (std::set<QString>{QStringLiteral("Gs"), QStringLiteral("Af")}));
}

TEST_F(LearnNotesModeTest, EachPositionIsAFiveFretWindow) {
    mode.stringItem(6)->trigger();
    mode.accidentalItem(2)->trigger(); // every form, so that every fret has a note to ask
    const std::pair<int, int> windows[] = {{0, 0}, {1, 5}, {2, 10}, {3, 15}};
    for (const auto& [item, low] : windows) {
        SCOPED_TRACE(item);
        mode.positionItem(item)->trigger();
        std::set<int> frets;
        for (const NoteOcc& entry : mode.getQuizNotes())
            frets.insert(rig.fretOf(entry));
        // Equality of sets checks both directions: no note lies outside the window, and none of
        // its five frets is without one.
        EXPECT_EQ(frets, (std::set<int>{low, low + 1, low + 2, low + 3, low + 4}));
    }
}

TEST_F(LearnNotesModeTest, AllStringsQuizRecordsRunsInItsPositionsRecord) {
    mode.stringItem(6)->trigger();
    mode.positionItem(2)->trigger(); // Position X: quiz 102
    ASSERT_TRUE(mode.isInTestMode());
    ASSERT_EQ(mode.getMaxProgress(), 20);
    // One wrong answer before the full run, so the record should hold 1 bad and 20 good.
    answerWrong();
    next();
    completeRun();
    const QuizTally& record = rig.tallyOf(mode, 2);
    EXPECT_EQ(record.getID(), 102);
    EXPECT_EQ(record.getTimesPassed(), 1);
    EXPECT_EQ(record.getGoodEver(), 20);
    EXPECT_EQ(record.getBadEver(), 1);
    EXPECT_EQ(record.getKeyMask(), 1 << 7);
    for (int other : {0, 1, 3})
        EXPECT_EQ(rig.tallyOf(mode, other).getTimesPassed(), 0);

    mode.stringItem(2)->trigger(); // a single string: practice, not a quiz
    EXPECT_FALSE(mode.isInTestMode());
    completeRun();
    // The log was not cleared in between, so it holds one victory for the quiz and one for the
    // practice run, while the record below still counts a single pass.
    EXPECT_EQ(rig.log.filter(QStringLiteral("play victory")).size(), 2);
    EXPECT_EQ(rig.tallyOf(mode, 2).getTimesPassed(), 1);
}

TEST_F(LearnNotesModeTest, WrongClickIsShownThenTheRightPlaceSounds) {
    // String 1, open position, key of C: E4, F4 and G4 at frets 0, 1 and 3.
    while (question().getAn() != 64) {
        answerRight();
        next();
    }
    // The pointer is moved first and the log cleared after it, so that the timeline holds just
    // what the press causes.
    rig.guitar.doMouseMove(0, 1);
    rig.log.clear();
    rig.guitar.doMouseDown(0, 1, PressCode::SOUND);
    EXPECT_EQ(rig.timeline(), lines({"drawNeedClick 1", "play S165", "draw F4(65)(0)[1.0/0]", "draw F4(65)(0)[1.0/0]S",
                                     "pause 500", "stop S165", "erase F4(65)(0)[1.0/0]", "drawMouse E4(64)(0)[0.0/0]S",
                                     "play S164", "pause 1000", "stop S164"}));
    EXPECT_EQ(mode.getState(), NoteQuizMode::NEED_CLICK);
    // The loop above may have raised the progress with right answers; the wrong one is expected to
    // take it back to 0.
    EXPECT_EQ(mode.getProgress(), 0);
}

TEST_F(LearnNotesModeTest, EveryOptionRestartsTheRunAndShowPositionOnlyMovesThePointers) {
    struct Case {
        const char* what;
        QAction* item;
    };
    // The order matters: choices carry over from case to case, and Position V stays chosen for the
    // "drawRange 5 9" expected at the end.
    const Case cases[] = {
        {"the ticked position", mode.positionItem(0)},      {"another position", mode.positionItem(1)},
        {"the ticked string", mode.stringItem(0)},          {"all strings", mode.stringItem(6)},
        {"the ticked accidentals", mode.accidentalItem(0)}, {"every form", mode.accidentalItem(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answerRight();
        // Without progress to lose, the return to 0 below would prove nothing. Each restart leaves
        // a new question open, so the next case can answer at once without next().
        ASSERT_EQ(mode.getProgress(), 1);
        c.item->trigger();
        EXPECT_EQ(mode.getProgress(), 0);
        EXPECT_EQ(mode.getState(), NoteQuizMode::JUST_QUERIED);
        EXPECT_TRUE(c.item->isChecked());
    }

    answerRight();
    QAction* showPosition = mode.getFrame()->menuBar()->actions().at(2)->menu()->actions().last();
    ASSERT_EQ(showPosition->text(), QStringLiteral("Show Position"));
    rig.log.clear();
    // The item starts ticked, so the first trigger erases the window and the second draws it
    // again. The run's progress of 1 must survive both.
    showPosition->trigger();
    showPosition->trigger();
    EXPECT_EQ(rig.log, (QStringList{QStringLiteral("eraseDisplayedRange"), QStringLiteral("drawRange 5 9")}));
    EXPECT_TRUE(showPosition->isChecked());
    EXPECT_EQ(mode.getProgress(), 1);
}

TEST_F(LearnNotesModeTest, WithAnEmptyPoolNothingIsAskedAndClicksAreIgnored) {
    // Set directly, since no menu item reaches this far; freshQuery() then finds no note to ask.
    mode.position = 20; // past the last fret
    mode.endPosition = 24;
    rig.log.clear();
    mode.freshQuery();
    EXPECT_EQ(mode.getQuestion(), nullptr);
    EXPECT_EQ(mode.getState(), NoteQuizMode::NOT_INITED);
    rig.log.clear();
    rig.click(0, 3);
    // A second click, in case the first were taken as an answer and this one as the request for
    // the next question.
    rig.click(0, 3);
    // The space after "draw" keeps lines such as "drawRange" from matching, and "drawNeedClick"
    // counts only when followed by 1.
    EXPECT_TRUE(rig.log.filter(QRegularExpression(QStringLiteral("^(play|draw |drawNeedClick 1)"))).isEmpty())
        << rig.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(mode.getProgress(), 0);
    EXPECT_EQ(mode.getState(), NoteQuizMode::NOT_INITED);
}

TEST(LearnNotesRegistrationTest, TheControllerMakesItWithItsFourQuizRecords) {
    sheettest::useProgramPictures();
    FakeClock clock;
    StrumvalenMain control{std::make_unique<quiztest::FixedScreenParts>()};
    control.go();
    control.processModeChange(QStringLiteral("Learn Notes"));
    auto* mode = dynamic_cast<LearnNotesMode*>(control.getModeInUse());
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->quizNumber(0), 100);
    EXPECT_EQ(mode->quizNumber(3), 103);
    // The -1 marks the end of the records, so a caller can count them by raising the index until
    // the number is negative.
    EXPECT_EQ(mode->quizNumber(4), -1) << "Learn Notes has four quizzes";
    EXPECT_TRUE(mode->getFrame()->isVisible());
    EXPECT_EQ(mode->getFrame()->windowTitle(), QStringLiteral("Learn Notes"));
    // Entering the mode is enough to ask the first question; no click is needed.
    EXPECT_EQ(mode->getState(), NoteQuizMode::JUST_QUERIED);
}

} // namespace
