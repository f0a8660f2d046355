// Learn Harmonics on the real fretboard and staff: its menus, the harmonic places each position and string asks,
// the harmonic question and answer, and the records of a recorded run.
#include "QuizRig.h"

#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/NoteGroup.h"
#include "modes/LearnHarmonicsMode.h"
#include "modes/NoteQuizModeFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <set>
#include <string>

namespace {

using quiztest::QuizRig;

// A question is answered by clicking its own place on the fretboard. The tests take that place
// from the fretboard's own conversion of the note, so they need no table of strings and frets.
class LearnHarmonicsModeTest : public ::testing::Test {
protected:
    // Done in the body, when the rig and the mode below are both fully built.
    LearnHarmonicsModeTest() { rig.start(mode, 5); }

    const NoteOcc& question() const { return *mode.getQuestion(); }
    /// The fretboard's harmonic place of a pool entry.
    const GuitarNoteOcc& placeOf(const NoteOcc& entry) {
        // The returned reference stays good while the fixture lives: `places` keeps the shared
        // pointer, and growth of the vector moves only the pointers, not the notes.
        places.push_back(rig.guitar.noteOcc2GNO(entry));
        return *places.back();
    }
    /// Clicks a harmonic place: the fretboard's hit test reads the harmonic's number for the fret.
    void clickOn(const NoteOcc& entry) {
        const GuitarNoteOcc& place = placeOf(entry);
        rig.click(place.getString(), VirtualGuitar::getHarmonicIndex(place.getFret()));
    }
    void answerRight() { clickOn(question()); }
    // After a judgement the mode waits for a click and takes this one as moving on, not as an
    // answer. It must not be called while a question is open.
    void next() { rig.click(0, 0); }
    // Expects an open question. It ends on the last right answer without moving on, so the
    // finished run is still in view.
    void completeRun() {
        answerRight();
        while (mode.getProgress() < mode.getMaxProgress()) {
            next();
            answerRight();
        }
    }

