// The three quizzes on the Learn Notes base as a student takes them, chosen from the Mode menu and answered with
// real X input: a harmonic question answered on its harmonic place, which sounds an octave above the written
// note; a question only heard until it is answered; a tonic and a question note heard one after the other and
// then together, where a click on the tonic counts as wrong without a mark.
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "global/sound/SoundFixtures.h"
#include "noteZone/GuitarNoteOcc.h"
#include "noteZone/NotationNoteOcc.h"
#include "noteZone/fretboard/FretboardSpots.h"
#include "noteZone/fretboard/GuitarCanvas.h"
#include "noteZone/fretboard/VirtualGuitar.h"
#include "noteZone/staff/NoteGroup.h"
#include "noteZone/staff/SheetMusic.h"
#include "operationModes/virtualGuitarOpModes/GuessFretModeFrame.h"
#include "operationModes/virtualGuitarOpModes/LearnNotesMode.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

/// Chooses `label` from the Mode menu and waits for its quiz to ask.
LearnNotesMode* chooseQuiz(RunningProgram& program, const QString& label) {
    if (!RunningProgram::chooseMenuItem(program.mode().modeMenu(), label))
        return nullptr;
    const bool shown =
        QTest::qWaitFor([&] { return program.mode().getLabel() == label && program.mode().padre->isVisible(); }, 5000);
    auto* quiz = dynamic_cast<LearnNotesMode*>(&program.mode());
    if (!shown || quiz == nullptr || !QTest::qWaitFor([quiz] { return quiz->getQuestion() != nullptr; }, 5000))
        return nullptr;
    return quiz;
}

/// The screen point of a fretboard place: a regular place by its fret, a harmonic by its fret position.
QPoint screenPointOf(RunningProgram& program, const GuitarNoteOcc& place) {
    const int s = place.getString();
    const FretboardSpots::Spot spot =
        place.getType() == NoteOcc::HARMONIC
            ? FretboardSpots::HARMONIC[static_cast<size_t>(s)]
                                      [static_cast<size_t>(VirtualGuitar::getHarmonicIndex(place.getFret()))]
            : FretboardSpots::REGULAR[static_cast<size_t>(s)][static_cast<size_t>(place.getFret())];
    const double scale = program.guitarCanvas().width() / 1000.0;
    return program.guitarCanvas().mapToGlobal(
        QPoint(static_cast<int>(spot.x * scale), static_cast<int>(spot.y * scale)));
}

/// Moves onto the fretboard place of `note` and waits until the fretboard's pointer is on it.
bool pointAt(RunningProgram& program, const NoteOcc& note) {
    const std::shared_ptr<GuitarNoteOcc> place = program.guitar().noteOcc2GNO(note);
    if (!place || !XInput::moveTo(screenPointOf(program, *place)))
        return false;
    return QTest::qWaitFor(
        [&] {
            const NoteOcc* under = program.guitar().getMouseNoteOcc();
            return under->getAn() == note.getAn() && under->getOccurrence() == note.getOccurrence() &&
                   under->getType() == note.getType();
        },
        3000);
}

/// When, in seconds after `frame` and within `seconds`, the note `an` starts sounding: its fundamental's strength,
/// in 100 ms windows every 25 ms, rises past half its peak after having been below a fifth of it. A note stopped
/// and sounded again at once has no new onset.
std::vector<double> onsetsOf(const std::vector<float>& played, int rate, std::size_t frame, double seconds, int an) {
    constexpr double window = 0.1;
    constexpr double hop = 0.025;
    const double hz = 440.0 * std::pow(2.0, (an - 69) / 12.0);
    std::vector<double> strength;
    for (double t = 0.0; t + window <= seconds; t += hop) {
        const auto start = frame + static_cast<std::size_t>(t * rate);
        strength.push_back(toneAmplitude(played, start, static_cast<std::size_t>(window * rate), hz, rate));
    }
    const double peak = *std::max_element(strength.begin(), strength.end());
    std::vector<double> onsets;
    bool quiet = true;
    for (std::size_t i = 0; i < strength.size(); ++i) {
        if (quiet && strength[i] > peak / 2) {
            onsets.push_back(static_cast<double>(i) * hop);
            quiet = false;
        } else if (strength[i] < peak / 5) {
            quiet = true;
        }
    }
    return onsets;
}

