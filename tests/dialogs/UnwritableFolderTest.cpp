// A students' folder that cannot be written (read-only, or a full disk): a change of student, a new student and
// the preferences go ahead for this session, the student is told once why his work is not saved yet, nothing on
// disk changes, and the first save after the folder can be written again stores everything.
#include "catalogue/QuizCatalogue.h"
#include "dialogs/NewUserDialog.h"
#include "dialogs/Preferences.h"
#include "dialogs/SelectName.h"
#include "dialogs/StudentDialogsRig.h"
#include "support/FailingSync.h"
#include "support/FullFileSystem.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"

#include <QListWidget>
#include <QRadioButton>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <map>
#include <optional>

namespace {

const QString READ_ONLY = QStringLiteral("Read-only file system");
const QString FULL = QStringLiteral("No space left on device");

// The tests change the folder's state through makeReadOnly, makeFull and makeWritable and need not
// know whether a mounted file system or a failing sync is behind them. They start with Anna logged
// on and work of hers not yet saved, so a change of student or a save has something to lose.
class UnwritableFolderTest : public StudentDialogsRig {
protected:
    void SetUp() override {
        if (!fileSystem.isMounted())
            std::cout << "[ NOTE     ] " << fileSystem.why().toStdString()
                      << "; a failing sync stands in for the unwritable folder\n";
        // The rig has to be set up before students can be registered and logged on through it.
        StudentDialogsRig::SetUp();
        // Anna comes first and Ben second in the log-on list; a test below picks Ben by row 1.
        anna = registerStudent(QStringLiteral("Anna"));
        ben = registerStudent(QStringLiteral("Ben"));
        logOn(QStringLiteral("Anna"), anna);
        // Anna passes a Learn Notes quiz in C with 20 right and 1 wrong, over two minutes.
        main->processModeChange(QStringLiteral("Learn Notes"));
        main->session().recordPass(100, KeySignature(Note(Note::C)), 20, 1);
        // These two minutes run after her log-on and are the 120'000 that her stored time must
        // show once a save succeeds.
        clock.advance(120'000);
        answers.told.clear();
        log.calls.clear();
    }

    UserFolder::FileBase folderBase() override {
        const QString base = fileSystem.path();
        // The path is captured by value, because the function returned is used after this method
        // has ended.
        return [base](const QString& resource) -> QString {
            return base + resource;
        };
    }

    // The failing sync is created here and not in SetUp, which still has to write both students'
    // profiles.
    void makeReadOnly() {
        if (fileSystem.isMounted())
            fileSystem.setReadOnly(true);
        else
            failingSync.emplace(EROFS);
    }
    void makeFull() {
        if (fileSystem.isMounted())
            fileSystem.fill();
        else
            failingSync.emplace(ENOSPC);
    }
    // Both kinds of failure are undone whichever was set, so a test need not say which one it
    // used; resetting an empty optional does nothing.
    void makeWritable() {
        fileSystem.setReadOnly(false);
        fileSystem.makeRoom();
        failingSync.reset();
    }

    /// Anna's pass as stored: passes, right and wrong answers of her Learn Notes quiz, and her time.
    std::array<qint64, 4> annasProgress() {
        const Profile saved = stored(anna);
        // The quiz's position in zscoreNum is also its index in the lists of passes, right and
        // wrong answers, so it has to be looked up first.
        const auto at = std::find(saved.zscoreNum.begin(), saved.zscoreNum.end(),
                                  QuizCatalogue::quizBase(QuizCatalogue::LEARN_NOTES));
        // Without an entry for the quiz the counts are zero, but the time is still reported, so a
        // failed comparison shows which part is absent.
        if (at == saved.zscoreNum.end())
            return {0, 0, 0, saved.zlog};
        const auto i = static_cast<size_t>(at - saved.zscoreNum.begin());
        return {saved.ztimesPassed.at(i), saved.zgoodEver.at(i), saved.zbadEver.at(i), saved.zlog};
    }

    // In the order annasProgress returns them: one pass, 20 right, 1 wrong, and two minutes in
    // milliseconds.
    static constexpr std::array<qint64, 4> ANNAS_PASS{1, 20, 1, 120'000};

    FullFileSystem fileSystem;
    std::optional<FailingSync> failingSync;
    QString anna;
    QString ben;
};

// Anna's unsaved work has to outlive her session: it is kept while Ben is on and written by a save
// made in his name.
TEST_F(UnwritableFolderTest, AnotherStudentLogsOnAndTheOneBeforeIsSavedOnceTheFolderIsWritable) {
    makeReadOnly();
    // The state is noted after the folder is closed to writing and before the dialog opens, so a
    // difference later comes from the log-on.
    const auto before = fileSystem.files();
    SelectName logon(main->session(), *main, mode());
    logon.show();
    logon.findChild<QListWidget*>()->setCurrentRow(1);
    QTest::mouseClick(buttonOf(logon, QStringLiteral("OK")), Qt::LeftButton);

    EXPECT_EQ(main->session().studentName(), QStringLiteral("Ben"));
    EXPECT_FALSE(logon.isVisible());
    // Anna is named here, not Ben, since it is her work that is waiting. The last argument is true
    // in the tests where the session goes on, and false where a plain save fails.
    EXPECT_EQ(answers.told, QStringList{StudentSession::unsavedMessage({QStringLiteral("Anna")}, READ_ONLY, true)});
    EXPECT_EQ(fileSystem.files(), before) << "nothing on disk changed";

    makeWritable();
    clock.advance(60'000);
    ASSERT_TRUE(main->session().save());
    EXPECT_EQ(annasProgress(), ANNAS_PASS);
    // Ben's time counts from his own log-on. Had Anna's two minutes been carried over, this would
    // be 180'000.
    EXPECT_EQ(stored(ben).zlog, 60'000) << "Ben's own time, none of Anna's";
    EXPECT_EQ(answers.told.size(), 1) << "told once";
}

TEST_F(UnwritableFolderTest, ANewStudentStartsAndIsRegisteredOnceTheFolderIsWritable) {
    makeReadOnly();
    const auto before = fileSystem.files();
    NewUserDialog create(main->session(), mode());
    create.show();
    for (auto [field, text] : {std::pair{create.nameField(), "Cleo"}, std::pair{create.passwordField(), "pw"},
                               std::pair{create.againField(), "pw"}})
        QTest::keyClicks(field, QString::fromLatin1(text));
    QTest::mouseClick(buttonOf(create, QStringLiteral("OK")), Qt::LeftButton);

    EXPECT_FALSE(create.isVisible());
    EXPECT_EQ(main->session().studentName(), QStringLiteral("Cleo"));
    // Both are named: Anna for the work she leaves, and Cleo because she is not registered on disk
    // yet.
    EXPECT_EQ(answers.told, QStringList{StudentSession::unsavedMessage({QStringLiteral("Anna"), QStringLiteral("Cleo")},
                                                                       READ_ONLY, true)});
    EXPECT_EQ(fileSystem.files(), before) << "neither a profile nor a line written";

    makeWritable();
    // One save has to catch up on three things: Cleo's line in the list, her profile with the
    // password, and Anna's pass.
    ASSERT_TRUE(main->session().save());
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cleo")}));
    const QString cleo = main->session().studentFile();
    ProfileStore store = freshStore();
    ASSERT_TRUE(store.readReg(cleo));
    EXPECT_EQ(store.cachedProfile().zuname, QStringLiteral("Cleo"));
    EXPECT_TRUE(store.passwordMatches(QStringLiteral("PW"))) << "with the password she chose";
    EXPECT_EQ(annasProgress(), ANNAS_PASS);
}

TEST_F(UnwritableFolderTest, PreferencesApplyNowAndAreStoredOnceTheFolderIsWritable) {
    makeReadOnly();
    const auto before = fileSystem.files();
    Preferences prefs(main->session(), *main, mode(), anna);
    prefs.show();
    QTest::mouseClick(prefs.choice(1, 1), Qt::LeftButton); // Left
    QTest::mouseClick(prefs.choice(2, 1), Qt::LeftButton); // Sound Off
    QTest::mouseClick(buttonOf(prefs, QStringLiteral("OK")), Qt::LeftButton);

    EXPECT_FALSE(prefs.isVisible());
    // The choices reach the fretboard although storing them failed.
    EXPECT_EQ(log.calls.filter(QStringLiteral("fretboard:")),
              (QStringList{QStringLiteral("fretboard: hand 0"), QStringLiteral("fretboard: sound 0")}));
    EXPECT_EQ(answers.told, QStringList{Preferences::unsavedMessage(READ_ONLY)});
    EXPECT_EQ(fileSystem.files(), before);

    makeWritable();
    // An ordinary save is enough; the dialog need not be opened again for the choices to reach the
    // disk.
    ASSERT_TRUE(main->session().save());
    const Profile saved = stored(anna);
    EXPECT_EQ(saved.zprefVal.at(ProfileStore::PREF_HAND), 0);
    EXPECT_EQ(saved.zprefVal.at(ProfileStore::PREF_SOUND), 0);
}

TEST_F(UnwritableFolderTest, QuitOnAFullDiskSaysSoAndKeepsTheOldProfile) {
    makeFull();
    // Taken once the disk is full, so that anything the filling itself adds is not counted as a
    // change.
    const auto before = fileSystem.files();
    EXPECT_FALSE(main->session().save());
    EXPECT_EQ(answers.told, QStringList{StudentSession::unsavedMessage({QStringLiteral("Anna")}, FULL, false)});
    // The failed save must leave the old profile whole, so a half-written or emptied file would be
    // caught here.
    EXPECT_EQ(fileSystem.files(), before) << "her profile byte for byte as it was";

    makeWritable();
    // The pass must still be held in memory after the failure, or this second save would have
    // nothing to write.
    ASSERT_TRUE(main->session().save());
    EXPECT_EQ(annasProgress(), ANNAS_PASS);
}

} // namespace
