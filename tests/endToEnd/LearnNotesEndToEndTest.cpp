// The first quiz as a student takes it: Learn Notes chosen from the Mode menu writes a note on the staff and
// sounds it; a click on a right place scores it and fills the bar; a wrong click sounds, then the right places
// are marked and the right note sounds.
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "global/sound/SoundFixtures.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/LearnNotesMode.h"
#include "modes/NoteCanvas.h"
#include "modes/ProgressCanvas.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace {

struct Place {
    int string;
    int fret;
};

/// The fretboard place of a question note (a regular note: its occurrence names the string).
Place placeOf(RunningProgram& program, NoteOcc question) {
    const int string = program.guitar().getStringFromNO(&question);
    return {string, question.getAn() - program.noteAt(string, 0).getAn()};
}

/// Presses at a place and lets go after `holdMs`; answers the frame the press was made at.
std::size_t pressAt(RunningProgram& program, Place place, int holdMs) {
    const int an = program.noteAt(place.string, place.fret).getAn();
    EXPECT_TRUE(XInput::moveTo(program.screenPointOf(place.string, place.fret)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.guitar().getMouseNoteOcc()->getAn() == an; }, 3000));
    const std::size_t at = program.framesRendered();
    EXPECT_TRUE(XInput::press());
    QTest::qWait(holdMs);
    EXPECT_TRUE(XInput::release());
    return at;
}

TEST(LearnNotesEndToEndTest, RightAndWrongAnswersAreScoredMarkedAndSounded) {
    RunningProgram program;
    ASSERT_TRUE(program.waitForMainWindows());
    ASSERT_TRUE(RunningProgram::chooseMenuItem(program.mode().modeMenu(), QStringLiteral("Learn Notes")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return program.mode().getLabel() == QStringLiteral("Learn Notes") && program.mode().modeWindow->isVisible();
        },
        5000));
    auto& quiz = dynamic_cast<LearnNotesMode&>(program.mode());
    ASSERT_EQ(quiz.getState(), NoteQuizMode::JUST_QUERIED);
    const ProgressCanvas& bar = *quiz.modeWindow->findChild<ProgressCanvas*>();
    const int maxProgress = quiz.getMaxProgress();

    // The question is written on the staff.
    const NoteOcc first(*quiz.getQuestion());
    const NoteGroup* group = program.staff().getCurrentNoteGroup();
    ASSERT_EQ(group->getNumberNotes(), 1);
    EXPECT_EQ(group->getNNOAt(0)->getFn(), first.getFn());

    // A right answer: scored, the bar fills by one step, the window names the note, the note sounds.
    const std::size_t rightAt = pressAt(program, placeOf(program, first), 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz.getState() == NoteQuizMode::NEED_CLICK; }, 3000));
    EXPECT_EQ(quiz.getProgress(), 1);
    EXPECT_EQ(RunningProgram::barWidth(bar), bar.width() * 1 / maxProgress);
    NoteCanvas named(60, 28);
    named.setMouseNoteOcc(first);
    EXPECT_EQ(quiz.modeWindow->findChild<NoteCanvas*>()->buffer(), named.buffer());
    QTest::qWait(300);
    EXPECT_NEAR(program.centsFrom(rightAt, 0.05, first.getAn()), 0.0, 25.0) << "the clicked note";

    // The next click asks the next question.
    ASSERT_TRUE(XInput::click());
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz.getState() == NoteQuizMode::JUST_QUERIED; }, 3000));
    const NoteOcc second(*quiz.getQuestion());
    const Place right = placeOf(program, second);
    QTest::qWait(2600); // the question's own sound dies away, so the answer's pitches can be heard alone

    // A wrong answer on the same string: the clicked note sounds, then the right place is marked and the
    // right note sounds; the bar stays.
    const Place wrong{right.string, right.fret == 0 ? 2 : right.fret - 1};
    const int wrongAn = program.noteAt(wrong.string, wrong.fret).getAn();
    const std::size_t wrongAt = pressAt(program, wrong, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz.getState() == NoteQuizMode::NEED_CLICK; }, 5000));
    EXPECT_EQ(quiz.getProgress(), 1);
    EXPECT_EQ(RunningProgram::barWidth(bar), bar.width() * 1 / maxProgress);
    std::vector<std::pair<int, int>> marks;
    for (const GuitarNoteOcc* mark : program.guitar().getMouseMarks())
        marks.emplace_back(mark->getString(), static_cast<int>(mark->getFret()));
    EXPECT_NE(std::find(marks.begin(), marks.end(), std::pair(right.string, right.fret)), marks.end())
        << "the right place " << right.string << "/" << right.fret << " is marked (" << marks.size() << " marks)";
    QTest::qWait(300);
    const std::size_t wrongSounds = program.onsetFrom(wrongAt);
    EXPECT_NEAR(program.centsFrom(wrongSounds, 0.1, wrongAn), 0.0, 25.0) << "first the clicked note";
    EXPECT_NEAR(program.centsFrom(wrongSounds, 0.75, second.getAn()), 0.0, 25.0) << "then the right note";
}

} // namespace
