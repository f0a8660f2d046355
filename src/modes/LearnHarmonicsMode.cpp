#include "modes/LearnHarmonicsMode.h"

#include <array>
#include <tuple>
#include <utility>

namespace {

/// The fret range of each position. The fretboard adds the harmonics up to one fret past the range's end, so a
/// range ending at fret 5 holds those at 3.16, 3.86 and 5; the harmonic at fret 12 belongs to two positions.
constexpr std::array<std::pair<int, int>, 4> positionFrets{{{0, 5}, {7, 12}, {12, 19}, {0, 19}}};

/// The accidental rule of each item.
constexpr std::array<AccidentalRule, 3> accidentalRules{NoteQuizMode::USE_7NAT_5ACC, NoteQuizMode::USE_NAT_SHARP_FLAT,
                                                        NoteQuizMode::USE_ALL_35};

} // namespace

LearnHarmonicsMode::LearnHarmonicsMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                                       NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : LearnNotesMode(control, label, sheet, fretboard, intervals, chords,
                     QStringLiteral("images/modes/LearnHarmonics.gif"), true, true) {
    type = NoteOcc::HARMONIC;
    createMenus();
}

std::unique_ptr<Mode> LearnHarmonicsMode::create(ModeHost& control, const QString& label, int,
                                                 NoteZoneSheetMusic* sheet, NoteZoneInstrument* fretboard) {
    return std::make_unique<LearnHarmonicsMode>(control, label, sheet, fretboard, nullptr, nullptr);
}

void LearnHarmonicsMode::createMenus() {
    createModeMenu(modeMenuBar);
    addPositionMenu(testNames);
    addStringMenu(stringNames, true);
    addAccidentalsMenu(accNames, {});
    addKeySignatureMenu();

    choosePosition(QString(testNames[0]));
    startShowingPosition();
    chooseString(QString(stringNames[0]));
    chooseAccidentals(QString(accNames[0]));
}

bool LearnHarmonicsMode::choosePosition(const QString& command) {
    const int index = pick(posCbmi, testNames, command);
    if (index < 0)
        return false;
    std::tie(position, endPosition) = positionFrets[static_cast<std::size_t>(index)];
    currentTestIndex = index;
    return true;
}

bool LearnHarmonicsMode::chooseAccidentals(const QString& command) {
    const int index = pick(accsCbmi, accNames, command);
    if (index < 0)
        return false;
    accAttack = accidentalRules[static_cast<std::size_t>(index)];
    return true;
}
