// Strumvalen Guitar - a place on the fretboard as the hit test finds it.
#pragma once

/// A string and a place along it: for fretted notes the fret (0 = open), for natural harmonics the harmonic
/// number (0..7, see `VirtualGuitar::harmFrets`). Strings count from 0, the first (highest) string.
struct StringFret {
    int string = 0;
    int fret = 0;

    bool operator==(const StringFret&) const = default;
};
