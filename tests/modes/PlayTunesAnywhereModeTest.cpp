// Play Tunes Anywhere on the real fretboard and staff, on the fake clock with a seeded generator: the row written on
// the staff, the window moving after each row, which presses are right, the wrong-press sequence, the recorded
// pass of a completed run, the orders, and the two faults it must not have: counts carried from an abandoned run
// and a press on a block without notes.
#include "QuizRig.h"

#include "global/AppClass.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/common/RecordingDrawing.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "modes/NoteQuizModeFrame.h"
#include "modes/NoteQuizModePanel.h"
#include "modes/PlayTunesAnywhereMode.h"
#include "modes/ProgressCanvas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include <algorithm>
#include <set>

namespace {

using quiztest::LoggedVictory;
using quiztest::QuizRig;
using TestMode = LoggedVictory<PlayTunesAnywhereMode>;

/// "A2(45)": a note as written.
QString text(const Note& note) {
    // The qualified call picks Note's own text even when a NoteOcc is passed, so the result
    // carries the pitch and its number but not the place on the fretboard. Rows from different
    // windows can therefore be compared as equal strings.
    return QString::fromStdString(note.Note::toString());
}

class PlayTunesAnywhereModeTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the rig receives a finished mode although the
    // mode is declared below it.
    PlayTunesAnywhereModeTest() { rig.start(mode, 3); }

    /// The notes written on the staff, one per group, in order.
    QStringList staffRow() const {
        // Both loops feed one flat list. A group holding two notes would make the row longer than
        // expected instead of going unnoticed.
        QStringList row;
        const Measure* measure = rig.sheet->getMeasure(0);
        for (int g = 0; g < measure->getNumNoteGroups(); ++g) {
            const NoteGroup* group = measure->getNG(g);
            for (int i = 0; i < group->getNumberNotes(); ++i)
                row << text(*group->getNNOAt(i));
        }
        return row;
    }
    // Groups count from 0 in the order the notes are asked. The group must exist and hold a note,
    // and the colour read is that of its first one.
    QColor staffColour(int group) const {
        return rig.sheet->getMeasure(0)->getNG(group)->getNNOAt(0)->getCustomColor();
    }
    // Both numbers are frets inside the window, so "0-4" stands for five frets.
    QString window() const { return QStringLiteral("%1-%2").arg(mode.getPosition()).arg(mode.getEndPosition()); }
    /// Presses the asked note at its own place.
    void pressRight() {
        // A failed ASSERT leaves only this helper, not the calling test, but it does keep the line
        // below from using a null note.
        ASSERT_NE(mode.getAskedNote(), nullptr);
        rig.clickOn(*mode.getAskedNote());
    }
    /// Presses the open first string (E4), or its first fret when E4 is the asked note.
    void pressWrong() {
        // E4 has the number 64, so the open string would be the right pitch when 64 is asked. Fret
        // 1 gives 65 instead. With no asked note the open string is pressed.
        const NoteOcc* asked = mode.getAskedNote();
        rig.click(0, asked && asked->getAn() == 64 ? 1 : 0);
    }
    // Items count from 0 in menu order. Triggering the item that is already ticked still starts a
    // fresh run, which the tests rely on.
    void choosePosition(int item) { mode.positionItem(item)->trigger(); }

    // The rig must stay declared before the mode: the mode's initializer takes the rig's control,
    // staff, guitar and log, and reverse destruction removes the mode while these still exist.
    QuizRig rig;
    TestMode mode{rig.control, QStringLiteral("Play Tunes Anywhere"), rig.sheet.get(), &rig.guitar, rig.log};
};

TEST_F(PlayTunesAnywhereModeTest, MenusWindowAndTheStartingChoices) {
    // Each line is a menu title followed by its items in order, with "-" standing for the
    // separator.
    EXPECT_EQ(quiztest::menuTexts(mode.getFrame()->menuBar()),
              lines({"File", "Mode",
                     "Position: Two Positions Low Pitch, Three Positions Low Pitch, Four Positions, Three Positions "
                     "High Pitch, Two Positions High Pitch, -, Show Position",
                     "String: QUIZ...on All Strings",
                     "Accidentals...Order: Use Key Signature...Ascending Order, Use Key Signature...Random Order, "
                     "Chromatic in Key....Random Order",
                     "Key Signature: Choose Key Signature..."}));
    // Show Position sits behind the separator and is on together with the chosen position, so the
    // Position menu contributes two entries.
    EXPECT_EQ(quiztest::itemsOf(mode.getFrame()->menuBar()),
              lines({"Two Positions Low Pitch", "Show Position", "QUIZ...on All Strings",
                     "Use Key Signature...Ascending Order"}));
    EXPECT_EQ(quiztest::itemsOf(mode.getFrame()->menuBar(), true), lines({"QUIZ...on All Strings"}));
    EXPECT_TRUE(mode.isInTestMode());
    // No lesson and nothing to play again: the row is the question.
    EXPECT_EQ(mode.getFrame()->getPanel()->getShowButton(), nullptr);
    EXPECT_EQ(mode.getFrame()->getPanel()->getReplayButton(), nullptr);
}

