#include "app/ProgramParts.h"

#include "app/StrumvalenMain.h"
#include "global/QuitKeyWatch.h"
#include "global/sound/PointerWatch.h"
#include "global/sound/SoundEngine.h"
#include "instruments/fretboard/FretboardPainter.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/Mode.h"
#include "modes/ModeFactory.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"
#include "theory/Scale.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <QGuiApplication>
#include <QScreen>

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
                                                     SoundMode::ON, FretboardPainter::factory(control.fileCommands()));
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

std::unique_ptr<Mode> ProgramParts::makeMode(StrumvalenMain& control, QuizCatalogue::ModeId id) {
    return ModeFactory::make(id, control, staff, guitar);
}
