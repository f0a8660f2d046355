// Strumvalen Guitar - an instrument's two on-off preferences: the hand it is drawn for, and whether it sounds.
#pragma once

/// The hand that frets: a left-handed player sees the photograph mirrored. The values are those stored in a
/// student's preferences.
enum class Hand {
    LEFT_HANDED = 0,
    RIGHT_HANDED = 1,
};

/// Whether pressing a note on the fretboard sounds it. The values are those stored in a student's preferences.
enum class SoundMode {
    OFF = 0,
    ON = 1,
};

/// A stored hand preference: 1 is right-handed, any other value left-handed.
constexpr Hand handFromPreference(int stored) {
    return stored == 1 ? Hand::RIGHT_HANDED : Hand::LEFT_HANDED;
}

/// A stored sound preference: 1 is on, any other value off.
constexpr SoundMode soundFromPreference(int stored) {
    return stored == 1 ? SoundMode::ON : SoundMode::OFF;
}
