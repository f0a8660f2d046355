/*
 * Asks for the old password once and the new one twice, and writes the new one when the entries
 * pass. OK leads to doCheck, which tests the old entry against the store's current profile, lets
 * UserChecks word any problem and then saves through updatePwd. A failure at either step shows a
 * message and leaves the dialog open with the entries as typed.
 */
#include "admin/dialogs/ChangePassword.h"

#include "admin/dialogs/AttentionDialog.h"
#include "admin/dialogs/CentredDialog.h"
#include "admin/dialogs/FieldForm.h"
#include "admin/dialogs/UserChecks.h"
#include "operationModes/Mode.h"
#include "operationModes/StrumvalenMain.h"

#include <QLineEdit>

ChangePassword::ChangePassword(StrumvalenMain& control, Mode& mode, QString currUserFile)
    : QDialog(mode.padre), vm(control), parent(mode), file(std::move(currUserFile)),
      old(FieldForm::passwordField(this)), fresh(FieldForm::passwordField(this)),
      again(FieldForm::passwordField(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Change Password"));
    FieldForm::layOut(this,
                      {{QStringLiteral("Old Password:"), old},
                       {QStringLiteral("New Password:"), fresh},
                       {QStringLiteral("Again Password:"), again}},
                      QString(), QStringLiteral("OK"), QStringLiteral("Cancel"), &ChangePassword::doCheck);
    // The fields must be laid out first, since the hint is measured from them. Width and height
    // grow separately: a hint of 350 by 180 gives 350 by 207.
    setFixedSize(sizeHint().expandedTo(QSize(333, 207))); // larger only when the fonts need more room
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
    // The old password was checked against the store's loaded profile, but the write goes to the
    // file given to the constructor, so both must belong to the same student.
    if (!en.updatePwd(file, fresh->text())) {
        AttentionDialog::tell(parent.padre, QStringLiteral("Unable to write user registration file."));
        return;
    }
    accept();
}
