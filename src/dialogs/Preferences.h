// Strumvalen Guitar - the logged-on student's four start-up choices.
#pragma once

#include <QDialog>

#include <array>
#include <cstddef>

class Mode;
class QRadioButton;
class StudentSession;
class DialogHost;

/// Four rows of two choices: remember window places, hand, sound, octave digits in note names. "OK" stores
/// them in the profile and applies hand, sound and octave digits at once; window memory takes effect at the
/// next save and log-on. When they cannot be stored (a full or read-only disk) they apply all the same, the
/// student is told, and the next save that holds stores them. "Cancel" and closing change nothing.
class Preferences : public QDialog {
public:
    Preferences(StudentSession& studentSession, DialogHost& dialogHost, Mode& parent, QString currUserFile);

    /// The first and second choice of row `row` (0..3).
    QRadioButton* choice(int row, int which) const {
        return buttons.at(static_cast<std::size_t>(row) * 2 + static_cast<std::size_t>(which));
    }

    /// The line a student reads when his choices could not be stored, and why.
    static QString unsavedMessage(const QString& reason);

private:
    void alterSetup();

    StudentSession& session;
    DialogHost& host;
    Mode& parent;
    QString currUserFile;
    std::array<QRadioButton*, 8> buttons{};
};