/// The placed notes of the fretboard: "E4(64)(0)[0.0/0]", with "S" when one is selected.
QStringList placedNotes(RunningProgram& program) {
    QStringList notes;
    for (const GuitarNoteOcc* place : program.guitar().getPlacedNotes())
        notes << QString::fromStdString(place->toString());
    return notes;
}

TEST(LearnHarmonicsEndToEndTest, HarmonicPlaceAnswersAndSoundsAnOctaveAboveTheWrittenNote) {
    RunningProgram program;
    ASSERT_TRUE(program.waitForMainWindows());
    LearnNotesMode* quiz = chooseQuiz(program, QStringLiteral("Learn Harmonics"));
    ASSERT_NE(quiz, nullptr);
    const NoteOcc question(*quiz->getQuestion());
    ASSERT_EQ(question.getType(), NoteOcc::HARMONIC);
    const NoteGroup* group = program.staff().getCurrentNoteGroup();
    ASSERT_EQ(group->getNumberNotes(), 1);
    EXPECT_EQ(group->getNNOAt(0)->getFn(), question.getFn());
    EXPECT_EQ(program.staff().getInputMode(), NoteOcc::HARMONIC);
    ASSERT_TRUE(program.waitForQuiet()); // the question's own sound dies away

    ASSERT_TRUE(pointAt(program, question));
    const std::size_t pressedAt = program.framesRendered();
    ASSERT_TRUE(XInput::press());
    QTest::qWait(600);
    ASSERT_TRUE(XInput::release());
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == GuessFretMode::NEED_CLICK; }, 3000));
    EXPECT_EQ(quiz->getProgress(), 1);
    // The harmonic's sample sounds an octave above the note written on the staff.
    EXPECT_NEAR(program.centsFrom(program.onsetFrom(pressedAt), 0.1, question.getAn() + 12), 0.0, 25.0);
}

TEST(PerfectPitchEndToEndTest, StaffStaysEmptyUntilTheClickThenShowsTheNote) {
    RunningProgram program;
    ASSERT_TRUE(program.waitForMainWindows());
    ASSERT_TRUE(program.waitForQuiet()); // the start-up sound dies away
    const std::size_t chosenAt = program.framesRendered();
    LearnNotesMode* quiz = chooseQuiz(program, QStringLiteral("Perfect Pitch"));
    ASSERT_NE(quiz, nullptr);
    const NoteOcc question(*quiz->getQuestion());
    QTest::qWait(300);
    // The question is heard, and only heard.
    EXPECT_NEAR(program.centsFrom(program.onsetFrom(chosenAt), 0.1, question.getAn()), 0.0, 25.0);
    EXPECT_EQ(program.staff().getCurrentNoteGroup()->getNumberNotes(), 0);
    EXPECT_EQ(program.staff().getMouseNNO(), nullptr);

    ASSERT_TRUE(pointAt(program, question));
    ASSERT_TRUE(XInput::click());
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == GuessFretMode::NEED_CLICK; }, 3000));
    EXPECT_EQ(quiz->getProgress(), 1);
    const NotationNoteOcc* shown = program.staff().getMouseNNO();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getFn(), question.getFn());
    EXPECT_EQ(shown->getAn(), question.getAn());
}

