// The user list read as a hostile file: only lines naming a profile of "users/" are offered, no file is
// found through any other text, and nothing outside "users/" is read or touched.
#include "store/UserList.h"
#include "StoreFolder.h"
#include "store/ProfileFormat.h"
#include "store/ProfileStore.h"

#include <gtest/gtest.h>

namespace {

QByteArray validProfile(const QString& name) {
    return *ProfileFormat::write(Profile::fresh(name, StoreFolder::CREATED), ProfileFormat::Ending::ExtraZero);
}

} // namespace

TEST(UserListTest, OnlyLinesNamingAProfileInTheUsersFolderAreOffered) {
    struct Case {
        const char* line;
        bool offered;
    };
    const Case cases[] = {
        {"Ann?users/u0.z20?r", true},
        {"Ann?users/u999.z20?r", true},
        {"Ann?users/u12.z20?R", true},
        {"Ann?users/u12.z20?r\r", true}, // a list edited elsewhere
        {"Ann?users/u12.z20?x", false},  // another status
        {"Ann?../x?r", false},
        {"Ann?users/../../x?r", false},
        {"Ann?users/u1000.z20?r", false},
        {"Ann?users/u-1.z20?r", false},
        {"Ann?users/u01.z20?r", false},
        {"Ann?users/u1.z20/../u2.z20?r", false},
        {"Ann?users/u1.z20 ?r", false},
        {"Ann?/tmp/users/u1.z20?r", false},
        {"Ann?users/namFile?r", false},
        {"Ann?USERS/U1.Z20?r", false},
        {"Ann?users/u\xd9\xa1.z20?r", false}, // an Arabic-Indic digit one
        {"Ann?users/u1.z20", false},
        {"Ann", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QByteArray text = QByteArray(c.line) + '\n';
        const std::vector<UserList::Entry> entries = UserList::parse(text).withStatus(QStringLiteral("r"));
        EXPECT_EQ(entries.size(), c.offered ? 1u : 0u);
    }
}

TEST(UserListTest, ListTextNeverLeadsOutsideTheUsersFolder) {
    StoreFolder folder;
    // Each of these holds a perfectly good profile, so a store that followed the list there would read it.
    const QString absolute = folder.outerPath() + QStringLiteral("elsewhere.z20");
    folder.write(QStringLiteral("../x"), validProfile(QStringLiteral("Outside")));
    folder.write(QStringLiteral("../elsewhere.z20"), validProfile(QStringLiteral("Absolute")));
    folder.write(QStringLiteral("users/u1000.z20"), validProfile(QStringLiteral("Thousand")));
    folder.write(QStringLiteral("users/u0.z20"), validProfile(QStringLiteral("Ann")));
    folder.write(QStringLiteral("users/namFile"),
                 "Ann?users/u0.z20?r\nEve?../x?r\nMal?users/u1000.z20?r\nOz?" + absolute.toUtf8() + "?r\n");
    const auto before = folder.snapshot();
    ProfileStore store = folder.makeStore();

    EXPECT_EQ(store.getUserNames(QStringLiteral("r")), QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(store.getUserFiles(), QStringList{QStringLiteral("users/u0.z20")});
    ASSERT_TRUE(store.readReg(QStringLiteral("users/u0.z20")));
    for (const QString& file : {QStringLiteral("../x"), QStringLiteral("users/u1000.z20"), absolute}) {
        SCOPED_TRACE(qPrintable(file));
        EXPECT_FALSE(store.readReg(file));
        EXPECT_EQ(store.cachedProfile().zuname, QStringLiteral("Ann"));
        EXPECT_FALSE(store.writeReg(file));
        EXPECT_FALSE(store.createUserFile(file, QStringLiteral("Eve")));
        EXPECT_FALSE(store.updatePrefs(file, std::vector<int32_t>(21, 0)));
    }
    EXPECT_EQ(folder.snapshot(), before);
}

TEST(UserListTest, RewritingTheListKeepsEveryOtherLineAsItWas) {
    StoreFolder folder;
    const QByteArray odd = "\nbroken line\r\nZed?../x?r\n\xff\xfe?users/u5.z20?r\n";
    folder.write(QStringLiteral("users/namFile"), odd);
    ProfileStore store = folder.makeStore();
    ASSERT_TRUE(store.addNameToAllNam(QStringLiteral("Ann"), QStringLiteral("users/u0.z20"), QStringLiteral("r")));
    // Ann goes after the empty line and before "BROKEN LINE"; the other lines keep their bytes.
    EXPECT_EQ(folder.bytes(QStringLiteral("users/namFile")),
              QByteArray("\nAnn?users/u0.z20?r\nbroken line\r\nZed?../x?r\n\xff\xfe?users/u5.z20?r\n"));
}
