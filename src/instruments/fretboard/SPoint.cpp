/*
 * Rescales from kept reference coordinates, so repeated resizing piles up no rounding.
 */
#include "instruments/fretboard/SPoint.h"

SPoint::SPoint(int x, int y) : QPoint(x, y), origX(x), origY(y) {}

void SPoint::scaleTo(int width) {
    // Multiplied first: width / origWidth alone would truncate to 0 below the reference width.
    setX(origX * width / origWidth);
    setY(origY * width / origWidth);
}
