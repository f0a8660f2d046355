// Strumvalen Guitar - the two kinds of place an instrument sounds.
#pragma once

/// What a place on the instrument sounds: a fretted (fundamental) note or a natural harmonic. It is also what a
/// zone's pointer picks, the zone's input type. The values index the per-kind tables.
enum class InputType {
    REGULAR = 0,
    HARMONIC = 1,
};

/// The index of a kind in a two-entry table.
constexpr int indexOf(InputType type) {
    return static_cast<int>(type);
}
