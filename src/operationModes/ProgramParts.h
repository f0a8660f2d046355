// Strumvalen Guitar - the parts the running program is made of.
#pragma once

#include "operationModes/StrumvalenParts.h"

class SheetMusic;
class VirtualGuitar;

/// The real screen, instruments and modes.
class ProgramParts : public StrumvalenParts {
public:
    QSize screenSize() override;
    std::unique_ptr<ControlledFretboard> makeFretboard(StrumvalenMain& control, int width, int height,
                                                       int handed) override;
    std::unique_ptr<ControlledStaff> makeStaff(StrumvalenMain& control) override;
    std::unique_ptr<Mode> makeMode(StrumvalenMain& control, const QString& label, int intervalType) override;

private:
    VirtualGuitar* guitar = nullptr; // made first; owned by the controller
    SheetMusic* staff = nullptr;     // owned by the controller
};
