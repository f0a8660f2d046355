// Learn Notes speed with the largest pool it can have: every string, every written form up to double sharps and
// double flats, frets 0 to 19. Measured: the pool alone, and a fresh run (clear both instruments, build the pool,
// choose the question, write it on the staff). The fretboard's drawing is a stand-in that draws nothing and its
// sound is off, so what is measured is the quiz's own work plus the staff's. Runs on the offscreen platform with
// the program's own pictures (build/program, or STRUMVALEN_CODEBASE).
#include "CountingDrawing.h"
#include "QuietController.h"
#include "app/ProgramParts.h"
#include "app/StrumvalenMain.h"
#include "global/AppClass.h"
#include "instruments/common/InstrumentHistogram.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/LearnNotesMode.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Scale.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

#include <memory>

namespace {

/// Learn Notes over the whole neck (its own positions are five-fret windows).
class WholeNeckQuiz : public LearnNotesMode {
public:
    using LearnNotesMode::LearnNotesMode;
    void useWholeNeck() {
        position = 0;
        endPosition = 19;
    }
    std::vector<NoteOcc> rawPool() { return instrument->getTestNotes(type, position, endPosition, string); }
};

/// The fretboard as the program makes it, with the blank drawing and no sound.
std::unique_ptr<VirtualGuitar> makeGuitar(NoteZoneListener& listener) {
    return std::make_unique<VirtualGuitar>(
        listener, 1000, 230, 6, 19, VirtualGuitar::STANDARD_TUNING, Scale(Note(Note::C), Scale::MAJOR),
        VirtualGuitar::RIGHT_HANDED, QStringLiteral("samples/Melkin"), QStringLiteral(".au"), SoundMode::OFF,
        [](VirtualGuitar&, int, int, Hand) { return std::make_unique<CountingDrawing>(); });
}

/// The staff as the program makes it.
std::unique_ptr<SheetMusic> makeSheet(NoteZoneListener& listener, VirtualGuitar& guitar) {
    const Note c(Note::C);
    return std::make_unique<SheetMusic>(listener, SheetFrame::FileCommand{}, 640, 210, Clef(Clef::TREBLE8),
                                        Staff(Staff::STANDARD), KeySignature(c), TimeSignature(4, 4),
                                        Scale(c, Scale::MAJOR), 1, guitar.getMaxSimultaneousNotes(),
                                        guitar.getInstrumentHistogram(), Note(Note::C, 6), Note(Note::B, 1));
}

/// The instruments and the mode, set to "QUIZ...on All Strings" and "Also Double Sharps, Double Flats".
struct Rig {
    Rig() {
        quiz.stringItem(6)->trigger();
        quiz.accidentalItem(2)->trigger();
        quiz.useWholeNeck();
        quiz.seedRandom(1);
    }

    QuietController listener;
    StrumvalenMain control{std::make_unique<ProgramParts>()};
    std::unique_ptr<VirtualGuitar> guitar = makeGuitar(listener);
    std::unique_ptr<SheetMusic> sheet = makeSheet(listener, *guitar);
    WholeNeckQuiz quiz{control, QStringLiteral("Learn Notes"), sheet.get(), guitar.get(), nullptr, nullptr};
};

void BM_WholeNeckPool(benchmark::State& state) {
    Rig rig;
    size_t entries = 0;
    for (auto _ : state) {
        const std::vector<NoteOcc> pool = rig.quiz.convertRaw(rig.quiz.rawPool());
        entries = pool.size();
        benchmark::DoNotOptimize(pool.data());
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_WholeNeckPool)->Unit(benchmark::kMicrosecond);

void BM_WholeNeckFreshRun(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.quiz.freshQuery();
        benchmark::DoNotOptimize(rig.quiz.getQuestion());
    }
    state.counters["entries"] = static_cast<double>(rig.quiz.getQuizNotes().size());
}
BENCHMARK(BM_WholeNeckFreshRun)->Unit(benchmark::kMicrosecond);

} // namespace
