/*
 * Builds menu entries and a shortcut that do nothing themselves: each passes a command text to its
 * own copy of `send`.
 */
#include "global/WindowMenus.h"

#include "global/CommandText.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

QMenu* WindowMenus::addHelpMenu(QMenuBar* bar, const Send& send) {
    QMenu* menu = bar->addMenu(QString(HELP_MENU));
    QAction* help = menu->addAction(QString(HELP));
    help->setShortcut(QKeySequence::HelpContents);
    menu->addAction(QString(ABOUT));
    // One connection serves the whole menu, so an action added to it later is sent too.
    QObject::connect(menu, &QMenu::triggered, menu, [send](QAction* item) { send(commandText(item)); });
    return menu;
}

void WindowMenus::addQuitShortcut(QWidget* window, const Send& send) {
    auto* quit = new QShortcut(QKeySequence::Quit, window);
    QObject::connect(quit, &QShortcut::activated, window, [send] { send(QString(QUIT)); });
}
