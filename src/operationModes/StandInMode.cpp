/*
 * Gives a mode without behaviour a blank window, which the base deletes.
 */
#include "operationModes/StandInMode.h"

#include "operationModes/StandInWindow.h"

StandInMode::StandInMode(StrumvalenMain& control, const QString& label) : Mode(control, label) {
    padre = new StandInWindow(control, label, {640, 130});
}
