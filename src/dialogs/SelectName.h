// Strumvalen Guitar - the log-on dialog.
#pragma once

#include <QDialog>
#include <QStringList>

class Mode;
class QListWidget;
class StudentSession;
class DialogHost;

/// Lists the students and logs the chosen one on, through the password dialog when he has a password.
/// Cancel and closing change nothing; a log-on that does not complete leaves the student who was logged on
/// logged on, with his own profile in the store.
class SelectName : public QDialog {
public:
    SelectName(StudentSession& studentSession, DialogHost& dialogHost, Mode& parent);

    /// The message for a list with nobody on it yet.
    static QString noUsersMessage();

private:
    void tryUser();

    StudentSession& session;
    DialogHost& host;
    Mode& parent;
    QStringList unregs;
    QStringList files;
    QListWidget* list;
};
