/*
 * Opens the dialog asked for and waits in exec() until it is closed; each dialog is a temporary
 * that is gone once its statement ends. They all work on one shared session.
 */
#include "dialogs/UserDialogs.h"

#include "dialogs/AttentionDialog.h"
#include "dialogs/ChangePassword.h"
#include "dialogs/NewUserDialog.h"
#include "dialogs/Preferences.h"
#include "dialogs/ProgressReport.h"
#include "dialogs/SelectName.h"
#include "dialogs/SetupEmail.h"
#include "modes/Mode.h"
#include "session/StudentSession.h"

void UserDialogs::open(Dialog dialog, Mode& mode) {
    const QString file = session.studentFile();
    switch (dialog) {
    case Dialog::NewUser:
        NewUserDialog(session, mode).exec();
        return;
    case Dialog::Logon:
        SelectName(session, host, mode).exec();
        return;
    case Dialog::ChangePassword:
        // Without a student file there is no profile to change, so the request is dropped without
        // a message; the progress report below has no such check.
        if (!file.isEmpty())
            ChangePassword(session, mode, file).exec();
        return;
    case Dialog::StartupPreferences:
        if (!file.isEmpty())
            Preferences(session, host, mode, file).exec();
        return;
    case Dialog::SetupEmail:
        if (!file.isEmpty())
            SetupEmail(session, mode, file).exec();
        return;
    case Dialog::ProgressReport:
        ProgressReport(session, mode, file).exec();
        return;
    }
}

void UserDialogs::tell(Mode& mode, const QString& message) {
    AttentionDialog::tell(mode.modeWindow, message);
}
