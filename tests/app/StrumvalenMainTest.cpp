// The controller's spine: window tiers, the event gate, mode switching, Close and Quit, the start-up sequence.
#include "catalogue/QuizCatalogue.h"
#include "modes/RecordingParts.h"

#include "app/AboutWindow.h"
#include "app/SplashCanvas.h"
#include "app/SplashFrame.h"
#include "app/StrumvalenMain.h"
#include "global/AppClass.h"
#include "modes/CommandLabels.h"
#include "support/FakeClock.h"
#include "support/Locator.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>

namespace {

// Drives a real controller whose instruments and modes come from a recording factory, so each test
// can read what the controller did as text lines in one call log, plus window visibility and
// positions. A test either calls start and go itself, to look at the state before the event loop
// has run, or uses startUp, which finishes the start-up on a fake clock and empties the log. From
// there it sends commands, clicks or close events and compares the log, where order matters, with
// the expected steps. The log and clock outlive a controller replaced within a test, so their
// contents carry over unless cleared.
class StrumvalenMainTest : public ::testing::Test {
protected:
    // Runs once per suite, before its first test, because Qt widgets cannot be built without an
    // application object. The death-test alias below forms a second suite on this same class, so
    // this call has to tolerate being made again.
    static void SetUpTestSuite() { ensureAppClass(); }

    // Builds the controller without running go, which leaves room to change the recording parts
    // first. A second call destroys the previous controller, so references returned earlier then
    // dangle.
    StrumvalenMain& start(QSize screen = {1024, 768}) {
        auto recording = std::make_unique<RecordingParts>(log, screen);
        // The raw pointer has to be taken before the move on the next line, after which recording
        // is null.
        parts = recording.get();
        control = std::make_unique<StrumvalenMain>(std::move(recording));
        return *control;
    }

    /// go, then let the event loop run the start-up to its end on the fake clock.
    StrumvalenMain& startUp(QSize screen = {1024, 768}) {
        start(screen).go();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // Drops the lines logged during start-up so that tests see their own calls alone. The
        // clock's pauses are not cleared: the two made by start-up stay in the list.
        log.calls.clear();
        return *control;
    }

    QStringList callsOf(const QString& who) const { return log.calls.filter(who + QStringLiteral(": ")); }

    FakeClock clock;
    CallLog log;
    // Does not own its object: ownership went to the controller, so this must not be used once
    // that controller is gone.
    RecordingParts* parts = nullptr;
    // Declared last so that it is destroyed first, while the log handed to its parts still exists.
    std::unique_ptr<StrumvalenMain> control;
};

// The widths come in pairs around the limits: 1000 and 999 part the large fretboard from the
// middle one, 800 and 799 the middle one from the small. The fretboard's height follows its width,
// 230 * 800 / 1000 = 184 and 230 * 600 / 1000 = 138.
TEST_F(StrumvalenMainTest, ScreenWidthChoosesTheTier) {
    struct Case {
        int screenWidth;
        QSize fretboard;
        QPoint staff, mode, guitar;
    };
    // The stand-ins: staff 640 x 210, mode 640 x 130, fretboard 1000 x 230. Below 1000 the fretboard
    // moves down clear of the mode window; past 1024 the group is centred.
    const Case cases[] = {
        {1280, {1000, 230}, {304, 37}, {304, 293}, {140, 501}}, {1024, {1000, 230}, {173, 0}, {173, 256}, {9, 464}},
        {1000, {1000, 230}, {173, 0}, {173, 256}, {9, 464}},    {999, {800, 184}, {88, 0}, {88, 256}, {0, 386}},
        {800, {800, 184}, {88, 0}, {88, 256}, {0, 386}},        {799, {600, 138}, {0, 0}, {0, 214}, {14, 344}},
    };
    // Worked through for 1280 x 768: the fretboard's x is (1280 - 1000) / 2 = 140, and the staff
    // and mode windows keep their 164 to the right of it, 304. The group is 464 + 230 = 694 high,
    // so everything moves down by (768 - 694) / 2 = 37. At 999 the fretboard starts exactly where
    // the mode window ends, 256 + 130 = 386.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        log.calls.clear();
        StrumvalenMain& main = startUp({c.screenWidth, 768});
        EXPECT_EQ(QSize(main.getWidth(), main.getFretboardHeight()), c.fretboard);
        EXPECT_EQ(main.getSheetMusic()->getFrame()->pos(), c.staff);
        EXPECT_EQ(main.getModeInUse()->modeWindow->pos(), c.mode);
        EXPECT_EQ(main.getVirtualGuitar()->getFrame()->pos(), c.guitar);
    }
}

