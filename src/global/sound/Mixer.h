// Strumvalen Guitar - the mixer: playing sounds summed into the device's buffers.
#pragma once

#include "global/sound/SampleSlot.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

/// Sums the playing voices into the device's buffers. Each voice is resampled to the device rate by linear
/// interpolation; the sum goes through a soft limiter so that a loud chord bends below full scale instead of
/// wrapping past it. A voice whose sound is still being decoded waits at its first frame and starts with the
/// first buffer after the sound arrived; one whose file failed ends silently. Plain code with no locking: the
/// owner serialises the control calls against `render`. `render` never allocates and never releases a sound,
/// so it may run on the audio thread.
class Mixer {
public:
    /// Voices that can sound at once; a start beyond them takes over the oldest voice.
    static constexpr int VOICES = 32;
    /// A stopped voice fades out over this many frames (under 3 ms) rather than clicking.
    static constexpr int STOP_FADE_FRAMES = 128;
    /// The sum passes unchanged up to this level and approaches full scale smoothly above it.
    static constexpr float LIMITER_KNEE = 0.8f;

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

    /// Starts the sound of `slot` from its first frame, or as soon as it is decoded. If `previous` still names a
    /// sounding voice, that voice starts over (one clip, one voice); otherwise a free voice is taken. Returns the
    /// voice's ticket.
    Ticket start(const Ticket& previous, std::shared_ptr<const SampleSlot> slot, bool looping);

    /// Fades out the voice of `ticket` within the next STOP_FADE_FRAMES frames; a stale ticket does nothing.
    void stop(const Ticket& ticket);

    /// True while `ticket`'s voice sounds (also while it fades out).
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
        int fadeLeft = 0; // frames of the stop fade still to go; 0 while not stopping
        std::uint64_t serial = 0;
    };

    int freeVoice() const;
    void renderVoice(Voice& voice, const Sample& sample, float* out, int frames) const;

    std::array<Voice, VOICES> m_voices;
    int m_rate;
    int m_channels;
    std::uint64_t m_nextSerial = 1;
    std::atomic<std::uint64_t> m_framesRendered{0};
};
