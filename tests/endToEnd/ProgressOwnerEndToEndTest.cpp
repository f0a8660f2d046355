// Whose progress a quiz run is: the student's who was logged on when each answer was given. With real X input,
// through the log-on dialog: a run passed with nobody logged on is credited to nobody, and a run a student
// leaves one answer short is credited to nobody either, not to the student who logs on and gives the last one.
#include "catalogue/QuizCatalogue.h"
#include "dialogs/SelectName.h"
#include "endToEnd/RunningProgram.h"
#include "endToEnd/StudentScript.h"
#include "endToEnd/XInput.h"
#include "modes/LearnNotesMode.h"
#include "store/ProfileStore.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using namespace StudentScript;

LearnNotesMode* learnNotes(RunningProgram& program) {
    return dynamic_cast<LearnNotesMode*>(&program.mode());
}

/// Logs `name` on through File > Logon/Change User...: the name chosen in the list, then OK.
bool logOnAs(RunningProgram& program, const QString& name) {
    if (!chooseMenuItem(program, QStringLiteral("File"), QStringLiteral("Logon/Change User...")) ||
        !waitUntil([] { return topDialog<SelectName>() != nullptr; }))
        return false;
    settle();
    const bool chosen = onGui([&] {
        auto* names = topDialog<SelectName>()->findChild<QListWidget*>();
        const QList<QListWidgetItem*> found = names->findItems(name, Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        names->setCurrentItem(found.first());
        return true;
    });
    return chosen && clickOn([] { return buttonOf(topDialog<SelectName>(), QStringLiteral("OK")); }) && waitUntil([&] {
               return !QApplication::activeModalWidget() && program.control().session().studentName() == name &&
                      learnNotes(program) && learnNotes(program)->getState() == NoteQuizMode::JUST_QUERIED;
           });
}

/// Answers right, one question after another, until the run's progress reaches `progress` or a pass is recorded.
bool answerUntil(RunningProgram& program, int progress) {
    for (int question = 0; question < 100; ++question) {
        if (onGui([&] { return learnNotes(program)->getProgress() >= progress || passesOf(program) > 0; }))
            return true;
        if (!answerQuestionRight(program))
            return false;
        if (onGui([&] { return learnNotes(program)->getProgress() >= progress || passesOf(program) > 0; }))
            return true;
        XInput::click(); // on to the next question
    }
    return false;
}

/// Learn Notes passes stored in the profile of `name`.
int storedPasses(const QString& folder, const QString& name) {
    ProfileStore store([&folder](const QString& resource) -> QString { return folder + resource; });
    const QStringList names = store.getUserNames(QStringLiteral("r")).value_or(QStringList());
    if (!names.contains(name) || !store.readReg(store.getUserFiles().at(names.indexOf(name))))
        return -1;
    const Profile& profile = store.cachedProfile();
    int passes = 0;
    for (size_t i = 0; i < profile.zscoreNum.size(); ++i)
        if (profile.zscoreNum[i] / 100 == QuizCatalogue::quizBase(QuizCatalogue::LEARN_NOTES) / 100)
            passes += profile.ztimesPassed.at(i);
    return passes;
}

/// The student's part, on a thread of its own: the name of the first step that failed, or null when all held.
const char* studentScript(RunningProgram& program) {
    // Nobody logs on: Cancel, then a recorded Learn Notes quiz passed.
    if (!waitUntil([] { return topDialog<SelectName>() != nullptr; }, 30'000))
        return "log-on dialog";
    settle();
    clickOn([] { return buttonOf(topDialog<SelectName>(), QStringLiteral("Cancel")); });
    if (!waitUntil([&] { return !QApplication::activeModalWidget() && program.mode().modeWindow->isVisible(); }))
        return "main windows";
    settle(500);
    if (!chooseMenuItem(program, QStringLiteral("Mode"), QStringLiteral("Learn Notes")) ||
        !waitUntil([&] { return learnNotes(program) && learnNotes(program)->getQuestion(); }))
        return "Mode > Learn Notes";
    settle(500);
    if (!chooseMenuItem(program, QStringLiteral("String"), QStringLiteral("QUIZ...on All Strings")))
        return "String > QUIZ...on All Strings";
    settle(1500);
    if (!answerUntil(program, 1000) || onGui([&] { return passesOf(program); }) != 1)
        return "a pass with nobody on";
    settle(300);
    XInput::click();

    // Alice logs on: the pass made before is nobody's.
    if (!logOnAs(program, QStringLiteral("Alice")))
        return "Alice on";
    if (onGui([&] { return passesOf(program); }) != 0)
        return "Alice starts with no record";

    // Carl answers all but the last question of a run; then Alice logs on and answers one.
    if (!logOnAs(program, QStringLiteral("Carl")))
        return "Carl on";
    const int runLength = onGui([&] { return learnNotes(program)->getMaxProgress(); });
    if (!answerUntil(program, runLength - 1) || onGui([&] { return passesOf(program); }) != 0)
        return "Carl one answer short of a pass";
    settle(300);
    XInput::click();
    if (!logOnAs(program, QStringLiteral("Alice")))
        return "Alice on again";
    if (onGui([&] { return learnNotes(program)->getProgress(); }) != 0)
        return "Alice's run starts afresh";
    if (!answerQuestionRight(program))
        return "Alice answers one";
    if (onGui([&] { return passesOf(program); }) != 0)
        return "no pass for one answer";
    return nullptr;
}

TEST(ProgressOwnerEndToEndTest, RunsAreCreditedOnlyToTheStudentWhoAnsweredThem) {
    ProgramFolder folder;
    folder.copyProgramData();
    ProfileStore registrar([&folder](const QString& resource) -> QString { return folder.path() + resource; });
    for (const QString& name : {QStringLiteral("Alice"), QStringLiteral("Carl")}) {
        const std::optional<QString> file = registrar.genUserFile(name);
        ASSERT_TRUE(file && registrar.addNameToAllNam(name, *file, QStringLiteral("r")));
    }

    RunningProgram program(folder.path(), false, true);
    const char* failedAt = nullptr;
    std::atomic<bool> done{false};
    std::thread student([&] {
        failedAt = studentScript(program);
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done.load(); }, 300'000)) {
        // The script may be waiting for this thread: it cannot be joined, so the test ends here.
        std::fprintf(stderr, "the student's script did not end\n");
        std::_Exit(1);
    }
    student.join();
    ASSERT_EQ(failedAt, nullptr) << "failed at: " << failedAt;

    ASSERT_TRUE(program.control().session().save());
    EXPECT_EQ(storedPasses(folder.path(), QStringLiteral("Alice")), 0) << "neither nobody's pass nor Carl's run";
    EXPECT_EQ(storedPasses(folder.path(), QStringLiteral("Carl")), 0) << "a run left unfinished is no pass";
}

} // namespace
