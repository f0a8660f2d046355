// The profile store's operations on a private folder: quiz identifiers, the user list, new profiles,
// passwords and the updates, with their failures.
#include "store/ProfileStore.h"
#include "StoreFolder.h"
#include "catalogue/QuizCatalogue.h"
#include "store/ProfileFormat.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Relative to the private folder, as are the paths handed to the store. A line in the file reads
// name?file?status.
const QString LIST = QStringLiteral("users/namFile");

// The last text gets a newline too: {"a", "b"} gives "a\nb\n". Comparing whole files with this
// therefore also checks that the store ends its final line.
QByteArray lines(std::initializer_list<const char*> texts) {
    QByteArray all;
    for (const char* text : texts)
        all.append(text).append('\n');
    return all;
}

/// The identifiers of every known quiz, in the catalogue's order.
std::vector<int16_t> knownIds() {
    // Copied into the element type that getCachedScoreNum returns, so the two can be compared
    // directly. Vector equality goes by position, so the order counts as well as the content.
    return {QuizCatalogue::quizNumbers.begin(), QuizCatalogue::quizNumbers.end()};
}

} // namespace

TEST(ProfileStoreTest, QuizNamesByIdentifier) {
    const std::pair<int, const char*> cases[] = {
        {100, "Open Position"},
        {103, "Position XV"},
        {405, "QUIZ...on All Strings"},
        {704, "QUIZ...All Intervals in Octave"},
        {904, "Two Positions High Pitch"},
        {110, ""},
        {1000, ""},
        {0, ""},
    };
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        // An unknown identifier such as 110 gives an empty name rather than an error. QString
        // compares null and empty as equal, so either result passes.
        EXPECT_EQ(QuizCatalogue::quizName(id), QString::fromLatin1(name));
    }
}

TEST(ProfileStoreTest, WithoutAUserListEveryNameIsFreeAndTheFirstUserStartsIt) {
    StoreFolder folder;
    ProfileStore store = folder.makeStore();
    EXPECT_TRUE(store.nameNotTaken(QStringLiteral("Alpha")));
    // A missing list gives no value at all, which is different from a list without matching users.
    // nameNotTaken treats the same state as "free".
    EXPECT_FALSE(store.getUserNames(QStringLiteral("r")).has_value());
    // Has to come before the add below, which creates the folder itself.
    EXPECT_FALSE(QDir(folder.programPath() + QStringLiteral("users")).exists()) << "reading made the folder";

    ASSERT_TRUE(store.addNameToAllNam(QStringLiteral("Alpha"), QStringLiteral("users/u0.z20"), QStringLiteral("r")));
    EXPECT_EQ(folder.bytes(LIST), lines({"Alpha?users/u0.z20?r"}));
    EXPECT_FALSE(store.nameNotTaken(QStringLiteral("alpha")));
}

