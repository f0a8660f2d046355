// Strumvalen Guitar - changes the logged-on student's password.
#pragma once

#include <QDialog>

class Mode;
class QLineEdit;
class StudentSession;

/// Old password, new password twice; "OK" checks them in order and writes the new one (empty: no password).
/// A failed write is said and the dialog stays open.
class ChangePassword : public QDialog {
public:
    ChangePassword(StudentSession& studentSession, Mode& parent, QString currUserFile);

    QLineEdit* oldField() const { return old; }
    QLineEdit* newField() const { return fresh; }
    QLineEdit* againField() const { return again; }

private:
    void doCheck();

    StudentSession& session;
    Mode& parent;
    QString file;
    QLineEdit* old;
    QLineEdit* fresh;
    QLineEdit* again;
};
