// The profile file: its layout field by field, the byte-for-byte round trip, how old files read, and the
// damaged and hostile files that must be refused without changing the store.
#include "store/ProfileFormat.h"
#include "StoreFolder.h"
#include "store/ProfileStore.h"

#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace {

/// A new profile for "Ann" made at StoreFolder::CREATED, written out from the file layout by hand.
QByteArray newAnnFile() {
    // Numbers are big-endian, and a text's length counts UTF-16 code units: "Ann" has length 3 and
    // takes 6 bytes. The whole file comes to 146 bytes, the size the round trip test below counts
    // from.
    return QByteArray::fromHex(QByteArray("00000032")                // zvers 50
                               + "00000003" + "0041006e006e"         // zul 3, zuname "Ann" in UTF-16
                               + "0000018bcfe5687b"                  // ztime0
                               + "0000000000000000"                  // zlog
                               + "00000000"                          // zpl: no password
                               + QByteArray("00000000").repeated(4)  // zel, zdl, zil, zsl: no e-mail texts
                               + "00000015"                          // znpref 21
                               + QByteArray("00000000").repeated(11) // window memory and places
                               + QByteArray("00000001").repeated(3)  // right-handed, sound, octave numbers
                               + QByteArray("00000000").repeated(7)  // reserved
                               + "00000000"                          // znscores 0
                               + "00000000");                        // the new file's extra zero
}

/// Big-endian pieces of a profile file, for building files field by field.
class Bytes {
public:
    // Appends the value with its highest byte first, as the file holds it, and returns the object
    // so that calls can be chained.
    template <typename T> Bytes& put(T value) {
        const T big = qToBigEndian(value);
        data.append(reinterpret_cast<const char*>(&big), sizeof big);
        return *this;
    }
    Bytes& i32(qint32 value) { return put(value); }
    // Writes the code units without a length, so a test can put a length before them that does not
    // match; text() writes both.
    Bytes& units(const QString& text) {
        for (const QChar unit : text)
            put(unit.unicode());
        return *this;
    }
    Bytes& text(const QString& text) { return i32(static_cast<qint32>(text.size())).units(text); }
    Bytes& raw(const QByteArray& bytes) {
        data.append(bytes);
        return *this;
    }
    // A record takes 2 + 2 + 3 * 4 = 16 bytes: the quiz, a key mask of 128, then the same count
    // for passes, right and wrong answers.
    Bytes& record(qint16 id, qint32 count) { return put(id).put(qint16{128}).i32(count).i32(count).i32(count); }
    // Lets a finished chain initialise or replace a QByteArray piece directly.
    operator QByteArray() const { return data; }

    QByteArray data;
};

