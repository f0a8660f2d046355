#include "admin/dialogs/UserDialogs.h"

#include "admin/dialogs/AttentionDialog.h"
#include "admin/dialogs/ChangePassword.h"
#include "admin/dialogs/NewUserDialog.h"
#include "admin/dialogs/Preferences.h"
#include "admin/dialogs/ProgressReport.h"
#include "admin/dialogs/SelectName.h"
#include "admin/dialogs/SetupEmail.h"
#include "operationModes/Mode.h"
#include "operationModes/StrumvalenMain.h"

void UserDialogs::open(Dialog dialog, Mode& mode) {
    const QString file = mainControl.getCurrentUserFile();
    switch (dialog) {
    case Dialog::NewUser:
        NewUserDialog(mainControl, mode).exec();
        return;
    case Dialog::Logon:
        SelectName(mainControl, mode).exec();
        return;
    case Dialog::ChangePassword:
        if (!file.isEmpty())
            ChangePassword(mainControl, mode, file).exec();
        return;
    case Dialog::StartupPreferences:
        if (!file.isEmpty())
            Preferences(mainControl, mode, file).exec();
        return;
    case Dialog::SetupEmail:
        if (!file.isEmpty())
            SetupEmail(mainControl, mode, file).exec();
        return;
    case Dialog::ProgressReport:
        ProgressReport(mainControl, mode, file).exec();
        return;
    }
}

void UserDialogs::tell(Mode& mode, const QString& message) {
    AttentionDialog::tell(mode.padre, message);
}
