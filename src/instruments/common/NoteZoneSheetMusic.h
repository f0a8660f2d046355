// Strumvalen Guitar - what the modes ask of the staff.
#pragma once

#include "instruments/common/NoteZone.h"

#include <QColor>

class InstrumentHistogram;
class KeySignature;
class Scale;

/// The staff as the modes hold it: a note zone that shows chords in note groups, left to right, one measure at
/// a time, and whose key, input type, snapping and width the modes can set.
class NoteZoneSheetMusic : public NoteZone {
public:
    using NoteZone::NoteZone;

    /// Replaces the table of places per pitch that the mouse note is pulled onto.
    virtual void setNoteHistogram(const InstrumentHistogram& histogram) = 0;
    virtual void setNumMeasures(int count) = 0;
    virtual void setCurrentMeasure(int index) = 0;
    /// Appends a new note group to the measure; it receives the notes added from then on.
    virtual void addNoteGroup(int measureIndex) = 0;
    /// Adds the note to the current group without laying out or drawing.
    virtual void addNoteOccToNoteGroup(NoteOcc* note) = 0;
    /// Starts again from the first group; lays out and draws everything when `draw`.
    virtual void positionAllNoteGroups(bool draw) = 0;
    /// Gives note `noteIndex` of group `groupIndex` of the current measure a custom colour, redrawing it when
    /// `redraw`; answers its previous custom colour (invalid: none, or no such note).
    virtual QColor setNoteInNoteGroupColor(int groupIndex, int noteIndex, const QColor& color, bool redraw) = 0;
    /// Lets the user change the snap mode, or not.
    virtual void allowSnapping(bool allow) = 0;
    virtual void showKeySigPicker() = 0;
    /// Takes the key the picker shows.
    virtual void doKeySigChange() = 0;
    /// Hides the picker; true when it was showing.
    virtual bool hideKeySigPicker() = 0;
    virtual const Scale& getScale() const = 0;
    virtual const KeySignature& getKeySignature() const = 0;
    /// `NoteOcc::REGULAR` or `NoteOcc::HARMONIC`.
    virtual void setInputMode(InputType type) = 0;
    virtual InputType getInputMode() const = 0;
    /// The staff's two widths: narrow, beside its side picture, or wide.
    static constexpr int SHEET_SMALL_WIDTH = 380, SHEET_LARGE_WIDTH = 640;
    /// `SHEET_SMALL_WIDTH` or `SHEET_LARGE_WIDTH`.
    virtual void setSheetMusicWidth(int width) = 0;
    virtual void drawStaff() = 0;
};
