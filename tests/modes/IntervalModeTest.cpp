// The four interval quizzes on the real fretboard and staff: how each gives the pair before and after the
// answer, the answer from the panel's two kinds of button, which intervals each quiz asks, the wrong-answer
// flash, a recorded run, the one-string pair of Interval Ear Training, and the four modes in the controller.
#include "QuizRig.h"
#include "catalogue/QuizCatalogue.h"

#include "global/AppClass.h"
#include "instruments/staff/ImageButton.h"
#include "instruments/staff/KeySigPickerFrame.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "modes/IntervalAnswerPanel.h"
#include "modes/IntervalCanvas.h"
#include "modes/IntervalMode.h"
#include "modes/NoteCanvas.h"
#include "modes/NoteQuizModeFrame.h"
#include "modes/NoteQuizModePanel.h"
#include "modes/quizRules/IntervalQuizzes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <set>

namespace {

using quiztest::QuizRig;
using quiztest::strummedPair;

// The values take part in sums, so their order matters: modeLabel() counts from INTERVAL_NAMES
// with type - 1, and the quiz numbers start at 400 + 100 * type. FRETS is 3, which gives 700 for
// its first quiz and 706 for its seventh.
constexpr int NAMES = IntervalMode::NAMES_TESTING;
constexpr int NOTATION = IntervalMode::NOTATION_TESTING;
constexpr int FRETS = IntervalMode::FRETS_TESTING;
constexpr int EAR = IntervalMode::EAR_TRAINING_TESTING;

// Relies on the four interval entries of ModeId standing next to each other in the order of the
// testing types: type 1 gives INTERVAL_NAMES itself, type 3 the entry two further on.
QString modeLabel(int typeOfTesting) {
    return QString(QuizCatalogue::menuLabel(
        static_cast<QuizCatalogue::ModeId>(QuizCatalogue::INTERVAL_NAMES + typeOfTesting - 1)));
}

/// An interval mode with its victory sound in the log ("play victory").
class TestIntervalMode : public IntervalMode {
public:
    TestIntervalMode(StrumvalenMain& control, NoteZoneSheetMusic* sheet, NoteZoneInstrument* fretboard, int testing,
                     QStringList& callLog)
        : IntervalMode(control, modeLabel(testing), sheet, fretboard, nullptr, nullptr, testing), log(callLog) {}

    using NoteQuizMode::intervalsToUse;

protected:
    // Playing this clip adds a line to the same log as the guitar samples, so a test can count how
    // often a run ended in victory.
    std::shared_ptr<AudioClip> getVictoryClip() override {
        return std::make_shared<RecordingClip>(QStringLiteral("victory"), log);
    }

private:
    // Only a reference: the list belongs to the rig, which has to outlive the mode.
    QStringList& log;
};

// The short form, such as "M3" or "d5". The tests compare intervals by this text, so A4 and d5
// count as different here.
QString text(const Interval& interval) {
    return QString::fromStdString(interval.toString());
}

/// The panel's two labels that name `interval`: its quality ("M") and its number ("3").
std::pair<QString, QString> labelsOf(const Interval& interval) {
    // The split holds because the quality is a single letter: "P4" becomes "P" and "4", and
    // whatever follows the first letter is the number.
    const QString name = text(interval);
    return {name.left(1), name.mid(1)};
}

// Tests call start() first, since the helpers below reach the panel, the button and the question
// through `mode`. From then on a question goes round in a fixed cycle: the pair is open, two
// button presses judge it, and next() opens another pair.
class IntervalModeTest : public ::testing::Test {
protected:
    /// The mode of `typeOfTesting`, made and switched to as the controller does.
    TestIntervalMode& start(int typeOfTesting, unsigned seed = 5) {
        // A second start() in one test destroys the previous mode in this assignment. The listener
        // holds a plain pointer to it, so that pointer is renewed straight afterwards, before
        // anything else can use it.
        mode = std::make_unique<TestIntervalMode>(rig.control, rig.sheet.get(), &rig.guitar, typeOfTesting, rig.log);
        rig.listener.mode = mode.get();
        // The seed has to be set before clear() and reinit(), so that whatever they draw at random
        // is the same in each run of the test.
        mode->seedRandom(seed);
        mode->clear();
        mode->reinit();
        return *mode;
    }

