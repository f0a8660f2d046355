// The store against a killed writer and against a second copy of the program. Both run the real store in
// a second process (storeWorker).
#include "StoreFolder.h"
#include "store/ProfileStore.h"
#include "store/UserList.h"
#include "support/KilledWorker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace {

const QString U0 = QStringLiteral("users/u0.z20");
const QString U1 = QStringLiteral("users/u1.z20");
const QString U2 = QStringLiteral("users/u2.z20");

// Also true for an empty vector, so it says nothing about length; the number of scores is checked
// on its own.
bool allEqual(const std::vector<int32_t>& values, int32_t expected) {
    return std::all_of(values.begin(), values.end(), [expected](int32_t v) { return v == expected; });
}

/// What the crash test has seen on disk so far; each kill must leave every file as it was or newer.
struct Seen {
    // Zero is the lowest starting point, so the first round accepts any pass number. Later rounds
    // may only stay level or go up.
    int32_t firstGeneration = 0;
    int32_t secondGeneration = 0;
    int listLength = 0;
};

/// Reads back everything the worker writes and checks that each file is whole: every value of one pass,
/// never older than what was seen before the last kill.
void expectWholeFiles(const StoreFolder& folder, Seen& seen) {
    // A new store each time, so that nothing held from an earlier round can stand in for what is
    // on disk.
    ProfileStore store = folder.makeStore();
    ASSERT_TRUE(store.readReg(U0));
    const auto generation = static_cast<int32_t>(store.getCachedLog());
    const QString g = QString::number(generation);
    // Equality is allowed, because the kill may come before the worker has replaced the file
    // again.
    EXPECT_GE(generation, seen.firstGeneration);
    EXPECT_EQ(store.getCachedEmail(), g + QStringLiteral("@example.org"));
    EXPECT_EQ(store.getCachedServer(), QStringLiteral("mail") + g);
    EXPECT_TRUE(allEqual(store.getCachedPrefs(), generation));
    EXPECT_TRUE(allEqual(store.getCachedBadEver(), generation));
    EXPECT_EQ(store.getCachedScoreNum().size(), 52u);
    seen.firstGeneration = generation;

    // Replaces the held profile, so everything about u0 has to be checked before this point.
    ASSERT_TRUE(store.readReg(U1));
    // The log is not consulted for u1; its first preference gives the pass number and the others
    // must agree with it.
    const int32_t second = store.getCachedPrefs().front();
    EXPECT_GE(second, seen.secondGeneration);
    EXPECT_TRUE(allEqual(store.getCachedPrefs(), second));
    EXPECT_EQ(store.cachedProfile().zuname, QStringLiteral("Bee"));
    seen.secondGeneration = second;

    // The setup makes no list, and a missing one gives no value, so the worker must have added a
    // user before the first check.
    const std::optional<QStringList> names = store.getUserNames(QStringLiteral("r"));
    ASSERT_TRUE(names);
    const auto length = static_cast<int>(names->size());
    EXPECT_GE(length, seen.listLength);
    // Counts the lines in the raw file. A damaged line, or one with another status, would make
    // this differ from the number of names.
    EXPECT_EQ(UserList::parse(folder.bytes(QStringLiteral("users/namFile"))).lineCount(), length);
    QSet<QString> distinct(names->begin(), names->end());
    // Users are added as n1, n2 and so on, so a list of 3 must hold exactly n1 to n3. The lookup
    // goes through a set because list order is by text, with n10 before n2.
    for (int i = 1; i <= length; ++i)
        EXPECT_TRUE(distinct.contains(QStringLiteral("n%1").arg(i))) << "user n" << i << " lost";
    EXPECT_TRUE(std::is_sorted(names->begin(), names->end(),
                               [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); }));
    seen.listLength = length;
}

int killsWanted() {
    // Gives 0 when the variable is unset or not a number, so those cases, like zero and negative
    // values, fall back to 200.
    const int fromEnvironment = qEnvironmentVariableIntValue("STRUMVALEN_CRASH_KILLS");
    return fromEnvironment > 0 ? fromEnvironment : 200;
}

} // namespace

TEST(StoreCrashTest, AWriterKilledAtAnyMomentLeavesEveryFileOldOrNewAndWhole) {
    StoreFolder folder;
    ProfileStore setup = folder.makeStore();
    ASSERT_TRUE(setup.createUserFile(U0, QStringLiteral("Ann")));
    ASSERT_TRUE(setup.createUserFile(U1, QStringLiteral("Bee")));
    ASSERT_TRUE(setup.createUserFile(U2, QStringLiteral("Cy")));
    Seen seen;
    // A fixed seed repeats the same pauses from run to run, though where in a write the kill falls
    // still depends on the machine.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> pauseMs(0, 25);
    const int kills = killsWanted();
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(round);
        // Every round reuses the folder, so each new worker also has to cope with whatever the
        // previous kill left behind.
        runAndKill(QStringLiteral(STRUMVALEN_STORE_WORKER), {QStringLiteral("crash"), folder.programPath()},
                   static_cast<unsigned long>(pauseMs(random)));
        // A fatal assertion in a helper only leaves that helper, so the loop has to look for
        // failures itself. Stopping at once also keeps later rounds from writing over the broken
        // state.
        if (testing::Test::HasFailure())
            break;
        expectWholeFiles(folder, seen);
        if (testing::Test::HasFailure())
            break;
    }
    // Hidden files are included so that leftovers of interrupted writes show up in the printed
    // line. They are reported, not judged.
    const QStringList left = QDir(folder.programPath() + QStringLiteral("users")).entryList(QDir::Files | QDir::Hidden);
    std::printf("%d kills: %d passes of u0, %d of u1, %d users on the list; files left in users/: %s\n", kills,
                seen.firstGeneration, seen.secondGeneration, seen.listLength, qPrintable(left.join(u' ')));
    EXPECT_GT(seen.listLength, 0) << "the worker never got to write";
}

