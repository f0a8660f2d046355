/*
 * Builds a modal message box of fixed size; the static call runs it on the stack and blocks until
 * it closes.
 */
#include "dialogs/AttentionDialog.h"

#include "dialogs/CentredDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

AttentionDialog::AttentionDialog(QWidget* owner, const QString& message)
    : QDialog(owner), m_label(new QLabel(message, this)) {
    setWindowTitle(QStringLiteral("Attention"));
    setModal(true);
    // Left to itself a QLabel guesses the format and would render a message that looks like HTML.
    m_label->setTextFormat(Qt::PlainText);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // One row, centred, 20 pixels between and around the parts.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(20);
    row->addStretch();
    row->addWidget(m_label);
    row->addWidget(ok);
    row->addStretch();
    // 601 by 68 is the smallest size; a long message widens the box because the label does not
    // wrap.
    setFixedSize(sizeHint().expandedTo(QSize(601, 68)));
    CentredDialog::centre(this);
}

QString AttentionDialog::message() const {
    return m_label->text();
}

void AttentionDialog::tell(QWidget* owner, const QString& message) {
    AttentionDialog box(owner, message);
    box.exec();
}
