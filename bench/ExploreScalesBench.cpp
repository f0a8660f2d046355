// Explore Scales speed: one "Up One" press as the student makes it - the window moves, the last form is coloured
// back, the new form is cut from the lit scale, coloured on the fretboard and written on the staff as a run, both
// redrawn - with the real fretboard photograph and staff drawing at 1000 x 230 and 640 wide. Measured on the major
// scale (seven notes, the most places lit) and the major pentatonic (five), walking round the whole neck.
//
// Uses the program's pictures from STRUMVALEN_CODEBASE, or else from the build's program folder.
#include "RealInstruments.h"
#include "modes/ExploreScalesMode.h"
#include "modes/ShowMeModePanel.h"

#include <benchmark/benchmark.h>

#include <QAction>

#include <algorithm>
#include <memory>

namespace {

struct Rig {
    explicit Rig(int scaleType) {
        mode.clear();
        mode.reinit();
        const auto& types = ExploreScalesMode::menuTypes;
        mode.scaleItem(static_cast<int>(std::find(types.begin(), types.end(), scaleType) - types.begin()))->trigger();
    }

    RealInstruments parts;
    ExploreScalesMode mode{
        parts.control, QStringLiteral("Explore Scales"), parts.sheet.get(), parts.guitar.get(), nullptr, nullptr};
};

void BM_UpOne(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)));
    if (rig.parts.drawing->getErrored())
        state.SkipWithError("the photograph is missing");
    const QString upOne(ShowMeModePanel::UP_ONE);
    for (auto _ : state)
        rig.mode.doAction(upOne);
    state.counters["lit"] = static_cast<double>(rig.parts.guitar->getPlacedNotes().size());
}
BENCHMARK(BM_UpOne)
    ->Arg(Scale::MAJOR)
    ->Arg(Scale::PENTATONIC_MAJOR)
    ->ArgName("scaleType")
    ->Unit(benchmark::kMicrosecond);

} // namespace
