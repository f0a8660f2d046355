// The store on a disk with no byte left: no write replaces a file, every old file stays byte for byte, and each
// failure says why. Once there is room again the same writes hold.
#include "store/ProfileStore.h"
#include "support/FailingSync.h"
#include "support/FullFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>

/// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Fills the disk after three students have been stored, so the tests find old files that a failed
// write could harm.
class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Alice", "Bruno", "Carl"}) {
            const std::optional<QString> file = store().genUserFile(QString::fromLatin1(name));
            // The three students take u0 to u2, which leaves users/u3.z20 for Dora in the test.
            ASSERT_TRUE(file && store().addNameToAllNam(QString::fromLatin1(name), *file, QStringLiteral("r")));
        }
        if (!disk.isMounted()) {
            std::cout << "[ NOTE     ] " << disk.why().toStdString()
                      << "; a failing sync stands in for the full disk\n";
            // Installed after the students are saved, since their own writes would fail under it
            // as well.
            failingSync.emplace(ENOSPC);
        }
        disk.fill();
    }

    // Each call makes a new store. The base path is captured by copy, because the store uses the
    // function after this method has returned.
    ProfileStore store() const {
        const QString base = disk.path();
        return ProfileStore([base](const QString& name) -> QString { return base + name; },
                            [] { return qint64{1'700'000'000'000}; }, PasswordCost::Minimum);
    }

    FullFileSystem disk;
    std::optional<FailingSync> failingSync;
};

TEST_F(FullDiskTest, NoWriteReplacesAFileAndEachSaysWhyUntilThereIsRoomAgain) {
    const struct {
        const char* write;
        std::function<bool(ProfileStore&)> attempt;
    } writes[] = {
        {"a student's profile, as at Quit",
         [](ProfileStore& s) {
             // Reading needs no free space, so readReg() succeeds on the full disk and the failure
             // comes from updatePrefs().
             return s.readReg(QStringLiteral("users/u0.z20")) && s.updatePrefs(QStringLiteral("users/u0.z20"), {});
         }},
        {"the user list",
         [](ProfileStore& s) {
             return s.addNameToAllNam(QStringLiteral("Dora"), QStringLiteral("users/u3.z20"), QStringLiteral("r"));
         }},
        {"a new student's profile",
         [](ProfileStore& s) {
             return s.genUserFile(QStringLiteral("Dora")).has_value();
         }},
    };
    const std::map<QString, QByteArray> before = disk.files();
    ASSERT_EQ(before.size(), 4U) << "three profiles and the list";
    for (const auto& w : writes) {
        SCOPED_TRACE(w.write);
        // A new store for each row, so lastFailure() can speak of this attempt alone.
        ProfileStore s = store();
        EXPECT_FALSE(w.attempt(s));
        EXPECT_EQ(s.lastFailure(), QStringLiteral("No space left on device"));
        // The map compares names as well as bytes, so a temporary file left behind would show as
        // an extra entry.
        EXPECT_EQ(disk.files(), before) << "every old file as it was, nothing left beside them";
    }

    // Both obstacles are lifted, whichever was in use, and the same table then has to succeed row
    // by row.
    disk.makeRoom();
    failingSync.reset();
    for (const auto& w : writes) {
        SCOPED_TRACE(w.write);
        ProfileStore s = store();
        EXPECT_TRUE(w.attempt(s));
    }
    EXPECT_EQ(store().getUserNames(QStringLiteral("r")), (QStringList{QStringLiteral("Alice"), QStringLiteral("Bruno"),
                                                                      QStringLiteral("Carl"), QStringLiteral("Dora")}));
}

} // namespace
