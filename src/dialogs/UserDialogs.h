// Strumvalen Guitar - the one place the File menu's users' entries lead to.
#pragma once

#include "dialogs/UserDialogsIF.h"

class DialogHost;
class StudentSession;

/// Opens the dialogs about students on the student's session; each is built anew and closed again.
class UserDialogs : public UserDialogsIF {
public:
    UserDialogs(StudentSession& studentSession, DialogHost& dialogHost) : session(studentSession), host(dialogHost) {}

    bool available() const override { return true; }
    void open(Dialog dialog, Mode& mode) override;
    void tell(Mode& mode, const QString& message) override;

private:
    StudentSession& session;
    DialogHost& host;
};
