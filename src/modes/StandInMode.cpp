/*
 * Pairs a blank window with the common mode menu and hands commands to the shared mode handling.
 */
#include "modes/StandInMode.h"

#include "modes/StandInWindow.h"

StandInMode::StandInMode(ModeHost& control, const QString& label, int id)
    : Mode(control, label, nullptr, nullptr, nullptr, nullptr), modeId(id) {
    auto* window = new StandInWindow(control, label, {640, 130});
    modeWindow = window;
    modeMenuBar = window->menuBar();
    createModeMenu(modeMenuBar);
}

void StandInMode::setVisible(bool visible) {
    // Hiding returns early, so the window is not raised and the menu marks stay as they were.
    if (!visible) {
        modeWindow->setVisible(false);
        return;
    }
    modeWindow->setVisible(true);
    modeWindow->raise();
    leaveOnly(modeItems, modeId);
}

void StandInMode::actionPerformed(const QString& command) {
    checkModeAction(command);
}
