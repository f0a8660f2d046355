// A student's first two sessions in a fresh program folder, with real X input. First run: the log-on dialog opens
// at start-up and tells him to register; he creates himself with a password from the File menu, chooses Left in
// Startup Preferences, passes a Learn Notes quiz and quits. The profile then holds the pass and the preference.
// Second run: he logs on with his password typed in other letter case and finds the fretboard left-handed.
//
// Each run is a program of its own, as Quit ends the process: the first runs in a child process (this test
// started again), the second in this one. The modal dialogs wait in event loops of their own, so the student's
// input is scripted on a second thread that asks the program's thread what is on screen.
#include "admin/Enigma.h"
#include "admin/dialogs/AttentionDialog.h"
#include "admin/dialogs/NewUserDialog.h"
#include "admin/dialogs/PasswordDialog.h"
#include "admin/dialogs/Preferences.h"
#include "admin/dialogs/SelectName.h"
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "noteZone/NoteOcc.h"
#include "noteZone/fretboard/FretboardSpots.h"
#include "noteZone/fretboard/GuitarCanvas.h"
#include "noteZone/fretboard/VirtualGuitar.h"
#include "operationModes/virtualGuitarOpModes/LearnNotesMode.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const char* const FIRST_RUN = "STRUMVALEN_STUDENTS_FIRST_RUN";

/// Runs `ask` on the program's thread, from whatever event loop it is in (a modal dialog's too).
template <typename Ask> auto onGui(Ask ask) {
    decltype(ask()) answer{};
    QMetaObject::invokeMethod(
        qApp, [&] { answer = ask(); }, Qt::BlockingQueuedConnection);
    return answer;
}

/// Asks `holds` on the program's thread until it is true; false after `ms`.
template <typename Holds> bool waitUntil(Holds holds, int ms = 20'000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!onGui(holds)) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

void settle(int ms = 200) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

/// The modal dialog on top, when it is a `Dialog`.
template <typename Dialog> Dialog* topDialog() {
    return dynamic_cast<Dialog*>(QApplication::activeModalWidget());
}

/// A real click in the middle of `widget` (found on the program's thread).
bool clickOn(const std::function<QWidget*()>& widget) {
    const QPoint at = onGui([&] {
        QWidget* w = widget();
        return w ? w->mapToGlobal(w->rect().center()) : QPoint(-1, -1);
    });
    return at.x() >= 0 && XInput::moveTo(at) && XInput::click();
}

QPushButton* buttonOf(QWidget* dialog, const QString& text) {
    if (dialog)
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
    return nullptr;
}

bool type(const QString& text) {
    return XInput::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
}

/// The menu of the mode window titled `title`.
QMenu* menuTitled(Mode& mode, const QString& title) {
    for (QAction* action : mode.padre->findChild<QMenuBar*>()->actions())
        if (action->menu() && action->text().remove(QLatin1Char('&')) == title)
            return action->menu();
    return nullptr;
}

/// Opens the menu `title` of the mode in use with the pointer and chooses `label` in it.
bool chooseMenuItem(RunningProgram& program, const QString& title, const QString& label) {
    const QPoint titleAt = onGui([&] {
        QMenu* menu = menuTitled(program.mode(), title);
        auto* bar = program.mode().padre->findChild<QMenuBar*>();
        return menu ? bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center()) : QPoint(-1, -1);
    });
    if (titleAt.x() < 0 || !XInput::moveTo(titleAt) || !XInput::click() ||
        !waitUntil([&] { return menuTitled(program.mode(), title)->isVisible(); }, 3000))
        return false;
    settle(150); // let the menu settle where it opened
    const QPoint itemAt = onGui([&] {
        QMenu* menu = menuTitled(program.mode(), title);
        for (QAction* item : menu->actions())
            if (item->text() == label)
                return menu->mapToGlobal(menu->actionGeometry(item).center());
        return QPoint(-1, -1);
    });
    return itemAt.x() >= 0 && XInput::moveTo(itemAt) && XInput::click();
}

/// Where on the screen the fretboard's own hit test finds the question note on its string, whichever hand the
/// fretboard is drawn for.
QPoint placeOfQuestion(RunningProgram& program) {
    auto& quiz = dynamic_cast<LearnNotesMode&>(program.mode());
    NoteOcc question(*quiz.getQuestion());
    VirtualGuitar& guitar = program.guitar();
    GuitarCanvas& canvas = program.guitarCanvas();
    const int string = guitar.getStringFromNO(&question);
    const double scale = canvas.width() / 1000.0;
    for (const auto& row : FretboardSpots::REGULAR[static_cast<size_t>(string)]) {
        const int x = static_cast<int>(row.x * scale);
        const int y = static_cast<int>(row.y * scale);
        for (const int candidate : {x, canvas.width() - 1 - x}) {
            NoteOcc found;
            guitar.pointToNoteOcc(candidate, y, found);
            if (found.getAn() == question.getAn() && guitar.getStringFromNO(&found) == string)
                return canvas.mapToGlobal(QPoint(candidate, y));
        }
    }
    return {-1, -1};
}

