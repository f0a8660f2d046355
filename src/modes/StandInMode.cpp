#include "modes/StandInMode.h"

#include "modes/StandInWindow.h"

StandInMode::StandInMode(ModeHost& control, const QString& label, int id)
    : Mode(control, label, nullptr, nullptr, nullptr, nullptr), modeId(id) {
    auto* window = new StandInWindow(control, label, {640, 130});
    padre = window;
    menuBar1 = window->menuBar();
    createModeMenu(menuBar1);
}

void StandInMode::setVisible(bool visible) {
    if (!visible) {
        padre->setVisible(false);
        return;
    }
    padre->setVisible(true);
    padre->raise();
    leaveOnly(modeCbmi, modeId);
}

void StandInMode::actionPerformed(const QString& command) {
    checkModeAction(command);
}
