// Strumvalen Guitar - the parts the running program is made of.
#pragma once

#include "app/StrumvalenParts.h"
#include "catalogue/QuizCatalogue.h"

class PointerWatch;
class QuitKeyWatch;
class SheetMusic;
class VirtualGuitar;

/// The real screen, instruments and modes, the sound device made ready while they are built, and Ctrl+Q for Quit
/// in every window the program opens.
class ProgramParts : public StrumvalenParts {
public:
    ProgramParts();
    ~ProgramParts() override;
    ProgramParts(const ProgramParts&) = delete;
    ProgramParts& operator=(const ProgramParts&) = delete;

    QSize screenSize() override;
    std::unique_ptr<ControlledFretboard> makeFretboard(StrumvalenMain& control, int width, int height,
                                                       Hand handed) override;
    std::unique_ptr<ControlledStaff> makeStaff(StrumvalenMain& control) override;
    std::unique_ptr<Mode> makeMode(StrumvalenMain& control, QuizCatalogue::ModeId id) override;

private:
    VirtualGuitar* guitar = nullptr; // made first; owned by the controller
    SheetMusic* staff = nullptr;     // owned by the controller
    std::unique_ptr<PointerWatch> pointerWatch;
    std::unique_ptr<QuitKeyWatch> quitKeyWatch;
};
