// Strumvalen Guitar - how the controller reaches the dialogs about students.
#pragma once

#include "modes/ModeHost.h"

class Mode;
class QString;

/// The dialogs about students: new user, log-on, password, preferences, e-mail and progress report. The program
/// hands them to the controller before it starts; without them (as in the controller's own tests) their menu
/// entries stay greyed.
class UserDialogsIF {
public:
    using Dialog = ModeHost::StudentDialog;

    virtual ~UserDialogsIF() = default;

    /// Whether the dialogs exist yet; while they do not, their menu entries stay greyed.
    virtual bool available() const = 0;

    /// Opens `dialog` for the window of `mode`.
    virtual void open(Dialog dialog, Mode& mode) = 0;

    /// Says `message` in the attention box over the window of `mode`.
    virtual void tell(Mode& mode, const QString& message) = 0;
};
