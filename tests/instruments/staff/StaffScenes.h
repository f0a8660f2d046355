// Strumvalen Guitar tests - staff scenes from note names: what the staff's tests and the staffPreviews tool
// (tools/previews/) both set up. Only the program's own headers here, so the tool builds without the tests.
#pragma once

#include "instruments/common/InstrumentHistogram.h"
#include "instruments/common/NoteOcc.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/staff/SheetMusic.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"
#include "theory/Scale.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace staffscenes {

/// A note from its name, as in "Cs4" or "Bff3"; a name that is no note throws, failing the test.
inline Note noteOf(std::string_view name) {
    return Note::fromName(name).value();
}

/// A regular occurrence (occurrence 0) of the named note.
inline NoteOcc occOf(std::string_view name, int occurrence = 0, InputType type = NoteOcc::REGULAR) {
    return NoteOcc(noteOf(name), occurrence, type, false);
}

/// The staff as the controller builds it (640 x 210, octave treble clef, 4/4, one measure, six notes at most,
/// B1..C6), in the major key of `keyNote`, snapping to the pitches of `places`.
inline std::unique_ptr<SheetMusic> makeStaff(NoteZoneListener& listener, int keyNote, const InstrumentHistogram& places,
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

/// Puts each chord in its own note group ("C4 E4 G4 | D3 Fs3"), left to right, in place of what the staff showed.
inline void showChords(SheetMusic& sheet, const std::string& chords) {
    sheet.clearAll();
    std::istringstream words(chords);
    for (std::string word; words >> word;) {
        if (word == "|") {
            sheet.addNoteGroup(0);
            continue;
        }
        NoteOcc occ = occOf(word);
        sheet.addNoteOccToNoteGroup(&occ);
    }
    sheet.positionAllNoteGroups(true);
}

} // namespace staffscenes
