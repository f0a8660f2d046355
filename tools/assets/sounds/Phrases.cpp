// Strumvalen Guitar asset generator - the short tunes the program plays at its moments.
#include "Phrases.h"

namespace soundAssets {

namespace {

/// A chord shape: the MIDI note on each string by string index (0 = first string), or MUTED.
constexpr int MUTED = -1;
using Shape = std::array<int, 6>;

// Open-position shapes, first string first.
constexpr Shape E_MAJOR = {64, 59, 56, 52, 47, 40};      // 0 0 1 2 2 0
constexpr Shape A_MAJOR = {64, 61, 57, 52, 45, MUTED};   // 0 2 2 2 0 x
constexpr Shape B_SEVENTH = {66, 59, 57, 51, 47, MUTED}; // 2 0 2 1 2 x
constexpr Shape OPEN_STRINGS = {64, 59, 55, 50, 45, 40};

/// Strikes the strings of `shape` one after another, `gap` seconds apart: downwards from the sixth string, or
/// upwards from the first. Only strings from `lowest` (index) to `highest` (index) are struck.
void strum(std::vector<Pluck>& plucks, double at, const Shape& shape, double gap, int velocity, bool down,
           int highest = 0, int lowest = 5) {
    int order = 0;
    for (int i = 0; i <= lowest - highest; ++i) {
        const int s = down ? lowest - i : highest + i;
        if (shape[s] == MUTED) {
            continue;
        }
        // The hand gains weight across the strum; strings later in it speak a little louder.
        plucks.push_back({at + order * gap, s, shape[s], velocity + 2 * order});
        ++order;
    }
}

} // namespace

std::vector<Phrase> Phrases::all() {
    return {splash(), end(), luthier(), victory()};
}

Phrase Phrases::splash() {
    Phrase phrase{"splash.au", {}, 2.8, 0.9};
    strum(phrase.plucks, 0.0, E_MAJOR, 0.018, 92, true);
    strum(phrase.plucks, 0.42, E_MAJOR, 0.014, 78, false, 0, 2);
    return phrase;
}

Phrase Phrases::end() {
    Phrase phrase{"end.au", {}, 3.3, 1.0};
    strum(phrase.plucks, 0.0, A_MAJOR, 0.02, 84, true);
    strum(phrase.plucks, 0.55, B_SEVENTH, 0.02, 88, true);
    strum(phrase.plucks, 1.1, E_MAJOR, 0.035, 90, true);
    return phrase;
}

Phrase Phrases::luthier() {
    Phrase phrase{"luthier.au", {}, 2.6, 0.8};
    for (int i = 0; i < 6; ++i) {
        const int s = 5 - i;
        phrase.plucks.push_back({0.17 * i, s, OPEN_STRINGS[s], 84 + 2 * i});
    }
    return phrase;
}

Phrase Phrases::victory() {
    Phrase phrase{"victory.au", {}, 1.4, 0.45};
    const Shape climb = {64, 59, 56, 52, MUTED, MUTED};
    strum(phrase.plucks, 0.0, climb, 0.08, 86, true, 0, 3);
    strum(phrase.plucks, 0.36, E_MAJOR, 0.012, 100, true);
    return phrase;
}

} // namespace soundAssets
