// Strumvalen Guitar asset generator - level and endings of the recordings.
#pragma once

#include <cstdint>
#include <vector>

namespace soundAssets {

/// Small operations on mono recordings held as floats in -1..1.
class SoundShaping {
public:
    /// Fades the last `seconds` to silence along a raised cosine, so no recording ends with a click.
    static void fadeOut(std::vector<float>& samples, double seconds, int rate);

    /// Drops the quiet lead-in before the pluck (the soundfont's recordings start a few milliseconds late), keeping
    /// `keepSeconds` before the first sample above `threshold` of the peak and fading them in.
    static void trimLeadIn(std::vector<float>& samples, float threshold, double keepSeconds, int rate);

    /// The largest absolute sample.
    static float peak(const std::vector<float>& samples);

    static void scale(std::vector<float>& samples, float gain);

    /// Rounded to 16 bits, clipped at full scale.
    static std::vector<std::int16_t> toPcm16(const std::vector<float>& samples);
};

} // namespace soundAssets
