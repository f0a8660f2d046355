// A picture button pressed while Show Lesson plays is handled only once the lesson is over, and Escape ends the
// lesson early. Real X events are needed: events a test injects inside Qt are delivered at once, past the hold
// of a pause.
#include "ProbeQuizMode.h"
#include "QuizRig.h"

#include "instruments/staff/ImageButton.h"
#include "modes/NoteQuizModePanel.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QProcess>
#include <QTest>

namespace {

/// A quiz of one entry, whose lesson takes 1000 ms, then 1500 ms, in its window at the screen's corner; on the
/// real clock, since the pause must really hold the input.
class NoteQuizModeHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.listener.mode = &quiz;
        quiz.choose(0, 0, 0, NoteQuizMode::USE_7NAT_5ACC);
        quiz.reinit();
        window->move(0, 0);
    }

    quiztest::QuizRig rig{false};
    ProbeQuizMode quiz{rig.control, rig.sheet.get(), &rig.guitar, rig.log};
    NoteQuizModeFrame* window = quiz.getFrame();
};

TEST_F(NoteQuizModeHoldTest, PlayAgainPressedDuringTheLessonActsAfterIt) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const ImageButton* replay = window->getPanel()->getReplayButton();
    ASSERT_NE(replay, nullptr);
    const QPoint target = replay->mapTo(window, replay->rect().center());

    QProcess clicker;
    clicker.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), QStringLiteral("sleep 0.5; xdotool mousemove --window %1 "
                                                        "%2 %3 click 1")
                                             .arg(window->winId())
                                             .arg(target.x())
                                             .arg(target.y())});
    ASSERT_TRUE(clicker.waitForStarted());

    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    quiz.doAction(QStringLiteral("Show Lesson"));
    const qint64 lessonEnded = QDateTime::currentMSecsSinceEpoch();

    EXPECT_GE(lessonEnded - started, 2500);
    EXPECT_EQ(clicker.state(), QProcess::NotRunning) << "the press was not made during the lesson";
    ASSERT_EQ(quiz.commands.size(), 1u) << "a command got through during the lesson";

    EXPECT_TRUE(QTest::qWaitFor([this] { return quiz.commands.size() >= 3; }, 3000));
    ASSERT_EQ(quiz.commands.size(), 3u);
    EXPECT_EQ(quiz.commands[1].first, QStringLiteral("Play Again"));
    EXPECT_EQ(quiz.commands[2].first, QStringLiteral("Stop That"));
    EXPECT_GE(quiz.commands[1].second, lessonEnded);
    // The question sounds again for the press: after the lesson's own sounds.
    EXPECT_EQ(rig.log.last(), QStringLiteral("stop S164"));
    // Asked, in the lesson, asked again after it, and once more for the press.
    EXPECT_EQ(rig.log.filter(QStringLiteral("play S164")).size(), 4);
    clicker.waitForFinished();
}

TEST_F(NoteQuizModeHoldTest, EscapeEndsTheLessonAndAPressDuringItStillWaitsForItsEnd) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << "Escape counts only in one of the program's windows";
    const ImageButton* replay = window->getPanel()->getReplayButton();
    ASSERT_NE(replay, nullptr);
    const QPoint target = replay->mapTo(window, replay->rect().center());

    QProcess keys;
    keys.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.3; xdotool mousemove --window %1 "
                                                                           "%2 %3 click 1 sleep 0.2 keydown Escape "
                                                                           "sleep 0.1 keyup Escape")
                                                                .arg(window->winId())
                                                                .arg(target.x())
                                                                .arg(target.y())});
    ASSERT_TRUE(keys.waitForStarted());

    const qsizetype stopsBefore = rig.log.filter(QStringLiteral("stop S164")).size();
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    quiz.doAction(QStringLiteral("Show Lesson"));
    const qint64 lessonEnded = QDateTime::currentMSecsSinceEpoch();

    EXPECT_LT(lessonEnded - started, 2000) << "the lesson ran to its end";
    ASSERT_EQ(quiz.commands.size(), 1u) << "a command got through during the lesson";
    EXPECT_EQ(rig.log.filter(QStringLiteral("stop S164")).size(), stopsBefore + 1) << "the lesson's note rings on";
    EXPECT_EQ(rig.log.filter(QStringLiteral("ask ")).size(), 2) << "the question is not shown again";

    EXPECT_TRUE(QTest::qWaitFor([this] { return quiz.commands.size() >= 3; }, 3000));
    ASSERT_EQ(quiz.commands.size(), 3u);
    EXPECT_EQ(quiz.commands[1].first, QStringLiteral("Play Again"));
    EXPECT_GE(quiz.commands[1].second, lessonEnded);
    keys.waitForFinished();
}

} // namespace
