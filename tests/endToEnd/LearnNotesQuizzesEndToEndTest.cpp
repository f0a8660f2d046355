// The three quizzes on the Learn Notes base as a student takes them, chosen from the Mode menu and answered with
// real X input: a harmonic question answered on its harmonic place, which sounds an octave above the written
// note; a question only heard until it is answered; a tonic and a question note heard one after the other and
// then together, where a click on the tonic counts as wrong without a mark.
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/fretboard/FretboardSpots.h"
#include "instruments/fretboard/GuitarCanvas.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/LearnNotesMode.h"
#include "modes/NoteQuizModeFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

namespace {

/// Chooses `label` from the Mode menu and waits for its quiz to ask.
LearnNotesMode* chooseQuiz(RunningProgram& program, const QString& label) {
    if (!RunningProgram::chooseMenuItem(program.mode().modeMenu(), label))
        return nullptr;
    const bool shown = QTest::qWaitFor(
        [&] { return program.mode().getLabel() == label && program.mode().modeWindow->isVisible(); }, 5000);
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

/// Which notes of the pair sound in a stretch of the recording.
struct Heard {
    bool tonic = false;
    bool question = false;
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << "tonic " << (heard.tonic ? "heard" : "not heard") << ", question "
         << (heard.question ? "heard" : "not heard");
}

/// Tells which notes of a pair sound, without a threshold on any one partial: the guitar's samples let a note's
/// fundamental fade and swell while it sounds, and in a chord the other note may share its partials, so a
/// partial's strength neither starts nor ends a note reliably. Instead one note is cancelled (the sound minus
/// itself one period of that note earlier: whatever repeats at that period goes, the note with all of its
/// partials) and what is left is the other note, whichever partials they share; unless every partial of the
/// other is one of the cancelled note's, as for a note an octave above it.
class PairListener {
public:
    PairListener(std::vector<float> recording, int frameRate, const NoteOcc& tonic, const NoteOcc& question)
        : played(std::move(recording)), rate(frameRate), tonicHz(hzOf(tonic.getAn())),
          questionHz(hzOf(question.getAn())) {}

    std::size_t frames(double seconds) const { return static_cast<std::size_t>(seconds * rate); }
    double seconds(std::size_t frames) const { return static_cast<double>(frames) / rate; }

    /// What is heard in the SPAN frames from `frame`.
    Heard at(std::size_t frame) const {
        return {shareLeftWithout(frame, questionHz) >= HEARD, shareLeftWithout(frame, tonicHz) >= HEARD};
    }

    /// What is heard in the middle of the frames from `from` to `to`.
    Heard midway(std::size_t from, std::size_t to) const { return at((from + to - SPAN) / 2); }

    /// Where `which` starts, looking from `from` on for up to a second in steps of 25 ms; the end of the
    /// recording when it never does. A note is heard as soon as a little of it is in a span, so it starts about
    /// where the first span that hears it ends.
    std::size_t startOf(bool Heard::*which, std::size_t from) const {
        for (std::size_t frame = from; frame < from + frames(1.0); frame += frames(0.025)) {
            if (at(frame).*which)
                return frame + SPAN;
        }
        return played.size();
    }

private:
    static constexpr std::size_t SPAN = 4096; // 85 ms at 48000 frames a second
    /// A note is heard when cancelling the other leaves at least this share of the sound's level. A note alone
    /// leaves under a tenth of itself when cancelled; the other note of a chord, over a third.
    static constexpr double HEARD = 0.2;

    static double hzOf(int an) { return 440.0 * std::pow(2.0, (an - 69) / 12.0); }

    /// The level of the SPAN frames from `frame` once the note of `hz` is cancelled, as a share of their own
    /// level; the earlier frame falls between two and is read between them.
    double shareLeftWithout(std::size_t frame, double hz) const {
        const double period = rate / hz;
        double whole = 0.0;
        double left = 0.0;
        const auto first = std::max(frame, static_cast<std::size_t>(period) + 1);
        for (std::size_t i = first; i < std::min(frame + SPAN, played.size()); ++i) {
            const double back = static_cast<double>(i) - period;
            const auto before = static_cast<std::size_t>(back);
            const double between = back - static_cast<double>(before);
            const double earlier = played[before] * (1.0 - between) + played[before + 1] * between;
            whole += played[i] * played[i];
            left += (played[i] - earlier) * (played[i] - earlier);
        }
        return whole > 0.0 ? std::sqrt(left / whole) : 0.0;
    }

    std::vector<float> played;
    int rate;
    double tonicHz;
    double questionHz;
};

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == NoteQuizMode::NEED_CLICK; }, 3000));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == NoteQuizMode::NEED_CLICK; }, 3000));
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

    // Until a pair on two strings, not an octave apart, is presented from a click whose frame is known: a click
    // on the tonic answers (wrongly), the next click presents the next pair.
    auto string = [&](const NoteOcc* note) {
        NoteOcc copy(*note);
        return program.guitar().getStringFromNO(&copy);
    };
    std::size_t presentedAt = 0;
    bool known = false;
    // An octave's upper note has only partials its lower note has too, so nothing heard in the chord could tell
    // it from the lower note alone; such a pair is passed over like one on a single string.
    auto judgeable = [&] {
        const NoteOcc* tonic = quiz->getTonic();
        const NoteOcc* question = quiz->getQuestion();
        return string(question) != string(tonic) && std::abs(question->getAn() - tonic->getAn()) % 12 != 0;
    };
    for (int tries = 0; tries < 12 && !(known && judgeable()); ++tries) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == NoteQuizMode::JUST_QUERIED; }, 5000));
        ASSERT_TRUE(pointAt(program, *quiz->getTonic()));
        ASSERT_TRUE(XInput::click());
        ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == NoteQuizMode::NEED_CLICK; }, 5000));
        ASSERT_TRUE(program.waitForQuiet()); // the answer's sounds die away
        presentedAt = program.framesRendered();
        ASSERT_TRUE(XInput::click());
        ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == NoteQuizMode::JUST_QUERIED; }, 5000));
        known = true;
    }
    const NoteOcc tonic(*quiz->getTonic());
    const NoteOcc question(*quiz->getQuestion());
    ASSERT_TRUE(judgeable()) << "no pair on two strings, not an octave apart, in twelve questions";
    SCOPED_TRACE(tonic.toString() + " then " + question.toString());
    QTest::qWait(500);

    // The tonic, the question when it has sounded 500 ms, both when the question has; the press takes a moment to
    // arrive. Heard in the recording, those 500 ms are what the disk driver's pace makes of them: it runs up to
    // 14 % ahead of the clock, and falls well behind it on a loaded machine. The exact pauses are the mode test's;
    // here the order and rough spacing of what is heard.
    const std::vector<float> played = program.recording();
    const PairListener pair(played, program.rate(), tonic, question);
    const std::size_t tonicAt = program.onsetFrom(presentedAt);
    EXPECT_LT(pair.seconds(tonicAt - presentedAt), 0.4) << "the tonic sounds as soon as the pair is asked";
    // The tonic's attack does not cancel, nor does its damping at once when the question starts.
    const std::size_t questionAt = pair.startOf(&Heard::question, tonicAt + pair.frames(0.1));
    ASSERT_LT(questionAt, played.size()) << "the question is never heard";
    const std::size_t bothAt = pair.startOf(&Heard::tonic, questionAt + pair.frames(0.12));
    ASSERT_LT(bothAt, played.size()) << "the tonic is never heard again";
    EXPECT_EQ(pair.midway(tonicAt, questionAt), (Heard{true, false})) << "first the tonic alone";
    EXPECT_EQ(pair.midway(questionAt, bothAt), (Heard{false, true})) << "then the question alone";
    EXPECT_EQ(pair.at(bothAt + pair.frames(0.1)), (Heard{true, true})) << "then both together";
    for (const double apart : {pair.seconds(questionAt - tonicAt), pair.seconds(bothAt - questionAt)}) {
        EXPECT_GT(apart, 0.15);
        EXPECT_LT(apart, 0.8);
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiz->getState() == NoteQuizMode::NEED_CLICK; }, 5000));
    sampler.stop();
    EXPECT_EQ(quiz->getTotalWrongAnswers(), wrongBefore + 1);
    EXPECT_EQ(quiz->getProgress(), progressBefore);
    EXPECT_GE(seen.size(), 10) << "the sequence was sampled";
    for (const QStringList& placed : seen)
        EXPECT_EQ(placed, tonicOnly);
}

} // namespace
