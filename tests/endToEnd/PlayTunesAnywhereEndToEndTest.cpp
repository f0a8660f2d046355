// Play Tunes Anywhere as a student takes it: chosen from the Mode menu, its first row played right with real
// presses on the fretboard, each marked on the staff, after which the window moves five
// frets up and the row is written again.
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "global/AppClass.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/NoteQuizModeFrame.h"
#include "modes/NoteQuizModePanel.h"
#include "modes/PlayTunesAnywhereMode.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

/// The open strings' pitches, string 0 (first) to 5.
constexpr std::array<int, 6> openAn{64, 59, 55, 50, 45, 40};

/// The notes written on the staff, one per group.
QStringList staffRow(RunningProgram& program) {
    QStringList row;
    const Measure& measure = *program.staff().getMeasure(0);
    for (int g = 0; g < measure.getNumNoteGroups(); ++g) {
        for (int i = 0; i < measure.getNG(g)->getNumberNotes(); ++i)
            row << QString::fromStdString(measure.getNG(g)->getNNOAt(i)->Note::toString());
    }
    return row;
}

TEST(PlayTunesAnywhereEndToEndTest, ARowPlayedRightMovesTheWindowFiveFretsUp) {
    RunningProgram program;
    ASSERT_TRUE(program.waitForMainWindows());
    const QString label = QStringLiteral("Play Tunes Anywhere");
    ASSERT_TRUE(RunningProgram::chooseMenuItem(program.mode().modeMenu(), label));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return program.mode().getLabel() == label && program.mode().modeWindow->isVisible(); }, 5000));
    auto& tunes = dynamic_cast<PlayTunesAnywhereMode&>(program.mode());
    const QStringList row{QStringLiteral("A2(45)"), QStringLiteral("B2(47)"), QStringLiteral("C3(48)"),
                          QStringLiteral("D3(50)"), QStringLiteral("E3(52)"), QStringLiteral("F3(53)")};
    EXPECT_EQ(staffRow(program), row);
    EXPECT_EQ(tunes.getPosition(), 0);
    ASSERT_TRUE(program.waitForQuiet());

    for (int press = 0; press < 6; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        const NoteOcc asked(*tunes.getAskedNote());
        NoteOcc place(asked);
        const int s = program.guitar().getStringFromNO(&place);
        const int fret = asked.getAn() - openAn[static_cast<std::size_t>(s)];
        ASSERT_TRUE(XInput::moveTo(program.screenPointOf(s, fret)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const NoteOcc* under = program.guitar().getMouseNoteOcc();
                return under->getAn() == asked.getAn() && under->getOccurrence() == asked.getOccurrence();
            },
            3000));
        ASSERT_TRUE(XInput::press());
        ASSERT_TRUE(QTest::qWaitFor([&] { return tunes.getProgress() == press + 1; }, 3000));
        QTest::qWait(250);
        ASSERT_TRUE(XInput::release());
        EXPECT_EQ(tunes.getTotalCorrectAnswers(), press + 1);
        if (press < 5) {
            const NotationNoteOcc* written = program.staff().getMeasure(0)->getNG(press)->getNNOAt(0);
            EXPECT_EQ(written->getCustomColor(), AppClass::MOUSE_NOTE) << "found notes are marked on the staff";
            EXPECT_GT(RunningProgram::barWidth(*tunes.getFrame()->getPanel()->getProgressCanvas()), 0);
        }
    }

    // The row is done: the window moves to frets 5-9 and the same pitches are written again, none marked yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tunes.getPosition() == 5; }, 3000));
    EXPECT_EQ(tunes.getEndPosition(), 9);
    EXPECT_EQ(staffRow(program), row);
    EXPECT_EQ(program.staff().getMeasure(0)->getNG(0)->getNNOAt(0)->getCustomColor(), QColor());
    EXPECT_EQ(tunes.getProgress(), 6);
    EXPECT_EQ(tunes.getMaxProgress(), 12);
}

} // namespace
