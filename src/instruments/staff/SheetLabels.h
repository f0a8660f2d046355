// Strumvalen Guitar - the labels of the sheet window's menus and buttons. Each label is also its command, so the
// menus, the buttons and the sheet's handler share the texts from here.
#pragma once

#include "instruments/common/ZoneLabels.h"

#include <QLatin1String>

#include <array>

namespace SheetLabels {

inline constexpr QLatin1String WINDOW_TITLE{"Sheet Music"};

inline constexpr QLatin1String KEY_SIGNATURE{"&Key Signature"};
inline constexpr QLatin1String CHOOSE_KEY_SIGNATURE{"Choose Key Signature..."};
/// What the key-signature picker sends when the user has chosen a key.
inline constexpr QLatin1String DO_KEY_SIG_CHANGE{"doKeySigChange"};

inline constexpr QLatin1String NOTES = ZoneLabels::NOTES;
inline constexpr QLatin1String FUNDAMENTAL = ZoneLabels::FUNDAMENTAL;
inline constexpr QLatin1String NATURAL_HARMONIC = ZoneLabels::NATURAL_HARMONIC;

inline constexpr QLatin1String SNAP{"&Snap"};
inline constexpr QLatin1String SNAP_KEY_SIGNATURE{"Snap Key Signature"};
inline constexpr QLatin1String SNAP_DOUBLE_SHARP{"Snap Double Sharp"};
inline constexpr QLatin1String SNAP_SHARP{"Snap Sharp"};
inline constexpr QLatin1String SNAP_NATURAL{"Snap Natural"};
inline constexpr QLatin1String SNAP_FLAT{"Snap Flat"};
inline constexpr QLatin1String SNAP_DOUBLE_FLAT{"Snap Double Flat"};
inline constexpr QLatin1String SNAP_CHROMATIC{"Snap Chromatic"};

/// The "Notes" group in order: fundamental, natural harmonic (the order of `NoteOcc::REGULAR`, `HARMONIC`).
inline constexpr std::array<QLatin1String, 2> NOTES_ITEMS{FUNDAMENTAL, NATURAL_HARMONIC};
/// The "Snap" group in snap order; items 1..5 fix +2, +1, 0, -1, -2 accidentals.
inline constexpr std::array<QLatin1String, 7> SNAP_ITEMS{
    SNAP_KEY_SIGNATURE, SNAP_DOUBLE_SHARP, SNAP_SHARP, SNAP_NATURAL, SNAP_FLAT, SNAP_DOUBLE_FLAT, SNAP_CHROMATIC};

} // namespace SheetLabels
