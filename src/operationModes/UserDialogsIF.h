// Strumvalen Guitar - how the modes and the controller reach the dialogs about students.
#pragma once

class Mode;

/// The dialogs about students: new user, log-on, password, preferences, e-mail and progress report. They sit
/// above the modes (they call the controller), so the program hands them to the controller before it starts;
/// without them their menu entries stay greyed.
class UserDialogsIF {
public:
    enum class Dialog { NewUser, Logon, ChangePassword, StartupPreferences, SetupEmail, ProgressReport };

    virtual ~UserDialogsIF() = default;

    /// Whether the dialogs exist yet; while they do not, their menu entries stay greyed.
    virtual bool available() const = 0;

    /// Opens `dialog` for the window of `mode`.
    virtual void open(Dialog dialog, Mode& mode) = 0;
};
