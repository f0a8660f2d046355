#include "dialogs/SelectName.h"

#include "dialogs/AttentionDialog.h"
#include "dialogs/CentredDialog.h"
#include "dialogs/DialogHost.h"
#include "dialogs/PasswordDialog.h"
#include "modes/Mode.h"
#include "session/StudentSession.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SelectName::SelectName(StudentSession& studentSession, DialogHost& dialogHost, Mode& mode)
    : QDialog(mode.modeWindow), session(studentSession), host(dialogHost), parent(mode), list(new QListWidget(this)) {
    setModal(true);
    setWindowTitle(session.isLoggedOn() ? QStringLiteral("Change User (from: %1)").arg(session.studentName())
                                        : QStringLiteral("Logon"));
    auto* prompt = new QLabel(QStringLiteral("Select your name, and click OK:"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);

    ProfileStore& en = session.store();
    unregs = en.getUserNames(QStringLiteral("r")).value_or(QStringList());
    files = en.getUserFiles();
    list->addItems(unregs); // list entries are plain text: a name never turns into markup
    if (!unregs.isEmpty())
        list->setCurrentRow(0);

    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(list);
    column->addWidget(ok);
    column->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &SelectName::tryUser);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, this, &SelectName::tryUser);
    setFixedSize(sizeHint().expandedTo(QSize(278, 380))); // larger only when the fonts need more room
    CentredDialog::centre(this);

    host.allowNoteEvents(); // from now on note events reach the modes
}

QString SelectName::noUsersMessage() {
    return QStringLiteral("Nobody is registered yet: choose \"New User...\" in the File menu first.");
}

void SelectName::tryUser() {
    if (unregs.isEmpty()) {
        AttentionDialog::tell(parent.modeWindow, noUsersMessage());
        return;
    }
    const int row = list->currentRow();
    if (row < 0 || !list->currentItem()->isSelected()) {
        AttentionDialog::tell(parent.modeWindow, QStringLiteral("You must Select a User in the List first..."));
        return;
    }
    const QString name = unregs.at(row);
    const QString file = files.value(row);
    if (session.isLoggedOn() && name == session.studentName()) {
        AttentionDialog::tell(parent.modeWindow, QStringLiteral("You are already logged in!"));
        return;
    }
    // The chosen profile is read beside the store: the store keeps the current student's profile until the
    // new one is read whole and the log-on is complete (which saves the student who was on).
    ProfileStore candidate = session.store();
    if (!candidate.readReg(file)) {
        AttentionDialog::tell(parent.modeWindow, QStringLiteral("Unable to read user registration file."));
        return;
    }
    accept();
    if (candidate.hasPassword()) {
        PasswordDialog password(session, parent, name, file, std::move(candidate));
        password.exec();
        return;
    }
    session.logOn(name, file, std::move(candidate));
}
