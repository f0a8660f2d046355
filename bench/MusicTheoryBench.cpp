// Strumvalen Guitar - how fast the music theory spells: every scale type on every spelling, every chord on every
// root, every interval between two spellings.
#include "theory/Chord.h"
#include "theory/Interval.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"
#include "theory/Scale.h"
#include "theory/SpellingError.h"

#include <benchmark/benchmark.h>

namespace {

// 16 types on all 35 tonics: 560 scales, of which those that would need three accidentals are refused (thrown).
void spellAllScales(benchmark::State& state) {
    int refused = 0;
    for (auto _ : state) {
        refused = 0;
        for (int fn = Note::Cff; fn <= Note::Bss; fn++) {
            for (int type = 0; type < Scale::getNumScales(); type++) {
                try {
                    const Scale scale(Note(fn, 3), type);
                    benchmark::DoNotOptimize(scale.getAllNoteNames().data());
                } catch (const SpellingError&) {
                    refused++;
                }
            }
        }
    }
    state.counters["refused"] = refused;
    state.SetItemsProcessed(state.iterations() * 35 * Scale::getNumScales());
}
BENCHMARK(spellAllScales)->Unit(benchmark::kMicrosecond);

// What Explore Scales builds: each of the 16 types on its tonic in each of the 15 keys (240 scales, none refused).
void spellScalesOfEveryKey(benchmark::State& state) {
    for (auto _ : state) {
        for (const NotePtr& keyNote : KeySignature::keyNotes) {
            const Scale major(keyNote, Scale::MAJOR);
            for (int type = 0; type < Scale::getNumScales(); type++) {
                const Scale scale(major.getTrueTonic(type), type);
                benchmark::DoNotOptimize(scale.getAllNoteNames().data());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 15 * Scale::getNumScales());
}
BENCHMARK(spellScalesOfEveryKey)->Unit(benchmark::kMicrosecond);

// 22 types on the 17 catalogue roots: 374 chords.
void spellAllChords(benchmark::State& state) {
    for (auto _ : state) {
        for (int index = 0; index < Chord::getNumRoots(); index++) {
            for (int type = 0; type < Chord::getNumChords(); type++) {
                const Chord chord(Chord::getRoot(index), type);
                benchmark::DoNotOptimize(chord.getNotesInChord().data());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * Chord::getNumRoots() * Chord::getNumChords());
}
BENCHMARK(spellAllChords)->Unit(benchmark::kMicrosecond);

// 35 x 35 intervals; range(0) 0 measures without register (within an octave), 1 by staff position.
void measureAllIntervals(benchmark::State& state) {
    std::vector<Note> notes;
    for (int fn = Note::Cff; fn <= Note::Bss; fn++) {
        notes.push_back(state.range(0) ? Note(fn, 4) : Note(fn));
    }
    for (auto _ : state) {
        for (const Note& first : notes) {
            for (const Note& second : notes) {
                const Interval interval(first, second);
                benchmark::DoNotOptimize(interval.getSpecificInterval());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 35 * 35);
}
BENCHMARK(measureAllIntervals)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