TEST_F(PlayTunesAnywhereModeTest, ARunPlaysTheRowInEachWindowAndRecordsAPass) {
    const QStringList row = lines({"A2(45)", "B2(47)", "C3(48)", "D3(50)", "E3(52)", "F3(53)"});
    EXPECT_EQ(staffRow(), row);
    EXPECT_EQ(window(), QStringLiteral("0-4"));
    // The log keeps the ranges of earlier windows too, so only the last entry tells what the
    // fretboard shows now.
    EXPECT_EQ(rig.log.filter(QStringLiteral("drawRange")).last(), QStringLiteral("drawRange 0 4"));
    EXPECT_EQ(mode.getMaxProgress(), 12) << "both windows' notes";

    // The sixth press answers the last note of the row, and that alone moves the window; no other
    // call is needed.
    for (int press = 0; press < 6; ++press)
        pressRight();
    EXPECT_EQ(window(), QStringLiteral("5-9"));
    EXPECT_EQ(rig.log.filter(QStringLiteral("drawRange")).last(), QStringLiteral("drawRange 5 9"));
    EXPECT_EQ(staffRow(), row) << "the same pitches, now in the second window";
    // Progress runs through the whole run and does not restart with a window: 6 of 12 here.
    EXPECT_EQ(mode.getProgress(), 6);
    EXPECT_TRUE(rig.log.filter(QStringLiteral("play victory")).isEmpty());
    // In this window A2 lies on the sixth string at fret 5.
    EXPECT_EQ(rig.stringOf(*mode.getAskedNote()), 5);

    // Six presses before and five here leave one note open. Clearing the log at this point means
    // that the timeline below holds the completing press alone.
    for (int press = 0; press < 5; ++press)
        pressRight();
    rig.log.clear();
    pressRight(); // the twelfth: F3 on the fifth string at fret 8
    // The prefix "p" keeps both the play and the pause lines. Drawing lines are dropped, so the
    // check concerns sound and timing only.
    QStringList tail = rig.timeline();
    tail.erase(std::remove_if(tail.begin(), tail.end(),
                              [](const QString& line) {
                                  return !line.startsWith(QLatin1String("p")) &&
                                         !line.startsWith(QLatin1String("stop"));
                              }),
               tail.end());
    // The last note sounds for its full 500 ms and is stopped before the victory sound starts.
    // Only five lines are compared, because the new run may add more after them.
    EXPECT_EQ(tail.mid(0, 5), lines({"play S553", "pause 500", "stop S553", "pause 250", "play victory"}));
    const QuizTally& record = rig.tallyOf(mode, 0);
    EXPECT_EQ(record.getID(), 900);
    EXPECT_EQ(record.getTimesPassed(), 1);
    EXPECT_EQ(record.getGoodEver(), 12);
    EXPECT_EQ(record.getBadEver(), 0);
    // The counts of the finished pass stay readable here although the next run has already begun
    // with its own counters at zero.
    EXPECT_EQ(mode.getLastPassCounts().right, 12);
    // A new run starts at once, from the first window.
    EXPECT_EQ(window(), QStringLiteral("0-4"));
    EXPECT_EQ(mode.getProgress(), 0);
    EXPECT_EQ(staffRow(), row);
}

