// Strumvalen Guitar tests - the students' dialogs on a controller with recording stand-ins, offscreen, with a
// store on a folder whose files can be made to fail and a clock that only moves when told.
#pragma once

#include "app/StrumvalenMain.h"
#include "dialogs/AttentionDialog.h"
#include "dialogs/PasswordDialog.h"
#include "dialogs/UserDialogs.h"
#include "modes/RecordingParts.h"
#include "store/ProfileStore.h"
#include "support/FakeClock.h"
#include "support/Locator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

/// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

/// The button of `dialog` labelled `text`.
inline QPushButton* buttonOf(const QWidget& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

/// A users' folder as the store sees it, where any resource can be made unreachable: a blocked resource
/// resolves below a plain file, so it can be neither read nor written, as on a disk that fails.
class FailingDisk {
public:
    FailingDisk() {
        QFile wall(dir.filePath(QStringLiteral("blocked")));
        EXPECT_TRUE(wall.open(QIODevice::WriteOnly));
    }

    UserFolder::FileBase fileBase() {
        return [this](const QString& resource) {
            return QStringLiteral("%1/%2%3").arg(dir.path(), blocked(resource) ? QStringLiteral("blocked/") : QString(),
                                                 resource);
        };
    }
    bool exists(const QString& resource) const { return QFile::exists(dir.filePath(resource)); }

    /// Which resources fail from now on; none unless set.
    std::function<bool(const QString& resource)> blocked = [](const QString&) {
        return false;
    };

private:
    QTemporaryDir dir;
};

/// Answers the modal boxes the dialogs open, from the event loop they wait in: every attention box is read
/// and closed with its "OK"; a password dialog gets the next of `passwords` typed and "OK" pressed, or "Done"
/// when none is left. Presses are queued, so a box that the press opens in turn is answered too.
class ModalAnswers {
public:
    ModalAnswers() {
        QObject::connect(&timer, &QTimer::timeout, [this] { answer(); });
        timer.start(5);
    }

    QStringList told;
    QStringList passwords;
    int passwordTries = 0;

private:
    void answer() {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || top == handled)
            return;
        if (auto* box = dynamic_cast<AttentionDialog*>(top)) {
            handled = top;
            told << box->message();
            press(buttonOf(*box, QStringLiteral("OK")));
        } else if (dynamic_cast<PasswordDialog*>(top)) {
            handled = top;
            ++passwordTries;
            auto* field = top->findChild<QLineEdit*>();
            field->clear();
            if (passwords.isEmpty()) {
                press(buttonOf(*top, QStringLiteral("Done")));
                return;
            }
            QTest::keyClicks(field, passwords.takeFirst());
            press(buttonOf(*top, QStringLiteral("OK")));
        }
    }
    void press(QPushButton* button) {
        // Pressed again for a dialog that stays open (a wrong password): forget it once the press is made.
        QMetaObject::invokeMethod(
            button,
            [this, button] {
                handled = nullptr;
                button->click();
            },
            Qt::QueuedConnection);
    }

    QTimer timer;
    QPointer<QWidget> handled;
};

/// A controller started on recording stand-ins (1024 x 768 screen), with the students' dialogs and a store on a
/// `FailingDisk` that dates by the fake clock.
class StudentDialogsRig : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureAppClass(); }

    void SetUp() override {
        main = std::make_unique<StrumvalenMain>(std::make_unique<RecordingParts>(log, QSize(1024, 768)));
        main->go();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        main->setUserDialogs(std::make_unique<UserDialogs>(main->session(), *main));
        main->session().store() = freshStore();
        log.calls.clear();
    }

    /// Another store on the same folder: what a later run of the program reads.
    ProfileStore freshStore() {
        return ProfileStore(
            folderBase(), [this] { return clock.now; }, PasswordCost::Minimum);
    }

    /// Where the students' files go: the failing disk, unless a fixture puts them elsewhere.
    virtual UserFolder::FileBase folderBase() { return disk.fileBase(); }

    /// Registers a student as the new-user dialog does, without it; answers his profile's resource name.
    QString registerStudent(const QString& name, const QString& password = QString()) {
        ProfileStore store = freshStore();
        const std::optional<QString> file = store.genUserFile(name, password);
        EXPECT_TRUE(file && store.addNameToAllNam(name, *file, QStringLiteral("r")));
        return file.value_or(QString());
    }

    void logOn(const QString& name, const QString& file) {
        ProfileStore profile = freshStore();
        ASSERT_TRUE(profile.readReg(file));
        main->session().logOn(name, file, std::move(profile));
    }

    QStringList listed() { return freshStore().getUserNames(QStringLiteral("r")).value_or(QStringList()); }

    /// The profile in `file` as stored.
    Profile stored(const QString& file) {
        ProfileStore store = freshStore();
        EXPECT_TRUE(store.readReg(file));
        return store.cachedProfile();
    }

    Mode& mode() { return *main->getModeInUse(); }

    FakeClock clock;
    FailingDisk disk;
    CallLog log;
    ModalAnswers answers;
    std::unique_ptr<StrumvalenMain> main;
};