TEST_F(StrumvalenMainTest, StartUpShowsTheSplashThenTheMainWindows) {
    StrumvalenMain& main = start({1024, 768});
    main.go();
    // All three are made inside go itself, before any event is processed, but stay hidden behind
    // the splash.
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("make fretboard 1000x230 hand 1"), QStringLiteral("make staff"),
                                      QStringLiteral("make mode Explore Music")}));
    SplashFrame* splash = main.getSplashFrame();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    // Centred: the splash picture is 200 x 200, so (1024 - 200) / 2 = 412 and (768 - 200) / 2 =
    // 284.
    EXPECT_EQ(splash->pos(), QPoint(412, 284));
    EXPECT_FALSE(main.getSheetMusic()->getFrame()->isVisible());
    // The gate for mouse reports is still closed here; it opens once the queued start-up has run,
    // as the last check of this test shows.
    EXPECT_FALSE(main.isProcessingAllowed());

    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    EXPECT_EQ(clock.pauses, (std::vector<int>{1500, 1500}));
    EXPECT_FALSE(splash->isVisible());
    ASSERT_NE(main.getIconFrame(), nullptr);
    EXPECT_FALSE(main.getIconFrame()->isVisible());
    // Integer division rounds the half pixels down, giving (452, 329).
    EXPECT_EQ(main.getIconFrame()->pos(), QPoint((1024 - 119) / 2, (768 - 109) / 2));
    EXPECT_TRUE(main.getSheetMusic()->getFrame()->isVisible());
    EXPECT_TRUE(main.getVirtualGuitar()->getFrame()->isVisible());
    EXPECT_TRUE(main.getModeInUse()->modeWindow->isVisible());
    EXPECT_TRUE(main.isProcessingAllowed());
}

TEST_F(StrumvalenMainTest, SplashUpBeginsTheStartUpOnlyOnce) {
    StrumvalenMain& main = start();
    main.go();
    main.splashUp();
    main.splashUp();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // One start-up makes two pauses, so a sequence begun again by a repeated splashUp would show
    // as four or more.
    EXPECT_EQ(clock.pauses.size(), 2u);
}

TEST_F(StrumvalenMainTest, SplashIgnoresPressesAndItsCloseButtonUntilStartUpHidesIt) {
    StrumvalenMain& main = start();
    main.go();
    SplashFrame* splash = main.getSplashFrame();
    QTest::mouseClick(splash->canvas(), Qt::LeftButton);
    QCloseEvent close;
    // sendEvent delivers the event straight to the window and returns when it has been handled, so
    // the result can be checked on the next line without running the event loop, which would let
    // the start-up proceed.
    QCoreApplication::sendEvent(splash, &close);
    EXPECT_TRUE(splash->isVisible());

    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // With start-up over, the same splash window answers a press: it hides itself and brings the
    // main windows back.
    main.hideAll();
    splash->setVisible(true); // as "About Strumvalen Guitar..." shows it again
    QTest::mouseClick(splash->canvas(), Qt::LeftButton);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_TRUE(main.getSheetMusic()->getFrame()->isVisible());
}

TEST_F(StrumvalenMainTest, MouseReportsWaitForTheLogOnWhileScaleAndInputChangesPassAlways) {
    StrumvalenMain& main = start();
    // No events are processed after go, so the gate is still closed when the first reports arrive.
    main.go();
    log.calls.clear();
    main.processDown(nullptr, nullptr, PressCode::PLACE);
    main.processMove(nullptr, nullptr);
    main.processScaleChange(nullptr, nullptr);
    main.processInputTypeChange(nullptr, InputType::HARMONIC);
    // The down and the move left no line, while the scale and input changes reached the mode. The
    // null arguments are harmless because the recording mode logs only the kind of call and its
    // code.
    EXPECT_EQ(log.calls,
              (QStringList{QStringLiteral("Explore Music: scale"), QStringLiteral("Explore Music: input 1")}));

    log.calls.clear();
    // Opens the gate directly instead of running the rest of the start-up; the same kinds of
    // report now get through in the order sent.
    main.allowNoteEvents();
    main.processDown(nullptr, nullptr, PressCode::PLACE);
    main.processDrag(nullptr, nullptr);
    main.processUp(nullptr, nullptr);
    main.processMove(nullptr, nullptr);
    main.processEnter(nullptr, nullptr);
    main.processExit(nullptr, nullptr);
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("Explore Music: down 2"), QStringLiteral("Explore Music: drag"),
                                      QStringLiteral("Explore Music: up"), QStringLiteral("Explore Music: move"),
                                      QStringLiteral("Explore Music: enter"), QStringLiteral("Explore Music: exit")}));
}

