// Interval Frets as a student takes it: the pair is placed on the fretboard; the student counts the frets between
// the two places and names the interval with real clicks on the window's quality and number buttons. A right
// answer fills the bar and sounds the pair; a wrong one flashes the interval display red, then shows the right
// interval and sounds the pair.
#include "catalogue/QuizCatalogue.h"
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "global/AppClass.h"
#include "global/sound/SoundFixtures.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/ImageButton.h"
#include "modes/CommandLabels.h"
#include "modes/IntervalAnswerPanel.h"
#include "modes/IntervalCanvas.h"
#include "modes/IntervalMode.h"
#include "modes/NoteQuizModeFrame.h"
#include "modes/NoteQuizModePanel.h"
#include "modes/ProgressCanvas.h"
#include "modes/quizRules/IntervalQuizzes.h"
#include "theory/Interval.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

/// The interval of the first quiz that spans as many semitones as the two placed notes: what the student
/// works out by counting frets.
Interval countedInterval(const VirtualGuitar& guitar) {
    const std::vector<const GuitarNoteOcc*> placed = guitar.getPlacedNotes();
    EXPECT_EQ(placed.size(), 2u);
    const int semitones = std::abs(placed.at(0)->getAn() - placed.at(1)->getAn());
    for (const Interval& interval : IntervalQuizzes::Intervals0) {
        if (interval.getSemitonesInInterval() == semitones)
            return interval;
    }
    ADD_FAILURE() << "no interval of the first quiz spans " << semitones << " semitones";
    return Interval::sP1;
}

bool clickOn(QWidget* widget) {
    return XInput::moveTo(widget->mapToGlobal(widget->rect().center())) && XInput::click();
}

/// Clicks the panel's buttons for `quality` ("M") and `number` ("3").
void answerOnPanel(IntervalAnswerPanel& panel, const QString& quality, const QString& number) {
    for (const QString& label : {quality, number}) {
        QPushButton* button = nullptr;
        for (int i = 0; i < IntervalAnswerPanel::NUM_BUTTONS; ++i) {
            if (panel.getButton(i)->text() == label)
                button = panel.getButton(i);
        }
        ASSERT_NE(button, nullptr) << label.toStdString();
        ASSERT_TRUE(clickOn(button));
    }
}

/// The distance in cents between the pitch heard `seconds` after `onset` and the pair's second note. A second
/// note whole octaves from the tonic holds only partials the tonic's still ringing release holds too, so the pitch
/// meter may take the pair's lower note for it: there only the pitch class is checked.
double centsFromSecondNote(const RunningProgram& program, std::size_t onset, double seconds, const NoteOcc& tonic,
                           const NoteOcc& question) {
    const double cents = program.centsFrom(onset, seconds, question.getAn());
    return (question.getAn() - tonic.getAn()) % 12 == 0 ? std::remainder(cents, 1200.0) : cents;
}

/// The first frame from `frame` on where something sounds.
std::size_t onsetAfter(const RunningProgram& program, std::size_t frame) {
    const std::size_t onset = program.onsetFrom(frame);
    EXPECT_GT(program.recording().size(), onset) << "nothing sounded";
    return onset;
}

