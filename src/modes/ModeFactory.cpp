/*
 * Turns a mode identifier into a new mode object by looking up a table of factory functions. The
 * identifier is used directly as the row number, and a compile-time check keeps the rows in the
 * order that this needs.
 */
#include "modes/ModeFactory.h"

#include "modes/ExploreChordsMode.h"
#include "modes/ExploreMusicMode.h"
#include "modes/ExploreScalesMode.h"
#include "modes/IntervalMode.h"
#include "modes/LearnHarmonicsMode.h"
#include "modes/LearnNotesMode.h"
#include "modes/PerfectPitchMode.h"
#include "modes/PlayTunesAnywhereMode.h"
#include "modes/RelativePitchMode.h"

#include <array>

namespace {

using Maker = std::unique_ptr<Mode> (*)(ModeHost& host, const QString& label, int intervalType,
                                        NoteZoneSheetMusic* staff, NoteZoneInstrument* fretboard);

/// One mode's class, and for the interval modes which of the four ways it gives the pair.
struct Line {
    QuizCatalogue::ModeId id;
    Maker make;
    // Passed to each factory, though LearnNotesMode ignores it; rows outside the interval modes
    // carry 0.
    int intervalType;
};

constexpr std::array<Line, QuizCatalogue::MODE_COUNT> lines{{
    {QuizCatalogue::EXPLORE_MUSIC, &ExploreMusicMode::create, 0},
    {QuizCatalogue::EXPLORE_CHORDS, &ExploreChordsMode::create, 0},
    {QuizCatalogue::EXPLORE_SCALES, &ExploreScalesMode::create, 0},
    {QuizCatalogue::LEARN_NOTES, &LearnNotesMode::create, 0},
    {QuizCatalogue::LEARN_HARMONICS, &LearnHarmonicsMode::create, 0},
    {QuizCatalogue::PERFECT_PITCH, &PerfectPitchMode::create, 0},
    {QuizCatalogue::RELATIVE_PITCH, &RelativePitchMode::create, 0},
    {QuizCatalogue::INTERVAL_NAMES, &IntervalMode::create, 1},
    {QuizCatalogue::INTERVAL_NOTATION, &IntervalMode::create, 2},
    {QuizCatalogue::INTERVAL_FRETS, &IntervalMode::create, 3},
    {QuizCatalogue::INTERVAL_EAR_TRAINING, &IntervalMode::create, 4},
    {QuizCatalogue::PLAY_TUNES_ANYWHERE, &PlayTunesAnywhereMode::create, 0},
}};

// A row out of place stops the build. Without this check, swapping two rows would compile and
// make() would build the wrong mode.
static_assert(
    [] {
        for (std::size_t row = 0; row < lines.size(); ++row)
            if (lines[row].id != static_cast<int>(row))
                return false;
        return true;
    }(),
    "one line per mode, in the catalogue's order");

} // namespace

std::unique_ptr<Mode> ModeFactory::make(QuizCatalogue::ModeId id, ModeHost& host, NoteZoneSheetMusic* staff,
                                        NoteZoneInstrument* fretboard) {
    // The index is not range-checked, so `id` must be one of the catalogue's modes. The caller
    // owns the returned mode, while the host and both instruments are only passed through.
    const Line& line = lines[static_cast<std::size_t>(id)];
    return line.make(host, QString(QuizCatalogue::menuLabel(id)), line.intervalType, staff, fretboard);
}
