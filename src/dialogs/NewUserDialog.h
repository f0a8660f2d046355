// Strumvalen Guitar - registers a new student.
#pragma once

#include <QDialog>

class Mode;
class QLineEdit;
class StudentSession;

/// Name and an optional password typed twice. "OK" checks them in order, writes the new profile with its
/// password in one write, adds the student to the list and logs him on. When a step fails the student is
/// told, whatever was already written is taken back, and the dialog stays open.
class NewUserDialog : public QDialog {
public:
    NewUserDialog(StudentSession& studentSession, Mode& parent);

    QLineEdit* nameField() const { return name; }
    QLineEdit* passwordField() const { return password; }
    QLineEdit* againField() const { return again; }

private:
    void doCheck();
    void createAndLogOn();
    /// Logs the new student on with his profile held in memory only.
    void workUnsaved();

    StudentSession& session;
    Mode& parent;
    QLineEdit* name;
    QLineEdit* password;
    QLineEdit* again;
};
