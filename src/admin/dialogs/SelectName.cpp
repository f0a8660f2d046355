#include "admin/dialogs/SelectName.h"

#include "admin/dialogs/AttentionDialog.h"
#include "admin/dialogs/CentredDialog.h"
#include "admin/dialogs/PasswordDialog.h"
#include "operationModes/Mode.h"
#include "operationModes/StrumvalenMain.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SelectName::SelectName(StrumvalenMain& control, Mode& mode)
    : QDialog(mode.padre), vm(control), parent(mode), list(new QListWidget(this)) {
    setModal(true);
    setWindowTitle(vm.isUserLoggedOn() ? QStringLiteral("Change User (from: %1)").arg(vm.getCurrentUser())
                                       : QStringLiteral("Logon"));
    auto* prompt = new QLabel(QStringLiteral("Select your name, and click OK:"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);

    Enigma& en = vm.getEnigma();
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

    vm.allowProcessing(); // from now on note events reach the modes
}

QString SelectName::noUsersMessage() {
    return QStringLiteral("Nobody is registered yet: choose \"New User...\" in the File menu first.");
}

void SelectName::tryUser() {
    if (unregs.isEmpty()) {
        AttentionDialog::tell(parent.padre, noUsersMessage());
        return;
    }
    const int row = list->currentRow();
    if (row < 0 || !list->currentItem()->isSelected()) {
        AttentionDialog::tell(parent.padre, QStringLiteral("You must Select a User in the List first..."));
        return;
    }
    const QString name = unregs.at(row);
    const QString file = files.value(row);
    if (vm.isUserLoggedOn() && name == vm.getCurrentUser()) {
        AttentionDialog::tell(parent.padre, QStringLiteral("You are already logged in!"));
        return;
    }
    // The chosen profile is read beside the store: the store keeps the current student's profile until the
    // new one is read whole and the log-on is complete (which saves the student who was on).
    Enigma candidate = vm.getEnigma();
    if (!candidate.readReg(file)) {
        AttentionDialog::tell(parent.padre, QStringLiteral("Unable to read user registration file."));
        return;
    }
    accept();
    if (candidate.hasPassword()) {
        PasswordDialog password(vm, parent, name, file, std::move(candidate));
        password.exec();
        return;
    }
    vm.logOn(name, file, std::move(candidate));
}
