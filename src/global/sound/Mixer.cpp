/*
 * Turns started sounds into output samples. `start` fills one of a fixed set of voices and returns
 * a ticket, the voice's index with its serial, which `stop` and `isPlaying` check before they
 * trust the index. `stop` only sets a countdown; `render` carries it out while it adds each voice
 * to a zeroed buffer and then limits the sum. The rate given to `setOutput` decides both the
 * resampling step and the length of a fade.
 */
#include "global/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

/// The level a damped voice has fallen to when it ends: -60 dB, where it is no longer heard.
constexpr double DAMPED_LEVEL = 0.001;

} // namespace

Mixer::Mixer(int rate, int channels) {
    setOutput(rate, channels);
}

void Mixer::setOutput(int rate, int channels) {
    m_rate = rate;
    m_channels = channels;
    // Multiplied in once per frame, this reaches DAMPED_LEVEL after `dampFrames()` frames: at
    // 48000 Hz, 14400 frames of about 0.99952 each. The lower bound of 1 avoids dividing by zero
    // at a tiny rate.
    m_dampStep = static_cast<float>(std::pow(DAMPED_LEVEL, 1.0 / std::max(1, dampFrames())));
}

Mixer::Ticket Mixer::start(const Ticket& previous, std::shared_ptr<const SampleSlot> slot, bool looping,
                           int delayFrames) {
    const int index = isPlaying(previous) ? previous.voice : freeVoice();
    Voice& voice = m_voices[static_cast<std::size_t>(index)];
    voice.slot = std::move(slot);
    voice.position = 0.0;
    // A slot still being decoded counts as playing, so `render` can pick it up later; a null or
    // failed one leaves the voice free.
    voice.playing = voice.slot && voice.slot->state() != SampleSlot::State::Failed;
    voice.looping = looping;
    voice.delayLeft = std::max(0, delayFrames);
    voice.fadeLeft = 0;
    voice.fadeGain = 1.0f;
    voice.serial = index == previous.voice ? previous.serial : m_nextSerial++;
    return {index, voice.serial};
}

void Mixer::stop(const Ticket& ticket) {
    if (!isPlaying(ticket))
        return;
    Voice& voice = m_voices[static_cast<std::size_t>(ticket.voice)];
    // A second stop must not restart a fade under way, which would prolong the sound. At least 1,
    // because 0 means not stopping.
    if (voice.fadeLeft == 0)
        voice.fadeLeft = std::max(1, dampFrames());
}

bool Mixer::isPlaying(const Ticket& ticket) const {
    if (ticket.voice < 0 || ticket.voice >= VOICES)
        return false;
    const Voice& voice = m_voices[static_cast<std::size_t>(ticket.voice)];
    return voice.playing && voice.serial == ticket.serial;
}

int Mixer::playingVoices() const {
    return static_cast<int>(std::count_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.playing; }));
}

int Mixer::soundingVoices() const {
    // A voice still waiting out its delay counts here once its sample has arrived.
    return static_cast<int>(
        std::count_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.playing && v.slot->sample(); }));
}

void Mixer::clear() {
    for (Voice& voice : m_voices)
        voice.playing = false;
}

int Mixer::freeVoice() const {
    // A silent voice if there is one, else the one started longest ago.
    int oldest = 0;
    for (int i = 0; i < VOICES; ++i) {
        const Voice& voice = m_voices[static_cast<std::size_t>(i)];
        if (!voice.playing)
            return i;
        if (voice.serial < m_voices[static_cast<std::size_t>(oldest)].serial)
            oldest = i;
    }
    return oldest;
}

void Mixer::render(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * m_channels, 0.0f);
    for (Voice& voice : m_voices) {
        if (!voice.playing)
            continue;
        // Until the sample arrives neither position nor delay moves, so nothing of the sound is
        // skipped.
        if (const Sample* sample = voice.slot->sample()) {
            renderVoice(voice, *sample, out, frames);
        } else if (voice.fadeLeft > 0 || voice.slot->state() == SampleSlot::State::Failed) {
            voice.playing = false; // stopped before it sounded, or its file cannot be read
        }
    }
    std::transform(out, out + static_cast<std::ptrdiff_t>(frames) * m_channels, out, limit);
    m_framesRendered.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_release);
}

void Mixer::renderVoice(Voice& voice, const Sample& sample, float* out, int frames) const {
    const std::size_t length = sample.frames();
    const auto endPosition = static_cast<double>(length); // a voice at or past it has ended
    const bool stereoIn = sample.channels == 2;
    const double step = static_cast<double>(sample.rate) / m_rate; // source frames per output frame

    int frame = 0;
    // The delay may span buffers: with 700 frames left and buffers of 512, the first stays silent
    // and the voice enters at frame 188 of the second.
    if (voice.delayLeft > 0) {
        frame = std::min(frames, voice.delayLeft);
        voice.delayLeft -= frame;
    }
    for (; frame < frames; ++frame) {
        if (voice.position >= endPosition) {
            if (!voice.looping) {
                voice.playing = false;
                return;
            }
            // Keeps the fraction beyond the end, so the loop holds its pitch: with 1000 frames,
            // position 1000.4 goes on at 0.4.
            voice.position = std::fmod(voice.position, endPosition);
        }
        // Interpolate between frame i0 and the one after it: past the end that is silence, or the first
        // frame again when looping, so the loop joins without a step.
        const auto i0 = static_cast<std::size_t>(voice.position);
        const auto frac = static_cast<float>(voice.position - static_cast<double>(i0));
        const std::size_t i1 = i0 + 1 < length ? i0 + 1 : 0;
        const bool hasNext = i0 + 1 < length || voice.looping;
        const auto at = [&](std::size_t i, int c) {
            return sample.value(i * static_cast<std::size_t>(sample.channels) + static_cast<std::size_t>(c));
        };
        const auto interpolate = [&](int c) {
            const float a = at(i0, c);
            const float b = hasNext ? at(i1, c) : 0.0f;
            return a + (b - a) * frac;
        };
        float gain = VOICE_GAIN;
        if (voice.fadeLeft > 0) {
            gain *= voice.fadeGain;
            voice.fadeGain *= m_dampStep;
            // The last faded frame is still mixed below; the check after the mixing then leaves
            // the loop.
            if (--voice.fadeLeft == 0)
                voice.playing = false;
        }
        const float left = gain * interpolate(0);
        const float right = stereoIn ? gain * interpolate(1) : left;
        if (m_channels == 2) {
            out[2 * static_cast<std::ptrdiff_t>(frame)] += left;
            out[2 * static_cast<std::ptrdiff_t>(frame) + 1] += right;
        } else {
            out[frame] += 0.5f * (left + right);
        }
        if (!voice.playing)
            return;
        voice.position += step;
    }
}

float Mixer::limit(float x) {
    if (std::isnan(x))
        return 0.0f;
    const float magnitude = std::fabs(x);
    if (magnitude <= LIMITER_KNEE)
        return x;
    // Above the knee the curve keeps slope 1 where it joins and tends to full scale, so no sum wraps.
    constexpr float headroom = 1.0f - LIMITER_KNEE;
    // For 1.0 the excess of 0.2 equals the headroom, so the result is 0.8 + 0.2 * tanh(1), about
    // 0.952. Infinity gives 1.0.
    const float bent = LIMITER_KNEE + headroom * std::tanh((magnitude - LIMITER_KNEE) / headroom);
    return std::copysign(bent, x);
}
