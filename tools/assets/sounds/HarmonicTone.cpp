// Strumvalen Guitar asset generator - the sound of a natural harmonic.
#include "HarmonicTone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace soundAssets {

namespace {

constexpr double PLUCK_POSITION = 0.13;    // fraction of the string from the bridge where the thumb plucks
constexpr double HIGHEST_PARTIAL = 9000.0; // Hz, well inside the 22.05 kHz recording
constexpr double ATTACK_SECONDS = 0.003;
constexpr double DETUNE_CENTS = 0.6; // the second plane of vibration, a touch sharper, gives the slow shimmer
constexpr double SECOND_PLANE_SHARE = 0.3;
constexpr double CLICK_LEVEL = 0.05; // the nail leaving the string, relative to the tone
constexpr double CLICK_SECONDS = 0.006;

double frequencyOf(double an) {
    return 440.0 * std::pow(2.0, (an - 69.0) / 12.0);
}

/// Seconds for a mode of this frequency to fall by 60 dB on a nylon string.
double ringTime(double hz) {
    return std::clamp(6.0 * std::pow(82.4 / hz, 0.6), 0.3, 6.0);
}

/// A fixed-seed generator, so the click is the same on every run.
class NoiseSource {
public:
    double next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t state = 0x5eedULL;
};

} // namespace

std::vector<float> HarmonicTone::pluck(int openAn, int soundingAn, double seconds, int rate) {
    const double fundamental = frequencyOf(soundingAn);
    const int node = static_cast<int>(std::lround(fundamental / frequencyOf(openAn))); // the string's 1/node point
    const auto length = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<double> tone(length, 0.0);

    const double firstStrength = std::sin(node * std::numbers::pi * PLUCK_POSITION) / node;
    for (int k = 1; k * fundamental < HIGHEST_PARTIAL; ++k) {
        const int mode = k * node;
        const double strength = std::sin(mode * std::numbers::pi * PLUCK_POSITION) / mode / firstStrength;
        const double hz = k * fundamental;
        const double decay = std::log(1000.0) / ringTime(hz); // per second, for 60 dB over the ring time
        const double hzOther = hz * std::pow(2.0, DETUNE_CENTS / 1200.0);
        for (std::size_t i = 0; i < length; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double main =
                (1.0 - SECOND_PLANE_SHARE) * std::exp(-decay * t) * std::sin(2 * std::numbers::pi * hz * t);
            const double other =
                SECOND_PLANE_SHARE * std::exp(-decay * t / 1.5) * std::sin(2 * std::numbers::pi * hzOther * t);
            tone[i] += strength * (main + other);
        }
    }

    NoiseSource noise;
    double smoothed = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (t < ATTACK_SECONDS) {
            tone[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / ATTACK_SECONDS);
        }
        smoothed += 0.35 * (noise.next() - smoothed); // soften the click to a dull tick
        tone[i] += CLICK_LEVEL * smoothed * std::exp(-t / CLICK_SECONDS);
    }
    return std::vector<float>(tone.begin(), tone.end());
}

} // namespace soundAssets
