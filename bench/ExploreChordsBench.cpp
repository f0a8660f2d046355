// Explore Chords speed: one "Up One" press as the student makes it - the window moves, the last barre and muted
// strings go, the form is cut from the lit chord, fitted to the hand, coloured on the fretboard and written on the
// staff, both redrawn - with the real fretboard photograph and staff drawing at 1000 x 230 and 640 wide. Measured
// on C major and on the eleventh chord (six tones, the most places lit), walking round the whole neck.
//
// Uses the program's pictures from STRUMVALEN_CODEBASE, or else from the build's program folder.
#include "RealInstruments.h"
#include "modes/ExploreChordsMode.h"
#include "modes/ShowMeModePanel.h"

#include <benchmark/benchmark.h>

#include <QAction>

#include <memory>

namespace {

struct Rig {
    explicit Rig(int chordType) {
        mode.clear();
        mode.reinit();
        mode.chordItem(chordType)->trigger();
    }

    RealInstruments parts;
    ExploreChordsMode mode{
        parts.control, QStringLiteral("Explore Chords"), parts.sheet.get(), parts.guitar.get(), nullptr, nullptr};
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
BENCHMARK(BM_UpOne)->Arg(Chord::MAJOR)->Arg(Chord::ELEVENTH)->ArgName("chordType")->Unit(benchmark::kMicrosecond);

} // namespace
