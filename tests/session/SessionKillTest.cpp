// A session killed at random moments: every pass whose save returned is in the profile, and the profile is whole.
// The session runs in a second process (sessionWorker), killed without warning as a crash or a power cut would.
#include "store/ProfileStore.h"
#include "support/KilledWorker.h"

#include <QTemporaryDir>

#include <numeric>
#include <random>

#include <gtest/gtest.h>

namespace {

const QString U0 = QStringLiteral("users/u0.z20");

ProfileStore storeOn(const QString& folder) {
    return ProfileStore([folder](const QString& name) -> QString { return folder + QLatin1Char('/') + name; }, {},
                        PasswordCost::Minimum);
}

/// The passes of every quiz in the profile, with their right and wrong answers.
struct Stored {
    qint64 passes = 0;
    qint64 right = 0;
    qint64 wrong = 0;
    qint64 loggedMs = 0;
};

Stored storedIn(const QString& folder) {
    ProfileStore store = storeOn(folder);
    if (!store.readReg(U0))
        return {-1, -1, -1, -1};
    const Profile& profile = store.cachedProfile();
    return {std::accumulate(profile.ztimesPassed.begin(), profile.ztimesPassed.end(), qint64{0}),
            std::accumulate(profile.zgoodEver.begin(), profile.zgoodEver.end(), qint64{0}),
            std::accumulate(profile.zbadEver.begin(), profile.zbadEver.end(), qint64{0}), profile.zlog};
}

} // namespace

TEST(SessionKillTest, EveryPassWhoseSaveReturnedOutlivesAKill) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    ProfileStore setup = storeOn(folder);
    ASSERT_TRUE(setup.createUserFile(U0, QStringLiteral("Ann")));
    ASSERT_TRUE(setup.addNameToAllNam(QStringLiteral("Ann"), U0, QStringLiteral("r")));

    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> pauseMs(0, 40);
    Stored before = storedIn(folder);
    qint64 confirmedInAll = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        const QByteArray printed = runAndKill(QStringLiteral(STRUMVALEN_SESSION_WORKER), {folder},
                                              static_cast<unsigned long>(pauseMs(random)));
        const qint64 confirmed = printed.count("saved\n");
        confirmedInAll += confirmed;

        const Stored after = storedIn(folder);
        ASSERT_GE(after.passes, 0) << "the profile could not be read after the kill";
        // Every confirmed pass is there; at most one more, whose save held but was not yet reported.
        EXPECT_GE(after.passes, before.passes + confirmed);
        EXPECT_LE(after.passes, before.passes + confirmed + 1);
        EXPECT_EQ(after.right, 9 * after.passes) << "a pass written in part";
        EXPECT_EQ(after.wrong, after.passes);
        EXPECT_GE(after.loggedMs, before.loggedMs) << "the time saved with the passes never goes back";
        before = after;
        if (testing::Test::HasFailure())
            break;
    }
    std::printf("100 kills: %lld passes confirmed, %lld in the profile\n", static_cast<long long>(confirmedInAll),
                static_cast<long long>(before.passes));
    EXPECT_GT(confirmedInAll, 0) << "the worker never got to save a pass";
}
