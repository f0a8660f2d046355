#include "dialogs/NewUserDialog.h"

#include "dialogs/AttentionDialog.h"
#include "dialogs/CentredDialog.h"
#include "dialogs/FieldForm.h"
#include "dialogs/UserChecks.h"
#include "modes/Mode.h"
#include "session/StudentSession.h"

#include <QLineEdit>

NewUserDialog::NewUserDialog(StudentSession& studentSession, Mode& mode)
    : QDialog(mode.modeWindow), session(studentSession), parent(mode), name(new QLineEdit(this)),
      password(FieldForm::passwordField(this)), again(FieldForm::passwordField(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("New User"));
    FieldForm::layOut(this,
                      {{QStringLiteral("Name:"), name},
                       {QStringLiteral("New Password:"), password},
                       {QStringLiteral("Again Password:"), again}},
                      QStringLiteral("Passwords are optional"), QStringLiteral("OK"), QStringLiteral("Done"),
                      &NewUserDialog::doCheck);
    setFixedSize(sizeHint().expandedTo(QSize(333, 207))); // larger only when the fonts need more room
    CentredDialog::centre(this);
}

void NewUserDialog::doCheck() {
    ProfileStore& en = session.store();
    const QString problem = UserChecks::newUserProblem(name->text(), password->text(), again->text(),
                                                       [&en](const QString& n) { return !en.nameNotTaken(n); });
    if (!problem.isEmpty()) {
        AttentionDialog::tell(parent.modeWindow, problem);
        return;
    }
    createAndLogOn();
}

void NewUserDialog::createAndLogOn() {
    ProfileStore& en = session.store();
    // The password goes into the very write that creates the profile, and the profile exists before the
    // list names it: no student is ever listed without the password he chose.
    const std::optional<QString> file = en.genUserFile(name->text(), password->text());
    if (!file) {
        workUnsaved();
        return;
    }
    if (!en.addNameToAllNam(name->text(), *file, QStringLiteral("r"))) {
        en.removeUser(name->text(), *file);
        workUnsaved();
        return;
    }
    ProfileStore profile = en;
    if (!profile.readReg(*file)) {
        en.removeUser(name->text(), *file);
        AttentionDialog::tell(parent.modeWindow, QStringLiteral("Unable to read user registration file."));
        return;
    }
    accept();
    // The settings in effect stay until this student's next log-on applies his own.
    session.logOn(name->text(), *file, std::move(profile), StudentSession::Registration::Listed, false);
}

void NewUserDialog::workUnsaved() {
    // Nothing of him could be written (a full or read-only disk): he starts all the same, and his profile and
    // his line on the list are written with the first save that holds. The log-on says so.
    ProfileStore profile = session.store();
    const std::optional<QString> file = profile.freeProfileFile(session.unsavedFiles());
    if (!file || !profile.holdNew(name->text(), password->text())) {
        AttentionDialog::tell(parent.modeWindow, QStringLiteral("Unable to create User Registration File"));
        return;
    }
    accept();
    session.logOn(name->text(), *file, std::move(profile), StudentSession::Registration::Pending, false);
}
