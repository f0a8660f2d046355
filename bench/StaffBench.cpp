// Staff speed: the layout of a six-note chord with three seconds and four accidentals (alone, and as the staff
// lays it out and draws it), and the full redraw of the staff window's canvas with that chord and the mouse note.
// Runs on the offscreen platform with the program's own pictures (build/program, or STRUMVALEN_CODEBASE).
#include "QuietController.h"
#include "global/AppClass.h"
#include "instruments/common/InstrumentHistogram.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/staff/ChordLayout.h"
#include "instruments/staff/GifDrawingImp.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetCanvas.h"
#include "instruments/staff/SheetMusic.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Scale.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <array>
#include <memory>
#include <vector>

namespace {

/// E3 F#3 G3 Bb3 C#4 D#4 in C major: seconds E-F#, F#-G and C#-D#; four signs.
std::vector<NoteOcc> chord() {
    // Each row is letter, accidentals, octave, with flats negative: {nnB, -1, 3} is the Bb3 of the
    // list above. The order matters to BM_FullRedraw, which picks its mouse note by index.
    const std::array<std::array<int, 3>, 6> notes{{{Note::nnE, 0, 3},
                                                   {Note::nnF, 1, 3},
                                                   {Note::nnG, 0, 3},
                                                   {Note::nnB, -1, 3},
                                                   {Note::nnC, 1, 4},
                                                   {Note::nnD, 1, 4}}};
    std::vector<NoteOcc> out;
    for (const auto& [letter, accidentals, octave] : notes) {
        Note note;
        note.alter(letter, accidentals, octave);
        out.emplace_back(note, 0, NoteOcc::REGULAR, false);
    }
    return out;
}

// The sheet all three benchmarks work on, built without a guitar. Each caller declares the
// controller before the sheet, so the controller is destroyed after it.
std::unique_ptr<SheetMusic> makeSheet(QuietController& controller) {
    const Note c(Note::C);
    // Both halves describe the same range: 40 to 83 inclusive is 83 - 40 + 1 = 44 places, and each
    // vector has 44 entries of 1. Change these numbers together.
    const InstrumentHistogram places(40, 83, 44, std::vector<int>(44, 1), 40, 83, 44, std::vector<int>(44, 1));
    // The 6 stands where RealInstruments passes the guitar's getMaxSimultaneousNotes(), and it
    // equals the size of chord().
    return std::make_unique<SheetMusic>(controller, SheetFrame::FileCommand{}, 640, 210, Clef(Clef::TREBLE8),
                                        Staff(Staff::STANDARD), KeySignature(c), TimeSignature(4, 4),
                                        Scale(c, Scale::MAJOR), 1, 6, places, Note(Note::C, 6), Note(Note::B, 1));
}

// Times ChordLayout by itself. The notes are converted once before the loop, and the sheet serves
// only to supply the staff geometry.
void BM_ChordLayout(benchmark::State& state) {
    QuietController controller;
    const auto sheet = makeSheet(controller);
    GifDrawingImp imp(nullptr);
    const KeySignature key(Note(Note::C));
    std::vector<std::unique_ptr<NotationNoteOcc>> notes;
    for (const NoteOcc& occ : chord())
        notes.push_back(SheetMusic::noteOcc2NNO(occ));
    NoteGroup group(6);
    ChordLayout layout;
    // Borrowed pointers; `notes` owns the objects and outlives the loop.
    std::vector<NotationNoteOcc*> order;
    for (auto _ : state) {
        // Refilled on every pass, so each layout starts from the order of chord() whatever the
        // last call did to the vector. This small cost is part of the measured time.
        order.clear();
        for (const auto& note : notes)
            order.push_back(note.get());
        benchmark::DoNotOptimize(layout.layout(order, group, sheet->staffGeometry(), key, imp));
    }
}
BENCHMARK(BM_ChordLayout);

// Times the same chord laid out through the sheet. The sheet gets the addresses of the vector's
// elements, so `notes` must not grow or shrink after they are added.
void BM_PositionNotation(benchmark::State& state) {
    QuietController controller;
    const auto sheet = makeSheet(controller);
    std::vector<NoteOcc> notes = chord();
    for (NoteOcc& occ : notes)
        sheet->addNoteOccToNoteGroup(&occ);
    for (auto _ : state) {
        // The erase runs inside the timed loop, so the result is the cost of both calls together.
        sheet->eraseAll();
        sheet->positionNotation();
    }
}
BENCHMARK(BM_PositionNotation)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw(benchmark::State& state) {
    QuietController controller;
    const auto sheet = makeSheet(controller);
    std::vector<NoteOcc> notes = chord();
    for (NoteOcc& occ : notes)
        sheet->addNoteOccToNoteGroup(&occ);
    // A copy of the third note, G3, so the mouse note has an address of its own, apart from the
    // chord's.
    NoteOcc mouse = notes[2];
    sheet->setMouseNoteOcc(&mouse);
    // Set before the loop, which leaves paintSheet() as the only timed work.
    sheet->setSheetMusicWidth(static_cast<int>(state.range(0)));
    for (auto _ : state)
        sheet->getCanvas()->paintSheet();
}
BENCHMARK(BM_FullRedraw)
    ->Arg(SheetMusic::SHEET_SMALL_WIDTH)
    ->Arg(SheetMusic::SHEET_LARGE_WIDTH)
    ->Unit(benchmark::kMicrosecond);

} // namespace
