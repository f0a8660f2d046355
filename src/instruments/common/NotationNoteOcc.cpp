/*
 * Builds staff occurrences from a plain occurrence and a staff position, or from another staff
 * occurrence.
 */
#include "instruments/common/NotationNoteOcc.h"

NotationNoteOcc::NotationNoteOcc(const NoteOcc& note, int staffPos) : NoteOcc(note), sp(staffPos) {}

NotationNoteOcc::NotationNoteOcc(const NotationNoteOcc& other)
    : NoteOcc(other), xoff(other.xoff), yoff(other.yoff), sp(other.sp), showingAcc(other.showingAcc), accX(other.accX),
      accY(other.accY) {}
