// Strumvalen Guitar - the staff's place until the staff is built.
#pragma once

#include "operationModes/ControlledStaff.h"
#include "operationModes/StandInWindow.h"

/// A blank "Sheet Music" window of the staff window's size.
class StandInStaff : public ControlledStaff {
public:
    explicit StandInStaff(StrumvalenMain& control) : frame(control, QStringLiteral("Sheet Music"), {640, 210}) {}

    QWidget* getFrame() override { return &frame; }
    void showKeySigPicker() override {}
    bool hideKeySigPicker() override { return false; }

private:
    StandInWindow frame;
};
