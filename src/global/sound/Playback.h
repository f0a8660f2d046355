// Strumvalen Guitar - voices started and stopped on the sound device, and when the device is open.
#pragma once

#include "global/sound/Mixer.h"
#include "global/sound/SoundDevice.h"
#include "global/sound/SoundOptions.h"

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class Clock;

/// Starts and stops voices from the program's threads and keeps the device open only while it may be needed.
///
/// The device opens and closes on a thread of its own, so the program never waits for a sound server: `wake`
/// (the pointer moved over a window) and `start` ask for it and return at once. A voice started while the
/// device is opening waits in the mixer and sounds whole, from its first frame, with the device's first
/// buffer. Once nothing has sounded and nothing woke the device for `SoundOptions::idleClose`, the device
/// closes again: an open device costs processor time even while silent. After a failed open, sounds are
/// silent for `SoundOptions::retryAfterFailure` before the device is tried again.
///
/// Times come from `clock`; the device's thread reads it only for its own idle checks
/// (`SoundOptions::idleCheckEvery`). The mixer is guarded by `m_mutex` between the program's threads and by
/// the device's lock against the audio thread while the device runs.
class Playback {
public:
    /// `clock` is not owned and must outlive the playback.
    Playback(const SoundOptions& options, std::unique_ptr<SoundDevice> device, const Clock& clock);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    /// Counts as activity, and opens the device in the background if it is closed.
    void wake();
    /// Starts `slot`'s sound from the beginning, `delay` from now, on the voice of `previous` if it still
    /// sounds, else on a new one, opening the device if it is closed. Returns a stale ticket while no device
    /// can open: the sound is silent.
    Mixer::Ticket start(const Mixer::Ticket& previous, std::shared_ptr<const SampleSlot> slot, bool looping,
                        std::chrono::milliseconds delay = {});
    /// Damps the voice of `ticket`, from the next buffer on; others play on.
    void stop(const Mixer::Ticket& ticket);
    /// Closes the device in the background if nothing has sounded and nothing woke it for the idle time.
    void closeIfIdle();

    /// Waits until no open or close is under way; for tests and measurements.
    void settle();
    bool deviceOpen() const;
    /// Format of the open device (of the last one opened while closed); 0 before any opened.
    int deviceRate() const;
    int deviceChannels() const;
    int bufferFrames() const;
    std::uint64_t framesRendered() const { return m_mixer.framesRendered(); }

private:
    enum class DeviceState { Closed, Opening, Open, Closing };

    void run();
    void openDevice(std::unique_lock<std::mutex>& lock);
    void closeDevice(std::unique_lock<std::mutex>& lock);
    bool wakeLocked(qint64 now);
    void closeIfIdleLocked(qint64 now);
    bool settled() const;

    const SoundOptions m_options;
    const Clock& m_clock;
    mutable std::mutex m_mutex;
    std::condition_variable m_request; // to the device's thread
    std::condition_variable m_done;    // from it, after each open or close
    Mixer m_mixer;
    std::unique_ptr<SoundDevice> m_device;
    DeviceState m_state = DeviceState::Closed;
    bool m_wantOpen = false;
    bool m_wantClose = false;
    bool m_quit = false;
    qint64 m_lastActive = 0;  // when something last sounded or woke the device
    qint64 m_requestedAt = 0; // when the open under way was asked for
    qint64 m_retryAt = 0;     // no open before this, after a failed one
    bool m_failed = false;
    int m_rate = 0;
    int m_channels = 0;
    int m_bufferFrames = 0;
    std::thread m_thread; // last: it starts once everything above exists
};
