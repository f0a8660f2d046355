// Strumvalen Guitar asset generator - halves the sample rate without folding highs back.
#pragma once

#include <vector>

namespace soundAssets {

/// A linear-phase low-pass (Kaiser-windowed sinc) that keeps everything below about 9.5 kHz of a
/// 44.1 kHz signal and drops the rest, then keeps every second sample. Rendering at the soundfont's
/// own rate and halving here avoids the aliasing of letting the synthesiser resample straight to 22.05 kHz.
class HalfRateFilter {
public:
    HalfRateFilter();

    /// `input` at rate R; the result, at R / 2, has input.size() / 2 samples and no added delay.
    std::vector<float> halve(const std::vector<float>& input) const;

private:
    std::vector<double> taps; // odd length, symmetric
};

} // namespace soundAssets
