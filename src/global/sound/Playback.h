// Strumvalen Guitar - voices started and stopped on the sound device.
#pragma once

#include "global/sound/AudioDevice.h"
#include "global/sound/Mixer.h"
#include "global/sound/SoundOptions.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

/// Starts and stops voices from the program's threads. The device opens with the first sound; when
/// `SoundOptions::idleClose` is set, a housekeeping thread closes it again after that long without one and
/// the next sound opens it anew. Play and stop reach the audio thread under SDL's device lock.
class Playback {
public:
    explicit Playback(const SoundOptions& options);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    /// Starts `sample` from the beginning on the voice of `previous` if it still sounds, else on a new one.
    /// Returns a stale ticket when no device opens: the sound is silent.
    Mixer::Ticket start(const Mixer::Ticket& previous, std::shared_ptr<const Sample> sample, bool looping);
    /// Ends the voice of `ticket` within one buffer; others play on.
    void stop(const Mixer::Ticket& ticket);

    bool deviceOpen() const;
    /// Format of the open device (of the last one opened while closed); 0 before any opened.
    int deviceRate() const;
    int deviceChannels() const;
    int bufferFrames() const;
    std::uint64_t framesRendered() const { return m_mixer.framesRendered(); }

private:
    void housekeep();
    void closeIfIdle(std::chrono::steady_clock::time_point now);

    const SoundOptions m_options;
    mutable std::mutex m_mutex; // serialises the program's threads; the audio thread takes only the device lock
    std::condition_variable m_wake;
    Mixer m_mixer;
    AudioDevice m_device;
    std::chrono::steady_clock::time_point m_lastSound{};
    bool m_quit = false;
    std::thread m_housekeeper; // last: it starts once everything above exists
};
