// Strumvalen Guitar - the logged-on student's e-mail settings.
#pragma once

#include "dialogs/mail/MailSettings.h"

#include <QDialog>

class Mode;
class QLineEdit;
class StudentSession;

/// Four fields pre-filled from the profile, with an example under each heading. "OK" stores them only when
/// each has the form the mail server needs; otherwise it says which field is wrong and stays open.
class SetupEmail : public QDialog {
public:
    SetupEmail(StudentSession& studentSession, Mode& parent, QString currUserFile);

    QLineEdit* ownField() const { return own; }
    QLineEdit* instructorField() const { return instructor; }
    QLineEdit* domainField() const { return domain; }
    QLineEdit* serverField() const { return server; }

    /// What the student is told about the first field that is wrong.
    static QString problemMessage(MailSettings::Problem problem);

private:
    void okPressed();

    StudentSession& session;
    Mode& parent;
    QString file;
    QLineEdit* own;
    QLineEdit* instructor;
    QLineEdit* domain;
    QLineEdit* server;
};
