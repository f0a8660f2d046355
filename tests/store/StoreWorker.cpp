// Strumvalen Guitar tests - the second process of the profile store's crash and race tests.
//
//   storeWorker crash FOLDER
//       Rewrites users/u0.z20 and users/u1.z20 and adds a line to the user list, over and over, until it
//       is killed. Every value a pass writes is its generation number (u0's logged time plus one), so a
//       file that mixed two passes would show it. Prints "ready" once the first pass is on disk.
//   storeWorker race FOLDER PREFIX COUNT
//       Prints "ready", waits for a line on standard input, then adds COUNT new students named PREFIX00,
//       PREFIX01, ... (every fifth with a password), each with its profile and its line.
//   storeWorker hold FOLDER MS
//       Takes the folder's lock, reads the user list, prints "locked", waits MS milliseconds, then writes the
//       list back with a line for "Holder" added and lets the lock go: a second writer that broke in while
//       it waited would lose its line.
//
// Any failed operation ends the worker with status 2 and a line on standard error.
#include "store/ProfileStore.h"
#include "store/UserFolder.h"
#include "store/UserList.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

const QString U0 = QStringLiteral("users/u0.z20");
const QString U1 = QStringLiteral("users/u1.z20");
const QString U2 = QStringLiteral("users/u2.z20");

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "storeWorker: %s failed\n", what);
    std::exit(2);
}

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

ProfileStore storeOn(const QString& folder) {
    return ProfileStore([folder](const QString& name) -> QString { return folder + QLatin1Char('/') + name; }, {},
                        PasswordCost::Minimum);
}

[[noreturn]] void crash(const QString& folder) {
    ProfileStore first = storeOn(folder);
    ProfileStore second = storeOn(folder);
    if (!first.readReg(U0) || !second.readReg(U1))
        fail("reading the profiles");
    // No list yet is no names yet.
    qsizetype nextName = first.getUserNames(QStringLiteral("r")).value_or(QStringList()).size() + 1;
    for (bool announced = false;; announced = true) {
        const auto generation = static_cast<int32_t>(first.getCachedLog() + 1);
        first.setCachedLog(generation);
        std::fill(first.getCachedPrefs().begin(), first.getCachedPrefs().end(), generation);
        for (auto* counts : {&first.getCachedTimesPassed(), &first.getCachedGoodEver(), &first.getCachedBadEver()})
            std::fill(counts->begin(), counts->end(), generation);
        const QString g = QString::number(generation);
        if (!first.updateEmail(U0, g + QStringLiteral("@example.org"), g + QStringLiteral(".org"),
                               QStringLiteral("t") + g + QStringLiteral("@example.org"), QStringLiteral("mail") + g))
            fail("writing u0");
        std::fill(second.getCachedPrefs().begin(), second.getCachedPrefs().end(), generation);
        if (!second.writeReg(U1))
            fail("writing u1");
        if (!first.addNameToAllNam(QStringLiteral("n%1").arg(nextName++), U2, QStringLiteral("r")))
            fail("adding to the user list");
        if (!announced)
            say("ready");
    }
}

int race(const QString& folder, const QString& prefix, int count) {
    ProfileStore store = storeOn(folder);
    say("ready");
    std::string go;
    std::getline(std::cin, go);
    for (int i = 0; i < count; ++i) {
        const QString name = prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        const std::optional<QString> file =
            i % 5 == 0 ? store.genUserFile(name, QStringLiteral("pw") + name) : store.genUserFile(name);
        if (!file)
            fail("making a profile");
        if (!store.addNameToAllNam(name, *file, QStringLiteral("r")))
            fail("adding to the user list");
    }
    return 0;
}

int hold(const QString& folder, int ms) {
    const UserFolder users([folder](const QString& name) -> QString { return folder + QLatin1Char('/') + name; });
    const std::unique_ptr<QLockFile> lock = users.lock();
    if (!lock)
        fail("taking the lock");
    const UserFolder::Contents old = users.read(UserFolder::LIST_RESOURCE, UserList::MAX_FILE_SIZE);
    if (old.status == UserFolder::Contents::Status::Failed)
        fail("reading the user list");
    say("locked");
    QThread::msleep(static_cast<unsigned long>(ms));
    UserList list = UserList::parse(old.bytes);
    list.insert(QStringLiteral("Holder"), QStringLiteral("users/u0.z20"), QStringLiteral("r"));
    if (!users.replace(UserFolder::LIST_RESOURCE, list.toBytes()))
        fail("writing the user list");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("crash"))
        crash(args[2]);
    if (args.size() == 5 && args[1] == QStringLiteral("race"))
        return race(args[2], args[3], args[4].toInt());
    if (args.size() == 4 && args[1] == QStringLiteral("hold"))
        return hold(args[2], args[3].toInt());
    std::fprintf(stderr, "usage: storeWorker crash FOLDER | race FOLDER PREFIX COUNT | hold FOLDER MS\n");
    return 1;
}
