// The quiz engine on the real fretboard and staff: the question pool under each accidental rule, the length of a
// run, the choice of question notes and tonics, the picture-button commands, and the scoring of a whole run.
#include "ProbeQuizMode.h"
#include "QuizRig.h"

#include "modes/NoteCanvas.h"
#include "modes/NoteQuizModePanel.h"
#include "modes/ProgressCanvas.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>

namespace {

using quiztest::QuizRig;

/// The written form without register: "Cs", "Bff".
QString spelling(const Note& note) {
    // Rebuilding a plain Note from getFn() drops the register and the place on the neck, so C4 and
    // C5 both read "C".
    return QString::fromStdString(Note(note.getFn()).toString());
}

// Keeps the pool's order and any duplicates, so a joined comparison pins the sequence as well as
// the set of forms.
QStringList spellings(const std::vector<NoteOcc>& pool) {
    QStringList names;
    for (const NoteOcc& entry : pool)
        names << spelling(entry);
    return names;
}

// The tests drive the mode as a student would: the rig's clicks reach the quiz through the
// listener, and what the quiz asks, plays and pauses for is read back from the rig's log. The
// helpers follow the cycle of a run: a click answers the current question, and the click after it
// asks the next one.
class NoteQuizModeTest : public ::testing::Test {
protected:
    NoteQuizModeTest() {
        rig.listener.mode = &quiz;
        // A fixed seed makes the random questions the same on each run of the tests, so a failure
        // can be repeated.
        quiz.seedRandom(1);
    }

    // Dereferences without a check, so call it only while a question stands. After a query that
    // finds no workable question, getQuestion() is null.
    const NoteOcc& question() const { return *quiz.getQuestion(); }
    int stringOf(const NoteOcc& note) { return rig.stringOf(note); }
    void answerRight() { rig.clickOn(question()); }
    /// A place on the question's string a fret away: another pitch.
    void answerWrong() {
        // Steps down a fret so the click stays on the neck, and up only from the open string: fret
        // 4 gives 3, fret 0 gives 1. Either way the pitch is a semitone off.
        const int fret = rig.fretOf(question());
        rig.click(stringOf(question()), fret == 0 ? 1 : fret - 1);
    }
    /// Any click once an answer was judged asks the next question.
    void next() { rig.click(0, 0); }
    // Counts over the whole log since it was last cleared, so tests take the count beforehand and
    // compare the difference.
    int asked() const { return static_cast<int>(rig.log.filter(QStringLiteral("ask ")).size()); }

