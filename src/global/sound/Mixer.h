// Strumvalen Guitar - the mixer: playing sounds summed into the device's buffers.
#pragma once

#include "global/sound/SampleSlot.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

/// Sums the playing voices into the device's buffers. Each voice is resampled to the device rate by linear
/// interpolation and scaled by VOICE_GAIN, so that a strummed chord of six strings stays below the limiter;
/// the sum goes through a soft limiter so that anything louder bends below full scale instead of wrapping
/// past it. A voice may start a little later than asked for, counted in frames, so a chord strums evenly
/// whatever the buffers are. A voice whose sound is still being decoded waits at its first frame and starts with the
/// first buffer after the sound arrived; one whose file failed ends silently. Plain code with no locking: the
/// owner serialises the control calls against `render`. `render` never allocates and never releases a sound,
/// so it may run on the audio thread.
class Mixer {
public:
    /// Voices that can sound at once; a start beyond them takes over the oldest voice.
    static constexpr int VOICES = 32;
    /// A stopped voice is damped, as a hand on the string damps it: its level falls by 60 dB over this
    /// time and it ends there. A cut would sound like a click rather than a note.
    static constexpr int DAMP_MS = 300;
    /// The sum passes unchanged up to this level and approaches full scale smoothly above it.
    static constexpr float LIMITER_KNEE = 0.8f;
    /// Every voice is scaled by this before the sum. The guitar's samples peak at 0.7; six of them strummed
    /// 20 ms apart, whatever their frets, add up to at most 3.35 of that (measured over every fret of each
    /// string), which this keeps below LIMITER_KNEE.
    static constexpr float VOICE_GAIN = 0.22f;

    /// Names the voice a start gave; it goes stale once that voice ends or is taken over.
    struct Ticket {
        int voice = -1;
        std::uint64_t serial = 0;
    };

    /// `channels` is 1 or 2.
    explicit Mixer(int rate = 48000, int channels = 2);

    /// The device's rate and channel count, which may differ each time the device opens.
    void setOutput(int rate, int channels);
    int rate() const { return m_rate; }
    int channels() const { return m_channels; }

    /// Starts the sound of `slot` from its first frame, `delayFrames` output frames from now, or as soon as it
    /// is decoded. If `previous` still names a sounding voice, that voice starts over (one clip, one voice);
    /// otherwise a free voice is taken. Returns the voice's ticket.
    Ticket start(const Ticket& previous, std::shared_ptr<const SampleSlot> slot, bool looping, int delayFrames = 0);

    /// Damps the voice of `ticket` over the next `dampFrames()` frames; a stale ticket does nothing. A voice
    /// still waiting out its delay sounds first and is damped from its start.
    void stop(const Ticket& ticket);

    /// DAMP_MS in frames at the output rate.
    int dampFrames() const { return m_rate * DAMP_MS / 1000; }
    /// `ms` in frames at the output rate.
    int framesIn(int ms) const { return static_cast<int>(static_cast<std::int64_t>(m_rate) * ms / 1000); }

    /// True while `ticket`'s voice sounds (also while it is damped).
    bool isPlaying(const Ticket& ticket) const;

    /// Voices sounding now, or waiting for their sound to be decoded.
    int playingVoices() const;
    /// Voices sounding now: those waiting for their sound do not count.
    int soundingVoices() const;

    /// Ends every voice at once, without a fade: for a device that stops taking buffers.
    void clear();

    /// Writes `frames` interleaved frames of `channels()` samples each into `out`, finite and in the range -1..1.
    void render(float* out, int frames);

    /// Frames rendered since the mixer was made; the audio thread adds to it, any thread may read it.
    std::uint64_t framesRendered() const { return m_framesRendered.load(std::memory_order_acquire); }

    /// The soft limiter applied to every output sample; not a number becomes silence.
    static float limit(float x);

private:
    struct Voice {
        std::shared_ptr<const SampleSlot> slot; // replaced only by `start`, never released by `render`
        double position = 0.0;                  // in frames of the sample
        bool playing = false;
        bool looping = false;
        int delayLeft = 0; // silent frames still to go before the first frame
        int fadeLeft = 0;  // frames of the damping still to go; 0 while not stopping
        float fadeGain = 1.0f;
        std::uint64_t serial = 0;
    };

    int freeVoice() const;
    void renderVoice(Voice& voice, const Sample& sample, float* out, int frames) const;

    std::array<Voice, VOICES> m_voices;
    int m_rate;
    int m_channels;
    float m_dampStep = 1.0f; // the damping's gain from one frame to the next
    std::uint64_t m_nextSerial = 1;
    std::atomic<std::uint64_t> m_framesRendered{0};
};