    IntervalAnswerPanel& panel() const { return *mode->getFrame()->getAnswerPanel(); }
    ImageButton& nextButton() const { return *mode->getFrame()->getPanel()->getNextButton(); }
    // Returned by value, so a caller can keep the interval after the mode has moved on. It needs a
    // question to exist, as the pointer is followed unchecked.
    Interval asked() const { return *mode->getQuestionInterval(); }

    /// Clicks the panel's button `label`.
    void press(const QString& label) {
        for (int i = 0; i < IntervalAnswerPanel::NUM_BUTTONS; ++i) {
            if (panel().getButton(i)->text() == label) {
                QTest::mouseClick(panel().getButton(i), Qt::LeftButton);
                return;
            }
        }
        // This failure does not end the test. The press is simply missing, so later checks in the
        // same test are likely to fail too.
        ADD_FAILURE() << "no button " << label.toStdString();
    }
    void answer(const QString& quality, const QString& number) {
        press(quality);
        press(number);
    }
    // Judged on the second press. On a pair that is already open this adds one to the progress.
    void answerRight() {
        const auto [quality, number] = labelsOf(asked());
        answer(quality, number);
    }
    /// A wrong quality with the right number.
    void answerWrong() {
        // The quality becomes "d", or "A" when it was "d" already: M3 is answered d3, and d5 is
        // answered A5. Keeping the number matters for the tritone, because d5 answered A4 would
        // count as right in the modes that do not write the pair.
        const auto [quality, number] = labelsOf(asked());
        answer(quality == QLatin1String("d") ? QStringLiteral("A") : QStringLiteral("d"), number);
    }
    // Works only after a judgement, since the button is disabled while a pair is open.
    void next() {
        QTest::mousePress(&nextButton(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&nextButton(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    /// Answers right and moves on until the open question's interval is `wanted`; false when it never comes.
    bool askUntil(const QString& wanted) {
        // Each pair passed over is answered right and counts, and a full run may even end on the
        // way. Callers therefore read the progress after this call, not before it. On success the
        // wanted pair is still open and unanswered.
        for (int i = 0; i < 400; ++i) {
            if (text(asked()) == wanted)
                return true;
            answerRight();
            next();
        }
        return false;
    }
    /// The intervals asked in `count` questions.
    std::set<QString> askedIn(int count) {
        // Repeats collapse in the set, so its size says how many different intervals came up. One
        // more question is open on return, and its interval is not included.
        std::set<QString> seen;
        for (int i = 0; i < count; ++i) {
            seen.insert(text(asked()));
            answerRight();
            next();
        }
        return seen;
    }
    // Adds up the notes over the groups of the first measure, up to the first null group. A pair
    // written as one chord and a pair written as two single notes both give 2.
    int notesOnStaff() const {
        const Measure* measure = rig.sheet->getMeasure(0);
        int count = 0;
        for (int g = 0; measure->getNG(g); ++g)
            count += measure->getNG(g)->getNumberNotes();
        return count;
    }
    // A canvas counts as showing something when its picture differs from that of a fresh one. The
    // fresh canvas must have the panel's size, 60 by 28, because pictures of different sizes are
    // never equal.
    static bool shows(const NoteCanvas& canvas) { return canvas.buffer() != NoteCanvas(60, 28).buffer(); }

    // Declared before `mode` and so destroyed after it: the mode keeps references to the rig's
    // controller, sheet, fretboard and log.
    QuizRig rig;
    std::unique_ptr<TestIntervalMode> mode;
};

TEST_F(IntervalModeTest, PairIsGivenItsOwnWayFirstAndEveryWayAfterTheAnswer) {
    // Each row has exactly one true flag, the one way in which that quiz gives its pair. The other
    // three must stay empty until the answer.
    struct Case {
        int type;
        bool names, staff, fretboard, sound; // given before the answer
    };
    const Case cases[] = {
        {NAMES, true, false, false, false},
        {NOTATION, false, true, false, false},
        {FRETS, false, false, true, false},
        {EAR, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(modeLabel(c.type).toStdString());
        start(c.type);
        // The first pair is used up, so that the checks look at one opened by the Next button. The
        // log is cleared between the answer and next(), which keeps the sounds of the first answer
        // out of the count.
        answerRight();
        rig.log.clear();
        next(); // the next pair, presented from scratch
        ASSERT_EQ(mode->getState(), NoteQuizMode::JUST_QUERIED);
        EXPECT_EQ(shows(*panel().getNoteHiCanvas()) && shows(*panel().getNoteLoCanvas()), c.names);
        EXPECT_EQ(notesOnStaff(), c.staff ? 2 : 0);
        EXPECT_EQ(rig.guitar.getPlacedNotes().size(), c.fretboard ? 2u : 0u);
        // At least two, not exactly two: the notes sound one after the other, and a pair on two
        // strings is then strummed as well, which adds more "play S" lines.
        EXPECT_EQ(rig.log.filter(QStringLiteral("play S")).size() >= 2, c.sound);
        EXPECT_EQ(panel().getIntervalCanvas()->buffer(), IntervalCanvas(111, 40).buffer()) << "no interval yet";

        // Cleared again so that only the sounds caused by the answer are counted. Ear training has
        // already played its pair and must add fewer than two here, while the other three play it
        // now.
        rig.log.clear();
        answerRight();
        EXPECT_TRUE(shows(*panel().getNoteHiCanvas()) && shows(*panel().getNoteLoCanvas()));
        EXPECT_EQ(notesOnStaff(), 2);
        EXPECT_EQ(rig.guitar.getPlacedNotes().size(), 2u);
        EXPECT_EQ(rig.log.filter(QStringLiteral("play S")).size() >= 2, !c.sound) << "sounded once only";
        // The expected picture is drawn on a separate canvas of the same size, so the comparison
        // covers exactly what the display shows for this interval.
        IntervalCanvas right(111, 40);
        right.setInterval(asked());
        EXPECT_EQ(panel().getIntervalCanvas()->buffer(), right.buffer());
    }
}

TEST_F(IntervalModeTest, AnswerIsJudgedWhenTheSecondKindOfButtonArrivesInEitherOrder) {
    // The asked interval is M3 in each row. In the last row 2 takes the place of 3 before the
    // quality arrives, so the answer judged is M2 and it is wrong.
    struct Case {
        const char* what;
        QStringList presses;
        bool right;
    };
    const Case cases[] = {
        {"quality then number", lines({"M", "3"}), true},
        {"number then quality", lines({"3", "M"}), true},
        {"a second quality replaces the first", lines({"m", "M", "3"}), true},
        {"a second number replaces the first", lines({"3", "2", "M"}), false},
    };
    start(NOTATION); // quiz 0 asks M2, M3, P4, P5 and P8
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(askUntil(QStringLiteral("M3")));
        const int before = mode->getProgress();
        // The state is checked before each press, including the last, so a judgement may come only
        // with the final one. In the three-press rows this proves that two buttons of the same
        // kind do not make an answer.
        for (int i = 0; i < c.presses.size(); ++i) {
            EXPECT_EQ(mode->getState(), NoteQuizMode::JUST_QUERIED) << "judged too early";
            EXPECT_TRUE(nextButton().getDisabled());
            press(c.presses[i]);
        }
        EXPECT_EQ(mode->getState(), NoteQuizMode::NEED_CLICK);
        EXPECT_EQ(mode->getProgress(), before + (c.right ? 1 : 0));
        EXPECT_FALSE(nextButton().getDisabled());
        // Leaves a fresh pair open, which askUntil() in the next row needs, and which the lone
        // number after the loop is pressed on.
        next();
    }
    // After a judgement a new pair needs both kinds anew: a lone number does not answer it.
    press(QStringLiteral("3"));
    EXPECT_EQ(mode->getState(), NoteQuizMode::JUST_QUERIED);
}

// A tritone can be spelled A4 or d5. By ear or on the frets the two cannot be told apart, so
// either is accepted; on the staff or in note names the spelling is visible and has to match.
TEST_F(IntervalModeTest, TritoneSpellingsCountAsOneOnlyWhereThePairIsNotWritten) {
    struct Case {
        int type;
        const char* asked;
        const char* answered;
        bool right;
    };
    // The last row marks the limit of the tolerance: A4 answered P4 is wrong even in ear training.
    const Case cases[] = {
        {EAR, "A4", "d5", true},       {EAR, "d5", "A4", true},    {FRETS, "d5", "A4", true},
        {NOTATION, "A4", "d5", false}, {NAMES, "d5", "A4", false}, {EAR, "A4", "P4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(modeLabel(c.type).toStdString() + " " + c.asked + " answered " + c.answered);
        start(c.type);
        mode->intervalItem(2)->trigger(); // P4, A4, d5, P5, M6, m7
        ASSERT_TRUE(askUntil(QLatin1String(c.asked)));
        // The search result is used without a check for the end, so every `answered` text in the
        // table must occur in Intervals2. The A4, d5 and P4 used here do.
        const auto [quality, number] =
            labelsOf(*std::find_if(IntervalQuizzes::Intervals2.begin(), IntervalQuizzes::Intervals2.end(),
                                   [&](const Interval& i) { return text(i) == QLatin1String(c.answered); }));
        // Read only now, because askUntil() may have raised the progress by answering other pairs.
        const int before = mode->getProgress();
        answer(quality, number);
        EXPECT_EQ(mode->getProgress(), before + (c.right ? 1 : 0));
    }
}

TEST_F(IntervalModeTest, IntervalNamesLeavesOutTheSecondOctaveAndTheOctaveDigits) {
    // Draws the expected name on a canvas of its own. Octave digits are switched off before the
    // note is set, and copy() gives a picture that does not depend on the local canvas.
    const auto named = [](const Note& note, bool octaveDigit) {
        NoteCanvas canvas(60, 28);
        if (!octaveDigit)
            canvas.dontUseOctaveNums();
        canvas.setMouseNoteOcc(note);
        return canvas.buffer().copy();
    };
    for (int type : {NAMES, NOTATION}) {
        SCOPED_TRACE(modeLabel(type).toStdString());
        start(type);
        // The names quiz offers items 0 to 4 only; the notation quiz has them all enabled.
        for (int i = 0; i < IntervalQuizzes::NUM_QUIZZES; ++i)
            EXPECT_EQ(mode->intervalItem(i)->isEnabled(), type != NAMES || i < 5) << "quiz " << i;
        // Pairs in both orders: the note higher on the staff is the upper name.
        for (int i = 0; i < 8; ++i) {
            if (type == NOTATION)
                answerRight(); // the names are given after the answer
            // These refer to the mode's current pair, so they are fetched anew for each question
            // and not used after next().
            const NoteOcc& question = *mode->getQuestion();
            const NoteOcc& tonic = *mode->getTonic();
            const bool questionHigher = question.getSP() > tonic.getSP();
            EXPECT_EQ(panel().getNoteHiCanvas()->buffer(), named(questionHigher ? question : tonic, type != NAMES));
            EXPECT_EQ(panel().getNoteLoCanvas()->buffer(), named(questionHigher ? tonic : question, type != NAMES));
            // The names quiz shows its names before the answer, so it is answered only after the
            // comparison. Either way each pair has been answered once when next() is called.
            if (type == NAMES)
                answerRight();
            next();
        }
    }
}

// Written pairs can show unusual spellings, while a pair on the frets has only its sound, so there
// the quiz keeps to the plain list.
TEST_F(IntervalModeTest, AllIntervalsInOctaveAsksEverySpellingOnlyWhereThePairIsWritten) {
    const auto textsOf = [](std::span<const Interval> list) {
        std::set<QString> names;
        for (const Interval& interval : list)
            names.insert(text(interval));
        return names;
    };
    start(NOTATION, 11);
    mode->intervalItem(4)->trigger();
    const std::set<QString> written = askedIn(300);
    // Either of these two is enough to show that the wider list is in use. The loop below then
    // checks only that nothing outside that list was asked, since 300 draws need not meet every
    // spelling.
    EXPECT_TRUE(written.count(QStringLiteral("d3")) || written.count(QStringLiteral("A6")));
    for (const QString& name : written)
        EXPECT_TRUE(textsOf(IntervalQuizzes::Intervals4all).count(name)) << name.toStdString();

    start(FRETS, 11);
    mode->intervalItem(4)->trigger();
    const std::set<QString> placed = askedIn(300);
    // Here the sets must be equal, so each of the thirteen has to turn up within the 300
    // questions. That depends on the draws, which the seed 11 keeps the same.
    EXPECT_EQ(placed, textsOf(IntervalQuizzes::Intervals4)) << "all thirteen, and nothing else";
}

/// Writes each pause into the rig's log with the colour the interval display shows meanwhile.
class WatchingClock : public FakeClock {
public:
    // Takes a function and not a pointer, because the clock is made before the mode whose display
    // it watches. The function is called at each pause, so the mode must exist by the first one.
    WatchingClock(QStringList& callLog, std::function<const IntervalCanvas*()> watched)
        : log(callLog), canvas(std::move(watched)) {}
    void sleep(int ms) override {
        FakeClock::sleep(ms);
        // One pixel stands for the whole display: half-way down its 40 rows and near the right end
        // of its 111 columns. If it has the error colour, the line reads "pause 250 red",
        // otherwise just "pause 250".
        const QRgb middle = canvas()->buffer().pixel(100, 20);
        log << QStringLiteral("pause %1%2")
                   .arg(ms)
                   .arg(middle == AppClass::ERROR_COLOR.rgb() ? QLatin1String(" red") : QLatin1String());
    }

private:
    QStringList& log;
    std::function<const IntervalCanvas*()> canvas;
};

// Uses no fixture, since it needs a clock of its own. The order of construction counts: the rig
// supplies the log, the still empty `mode` is captured by reference, and the clock is in place
// before the mode is built.
TEST(IntervalModeFlashTest, WrongAnswerFlashesRedForAQuarterSecondThenShowsTheRightIntervalAndThePair) {
    QuizRig rig(false);
    std::unique_ptr<TestIntervalMode> mode;
    WatchingClock clock(rig.log, [&] { return mode->getFrame()->getAnswerPanel()->getIntervalCanvas(); });
    mode = std::make_unique<TestIntervalMode>(rig.control, rig.sheet.get(), &rig.guitar, NAMES, rig.log);
    rig.listener.mode = mode.get();
    mode->seedRandom(5);
    mode->clear();
    mode->reinit();
    const Interval asked = *mode->getQuestionInterval();
    const NoteOcc tonic(*mode->getTonic());
    const NoteOcc question(*mode->getQuestion());
    // M2 is the wrong answer unless it is the right one, in which case M3 is. Both have the
    // quality "M", so the first click below is the same in either case.
    const QString wrong = text(asked) == QLatin1String("M2") ? QStringLiteral("M3") : QStringLiteral("M2");

    rig.log.clear();
    IntervalAnswerPanel& panel = *mode->getFrame()->getAnswerPanel();
    QTest::mouseClick(panel.getButton(2), Qt::LeftButton); // "M"
    // The number buttons follow the qualities: 2 is button 4 + 2 = 6 and 3 is button 7.
    QTest::mouseClick(panel.getButton(4 + wrong.mid(1).toInt()), Qt::LeftButton);

    // Sample names count strings from 1 while the rig counts from 0, hence the + 1: string 0 gives
    // a name starting with "S1".
    const QString tonicSound = QStringLiteral("S%1%2").arg(rig.stringOf(tonic) + 1).arg(tonic.getAn());
    const QString questionSound = QStringLiteral("S%1%2").arg(rig.stringOf(question) + 1).arg(question.getAn());
    QStringList sounds;
    // Drawing lines are left out here, so the sequence compared is sound and time alone. The place
    // of the drawing is checked separately further down.
    for (const QString& line : rig.timeline()) {
        if (line.startsWith(QLatin1String("pause")) || line.startsWith(QLatin1String("play")) ||
            line.startsWith(QLatin1String("stop")))
            sounds << line;
    }
    const QString play = QStringLiteral("play ");
    const QString stop = QStringLiteral("stop ");
    QStringList expected{QStringLiteral("pause 250 red"),
                         play + tonicSound,
                         QStringLiteral("pause 500"),
                         stop + tonicSound,
                         play + questionSound,
                         QStringLiteral("pause 500"),
                         stop + questionSound};
    // One string cannot sound two notes at once, so the strum and its 750 ms pause are expected
    // only when the notes lie on different strings.
    if (rig.stringOf(tonic) != rig.stringOf(question)) {
        expected << strummedPair(tonicSound, questionSound) << QStringLiteral("pause 750") << stop + tonicSound
                 << stop + questionSound;
    }
    EXPECT_EQ(sounds, expected);
    // The pair was placed on the fretboard after the flash, before it sounded.
    const QStringList timeline = rig.timeline();
    // If nothing was drawn, this is the end of the list, and its distance from the start is
    // greater than the index of any sound, so the second check below fails as it should.
    const auto firstDraw = std::find_if(timeline.begin(), timeline.end(),
                                        [](const QString& line) { return line.startsWith(QLatin1String("draw ")); });
    EXPECT_GT(firstDraw - timeline.begin(), timeline.indexOf(QStringLiteral("pause 250 red")));
    EXPECT_LT(firstDraw - timeline.begin(), timeline.indexOf(play + tonicSound));

    IntervalCanvas right(111, 40);
    right.setInterval(asked);
    EXPECT_EQ(panel.getIntervalCanvas()->buffer(), right.buffer());
    EXPECT_EQ(mode->getProgress(), 0);
    EXPECT_EQ(mode->getTotalWrongAnswers(), 1);
}

TEST_F(IntervalModeTest, WholeRunRecordsOnePassInItsQuizWithTheKey) {
    start(FRETS);
    mode->intervalItem(3)->trigger(); // quiz 703
    rig.sheet->showKeySigPicker();
    rig.sheet->getKeySigPicker()->keyNameItem(9)->trigger(); // D major: two sharps
    // The counts below rest on this 20: one wrong answer, which does not move the bar, and then
    // twenty right ones.
    ASSERT_EQ(mode->getMaxProgress(), 20);
    ASSERT_EQ(mode->getProgress(), 0);
    answerWrong();
    next();
    answerRight();
    // next() comes before each answer, so the loop stops with the twentieth right answer judged
    // and its pair still shown. That is the moment at which the records are read.
    while (mode->getProgress() < mode->getMaxProgress()) {
        next();
        answerRight();
    }
    EXPECT_EQ(rig.log.filter(QStringLiteral("play victory")).size(), 1);
    // All quizzes are read, not just number 3, to prove that the run was booked in one record and
    // left the others at zero.
    for (int quiz = 0; quiz < IntervalQuizzes::NUM_QUIZZES; ++quiz) {
        SCOPED_TRACE(quiz);
        const QuizTally& record = rig.tallyOf(*mode, quiz);
        EXPECT_EQ(record.getID(), 700 + quiz);
        EXPECT_EQ(record.getTimesPassed(), quiz == 3 ? 1 : 0);
        EXPECT_EQ(record.getGoodEver(), quiz == 3 ? 20 : 0);
        EXPECT_EQ(record.getBadEver(), quiz == 3 ? 1 : 0);
        // The bit for a key is 7 plus its sharps: D major has two, so the mask is 1 << 9 = 512.
        EXPECT_EQ(record.getKeyMask(), quiz == 3 ? 1 << (7 + 2) : 0);
    }
    EXPECT_EQ(mode->getTotalCorrectAnswers(), 0) << "counted into the record";
    // The bar stays full until the student moves on.
    EXPECT_EQ(mode->getProgress(), 20);
    // Only moving on empties the bar and opens the first pair of a new run.
    next();
    EXPECT_EQ(mode->getProgress(), 0);
    EXPECT_EQ(mode->getState(), NoteQuizMode::JUST_QUERIED);
}

TEST_F(IntervalModeTest, EarTrainingPairOnOneStringIsHeardInTurnAndWrittenInTwoGroups) {
    start(EAR, 2);
    mode->intervalItem(1)->trigger(); // the small intervals, often on one string
    // Passes over pairs until both notes fall on one string, 200 at most. Running out is caught by
    // the assertion after the loop.
    for (int i = 0; i < 200 && rig.stringOf(*mode->getQuestion()) != rig.stringOf(*mode->getTonic()); ++i) {
        answerRight();
        next();
    }
    // Copies, so the expected sounds and staff notes do not depend on what the mode does with its
    // own pair later.
    const NoteOcc tonic(*mode->getTonic());
    const NoteOcc question(*mode->getQuestion());
    ASSERT_EQ(rig.stringOf(tonic), rig.stringOf(question));

    // "Play Again" gives the pair as it was asked: one note, then the other, never together.
    rig.log.clear();
    mode->doAction(QString(NoteQuizModePanel::PLAY_AGAIN));
    // Stopping after the replay has ended still stops both samples, which accounts for the last
    // two "stop" entries in the expected list.
    mode->doAction(QString(NoteQuizModePanel::STOP_THAT));
    const int s = rig.stringOf(tonic) + 1;
    const QString t = QStringLiteral("S%1%2").arg(s).arg(tonic.getAn());
    const QString q = QStringLiteral("S%1%2").arg(s).arg(question.getAn());
    const QString pause = QStringLiteral("pause 500");
    const QString play = QStringLiteral("play ");
    const QString stop = QStringLiteral("stop ");
    EXPECT_EQ(rig.timeline(), QStringList({play + t, pause, stop + t, play + q, pause, stop + q, stop + t, stop + q}));

    answerRight();
    const Measure& measure = *rig.sheet->getMeasure(0);
    // An assertion that ends the test, because the second group is dereferenced below. The tonic
    // must be in the first group and the question in the second, the order in which they were
    // heard.
    ASSERT_NE(measure.getNG(1), nullptr);
    EXPECT_EQ(measure.getNG(0)->getNumberNotes(), 1);
    EXPECT_EQ(measure.getNG(0)->getNNOAt(0)->getFn(), tonic.getFn());
    EXPECT_EQ(measure.getNG(1)->getNumberNotes(), 1);
    EXPECT_EQ(measure.getNG(1)->getNNOAt(0)->getFn(), question.getFn());
}

TEST_F(IntervalModeTest, OptionsRestartTheRunAndTheInstrumentsTakeNoAnswers) {
    start(FRETS);
    struct Case {
        const char* what;
        QAction* item;
        int low, high;
    };
    // The rows build on each other: "a quiz" changes no position, so it still expects frets 5 to 9
    // from the row before. After the last row quiz 5 remains chosen, which the checks behind the
    // loop use.
    const Case cases[] = {
        {"Position V", mode->positionItem(1), 5, 9},
        {"a quiz", mode->intervalItem(5), 5, 9},
        {"Position XV", mode->positionItem(3), 15, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the progress to 1, so that the 0 after the trigger can only come from a restart.
        answerRight();
        ASSERT_EQ(mode->getProgress(), 1);
        rig.log.clear();
        c.item->trigger();
        EXPECT_TRUE(c.item->isChecked());
        EXPECT_EQ(mode->getProgress(), 0);
        EXPECT_EQ(mode->getState(), NoteQuizMode::JUST_QUERIED);
        EXPECT_TRUE(rig.log.contains(QStringLiteral("drawRange %1 %2").arg(c.low).arg(c.high)));
        // This quiz gives its pair on the fretboard, so the new, unanswered pair is already placed
        // and shows whether it keeps to the chosen position.
        for (const GuitarNoteOcc* placed : rig.guitar.getPlacedNotes()) {
            EXPECT_GE(placed->getFret(), c.low);
            EXPECT_LE(placed->getFret(), c.high);
        }
    }
    // The position change came after the quiz was chosen and must not have put the interval list
    // back.
    EXPECT_EQ(mode->intervalsToUse.size(), IntervalQuizzes::Intervals5.size());
    EXPECT_EQ(mode->quizNumber(5), 705);

    // Clicks and moves on either instrument change nothing, whether a pair is open or judged.
    for (int judged = 0; judged < 2; ++judged) {
        // The first round has an open pair and progress 0. The answer at the end of the round
        // judges it, so the second round runs with progress 1, which is why `judged` serves as the
        // expected value.
        const QuizState state = mode->getState();
        const auto placed = rig.guitar.getPlacedNotes().size();
        rig.log.clear();
        // Frets 16 and 17 lie within the position XV range of 15 to 19, so the clicks are not
        // ignored merely for being out of range.
        rig.click(0, 16);
        rig.click(3, 17);
        EXPECT_TRUE(rig.log.filter(QStringLiteral("play")).isEmpty());
        EXPECT_EQ(mode->getState(), state);
        EXPECT_EQ(mode->getProgress(), judged);
        EXPECT_EQ(rig.guitar.getPlacedNotes().size(), placed);
        answerRight();
    }
}

TEST(IntervalModeRegistrationTest, TheControllerKeepsEachModesOwnChoicesAndRecords) {
    sheettest::useProgramPictures();
    FakeClock clock;
    StrumvalenMain control{std::make_unique<quiztest::FixedScreenParts>()};
    control.go();
    // Switches by menu label and returns the mode now in use, or null if it is of another class.
    // The check inside does not stop the test, so the loop below asserts again before using the
    // pointer.
    const auto modeFor = [&](int type) {
        control.processModeChange(modeLabel(type));
        auto* mode = dynamic_cast<IntervalMode*>(control.getModeInUse());
        EXPECT_NE(mode, nullptr);
        return mode;
    };
    for (int type : {NAMES, NOTATION, FRETS, EAR}) {
        SCOPED_TRACE(modeLabel(type).toStdString());
        IntervalMode* mode = modeFor(type);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->getTypeOfTesting(), type);
        // Type 1 has 500 to 506 and type 4 has 800 to 806, so no two of the modes share a quiz
        // number.
        EXPECT_EQ(mode->quizNumber(0), 400 + 100 * type);
        EXPECT_EQ(mode->quizNumber(6), 406 + 100 * type);
        EXPECT_TRUE(mode->getFrame()->isVisible());
        EXPECT_EQ(mode->getFrame()->windowTitle(), modeLabel(type));
        EXPECT_TRUE(mode->modeMenuItem(QuizCatalogue::INTERVAL_NAMES + type - 1)->isChecked());
        EXPECT_EQ(mode->getState(), NoteQuizMode::JUST_QUERIED);
        // Nobody is logged on: three of the four are greyed in the Mode menu.
        EXPECT_EQ(mode->modeMenuItem(QuizCatalogue::INTERVAL_FRETS)->isEnabled(), false);
        EXPECT_EQ(mode->modeMenuItem(QuizCatalogue::INTERVAL_EAR_TRAINING)->isEnabled(), true);
    }

    IntervalMode* names = modeFor(NAMES);
    names->positionItem(2)->trigger();
    names->intervalItem(3)->trigger();
    // The answer is given through doIntervalAction(), with the same two texts the panel's buttons
    // carry, and brings the progress of this mode to 1.
    const auto [quality, number] = labelsOf(*names->getQuestionInterval());
    names->doIntervalAction(quality);
    names->doIntervalAction(number);
    IntervalMode* frets = modeFor(FRETS);
    frets->intervalItem(6)->trigger();
    // The names mode was set to position item 2 just before. The frets mode still has item 0, so
    // the choice is not shared.
    EXPECT_TRUE(frets->positionItem(0)->isChecked());

    // The same object comes back, not a new one. Its choices, progress and count of right answers
    // must therefore have survived the visit to the other mode.
    EXPECT_EQ(modeFor(NAMES), names);
    EXPECT_TRUE(names->positionItem(2)->isChecked());
    EXPECT_TRUE(names->intervalItem(3)->isChecked());
    EXPECT_EQ(names->getProgress(), 1);
    EXPECT_EQ(names->getTotalCorrectAnswers(), 1);
    EXPECT_EQ(modeFor(FRETS), frets);
    EXPECT_TRUE(frets->intervalItem(6)->isChecked());
    EXPECT_EQ(frets->quizNumber(6), 706);
}

} // namespace
