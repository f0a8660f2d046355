/*
 * Builds fretboard occurrences by adding a string, a fret and a mute flag to a plain occurrence or
 * note, and renders them as text. Only the copy constructor takes over a sound clip; after the
 * others the pointer is null until setAc is called.
 */
#include "instruments/common/GuitarNoteOcc.h"

#include "global/sound/AudioClip.h"

#include <charconv>

GuitarNoteOcc::GuitarNoteOcc(const GuitarNoteOcc& other)
    : NoteOcc(other), fret(other.fret), string(other.string), muteIt(other.muteIt), ac(other.ac) {}

GuitarNoteOcc::GuitarNoteOcc(const NoteOcc& note, int stringIndex, float fretNumber)
    : NoteOcc(note), fret(fretNumber), string(stringIndex) {}

GuitarNoteOcc::GuitarNoteOcc(const NoteOcc& note, int occ, int stringIndex, float fretNumber)
    : GuitarNoteOcc(note, stringIndex, fretNumber) {
    // The delegated constructor has already copied the number held by the note argument, so the
    // requested one must be written afterwards.
    occurrence = occ;
}

GuitarNoteOcc::GuitarNoteOcc(const NoteOcc& note, int stringIndex, float fretNumber, bool mute)
    : NoteOcc(note), fret(fretNumber), string(stringIndex), muteIt(mute) {}

GuitarNoteOcc::GuitarNoteOcc(const NoteOcc& note, int occ, int stringIndex, float fretNumber, bool mute)
    : GuitarNoteOcc(note, stringIndex, fretNumber, mute) {
    occurrence = occ;
}

GuitarNoteOcc::GuitarNoteOcc(const Note& note, int occ, InputType noteType, bool isSelected, int stringIndex,
                             float fretNumber)
    : NoteOcc(note, occ, noteType, isSelected), fret(fretNumber), string(stringIndex) {}

GuitarNoteOcc::~GuitarNoteOcc() = default;

void GuitarNoteOcc::setAc(std::shared_ptr<AudioClip> clip) {
    ac = std::move(clip);
}

std::string GuitarNoteOcc::toString() const {
    return Note::toString() + "(" + std::to_string(occurrence) + ")[" + fretText(fret) + "/" + std::to_string(string) +
           "]" + (selected ? "S" : "");
}

std::string GuitarNoteOcc::fretText(float fretNumber) {
    // The shortest text that reads back as the same float, so 3.16f prints as 3.16 and not 3.1600001.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, fretNumber);
    // to_chars writes no terminating null, so the end of the text comes from result.ptr.
    std::string text(buffer, result.ptr);
    // 4.0f arrives as "4" and becomes "4.0"; text with a point or an exponent is left alone.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}
