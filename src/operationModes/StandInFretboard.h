// Strumvalen Guitar - the fretboard's place until the fretboard is built.
#pragma once

#include "operationModes/ControlledFretboard.h"
#include "operationModes/StandInWindow.h"

/// A blank "Strumvalen Guitar" window of the fretboard's size.
class StandInFretboard : public ControlledFretboard {
public:
    StandInFretboard(StrumvalenMain& control, int width, int height) : frame(control, title(), {width, height}) {}

    QWidget* getFrame() override { return &frame; }
    void prefHand(int) override {}
    void prefSound(int) override {}

private:
    static QString title() { return QStringLiteral("Strumvalen Guitar"); }
    StandInWindow frame;
};
