// Perfect Pitch on the real fretboard and staff: the open strings and their coupling with the other menus, a
// question that is only heard until it is answered, and the records of a recorded run.
#include "QuizRig.h"

#include "instruments/common/NotationNoteOcc.h"
#include "instruments/staff/NoteGroup.h"
#include "modes/NoteQuizModeFrame.h"
#include "modes/PerfectPitchMode.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <set>

namespace {

using quiztest::QuizRig;

// Each test begins with the mode already started by the rig and a question waiting, so a test can
// answer at once. Menu commands go straight to the mode by their label, and the results are read
// from the menus, the staff and the rig's log.
class PerfectPitchModeTest : public ::testing::Test {
protected:
    PerfectPitchModeTest() { rig.start(mode, 9); }

    const NoteOcc& question() const { return *mode.getQuestion(); }
    void answerRight() { rig.clickOn(question()); }
    void next() { rig.click(0, 0); }
    // Expects a question to be waiting, so it answers before the first next(). It stops on the
    // last right answer with progress still full, since one more click would begin a new run. The
    // loop ends only because each right answer raises the progress.
    void completeRun() {
        answerRight();
        while (mode.getProgress() < mode.getMaxProgress()) {
            next();
            answerRight();
        }
    }
    /// The notes written on the staff, and the staff's mouse note when it shows one.
    QStringList staff() const {
        // Notes written in the group come out bare and the mouse note gets a prefix, so a test can
        // tell which of the two is showing. An empty list means that neither gives the question
        // away.
        QStringList shown;
        const NoteGroup* group = rig.sheet->getCurrentNoteGroup();
        for (int i = 0; i < group->getNumberNotes(); ++i)
            shown << QString::fromStdString(group->getNNOAt(i)->toString());
        if (const NotationNoteOcc* mouse = rig.sheet->getMouseNNO())
            shown << QStringLiteral("mouse ") + QString::fromStdString(mouse->toString());
        return shown;
    }