TEST(StoreCrashTest, TwoCopiesAddingStudentsAtOnceLoseNoneAndShareNoFile) {
    StoreFolder folder;
    constexpr int each = 50;
    QProcess first;
    QProcess second;
    // One prefix is small and the other a capital, so the order checked below depends on ignoring
    // letter case: by character codes "B" would come before "a".
    first.start(QStringLiteral(STRUMVALEN_STORE_WORKER),
                {QStringLiteral("race"), folder.programPath(), QStringLiteral("a"), QString::number(each)});
    second.start(QStringLiteral(STRUMVALEN_STORE_WORKER),
                 {QStringLiteral("race"), folder.programPath(), QStringLiteral("B"), QString::number(each)});
    // Both workers must have reported before either gets its "go"; otherwise the first could
    // finish while the second is still starting, and nothing would overlap.
    for (QProcess* worker : {&first, &second})
        ASSERT_TRUE(worker->waitForReadyRead(60'000));
    for (QProcess* worker : {&first, &second}) {
        worker->write("go\n");
        worker->closeWriteChannel();
    }
    for (QProcess* worker : {&first, &second}) {
        ASSERT_TRUE(worker->waitForFinished(300'000));
        // Checked beside the exit code, which means nothing after a crash.
        EXPECT_EQ(worker->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(worker->exitCode(), 0) << worker->readAllStandardError().toStdString();
    }

    ProfileStore store = folder.makeStore();
    const std::optional<QStringList> names = store.getUserNames(QStringLiteral("r"));
    ASSERT_TRUE(names);
    // Fatal, because the loop below goes through names and files with the same index.
    ASSERT_EQ(names->size(), 2 * each);
    EXPECT_TRUE(std::is_sorted(names->begin(), names->end(),
                               [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); }));
    const QStringList files = store.getUserFiles();
    // 100 users need 100 different paths; one path given to two users would leave 99 in the set.
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()).size(), 2 * each) << "a profile was handed out twice";
    for (int i = 0; i < names->size(); ++i) {
        const QString& name = names->at(i);
        SCOPED_TRACE(qPrintable(name));
        ASSERT_TRUE(store.readReg(files[i]));
        // Ties the list to the profiles: the file on a user's line must hold that same user's
        // name.
        EXPECT_EQ(store.cachedProfile().zuname, name);
        // Every fifth student has a password: a name ending in 35 has one, a name ending in 36 has
        // none. The names need two digits at the end, since toInt gives 0 for something like "a7",
        // which would count as a fifth.
        const bool withPassword = name.right(2).toInt() % 5 == 0;
        EXPECT_EQ(store.hasPassword(), withPassword);
        if (withPassword) {
            EXPECT_TRUE(store.passwordMatches(QStringLiteral("PW") + name.toUpper()));
        }
    }
}

TEST(StoreLockTest, AnEmptyLockFileLeftByAKilledCopyIsTakenOver) {
    // A copy killed between creating the lock file and writing its name into it leaves the file empty.
    StoreFolder folder;
    folder.write(QStringLiteral("users/namFile.lock"), QByteArray());
    QFile lockFile(folder.programPath() + QStringLiteral("users/namFile.lock"));
    // Qt changes a file's time only while it is open. It is closed again before the store runs, as
    // an open handle can keep the file from being removed on Windows.
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    // Set back five seconds so that the file already counts as old. A brand-new empty lock could
    // belong to a copy that is just about to write its name.
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
    lockFile.close();

    ProfileStore store = folder.makeStore();
    ASSERT_TRUE(store.addNameToAllNam(QStringLiteral("Ann"), U0, QStringLiteral("r")));
    EXPECT_EQ(store.getUserNames(QStringLiteral("r")), QStringList{QStringLiteral("Ann")});
    // The lock must be gone after the add, or the next change would find it in the way.
    EXPECT_FALSE(QFile::exists(lockFile.fileName()));
}

TEST(StoreLockTest, ALiveCopyKeepsTheLockAsLongAsItNeedsIt) {
    // The holder keeps the lock past the age at which a lock file left by a dead copy is taken over.
    StoreFolder folder;
    QProcess holder;
    holder.start(QStringLiteral(STRUMVALEN_STORE_WORKER),
                 {QStringLiteral("hold"), folder.programPath(), QStringLiteral("4000")});
    // The holder has to report before the add below starts, or this process could get the lock
    // first and nothing would be tested.
    ASSERT_TRUE(holder.waitForReadyRead(60'000)) << holder.readAllStandardError().toStdString();

    ProfileStore store = folder.makeStore();
    // Has to wait for the holder and then work from the list as the holder left it. A list read
    // before the wait would write the "Holder" line away again.
    ASSERT_TRUE(store.addNameToAllNam(QStringLiteral("Tester"), U1, QStringLiteral("r")));
    ASSERT_TRUE(holder.waitForFinished(60'000));
    EXPECT_EQ(holder.exitCode(), 0) << holder.readAllStandardError().toStdString();
    // Holder comes first because the list is sorted by name, not because it was added first.
    EXPECT_EQ(store.getUserNames(QStringLiteral("r")),
              (QStringList{QStringLiteral("Holder"), QStringLiteral("Tester")}))
        << "one copy's change was lost: the other broke into its lock";
}
