// Strumvalen Guitar asset generator - plays the recorded guitar of a soundfont into memory.
#pragma once

#include "HalfRateFilter.h"

#include <fluidsynth/types.h>

#include <array>
#include <string>
#include <vector>

namespace soundAssets {

/// One string struck at a moment of a phrase.
struct Pluck {
    double seconds;  ///< from the start of the recording
    int stringIndex; ///< 0 = first (highest) string; a new pluck on a string stops what it was sounding
    int an;          ///< MIDI note number
    int velocity;    ///< 1..127
};

/// A guitar program of a General MIDI soundfont, rendered offline: no reverb, no chorus, no audio device,
/// so each rendering depends only on what it is asked to play and gives the same samples every time.
class GuitarSynth {
public:
    static constexpr int OUTPUT_RATE = 22050;

    /// Loads the soundfont and selects `program` (24 nylon, 25 steel) on bank 0. Throws std::runtime_error.
    GuitarSynth(const std::string& soundFontPath, int program);
    ~GuitarSynth();
    GuitarSynth(const GuitarSynth&) = delete;
    GuitarSynth& operator=(const GuitarSynth&) = delete;

    /// The plucks, mono at OUTPUT_RATE, `seconds` long. Every voice is silenced afterwards.
    std::vector<float> play(std::vector<Pluck> plucks, double seconds);

private:
    void renderInto(std::vector<float>& mono, long long from, long long to);
    void silenceAll();

    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int program;
    HalfRateFilter halfRate;
};

} // namespace soundAssets