TEST(IntervalFretsEndToEndTest, PlacedPairNamedOnThePanelRightThenWrong) {
    RunningProgram program;
    ASSERT_TRUE(program.waitForMainWindows());
    // With nobody logged on the Mode menu greys Interval Frets; the controller switches to it as the menu will.
    const QString label(QuizCatalogue::menuLabel(QuizCatalogue::INTERVAL_FRETS));
    program.control().processModeChange(label);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.mode().modeWindow->isVisible(); }, 5000));
    auto& quiz = dynamic_cast<IntervalMode&>(program.mode());
    ASSERT_EQ(quiz.getState(), NoteQuizMode::JUST_QUERIED);
    IntervalAnswerPanel& panel = *quiz.getFrame()->getAnswerPanel();
    ImageButton& next = *quiz.getFrame()->getPanel()->getNextButton();
    const IntervalCanvas& display = *panel.getIntervalCanvas();
    const ProgressCanvas& bar = *quiz.getFrame()->getPanel()->getProgressCanvas();
    const int maxProgress = quiz.getMaxProgress();
    EXPECT_TRUE(next.getDisabled());
    // The start-up sound rings for seconds: once it has died away, the pair's onset is the first sound from here.
    ASSERT_TRUE(program.waitForQuiet());

    // A right answer: the bar fills by one step, the interval is named, and the pair sounds, tonic first.
    const Interval first = countedInterval(program.guitar());
    const NoteOcc firstTonic(*quiz.getTonic());
    const NoteOcc firstQuestion(*quiz.getQuestion());
    const QString firstName = QString::fromStdString(first.toString());
    const std::size_t rightAt = program.framesRendered();
    answerOnPanel(panel, firstName.left(1), firstName.mid(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz.getState() == NoteQuizMode::NEED_CLICK; }, 5000));
    EXPECT_EQ(quiz.getProgress(), 1);
    EXPECT_EQ(RunningProgram::barWidth(bar), bar.width() * 1 / maxProgress);
    IntervalCanvas named(111, 40);
    named.setInterval(first);
    EXPECT_EQ(display.buffer(), named.buffer());
    EXPECT_FALSE(next.getDisabled());
    QTest::qWait(300);
    // Each note sounds 500 ms alone; the other note drowns the tonic's release at once.
    EXPECT_NEAR(program.centsFrom(onsetAfter(program, rightAt), 0.1, firstTonic.getAn()), 0.0, 25.0) << "the tonic";
    EXPECT_NEAR(centsFromSecondNote(program, onsetAfter(program, rightAt), 0.6, firstTonic, firstQuestion), 0.0, 25.0)
        << "then the other note";

    // "Next" places the next pair.
    ASSERT_TRUE(clickOn(&next));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz.getState() == NoteQuizMode::JUST_QUERIED; }, 3000));
    const Interval second = countedInterval(program.guitar());
    const NoteOcc secondTonic(*quiz.getTonic());
    const NoteOcc secondQuestion(*quiz.getQuestion());
    ASSERT_TRUE(program.waitForQuiet()); // the first pair dies away, so the second can be heard alone

    // A wrong answer (no quiz asks a perfect unison): the display flashes red, then names the right interval;
    // the bar stays; the pair sounds after the flash.
    std::optional<std::size_t> redAt; // the frame being played when the red was first seen
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!redAt && display.buffer().pixelColor(100, 20) == AppClass::ERROR_COLOR)
            redAt = program.framesRendered();
    });
    watch.start(10);
    const std::size_t wrongAt = program.framesRendered();
    answerOnPanel(panel, QStringLiteral("P"), QStringLiteral("1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz.getState() == NoteQuizMode::NEED_CLICK; }, 5000));
    watch.stop();
    ASSERT_TRUE(redAt.has_value()) << "the display flashed red";
    named.setInterval(second);
    EXPECT_EQ(display.buffer(), named.buffer());
    EXPECT_EQ(quiz.getProgress(), 1);
    EXPECT_EQ(RunningProgram::barWidth(bar), bar.width() * 1 / maxProgress);
    QTest::qWait(300);
    EXPECT_GT(onsetAfter(program, wrongAt), *redAt) << "the pair sounds after the flash";
    EXPECT_NEAR(program.centsFrom(onsetAfter(program, wrongAt), 0.1, secondTonic.getAn()), 0.0, 25.0)
        << "the tonic after the flash";
    EXPECT_NEAR(centsFromSecondNote(program, onsetAfter(program, wrongAt), 0.6, secondTonic, secondQuestion), 0.0, 25.0)
        << "then the other note";
}

} // namespace
