// Strumvalen Guitar - asks a student for his password before he is logged on.
#pragma once

#include "store/ProfileStore.h"

#include <QDialog>

class Mode;
class QLineEdit;
class StudentSession;

/// "OK" or Enter checks the typed password (letter case ignored) against the chosen student's profile and
/// logs him on; "Done" and closing leave whoever was logged on logged on.
class PasswordDialog : public QDialog {
public:
    /// `profile` is the chosen student's profile, read but not yet taken into the program's store.
    PasswordDialog(StudentSession& studentSession, Mode& parent, QString name, QString file, ProfileStore profile);

private:
    void doCheck();

    StudentSession& session;
    Mode& parent;
    QString name;
    QString file;
    ProfileStore profile;
    QLineEdit* field;
};
