// Starting the program and quitting it, as a student does: the splash, then the three windows where the
// screen's size puts them; Quit from the File menu ends the process after its closing sound, and Ctrl+Q ends it
// from the windows without a File menu.
#include "app/SplashFrame.h"
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "global/sound/SoundFixtures.h"
#include "instruments/fretboard/ControlledFretboard.h"
#include "instruments/staff/ControlledStaff.h"
#include "modes/Mode.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

TEST(StartUpEndToEndTest, SplashCentredThenTheThreeWindowsAtTheirPlaces) {
    RunningProgram program;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    ASSERT_EQ(screen, QSize(1024, 768)) << "the test command starts a 1024 x 768 screen";

    SplashFrame* splash = program.control().getSplashFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    EXPECT_EQ(splash->geometry().center(), QRect(QPoint(0, 0), screen).center());
    EXPECT_EQ(splash->minimumSize(), splash->maximumSize()) << "the splash is not resizable";

    ASSERT_TRUE(program.waitForMainWindows());
    EXPECT_FALSE(splash->isVisible());
    QWidget* staff = program.control().getSheetMusic()->getFrame();
    QWidget* fretboard = program.control().getVirtualGuitar()->getFrame();
    const StrumvalenMain::Placement place = StrumvalenMain::placementFor(
        screen, {staff->frameGeometry().size(), program.mode().modeWindow->frameGeometry().size(),
                 fretboard->frameGeometry().size()});
    EXPECT_EQ(staff->pos(), place.staff);
    EXPECT_EQ(program.mode().modeWindow->pos(), place.mode);
    EXPECT_EQ(fretboard->pos(), place.fretboard);
    EXPECT_FALSE(staff->frameGeometry().intersects(program.mode().modeWindow->frameGeometry()));
    EXPECT_FALSE(fretboard->frameGeometry().intersects(program.mode().modeWindow->frameGeometry()));
    EXPECT_FALSE(fretboard->frameGeometry().intersects(staff->frameGeometry()));
    EXPECT_EQ(program.mode().getLabel(), QStringLiteral("Explore Music"));
    for (QWidget* window :
         std::initializer_list<QWidget*>{program.control().getSheetMusic()->getFrame(), program.mode().modeWindow,
                                         program.control().getVirtualGuitar()->getFrame()}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(window->frameGeometry()));
    }
}

/// The shipped program, started in a process of its own, since Quit ends the process.
class ShippedProgram {
public:
    ShippedProgram() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"), soundFile());
        // In sanitizer builds Quit runs the leak check before the program's quick exit: a leak ends it with a
        // status other than 0. Only the system libraries' own allocations are let through.
        if (!environment.contains(QStringLiteral("LSAN_OPTIONS")))
            environment.insert(QStringLiteral("LSAN_OPTIONS"),
                               QStringLiteral("suppressions=" STRUMVALEN_LSAN_SUPPRESSIONS));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(STRUMVALEN_PROGRAM), {});
    }
    ~ShippedProgram() {
        process.kill();
        process.waitForFinished();
    }
    QString soundFile() const { return folder.filePath(QStringLiteral("played.raw")); }

    QTemporaryDir folder;
    QProcess process;
};

/// Waits for a shown window whose title matches `title` (a regular expression).
bool waitForWindow(const QString& title) {
    return QTest::qWaitFor(
        [&] {
            return XInput::xdotool(
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
        },
        20000);
}

/// The title of the window that has the keyboard.
QString focusedWindow() {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")});
    xdotool.waitForFinished();
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

/// Started, its windows up and the log-on dialog over them.
void waitForLogOn(ShippedProgram& program) {
    ASSERT_TRUE(program.process.waitForStarted());
    ASSERT_TRUE(waitForWindow(QStringLiteral("Explore Music")));
    ASSERT_TRUE(waitForWindow(QStringLiteral("^Logon$")));
    QTest::qWait(300);
}

// What the Help window's text promises, from it and from a dialog: the key once did nothing in Help.
TEST(StartUpEndToEndTest, CtrlQEndsTheProgramFromTheLogOnDialogAndFromHelp) {
    struct Case {
        const char* name;
        bool openHelp;  // after the log-on dialog: from the mode window's menus, as a student opens it
        QString window; // the window that has the keyboard at Ctrl+Q
    };
    const Case cases[] = {
        {"the log-on dialog", false, QStringLiteral("Logon")},
        {"Help", true, QStringLiteral("Strumvalen Guitar Help")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShippedProgram program;
        ASSERT_NO_FATAL_FAILURE(waitForLogOn(program));
        if (c.openHelp) {
            ASSERT_TRUE(XInput::key(QStringLiteral("Escape")));
            QTest::qWait(300);
            // The File menu opened, Left goes round to the last menu, Help, whose first entry opens the window.
            ASSERT_TRUE(XInput::moveTo(StrumvalenMain::placementFor({1024, 768}, {}).mode + QPoint(18, 10)));
            ASSERT_TRUE(XInput::click());
            QTest::qWait(500);
            ASSERT_TRUE(XInput::key(QStringLiteral("Left")));
            ASSERT_TRUE(XInput::key(QStringLiteral("Return")));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return focusedWindow() == c.window; }, 5000))
            << focusedWindow().toStdString();
        ASSERT_TRUE(XInput::key(QStringLiteral("ctrl+q")));

        ASSERT_TRUE(program.process.waitForFinished(20000)) << "Ctrl+Q did not end the program";
        EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process.exitCode(), 0) << program.process.readAllStandardError().toStdString();
    }
}

TEST(StartUpEndToEndTest, QuitFromTheFileMenuEndsTheProgramAfterItsClosingSound) {
    ShippedProgram program;
    ASSERT_TRUE(program.process.waitForStarted());
    // The mode window appears once the splash has gone; its menu bar's first entry is File.
    const QString modeWindow = QStringLiteral("Explore Music");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return XInput::xdotool(
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), modeWindow});
        },
        20000));
    // The start-up opens the log-on dialog over the windows; with nobody registered, Escape goes on without.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return XInput::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                    QStringLiteral("^Logon$")});
        },
        20000));
    QTest::qWait(300);
    ASSERT_TRUE(XInput::key(QStringLiteral("Escape")));
    QTest::qWait(300);
    const QPoint modeAt = StrumvalenMain::placementFor({1024, 768}, {}).mode;
    ASSERT_TRUE(XInput::moveTo(modeAt + QPoint(18, 10)));
    ASSERT_TRUE(XInput::click());
    QTest::qWait(500);
    // From the open menu, Up reaches its last entry, Quit.
    ASSERT_TRUE(XInput::key(QStringLiteral("Up")));
    ASSERT_TRUE(XInput::key(QStringLiteral("Return")));

    ASSERT_TRUE(program.process.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process.exitCode(), 0) << program.process.readAllStandardError().toStdString();
    // The splash tune, then silence, then the closing tune: the recording ends with sound after a quiet stretch.
    const std::vector<float> played = readRecording(program.soundFile(), 2);
    const std::ptrdiff_t lastLoud = lastAbove(played, 0.05f);
    ASSERT_GT(lastLoud, 0);
    EXPECT_GT(static_cast<std::size_t>(lastLoud), played.size() - played.size() / 4)
        << "no closing sound at the end of the recording";
}

} // namespace