/// The fields of a small profile, each a piece one row of a table can replace.
struct Fields {
    // The default pieces form a valid file. A test replaces one of them and leaves the others, so
    // a different outcome comes from that piece.
    QByteArray head = Bytes().i32(50);
    QByteArray name = Bytes().text(QStringLiteral("Ann"));
    QByteArray times = Bytes().put(qint64{StoreFolder::CREATED}).put(qint64{60'000});
    QByteArray password = Bytes().i32(0);
    // The four texts are read into zemail, zdom, ziemail and zserver, in this order.
    QByteArray texts = Bytes()
                           .text(QStringLiteral("ann@example.org"))
                           .text(QStringLiteral("example.org"))
                           .text(QStringLiteral("teacher@example.org"))
                           .text(QStringLiteral("mail.example.org"));
    QByteArray prefs = prefList(21);
    QByteArray records = Bytes().i32(2).record(405, 7).record(101, 3);

    static QByteArray prefList(int count) {
        Bytes bytes;
        bytes.i32(count);
        // The values run 1, 2, 3 and so on, so index 2 must read back as 3, and a filled-in zero
        // cannot be mistaken for a stored value.
        for (int i = 0; i < count; ++i)
            bytes.i32(i + 1);
        return bytes;
    }

    // The order is part of the format: pieces carry no marker, so a wrong length or count shifts
    // the reading of whatever follows.
    QByteArray file() const { return head + name + times + password + texts + prefs + records; }
};

/// A profile with every field in use: a name beyond the Basic Multilingual Plane, a password, all
/// texts, changed preferences and records of known and unknown quizzes.
Profile fullProfile() {
    // The last character lies beyond the basic plane and takes two code units, so this name of 4
    // characters has length 5.
    Profile profile = Profile::fresh(QStringLiteral("Zo\u00eb\U0001D11E"), StoreFolder::CREATED);
    profile.zlog = 123'456'789'012;
    profile.zpass = *PasswordForm::make(QStringLiteral("pw"), PasswordCost::Minimum);
    profile.zemail = QStringLiteral("zoe@example.org");
    profile.zdom = QStringLiteral("example.org");
    profile.ziemail = QStringLiteral("teacher@example.org");
    profile.zserver = QStringLiteral("mail.example.org");
    profile.zprefVal[ProfileStore::PREF_SAVE_WINDOW] = 1;
    // A negative value shows that preferences keep their sign in the file.
    profile.zprefVal[ProfileStore::PREF_INST_X] = -20;
    profile.appendRecord(1234, 5, 6, 7, 8); // a quiz this program does not know
    // Called after appendRecord(), so quiz 1234 stays at index 0 and the 52 known quizzes follow,
    // 53 records together.
    profile.addKnownRecords();
    // 0x4080 is 0x4000 + 0x0080, the bits of C sharp and C.
    profile.zkeyMask[3] = 0x4080;
    profile.ztimesPassed[3] = 2;
    profile.zgoodEver[3] = 40;
    // A count below zero has to come back as it was, not corrected to zero.
    profile.zbadEver[3] = -1;
    return profile;
}

} // namespace

// Ties the writer to the layout spelled out by hand. A round trip alone would still pass if
// reading and writing changed the order or width of a field together.
TEST(ProfileFormatTest, ANewProfileIsLaidOutFieldByField) {
    StoreFolder folder;
    ProfileStore store = folder.makeStore();
    ASSERT_TRUE(store.createUserFile(QStringLiteral("users/u0.z20"), QStringLiteral("Ann")));
    EXPECT_EQ(folder.bytes(QStringLiteral("users/u0.z20")).toHex(), newAnnFile().toHex());
}

TEST(ProfileFormatTest, WriteReadWriteGivesTheSameBytes) {
    const Profile profile = fullProfile();
    const std::optional<QByteArray> first = ProfileFormat::write(profile, ProfileFormat::Ending::AfterRecords);
    ASSERT_TRUE(first);
    const std::optional<Profile> read = ProfileFormat::read(*first);
    ASSERT_TRUE(read);
    // A field that both directions dropped would give equal bytes below, so the profiles
    // themselves are compared as well.
    EXPECT_EQ(*read, profile);
    EXPECT_EQ(ProfileFormat::write(*read, ProfileFormat::Ending::AfterRecords), first);

    // Through the store and the disk as well, starting from a new file.
    StoreFolder folder;
    folder.write(QStringLiteral("users/u3.z20"), newAnnFile());
    ProfileStore store = folder.makeStore();
    ASSERT_TRUE(store.readReg(QStringLiteral("users/u3.z20")));
    ASSERT_TRUE(store.writeReg(QStringLiteral("users/u4.z20")));
    ASSERT_TRUE(store.readReg(QStringLiteral("users/u4.z20")));
    // Reading u3 added the known records that u4 now holds. u5 is written from u4, so equal bytes
    // show that a second trip adds nothing more.
    ASSERT_TRUE(store.writeReg(QStringLiteral("users/u5.z20")));
    EXPECT_EQ(folder.bytes(QStringLiteral("users/u4.z20")), folder.bytes(QStringLiteral("users/u5.z20")));
    // 146 - 4 + 832 = 974 bytes.
    EXPECT_EQ(folder.bytes(QStringLiteral("users/u4.z20")).size(), newAnnFile().size() - 4 + 52 * 16)
        << "written back: no extra zero, all 52 records";
}

TEST(ProfileFormatTest, RecordsOfKnownQuizzesAreAddedAndUnknownOnesKept) {
    Fields fields;
    fields.records = Bytes().i32(2).record(1234, 9).record(405, 7);
    const std::optional<Profile> read = ProfileFormat::read(fields.file());
    ASSERT_TRUE(read);
    // Two records from the file and the 51 known quizzes it lacks make 53. The file's own come
    // first and keep their order, then the missing ones follow from 100 to 904.
    ASSERT_EQ(read->recordCount(), 53);
    EXPECT_EQ(read->zscoreNum[0], 1234);
    EXPECT_EQ(read->ztimesPassed[0], 9);
    EXPECT_EQ(read->zscoreNum[1], 405);
    EXPECT_EQ(read->zgoodEver[1], 7);
    EXPECT_EQ(read->zscoreNum[2], 100);
    EXPECT_EQ(read->zscoreNum[52], 904);
    // Quiz 405 was in the file already and must not be added a second time.
    EXPECT_EQ(std::count(read->zscoreNum.begin(), read->zscoreNum.end(), int16_t{405}), 1);
}

TEST(ProfileFormatTest, OldFilesReadAsTheyAlwaysHave) {
    struct Case {
        const char* what;
        std::function<void(Fields&)> change;
        std::function<void(const Profile&)> check;
    };
    // Each row changes one piece and checks what it is read as. Negative lengths and counts here
    // mean empty; the password is the exception, and its negative length is refused in the next
    // test.
    const Case cases[] = {
        {"a negative name length is the empty name", [](Fields& f) { f.name = Bytes().i32(-4); },
         [](const Profile& p) {
             EXPECT_TRUE(p.zuname.isEmpty());
         }},
        {"a negative text length is the empty text",
         [](Fields& f) { f.texts = Bytes().i32(-1).i32(INT32_MIN).text(QStringLiteral("t@x.org")).i32(0); },
         [](const Profile& p) {
             EXPECT_TRUE(p.zemail.isEmpty());
             EXPECT_TRUE(p.zdom.isEmpty());
             EXPECT_EQ(p.ziemail, QStringLiteral("t@x.org"));
         }},
        {"no preferences give 21 zeros", [](Fields& f) { f.prefs = Bytes().i32(0); },
         [](const Profile& p) {
             EXPECT_EQ(p.zprefVal, std::vector<int32_t>(21, 0));
         }},
        {"a negative preference count gives 21 zeros", [](Fields& f) { f.prefs = Bytes().i32(-3); },
         [](const Profile& p) {
             EXPECT_EQ(p.zprefVal, std::vector<int32_t>(21, 0));
         }},
        {"a short preference list is filled with zeros", [](Fields& f) { f.prefs = Fields::prefList(3); },
         [](const Profile& p) {
             ASSERT_EQ(p.zprefVal.size(), 21u);
             EXPECT_EQ(p.zprefVal[2], 3);
             EXPECT_EQ(p.zprefVal[13], 0);
         }},
        {"a long preference list is kept", [](Fields& f) { f.prefs = Fields::prefList(64); },
         [](const Profile& p) {
             // 64 preferences are still read in full, while 65 are refused in the next test.
             EXPECT_EQ(p.zprefVal.size(), 64u);
         }},
        {"a negative record count gives every known quiz", [](Fields& f) { f.records = Bytes().i32(-1); },
         [](const Profile& p) {
             EXPECT_EQ(p.recordCount(), 52);
         }},
        {"bytes after the last record are ignored", [](Fields& f) { f.records.append("trailing"); },
         [](const Profile& p) {
             // Index 0 is the file's first record, quiz 405 with counts of 7, so the extra bytes
             // did not disturb it.
             EXPECT_EQ(p.ztimesPassed[0], 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fields fields;
        c.change(fields);
        const std::optional<Profile> read = ProfileFormat::read(fields.file());
        ASSERT_TRUE(read);
        c.check(*read);
    }
}

TEST(ProfileFormatTest, DamagedFilesAreRefusedAndTheStoreKeepsItsProfile) {
    struct Case {
        const char* what;
        std::function<QByteArray()> file;
    };
    // Turns a change of one piece into a function that builds the bytes when its row runs. The
    // change is captured by copy, because the result is called after this lambda has returned.
    const auto with = [](std::function<void(Fields&)> change) {
        return [change] {
            Fields fields;
            change(fields);
            return fields.file();
        };
    };
    // The rows with 101, 257, 65 and 1001 carry as much data as they announce, so the limit itself
    // has to refuse them. The INT32_MAX rows announce far more than the few bytes that follow.
    const Case cases[] = {
        {"an empty file",
         [] {
             return QByteArray();
         }},
        {"a name of 101 code units", with([](Fields& f) { f.name = Bytes().text(QString(101, u'n')); })},
        {"a huge name length", with([](Fields& f) { f.name = Bytes().i32(INT32_MAX).units(QStringLiteral("Ann")); })},
        {"a negative password length", with([](Fields& f) { f.password = Bytes().i32(-1); })},
        {"a huge password length", with([](Fields& f) { f.password = Bytes().i32(INT32_MAX).raw("$argon2id$"); })},
        {"a password form of 257 bytes",
         with([](Fields& f) { f.password = Bytes().i32(257).raw(QByteArray(257, 'p')); })},
        {"an e-mail address of 257 code units",
         with([](Fields& f) { f.texts = Bytes().text(QString(257, u'e')).i32(0).i32(0).i32(0); })},
        {"a text length beyond the end of the file",
         with([](Fields& f) { f.texts = Bytes().i32(0).i32(0).i32(0).i32(200); })},
        {"65 preferences", with([](Fields& f) { f.prefs = Fields::prefList(65); })},
        {"a huge preference count", with([](Fields& f) { f.prefs = Bytes().i32(INT32_MAX).i32(1); })},
        {"1001 records", with([](Fields& f) {
             Bytes records;
             // All 1001 records really follow, so the count is refused for its size and not for
             // missing bytes.
             records.i32(1001);
             for (int i = 0; i < 1001; ++i)
                 records.record(static_cast<qint16>(i), 1);
             f.records = records;
         })},
        {"so many unknown quizzes that the known ones would not fit", with([](Fields& f) {
             Bytes records;
             // One record fewer than above, but the ids 2000 to 2999 include none of the 52 known
             // quizzes, and adding those would make 1052.
             records.i32(1000);
             for (int i = 0; i < 1000; ++i)
                 records.record(static_cast<qint16>(2000 + i), 1);
             f.records = records;
         })},
        {"a huge record count", with([](Fields& f) { f.records = Bytes().i32(INT32_MAX).record(100, 1); })},
        {"a file larger than any profile", with([](Fields& f) { f.records.append(QByteArray(70'000, '\0')); })},
    };
    StoreFolder folder;
    // A good profile is loaded first, so there is something in the store that a failed read could
    // spoil.
    folder.write(QStringLiteral("users/u0.z20"), Fields().file());
    ProfileStore store = folder.makeStore();
    ASSERT_TRUE(store.readReg(QStringLiteral("users/u0.z20")));
    const Profile before = store.cachedProfile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = c.file();
        folder.write(QStringLiteral("users/u1.z20"), bytes);
        // Taken after the damaged file is written, so the comparison at the end covers the read
        // alone.
        const auto files = folder.snapshot();
        EXPECT_FALSE(ProfileFormat::read(bytes).has_value());
        EXPECT_FALSE(store.readReg(QStringLiteral("users/u1.z20")));
        // A read that filled the cached profile field by field would leave parts of the damaged
        // file here.
        EXPECT_EQ(store.cachedProfile(), before);
        EXPECT_EQ(folder.snapshot(), files);
    }
}

TEST(ProfileFormatTest, EveryFileCutShortOfItsLastRecordIsRefused) {
    const QByteArray whole = Fields().file();
    // The whole file has to be readable, or the refusals below would prove nothing about the cut.
    ASSERT_TRUE(ProfileFormat::read(whole).has_value());
    // Cuts at each length from 0 to 295 of the 296 bytes, so the end falls inside every field and
    // between neighbouring ones. The last byte belongs to a record, so even the longest cut loses
    // data.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(ProfileFormat::read(whole.first(length)).has_value());
    }
}

TEST(ProfileFormatTest, ProfilesTheFileCannotHoldAreNotWritten) {
    struct Case {
        const char* what;
        std::function<void(Profile&)> change;
    };
    // The writer holds to limits the reader also has; without that, a profile could be saved into
    // a file that is refused when it is next read.
    const Case cases[] = {
        {"a name of 101 code units",
         [](Profile& p) {
             p.zuname = QString(101, u'n');
         }},
        {"a server name of 257 code units",
         [](Profile& p) {
             p.zserver = QString(257, u's');
         }},
        {"65 preferences",
         [](Profile& p) {
             p.zprefVal.resize(65);
         }},
        {"1001 records",
         [](Profile& p) {
             // Lengthens the ids alone; the loop below brings the other arrays to the same length.
             p.zscoreNum.resize(1001);
         }},
        {"record arrays out of step",
         [](Profile& p) {
             // Leaves 52 wrong counts beside 53 ids. One record is spread over the arrays at the
             // same index, so they have to be equally long.
             p.zbadEver.pop_back();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile profile = fullProfile();
        c.change(profile);
        // Without this step the row with 1001 records could be refused for arrays of unequal
        // length, and the limit on records would go untested.
        if (profile.zscoreNum.size() > 1000) {
            for (auto* counts : {&profile.ztimesPassed, &profile.zgoodEver, &profile.zbadEver})
                counts->resize(1001);
            profile.zkeyMask.resize(1001);
        }
        EXPECT_FALSE(ProfileFormat::write(profile, ProfileFormat::Ending::AfterRecords).has_value());
    }
}
