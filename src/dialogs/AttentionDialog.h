// Strumvalen Guitar - the message box every dialog of the program speaks through.
#pragma once

#include <QDialog>

class QLabel;

/// A modal box titled "Attention" with one line of plain text and "OK", owned by the window that speaks.
class AttentionDialog : public QDialog {
public:
    AttentionDialog(QWidget* owner, const QString& message);

    /// Shows `message` over `owner` and returns when the student has closed the box.
    static void tell(QWidget* owner, const QString& message);

    QString message() const;

private:
    QLabel* m_label;
};
