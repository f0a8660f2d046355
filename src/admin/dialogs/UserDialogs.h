// Strumvalen Guitar - the one place the File menu's users' entries lead to.
#pragma once

#include "operationModes/UserDialogsIF.h"

class StrumvalenMain;

/// Opens the dialogs about students for the controller they report to; each is built anew and closed again.
class UserDialogs : public UserDialogsIF {
public:
    explicit UserDialogs(StrumvalenMain& control) : mainControl(control) {}

    bool available() const override { return true; }
    void open(Dialog dialog, Mode& mode) override;
    void tell(Mode& mode, const QString& message) override;

private:
    StrumvalenMain& mainControl;
};