TEST(RelativePitchEndToEndTest, TonicThenQuestionThenBothAndTheTonicIsNoAnswer) {
    RunningProgram program;
    ASSERT_TRUE(program.waitForMainWindows());
    LearnNotesMode* quiz = chooseQuiz(program, QStringLiteral("Relative Pitch"));
    ASSERT_NE(quiz, nullptr);
    QMenu* strings = nullptr;
    for (QAction* menu : quiz->getFrame()->menuBar()->actions()) {
        if (menu->text().remove(QLatin1Char('&')) == QLatin1String("String"))
            strings = menu->menu();
    }
    ASSERT_NE(strings, nullptr);
    ASSERT_TRUE(RunningProgram::chooseMenuItem(strings, QStringLiteral("QUIZ...Within One String")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->stringItem(1)->isChecked(); }, 3000));

    // Until a pair on two strings is presented from a click whose frame is known: a click on the tonic answers
    // (wrongly), the next click presents the next pair.
    auto string = [&](const NoteOcc* note) {
        NoteOcc copy(*note);
        return program.guitar().getStringFromNO(&copy);
    };
    std::size_t presentedAt = 0;
    bool known = false;
    for (int tries = 0; tries < 12 && !(known && string(quiz->getQuestion()) != string(quiz->getTonic())); ++tries) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == GuessFretMode::JUST_QUERIED; }, 5000));
        ASSERT_TRUE(pointAt(program, *quiz->getTonic()));
        ASSERT_TRUE(XInput::click());
        ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == GuessFretMode::NEED_CLICK; }, 5000));
        ASSERT_TRUE(program.waitForQuiet()); // the answer's sounds die away
        presentedAt = program.framesRendered();
        ASSERT_TRUE(XInput::click());
        ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == GuessFretMode::JUST_QUERIED; }, 5000));
        known = true;
    }
    const NoteOcc tonic(*quiz->getTonic());
    const NoteOcc question(*quiz->getQuestion());
    ASSERT_NE(string(&tonic), string(&question)) << "no pair on two strings in twelve questions";
    QTest::qWait(500);

    // Tonic, question 500 ms later, both 1000 ms after the tonic; the press itself takes a moment to arrive, and
    // the disk driver runs up to 14 % ahead of the clock, or falls behind it on a loaded machine. The exact pauses
    // are the mode test's; here the order and rough spacing of what is heard.
    const std::vector<float> played = program.recording();
    const std::vector<double> tonicOnsets = onsetsOf(played, program.rate(), presentedAt, 2.5, tonic.getAn());
    const std::vector<double> questionOnsets = onsetsOf(played, program.rate(), presentedAt, 2.5, question.getAn());
    ASSERT_EQ(tonicOnsets.size(), 2u) << tonic.toString();
    // The question note goes on into the chord; on a busy machine its restart there may be heard as an onset.
    ASSERT_GE(questionOnsets.size(), 1u) << question.toString();
    ASSERT_LE(questionOnsets.size(), 2u) << question.toString();
    EXPECT_LT(tonicOnsets[0], 0.4) << "the tonic sounds as soon as the pair is asked";
    EXPECT_NEAR(questionOnsets[0] - tonicOnsets[0], 0.5, 0.12);
    EXPECT_NEAR(tonicOnsets[1] - tonicOnsets[0], 1.0, 0.25);
    EXPECT_GT(tonicOnsets[1] - questionOnsets[0], 0.25) << "both sound together only after the question";
    if (questionOnsets.size() == 2) {
        // Heard again only with the tonic: not before it (its damped tail can delay the onset's detection).
        EXPECT_GE(questionOnsets[1], tonicOnsets[1] - 0.1) << "heard again only with the tonic";
    }

    // A click on the tonic is wrong, and nothing but the tonic is ever placed meanwhile: no red mark.
    const QStringList tonicOnly = placedNotes(program);
    ASSERT_EQ(tonicOnly.size(), 1);
    QList<QStringList> seen;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { seen << placedNotes(program); });
    sampler.start(40);
    const int wrongBefore = quiz->getTotalWrongAnswers();
    const int progressBefore = quiz->getProgress();
    ASSERT_TRUE(pointAt(program, tonic));
    ASSERT_TRUE(XInput::click());
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == GuessFretMode::NEED_CLICK; }, 5000));
    sampler.stop();
    EXPECT_EQ(quiz->getTotalWrongAnswers(), wrongBefore + 1);
    EXPECT_EQ(quiz->getProgress(), progressBefore);
    EXPECT_GE(seen.size(), 10) << "the sequence was sampled";
    for (const QStringList& placed : seen)
        EXPECT_EQ(placed, tonicOnly);
}

} // namespace
