#include "global/sound/AudioDevice.h"

#include "global/sound/Mixer.h"

#include <QtGlobal>

#include <SDL.h>

namespace {

void SDLCALL fillBuffer(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(userdata);
    const int frames = bytes / static_cast<int>(sizeof(float)) / mixer->channels();
    mixer->render(reinterpret_cast<float*>(stream), frames);
}

} // namespace

AudioDevice::AudioDevice(Mixer& mixer, const SoundOptions& options) : m_mixer(mixer), m_options(options) {}

AudioDevice::~AudioDevice() {
    close();
    if (m_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::initSubsystem() {
    if (m_subsystem)
        return true;
    // Without this SDL takes over SIGINT and SIGTERM, and Ctrl-C or kill no longer end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_subsystem)
        return false;
    // The device's own rate when the driver can tell it, so the sound server need not resample. Asked once:
    // the question may go to the sound server, and every reopen after an idle spell would wait for it.
    SDL_AudioSpec native{};
    m_nativeRate = SDL_GetDefaultAudioInfo(nullptr, &native, 0) == 0 ? native.freq : 0;
    return true;
}

bool AudioDevice::open() {
    if (m_device != 0)
        return true;
    const auto now = std::chrono::steady_clock::now();
    if (now < m_retryAt)
        return false;
    if (!initSubsystem()) {
        reportFailure("no sound driver");
        return false;
    }

    SDL_AudioSpec wanted{};
    wanted.freq = m_nativeRate > 0 ? m_nativeRate : m_options.preferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(m_options.bufferFrames);
    wanted.callback = fillBuffer;
    wanted.userdata = &m_mixer;
    // Only the rate may differ from what we ask; SDL converts format and channels if it has to, and keeps
    // our buffer size, so the callback always gets float stereo in buffers of bufferFrames.
    SDL_AudioSpec obtained{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        reportFailure("no sound device");
        return false;
    }
    m_rate = obtained.freq;
    m_channels = obtained.channels;
    m_bufferFrames = obtained.samples;
    m_started = false;
    lock();
    m_mixer.setOutput(m_rate, m_channels);
    unlock();
    return true;
}

void AudioDevice::resume() {
    if (m_device == 0 || m_started)
        return;
    SDL_PauseAudioDevice(m_device, 0);
    m_started = true;
}

void AudioDevice::close() {
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device); // waits for the audio thread to end
    m_device = 0;
    m_started = false;
}

void AudioDevice::lock() {
    if (m_device != 0)
        SDL_LockAudioDevice(m_device);
}

void AudioDevice::unlock() {
    if (m_device != 0)
        SDL_UnlockAudioDevice(m_device);
}

void AudioDevice::reportFailure(const char* what) {
    m_retryAt = std::chrono::steady_clock::now() + m_options.retryAfterFailure;
    if (m_reported)
        return;
    m_reported = true;
    qWarning("Sound is off (%s): %s", what, SDL_GetError());
}
