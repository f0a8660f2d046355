// Strumvalen Guitar - a mode's place until the mode is built.
#pragma once

#include "operationModes/Mode.h"

/// A mode that does nothing, in a blank window titled by its label.
class StandInMode : public Mode {
public:
    StandInMode(StrumvalenMain& control, const QString& label);
};