TEST_F(StrumvalenMainTest, ModeChangeRunsItsStepsInOrder) {
    StrumvalenMain& main = startUp();
    // Taken before the change, since the new mode's window must appear where the old one stood.
    const QPoint place = main.getModeInUse()->modeWindow->pos();
    main.processModeChange(QStringLiteral("Learn Notes"));
    // The old mode is hidden before the new one is made, and the new one is cleared and
    // reinitialised before it is shown.
    EXPECT_EQ(log.calls,
              (QStringList{QStringLiteral("Explore Music: hide"), QStringLiteral("make mode Learn Notes"),
                           QStringLiteral("Learn Notes: clear"), QStringLiteral("Learn Notes: reinit"),
                           QStringLiteral("Learn Notes: show"), QStringLiteral("Learn Notes: user menus off")}));
    Mode* learnNotes = main.getModeInUse();
    EXPECT_EQ(learnNotes, main.getMode(QuizCatalogue::LEARN_NOTES));
    EXPECT_EQ(learnNotes->modeWindow->pos(), place);
}

TEST_F(StrumvalenMainTest, EachLabelMakesItsModeOnce) {
    StrumvalenMain& main = startUp();
    for (const QuizCatalogue::Mode& entry : QuizCatalogue::modes) {
        // Start-up has already made this mode, so choosing it would log no "make mode" line and
        // the count below would fail.
        if (entry.id == QuizCatalogue::EXPLORE_MUSIC)
            continue;
        const QString label(entry.menuLabel);
        SCOPED_TRACE(label.toStdString());
        log.calls.clear();
        main.processModeChange(label);
        Mode* mode = main.getModeInUse();
        // Leaving and returning is what tests the keeping: a mode made afresh on return would add
        // a second "make mode" line and a different address.
        main.processModeChange(QStringLiteral("Explore Music"));
        main.processModeChange(label);
        EXPECT_EQ(log.calls.filter(QStringLiteral("make mode")), QStringList{QStringLiteral("make mode ") + label});
        EXPECT_EQ(main.getModeInUse(), mode) << "the mode is kept, with its window and choices";
        EXPECT_EQ(mode, main.getMode(entry.id));
        EXPECT_EQ(mode->getLabel(), label);
    }
}

TEST_F(StrumvalenMainTest, UnknownLabelReshowsTheModeInUse) {
    StrumvalenMain& main = startUp();
    main.processModeChange(QStringLiteral("Juggling"));
    // The mode in use is hidden even for a label that matches nothing, so the remaining steps must
    // run on it again or no mode window would be left on screen. No "make mode" line appears.
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("Explore Music: hide"), QStringLiteral("Explore Music: clear"),
                                      QStringLiteral("Explore Music: reinit"), QStringLiteral("Explore Music: show"),
                                      QStringLiteral("Explore Music: user menus off")}));
}

