/*
 * Makes test tones as sound files and measures what comes out of the sound code. Tones are written
 * through libsndfile, while recordings are read back as raw floats and folded to mono. The
 * measuring functions work on such mono data: they find where sound begins and ends, how strong
 * one frequency is and what pitch is heard. They keep no state between calls.
 */
#include "SoundFixtures.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <numbers>

bool writeTone(const QString& path, const Tone& tone) {
    SF_INFO info{};
    info.samplerate = tone.rate;
    info.channels = tone.channels;
    info.format = tone.format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const auto frames = static_cast<std::size_t>(std::lround(tone.seconds * tone.rate));
    std::vector<float> data(frames * static_cast<std::size_t>(tone.channels));
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The integer division gives all channels of a frame the same time: in stereo, values 6
        // and 7 both belong to frame 3.
        const double t = static_cast<double>(i / static_cast<std::size_t>(tone.channels)) / tone.rate;
        data[i] = static_cast<float>(tone.amplitude * std::cos(2.0 * std::numbers::pi * tone.frequency * t));
    }
    const bool written =
        sf_writef_float(file, data.data(), static_cast<sf_count_t>(frames)) == static_cast<sf_count_t>(frames);
    return sf_close(file) == 0 && written;
}

std::vector<float> readRecording(const QString& path, int channels) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto* samples = reinterpret_cast<const float*>(bytes.constData());
    // Incomplete frames at the end are dropped: 20 bytes of stereo make 2 frames and the last 4
    // bytes are ignored. `channels` must not be zero.
    const std::size_t frames =
        static_cast<std::size_t>(bytes.size()) / sizeof(float) / static_cast<std::size_t>(channels);
    std::vector<float> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        mono[f] = sum / static_cast<float>(channels);
    }
    return mono;
}

std::ptrdiff_t firstAbove(const std::vector<float>& x, float level, std::size_t from) {
    for (std::size_t i = from; i < x.size(); ++i) {
        if (std::fabs(x[i]) >= level)
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

std::ptrdiff_t lastAbove(const std::vector<float>& x, float level) {
    // The index is tested before it is lowered, so the unsigned count stops after element 0 and an
    // empty vector is not read.
    for (std::size_t i = x.size(); i-- > 0;) {
        if (std::fabs(x[i]) >= level)
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// Correlates the stretch with a cosine and a sine, so the phase of the tone does not matter. A
// stretch of whole periods gives the truest result, and one past the end gives 0.
double toneAmplitude(const std::vector<float>& x, std::size_t from, std::size_t count, double frequency, int rate) {
    const std::size_t end = std::min(x.size(), from + count);
    double re = 0.0;
    double im = 0.0;
    for (std::size_t i = from; i < end; ++i) {
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate;
        re += x[i] * std::cos(phase);
        im += x[i] * std::sin(phase);
    }
    return end > from ? 2.0 * std::hypot(re, im) / static_cast<double>(end - from) : 0.0;
}

double measuredFrequency(const std::vector<float>& x, int rate) {
    std::vector<double> crossings;
    for (std::size_t i = 1; i < x.size(); ++i) {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
            crossings.push_back(static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]));
    }
    if (crossings.size() < 2)
        return 0.0;
    // n crossings span n - 1 periods: three of them at 10, 110 and 210 at 48000 give 2 * 48000 /
    // 200 = 480 Hz.
    return (static_cast<double>(crossings.size()) - 1.0) * rate / (crossings.back() - crossings.front());
}
