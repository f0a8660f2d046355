// Strumvalen Guitar - the one place the File menu's users' entries lead to.
#pragma once

#include "operationModes/UserDialogsIF.h"

class StrumvalenMain;

/// Opens the dialogs about students for the controller they report to.
class UserDialogs : public UserDialogsIF {
public:
    explicit UserDialogs(StrumvalenMain& control) : mainControl(control) {}

    bool available() const override;
    void open(Dialog dialog, Mode& mode) override;

private:
    [[maybe_unused]] StrumvalenMain& mainControl;
};
