// Strumvalen Guitar - what the fretboard model asks of its drawing.
#pragma once

#include "instruments/common/InputType.h"
#include "instruments/common/StringFret.h"

class GuitarNoteOcc;
class QColor;
class QString;

/// The pixel side of a fretted instrument: the model decides what is shown and calls these, the drawing decides
/// how it looks and where a point of the canvas lies on the neck.
class FrettedDrawing {
public:
    virtual ~FrettedDrawing() = default;

    /// The whole neck, without notes.
    virtual void drawGuitar() = 0;
    /// A placed note (custom colour, selection and mute flag as the occurrence says).
    virtual void draw(const GuitarNoteOcc& gno) = 0;
    virtual void erase(const GuitarNoteOcc& gno) = 0;
    /// The mouse marker at one place; selected when it is the mouse's own place.
    virtual void drawMouse(const GuitarNoteOcc& gno) = 0;
    virtual void eraseMouse(const GuitarNoteOcc& gno) = 0;
    /// A bar joining two places (a barre or an interval).
    virtual void drawBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to, const QColor& color) = 0;
    virtual void eraseBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to) = 0;
    /// Highlights the fret window from `lowFret` to `highFret`.
    virtual void drawRange(int lowFret, int highFret) = 0;
    virtual void updateRange() = 0;
    virtual void eraseDisplayedRange() = 0;
    /// "Large", "Medium" or "Small".
    virtual void setSize(const QString& size) = 0;
    /// "Right Handed" or "Left Handed".
    virtual void setHand(const QString& hand) = 0;
    /// The hit test: writes the string index of canvas point (x, y) into `stringFret` and, for
    /// `NoteOcc::REGULAR` input, the fret; for harmonic input the harmonic number (0..7).
    virtual void pointToStringFretPoint(int x, int y, InputType inputMode, StringFret& stringFret) = 0;
    /// Shows or removes the prompt asking for another click.
    virtual void drawNeedClick(bool needClick) = 0;
};
