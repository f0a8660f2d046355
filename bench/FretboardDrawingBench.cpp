// Fretboard drawing speed at 1000 x 230: a full redraw with 20 placed notes, and one mouse move as the exploration
// mode drives it (hit test, the old marker erased from the photograph, the new one drawn on every place of its
// pitch), on an empty board and with the 20 notes placed (clearing the marker redraws the placed notes).
//
// Uses the program's photographs from STRUMVALEN_CODEBASE, or else from the build's program folder.
#include "MarkerFollower.h"
#include "global/AppClass.h"
#include "instruments/fretboard/FretboardPainter.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "theory/Scale.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <array>
#include <memory>

namespace {

struct Board {
    Board() {
        guitar = std::make_unique<VirtualGuitar>(listener, 1000, 230, 6, 19, VirtualGuitar::STANDARD_TUNING,
                                                 Scale(Note(Note::C), Scale::MAJOR), VirtualGuitar::RIGHT_HANDED,
                                                 QStringLiteral("samples/Melkin"), QStringLiteral(".au"),
                                                 SoundMode::OFF, [this](VirtualGuitar& g, int w, int h, Hand hand) {
                                                     auto made = FretboardPainter::factory({})(g, w, h, hand);
                                                     drawing = static_cast<FretboardPainter*>(made.get());
                                                     return made;
                                                 });
    }

    /// Twenty notes spread over all strings, through the model as a mode places them.
    void placeTwentyNotes() {
        int placed = 0;
        for (int fret = 1; placed < 20; fret += 3) {
            for (int s = 0; s < 6 && placed < 20; ++s, ++placed) {
                const SPoint& spot = drawing->getRegSpot(s, fret);
                NoteOcc note;
                guitar->pointToNoteOcc(spot.x(), spot.y(), note);
                guitar->addNoteOcc(&note);
            }
        }
    }

    MarkerFollower listener;
    FretboardPainter* drawing = nullptr;
    std::unique_ptr<VirtualGuitar> guitar;
};

void BM_FullRedrawWith20Notes(benchmark::State& state) {
    Board board;
    if (board.drawing->getErrored())
        state.SkipWithError("the photograph is missing");
    board.placeTwentyNotes();
    for (auto _ : state)
        board.guitar->drawAll();
}
BENCHMARK(BM_FullRedrawWith20Notes)->Unit(benchmark::kMicrosecond);

void BM_MouseMove(benchmark::State& state) {
    Board board;
    if (board.drawing->getErrored())
        state.SkipWithError("the photograph is missing");
    if (state.range(0) != 0)
        board.placeTwentyNotes();
    // Back and forth between two places of the second string, so every move reaches another place.
    const std::array<SPoint, 2> places{board.drawing->getRegSpot(1, 4), board.drawing->getRegSpot(1, 9)};
    std::size_t next = 0;
    for (auto _ : state) {
        board.guitar->doMouseMove(places[next].x(), places[next].y());
        next ^= 1;
    }
}
BENCHMARK(BM_MouseMove)->Arg(0)->Arg(20)->ArgName("placedNotes")->Unit(benchmark::kMicrosecond);

} // namespace
