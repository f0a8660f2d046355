// Strumvalen Guitar - a note pinned to one place of a note zone.
#pragma once

#include "instruments/common/InputType.h"
#include "theory/Note.h"

/// A note occurrence: a spelled note plus which of the instrument's places for its pitch it stands for, whether
/// that place is a fretted note or a natural harmonic, and how the zone shows it.
///
/// Occurrence numbering, which both zones and every mode rely on: for a regular note, occurrence k is the k-th
/// string (counting from 0, from the highest string, index 0) whose fret range holds the note's `an`; for a
/// harmonic, it is the k-th harmonic place, string 0 to the last and on each harmonic 0 to 7, that sounds exactly
/// this note. Only `an` chooses the place, never the spelling. A negative occurrence means "not on the instrument",
/// and every zone operation ignores such an occurrence.
class NoteOcc : public Note {
public:
    using enum InputType;

    /// The spelling Cff without register, occurrence 0, regular.
    NoteOcc() = default;
    /// A copy of the note part of `note` with the three values given; not the mouse marker, not playing.
    NoteOcc(const Note& note, int occurrence, InputType type, bool selected);
    /// Copies the note, the occurrence, the type and the selection; `itsAMouse` and `playing` start false.
    NoteOcc(const NoteOcc& other);
    /// Occurrences are rewritten in place with `mutate`, never assigned.
    NoteOcc& operator=(const NoteOcc&) = delete;
    ~NoteOcc() override = default;

    int getOccurrence() const { return occurrence; }
    void setOccurrence(int occ) { occurrence = occ; }
    InputType getType() const { return type; }
    void setType(InputType noteType) { type = noteType; }
    bool getSelected() const { return selected; }
    void setSelected(bool isSelected) { selected = isSelected; }
    bool getItsAMouse() const { return itsAMouse; }
    void setItsAMouse(bool isMouse) { itsAMouse = isMouse; }
    bool getPlaying() const { return playing; }
    void setPlaying(bool isPlaying) { playing = isPlaying; }

    /// True when the occurrence names no place (a negative occurrence number).
    bool notOnInstrument() const { return occurrence < 0; }

    using Note::equals;
    /// Same spelling and `an`, same occurrence and type: the same place shown the same way.
    bool equals(const NoteOcc& other) const;
    /// The very occurrence `other`, or one that `equals` it: how the zones and modes find a note again.
    bool isOrEquals(const NoteOcc& other) const { return this == &other || equals(other); }

    using Note::mutate;
    /// Takes the note, occurrence, type, selection and playing flag of `other`; `itsAMouse` stays.
    void mutate(const NoteOcc& other);

    /// True for null or an occurrence that names no place: what every zone operation ignores.
    static bool ignored(const NoteOcc* occ) { return occ == nullptr || occ->notOnInstrument(); }

protected:
    int occurrence = 0;
    InputType type = REGULAR;
    bool selected = false;
    bool itsAMouse = false;
    bool playing = false;
};
