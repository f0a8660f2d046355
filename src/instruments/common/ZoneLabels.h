// Strumvalen Guitar - the labels both instruments' windows share. Each label is also its command.
#pragma once

#include <QLatin1String>

namespace ZoneLabels {

/// What an instrument's window sends the controller when its close box is used: closing it quits.
inline constexpr QLatin1String QUIT{"Quit"};

// The input types: the fretboard's and the staff's menus speak of the same choice.
inline constexpr QLatin1String NOTES{"&Notes"};
inline constexpr QLatin1String FUNDAMENTAL{"Fundamental"};
inline constexpr QLatin1String NATURAL_HARMONIC{"Natural Harmonic"};

} // namespace ZoneLabels