TEST_F(StrumvalenMainTest, CloseHidesEverythingBehindOneIconWindow) {
    StrumvalenMain& main = startUp();
    SplashFrame* icon = main.getIconFrame();
    main.processFile(QStringLiteral("Close"));
    EXPECT_EQ(main.getIconFrame(), icon);
    // A second Close with everything already hidden must reuse the same icon window rather than
    // make another.
    main.processFile(QStringLiteral("Close"));
    EXPECT_EQ(main.getIconFrame(), icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(main.getSheetMusic()->getFrame()->isVisible());
    EXPECT_FALSE(main.getVirtualGuitar()->getFrame()->isVisible());
    EXPECT_FALSE(main.getModeInUse()->modeWindow->isVisible());

    QTest::mouseClick(icon->canvas(), Qt::LeftButton);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(main.getSheetMusic()->getFrame()->isVisible());
    EXPECT_TRUE(main.getModeInUse()->modeWindow->isVisible());
}

TEST_F(StrumvalenMainTest, CloseHidesAboutAndTheLuthierAndTheWindowsComingBackHideTheIcon) {
    StrumvalenMain& main = startUp();
    main.processFile(QString(CommandLabels::ABOUT));
    main.getLuthierFrame().setVisible(true); // as the mode's "Luthier..." shows it
    // These must hold first: a window that was never shown would pass the hidden checks after
    // Close without proving anything.
    ASSERT_NE(main.getAboutWindow(), nullptr);
    ASSERT_TRUE(main.getAboutWindow()->isVisible());
    ASSERT_TRUE(main.getLuthierFrame().isVisible());

    main.processFile(QStringLiteral("Close"));
    EXPECT_TRUE(main.getIconFrame()->isVisible());
    EXPECT_FALSE(main.getAboutWindow()->isVisible());
    EXPECT_FALSE(main.getLuthierFrame().isVisible());

    // Called directly, without a press on the icon, so hiding the icon has to be part of showing
    // the windows.
    main.showAll();
    EXPECT_FALSE(main.getIconFrame()->isVisible()) << "the icon stayed behind the windows";
    EXPECT_TRUE(main.getSheetMusic()->getFrame()->isVisible());
}

TEST_F(StrumvalenMainTest, IconCloseButtonBringsTheWindowsBackLikeAPress) {
    StrumvalenMain& main = startUp();
    main.processFile(QStringLiteral("Close"));
    QCloseEvent close;
    QCoreApplication::sendEvent(main.getIconFrame(), &close);
    EXPECT_FALSE(main.getIconFrame()->isVisible());
    EXPECT_TRUE(main.getVirtualGuitar()->getFrame()->isVisible());
}

TEST_F(StrumvalenMainTest, KeyPickerComesBackIfItWasOpenWhenHidden) {
    StrumvalenMain& main = startUp();
    // The cast is unchecked and relies on the staff having been made by RecordingParts.
    auto* staff = static_cast<RecordingStaff*>(main.getSheetMusic());
    staff->showKeySigPicker();
    main.processFile(QStringLiteral("Close"));
    // Hiding closes the picker but remembers that it was open; showAll uses that to open it again.
    EXPECT_TRUE(main.getKspWasShowing());
    EXPECT_FALSE(staff->pickerShowing);
    main.showAll();
    EXPECT_TRUE(staff->pickerShowing);
}

TEST_F(StrumvalenMainTest, ShowAndHideSkipMissingInstruments) {
    start();
    // Must be set between start and go, because go is what makes the instruments. Each call below
    // then has to cope with a null fretboard.
    parts->withFretboard = false;
    StrumvalenMain& main = *control;
    main.go();
    main.showAll();
    main.hideAll();
    main.locateAll();
    main.applyPreferences(2, 0, false);
    EXPECT_TRUE(main.getSheetMusic() != nullptr);
    EXPECT_FALSE(main.isProcessingAllowed()); // the log-on waits for a complete set of windows
}

TEST_F(StrumvalenMainTest, FlipPrefsAppliesHandThenSoundThenOctaveNumbers) {
    StrumvalenMain& main = startUp();
    main.applyPreferences(2, 0, false);
    // Only the hand and the sound go to the fretboard and so appear in the log; the octave setting
    // is read back from the controller.
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("fretboard: hand 2"), QStringLiteral("fretboard: sound 0")}));
    EXPECT_FALSE(main.getOctave());
    main.applyPreferences(1, 1, true);
    EXPECT_TRUE(main.getOctave());
}

using StrumvalenMainDeathTest = StrumvalenMainTest;

TEST_F(StrumvalenMainDeathTest, QuitEndsTheProcessWithStatusZeroAfterItsPause) {
    // A plain fork of this many-threaded process can hang in the child; the child runs the test anew instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The leak check at Quit is made by the end-to-end Quit tests and the soak, each in a process of its own.
    qunsetenv("STRUMVALEN_LEAK_CHECK_AT_QUIT");
    StrumvalenMain& main = startUp();
    // In the threadsafe style the child process runs this test from its beginning, start-up
    // included, up to this statement. If Quit returned, the exit status would be 3 and the
    // expectation of 0 would fail.
    EXPECT_EXIT(
        {
            main.processFile(QStringLiteral("Quit"));
            std::exit(3); // never reached
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(StrumvalenMainTest, OtherFileCommandsDoNothing) {
    StrumvalenMain& main = startUp();
    main.processFile(QStringLiteral("Open"));
    EXPECT_TRUE(log.calls.isEmpty());
    // Both pauses date from start-up, so the unknown command added none.
    EXPECT_TRUE(clock.pauses.size() == 2u);
}

} // namespace
