// Speed of the fretboard model: a mouse move turned into the new mouse marker, with every equivalent place shown.
// The hit test is the drawing's and is left out: the stand-in drawing reads the point as (string, fret) and draws
// nothing, so what is measured is the model's own work from the move to the last marker call.
#include "CountingDrawing.h"
#include "MarkerFollower.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "theory/Scale.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPoint>

#include <array>

namespace {

/// A walk over the neck in which every step reaches another place; most pitches have three to five places.
constexpr std::array<QPoint, 8> walk{QPoint(2, 5), QPoint(3, 7),  QPoint(1, 8), QPoint(4, 10),
                                     QPoint(0, 3), QPoint(5, 12), QPoint(2, 9), QPoint(3, 2)};

/// Argument: notes placed on the neck, which are drawn again each time the marker is cleared.
void mouseMoveToMarker(benchmark::State& state) {
    MarkerFollower mode;
    CountingDrawing* drawing = nullptr;
    VirtualGuitar guitar(mode, 1000, 230, 6, 19, VirtualGuitar::STANDARD_TUNING, Scale(Note(Note::C), Scale::MAJOR),
                         VirtualGuitar::RIGHT_HANDED, QStringLiteral("samples/Melkin"), QStringLiteral(".au"),
                         SoundMode::OFF, [&drawing](VirtualGuitar&, int, int, Hand) {
                             auto made = std::make_unique<CountingDrawing>();
                             drawing = made.get();
                             return made;
                         });
    guitar.setMouseEquiv(true);
    for (int s = 0; s < state.range(0); ++s) {
        NoteOcc note(Note(Note::C), 0, NoteOcc::REGULAR, false);
        note.jump(Note(Note::E, 2), 3 + 5 * s, Scale(Note(Note::C), Scale::MAJOR));
        note.setOccurrence(0);
        guitar.addNoteOcc(&note);
    }

    std::size_t step = 0;
    for (auto _ : state) {
        const QPoint& to = walk[step++ % walk.size()];
        guitar.doMouseMove(to.x(), to.y());
    }
    benchmark::DoNotOptimize(drawing->calls);
    state.counters["marker calls per move"] =
        benchmark::Counter(static_cast<double>(drawing->calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(mouseMoveToMarker)->Arg(0)->Arg(6)->Unit(benchmark::kNanosecond);

} // namespace
