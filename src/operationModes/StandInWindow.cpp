/*
 * Shows a blank area of fixed size under a small File menu. Both menu commands and the window's
 * own close control go to the controller's processFile, which decides what happens to the windows.
 */
#include "operationModes/StandInWindow.h"

#include "global/AppClass.h"
#include "operationModes/StrumvalenMain.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

StandInWindow::StandInWindow(StrumvalenMain& controller, const QString& title, QSize contentSize)
    : control(controller), area(new QWidget(this)) {
    setWindowTitle(title);
    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(QStringLiteral("File"));
    for (const QString& command : {QStringLiteral("Close"), QStringLiteral("Quit")})
        connect(file->addAction(command), &QAction::triggered, this, [this, command] { control.processFile(command); });

    area->setFixedSize(contentSize);
    // Without this the area would not paint the palette colour set below.
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, AppClass::PURPLE_BACK);
    area->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(area);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StandInWindow::closeEvent(QCloseEvent* event) {
    // Refusing the event keeps Qt from hiding the window before the controller acts.
    event->ignore();
    control.processFile(QStringLiteral("Quit"));
}
