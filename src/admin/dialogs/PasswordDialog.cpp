#include "admin/dialogs/PasswordDialog.h"

#include "admin/dialogs/AttentionDialog.h"
#include "admin/dialogs/CentredDialog.h"
#include "operationModes/Mode.h"
#include "operationModes/StrumvalenMain.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswordDialog::PasswordDialog(StrumvalenMain& control, Mode& mode, QString userName, QString userFile, Enigma chosen)
    : QDialog(mode.padre), vm(control), parent(mode), name(std::move(userName)), file(std::move(userFile)),
      profile(std::move(chosen)), field(new QLineEdit(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Password"));
    field->setEchoMode(QLineEdit::Password);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    ok->setDefault(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Password:"), this), 0, 0);
    grid->addWidget(field, 0, 1);
    grid->addWidget(ok, 1, 0);
    grid->addWidget(done, 1, 1);
    connect(ok, &QPushButton::clicked, this, &PasswordDialog::doCheck);
    connect(field, &QLineEdit::returnPressed, this, &PasswordDialog::doCheck);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(272, 132);
    CentredDialog::centre(this);
}

void PasswordDialog::doCheck() {
    if (!profile.passwordMatches(field->text())) {
        AttentionDialog::tell(parent.padre, QStringLiteral("Wrong Password, Try Again"));
        return;
    }
    accept();
    vm.logOn(name, file, std::move(profile));
}
