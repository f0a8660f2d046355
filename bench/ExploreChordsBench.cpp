// Explore Chords speed: one "Up One" press as the student makes it - the window moves, the last barre and muted
// strings go, the form is cut from the lit chord, fitted to the hand, coloured on the fretboard and written on the
// staff, both redrawn - with the real fretboard photograph and staff drawing at 1000 x 230 and 640 wide. Measured
// on C major and on the eleventh chord (six tones, the most places lit), walking round the whole neck.
//
// Uses the program's pictures from STRUMVALEN_CODEBASE, or else from the build's program folder.
#include "QuietController.h"
#include "musicTheory/Clef.h"
#include "musicTheory/KeySignature.h"
#include "musicTheory/Scale.h"
#include "musicTheory/Staff.h"
#include "musicTheory/TimeSignature.h"
#include "noteZone/fretboard/KX2DDrawingImp.h"
#include "noteZone/fretboard/VirtualGuitar.h"
#include "noteZone/staff/SheetMusic.h"
#include "operationModes/ProgramParts.h"
#include "operationModes/StrumvalenMain.h"
#include "operationModes/virtualGuitarOpModes/ExploreChordsMode.h"
#include "operationModes/virtualGuitarOpModes/ShowMeModePanel.h"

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

    QuietController listener;
    StrumvalenMain control{std::make_unique<ProgramParts>()};
    KX2DDrawingImp* drawing = nullptr;
    std::unique_ptr<VirtualGuitar> guitar = std::make_unique<VirtualGuitar>(
        listener, 1000, 230, 6, 19, VirtualGuitar::STANDARD_TUNING, Scale(Note(Note::C), Scale::MAJOR),
        VirtualGuitar::RIGHT_HANDED, QStringLiteral("samples/Melkin"), QStringLiteral(".au"), SoundMode::OFF,
        [this](VirtualGuitar& g, int w, int h, Hand hand) {
            auto made = KX2DDrawingImp::factory({})(g, w, h, hand);
            drawing = static_cast<KX2DDrawingImp*>(made.get());
            return made;
        });
    std::unique_ptr<SheetMusic> sheet = std::make_unique<SheetMusic>(
        listener, SheetFrame::FileCommand{}, 640, 210, Clef(Clef::TREBLE8), Staff(Staff::STANDARD),
        KeySignature(Note(Note::C)), TimeSignature(4, 4), Scale(Note(Note::C), Scale::MAJOR), 1,
        guitar->getMaxSimultaneousNotes(), guitar->getInstrumentHistogram(), Note(Note::C, 6), Note(Note::B, 1));
    ExploreChordsMode mode{control, QStringLiteral("Explore Chords"), sheet.get(), guitar.get(), nullptr, nullptr};
};

void BM_UpOne(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)));
    if (rig.drawing->getErrored())
        state.SkipWithError("the photograph is missing");
    const QString upOne(ShowMeModePanel::UP_ONE);
    for (auto _ : state)
        rig.mode.doAction(upOne);
    state.counters["lit"] = static_cast<double>(rig.guitar->getPlacedNotes().size());
}
BENCHMARK(BM_UpOne)->Arg(Chord::MAJOR)->Arg(Chord::ELEVENTH)->ArgName("chordType")->Unit(benchmark::kMicrosecond);

} // namespace
