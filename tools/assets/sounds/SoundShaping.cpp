// Strumvalen Guitar asset generator - level and endings of the recordings.
#include "SoundShaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundAssets {

void SoundShaping::fadeOut(std::vector<float>& samples, double seconds, int rate) {
    // A fade longer than the recording is cut to its length, which keeps start from wrapping below
    // zero.
    const auto length = std::min(samples.size(), static_cast<std::size_t>(std::lround(seconds * rate)));
    const std::size_t start = samples.size() - length;
    for (std::size_t i = 0; i < length; ++i) {
        // With a length of 4, left is 1, 0.75, 0.5, 0.25 and the gains are 1, 0.85, 0.5, 0.15: the
        // fade starts without a step and the last sample comes close to zero.
        const double left = static_cast<double>(length - i) / static_cast<double>(length); // 1 down to 1/length
        samples[start + i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * left));
    }
}

void SoundShaping::trimLeadIn(std::vector<float>& samples, float threshold, double keepSeconds, int rate) {
    const float level = threshold * peak(samples);
    // The comparison is strict, so in a silent recording no sample qualifies and first is the end.
    const auto first = std::find_if(samples.begin(), samples.end(), [level](float s) { return std::abs(s) > level; });
    const auto keep = std::lround(keepSeconds * rate);
    // A pluck that begins sooner than keep samples in would give a negative start; zero then
    // leaves the recording uncut.
    const auto start = std::max(0L, static_cast<long>(first - samples.begin()) - keep);
    samples.erase(samples.begin(), samples.begin() + start);
    for (long i = 0; i < keep && i < static_cast<long>(samples.size()); ++i) {
        // The gain is 0 at the first sample and rises towards 1. When keep is 0 the loop doesn't
        // run, so nothing is divided by it.
        samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / keep));
    }
}

float SoundShaping::peak(const std::vector<float>& samples) {
    float largest = 0.0f;
    for (float sample : samples) {
        largest = std::max(largest, std::abs(sample));
    }
    return largest;
}

void SoundShaping::scale(std::vector<float>& samples, float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
}

std::vector<std::int16_t> SoundShaping::toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        // Full scale 1.0 becomes 32767 and -1.0 becomes -32767. Clamping happens while the value
        // is still a long, because narrowing first would wrap a sample that is too loud.
        const long value = std::lround(static_cast<double>(sample) * 32767.0);
        return static_cast<std::int16_t>(std::clamp(value, -32768L, 32767L));
    });
    return pcm;
}

} // namespace soundAssets
