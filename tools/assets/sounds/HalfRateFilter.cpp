// Strumvalen Guitar asset generator - halves the sample rate without folding highs back.
#include "HalfRateFilter.h"

#include <cmath>
#include <numbers>

namespace soundAssets {

namespace {

constexpr int TAP_COUNT = 127;
constexpr double CUTOFF = 10250.0 / 44100.0; // cycles per input sample, half-way through the transition band
constexpr double KAISER_BETA = 9.0;          // about 90 dB stop-band attenuation

/// Zeroth-order modified Bessel function of the first kind, by its power series.
double besselI0(double x) {
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k < 50; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

} // namespace

HalfRateFilter::HalfRateFilter() : taps(TAP_COUNT) {
    const int centre = TAP_COUNT / 2;
    double sum = 0.0;
    for (int i = 0; i < TAP_COUNT; ++i) {
        const double t = i - centre;
        const double sinc =
            t == 0 ? 2.0 * CUTOFF : std::sin(2.0 * std::numbers::pi * CUTOFF * t) / (std::numbers::pi * t);
        const double r = t / centre;
        const double window = besselI0(KAISER_BETA * std::sqrt(1.0 - r * r)) / besselI0(KAISER_BETA);
        taps[i] = sinc * window;
        sum += taps[i];
    }
    for (double& tap : taps) {
        tap /= sum; // unity gain at 0 Hz
    }
}

std::vector<float> HalfRateFilter::halve(const std::vector<float>& input) const {
    const int centre = TAP_COUNT / 2;
    const long long length = static_cast<long long>(input.size());
    std::vector<float> output(input.size() / 2);
    for (long long o = 0; o < static_cast<long long>(output.size()); ++o) {
        const long long middle = 2 * o;
        double acc = 0.0;
        for (int i = 0; i < TAP_COUNT; ++i) {
            const long long at = middle + i - centre;
            if (at >= 0 && at < length) {
                acc += taps[i] * input[at];
            }
        }
        output[o] = static_cast<float>(acc);
    }
    return output;
}

} // namespace soundAssets
