#include "admin/dialogs/ChangePassword.h"

#include "admin/dialogs/AttentionDialog.h"
#include "admin/dialogs/CentredDialog.h"
#include "admin/dialogs/UserChecks.h"
#include "operationModes/Mode.h"
#include "operationModes/StrumvalenMain.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* passwordField(QWidget* owner) {
    auto* field = new QLineEdit(owner);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

ChangePassword::ChangePassword(StrumvalenMain& control, Mode& mode, QString currUserFile)
    : QDialog(mode.padre), vm(control), parent(mode), file(std::move(currUserFile)), old(passwordField(this)),
      fresh(passwordField(this)), again(passwordField(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Change Password"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Old Password:"), this), 0, 0);
    grid->addWidget(old, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("New Password:"), this), 1, 0);
    grid->addWidget(fresh, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Again Password:"), this), 2, 0);
    grid->addWidget(again, 2, 1);
    grid->addWidget(ok, 3, 0);
    grid->addWidget(cancel, 3, 1);
    for (QLineEdit* field : {old, fresh, again})
        connect(field, &QLineEdit::returnPressed, this, &ChangePassword::doCheck);
    connect(ok, &QPushButton::clicked, this, &ChangePassword::doCheck);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(333, 207);
    CentredDialog::centre(this);
}

void ChangePassword::doCheck() {
    Enigma& en = vm.getEnigma();
    // A student without a password leaves the old field empty.
    const bool oldMatches = en.hasPassword() ? en.passwordMatches(old->text()) : old->text().isEmpty();
    const QString problem = UserChecks::changePasswordProblem(oldMatches, old->text(), fresh->text(), again->text());
    if (!problem.isEmpty()) {
        AttentionDialog::tell(parent.padre, problem);
        return;
    }
    if (!en.updatePwd(file, fresh->text())) {
        AttentionDialog::tell(parent.padre, QStringLiteral("Unable to write user registration file."));
        return;
    }
    accept();
}