TEST(ProfileStoreTest, NewLinesGoInTheirPlaceIgnoringLetterCase) {
    struct Case {
        const char* name;
        QByteArray expected;
    };
    // By plain character codes "beta" and "aaron" would both land after "Gamma", since small
    // letters follow capitals. Upper-cased, BETA falls between ALPHA and GAMMA, and AARON comes
    // first.
    const Case cases[] = {
        {"beta", lines({"Alpha?users/u0.z20?r", "beta?users/u9.z20?r", "Gamma?users/u1.z20?r"})},
        {"zulu", lines({"Alpha?users/u0.z20?r", "Gamma?users/u1.z20?r", "zulu?users/u9.z20?r"})},
        {"aaron", lines({"aaron?users/u9.z20?r", "Alpha?users/u0.z20?r", "Gamma?users/u1.z20?r"})},
        // Equal upper-cased names: the new line goes after the old one.
        {"GAMMA", lines({"Alpha?users/u0.z20?r", "Gamma?users/u1.z20?r", "GAMMA?users/u9.z20?r"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that a line added by one case does not shift the expected
        // list of the next.
        StoreFolder folder;
        folder.write(LIST, lines({"Alpha?users/u0.z20?r", "Gamma?users/u1.z20?r"}));
        ProfileStore store = folder.makeStore();
        // The add does not check for duplicates: "GAMMA" is accepted beside "Gamma", so a caller
        // who wants unique names must ask nameNotTaken first. Nor does it need the profile to
        // exist, as no u9.z20 is on disk here.
        ASSERT_TRUE(
            store.addNameToAllNam(QString::fromLatin1(c.name), QStringLiteral("users/u9.z20"), QStringLiteral("r")));
        EXPECT_EQ(folder.bytes(LIST), c.expected);
    }
}

TEST(ProfileStoreTest, ANameIsTakenInAnyLetterCase) {
    StoreFolder folder;
    folder.write(LIST, lines({"Alpha?users/u0.z20?r", "BETA?users/u1.z20?r"}));
    ProfileStore store = folder.makeStore();
    EXPECT_FALSE(store.nameNotTaken(QStringLiteral("Beta")));
    EXPECT_FALSE(store.nameNotTaken(QStringLiteral("beta")));
    // Whole names are compared: neither a shorter name nor a longer one that begins the same
    // counts as taken.
    EXPECT_TRUE(store.nameNotTaken(QStringLiteral("Bet")));
    EXPECT_TRUE(store.nameNotTaken(QStringLiteral("Betas")));
}

TEST(ProfileStoreTest, ListsNamesAndFilesOfTheAskedStatus) {
    StoreFolder folder;
    // The status is matched without regard to letter case too, so "R" belongs to "r", while Beta's
    // "x" is left out.
    folder.write(LIST, lines({"Alpha?users/u0.z20?r", "Beta?users/u1.z20?x", "Gamma?users/u2.z20?R"}));
    ProfileStore store = folder.makeStore();
    EXPECT_EQ(store.getUserNames(QStringLiteral("r")), QStringList({QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
    // Takes no status of its own, yet skips Beta as the names did. Entry i here belongs to entry i
    // of the names, so the two lists must leave out the same lines.
    EXPECT_EQ(store.getUserFiles(), QStringList({QStringLiteral("users/u0.z20"), QStringLiteral("users/u2.z20")}));
}

TEST(ProfileStoreTest, LinesThatWouldNotReadBackAreRefused) {
    struct Case {
        const char* name;
        const char* file;
        const char* status;
    };
    // Joined up, the last case would write "Mal?users/u0.z20?r" and then "Eve?users/u1.z20?r", two
    // complete users from one call. "../x" points out of the users folder, and u1000 lies past
    // u999, the highest number a new profile can get.
    const Case cases[] = {
        {"Mal?users/u1.z20?r", "users/u0.z20", "r"}, // a delimiter in the name makes a second user
        {"Mal\nEve", "users/u0.z20", "r"},
        {"Mal", "../x", "r"},
        {"Mal", "users/u1000.z20", "r"},
        {"Mal", "users/u0.z20", "r\nEve?users/u1.z20?r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolder folder;
        folder.write(LIST, lines({"Alpha?users/u0.z20?r"}));
        ProfileStore store = folder.makeStore();
        EXPECT_FALSE(store.addNameToAllNam(QString::fromLatin1(c.name), QString::fromLatin1(c.file),
                                           QString::fromLatin1(c.status)));
        // A refusal must leave the list byte for byte as it was, not merely without the new user.
        EXPECT_EQ(folder.bytes(LIST), lines({"Alpha?users/u0.z20?r"}));
    }
}

TEST(ProfileStoreTest, NewProfilesTakeTheLowestFreeNumber) {
    StoreFolder folder;
    // The content is no profile, so it is the mere presence of the file that reserves the number.
    folder.write(QStringLiteral("users/u0.z20"), "taken");
    folder.write(QStringLiteral("users/u2.z20"), "taken");
    ProfileStore store = folder.makeStore();
    // Fills the gap between u0 and u2. The next call gives u3 and not u1 again, because
    // genUserFile creates the file and does not just propose a path.
    EXPECT_EQ(store.genUserFile(QStringLiteral("Ann")), QStringLiteral("users/u1.z20"));
    EXPECT_EQ(store.genUserFile(QStringLiteral("Bob")), QStringLiteral("users/u3.z20"));
    EXPECT_EQ(folder.bytes(QStringLiteral("users/u0.z20")), "taken");
    // Only a read fills the held profile, so a caller must pass the returned path to readReg
    // before using the cached getters.
    EXPECT_FALSE(store.hasProfile()) << "making a profile is not reading one";
}

TEST(ProfileStoreTest, NoProfileWhenAllThousandNumbersAreTaken) {
    StoreFolder folder;
    // Takes u0 to u999, the whole range, so the search has to end without a value instead of going
    // on to u1000.
    for (int n = 0; n < 1000; ++n)
        folder.write(QStringLiteral("users/u%1.z20").arg(n), "taken");
    ProfileStore store = folder.makeStore();
    EXPECT_FALSE(store.genUserFile(QStringLiteral("Ann")).has_value());
}

TEST(ProfileStoreTest, ANewProfileReadsBackWithEveryQuizAndTheDefaultPreferences) {
    StoreFolder folder;
    ProfileStore store = folder.makeStore();
    const std::optional<QString> file = store.genUserFile(QStringLiteral("Ann"));
    ASSERT_TRUE(file);
    ASSERT_TRUE(store.readReg(*file));
    EXPECT_EQ(store.cachedProfile().zuname, QStringLiteral("Ann"));
    EXPECT_EQ(store.cachedProfile().ztime0, StoreFolder::CREATED);
    EXPECT_EQ(store.getCachedLog(), 0);
    EXPECT_FALSE(store.hasPassword());
    // 21 values, all 0 except numbers 11, 12 and 13, counting from 0.
    EXPECT_EQ(store.getCachedPrefs(),
              (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(store.getCachedScoreNum(), knownIds());
    // knownIds comes from the catalogue itself, so the comparison above would still hold if a quiz
    // were dropped there. The size and both ends are therefore fixed separately.
    EXPECT_EQ(store.getCachedScoreNum().size(), 52u);
    EXPECT_EQ(store.getCachedScoreNum().front(), 100);
    EXPECT_EQ(store.getCachedScoreNum().back(), 904);
    // The score vectors run parallel: entry i of each belongs to the quiz at entry i of
    // getCachedScoreNum, hence the same length of 52.
    for (const auto* counts : {&store.getCachedTimesPassed(), &store.getCachedGoodEver(), &store.getCachedBadEver()})
        EXPECT_EQ(*counts, std::vector<int32_t>(52, 0));
    EXPECT_EQ(store.getCachedKeyMask(), std::vector<int16_t>(52, 0));
}

TEST(ProfileStoreTest, PasswordsAreStoredHashedAndMatchInAnyLetterCase) {
    StoreFolder folder;
    ProfileStore store = folder.makeStore();
    const std::optional<QString> file = store.genUserFile(QStringLiteral("Ann"), QStringLiteral("SeCReT7"));
    ASSERT_TRUE(file);
    const QByteArray bytes = folder.bytes(*file);
    // The file is upper-cased before the search, so the password would be found in whatever letter
    // case it had been written.
    EXPECT_FALSE(bytes.toUpper().contains("SECRET7"));
    EXPECT_TRUE(bytes.contains("$argon2id$")) << "the password goes into the first write";

    // passwordMatches works on the held profile, so the file has to be read first.
    ASSERT_TRUE(store.readReg(*file));
    EXPECT_TRUE(store.hasPassword());
    EXPECT_TRUE(store.passwordMatches(QStringLiteral("secret7")));
    EXPECT_TRUE(store.passwordMatches(QStringLiteral("SECRET7")));
    EXPECT_FALSE(store.passwordMatches(QStringLiteral("secret")));
    // A missing password must not pass once one is set; it matches only after the removal below.
    EXPECT_FALSE(store.passwordMatches(QString()));

    // An empty password removes the stored one. The file is read again afterwards so that the
    // checks see what reached the disk.
    ASSERT_TRUE(store.updatePwd(*file, QString()));
    ASSERT_TRUE(store.readReg(*file));
    EXPECT_FALSE(store.hasPassword());
    EXPECT_TRUE(store.passwordMatches(QString()));
}

TEST(ProfileStoreTest, AForeignOrCostlyPasswordFormMatchesNothing) {
    // Same shapes as the hash writes, but another algorithm, or a cost far beyond the program's own that a
    // hostile profile could use to stall the log-on.
    const char* forms[] = {
        "$argon2i$v=19$m=8,t=1,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=4194304,t=1,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=8,t=4000000000,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "plain text",
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        // For the last form the stored text equals the password given, so a plain comparison would
        // accept it.
        EXPECT_FALSE(PasswordForm::matches(QByteArray(form), QStringLiteral("plain text")));
    }
}

TEST(ProfileStoreTest, UpdatesWriteTheHeldProfileWhole) {
    StoreFolder folder;
    ProfileStore store = folder.makeStore();
    const QString file = *store.genUserFile(QStringLiteral("Ann"));
    ASSERT_TRUE(store.readReg(file));
    // Each update changes its own part of the held profile and writes all of it, so the address
    // must still be in the file after the two updates that follow.
    ASSERT_TRUE(store.updateEmail(file, QStringLiteral("ann@example.org"), QStringLiteral("example.org"),
                                  QStringLiteral("teacher@example.org"), QStringLiteral("mail.example.org")));
    std::vector<int32_t> prefs = store.getCachedPrefs();
    prefs[ProfileStore::PREF_HAND] = 0;
    ASSERT_TRUE(store.updatePrefs(file, prefs));
    // Parallel vectors again: quiz 405 has mask 128, 2 passes, 40 right and 2 wrong, and quiz 100
    // has mask 1, 1 pass, 10 right and 0 wrong.
    const std::vector<int16_t> ids{405, 100};
    const std::vector<int16_t> masks{128, 1};
    const std::vector<int32_t> passes{2, 1};
    const std::vector<int32_t> right{40, 10};
    const std::vector<int32_t> wrong{2, 0};
    ASSERT_TRUE(store.updateLogScores(file, 90'000, ids, masks, passes, right, wrong));
    const Profile written = store.cachedProfile();

    // A second store holds nothing in memory, so what it returns can only come from the file.
    ProfileStore other = folder.makeStore();
    ASSERT_TRUE(other.readReg(file));
    EXPECT_EQ(other.getCachedEmail(), QStringLiteral("ann@example.org"));
    EXPECT_EQ(other.getCachedServer(), QStringLiteral("mail.example.org"));
    EXPECT_EQ(other.getCachedPrefs()[ProfileStore::PREF_HAND], 0);
    EXPECT_EQ(other.getCachedLog(), 90'000);
    // The order given to updateLogScores is kept: 405 stays first although 100 comes earlier in
    // the catalogue. Reading then adds the 50 quizzes that were not given, which makes 52.
    EXPECT_EQ(other.getCachedScoreNum()[0], 405);
    EXPECT_EQ(other.getCachedGoodEver()[0], 40);
    EXPECT_EQ(other.getCachedScoreNum().size(), 52u) << "the other known quizzes come back empty";
    EXPECT_EQ(other.cachedProfile().zemail, written.zemail);
}

TEST(ProfileStoreTest, AFailedWriteIsReportedAndChangesNothingHeld) {
    StoreFolder folder;
    ProfileStore store = folder.makeStore();
    const QString file = *store.genUserFile(QStringLiteral("Ann"));
    ASSERT_TRUE(store.readReg(file));
    const Profile before = store.cachedProfile();
    const QByteArray onDisk = folder.bytes(file);
    // A folder where the file should be: the write is refused as it would be on a full or read-only disk.
    const QString blocked = QStringLiteral("users/u7.z20");
    QDir().mkpath(folder.programPath() + blocked);

    // The values from here on have acceptable lengths, so the blocked path is the only reason left
    // for a refusal.
    const std::vector<int32_t> prefs(21, 1);
    const std::vector<int16_t> ids{100};
    const std::vector<int32_t> counts{1};
    EXPECT_FALSE(store.writeReg(blocked));
    EXPECT_FALSE(store.updatePwd(blocked, QStringLiteral("new")));
    EXPECT_FALSE(store.updateEmail(blocked, QStringLiteral("a@b.c"), QString(), QString(), QString()));
    EXPECT_FALSE(store.updatePrefs(blocked, prefs));
    EXPECT_FALSE(store.updateLogScores(blocked, 5, ids, ids, counts, counts, counts));
    EXPECT_FALSE(store.createUserFile(blocked, QStringLiteral("Bob")));
    // The held profile may change only once the write has succeeded; otherwise a later successful
    // update would save a change already reported as failed.
    EXPECT_EQ(store.cachedProfile(), before);
    EXPECT_EQ(folder.bytes(file), onDisk);

    // Values the file could not hold are refused the same way rather than written unreadable.
    EXPECT_FALSE(store.updateEmail(file, QString(257, u'a'), QString(), QString(), QString()));
    // The path is good this time, so the value itself must be the cause. Here the last vector is
    // empty while the others have one entry, and the score vectors must be equally long.
    EXPECT_FALSE(store.updateLogScores(file, 5, ids, ids, counts, counts, std::vector<int32_t>{}));
    EXPECT_FALSE(store.createUserFile(QStringLiteral("users/u8.z20"), QString(101, u'a')));
    EXPECT_EQ(store.cachedProfile(), before);
    EXPECT_EQ(folder.bytes(file), onDisk);
}

TEST(ProfileStoreTest, NothingIsWrittenWhenTheUsersFolderCannotBeMade) {
    StoreFolder folder;
    // A plain file under that name keeps the folder from being created, even with full rights on
    // the disk.
    folder.write(QStringLiteral("users"), "a file where the folder should be");
    ProfileStore store = folder.makeStore();
    EXPECT_FALSE(store.addNameToAllNam(QStringLiteral("Ann"), QStringLiteral("users/u0.z20"), QStringLiteral("r")));
    EXPECT_FALSE(store.genUserFile(QStringLiteral("Ann")).has_value());
    EXPECT_FALSE(store.createUserFile(QStringLiteral("users/u0.z20"), QStringLiteral("Ann")));
    EXPECT_FALSE(store.getUserNames(QStringLiteral("r")).has_value());
}

TEST(ProfileStoreTest, AnEmptyStoreWritesNothing) {
    StoreFolder folder;
    ProfileStore store = folder.makeStore();
    EXPECT_FALSE(store.hasProfile());
    // Without a profile read beforehand there is nothing to write, and a blank one must not end up
    // on disk in its place.
    EXPECT_FALSE(store.writeReg(QStringLiteral("users/u0.z20")));
    EXPECT_FALSE(store.updatePrefs(QStringLiteral("users/u0.z20"), std::vector<int32_t>(21, 0)));
    EXPECT_FALSE(QFile::exists(folder.programPath() + QStringLiteral("users/u0.z20")));
}
