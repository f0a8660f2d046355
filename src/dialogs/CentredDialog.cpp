/*
 * Centres a dialog on its parent's screen, or on the primary screen when it has no parent.
 */
#include "dialogs/CentredDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentredDialog::centre(QWidget* dialog) {
    const QWidget* owner = dialog->parentWidget();
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = dialog->frameSize().expandedTo(dialog->size());
    // A 601-pixel dialog on a 1920-pixel screen starts at (1920 - 601) / 2 = 659.
    dialog->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}
