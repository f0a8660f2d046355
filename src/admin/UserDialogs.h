// Strumvalen Guitar - the one place the File menu's users' entries lead to.
#pragma once

class Mode;
class StrumvalenMain;

/// Opens the dialogs about students: new user, log-on, password, preferences, e-mail and progress report.
class UserDialogs {
public:
    enum class Dialog { NewUser, Logon, ChangePassword, StartupPreferences, SetupEmail, ProgressReport };

    /// Whether the dialogs exist yet; while they do not, their menu entries stay greyed.
    static constexpr bool available = false;

    static void open(Dialog dialog, StrumvalenMain& control, Mode& mode);
};
