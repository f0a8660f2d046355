#include "operationModes/ProgramParts.h"

#include "musicTheory/Note.h"
#include "musicTheory/Scale.h"
#include "noteZone/KX2DDrawingImp.h"
#include "noteZone/VirtualGuitar.h"
#include "operationModes/CommandLabels.h"
#include "operationModes/StandInMode.h"
#include "operationModes/StandInStaff.h"
#include "operationModes/StrumvalenMain.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <map>

namespace {

using ModeFactory = std::unique_ptr<Mode> (*)(StrumvalenMain& control, const QString& label, int intervalType);

/// The modes that are built, by Mode-menu label; every other label gets a stand-in.
const std::map<QString, ModeFactory>& modeFactories() {
    static const std::map<QString, ModeFactory> factories{};
    return factories;
}

} // namespace

QSize ProgramParts::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

std::unique_ptr<ControlledFretboard> ProgramParts::makeFretboard(StrumvalenMain& control, int width, int height,
                                                                 int handed) {
    const Scale cMajor(Note(Note::C), Scale::MAJOR);
    return std::make_unique<VirtualGuitar>(
        control, width, height, 6, 19, 0, cMajor, handed, QStringLiteral("samples/Melkin"), QStringLiteral(".au"), true,
        KX2DDrawingImp::factory([&control](const QString& command) { control.processFile(command); }));
}

std::unique_ptr<ControlledStaff> ProgramParts::makeStaff(StrumvalenMain& control) {
    return std::make_unique<StandInStaff>(control);
}

std::unique_ptr<Mode> ProgramParts::makeMode(StrumvalenMain& control, const QString& label, int intervalType) {
    if (auto found = modeFactories().find(label); found != modeFactories().end())
        return found->second(control, label, intervalType);
    const auto& modes = CommandLabels::MODES;
    const int id = static_cast<int>(std::find(modes.begin(), modes.end(), label) - modes.begin());
    return std::make_unique<StandInMode>(control, label, id);
}
