// Strumvalen Guitar - what every note zone (the fretboard, the staff) offers the modes.
#pragma once

#include "instruments/common/NoteOcc.h"
#include "instruments/common/PressCode.h"

#include <QColor>
#include <QPoint>

#include <optional>
#include <span>

class NoteZoneListener;
class QAction;

/// An interactive area that shows notes and turns mouse actions into notes. Modes show, colour, select, sound
/// and clear notes through these operations; a zone overrides what it supports and the rest do nothing.
/// Every operation ignores a null occurrence and one that is not on the instrument (negative occurrence).
///
/// Modes never build a zone's own kind of occurrence: they pass plain occurrences, or the ones a zone handed
/// them, and each zone maps them onto its own places by pitch, occurrence number and type.
class NoteZone {
public:
    /// A zone that reports what the mouse does on it to `controller`.
    explicit NoteZone(NoteZoneListener& controller);
    virtual ~NoteZone() = default;
    NoteZone(const NoteZone&) = delete;
    NoteZone& operator=(const NoteZone&) = delete;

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
    virtual void lockNotes(InputType type);
    virtual void unlockNotes();
    /// The screen position of the zone's window, if it has one.
    virtual std::optional<QPoint> getTheLocation();
    virtual void setTheLocation(int x, int y);

    // Mouse reports, called by the zone's canvas with canvas coordinates. Each but the exit first follows the
    // pointer (`possiblyMoveNoteOcc`); then the controller hears of it, always with this zone and its mouse
    // occurrence: a press (with its press code), a release and an entry always, a drag or a move only when the
    // pointer reached another note, an exit with the note the pointer left.
    void doMouseDown(int x, int y, PressCode pressCode);
    void doMouseDrag(int x, int y);
    void doMouseUp(int x, int y);
    void doMouseMove(int x, int y);
    void doMouseEnter(int x, int y);
    void doMouseExit(int x, int y);
    /// Runs the hit test and moves the mouse occurrence when it reaches another note; true when it moved.
    bool possiblyMoveNoteOcc(int x, int y);
    /// The hit test: `target` becomes the note at canvas point (x, y). A zone without one leaves it as it is.
    virtual void pointToNoteOcc(int x, int y, NoteOcc& target);
    /// The zone's mouse occurrence, which every report passes.
    NoteOcc* getMouseNoteOcc() { return &mousyNoteOcc; }

    /// Makes a group of check-box items behave as a radio group: checks the item at `index` and unchecks all
    /// others (all of them when the index is outside the group).
    static void leaveOnly(std::span<QAction* const> items, int index);

protected:
    NoteZoneListener& mainControl;
    /// The note under the pointer, rewritten in place as the pointer moves.
    NoteOcc mousyNoteOcc;
    /// Scratch for the hit test.
    NoteOcc tmpNoteOcc;
};
