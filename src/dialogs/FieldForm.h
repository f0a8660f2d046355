// Strumvalen Guitar - the labelled fields and two buttons of the students' small dialogs.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <initializer_list>
#include <utility>

/// Lays out the password, change-password and new-user dialogs alike: a label and its field a row, an
/// optional note under the fields, then the accepting button (the default) beside the one that closes.
class FieldForm {
public:
    using Rows = std::initializer_list<std::pair<QString, QLineEdit*>>;

    /// A field that echoes "*" for each character typed, whatever the style.
    static QLineEdit* passwordField(QWidget* owner);

    /// Lays `rows` out on `dialog` with `note` (none when empty) and the two buttons. The accepting button runs
    /// `accept` and is the dialog's default, so Enter in any field presses it (once: the fields themselves are
    /// not connected, or Enter would run the check twice); the other button rejects the dialog.
    template <typename Dialog>
    static void layOut(Dialog* dialog, Rows rows, const QString& note, const QString& acceptText,
                       const QString& closeText, void (Dialog::*accept)()) {
        QPushButton* ok = layOutRows(dialog, rows, note, acceptText, closeText);
        QObject::connect(ok, &QPushButton::clicked, dialog, accept);
    }

private:
    /// Builds the grid and connects the closing button; returns the accepting one, already the default.
    static QPushButton* layOutRows(QDialog* dialog, Rows rows, const QString& note, const QString& acceptText,
                                   const QString& closeText);
};
