/*
 * Asks for the password of a student already chosen and logs him on when it matches. The profile
 * arrives already read and is held here until then, so Done drops it without a log-on.
 */
#include "admin/dialogs/PasswordDialog.h"

#include "admin/dialogs/AttentionDialog.h"
#include "admin/dialogs/CentredDialog.h"
#include "admin/dialogs/FieldForm.h"
#include "operationModes/Mode.h"
#include "operationModes/StrumvalenMain.h"

#include <QLineEdit>

PasswordDialog::PasswordDialog(StrumvalenMain& control, Mode& mode, QString userName, QString userFile, Enigma chosen)
    : QDialog(mode.padre), vm(control), parent(mode), name(std::move(userName)), file(std::move(userFile)),
      profile(std::move(chosen)), field(FieldForm::passwordField(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Password"));
    FieldForm::layOut(this, {{QStringLiteral("Password:"), field}}, QString(), QStringLiteral("OK"),
                      QStringLiteral("Done"), &PasswordDialog::doCheck);
    setFixedSize(sizeHint().expandedTo(QSize(272, 132))); // larger only when the fonts need more room
    CentredDialog::centre(this);
}

void PasswordDialog::doCheck() {
    // The entry is tested against the chosen student's profile, not the one in the store. A
    // mismatch keeps the dialog open, with no limit on tries.
    if (!profile.passwordMatches(field->text())) {
        AttentionDialog::tell(parent.padre, QStringLiteral("Wrong Password, Try Again"));
        return;
    }
    accept();
    // This gives the held profile away, so it has to stay its last use.
    vm.logOn(name, file, std::move(profile));
}
