/*
 * Gathers the old password and the new one typed twice, and writes the new one to the student's
 * profile through the session's store. The OK button leads to doCheck, which stops at a failed
 * check or write, tells the student and leaves the dialog open for another try; only a successful
 * write closes it as accepted.
 */
#include "dialogs/ChangePassword.h"

#include "dialogs/AttentionDialog.h"
#include "dialogs/CentredDialog.h"
#include "dialogs/FieldForm.h"
#include "dialogs/UserChecks.h"
#include "modes/Mode.h"
#include "session/StudentSession.h"

#include <QLineEdit>

// Tab visits the fields in the order they are created here: old, new, again.
ChangePassword::ChangePassword(StudentSession& studentSession, Mode& mode, QString currUserFile)
    : QDialog(mode.modeWindow), session(studentSession), parent(mode), file(std::move(currUserFile)),
      old(FieldForm::passwordField(this)), fresh(FieldForm::passwordField(this)),
      again(FieldForm::passwordField(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Change Password"));
    FieldForm::layOut(this,
                      {{QStringLiteral("Old Password:"), old},
                       {QStringLiteral("New Password:"), fresh},
                       {QStringLiteral("Again Password:"), again}},
                      QString(), QStringLiteral("OK"), QStringLiteral("Cancel"), &ChangePassword::doCheck);
    setFixedSize(sizeHint().expandedTo(QSize(333, 207))); // larger only when the fonts need more room
    CentredDialog::centre(this);
}

void ChangePassword::doCheck() {
    ProfileStore& en = session.store();
    // A student without a password leaves the old field empty.
    const bool oldMatches = en.hasPassword() ? en.passwordMatches(old->text()) : old->text().isEmpty();
    // An empty string means no problem was found; otherwise it is the text to show.
    const QString problem = UserChecks::changePasswordProblem(oldMatches, old->text(), fresh->text(), again->text());
    if (!problem.isEmpty()) {
        AttentionDialog::tell(parent.modeWindow, problem);
        return;
    }
    if (!en.updatePwd(file, fresh->text())) {
        AttentionDialog::tell(parent.modeWindow, QStringLiteral("Unable to write user registration file."));
        return;
    }
    accept();
}
