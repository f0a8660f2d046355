// Strumvalen Guitar tests - the second process of the session's kill test.
//
//   sessionWorker FOLDER
//       Logs the student of users/u0.z20 on and passes quizzes, one after the other, until it is killed. After
//       each pass whose save returned, it prints "saved" on a line of its own; every pass has 9 right answers
//       and 1 wrong one.
//
// A failed step ends the worker with status 2 and a line on standard error.
#include "session/StudentSession.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sessionWorker FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    StudentSession session([folder](const QString& name) -> QString { return folder + QLatin1Char('/') + name; },
                           &QDateTime::currentMSecsSinceEpoch);
    const QString file = QStringLiteral("users/u0.z20");
    ProfileStore profile = session.store();
    if (!profile.readReg(file)) {
        std::fprintf(stderr, "sessionWorker: reading the profile failed\n");
        return 2;
    }
    session.logOn(QStringLiteral("Ann"), file, std::move(profile));
    const KeySignature key(Note(Note::C));
    for (int pass = 0;; ++pass) {
        if (!session.recordPass(100 + pass % 4, key, 9, 1)) {
            std::fprintf(stderr, "sessionWorker: saving a pass failed\n");
            return 2;
        }
        std::printf("saved\n");
        std::fflush(stdout);
    }
}
