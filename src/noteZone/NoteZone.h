// Strumvalen Guitar - what every note zone (the fretboard, the staff) offers the modes.
#pragma once

#include <QColor>
#include <QPoint>

#include <optional>
#include <span>

class NoteOcc;
class QAction;

/// An interactive area that shows notes and turns mouse actions into notes. Modes show, colour, select, sound
/// and clear notes through these operations; a zone overrides what it supports and the rest do nothing.
/// Every operation ignores a null occurrence and one that is not on the instrument (negative occurrence).
///
/// Modes never build a zone's own kind of occurrence: they pass plain occurrences, or the ones a zone handed
/// them, and each zone maps them onto its own places by pitch, occurrence number and type.
class NoteZone {
public:
    virtual ~NoteZone() = default;

    /// Shows the note as placed.
    virtual void addNoteOcc(NoteOcc* note);
    /// Gives a placed note a custom colour and redraws it; answers the previous custom colour (invalid: none).
    virtual QColor setNoteOccColor(NoteOcc* note, const QColor& color);
    virtual void setNoteOccSpecific(NoteOcc* note, int specific);
    virtual int getNoteOccSpecific(NoteOcc* note);
    virtual void deleteNoteOcc(NoteOcc* note);
    virtual void setMouseNoteOcc(NoteOcc* note);
    virtual void clearMouseNoteOcc(NoteOcc* note);
    /// Moves the mouse marker to this note: clear, then set.
    virtual void modifyMouseNoteOcc(NoteOcc* note);
    virtual void selectNoteOcc(NoteOcc* note);
    virtual void unSelectNoteOcc(NoteOcc* note);
    virtual void playNoteOcc(NoteOcc* note);
    virtual void stopNoteOcc(NoteOcc* note);
    /// Sounds the notes as one chord; each is stopped with `stopNoteOcc`. A zone that strums plays them from
    /// its lowest string up; this one plays each in turn with `playNoteOcc`.
    virtual void strumNoteOccs(std::span<NoteOcc* const> notes);
    /// Places every note of `notes`, then sets the mouse marker to `mouse` when it is given.
    virtual void initAll(std::span<NoteOcc* const> notes, NoteOcc* mouse);
    /// Removes every placed note, connection and the mouse marker.
    virtual void clearAll();
    /// Forces the input type (`NoteOcc::REGULAR` or `HARMONIC`) and stops the user from changing it.
    virtual void lockNotes(int type);
    virtual void unlockNotes();
    /// The screen position of the zone's window, if it has one.
    virtual std::optional<QPoint> getTheLocation();
    virtual void setTheLocation(int x, int y);

    /// Makes a group of check-box items behave as a radio group: checks the item at `index` and unchecks all
    /// others (all of them when the index is outside the group).
    static void leaveOnly(std::span<QAction* const> items, int index);
};
