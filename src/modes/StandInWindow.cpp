/*
 * Builds a fixed-size blank area under a menu bar and turns a close request into the Quit command.
 */
#include "modes/StandInWindow.h"

#include "global/AppClass.h"
#include "modes/CommandLabels.h"
#include "modes/ModeHost.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

StandInWindow::StandInWindow(ModeHost& controller, const QString& title, QSize contentSize)
    : control(controller), bar(new QMenuBar(this)) {
    setWindowTitle(title);
    auto* area = new QWidget(this);
    area->setFixedSize(contentSize);
    AppClass::setBackground(*area, AppClass::PURPLE_BACK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(area);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StandInWindow::closeEvent(QCloseEvent* event) {
    // Refusing the event keeps the window open here; whether it goes away is left to the handling
    // of Quit.
    event->ignore();
    control.processFile(QString(CommandLabels::QUIT));
}
