#include "global/sound/AudioDevice.h"

#include "global/sound/Mixer.h"
#include "global/sound/SoundDriver.h"

#include <QtGlobal>

#include <SDL.h>

#include <cstring>

namespace {} // namespace

void AudioDevice::fillBuffer(void* userdata, std::uint8_t* stream, int bytes) {
    // SDL calls this under the device lock. Some of its drivers look at their own pause flag before taking the
    // lock, so one more buffer may be asked for just after a pause: ours, set under the lock, is the one to trust.
    auto* device = static_cast<AudioDevice*>(userdata);
    if (!device->m_running.load(std::memory_order_relaxed)) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    Mixer& mixer = *device->m_mixer;
    const int frames = bytes / static_cast<int>(sizeof(float)) / mixer.channels();
    mixer.render(reinterpret_cast<float*>(stream), frames);
}

AudioDevice::AudioDevice(const SoundOptions& options) : m_options(options) {}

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
    const QByteArray driver = SoundDriver::chooseForThisSession();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.isEmpty() ? nullptr : driver.constData());
    m_subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_subsystem && !driver.isEmpty()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr); // SDL's own order, when its PipeWire driver is not built in
        m_subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!m_subsystem)
        return false;
    SoundDriver::quietenAlsa(SDL_GetCurrentAudioDriver());
    // The device's own rate when the driver can tell it, so the sound server need not resample. Asked once:
    // the question may go to the sound server, and every reopen after an idle spell would wait for it.
    SDL_AudioSpec native{};
    m_nativeRate = SDL_GetDefaultAudioInfo(nullptr, &native, 0) == 0 ? native.freq : 0;
    return true;
}

bool AudioDevice::open(Mixer& mixer) {
    if (m_device != 0)
        return true;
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
    wanted.userdata = this;
    // Only the rate may differ from what we ask; SDL converts format and channels if it has to, and keeps
    // our buffer size, so the callback always gets float stereo in buffers of bufferFrames.
    SDL_AudioSpec obtained{};
    m_mixer = &mixer;
    m_running = false;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        reportFailure("no sound device");
        return false;
    }
    m_rate = obtained.freq;
    m_channels = obtained.channels;
    m_bufferFrames = obtained.samples;
    return true;
}

void AudioDevice::resume() {
    if (m_device == 0)
        return;
    setRunning(true);
    SDL_PauseAudioDevice(m_device, 0);
}

void AudioDevice::pause() {
    if (m_device == 0)
        return;
    setRunning(false);
    SDL_PauseAudioDevice(m_device, 1); // no more buffers at all: the sound server can stop mixing us
}

void AudioDevice::setRunning(bool running) {
    SDL_LockAudioDevice(m_device);
    m_running.store(running, std::memory_order_relaxed);
    SDL_UnlockAudioDevice(m_device);
}

void AudioDevice::close() {
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device); // waits for the audio thread to end
    m_device = 0;
}

void AudioDevice::threadEnds() {
    // SDL keeps its error message per thread, and frees it by itself only on threads it started.
    SDL_TLSCleanup();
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
    if (m_reported)
        return;
    m_reported = true;
    qWarning("Sound is off (%s): %s", what, SDL_GetError());
}
