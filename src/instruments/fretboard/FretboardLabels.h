// Strumvalen Guitar - the labels of the fretboard window's menus. Each item's label is also its command, so the
// menus, their handler and the preferences share the texts from here.
#pragma once

#include "instruments/common/ZoneLabels.h"

#include <QLatin1String>

namespace FretboardLabels {

inline constexpr QLatin1String NOTES = ZoneLabels::NOTES;
inline constexpr QLatin1String FUNDAMENTAL = ZoneLabels::FUNDAMENTAL;
inline constexpr QLatin1String NATURAL_HARMONIC = ZoneLabels::NATURAL_HARMONIC;

inline constexpr QLatin1String MOUSE{"&Mouse"};
inline constexpr QLatin1String ALL_EQUIVALENT_NOTES{"All Equivalent Notes"};
inline constexpr QLatin1String ONLY_MOUSE_NOTE{"Only Mouse Note"};

inline constexpr QLatin1String SIZE{"&Size"};
inline constexpr QLatin1String LARGE{"Large"};
inline constexpr QLatin1String MEDIUM{"Medium"};
inline constexpr QLatin1String SMALL{"Small"};

inline constexpr QLatin1String HAND{"H&and"};
inline constexpr QLatin1String RIGHT_HANDED{"Right Handed"};
inline constexpr QLatin1String LEFT_HANDED{"Left Handed"};

inline constexpr QLatin1String SOUND{"S&ound"};
inline constexpr QLatin1String ON{"On"};
inline constexpr QLatin1String OFF{"Off"};

} // namespace FretboardLabels