/// Quiz records of Learn Notes passed in this run.
int passesOf(RunningProgram& program) {
    int passes = 0;
    for (const TestBlob& record : program.control().getMode(Mode::LEARN_NOTES_ID)->getTestBlobs())
        passes += record.getTimesPassed();
    return passes;
}

/// The first run, in the child process: everything the student does until Quit. A failed step is printed and
/// ends the process with status 1 from the student's thread (the program's thread may be waiting in a modal
/// dialog), since Quit ends it with 0.
void firstRun(const QString& folder) {
    RunningProgram program(folder, false, true);
    std::atomic<const char*> failedAt{nullptr};
    std::thread student([&] {
        const auto step = [&](const char* what, bool done) {
            if (!done) {
                failedAt = what;
                std::fprintf(stderr, "first run failed at: %s\n", what);
                std::fflush(stderr);
                std::_Exit(1);
            }
            return done;
        };
        // The log-on dialog opens at start-up; with nobody registered, OK says what to do first.
        if (!step("log-on dialog", waitUntil(
                                       [] {
                                           auto* logon = topDialog<SelectName>();
                                           return logon && logon->windowTitle() == QStringLiteral("Logon");
                                       },
                                       30'000)))
            return;
        settle();
        clickOn([] { return buttonOf(topDialog<SelectName>(), QStringLiteral("OK")); });
        if (!step("told to register", waitUntil([] {
                      auto* box = topDialog<AttentionDialog>();
                      return box && box->message() == SelectName::noUsersMessage();
                  })))
            return;
        clickOn([] { return buttonOf(topDialog<AttentionDialog>(), QStringLiteral("OK")); });
        waitUntil([] { return topDialog<SelectName>() != nullptr; });
        clickOn([] { return buttonOf(topDialog<SelectName>(), QStringLiteral("Cancel")); });
        if (!step("main windows", waitUntil([&] {
                      return !QApplication::activeModalWidget() && program.mode().padre->isVisible() &&
                             program.guitar().getFrame()->isVisible();
                  })))
            return;
        settle(500);

        // A new student with a password, from the File menu; Enter in the last field is OK.
        step("File > New User...", chooseMenuItem(program, QStringLiteral("File"), QStringLiteral("New User...")));
        if (!step("new-user dialog", waitUntil([] { return topDialog<NewUserDialog>() != nullptr; })))
            return;
        settle();
        clickOn([] { return topDialog<NewUserDialog>()->nameField(); });
        type(QStringLiteral("Rosa"));
        clickOn([] { return topDialog<NewUserDialog>()->passwordField(); });
        type(QStringLiteral("Secret7"));
        clickOn([] { return topDialog<NewUserDialog>()->againField(); });
        type(QStringLiteral("SECRET7"));
        XInput::key(QStringLiteral("Return"));
        if (!step("Rosa logged on", waitUntil([&] {
                      return !QApplication::activeModalWidget() &&
                             program.control().getCurrentUser() == QStringLiteral("Rosa");
                  })))
            return;
        settle(300);

        // Left-handed from Startup Preferences: the fretboard turns at once.
        step("File > Startup Preferences...",
             chooseMenuItem(program, QStringLiteral("File"), QStringLiteral("Startup Preferences...")));
        if (!step("preferences dialog", waitUntil([] { return topDialog<Preferences>() != nullptr; })))
            return;
        settle();
        clickOn([] { return topDialog<Preferences>()->choice(1, 1); });
        waitUntil([] { return topDialog<Preferences>()->choice(1, 1)->isChecked(); }, 3000);
        clickOn([] { return buttonOf(topDialog<Preferences>(), QStringLiteral("OK")); });
        if (!step("left-handed", waitUntil([&] {
                      return !QApplication::activeModalWidget() && program.guitar().getHanded() == Hand::LEFT_HANDED;
                  })))
            return;
        settle(300);

        // Learn Notes as a recorded quiz, answered right until it is passed.
        step("Mode > Learn Notes", chooseMenuItem(program, QStringLiteral("Mode"), QStringLiteral("Learn Notes")));
        if (!step("Learn Notes", waitUntil([&] {
                      auto* quiz = dynamic_cast<LearnNotesMode*>(&program.mode());
                      return quiz && quiz->padre->isVisible() && quiz->getQuestion() != nullptr;
                  })))
            return;
        settle(500);
        step("String > QUIZ...on All Strings",
             chooseMenuItem(program, QStringLiteral("String"), QStringLiteral("QUIZ...on All Strings")));
        settle(1500);
        for (int question = 0; question < 200 && onGui([&] { return passesOf(program); }) == 0; ++question) {
            if (!step("question asked", waitUntil([&] {
                          auto& quiz = dynamic_cast<LearnNotesMode&>(program.mode());
                          return quiz.getState() == GuessFretMode::JUST_QUERIED && quiz.getQuestion() != nullptr;
                      })))
                return;
            const QPoint place = onGui([&] { return placeOfQuestion(program); });
            if (!step("question's place", place.x() >= 0))
                return;
            XInput::moveTo(place);
            settle(100);
            XInput::click();
            if (!step("answer judged", waitUntil([&] {
                          return dynamic_cast<LearnNotesMode&>(program.mode()).getState() == GuessFretMode::NEED_CLICK;
                      })))
                return;
            if (onGui([&] { return passesOf(program); }) > 0)
                break;
            XInput::click(); // the next question
        }
        if (!step("quiz passed", onGui([&] { return passesOf(program); }) == 1))
            return;
        settle(1000);
        step("File > Quit", chooseMenuItem(program, QStringLiteral("File"), QStringLiteral("Quit")));
    });
    const bool failed = QTest::qWaitFor([&] { return failedAt.load() != nullptr; }, 300'000);
    std::fprintf(stderr, "first run failed at: %s\n", failed ? failedAt.load() : "Quit (the program went on)");
    std::fflush(stderr);
    std::_Exit(1);
}

TEST(StudentsEndToEndTest, RegisteredWithPasswordPreferencesAndAPassedQuizAllComeBackNextTime) {
    if (qEnvironmentVariableIsSet(FIRST_RUN)) {
        firstRun(qEnvironmentVariable(FIRST_RUN));
        return;
    }
    ProgramFolder folder; // fresh: pictures and sounds only, no users/
    folder.copyProgramData();

    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(FIRST_RUN), folder.path());
    environment.remove(QStringLiteral("STRUMVALEN_LEAK_CHECK_AT_QUIT"));
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=StudentsEndToEndTest.*")});
    ASSERT_TRUE(first.waitForFinished(360'000));
    ASSERT_EQ(first.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(first.exitCode(), 0) << "the first run ended by Quit";

    // What was written, read back through the store.
    Enigma store([&folder](const QString& resource) { return folder.path() + resource; });
    ASSERT_EQ(store.getUserNames(QStringLiteral("r")), QStringList{QStringLiteral("Rosa")});
    const QString file = store.getUserFiles().value(0);
    ASSERT_TRUE(store.readReg(file));
    EXPECT_TRUE(store.passwordMatches(QStringLiteral("secret7")));
    EXPECT_EQ(store.getCachedPrefs()[Enigma::PREF_HAND], 0);
    const Profile& profile = store.cachedProfile();
    int passes = 0;
    for (size_t i = 0; i < profile.zscoreNum.size(); ++i)
        if (profile.zscoreNum[i] / 100 == Enigma::PROG_LEARN_NOTES_ID / 100)
            passes += profile.ztimesPassed.at(i);
    EXPECT_EQ(passes, 1) << "the quiz passed is counted";
    EXPECT_GT(profile.zlog, 0) << "the time logged is counted";

    // The second run: he logs on with his password in other letter case and works left-handed.
    RunningProgram program(folder.path(), false, true);
    std::atomic<int> stage{0};
    std::thread student([&] {
        if (!waitUntil([] { return topDialog<SelectName>() != nullptr; }, 30'000))
            return;
        stage = 1;
        settle();
        if (onGui([] { return topDialog<SelectName>()->findChild<QListWidget*>()->currentItem()->text(); }) !=
            QStringLiteral("Rosa"))
            return;
        clickOn([] { return buttonOf(topDialog<SelectName>(), QStringLiteral("OK")); });
        if (!waitUntil([] { return topDialog<PasswordDialog>() != nullptr; }))
            return;
        stage = 2;
        settle();
        type(QStringLiteral("sECRET7"));
        XInput::key(QStringLiteral("Return"));
        if (waitUntil([&] {
                return !QApplication::activeModalWidget() &&
                       program.control().getCurrentUser() == QStringLiteral("Rosa");
            }))
            stage = 3;
    });
    const bool loggedOn = QTest::qWaitFor([&] { return stage == 3; }, 60'000);
    student.join();
    EXPECT_TRUE(loggedOn);
    EXPECT_EQ(stage, 3) << "1: log-on dialog, 2: password dialog, 3: logged on";
    EXPECT_EQ(program.guitar().getHanded(), Hand::LEFT_HANDED) << "left-handed from his preferences";
}

} // namespace
