// A student's first two sessions in a fresh program folder, with real X input. First run: the log-on dialog opens
// at start-up and tells him to register; he creates himself with a password from the File menu, chooses Left in
// Startup Preferences, passes a Learn Notes quiz and quits. The profile then holds the pass and the preference.
// Second run: he logs on with his password typed in other letter case and finds the fretboard left-handed.
//
// Each run is a program of its own, as Quit ends the process: the first runs in a child process (this test
// started again), the second in this one. The modal dialogs wait in event loops of their own, so the student's
// input is scripted on a second thread that asks the program's thread what is on screen.
#include "catalogue/QuizCatalogue.h"
#include "dialogs/AttentionDialog.h"
#include "dialogs/NewUserDialog.h"
#include "dialogs/PasswordDialog.h"
#include "dialogs/Preferences.h"
#include "dialogs/SelectName.h"
#include "endToEnd/RunningProgram.h"
#include "endToEnd/StudentScript.h"
#include "endToEnd/XInput.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "modes/LearnNotesMode.h"
#include "store/ProfileStore.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

const char* const FIRST_RUN = "STRUMVALEN_STUDENTS_FIRST_RUN";

using namespace StudentScript;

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
                      return !QApplication::activeModalWidget() && program.mode().modeWindow->isVisible() &&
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
                             program.control().session().studentName() == QStringLiteral("Rosa");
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
                      return quiz && quiz->modeWindow->isVisible() && quiz->getQuestion() != nullptr;
                  })))
            return;
        settle(500);
        step("String > QUIZ...on All Strings",
             chooseMenuItem(program, QStringLiteral("String"), QStringLiteral("QUIZ...on All Strings")));
        settle(1500);
        for (int question = 0; question < 200 && onGui([&] { return passesOf(program); }) == 0; ++question) {
            if (!step("question answered", answerQuestionRight(program)))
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
    ProfileStore store([&folder](const QString& resource) -> QString { return folder.path() + resource; });
    ASSERT_EQ(store.getUserNames(QStringLiteral("r")), QStringList{QStringLiteral("Rosa")});
    const QString file = store.getUserFiles().value(0);
    ASSERT_TRUE(store.readReg(file));
    EXPECT_TRUE(store.passwordMatches(QStringLiteral("secret7")));
    EXPECT_EQ(store.getCachedPrefs()[ProfileStore::PREF_HAND], 0);
    const Profile& profile = store.cachedProfile();
    int passes = 0;
    for (size_t i = 0; i < profile.zscoreNum.size(); ++i)
        if (profile.zscoreNum[i] / 100 == QuizCatalogue::quizBase(QuizCatalogue::LEARN_NOTES) / 100)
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
                       program.control().session().studentName() == QStringLiteral("Rosa");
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