    // Must be declared before the quiz, which is built from the rig's control, sheet, guitar and
    // log. Members are destroyed in reverse order, so the rig also outlives the quiz.
    QuizRig rig;
    ProbeQuizMode quiz{rig.control, rig.sheet.get(), &rig.guitar, rig.log};
};

TEST_F(NoteQuizModeTest, PoolHoldsTheWrittenFormsEachAccidentalRuleAsksFor) {
    // String 3 (index 2), frets 5 to 9: C4, C#4, D4, D#4, E4. String 2 also plays them, so their occurrence
    // numbers are not 0, and each form must keep its place's.
    struct Case {
        const char* rule;
        AccidentalRule accAttack;
        int accToUse;
        int keyTonic;
        const char* expected;
    };
    using G = NoteQuizMode;
    // The expected forms run fret by fret. For naturals, sharps and flats, fret 5 gives C and Bs,
    // fret 6 gives Cs and Df, fret 7 gives D alone, fret 8 gives Ds and Ef, and fret 9 gives E and
    // Ff. With every form allowed, each of the five frets has three names, fifteen in all.
    const Case cases[] = {
        {"key of C", G::USE_IMPLIED_KEY, 0, Note::C, "C D E"},
        {"key of E", G::USE_IMPLIED_KEY, 0, Note::E, "Cs Ds E"},
        {"naturals, sharps, flats", G::USE_NAT_SHARP_FLAT, 0, Note::C, "C Bs Cs Df D Ds Ef E Ff"},
        {"every form", G::USE_ALL_35, 0, Note::C, "C Dff Bs Cs Df Bss Css D Eff Ds Ef Fff Dss E Ff"},
        {"only double sharps", G::USE_SPECIFIC_ACC, 2, Note::C, "Bss Css Dss"},
        {"only sharps", G::USE_SPECIFIC_ACC, 1, Note::C, "Bs Cs Ds"},
        {"only naturals", G::USE_SPECIFIC_ACC, 0, Note::C, "C D E"},
        {"only flats", G::USE_SPECIFIC_ACC, -1, Note::C, "Df Ef Ff"},
        {"only double flats", G::USE_SPECIFIC_ACC, -2, Note::C, "Dff Eff Fff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        quiz.choose(2, 5, 9, c.accAttack, c.accToUse);
        // The key has to be in place before newQuery() builds the pool. In E major the window
        // keeps C#4, D#4 and E4, at frets 6, 8 and 9.
        quiz.keyToUse = Scale(Note(c.keyTonic), Scale::MAJOR);
        quiz.newQuery();
        EXPECT_EQ(spellings(quiz.getQuizNotes()).join(QLatin1Char(' ')), QLatin1String(c.expected));
        for (const NoteOcc& entry : quiz.getQuizNotes()) {
            EXPECT_EQ(stringOf(entry), 2) << spelling(entry).toStdString();
            // The open string at index 2 sounds pitch 55, so pitch 60 belongs at fret 5. Bs has
            // the same pitch as C4 and must therefore give fret 5 too, not a place worked out from
            // its letter.
            EXPECT_EQ(rig.fretOf(entry), entry.getAn() - 55);
        }
    }

    // Each place once, as the fretboard spells it: one entry per fret.
    quiz.choose(2, 5, 9, NoteQuizMode::USE_7NAT_5ACC);
    quiz.newQuery();
    std::vector<int> pitches;
    for (const NoteOcc& entry : quiz.getQuizNotes())
        pitches.push_back(entry.getAn());
    EXPECT_EQ(pitches, (std::vector<int>{60, 61, 62, 63, 64}));
}

TEST_F(NoteQuizModeTest, AllStringsPoolRunsFromTheSixthStringUp) {
    quiz.choose(-1, 0, 4, NoteQuizMode::USE_7NAT_5ACC);
    quiz.newQuery();
    const std::vector<NoteOcc>& pool = quiz.getQuizNotes();
    ASSERT_EQ(pool.size(), 30u);
    // Five frets on each of six strings make 30 entries, so i / 5 picks the string and i % 5 the
    // fret. Entry 0 is string index 5 open, entry 7 is string index 4 at fret 2, and entry 29 is
    // string index 0 at fret 4.
    for (size_t i = 0; i < pool.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stringOf(pool[i]), 5 - static_cast<int>(i / 5));
        EXPECT_EQ(rig.fretOf(pool[i]), static_cast<int>(i % 5));
    }
}

TEST_F(NoteQuizModeTest, RunLengthIsThreePerEntryBetweenSixAndTwenty) {
    // Three times the entries, held between the two limits: 1 entry would give 3 and is raised to
    // 6, 3 entries give 9, and 7 would give 21 and are cut to 20. An empty pool still reports the
    // lower limit.
    const std::pair<int, int> cases[] = {{0, 6}, {1, 6}, {2, 6}, {3, 9}, {6, 18}, {7, 20}};
    for (const auto& [entries, expected] : cases) {
        SCOPED_TRACE(entries);
        if (entries == 0)
            quiz.choose(0, 20, 24, NoteQuizMode::USE_7NAT_5ACC); // past the last fret
        else
            quiz.choose(0, 0, entries - 1, NoteQuizMode::USE_7NAT_5ACC);
        quiz.newQuery();
        EXPECT_EQ(static_cast<int>(quiz.getQuizNotes().size()), entries);
        EXPECT_EQ(quiz.getMaxProgress(), expected);
    }
}

TEST_F(NoteQuizModeTest, TwoPitchesNeverRepeatAtOnceAndOnePitchRepeatsWithoutHanging) {
    // E4 and F4, each written two ways: stepping past a repeat may land on the same pitch's other form first.
    quiz.choose(0, 0, 1, NoteQuizMode::USE_NAT_SHARP_FLAT);
    quiz.newQuery();
    ASSERT_EQ(quiz.getQuizNotes().size(), 4u);
    std::set<QString> forms;
    int last = question().getAn();
    for (int i = 0; i < 100; ++i) {
        quiz.queryUser();
        // Compares pitch, not spelling: Ff straight after E would look like a new name but sound
        // the same note, and counts as a repeat.
        EXPECT_NE(question().getAn(), last);
        last = question().getAn();
        forms.insert(spelling(question()));
    }
    // Avoiding repeats must not shut out any spelling: over the 100 draws both names of both
    // pitches have to turn up.
    EXPECT_EQ(forms.size(), 4u);

    // D##4, E4 and Fb4: one pitch.
    quiz.choose(0, 0, 0, NoteQuizMode::USE_ALL_35);
    quiz.newQuery();
    // Taken after newQuery(), so a question it asked itself is not counted among the twenty below.
    const int before = asked();
    for (int i = 0; i < 20; ++i)
        quiz.queryUser();
    EXPECT_EQ(asked(), before + 20);
    EXPECT_EQ(question().getAn(), 64);
}

TEST_F(NoteQuizModeTest, SameSeedAsksTheSameQuestions) {
    // Seeds before choosing and querying, so each random draw from newQuery() on comes from the
    // same sequence. Since each call reseeds its own mode, it does not matter which of the two the
    // comparison below runs first.
    auto questions = [this](ProbeQuizMode& probe) {
        rig.listener.mode = &probe;
        probe.seedRandom(42);
        probe.choose(-1, 0, 4, NoteQuizMode::USE_ALL_35);
        probe.newQuery();
        QStringList asked;
        for (int i = 0; i < 15; ++i) {
            probe.queryUser();
            asked << occText(*probe.getQuestion());
        }
        return asked;
    };
    ProbeQuizMode other(rig.control, rig.sheet.get(), &rig.guitar, rig.log);
    EXPECT_EQ(questions(quiz), questions(other));
}

TEST_F(NoteQuizModeTest, TonicLiesWithinTheStringWindowClampedToTheNeck) {
    quiz.usingTonic = true;
    quiz.choose(-1, 0, 4, NoteQuizMode::USE_7NAT_5ACC);
    std::set<int> fromFirstStringWithinFour;
    for (int jump = 0; jump <= 5; ++jump) {
        SCOPED_TRACE(jump);
        quiz.jump = jump;
        quiz.newQuery();
        // The tonic is random, so many draws are needed to give the edges of each window a chance
        // to show up.
        for (int i = 0; i < 300; ++i) {
            quiz.queryUser();
            ASSERT_NE(quiz.getTonic(), nullptr);
            const int s = stringOf(question());
            const int t = stringOf(*quiz.getTonic());
            // A jump of 5 stands for all strings. Otherwise the window is cut off at the first and
            // last string: from string index 1 with a jump of 2, it runs from 0, not -1, up to 3.
            const int lo = jump == 5 ? 0 : std::max(s - jump, 0);
            const int hi = jump == 5 ? 5 : std::min(s + jump, 5);
            EXPECT_GE(t, lo);
            EXPECT_LE(t, hi);
            if (jump == 4 && s == 0)
                fromFirstStringWithinFour.insert(t);
        }
    }
    // "Within four strings" from the first string reaches exactly strings 0 to 4.
    EXPECT_EQ(fromFirstStringWithinFour, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(NoteQuizModeTest, QuestionNotesWithoutATonicAtTheIntervalAreNotAsked) {
    // String 1, frets 0 to 4: only E4 and G#4 are a major third apart.
    quiz.usingSpecificIntervals = true;
    // A major third is 4 semitones and the window covers pitches 64 to 68, so 64 and 68 are the
    // one pair that fits. A question on 66 would need a tonic at 62 or 70, both outside.
    quiz.intervalsToUse = {Interval::sM3};
    quiz.choose(0, 0, 4, NoteQuizMode::USE_7NAT_5ACC);
    quiz.reinit();
    for (int i = 0; i < 30; ++i) {
        quiz.queryUser();
        ASSERT_NE(quiz.getQuestion(), nullptr);
        ASSERT_NE(quiz.getTonic(), nullptr);
        // Compared as a set, because either pitch may be the question with the other as its tonic.
        EXPECT_EQ((std::set<int>{question().getAn(), quiz.getTonic()->getAn()}), (std::set<int>{64, 68}));
    }
    EXPECT_EQ(quiz.getState(), NoteQuizMode::JUST_QUERIED);
}

TEST_F(NoteQuizModeTest, WithNoWorkableQuestionNoneIsShownAndClicksAreIgnored) {
    // A good question is asked first, so the checks below show that a failed query also takes away
    // the question that stood before it.
    quiz.choose(0, 0, 4, NoteQuizMode::USE_7NAT_5ACC);
    quiz.reinit();
    ASSERT_EQ(quiz.getState(), NoteQuizMode::JUST_QUERIED);

    // No two places of the window lie two octaves apart.
    quiz.usingSpecificIntervals = true;
    quiz.intervalsToUse = {Interval::sP15};
    const int before = asked();
    quiz.freshQuery();
    EXPECT_EQ(asked(), before);
    EXPECT_EQ(quiz.getState(), NoteQuizMode::NOT_INITED);
    EXPECT_EQ(quiz.getQuestion(), nullptr);

    // Cleared so that the counts below cover just the click and Play Again.
    rig.log.clear();
    rig.click(0, 2);
    quiz.doAction(QStringLiteral("Play Again"));
    EXPECT_EQ(rig.log.filter(QStringLiteral("ignored")).size(), 1);
    EXPECT_TRUE(rig.log.filter(QStringLiteral("play ")).isEmpty());
    EXPECT_EQ(quiz.getProgress(), 0);
    EXPECT_EQ(quiz.getState(), NoteQuizMode::NOT_INITED);

    // An empty pool likewise.
    quiz.usingSpecificIntervals = false;
    quiz.choose(0, 20, 24, NoteQuizMode::USE_7NAT_5ACC);
    quiz.freshQuery();
    EXPECT_EQ(quiz.getState(), NoteQuizMode::NOT_INITED);
    EXPECT_EQ(quiz.getMaxProgress(), 6);
}

TEST_F(NoteQuizModeTest, CompletedRunRecordsOnePassInTestModeAndShowsItsCountsInEither) {
    // Test mode allows a pass to be recorded, and the test index picks the tally that receives it.
    // Both are set before the run begins.
    quiz.wereInTestMode = true;
    quiz.currentTestIndex = 1;
    quiz.choose(0, 0, 1, NoteQuizMode::USE_7NAT_5ACC);
    quiz.reinit();
    ASSERT_EQ(quiz.getMaxProgress(), 6);

    answerWrong();
    next();
    // The first turn skips next(), since the click after the wrong answer has already asked a
    // question. A further click there would be taken as an answer.
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            next();
        answerRight();
    }
    EXPECT_EQ(quiz.getProgress(), 6);
    // Cuts the timeline at the last 750 ms pause to check the order of the ending: the answer's
    // note is stopped, then 500 ms pass, then the victory sound plays. Only the start of the stop
    // entry is compared, because the last question may be either pitch.
    const QStringList ending = rig.timeline().mid(rig.timeline().lastIndexOf(QStringLiteral("pause 750")));
    ASSERT_GE(ending.size(), 4);
    EXPECT_TRUE(ending[1].startsWith(QLatin1String("stop S1"))) << ending[1].toStdString();
    EXPECT_EQ(ending.mid(2, 2), (QStringList{QStringLiteral("pause 500"), QStringLiteral("play victory")}));

    const QuizTally& record = rig.tallyOf(quiz, 1);
    EXPECT_EQ(record.getTimesPassed(), 1);
    EXPECT_EQ(record.getGoodEver(), 6);
    EXPECT_EQ(record.getBadEver(), 1);
    EXPECT_EQ(record.getKeyMask(), 1 << 7); // C major
    for (int other : {0, 2, 3})
        EXPECT_EQ(rig.tallyOf(quiz, other).getTimesPassed(), 0);
    // Once the run is recorded its own counters start again from zero, so the 6 and 1 live on in
    // the tally and the summary.
    EXPECT_EQ(quiz.getTotalCorrectAnswers(), 0);
    EXPECT_EQ(quiz.getTotalWrongAnswers(), 0);
    const NoteQuizModePanel* row = quiz.getFrame()->getPanel();
    EXPECT_EQ(row->getRunSummary(), QStringLiteral("6 right, 1 wrong"));

    // Outside test mode a completed run still earns the victory sound and its summary, but no record. The
    // summary stays until the next question.
    quiz.wereInTestMode = false;
    next();
    EXPECT_EQ(row->getRunSummary(), QString());
    for (int i = 0; i < 2; ++i) {
        answerWrong();
        next();
    }
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            next();
        EXPECT_EQ(row->getRunSummary(), QString());
        answerRight();
    }
    // The log was not cleared between the runs, so 2 means one victory sound for each.
    EXPECT_EQ(rig.log.filter(QStringLiteral("play victory")).size(), 2);
    EXPECT_EQ(rig.tallyOf(quiz, 1).getTimesPassed(), 1);
    EXPECT_EQ(row->getRunSummary(), QStringLiteral("6 right, 2 wrong"));
}

TEST_F(NoteQuizModeTest, ShowLessonPlaysThePoolThenShowsTheSameQuestionAgain) {
    struct Case {
        int entries;
        bool answeredFirst;
        std::vector<int> pauses;
    };
    // Each pool entry gets one pause and a last one of 1500 ms follows. Five entries are held for
    // 1000 ms each, six for 500 ms each, so the two sizes sit on either side of the change of
    // pace.
    const Case cases[] = {
        {6, false, {500, 500, 500, 500, 500, 500, 1500}},
        {5, false, {1000, 1000, 1000, 1000, 1000, 1500}},
        {5, true, {1000, 1000, 1000, 1000, 1000, 1500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        SCOPED_TRACE(c.answeredFirst);
        quiz.choose(0, 0, c.entries - 1, NoteQuizMode::USE_7NAT_5ACC);
        quiz.freshQuery();
        if (c.answeredFirst)
            answerRight();
        // Saved before the lesson, because showing the question again must neither reopen an
        // answered question nor alter the progress.
        const QuizState state = quiz.getState();
        const int progress = quiz.getProgress();
        const QString asking = rig.log.filter(QStringLiteral("ask ")).last();
        const int before = asked();
        rig.clock->pauses.clear();

        quiz.doAction(QStringLiteral("Show Lesson"));

        EXPECT_EQ(rig.clock->pauses, c.pauses);
        EXPECT_EQ(asked(), before + 1);
        EXPECT_EQ(rig.log.filter(QStringLiteral("ask ")).last(), asking);
        EXPECT_EQ(quiz.getState(), state);
        EXPECT_EQ(quiz.getProgress(), progress);
    }
}

TEST_F(NoteQuizModeTest, QuizWindowFollowsAWholeRun) {
    quiz.choose(0, 0, 1, NoteQuizMode::USE_7NAT_5ACC);
    quiz.reinit();
    NoteQuizModePanel* row = quiz.getFrame()->getPanel();
    ASSERT_NE(row->getProgressCanvas(), nullptr);
    ASSERT_NE(row->getNoteCanvas(), nullptr);
    for (int done = 1; done <= 6; ++done) {
        SCOPED_TRACE(done);
        if (done > 1)
            next();
        answerRight();
        EXPECT_EQ(quiz.getProgress(), done);
        // Integer division rounds down, so the six widths are 12, 25, 37, 50, 62 and 75.
        EXPECT_EQ(row->getProgressCanvas()->barWidth(), 75 * done / 6);
        // A fresh canvas of the same size, given the same note, serves as the reference picture.
        // The comparison with a blank canvas below keeps two empty pictures from passing as a
        // match.
        NoteCanvas expected(60, 28);
        expected.setMouseNoteOcc(question());
        EXPECT_EQ(row->getNoteCanvas()->buffer(), expected.buffer());
        EXPECT_NE(row->getNoteCanvas()->buffer(), NoteCanvas(60, 28).buffer()); // a name is drawn
    }
    // The bar stays full until the student moves on.
    next();
    EXPECT_EQ(quiz.getProgress(), 0);
    EXPECT_EQ(row->getProgressCanvas()->barWidth(), 0);
    EXPECT_EQ(quiz.getState(), NoteQuizMode::JUST_QUERIED);
}

TEST_F(NoteQuizModeTest, MoreInfoShowsOrHidesTheBannerAndKeepsTheWindowFixed) {
    NoteQuizModeFrame* window = quiz.getFrame();
    window->show();
    const int tall = window->height();
    quiz.prefMoreInfo(false);
    EXPECT_FALSE(window->getMoreInfo());
    EXPECT_EQ(window->getBanner()->height(), 0);
    EXPECT_EQ(window->height(), tall - 90);
    // Equal minimum and maximum sizes are what keep the window from being resized, so both have to
    // follow each change of height.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    quiz.prefMoreInfo(true);
    EXPECT_EQ(window->getBanner()->height(), 90);
    EXPECT_EQ(window->height(), tall);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(NoteQuizModeTest, ReturningToTheModeKeepsARunUnlessItWasComplete) {
    quiz.choose(0, 0, 1, NoteQuizMode::USE_7NAT_5ACC);
    quiz.reinit();
    answerRight();
    quiz.clear();
    quiz.reinit();
    EXPECT_EQ(quiz.getProgress(), 1);
    // Coming back asks a new question.
    for (int i = 1; i < 6; ++i) {
        // reinit() has already asked a question, so the first turn answers it directly. Five more
        // right answers on top of the one kept make six.
        if (i > 1)
            next();
        answerRight();
    }
    ASSERT_EQ(quiz.getProgress(), 6);
    quiz.clear();
    quiz.reinit();
    EXPECT_EQ(quiz.getProgress(), 0);
}

TEST_F(NoteQuizModeTest, PlayAgainStrumsBothNotesTogetherOnlyOnTwoStrings) {
    struct Case {
        const char* what;
        NoteOcc tonic;
        QStringList expected;
    };
    // In the log, S164 is string 1 at pitch 64. F4 is on string 1, as is E4, and one string cannot
    // sound both, so they are played one after the other. B3 is on string 2, so after the separate
    // notes the pair sounds 20 ms apart and is held for 750 ms.
    const Case cases[] = {
        {"one string", noteOcc(Note::E, 4, 0),
         lines({"play S164", "pause 500", "stop S164", "play S165", "pause 500", "stop S165"})},
        {"two strings", noteOcc(Note::B, 3, 0),
         lines({"play S259", "pause 500", "stop S259", "play S165", "pause 500", "stop S165", "play S259",
                "play S165 after 20 ms", "pause 750", "stop S259", "stop S165"})},
    };
    quiz.usingSpecificIntervals = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the question and tonic directly, past the random choice, so that the strings
        // involved are known.
        quiz.qNO.emplace(noteOcc(Note::F, 4, 0));
        quiz.qTonicNO.emplace(c.tonic);
        rig.log.clear();
        quiz.doAction(QStringLiteral("Play Again"));
        // The anchored pattern keeps sounds and pauses in their logged order and leaves out other
        // entries, such as those for asking.
        EXPECT_EQ(rig.log.filter(QRegularExpression(QStringLiteral("^(play|stop|pause) "))), c.expected);
    }
}

} // namespace
