// Strumvalen Guitar tests - what the staff's tests share: notes by name, the guitar's places per pitch and a staff
// built as the controller builds it.
#pragma once

#include "instruments/common/InstrumentHistogram.h"
#include "instruments/common/NoteOcc.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/common/RecordingDrawing.h"
#include "instruments/common/RecordingListener.h"
#include "instruments/staff/SheetMusic.h"
#include "support/Locator.h"
#include "support/ProgramFolder.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"
#include "theory/Scale.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

namespace sheettest {

/// A note from its name, as in "Cs4" or "Bff3"; a name that is no note throws, failing the test.
inline Note noteOf(std::string_view name) {
    return Note::fromName(name).value();
}

/// A regular occurrence (occurrence 0) of the named note.
inline NoteOcc occOf(std::string_view name, int occurrence = 0, InputType type = NoteOcc::REGULAR) {
    return NoteOcc(noteOf(name), occurrence, type, false);
}

/// The places per pitch of the standard-tuned six-string, nineteen-fret guitar, as the fretboard counts them.
inline InstrumentHistogram guitarHistogram() {
    RecordingListener listener;
    QStringList drawing, sounds;
    return RecordingGuitar(listener, drawing, sounds).getInstrumentHistogram();
}

/// The program's own pictures, for the whole test process: pictures are cached by name once loaded.
inline void useProgramPictures() {
    ensureAppClass();
    static ProgramFolder folder;
    static const bool copied = (folder.copyProgramData(), true);
    (void)copied;
}

/// The staff as the controller builds it (640 x 210, octave treble clef, 4/4, one measure, six notes at most,
/// B1..C6), in the major key of `keyNote`, with the guitar's places unless others are given.
inline std::unique_ptr<SheetMusic> makeSheet(NoteZoneListener& listener, int keyNote = Note::C,
                                             const InstrumentHistogram& places = guitarHistogram(),
                                             SheetFrame::FileCommand fileCommand = {}) {
    const Note key(keyNote);
    return std::make_unique<SheetMusic>(listener, std::move(fileCommand), 640, 210, Clef(Clef::TREBLE8),
                                        Staff(Staff::STANDARD), KeySignature(key), TimeSignature(4, 4),
                                        Scale(key, Scale::MAJOR), 1, 6, places, Note(Note::C, 6), Note(Note::B, 1));
}

/// The y of a staff position on the default staff: the bottom line (E3, 30) is at 97, 4 pixels per position.
inline int yOfSp(int sp) {
    return 137 - (sp - 20) * 4;
}

inline int yOf(std::string_view name) {
    return yOfSp(noteOf(name).getSP());
}

} // namespace sheettest
