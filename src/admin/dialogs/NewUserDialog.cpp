/*
 * Registers a new student and logs him on at once. doCheck passes the entries through UserChecks,
 * and createAndLogOn then makes the profile file, adds the name to the list, reads the profile
 * back and hands it to the controller. The order matters: each step relies on the one before, and
 * a failure after the file exists takes back what was made. Every failure shows a message and
 * keeps the dialog open.
 */
#include "admin/dialogs/NewUserDialog.h"

#include "admin/dialogs/AttentionDialog.h"
#include "admin/dialogs/CentredDialog.h"
#include "admin/dialogs/UserChecks.h"
#include "operationModes/Mode.h"
#include "operationModes/StrumvalenMain.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NewUserDialog::NewUserDialog(StrumvalenMain& control, Mode& mode)
    : QDialog(mode.padre), vm(control), parent(mode), name(new QLineEdit(this)), password(new QLineEdit(this)),
      again(new QLineEdit(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("New User"));
    password->setEchoMode(QLineEdit::Password);
    again->setEchoMode(QLineEdit::Password);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    ok->setDefault(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Name:"), this), 0, 0);
    grid->addWidget(name, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("New Password:"), this), 1, 0);
    grid->addWidget(password, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Again Password:"), this), 2, 0);
    grid->addWidget(again, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Passwords are optional"), this), 3, 1);
    grid->addWidget(ok, 4, 0);
    grid->addWidget(done, 4, 1);
    for (QLineEdit* field : {name, password, again})
        connect(field, &QLineEdit::returnPressed, this, &NewUserDialog::doCheck);
    connect(ok, &QPushButton::clicked, this, &NewUserDialog::doCheck);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(333, 207);
    CentredDialog::centre(this);
}

void NewUserDialog::doCheck() {
    Enigma& en = vm.getEnigma();
    // UserChecks gets the question "is this name taken?" as a function, so the store's opposite
    // answer is turned round here: a free name gives false.
    const QString problem = UserChecks::newUserProblem(name->text(), password->text(), again->text(),
                                                       [&en](const QString& n) { return !en.nameNotTaken(n); });
    if (!problem.isEmpty()) {
        AttentionDialog::tell(parent.padre, problem);
        return;
    }
    createAndLogOn();
}

// Runs only after doCheck has found no problem with the entries, and does not check them again.
void NewUserDialog::createAndLogOn() {
    Enigma& en = vm.getEnigma();
    if (vm.isUserLoggedOn())
        vm.saveSessionInfo(); // the student who was working keeps what he did

    // The password goes into the very write that creates the profile, and the profile exists before the
    // list names it: no student is ever listed without the password he chose.
    const std::optional<QString> file = en.genUserFile(name->text(), password->text());
    // An empty optional means no profile was made, so there is nothing to take back, unlike in the
    // two failures below.
    if (!file) {
        AttentionDialog::tell(parent.padre, QStringLiteral("Unable to create User Registration File"));
        return;
    }
    if (!en.addNameToAllNam(name->text(), *file, QStringLiteral("r"))) {
        // The profile file already exists here. Without this removal it would stay behind with no
        // list entry leading to it.
        en.removeUser(name->text(), *file);
        AttentionDialog::tell(parent.padre, QStringLiteral("Unable to update Name Registration Database"));
        return;
    }
    // The file is read into a copy, so a failed read leaves the store with the profile it had. The
    // copy is given away in the last call and must not be used after it.
    Enigma profile = en;
    if (!profile.readReg(*file)) {
        en.removeUser(name->text(), *file);
        AttentionDialog::tell(parent.padre, QStringLiteral("Unable to read user registration file."));
        return;
    }
    // The dialog closes only once nothing more can fail here, and before the controller starts the
    // log-on.
    accept();
    // The settings in effect stay until this student's next log-on applies his own.
    vm.logOn(name->text(), *file, std::move(profile), StrumvalenMain::SessionSetup::Keep);
}
