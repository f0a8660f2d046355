// Strumvalen Guitar - a point of the fretboard's geometry that follows the drawing's width.
#pragma once

#include "instruments/fretboard/FretboardSizes.h"

#include <QPoint>

/// A point given at the reference width (`origWidth`, the largest fretboard width) and rescaled to the width in use.
class SPoint : public QPoint {
public:
    /// The width at which all fretboard geometry is given.
    static inline int origWidth = FretboardSizes::table[FretboardSizes::LARGE].width;

    SPoint(int x, int y);

    /// x = origX * width / origWidth and y likewise, each truncated toward zero.
    void scaleTo(int width);

    int getOrigX() const { return origX; }
    int getOrigY() const { return origY; }

private:
    int origX;
    int origY;
};
