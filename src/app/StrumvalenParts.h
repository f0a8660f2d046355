// Strumvalen Guitar - the parts the controller builds, behind a seam.
#pragma once

#include "catalogue/QuizCatalogue.h"
#include "instruments/common/InstrumentChoices.h"

#include <QSize>
#include <QString>

#include <memory>

class ControlledFretboard;
class ControlledStaff;
class Mode;
class StrumvalenMain;

/// Makes the instruments and the modes for the controller, and tells it the screen
/// size. The program uses its real parts; tests hand in recording stand-ins and any screen they like.
class StrumvalenParts {
public:
    virtual ~StrumvalenParts() = default;

    virtual QSize screenSize() = 0;

    virtual std::unique_ptr<ControlledFretboard> makeFretboard(StrumvalenMain& control, int width, int height,
                                                               Hand handed) = 0;
    virtual std::unique_ptr<ControlledStaff> makeStaff(StrumvalenMain& control) = 0;

    /// The mode named by `label` (a Mode-menu label); `intervalType` is 1-4 for the interval modes, else 0.
    virtual std::unique_ptr<Mode> makeMode(StrumvalenMain& control, QuizCatalogue::ModeId id) = 0;
};
