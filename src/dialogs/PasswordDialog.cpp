/*
 * Holds the chosen student's profile while his password is asked for, and hands it to the session
 * once the password matches. Until then the session is not touched, so a wrong password or "Done"
 * changes nothing there.
 */
#include "dialogs/PasswordDialog.h"

#include "dialogs/AttentionDialog.h"
#include "dialogs/CentredDialog.h"
#include "dialogs/FieldForm.h"
#include "modes/Mode.h"
#include "session/StudentSession.h"

#include <QLineEdit>

PasswordDialog::PasswordDialog(StudentSession& studentSession, Mode& mode, QString userName, QString userFile,
                               ProfileStore chosen)
    : QDialog(mode.modeWindow), session(studentSession), parent(mode), name(std::move(userName)),
      file(std::move(userFile)), profile(std::move(chosen)), field(FieldForm::passwordField(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Password"));
    FieldForm::layOut(this, {{QStringLiteral("Password:"), field}}, QString(), QStringLiteral("OK"),
                      QStringLiteral("Done"), &PasswordDialog::doCheck);
    setFixedSize(sizeHint().expandedTo(QSize(272, 132))); // larger only when the fonts need more room
    CentredDialog::centre(this);
}

void PasswordDialog::doCheck() {
    if (!profile.passwordMatches(field->text())) {
        AttentionDialog::tell(parent.modeWindow, QStringLiteral("Wrong Password, Try Again"));
        return;
    }
    accept();
    // The profile is moved out here, so this must stay its last use: a later check would read a
    // moved-from profile.
    session.logOn(name, file, std::move(profile));
}
