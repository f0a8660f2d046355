// Play Tunes Anywhere speed: one right press on the fretboard to the next note - the press judged against the
// window's row, its note marked on the staff, the bar redrawn, and after the last note of a row the window moved and
// the next row written (after the last row the pass recorded and a new run cut from the neck) - with the real
// fretboard photograph and staff drawing at 1000 x 230 and 640 wide. Measured on "Four Positions" (eight notes in
// each of four windows), in ascending and in chromatic random order. Pauses take no time here: only work counts.
//
// Uses the program's pictures from STRUMVALEN_CODEBASE, or else from the build's program folder.
#include "RealInstruments.h"
#include "global/Clock.h"
#include "global/Pause.h"
#include "modes/PlayTunesAnywhereMode.h"

#include <benchmark/benchmark.h>

#include <QAction>

#include <memory>

namespace {

/// A clock whose pauses end at once, installed for the rig's lifetime.
class NoPauses : public Clock {
public:
    NoPauses() { Pause::setClock(this); }
    ~NoPauses() override { Pause::setClock(nullptr); }
    NoPauses(const NoPauses&) = delete;
    NoPauses& operator=(const NoPauses&) = delete;
    qint64 currentTimeMillis() const override { return now; }
    void sleep(int ms) override { now += ms; }

private:
    qint64 now = 0;
};

struct Rig {
    explicit Rig(int order) {
        mode.clear();
        mode.reinit();
        mode.positionItem(2)->trigger(); // Four Positions
        mode.accidentalItem(order)->trigger();
    }

    NoPauses clock;
    RealInstruments parts;
    PlayTunesAnywhereMode mode{
        parts.control, QStringLiteral("Play Tunes Anywhere"), parts.sheet.get(), parts.guitar.get(), nullptr, nullptr};
};

void BM_PressToNextNote(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)));
    if (rig.parts.drawing->getErrored())
        state.SkipWithError("the photograph is missing");
    for (auto _ : state) {
        // The fretboard reports a press at the asked note's place, as its hit test would.
        NoteOcc press(*rig.mode.getAskedNote());
        rig.mode.processDown(rig.parts.guitar.get(), &press, PressCode::SOUND);
        rig.mode.processUp(rig.parts.guitar.get(), &press);
    }
    state.counters["passes"] =
        static_cast<double>(rig.parts.control.session().tallyOf(rig.mode.quizNumber(2)).getTimesPassed());
}
BENCHMARK(BM_PressToNextNote)->Arg(0)->Arg(2)->ArgName("order")->Unit(benchmark::kMicrosecond);

} // namespace
