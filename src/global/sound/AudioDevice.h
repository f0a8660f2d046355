// Strumvalen Guitar - the sound device, as SDL2 opens it.
#pragma once

#include "global/sound/SoundDevice.h"
#include "global/sound/SoundOptions.h"

#include <atomic>
#include <cstdint>

/// The sound output through SDL2: opened at the device's own rate, with a callback that has the mixer fill
/// each buffer. SDL's audio subsystem starts with the first open, on the driver `SoundDriver` picks, and ends
/// with this object. A failure to open is reported once ("Sound is off"), however often it is tried again.
class AudioDevice : public SoundDevice {
public:
    explicit AudioDevice(const SoundOptions& options);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open(Mixer& mixer) override;
    void resume() override;
    void pause() override;
    void close() override;
    void threadEnds() override;
    void lock() override;
    void unlock() override;

    int rate() const override { return m_rate; }
    int channels() const override { return m_channels; }
    int bufferFrames() const override { return m_bufferFrames; }

private:
    static void fillBuffer(void* userdata, std::uint8_t* stream, int bytes);
    bool initSubsystem();
    void setRunning(bool running);
    void reportFailure(const char* what);

    SoundOptions m_options;
    Mixer* m_mixer = nullptr;
    std::atomic<bool> m_running{false}; // whether the callback may use the mixer; changed under the device lock
    std::uint32_t m_device = 0;         // SDL_AudioDeviceID; 0 while closed
    bool m_subsystem = false;
    bool m_reported = false;
    int m_nativeRate = 0; // the default device's rate as the driver told it; 0 when it cannot tell
    int m_rate = 0;
    int m_channels = 0;
    int m_bufferFrames = 0;
};
