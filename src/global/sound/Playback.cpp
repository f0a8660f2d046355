#include "global/sound/Playback.h"

#include "global/Clock.h"

Playback::Playback(const SoundOptions& options, std::unique_ptr<SoundDevice> device, const Clock& clock)
    : m_options(options), m_clock(clock), m_device(std::move(device)), m_thread([this] { run(); }) {}

Playback::~Playback() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_request.notify_all();
    m_thread.join();
    m_device->pause();
    m_device->close();
}

void Playback::wake() {
    std::lock_guard lock(m_mutex);
    wakeLocked(m_clock.currentTimeMillis());
}

Mixer::Ticket Playback::start(const Mixer::Ticket& previous, std::shared_ptr<const SampleSlot> slot, bool looping,
                              std::chrono::milliseconds delay) {
    std::lock_guard lock(m_mutex);
    if (!wakeLocked(m_clock.currentTimeMillis()))
        return {};
    // The voice lets go of the sound it played before; the engine's cache keeps every sound, so that never
    // frees memory while the audio thread waits for the lock.
    if (m_state != DeviceState::Open)
        return m_mixer.start(previous, std::move(slot), looping, m_mixer.framesIn(static_cast<int>(delay.count())));
    m_device->lock();
    const Mixer::Ticket ticket =
        m_mixer.start(previous, std::move(slot), looping, m_mixer.framesIn(static_cast<int>(delay.count())));
    m_device->unlock();
    return ticket;
}

void Playback::stop(const Mixer::Ticket& ticket) {
    std::lock_guard lock(m_mutex);
    if (m_state != DeviceState::Open) {
        m_mixer.stop(ticket);
        return;
    }
    m_device->lock();
    m_mixer.stop(ticket);
    m_device->unlock();
}

void Playback::closeIfIdle() {
    std::lock_guard lock(m_mutex);
    closeIfIdleLocked(m_clock.currentTimeMillis());
}

void Playback::settle() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return settled(); });
}

bool Playback::deviceOpen() const {
    std::lock_guard lock(m_mutex);
    return m_state == DeviceState::Open;
}

int Playback::deviceRate() const {
    std::lock_guard lock(m_mutex);
    return m_rate;
}

int Playback::deviceChannels() const {
    std::lock_guard lock(m_mutex);
    return m_channels;
}

int Playback::bufferFrames() const {
    std::lock_guard lock(m_mutex);
    return m_bufferFrames;
}

bool Playback::wakeLocked(qint64 now) {
    if (m_state == DeviceState::Closed && m_failed && now < m_retryAt)
        return false;
    m_lastActive = now;
    m_wantClose = false;
    if ((m_state == DeviceState::Closed || m_state == DeviceState::Closing) && !m_wantOpen) {
        m_wantOpen = true;
        m_requestedAt = now;
        m_request.notify_all();
    }
    return true;
}

void Playback::closeIfIdleLocked(qint64 now) {
    if (m_state != DeviceState::Open || m_options.idleClose.count() <= 0)
        return;
    m_device->lock();
    const bool sounding = m_mixer.soundingVoices() > 0;
    m_device->unlock();
    if (sounding) {
        m_lastActive = now;
    } else if (now - m_lastActive >= m_options.idleClose.count()) {
        m_wantClose = true;
        m_request.notify_all();
    }
}

bool Playback::settled() const {
    return !m_wantOpen && !m_wantClose && (m_state == DeviceState::Closed || m_state == DeviceState::Open);
}

void Playback::run() {
    // While the device is closed this thread sleeps until something asks for it: no wake-ups at all. While it
    // is open, and only if it may close, the thread looks now and then whether it has been idle long enough.
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (m_wantOpen && m_state == DeviceState::Closed) {
            openDevice(lock);
            continue;
        }
        if (m_wantClose && m_state == DeviceState::Open) {
            closeDevice(lock);
            continue;
        }
        m_done.notify_all();
        const bool checks =
            m_state == DeviceState::Open && m_options.idleClose.count() > 0 && m_options.idleCheckEvery.count() > 0;
        if (!checks) {
            m_request.wait(lock);
        } else if (m_request.wait_for(lock, m_options.idleCheckEvery) == std::cv_status::timeout) {
            closeIfIdleLocked(m_clock.currentTimeMillis());
        }
    }
    m_done.notify_all();
    m_device->threadEnds();
}

void Playback::openDevice(std::unique_lock<std::mutex>& lock) {
    m_state = DeviceState::Opening;
    m_wantOpen = false;
    const qint64 requestedAt = m_requestedAt;
    // Opened paused, so the audio thread leaves the mixer alone until `resume`: voices started meanwhile are
    // safe under our lock alone and start with the device's first buffer.
    lock.unlock();
    const bool opened = m_device->open(m_mixer);
    lock.lock();
    if (!opened) {
        m_state = DeviceState::Closed;
        m_failed = true;
        m_retryAt = requestedAt + m_options.retryAfterFailure.count();
        m_mixer.clear(); // sounds asked for meanwhile would otherwise burst out at the next open
        return;
    }
    m_failed = false;
    m_rate = m_device->rate();
    m_channels = m_device->channels();
    m_bufferFrames = m_device->bufferFrames();
    m_mixer.setOutput(m_rate, m_channels);
    m_state = DeviceState::Open;
    m_device->resume();
}

void Playback::closeDevice(std::unique_lock<std::mutex>& lock) {
    // Paused under our lock, so from here on the mixer is ours alone; voices started while the device closes
    // wait for the next open, which their start has asked for.
    m_device->pause();
    m_mixer.clear();
    m_state = DeviceState::Closing;
    m_wantClose = false;
    lock.unlock();
    m_device->close();
    lock.lock();
    m_state = DeviceState::Closed;
}