    // Declared before the mode, which is built from the rig's parts and so must be destroyed
    // first.
    QuizRig rig;
    quiztest::LoggedVictory<LearnHarmonicsMode> mode{rig.control, QStringLiteral("Learn Harmonics"), rig.sheet.get(),
                                                     &rig.guitar, rig.log};
    std::vector<std::shared_ptr<GuitarNoteOcc>> places;
};

TEST_F(LearnHarmonicsModeTest, MenusInOrderWithTheStartingChoicesTicked) {
    EXPECT_EQ(quiztest::menuTexts(mode.getFrame()->menuBar()),
              lines({"File", "Mode",
                     "Position: Open Position to V, Position VII to XII, Position XII to XIX, Whole Fretboard, -, "
                     "Show Position",
                     "String: String 1, String 2, String 3, String 4, String 5, String 6, -, QUIZ...on All Strings",
                     "Accidentals: Chromatic in Key, Naturals, Sharps, Flats, Also Double Sharps, Double Flats",
                     "Key Signature: Choose Key Signature..."}));
    EXPECT_EQ(quiztest::itemsOf(mode.getFrame()->menuBar()),
              lines({"Open Position to V", "Show Position", "String 1", "Chromatic in Key"}));
    // The starting choice is a single string, and that is practice; only all strings together make
    // a test.
    EXPECT_FALSE(mode.isInTestMode());
    EXPECT_EQ(rig.sheet->getInputMode(), NoteOcc::HARMONIC);
    EXPECT_EQ(rig.guitar.getInputMode(), NoteOcc::HARMONIC);
}

TEST_F(LearnHarmonicsModeTest, EachPositionAsksItsHarmonicFretsOnTheChosenStrings) {
    // Frets are written as text with two decimals because harmonics lie between the frets.
    // Comparing text avoids exact comparison of floating-point values: 12 appears as "12.00".
    struct Case {
        int item;
        std::set<std::string> frets;
    };
    // The last row is the union of the other three: nine entries with 12.00 occurring twice, which
    // leaves eight.
    const Case cases[] = {
        {0, {"3.16", "3.86", "5.00"}},
        {1, {"7.00", "8.85", "12.00"}},
        {2, {"12.00", "15.90", "19.00"}},
        {3, {"3.16", "3.86", "5.00", "7.00", "8.85", "12.00", "15.90", "19.00"}},
    };
    // Looks at the whole pool of possible questions and not at questions drawn, so no place can be
    // missed by chance.
    auto fretsAndStrings = [this] {
        std::pair<std::set<std::string>, std::set<int>> seen;
        for (const NoteOcc& entry : mode.getQuizNotes()) {
            EXPECT_EQ(entry.getType(), NoteOcc::HARMONIC);
            const GuitarNoteOcc& place = placeOf(entry);
            seen.first.insert(QString::number(place.getFret(), 'f', 2).toStdString());
            seen.second.insert(place.getString());
        }
        return seen;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        mode.positionItem(c.item)->trigger();
        // Items 0 to 5 choose one string, counted from 0 like getString(), so item 1 is "String
        // 2". Item 6 chooses all six.
        mode.stringItem(1)->trigger();
        const auto [onOne, oneString] = fretsAndStrings();
        EXPECT_EQ(onOne, c.frets);
        EXPECT_EQ(oneString, (std::set<int>{1}));

        mode.stringItem(6)->trigger();
        const auto [onAll, allStrings] = fretsAndStrings();
        EXPECT_EQ(onAll, c.frets);
        EXPECT_EQ(allStrings, (std::set<int>{0, 1, 2, 3, 4, 5}));
    }
}

TEST_F(LearnHarmonicsModeTest, QuestionSoundsAsAHarmonicAndItsHarmonicPlaceIsRight) {
    // The sample of a harmonic is named after the written note; it sounds an octave above it.
    const QString sample =
        QStringLiteral("play S%1%2h").arg(placeOf(question()).getString() + 1).arg(question().getAn());
    // The trailing "h" marks the harmonic sample, so the plain note of the same string would not
    // satisfy this check.
    EXPECT_TRUE(rig.log.contains(sample)) << sample.toStdString();
    ASSERT_EQ(rig.sheet->getCurrentNoteGroup()->getNumberNotes(), 1);
    EXPECT_EQ(rig.sheet->getCurrentNoteGroup()->getNNOAt(0)->getType(), NoteOcc::HARMONIC);

    answerRight();
    EXPECT_EQ(mode.getProgress(), 1);
    EXPECT_EQ(mode.getState(), NoteQuizMode::NEED_CLICK);

    // Another harmonic of the string sounds another pitch: the one at fret 12 (the octave) or, for a question
    // there, the one at fret 5 (two octaves).
    next();
    // Read after the first right answer, so an unchanged value means that the second answer was
    // not counted.
    const int before = mode.getProgress();
    const GuitarNoteOcc& place = placeOf(question());
    const int octave = VirtualGuitar::getHarmonicIndex(12.0F);
    const int twoOctaves = VirtualGuitar::getHarmonicIndex(5.0F);
    // For a question at 12.00 the click goes to 5.00, for any other to 12.00, always on the
    // question's own string. The answer is judged at once, so the state is the same as after a
    // right one and only the progress tells them apart.
    rig.click(place.getString(), VirtualGuitar::getHarmonicIndex(place.getFret()) == octave ? twoOctaves : octave);
    EXPECT_EQ(mode.getProgress(), before);
    EXPECT_EQ(mode.getState(), NoteQuizMode::NEED_CLICK);
}

TEST_F(LearnHarmonicsModeTest, AllStringsRunIsRecordedInItsPositionsQuiz) {
    mode.stringItem(6)->trigger();
    // The position item also picks the record: item 1 is tally 1 with the ID 201.
    mode.positionItem(1)->trigger(); // Position VII to XII: quiz 201
    ASSERT_TRUE(mode.isInTestMode());
    completeRun();
    EXPECT_EQ(rig.tallyOf(mode, 1).getID(), 201);
    EXPECT_EQ(rig.tallyOf(mode, 1).getTimesPassed(), 1);
    // The three other positions must not gain a pass from this run.
    for (int other : {0, 2, 3})
        EXPECT_EQ(rig.tallyOf(mode, other).getTimesPassed(), 0);

    mode.stringItem(0)->trigger(); // one string: practice
    EXPECT_FALSE(mode.isInTestMode());
    completeRun();
    // The practice run ends with the victory sound too, which makes two in the log, yet the check
    // below finds the pass count still at 1.
    EXPECT_EQ(rig.log.filter(QStringLiteral("play victory")).size(), 2);
    EXPECT_EQ(rig.tallyOf(mode, 1).getTimesPassed(), 1);
}

} // namespace
