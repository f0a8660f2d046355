// Relative Pitch on the real fretboard and staff: the tonic shown and both notes sounded, the string distance of
// each quiz, a click on the tonic, the staff after the answer, and the records of every run.
#include "QuizRig.h"

#include "instruments/common/NotationNoteOcc.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "modes/NoteQuizModeFrame.h"
#include "modes/RelativePitchMode.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <cstdlib>

namespace {

using quiztest::QuizRig;
using quiztest::strummedPair;

class RelativePitchModeTest : public ::testing::Test {
protected:
    RelativePitchModeTest() { rig.start(mode, 13); }

    const NoteOcc& question() const { return *mode.getQuestion(); }
    const NoteOcc& tonic() const { return *mode.getTonic(); }
    void answerRight() { rig.clickOn(question()); }
    void next() { rig.click(0, mode.getQuestion() ? rig.fretOf(question()) : 0); }
    bool onOneString() { return rig.stringOf(question()) == rig.stringOf(tonic()); }
    /// Asks until the pair lies on one string (or, with `one` false, on two).
    void askUntilOneString(bool one) {
        while (onOneString() != one) {
            answerRight();
            next();
        }
    }
    void completeRun() {
        answerRight();
        while (mode.getProgress() < mode.getMaxProgress()) {
            next();
            answerRight();
        }
    }
    /// The staff's note groups: "E4 G4" for a group of two.
    QStringList staffGroups() const {
        QStringList groups;
        const Measure* measure = rig.sheet->getMeasure(0);
        for (int g = 0; g < measure->getNumNoteGroups(); ++g) {
            QStringList notes;
            for (int i = 0; i < measure->getNG(g)->getNumberNotes(); ++i)
                notes << QString::fromStdString(measure->getNG(g)->getNNOAt(i)->toString());
            if (!notes.isEmpty())
                groups << notes.join(QLatin1Char(' '));
        }
        return groups;
    }
    QStringList placed() const {
        QStringList texts;
        for (const GuitarNoteOcc* place : rig.guitar.getPlacedNotes())
            texts << text(*place);
        return texts;
    }
    /// The sample of a pool entry on its string: "S164".
    QString sample(const NoteOcc& note) {
        return QStringLiteral("S%1%2").arg(rig.stringOf(note) + 1).arg(note.getAn());
    }
    /// A note as written: "F3(53)", without the place the fretboard adds.
    static QString text(const NoteOcc& note) { return QString::fromStdString(note.Note::toString()); }

    QuizRig rig;
    quiztest::LoggedVictory<RelativePitchMode> mode{rig.control, QStringLiteral("Relative Pitch"), rig.sheet.get(),
                                                    &rig.guitar, rig.log};
};

TEST_F(RelativePitchModeTest, MenusInOrderAndEveryRunIsRecorded) {
    EXPECT_EQ(quiztest::menuTexts(mode.getFrame()->menuBar()),
              lines({"File", "Mode", "Position: Open Position, Position V, Position X, Position XV, -, Show Position",
                     "String: QUIZ...On Same String, QUIZ...Within One String, QUIZ...Within Two Strings, "
                     "QUIZ...Within Three Strings, QUIZ...Within Four Strings, QUIZ...on All Strings",
                     "Accidentals: Use Key, Chromatic in Key", "Key Signature: Choose Key Signature..."}));
    EXPECT_EQ(quiztest::itemsOf(mode.getFrame()->menuBar()),
              lines({"Open Position", "Show Position", "QUIZ...On Same String", "Use Key"}));
    EXPECT_TRUE(mode.isInTestMode());

    // The position changes only the frets: the quiz recorded is the string distance's.
    mode.stringItem(2)->trigger();
    mode.positionItem(2)->trigger();
    EXPECT_TRUE(mode.isInTestMode());
    completeRun();
    EXPECT_EQ(rig.tallyOf(mode, 2).getID(), 402);
    EXPECT_EQ(rig.tallyOf(mode, 2).getTimesPassed(), 1);
    for (int other : {0, 1, 3, 4, 5})
        EXPECT_EQ(rig.tallyOf(mode, other).getTimesPassed(), 0);
}

TEST_F(RelativePitchModeTest, TonicLiesWithinEachQuizsStringDistance) {
    for (int item = 0; item < 6; ++item) {
        SCOPED_TRACE(item);
        mode.stringItem(item)->trigger();
        int farthest = 0;
        for (int i = 0; i < 120; ++i) {
            const int apart = std::abs(rig.stringOf(question()) - rig.stringOf(tonic()));
            EXPECT_LE(apart, item);
            EXPECT_NE(question().getAn(), tonic().getAn());
            farthest = std::max(farthest, apart);
            mode.queryUser();
        }
        EXPECT_EQ(farthest, item);
    }
}

TEST_F(RelativePitchModeTest, PairOnOneStringOrOnTwoIsSoundedShownAndAnswered) {
    struct Case {
        const char* what;
        int item;
        bool oneString;
    };
    const Case cases[] = {{"one string", 0, true}, {"two strings", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mode.stringItem(c.item)->trigger();
        askUntilOneString(c.oneString);
        // Tonic, then question note, then both together unless one string would have to sound both.
        const QString ts = sample(tonic());
        const QString qs = sample(question());
        QStringList expected{QStringLiteral("play ") + ts, QStringLiteral("pause 500"), QStringLiteral("stop ") + ts,
                             QStringLiteral("play ") + qs, QStringLiteral("pause 500"), QStringLiteral("stop ") + qs};
        if (!c.oneString)
            expected << strummedPair(ts, qs) << QStringLiteral("pause 750") << QStringLiteral("stop ") + ts
                     << QStringLiteral("stop ") + qs;
        const QStringList sounds = rig.log.filter(QRegularExpression(QStringLiteral("^(play|stop|pause) ")));
        EXPECT_EQ(sounds.mid(sounds.size() - expected.size()), expected);

        // Only the tonic is shown, on both instruments.
        const QString t = text(tonic());
        const QString q = text(question());
        EXPECT_EQ(staffGroups(), QStringList{t});
        EXPECT_EQ(placed(), QStringList{t});

        // After the answer the staff shows the question note: in a group of its own when on the tonic's string.
        answerRight();
        EXPECT_EQ(staffGroups(), c.oneString ? (QStringList{t, q}) : (QStringList{t + QLatin1Char(' ') + q}));

        // The next pair starts on an empty staff and fretboard.
        next();
        EXPECT_EQ(staffGroups(), QStringList{text(tonic())});
        EXPECT_EQ(placed(), QStringList{text(tonic())});
    }
}

TEST_F(RelativePitchModeTest, ClickOnTheTonicIsWrongWithoutAMark) {
    rig.log.clear();
    rig.clickOn(tonic());
    EXPECT_EQ(mode.getState(), NoteQuizMode::NEED_CLICK);
    EXPECT_EQ(mode.getProgress(), 0);
    EXPECT_EQ(mode.getTotalWrongAnswers(), 1);
    EXPECT_TRUE(rig.log.filter(QRegularExpression(QStringLiteral("^draw .*S$"))).isEmpty())
        << rig.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(placed(), QStringList{text(tonic())});
    // The right places are marked and the question sounds.
    EXPECT_FALSE(rig.guitar.getMouseMarks().empty());
    EXPECT_EQ(rig.log.filter(QStringLiteral("pause ")), lines({"pause 500", "pause 1000"}));
}

} // namespace
