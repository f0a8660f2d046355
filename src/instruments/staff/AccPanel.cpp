#include "instruments/staff/AccPanel.h"

#include "global/AppClass.h"

#include <QHBoxLayout>

namespace {

constexpr int GAP = 5; // between buttons, and above the row

} // namespace

AccPanel::AccPanel(int panelWidth, int panelHeight) : dim(panelWidth, panelHeight), row(new QHBoxLayout(this)) {
    setFixedSize(dim);
    AppClass::setBackground(*this, AppClass::PURPLE_BACK);
    row->setContentsMargins(0, GAP, 0, GAP);
    row->setSpacing(GAP);
    row->addStretch();
    row->addStretch();
}

void AccPanel::add(QWidget* button) {
    // Between the two stretches, which keep the row centred.
    row->insertWidget(row->count() - 1, button, 0, Qt::AlignVCenter);
}
