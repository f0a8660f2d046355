#include "operationModes/ProgramParts.h"

#include "global/QuitKeyWatch.h"
#include "global/sound/PointerWatch.h"
#include "global/sound/SoundEngine.h"
#include "musicTheory/Clef.h"
#include "musicTheory/KeySignature.h"
#include "musicTheory/Note.h"
#include "musicTheory/Scale.h"
#include "musicTheory/Staff.h"
#include "musicTheory/TimeSignature.h"
#include "noteZone/fretboard/KX2DDrawingImp.h"
#include "noteZone/fretboard/VirtualGuitar.h"
#include "noteZone/staff/SheetMusic.h"
#include "operationModes/CommandLabels.h"
#include "operationModes/StandInMode.h"
#include "operationModes/StrumvalenMain.h"
#include "operationModes/virtualGuitarOpModes/CalculatorMode.h"
#include "operationModes/virtualGuitarOpModes/ExploreChordsMode.h"
#include "operationModes/virtualGuitarOpModes/ExploreScalesMode.h"
#include "operationModes/virtualGuitarOpModes/IntervalMode.h"
#include "operationModes/virtualGuitarOpModes/LearnHarmonicsMode.h"
#include "operationModes/virtualGuitarOpModes/LearnNotesMode.h"
#include "operationModes/virtualGuitarOpModes/PerfectPitchMode.h"
#include "operationModes/virtualGuitarOpModes/PlayTunesAnywhereMode.h"
#include "operationModes/virtualGuitarOpModes/RelativePitchMode.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <map>

namespace {

/// Makes one mode on the two instruments (the interval and chord zones are not built yet).
using ModeFactory = std::unique_ptr<Mode> (*)(StrumvalenMain& control, const QString& label, int intervalType,
                                              NoteZoneSheetMusic* staff, NoteZoneInstrument* fretboard);

/// The modes that are built, by Mode-menu label; every other label gets a stand-in.
const std::map<QString, ModeFactory>& modeFactories() {
    static const std::map<QString, ModeFactory> factories{
        // Registered modes go here, one line each: {label, factory}.
        {QString(CommandLabels::MODES[Mode::EXPLORE_MUSIC_ID]), &CalculatorMode::create},
        {QString(CommandLabels::MODES[Mode::EXPLORE_CHORDS_ID]), &ExploreChordsMode::create},
        {QString(CommandLabels::MODES[Mode::LEARN_NOTES_ID]), &LearnNotesMode::create},
        {QString(CommandLabels::MODES[Mode::LEARN_HARMONICS_ID]), &LearnHarmonicsMode::create},
        {QString(CommandLabels::MODES[Mode::PERFECT_PITCH_ID]), &PerfectPitchMode::create},
        {QString(CommandLabels::MODES[Mode::RELATIVE_PITCH_ID]), &RelativePitchMode::create},
        {QString(CommandLabels::MODES[Mode::INTERVAL_NAMES_ID]), &IntervalMode::create},
        {QString(CommandLabels::MODES[Mode::INTERVAL_NOTATION_ID]), &IntervalMode::create},
        {QString(CommandLabels::MODES[Mode::INTERVAL_FRETS_ID]), &IntervalMode::create},
        {QString(CommandLabels::MODES[Mode::INTERVAL_EAR_TRAINING_ID]), &IntervalMode::create},
        {QString(CommandLabels::MODES[Mode::EXPLORE_SCALES_ID]), &ExploreScalesMode::create},
        {QString(CommandLabels::MODES[Mode::PLAY_TUNES_ANYWHERE_ID]), &PlayTunesAnywhereMode::create},
    };
    return factories;
}

} // namespace

QSize ProgramParts::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

ProgramParts::ProgramParts() : pointerWatch(std::make_unique<PointerWatch>(SoundEngine::instance())) {
    // The splash sounds as soon as its window shows: the device opens meanwhile, in the background.
    SoundEngine::instance().wake();
}

ProgramParts::~ProgramParts() = default;

std::unique_ptr<ControlledFretboard> ProgramParts::makeFretboard(StrumvalenMain& control, int width, int height,
                                                                 Hand handed) {
    // The fretboard is the first window made: from here on every window that shows answers Ctrl+Q, the splash
    // that follows included.
    quitKeyWatch = std::make_unique<QuitKeyWatch>(control.fileCommands());
    const Scale cMajor(Note(Note::C), Scale::MAJOR);
    auto fretboard = std::make_unique<VirtualGuitar>(control, width, height, 6, 19, 0, cMajor, handed,
                                                     QStringLiteral("samples/Melkin"), QStringLiteral(".au"),
                                                     SoundMode::ON, KX2DDrawingImp::factory(control.fileCommands()));
    guitar = fretboard.get();
    guitar->prefetchSamples();
    return fretboard;
}

std::unique_ptr<ControlledStaff> ProgramParts::makeStaff(StrumvalenMain& control) {
    // The staff snaps the pointer onto pitches the fretboard can play, so it is made after the fretboard. Its
    // first note group comes with it.
    const Note c(Note::C);
    auto sheet = std::make_unique<SheetMusic>(control, control.fileCommands(), 640, 210, Clef(Clef::TREBLE8),
                                              Staff(Staff::STANDARD), KeySignature(c), TimeSignature(4, 4),
                                              Scale(c, Scale::MAJOR), 1, guitar->getMaxSimultaneousNotes(),
                                              guitar->getInstrumentHistogram(), Note(Note::C, 6), Note(Note::B, 1));
    staff = sheet.get();
    return sheet;
}

std::unique_ptr<Mode> ProgramParts::makeMode(StrumvalenMain& control, const QString& label, int intervalType) {
    if (auto found = modeFactories().find(label); found != modeFactories().end())
        return found->second(control, label, intervalType, staff, guitar);
    const auto& modes = CommandLabels::MODES;
    const int id = static_cast<int>(std::find(modes.begin(), modes.end(), label) - modes.begin());
    return std::make_unique<StandInMode>(control, label, id);
}
