/*
 * Builds the password fields and the label-and-field grid the small dialogs share; the accepting
 * button is returned unconnected, for the typed caller to wire to its own check.
 */
#include "dialogs/FieldForm.h"

#include <QGridLayout>
#include <QLabel>

QLineEdit* FieldForm::passwordField(QWidget* owner) {
    auto* field = new QLineEdit(owner);
    field->setEchoMode(QLineEdit::Password);
    // The style's own mask is a dot on most desktops; the students are told their password shows as "*".
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return field;
}

QPushButton* FieldForm::layOutRows(QDialog* dialog, Rows rows, const QString& note, const QString& acceptText,
                                   const QString& closeText) {
    auto* grid = new QGridLayout(dialog);
    int row = 0;
    for (const auto& [label, field] : rows) {
        grid->addWidget(new QLabel(label, dialog), row, 0);
        grid->addWidget(field, row++, 1);
    }
    if (!note.isEmpty())
        grid->addWidget(new QLabel(note, dialog), row++, 1);
    auto* ok = new QPushButton(acceptText, dialog);
    auto* close = new QPushButton(closeText, dialog);
    ok->setDefault(true);
    // row now stands one past the last line used: three fields and a note fill rows 0 to 3, so the
    // buttons go in row 4.
    grid->addWidget(ok, row, 0);
    grid->addWidget(close, row, 1);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    return ok;
}
