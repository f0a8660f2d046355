// Strumvalen Guitar asset generator - the short tunes the program plays at its moments.
#pragma once

#include "GuitarSynth.h"

#include <array>
#include <string>
#include <vector>

namespace soundAssets {

/// A tune for the guitar: what is plucked when, how long the recording lasts and how long its ending fades.
struct Phrase {
    std::string fileName;
    std::vector<Pluck> plucks;
    double seconds;
    double fadeSeconds;
};

/// The four tunes, each shorter than the pause that follows it in the program: a strummed chord while the
/// splash shows (1500 + 1500 ms), a closing cadence before the program ends (3500 ms), the open strings rising
/// for the luthier's picture, and a quick arpeggio that lands on a chord when a quiz run is complete (under 1.5 s).
class Phrases {
public:
    static std::vector<Phrase> all();
    static Phrase splash();
    static Phrase end();
    static Phrase luthier();
    static Phrase victory();
};

} // namespace soundAssets