TEST_F(PlayTunesAnywhereModeTest, APitchIsRightOnlyAtItsPlaceInTheWindowOrItsTwin) {
    const struct {
        const char* why;
        // The index in the Position menu: 0 is Two Positions Low Pitch, 2 is Four Positions.
        int item;
        int asked; // an of the asked note after pressing the ones before it right
        // Counted from 0, so 1 is the second string. A place's number is its open string plus the
        // fret: B3 (59) is 59 + 0 on the second string, 55 + 4 on the third and 50 + 9 on the
        // fourth, and only the last lies outside frets 0 to 4.
        int string;
        int fret;
        bool right;
    } cases[] = {
        {"B3 of Four Positions on the open second string", 2, 59, 1, 0, true},
        {"B3 of Four Positions on the third string at fret 4", 2, 59, 2, 4, true},
        {"B3 on the fourth string at fret 9, outside the window", 2, 59, 3, 9, false},
        {"A2 of Two Positions Low Pitch on the open fifth string", 0, 45, 4, 0, true},
        {"A2 on the sixth string at fret 5, outside the window", 0, 45, 5, 5, false},
        {"A2 asked, B2 pressed", 0, 45, 4, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        choosePosition(c.item); // a fresh run
        // The asked pitch must occur in the chosen position's row. A completed run starts the next
        // one at once, so a pitch that never comes up would keep this loop going.
        while (mode.getAskedNote()->getAn() != c.asked)
            pressRight();
        // Read after the lead-in presses, so the checks below measure the effect of the single
        // press under test.
        const int right = mode.getTotalCorrectAnswers();
        const int wrong = mode.getTotalWrongAnswers();
        const int progress = mode.getProgress();
        rig.click(c.string, c.fret);
        // Exactly one of the two totals may grow, and by exactly one.
        EXPECT_EQ(mode.getTotalCorrectAnswers(), right + (c.right ? 1 : 0));
        EXPECT_EQ(mode.getTotalWrongAnswers(), wrong + (c.right ? 0 : 1));
        EXPECT_EQ(mode.getProgress(), progress + 1) << "every press answers one note";
    }
}

TEST_F(PlayTunesAnywhereModeTest, AWrongPressShowsItselfThenTheRightPlaceAndStillAdvances) {
    // The pointer is moved before the log is cleared, which keeps the drawing caused by hovering
    // out of the recorded steps.
    rig.guitar.doMouseMove(0, 0); // E4, while A2 is asked
    rig.log.clear();
    rig.guitar.doMouseDown(0, 0, PressCode::SOUND);
    QStringList steps;
    // The kept lines are the sounds, the pauses, the pressed E4 and the asked A2.
    for (const QString& line : rig.timeline()) {
        if (line.startsWith(QLatin1String("play ")) || line.startsWith(QLatin1String("stop ")) ||
            line.startsWith(QLatin1String("pause ")) || line.startsWith(QLatin1String("drawMouse A2")) ||
            line.startsWith(QLatin1String("draw E4")))
            steps << line;
    }
    // The wrong note is heard for 500 ms and stopped before A2 is lit and sounded for 750 ms, so
    // the two never overlap. S164 is E4 (64) on string 1, S545 is A2 (45) on string 5.
    EXPECT_EQ(steps, lines({"play S164", "draw E4(64)(0)[0.0/0]", "draw E4(64)(0)[0.0/0]S", "pause 500", "stop S164",
                            "drawMouse A2(45)(0)[0.0/4]S", "play S545", "pause 750", "stop S545"}));
    EXPECT_EQ(staffColour(0), AppClass::ERROR_COLOR);
    EXPECT_EQ(mode.getCurrentAnswerNum(), 1) << "no second try";
    EXPECT_EQ(mode.getProgress(), 1);
    EXPECT_EQ(mode.getTotalWrongAnswers(), 1);
    // Progress is already 1 here, but the canvas is not told until a press is right.
    EXPECT_EQ(mode.getFrame()->getPanel()->getProgressCanvas()->barWidth(), 0) << "the bar waits for a right press";
    // The release comes after the checks, so the steps above belong to the press alone.
    rig.guitar.doMouseUp(0, 0);

    pressRight();
    EXPECT_EQ(staffColour(1), AppClass::MOUSE_NOTE);
    EXPECT_EQ(staffColour(0), AppClass::ERROR_COLOR) << "the missed note stays marked";
    EXPECT_GT(mode.getFrame()->getPanel()->getProgressCanvas()->barWidth(), 0) << "both presses shown";
}

TEST_F(PlayTunesAnywhereModeTest, ARunOfWrongPressesStillCompletesAndRecordsItsCounts) {
    // Two windows of six notes make twelve answers. E4 is not in the row A2 to F3, so each press
    // is the open first string.
    for (int press = 0; press < 12; ++press)
        pressWrong();
    const QuizTally& record = rig.tallyOf(mode, 0);
    // A pass depends on the number of answers, not on how many were right.
    EXPECT_EQ(record.getTimesPassed(), 1);
    EXPECT_EQ(record.getGoodEver(), 0);
    EXPECT_EQ(record.getBadEver(), 12);
    EXPECT_EQ(rig.log.filter(QStringLiteral("play victory")).size(), 1);
    EXPECT_EQ(window(), QStringLiteral("0-4"));
}

TEST_F(PlayTunesAnywhereModeTest, EachPositionWalksItsWindows) {
    const struct {
        int item;
        int record;
        // The number of windows in one run; the list of windows below has one entry more.
        int blocks;
        const char* windows; // and the next run's first window
    } cases[] = {
        {0, 900, 2, "0-4 5-9 0-4"},         {1, 901, 3, "0-4 5-9 10-14 0-4"}, {2, 902, 4, "0-4 5-9 10-14 15-19 0-4"},
        {3, 903, 3, "5-9 10-14 15-19 5-9"}, {4, 904, 2, "10-14 15-19 10-14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        choosePosition(c.item);
        // The row is read afresh for each position, since it need not be the same for all of them.
        // Ascending order is still in force, so later windows must match it in sequence as well.
        const QStringList first = staffRow();
        QStringList seen;
        // The last round only looks. With 2 blocks, rounds 0 and 1 press every note, and round 2
        // reads the window of the next run, where the inner condition stops further presses.
        for (int block = 0; block <= c.blocks; ++block) {
            seen << window();
            EXPECT_EQ(staffRow(), first) << "every window asks the same pitches";
            // The size is taken before pressing, because the last press replaces the current block
            // and a live size would belong to the next window.
            const std::size_t notes = mode.getCurrentBlock().size();
            for (std::size_t i = 0; block < c.blocks && i < notes; ++i)
                pressRight();
        }
        EXPECT_EQ(seen.join(QLatin1Char(' ')), QString::fromLatin1(c.windows));
        // Passes are kept per position, so the runs of the earlier cases do not add to this one.
        EXPECT_EQ(rig.tallyOf(mode, c.item).getTimesPassed(), 1);
        EXPECT_EQ(rig.tallyOf(mode, c.item).getID(), c.record);
    }
}

TEST_F(PlayTunesAnywhereModeTest, RandomOrdersShuffleEachWindowAndChromaticAsksOneNotePerStaffPosition) {
    mode.accidentalItem(1)->trigger(); // the key's notes in random order
    QStringList ascending = lines({"A2(45)", "B2(47)", "C3(48)", "D3(50)", "E3(52)", "F3(53)"});
    std::set<QStringList> orders;
    // Six rows are three runs of two windows, as Two Positions Low Pitch is still chosen.
    for (int row = 0; row < 6; ++row) {
        QStringList written = staffRow();
        // Stored before the sort below, which would otherwise make all the orders equal.
        orders.insert(written);
        written.sort();
        QStringList sorted = ascending;
        sorted.sort();
        EXPECT_EQ(written, sorted) << "the same pitches as in ascending order";
        for (int i = 0; i < 6; ++i)
            pressRight();
    }
    // A shuffle made once per run could give at most three different orders in three runs, so more
    // than three shows that each window has its own.
    EXPECT_GT(orders.size(), 3u) << "shuffled afresh for each window";

    mode.accidentalItem(2)->trigger(); // chromatic
    std::set<QString> fs;
    for (int row = 0; row < 12; ++row) {
        std::set<int> positions;
        // The insertion fails when two notes share a staff position, as F3 and F#3 would.
        for (const NoteOcc& note : mode.getCurrentBlock())
            EXPECT_TRUE(positions.insert(note.getSP()).second) << note.toString();
        EXPECT_EQ(positions.size(), 6u) << "A B C D E F: one note each";
        for (const NoteOcc& note : mode.getCurrentBlock()) {
            // Comparing letters catches F with any accidental, so an unexpected spelling would
            // also land in the set and fail the comparison below.
            if (note.getNameNote() == Note(Note::F).getNameNote())
                fs.insert(text(note));
        }
        const std::size_t notes = mode.getCurrentBlock().size();
        for (std::size_t i = 0; i < notes; ++i)
            pressRight();
    }
    EXPECT_EQ(fs, (std::set<QString>{QStringLiteral("F3(53)"), QStringLiteral("Fs3(54)")}))
        << "which of F3 and F#3 is asked changes";
}

TEST_F(PlayTunesAnywhereModeTest, EveryRunCountsFromZeroWhateverEndedTheOneBefore) {
    // Presses of a run abandoned by a switch to another mode and back (the controller's clear and reinit) ...
    pressWrong();
    pressWrong();
    pressRight();
    // Three answers are given by now, two wrong and one right, and the run is left unfinished.
    mode.clear();
    mode.reinit();
    EXPECT_EQ(mode.getRunCounts().right, 0);
    EXPECT_EQ(mode.getRunCounts().wrong, 0);
    EXPECT_EQ(mode.getProgress(), 0);
    // ... or by the ticked Position item chosen again, are not added to the next pass.
    pressWrong();
    choosePosition(0);
    EXPECT_EQ(mode.getRunCounts().wrong, 0);
    // Eleven right and one wrong make the twelve answers of a run. Counts carried over from both
    // abandoned runs would record 12 right and 4 wrong instead.
    for (int press = 0; press < 11; ++press)
        pressRight();
    pressWrong();
    const QuizTally& record = rig.tallyOf(mode, 0);
    EXPECT_EQ(record.getTimesPassed(), 1);
    EXPECT_EQ(record.getGoodEver(), 11);
    EXPECT_EQ(record.getBadEver(), 1);
    EXPECT_EQ(mode.getLastPassCounts().right, 11);
    EXPECT_EQ(mode.getLastPassCounts().wrong, 1);
}

/// A fretboard whose first five-fret block holds no notes.
class EmptyFirstBlockGuitar : public RecordingGuitar {
public:
    using RecordingGuitar::RecordingGuitar;
    // The first block is emptied but kept in the list, so the number of blocks and their indices
    // stay the same. The check guards front(), which must not be called on an empty vector.
    std::vector<std::vector<NoteOcc>> getNoteRange(InputType type, int blocks, int lowAn, int highAn,
                                                   int firstFret) override {
        std::vector<std::vector<NoteOcc>> range = RecordingGuitar::getNoteRange(type, blocks, lowAn, highAn, firstFret);
        if (!range.empty())
            range.front().clear();
        return range;
    }
};

TEST_F(PlayTunesAnywhereModeTest, APressOnABlockWithoutNotesIsIgnoredAndTheBlockSkipped) {
    // Declared before the mode that points to it, so it outlives that mode.
    EmptyFirstBlockGuitar guitar{rig.listener, rig.log, rig.log};
    TestMode empty(rig.control, QStringLiteral("Play Tunes Anywhere"), rig.sheet.get(), &guitar, rig.log);
    // Sends the presses on this guitar to the new mode instead of the fixture's.
    rig.listener.mode = &empty;
    empty.seedRandom(3);
    empty.clear();
    empty.reinit();
    EXPECT_EQ(empty.getAskedNote(), nullptr);
    EXPECT_EQ(empty.getMaxProgress(), 6) << "the second window's notes";

    // The open fifth string is A2, the right answer in an ordinary first window. Here the press
    // only moves the quiz on to the second one.
    guitar.doMouseDown(4, 0, PressCode::SOUND);
    guitar.doMouseUp(4, 0);
    EXPECT_EQ(empty.getTotalCorrectAnswers() + empty.getTotalWrongAnswers(), 0) << "the press answered nothing";
    EXPECT_EQ(empty.getCurrentPosIndex(), 1);
    EXPECT_EQ(QStringLiteral("%1-%2").arg(empty.getPosition()).arg(empty.getEndPosition()), QStringLiteral("5-9"));
    ASSERT_NE(empty.getAskedNote(), nullptr);
    EXPECT_EQ(empty.getMaxProgress(), 6);

    // The second block is played as usual and completes the run.
    for (int press = 0; press < 6; ++press) {
        // A copy, because the press may replace the asked note while the release still needs its
        // number. The second copy exists since getStringFromNO takes a pointer to a non-const
        // note.
        const NoteOcc asked(*empty.getAskedNote());
        NoteOcc copy(asked);
        const int s = guitar.getStringFromNO(&copy);
        // The fret is the note's number minus that of the open string: A2 on the sixth string
        // gives 45 - 40 = 5.
        guitar.doMouseMove(s, asked.getAn() - quiztest::openAn[static_cast<std::size_t>(s)]);
        guitar.doMouseDown(s, asked.getAn() - quiztest::openAn[static_cast<std::size_t>(s)], PressCode::SOUND);
        guitar.doMouseUp(s, asked.getAn() - quiztest::openAn[static_cast<std::size_t>(s)]);
    }
    // Six answers suffice for the pass, as the empty block added nothing to the maximum.
    EXPECT_EQ(rig.tallyOf(empty, 0).getTimesPassed(), 1);
    EXPECT_EQ(rig.tallyOf(empty, 0).getGoodEver(), 6);
}

} // namespace
