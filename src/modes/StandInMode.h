// Strumvalen Guitar - a mode's place until the mode is built.
#pragma once

#include "modes/Mode.h"

/// A mode that handles only the common File and Mode menus, in a blank window titled by its label.
class StandInMode : public Mode {
public:
    StandInMode(ModeHost& control, const QString& label, int modeId);

    void setVisible(bool visible) override;
    void actionPerformed(const QString& command) override;

private:
    int modeId;
};