    QuizRig rig;
    quiztest::LoggedVictory<PerfectPitchMode> mode{rig.control, QStringLiteral("Perfect Pitch"), rig.sheet.get(),
                                                   &rig.guitar, rig.log};
};

TEST_F(PerfectPitchModeTest, StartsOnTheSixOpenStringsAsARecordedQuiz) {
    EXPECT_EQ(quiztest::menuTexts(mode.getFrame()->menuBar()),
              lines({"File", "Mode",
                     "Position: Open Strings, Open Position, Position V, Position X, Position XV, -, Show Position",
                     "String: String 1, String 2, String 3, String 4, String 5, String 6, -, QUIZ...on All Strings",
                     "Accidentals: Use Key, Chromatic in Key", "Key Signature: Choose Key Signature..."}));
    EXPECT_EQ(quiztest::itemsOf(mode.getFrame()->menuBar()),
              lines({"Open Strings", "Show Position", "QUIZ...on All Strings", "Chromatic in Key"}));
    // With true, itemsOf() lists the disabled items instead of the ticked ones. The open strings
    // fix both choices, so single strings and "Use Key" are closed.
    EXPECT_EQ(quiztest::itemsOf(mode.getFrame()->menuBar(), true),
              lines({"String 1", "String 2", "String 3", "String 4", "String 5", "String 6", "Use Key"}));
    EXPECT_TRUE(mode.isInTestMode());
    // A set, because the order of the pool does not matter here. It would also hide duplicates,
    // but the run length below catches them: six entries give 18, while a seventh would give 20.
    std::set<std::pair<int, int>> places;
    for (const NoteOcc& entry : mode.getQuizNotes())
        places.emplace(rig.stringOf(entry), rig.fretOf(entry));
    EXPECT_EQ(places, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    EXPECT_EQ(mode.getMaxProgress(), 18);

    completeRun();
    EXPECT_EQ(rig.tallyOf(mode, 0).getID(), 300);
    EXPECT_EQ(rig.tallyOf(mode, 0).getTimesPassed(), 1);
}

TEST_F(PerfectPitchModeTest, OpenStringsTakeOverTheStringAndAccidentalChoices) {
    struct Step {
        const char* command;
        QStringList ticked;
        QStringList disabled;
        bool testMode;
    };
    const QStringList strings = lines({"String 1", "String 2", "String 3", "String 4", "String 5", "String 6"});
    // The steps build on one another, each starting from the menus the last one left, so their
    // order matters. Choosing String 3 ends test mode, and going back to the open strings selects
    // all strings and turns it on again.
    const Step steps[] = {
        {"Open Position", lines({"Open Position", "Show Position", "QUIZ...on All Strings", "Use Key"}), {}, true},
        {"String 3", lines({"Open Position", "Show Position", "String 3", "Use Key"}), {}, false},
        {"Chromatic in Key", lines({"Open Position", "Show Position", "String 3", "Chromatic in Key"}), {}, false},
        // Between fretted positions the accidental choice stays.
        {"Position V", lines({"Position V", "Show Position", "String 3", "Chromatic in Key"}), {}, false},
        {"Open Strings", lines({"Open Strings", "Show Position", "QUIZ...on All Strings", "Chromatic in Key"}),
         strings + lines({"Use Key"}), true},
        // A disabled item's label changes nothing.
        {"String 3", lines({"Open Strings", "Show Position", "QUIZ...on All Strings", "Chromatic in Key"}),
         strings + lines({"Use Key"}), true},
        {"Use Key", lines({"Open Strings", "Show Position", "QUIZ...on All Strings", "Chromatic in Key"}),
         strings + lines({"Use Key"}), true},
        // Leaving the open strings brings "Use Key" back as the choice.
        {"Position X", lines({"Position X", "Show Position", "QUIZ...on All Strings", "Use Key"}), {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        mode.checkThisAction(QString::fromLatin1(step.command));
        EXPECT_EQ(quiztest::itemsOf(mode.getFrame()->menuBar()), step.ticked);
        EXPECT_EQ(quiztest::itemsOf(mode.getFrame()->menuBar(), true), step.disabled);
        EXPECT_EQ(mode.isInTestMode(), step.testMode);
        // A question must be waiting after each step, including those whose label belongs to a
        // disabled item.
        EXPECT_EQ(mode.getState(), NoteQuizMode::JUST_QUERIED);
    }
    // Use Key in C major from fret 10: naturals only.
    for (const NoteOcc& entry : mode.getQuizNotes())
        EXPECT_EQ(entry.getNumAccs(), 0) << entry.toString();
}

TEST_F(PerfectPitchModeTest, QuestionIsOnlyHeardUntilItIsAnswered) {
    mode.checkThisAction(QStringLiteral("Open Position"));
    mode.checkThisAction(QStringLiteral("String 1")); // E4, F4, G4 on frets 0, 1, 3
    EXPECT_TRUE(staff().isEmpty());
    EXPECT_TRUE(rig.log.filter(QStringLiteral("play S1")).size() >= 1);

    // The name is taken before the answer, so the staff is compared with the question as it was
    // asked.
    const QString asked = QString::fromStdString(question().toString());
    answerRight();
    EXPECT_EQ(staff(), QStringList{QStringLiteral("mouse ") + asked});

    // A wrong answer leaves the staff showing the right note once its sequence has ended.
    next();
    EXPECT_TRUE(staff().isEmpty());
    // A copy rather than a reference, so the expected note stays the same whatever the click does
    // to the mode's question.
    const NoteOcc second(question());
    const int fret = rig.fretOf(second);
    // The pool lies on frets 0, 1 and 3 of this string. Fret 1 or 3 is answered with the open
    // string and fret 0 with fret 1, so the click is wrong for each possible question.
    rig.click(0, fret == 0 ? 1 : 0);
    EXPECT_EQ(staff(), QStringList{QStringLiteral("mouse ") + QString::fromStdString(second.toString())});
    // The one right answer still counts, and the wrong one neither adds to it nor takes it away.
    EXPECT_EQ(mode.getProgress(), 1);
}

} // namespace
