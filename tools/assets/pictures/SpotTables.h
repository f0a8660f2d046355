// Strumvalen Guitar picture generator - where the program puts its note markers on the fretboard
// photograph, at the reference width of 1000 pixels (right-handed; x to the right, y downward).
#pragma once

#include "instruments/fretboard/FretboardSpots.h"

namespace pictureAssets {

using Spot = FretboardSpots::Spot;

constexpr int STRING_COUNT = FretboardSpots::NUM_STRINGS;
constexpr int FRET_SPOTS = FretboardSpots::NUM_REG_SPOTS;      // frets 0 (the open string, at the nut) to 19
constexpr int HARMONIC_SPOTS = FretboardSpots::NUM_HARM_SPOTS; // over frets 3.16, 3.86, 5, 7, 8.85, 12, 15.9, 19

/// The program's own tables: the photographs are drawn to fit them.
inline constexpr const auto& REG_SPOTS = FretboardSpots::REGULAR;
inline constexpr const auto& HARM_SPOTS = FretboardSpots::HARMONIC;

/// The photograph's widths; the program scales a spot to a width by integer division, truncating.
constexpr int PHOTO_WIDTHS[] = {1000, 800, 600};
constexpr int REFERENCE_WIDTH = 1000;
constexpr int REFERENCE_HEIGHT = 230;

constexpr int scaled(int value, int width) {
    return value * width / REFERENCE_WIDTH;
}

} // namespace pictureAssets
