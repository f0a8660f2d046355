// Strumvalen Guitar - the sound device, as SDL2 opens it.
#pragma once

#include "global/sound/SoundOptions.h"

#include <chrono>
#include <cstdint>

class Mixer;

/// The default sound output through SDL2: opened when asked, at the device's own rate, with a callback that
/// has the mixer fill each buffer. SDL's audio subsystem starts with the first open and ends with this
/// object. When no device opens, `open` says so; the failure is reported once and not tried again for a
/// while, so a machine without sound stays quiet and fast.
class AudioDevice {
public:
    AudioDevice(Mixer& mixer, const SoundOptions& options);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the device, paused, if it is not open yet, and sets the mixer to its format; false when none
    /// opens. Voices started before `resume` sound from the device's first buffer.
    bool open();
    /// Lets the device ask for buffers.
    void resume();

    void close();
    bool isOpen() const { return m_device != 0; }

    /// Holds the audio thread out of the mixer; does nothing while the device is closed.
    void lock();
    void unlock();

    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    int bufferFrames() const { return m_bufferFrames; }

private:
    bool initSubsystem();
    void reportFailure(const char* what);

    Mixer& m_mixer;
    SoundOptions m_options;
    std::uint32_t m_device = 0; // SDL_AudioDeviceID; 0 while closed
    bool m_subsystem = false;
    bool m_started = false;
    bool m_reported = false;
    std::chrono::steady_clock::time_point m_retryAt{};
    int m_nativeRate = 0; // the default device's rate as the driver told it; 0 when it cannot tell
    int m_rate = 0;
    int m_channels = 0;
    int m_bufferFrames = 0;
};
