// Strumvalen Guitar - what the staff's layout asks of the pictures that show it.
#pragma once

#include <QPoint>

#include <span>

class Clef;
class KeySignature;
class NotationNoteOcc;
class QPainter;
class Staff;
class TimeSignature;

/// Draws, erases and measures the things on a staff: clef, staff lines, key signature, time signature and a note
/// with its accidental. The layout never paints; it asks here how wide a symbol is and how far an accidental
/// reaches above and below its note, places everything, then has it drawn.
///
/// Every point is in canvas pixels, y growing downward; `g` paints into the canvas's back buffer.
class MusicDrawing {
public:
    virtual ~MusicDrawing() = default;

    /// The clef at its drawing point; for the treble clefs p.y is the staff's bottom line.
    virtual void draw(QPainter& g, const Clef& clef, const QPoint& p) = 0;
    /// The staff lines rising from p, the left end of the bottom line, with the closing bar line at the right.
    virtual void draw(QPainter& g, const Staff& staff, const QPoint& p) = 0;
    /// One accidental of the signature at each point, in written order.
    virtual void draw(QPainter& g, const KeySignature& keySig, std::span<const QPoint> points) = 0;
    virtual void draw(QPainter& g, const TimeSignature& timeSig, const QPoint& p) = 0;
    /// The note's head at (x, y) and its accidental at (accX, accY), each as asked, over a fill of the note's
    /// colour; then the ledger lines of its group, which the fill may have covered.
    virtual void draw(QPainter& g, const NotationNoteOcc& note, bool drawNote, bool drawAcc) = 0;

    virtual void erase(QPainter& g, const Clef& clef, const QPoint& p) = 0;
    virtual void erase(QPainter& g, const Staff& staff, const QPoint& p) = 0;
    virtual void erase(QPainter& g, const KeySignature& keySig, std::span<const QPoint> points) = 0;
    virtual void erase(QPainter& g, const TimeSignature& timeSig, const QPoint& p) = 0;
    /// The head and accidental boxes as asked; ledger lines stay.
    virtual void erase(QPainter& g, const NotationNoteOcc& note, bool eraseNote, bool eraseAcc) = 0;

    virtual int getWidth(const Clef& clef) const = 0;
    /// The length of the staff lines.
    virtual int getWidth(const Staff& staff) const = 0;
    virtual int getWidth(const KeySignature& keySig) const = 0;
    virtual int getWidth(const TimeSignature& timeSig) const = 0;
    /// The head's width when `countNote`, plus the accidental's when `countAcc`.
    virtual int getWidth(const NotationNoteOcc& note, bool countNote, bool countAcc) const = 0;

    /// How many staff positions the accidental sign for `accidentals` (-2..+2) reaches above its note, plus one.
    virtual int getHiSP(int accidentals) const = 0;
    /// How many it reaches below, plus one.
    virtual int getLoSP(int accidentals) const = 0;

    virtual void setWidth(const Staff& staff, int width) = 0;
};
