// The students' dialogs driven as a student drives them (typed keys, pressed buttons), offscreen: the new-user,
// log-on, password, change-password and preferences dialogs, their messages in order, and what each leaves in
// the store and on disk, also when the disk fails.
#include "dialogs/ChangePassword.h"
#include "dialogs/NewUserDialog.h"
#include "dialogs/Preferences.h"
#include "dialogs/SelectName.h"
#include "dialogs/StudentDialogsRig.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"

#include <QListWidget>
#include <QRadioButton>

namespace {

using StudentDialogsTest = StudentDialogsRig;

/// Types the fields as given and presses "OK" (or Enter in the last field).
void fillAndAccept(QDialog& dialog, const std::vector<std::pair<QLineEdit*, QString>>& fields, bool enter = false) {
    // The field is cleared first because a dialog may be filled twice, as the last one of the
    // change-password test is. The text goes in as key presses, so the field treats it as typing
    // rather than as a set value.
    for (const auto& [field, text] : fields) {
        field->clear();
        QTest::keyClicks(field, text);
    }
    // Enter goes to the field listed last, so the list must not be empty when enter is true.
    if (enter)
        QTest::keyClick(fields.back().first, Qt::Key_Return);
    else
        QTest::mouseClick(buttonOf(dialog, QStringLiteral("OK")), Qt::LeftButton);
}

// Nobody is logged on here; Anna is registered just so that a taken name can be tried. The rows
// share one session, so a refusal that left something behind would show in the checks after the
// loop.
TEST_F(StudentDialogsTest, NewUserFormSaysTheFirstBrokenRuleAndStaysOpen) {
    registerStudent(QStringLiteral("Anna"));
    // Rows may break two rules at once, which fixes the order of the checks. "B?" is both too
    // short and has a wrong character, and the character is reported. "Abcdefghijklm" has 13
    // characters, one over the limit, and "aNNA" meets the registered "Anna" whatever the letter
    // case.
    const struct {
        const char* name;
        const char* password;
        const char* again;
        const char* message;
    } cases[] = {
        {"Bo", "", "", "Please enter at least 3 characters"},
        {"Abcdefghijklm", "", "", "Please enter no more than 12 characters"},
        {"Bo b", "", "", "You must only input Letters or Digits (no Spaces)"},
        {"B?", "", "", "You must only input Letters or Digits (no Spaces)"},
        {"", "", "", "Please enter at least 3 characters"},
        {"aNNA", "", "", "The name you typed in is already taken!"},
        {"Bob", "pass word", "pass word", "Passwords must contain only Letters or Digits"},
        {"Bob", "abcdefghijklm", "abcdefghijklm", "Passwords can be up to 12 characters long"},
        {"Bob", "one", "two", "The two passwords must be the same..."},
        {"Bob", "one", "", "The two passwords must be the same..."},
    };
    // The loop variable has to be a reference: the row's index is worked out below from its
    // address in the table, which a copy would not have.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password + " / " + c.again);
        // The answers object outlives the dialogs, so the message of the row before would
        // otherwise still be in the list.
        answers.told.clear();
        NewUserDialog dialog(main->session(), mode());
        dialog.show();
        // Rows alternate between the two ways to accept: row 0 clicks OK, row 1 presses Enter in
        // the last field, row 2 clicks again.
        fillAndAccept(dialog,
                      {{dialog.nameField(), QString::fromLatin1(c.name)},
                       {dialog.passwordField(), QString::fromLatin1(c.password)},
                       {dialog.againField(), QString::fromLatin1(c.again)}},
                      (&c - cases) % 2 == 1); // Enter in a field acts as OK
        // Comparing with a list of one also fails if a second message follows, for example if
        // Enter set off the check twice.
        EXPECT_EQ(answers.told, QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(dialog.isVisible());
        // A length limit on the field itself would cut the 13 characters to 12, and the rule about
        // too long a name would not be reached.
        EXPECT_EQ(dialog.nameField()->text(), QString::fromLatin1(c.name)) << "typed in whole, whatever its length";
    }
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Anna")});
    EXPECT_FALSE(main->isUserLoggedOn());
}

// The two password fields differ in letter case and are still accepted as the same, so the
// comparison ignores case both when the password is chosen and when it is asked for later.
TEST_F(StudentDialogsTest, NewUserWithPasswordIsLoggedOnAndLaterLogsOnWithItInAnyLetterCase) {
    NewUserDialog create(main->session(), mode());
    create.show();
    fillAndAccept(create, {{create.nameField(), QStringLiteral("Rosa")},
                           {create.passwordField(), QStringLiteral("Secret7")},
                           {create.againField(), QStringLiteral("SECRET7")}});
    EXPECT_TRUE(answers.told.isEmpty()) << answers.told.join(u'|').toStdString();
    EXPECT_EQ(create.result(), QDialog::Accepted);
    // Accepting the form also logs the new student on, with no further dialog.
    EXPECT_EQ(main->session().studentName(), QStringLiteral("Rosa"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Rosa")});
    const QString rosa = main->session().studentFile();
    // The profile is read through a separate store object, so the check does not lean on what the
    // session holds in its own cache.
    EXPECT_TRUE(freshStore().readReg(rosa));
    EXPECT_FALSE(stored(rosa).zpass.isEmpty()) << "the password went into the profile's first write";
    EXPECT_TRUE(log.calls.filter(QStringLiteral("fretboard:")).isEmpty()) << "a new student keeps the settings";

    // Another student logs on, then Rosa again: a wrong password is refused, hers in lower case is taken.
    const QString ben = registerStudent(QStringLiteral("Ben"));
    // Ben has to be on before the next dialog opens: its title names the student being left, and
    // choosing Rosa while she is on would be refused.
    logOn(QStringLiteral("Ben"), ben);
    // Calls logged up to Ben's log-on are dropped, so that the fretboard calls checked at the end
    // come from Rosa's log-on alone.
    log.calls.clear();
    // The first try is wrong; then her password in other letter case.
    answers.passwords = QStringList{QStringLiteral("wrong"), QStringLiteral("sECRET7")};
    {
        SelectName logon(main->session(), *main, mode());
        logon.show();
        EXPECT_EQ(logon.windowTitle(), QStringLiteral("Change User (from: Ben)"));
        auto* names = logon.findChild<QListWidget*>();
        // This must stop the test on failure, because a missing second row would leave
        // currentItem() null just below.
        ASSERT_EQ(names->count(), 2);
        // Rosa was registered before Ben and yet stands in the second row, so the list does not
        // follow the order of registration.
        names->setCurrentRow(1);
        EXPECT_EQ(names->currentItem()->text(), QStringLiteral("Rosa"));
        // A single press of OK uses up both queued passwords: "wrong" brings the message and a
        // second question, and "sECRET7" then matches "Secret7".
        QTest::mouseClick(buttonOf(logon, QStringLiteral("OK")), Qt::LeftButton);
    }
    EXPECT_EQ(answers.told, QStringList{QStringLiteral("Wrong Password, Try Again")});
    EXPECT_EQ(answers.passwordTries, 2);
    EXPECT_EQ(main->session().studentName(), QStringLiteral("Rosa"));
    // The session's name and the store's cached profile are held separately and must change
    // together, or a later save could mix two students.
    EXPECT_EQ(main->session().store().cachedProfile().zuname, QStringLiteral("Rosa"));
    EXPECT_EQ(log.calls.filter(QStringLiteral("fretboard: hand")), QStringList{QStringLiteral("fretboard: hand 1")})
        << "her preferences applied at log-on";
}

TEST_F(StudentDialogsTest, LogOnDialogMessagesAndAnUnfinishedLogOnKeepsTheStudentWhoWasOn) {
    {
        // This part runs before anyone is registered, so the title has no "(from: ...)" and OK has
        // no name to take.
        SelectName empty(main->session(), *main, mode());
        empty.show();
        EXPECT_EQ(empty.windowTitle(), QStringLiteral("Logon"));
        QTest::mouseClick(buttonOf(empty, QStringLiteral("OK")), Qt::LeftButton);
        EXPECT_EQ(answers.told, QStringList{SelectName::noUsersMessage()});
        EXPECT_TRUE(empty.isVisible());
    }
    const QString anna = registerStudent(QStringLiteral("Anna"));
    // Pia has a password so that choosing her leads to the password question, which can then be
    // left unanswered.
    registerStudent(QStringLiteral("Pia"), QStringLiteral("pw"));
    logOn(QStringLiteral("Anna"), anna);
    // This minute of Anna's time is not yet in her file. The value read next is therefore the one
    // before the minute, and a save at the wrong moment would show as 60'000 more.
    clock.advance(60'000);
    const qint64 loggedBefore = stored(anna).zlog;

    answers.told.clear();
    SelectName logon(main->session(), *main, mode());
    logon.show();
    auto* names = logon.findChild<QListWidget*>();
    EXPECT_EQ(names->currentRow(), 0) << "the first name is chosen at first";
    QTest::mouseClick(buttonOf(logon, QStringLiteral("OK")), Qt::LeftButton);
    // Row -1 takes the selection away, which brings the second message; the first press was made
    // with Anna herself selected.
    names->setCurrentRow(-1);
    QTest::mouseClick(buttonOf(logon, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_EQ(answers.told, (QStringList{QStringLiteral("You are already logged in!"),
                                         QStringLiteral("You must Select a User in the List first...")}));
    EXPECT_EQ(stored(anna).zlog, loggedBefore) << "choosing oneself saves nothing";

    // Pia's password dialog closed with "Done": Anna stays on with her profile, her time still running.
    names->setCurrentRow(1);
    // No password was queued for this test, so the question counts one try and ends without a
    // log-on.
    QTest::mouseClick(buttonOf(logon, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_EQ(answers.passwordTries, 1);
    EXPECT_EQ(main->session().studentName(), QStringLiteral("Anna"));
    EXPECT_EQ(main->session().store().cachedProfile().zuname, QStringLiteral("Anna"));
    EXPECT_EQ(stored(anna).zlog, loggedBefore) << "a log-on left unfinished changes nothing";
    clock.advance(30'000);
    // The save writes the 60 seconds from before the abandoned log-on and the 30 after it. A total
    // of 90'000 shows that her clock was neither stopped nor restarted in between.
    ASSERT_TRUE(main->session().save());
    EXPECT_EQ(stored(anna).zlog, loggedBefore + 90'000) << "the next save goes to her own file";
}

// The test walks one password through its life: refused changes, a change, removal, and a new one
// set where there was none. The later steps depend on what the earlier ones stored.
TEST_F(StudentDialogsTest, ChangePasswordChecksInOrderWithAndWithoutAnOldPassword) {
    const QString anna = registerStudent(QStringLiteral("Anna"), QStringLiteral("Old1"));
    logOn(QStringLiteral("Anna"), anna);
    // The first two rows fail on the old password, once empty and once wrong. The others give
    // "old1" for the stored "Old1", which matches without regard to case, and so get as far as the
    // rules for the new one.
    const struct {
        const char* old;
        const char* fresh;
        const char* again;
        const char* message;
    } cases[] = {
        {"", "new", "new", "The Old password is incorrect...Try Again"},
        {"Old2", "new", "new", "The Old password is incorrect...Try Again"},
        {"old1", "n w", "n w", "You must only input Letters or Digits"},
        {"old1", "abcdefghijklm", "abcdefghijklm", "Passwords can be up to 12 characters long"},
        {"old1", "one", "two", "The two New passwords must be the same...Try Again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.old) + " / " + c.fresh + " / " + c.again);
        answers.told.clear();
        ChangePassword dialog(main->session(), mode(), anna);
        dialog.show();
        fillAndAccept(dialog, {{dialog.oldField(), QString::fromLatin1(c.old)},
                               {dialog.newField(), QString::fromLatin1(c.fresh)},
                               {dialog.againField(), QString::fromLatin1(c.again)}});
        EXPECT_EQ(answers.told, QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(dialog.isVisible());
    }
    // This shows that the profile still reads after the refusals. That its password was left alone
    // shows in the next dialog, which accepts the old one.
    EXPECT_TRUE(freshStore().readReg(anna));

    // The old password in other letter case, the new one typed twice in different cases, Enter for OK.
    answers.told.clear();
    ChangePassword change(main->session(), mode(), anna);
    change.show();
    fillAndAccept(change,
                  {{change.oldField(), QStringLiteral("OLD1")},
                   {change.newField(), QStringLiteral("Fresh9")},
                   {change.againField(), QStringLiteral("fresh9")}},
                  true);
    EXPECT_EQ(change.result(), QDialog::Accepted);
    EXPECT_TRUE(answers.told.isEmpty()) << "Enter checks once: " << answers.told.join(u'|').toStdString();
    // The reader answers from the profile it read last, so readReg has to be called again after
    // each later change before asking it about the password.
    ProfileStore reader = freshStore();
    ASSERT_TRUE(reader.readReg(anna));
    EXPECT_TRUE(reader.passwordMatches(QStringLiteral("FRESH9")));
    EXPECT_FALSE(reader.passwordMatches(QStringLiteral("Old1")));

    // An empty new password takes it away; then only an empty old field passes.
    ChangePassword remove(main->session(), mode(), anna);
    remove.show();
    // The two new fields stay empty. They are equal and break no rule, so the form is accepted and
    // the password is removed.
    fillAndAccept(remove, {{remove.oldField(), QStringLiteral("fresh9")}});
    ASSERT_TRUE(reader.readReg(anna));
    EXPECT_FALSE(reader.hasPassword());
    answers.told.clear();
    ChangePassword none(main->session(), mode(), anna);
    none.show();
    // The profile has no password now, so the one that was right a moment ago is refused, as would
    // be any typed text that does not match an empty password.
    fillAndAccept(none, {{none.oldField(), QStringLiteral("fresh9")}});
    EXPECT_EQ(answers.told, QStringList{QStringLiteral("The Old password is incorrect...Try Again")});
    // The same dialog is still open and holds "fresh9". The empty text clears that field and types
    // nothing, and the empty old password then passes.
    fillAndAccept(none, {{none.oldField(), QString()},
                         {none.newField(), QStringLiteral("abc")},
                         {none.againField(), QStringLiteral("ABC")}});
    EXPECT_EQ(none.result(), QDialog::Accepted);
    ASSERT_TRUE(reader.readReg(anna));
    EXPECT_TRUE(reader.passwordMatches(QStringLiteral("abc")));
}

// The dialog is run twice with the same clicks, first cancelled and then accepted, so the two
// outcomes differ by the button alone.
TEST_F(StudentDialogsTest, PreferencesOkStoresAndAppliesAtOnceCancelChangesNothing) {
    const QString anna = registerStudent(QStringLiteral("Anna"));
    logOn(QStringLiteral("Anna"), anna);
    // The 7 is put into the cached preferences through the returned reference, not by a save.
    main->session().store().getCachedPrefs()[ProfileStore::PREF_SAVE_WINDOW] = 7; // neither 0 nor 1: shown as "No"
    log.calls.clear();
    {
        Preferences dialog(main->session(), *main, mode(), anna);
        dialog.show();
        // True means that the first choice of the row is marked. Row 0 is false because of the 7
        // set above; the other rows still have the settings of a newly registered student.
        const std::array<bool, 4> firstChosen{false, true, true, true};
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(dialog.choice(row, 0)->geometry().center().y(), dialog.choice(row, 1)->geometry().center().y())
                << "the two choices of row " << row << " line up";
            EXPECT_EQ(dialog.choice(row, 0)->isChecked(), firstChosen[static_cast<size_t>(row)]) << row;
            // Exactly one of the two choices must be marked: this fails both when neither is and
            // when both are.
            EXPECT_NE(dialog.choice(row, 0)->isChecked(), dialog.choice(row, 1)->isChecked()) << row;
        }
        QTest::mouseClick(dialog.choice(1, 1), Qt::LeftButton); // Left
        QTest::mouseClick(dialog.choice(2, 1), Qt::LeftButton); // Off
        QTest::mouseClick(dialog.choice(3, 1), Qt::LeftButton); // no octave digits
        EXPECT_TRUE(log.calls.isEmpty()) << "nothing applied before OK";
        QTest::mouseClick(buttonOf(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    // Closing the dialog must not apply the choices either, so the log is looked at again after it
    // is gone.
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_EQ(stored(anna).zprefVal[ProfileStore::PREF_HAND], 1);
    EXPECT_TRUE(main->getOctave());

    Preferences dialog(main->session(), *main, mode(), anna);
    dialog.show();
    QTest::mouseClick(dialog.choice(1, 1), Qt::LeftButton);
    QTest::mouseClick(dialog.choice(2, 1), Qt::LeftButton);
    QTest::mouseClick(dialog.choice(3, 1), Qt::LeftButton);
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The whole log is compared, not a filtered part: hand comes before sound, one call for each,
    // and nothing else happens.
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("fretboard: hand 0"), QStringLiteral("fretboard: sound 0")}));
    EXPECT_FALSE(main->getOctave());
    const std::vector<int32_t> prefs = stored(anna).zprefVal;
    // Row 0 was not touched, yet the 7 has become 0. OK stores what the dialog shows, and it
    // showed "No".
    EXPECT_EQ(prefs[ProfileStore::PREF_SAVE_WINDOW], 0);
    EXPECT_EQ(prefs[ProfileStore::PREF_HAND], 0);
    EXPECT_EQ(prefs[ProfileStore::PREF_SOUND], 0);
    EXPECT_EQ(prefs[ProfileStore::PREF_USE_OCTAVE_NUM], 0);

    // The next log-on of the same student starts with them.
    logOn(QStringLiteral("Ben"), registerStudent(QStringLiteral("Ben")));
    log.calls.clear();
    logOn(QStringLiteral("Anna"), anna);
    // Ben's own settings were cleared from the log, so the two zeros here can come from Anna's
    // stored profile alone.
    EXPECT_EQ(log.calls.filter(QStringLiteral("fretboard:")),
              (QStringList{QStringLiteral("fretboard: hand 0"), QStringLiteral("fretboard: sound 0")}));
}

// ---- A failing disk ----

TEST_F(StudentDialogsTest, ANewStudentWhoseProfileCannotBeReadBackIsTakenBackAndTheStudentOnStaysOn) {
    const QString anna = registerStudent(QStringLiteral("Anna"));
    const QString bob = QStringLiteral("users/u1.z20"); // the number the new student gets
    logOn(QStringLiteral("Anna"), anna);
    answers.told.clear();
    NewUserDialog dialog(main->session(), mode());
    dialog.show();
    // Bob's file becomes unreachable once his name is on the list. Blocking it from the start
    // would make the first write fail, and the test would meet the wrong error instead of the
    // failed reading back.
    disk.blocked = [&](const QString& r) {
        return r == bob && listed().contains(QStringLiteral("Bob"));
    };
    fillAndAccept(dialog, {{dialog.nameField(), QStringLiteral("Bob")},
                           {dialog.passwordField(), QStringLiteral("pw")},
                           {dialog.againField(), QStringLiteral("pw")}});
    // The block is lifted before the checks, so they see the real state of the disk. It also
    // refers to a local variable, which would be gone while the fixture is taken down.
    disk.blocked = [](const QString&) {
        return false;
    };
    EXPECT_EQ(answers.told, QStringList{QStringLiteral("Unable to read user registration file.")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(disk.exists(bob)) << "no profile left behind";
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Anna")}) << "no line left behind";
    // The session must still be Anna's in three places: the name, the cached profile and the file
    // that the next save goes to.
    EXPECT_EQ(main->session().studentName(), QStringLiteral("Anna"));
    EXPECT_EQ(main->session().store().cachedProfile().zuname, QStringLiteral("Anna"));
    EXPECT_EQ(main->session().studentFile(), anna);
}

TEST_F(StudentDialogsTest, AFailedWriteOfThePasswordIsSaidAndChangesNothing) {
    const QString anna = registerStudent(QStringLiteral("Anna"), QStringLiteral("pw"));
    logOn(QStringLiteral("Anna"), anna);
    // The block is set after the log-on, so that Anna's profile can still be reached up to then.
    disk.blocked = [&](const QString& r) {
        return r == anna;
    };

    ChangePassword change(main->session(), mode(), anna);
    change.show();
    fillAndAccept(change, {{change.oldField(), QStringLiteral("pw")},
                           {change.newField(), QStringLiteral("new")},
                           {change.againField(), QStringLiteral("new")}});

    EXPECT_EQ(answers.told, QStringList{QStringLiteral("Unable to write user registration file.")});
    EXPECT_TRUE(change.isVisible());
    // The session's own copy must keep the old password too. If it took the new one, memory and
    // disk would disagree, and a later save could store a change the student was told had failed.
    EXPECT_TRUE(main->session().store().passwordMatches(QStringLiteral("pw")));
    // The file has to be reachable again for the reading below, and the block must not outlive the
    // local name it refers to.
    disk.blocked = [](const QString&) {
        return false;
    };
    ProfileStore store = freshStore();
    ASSERT_TRUE(store.readReg(anna));
    EXPECT_TRUE(store.passwordMatches(QStringLiteral("pw")));
}

} // namespace
