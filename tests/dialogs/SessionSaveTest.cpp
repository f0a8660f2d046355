// A student's session written to his profile on a fixed clock: the time counted once however often it is saved,
// every pass written at once, the window places kept only when he asked for them and
// the windows are on screen, brought back onto the screen, and given back at his next log-on.
#include "dialogs/StudentDialogsRig.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"

#include <algorithm>

namespace {

using SessionSaveTest = StudentDialogsRig;

/// Passes, right and wrong answers of quiz `id` as stored.
std::array<int, 3> totalsOf(const Profile& profile, int id) {
    // The profile keeps its scores in parallel lists: the place of the id in `zscoreNum` is also
    // the place of its counts in the others. A quiz never stored gives -1 three times, which
    // differs from a stored count of 0.
    const auto at = std::find(profile.zscoreNum.begin(), profile.zscoreNum.end(), id);
    if (at == profile.zscoreNum.end())
        return {-1, -1, -1};
    const auto i = static_cast<size_t>(at - profile.zscoreNum.begin());
    return {profile.ztimesPassed.at(i), profile.zgoodEver.at(i), profile.zbadEver.at(i)};
}

TEST_F(SessionSaveTest, EveryPassIsWrittenAtOnceWithTheTimeCountedOnce) {
    const QString anna = registerStudent(QStringLiteral("Anna"));
    logOn(QStringLiteral("Anna"), anna);
    StudentSession& session = main->session();

    // One millisecond short of a minute, so a time rounded to minutes or seconds would show. The
    // later step of 1 brings the total to exactly 60,000.
    clock.advance(59'999);
    ASSERT_TRUE(session.recordPass(101, KeySignature(Note(Note::C)), 30, 2));
    Profile saved = stored(anna);
    EXPECT_EQ(saved.zlog, 59'999) << "the time goes with the pass";
    EXPECT_EQ(totalsOf(saved, 101), (std::array<int, 3>{1, 30, 2}));

    clock.advance(1);
    ASSERT_TRUE(session.recordPass(300, KeySignature(Note(Note::G)), 10, 0));
    // No time has passed and no pass was made since the line before, so this save must leave the
    // time and both quizzes' counts alone.
    ASSERT_TRUE(session.save());
    saved = stored(anna);
    EXPECT_EQ(saved.zlog, 60'000);
    EXPECT_EQ(totalsOf(saved, 101), (std::array<int, 3>{1, 30, 2})) << "a save adds nothing twice";
    EXPECT_EQ(totalsOf(saved, 300), (std::array<int, 3>{1, 10, 0}));

    clock.advance(30'000);
    ASSERT_TRUE(session.recordPass(101, KeySignature(Note(Note::G)), 5, 5));
    saved = stored(anna);
    EXPECT_EQ(saved.zlog, 90'000);
    // The second pass adds to the first: 1 + 1 passes, 30 + 5 right and 2 + 5 wrong answers.
    EXPECT_EQ(totalsOf(saved, 101), (std::array<int, 3>{2, 35, 7}));
    EXPECT_EQ(session.tallyOf(101).getTimesPassed(), 2) << "the session's own count, for the report";
    const auto at = std::find(saved.zscoreNum.begin(), saved.zscoreNum.end(), 101);
    // Each key has its own bit, 7 for C and 8 for G. The pass in G must add its bit to that of the
    // earlier pass in C, not replace it.
    EXPECT_EQ(saved.zkeyMask.at(static_cast<size_t>(at - saved.zscoreNum.begin())), (1 << 7) | (1 << 8)) << "C and G";
}

TEST_F(SessionSaveTest, EveryLogOnEndsTheRunsAndKeepsEachStudentsRecordsHisOwn) {
    const QString anna = registerStudent(QStringLiteral("Anna"));
    const QString ben = registerStudent(QStringLiteral("Ben"));
    main->processModeChange(QStringLiteral("Learn Notes"));
    // Both quizzes are visited so that each has a run to end; Perfect Pitch comes last and is the
    // one showing.
    main->processModeChange(QStringLiteral("Perfect Pitch"));
    StudentSession& session = main->session();
    const auto passes = [&](const QString& file) {
        const Profile saved = stored(file);
        // Turns the -1 of a quiz never stored into 0, so "no entry" and "no passes" compare alike.
        return std::array<int, 2>{std::max(0, totalsOf(saved, 100)[0]), std::max(0, totalsOf(saved, 300)[0])};
    };

    // A pass with nobody logged on is nobody's.
    session.recordPass(100, KeySignature(Note(Note::C)), 20, 0);
    // Drops the calls made by the mode changes, leaving those of the log-on to be compared.
    log.calls.clear();
    logOn(QStringLiteral("Anna"), anna);
    EXPECT_EQ(
        log.calls.filter(QStringLiteral("end run")),
        (QStringList{QStringLiteral("Learn Notes: end run"), QStringLiteral("Perfect Pitch: end run, fresh question")}))
        << "every quiz's run ends; the one showing asks afresh";
    EXPECT_EQ(session.tallyOf(100).getTimesPassed(), 0);
    EXPECT_EQ(passes(anna), (std::array<int, 2>{0, 0}));

    // Anna's pass goes to Anna, and none of it to Ben when he logs on.
    session.recordPass(300, KeySignature(Note(Note::C)), 20, 0);
    EXPECT_EQ(passes(anna), (std::array<int, 2>{0, 1})) << "written at once";
    logOn(QStringLiteral("Ben"), ben);
    // An extra save for Ben would bring out any pass left over from Anna's session.
    ASSERT_TRUE(main->session().save());
    EXPECT_EQ(passes(anna), (std::array<int, 2>{0, 1}));
    EXPECT_EQ(passes(ben), (std::array<int, 2>{0, 0}));
}

TEST_F(SessionSaveTest, NobodyLoggedOnWritesNothing) {
    clock.advance(10'000);
    // With no student there is nothing to save, which counts as success; not even the users'
    // folder is made.
    EXPECT_TRUE(main->session().save());
    EXPECT_FALSE(disk.exists(QStringLiteral("users")));
}

TEST_F(SessionSaveTest, WindowPlacesAreKeptOnlyWhenRememberedAndShownAndComeBackOnScreen) {
    const QString anna = registerStudent(QStringLiteral("Anna"));
    logOn(QStringLiteral("Anna"), anna);
    QWidget* staff = main->getSheetMusic()->getFrame();
    QWidget* fretboard = main->getVirtualGuitar()->getFrame();
    QWidget* modeWindow = mode().modeWindow;
    // On the 1024 x 768 screen the staff lies past the left edge, the fretboard past the right and
    // bottom edges, and the mode window past the top.
    staff->move(-20, 40);
    fretboard->move(2000, 900);
    modeWindow->move(300, -5);
    const auto places = [&] {
        // Copies the ten neighbouring values from PREF_SM_X through PREF_KSPF_Y; the 1 is added
        // because the end of a range is exclusive.
        const std::vector<int32_t> p = stored(anna).zprefVal;
        return std::vector<int32_t>(p.begin() + ProfileStore::PREF_SM_X, p.begin() + ProfileStore::PREF_KSPF_Y + 1);
    };
    const std::vector<int32_t> none(10, 0);

    ASSERT_TRUE(main->session().save());
    EXPECT_EQ(places(), none) << "not remembered";

    // Remembering is now on, but "Close" hides the windows, so the save that follows must still
    // leave the places at zero.
    main->session().store().getCachedPrefs()[ProfileStore::PREF_SAVE_WINDOW] = 1;
    main->processFile(QStringLiteral("Close"));
    ASSERT_TRUE(main->session().save());
    EXPECT_EQ(places(), none) << "hidden behind the icon window";

    main->showAll();
    ASSERT_TRUE(main->session().save());
    const int larger = mode().isShowingMoreInfo() ? 1 : 0;
    // Negative places become 0. The fretboard's 2000 and 900 become 974 and 718, which is 50 short
    // of the screen's 1024 and 768, so a corner stays in reach. The 1000 is the fretboard's size.
    EXPECT_EQ(places(), (std::vector<int32_t>{0, 40, 974, 718, 1000, 300, 0, larger, 0, 0}));

    // At his next log-on the places come back, with the fretboard's size.
    staff->move(5, 5);
    // Moved away first, so the places checked below can come only from the profile.
    modeWindow->move(5, 5);
    log.calls.clear();
    logOn(QStringLiteral("Anna"), anna);
    EXPECT_EQ(staff->pos(), QPoint(0, 40));
    EXPECT_EQ(fretboard->pos(), QPoint(974, 718));
    EXPECT_EQ(modeWindow->pos(), QPoint(300, 0));
    EXPECT_EQ(log.calls.filter(QStringLiteral("fretboard:")),
              (QStringList{QStringLiteral("fretboard: size 1000"), QStringLiteral("fretboard: hand 1"),
                           QStringLiteral("fretboard: sound 1")}));
}

} // namespace
