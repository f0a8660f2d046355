#include "global/sound/Playback.h"

#include <algorithm>

Playback::Playback(const SoundOptions& options) : m_options(options), m_device(m_mixer, options) {
    if (m_options.idleClose.count() > 0)
        m_housekeeper = std::thread([this] { housekeep(); });
}

Playback::~Playback() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_housekeeper.joinable())
        m_housekeeper.join();
    std::lock_guard lock(m_mutex);
    m_device.close();
}

Mixer::Ticket Playback::start(const Mixer::Ticket& previous, std::shared_ptr<const Sample> sample, bool looping) {
    std::unique_lock lock(m_mutex);
    const bool wasOpen = m_device.isOpen();
    if (!m_device.open())
        return {};
    // The voice lets go of the sound it played before; the engine's cache keeps every sound, so that never
    // frees memory while the audio thread waits for the lock.
    m_device.lock();
    const Mixer::Ticket ticket = m_mixer.start(previous, std::move(sample), looping);
    m_device.unlock();
    // Resumed only now, so a sound that opened the device starts with its very first buffer.
    m_device.resume();
    m_lastSound = std::chrono::steady_clock::now();
    lock.unlock();
    if (!wasOpen)
        m_wake.notify_all();
    return ticket;
}

void Playback::stop(const Mixer::Ticket& ticket) {
    std::lock_guard lock(m_mutex);
    m_device.lock();
    m_mixer.stop(ticket);
    m_device.unlock();
}

bool Playback::deviceOpen() const {
    std::lock_guard lock(m_mutex);
    return m_device.isOpen();
}

int Playback::deviceRate() const {
    std::lock_guard lock(m_mutex);
    return m_device.rate();
}

int Playback::deviceChannels() const {
    std::lock_guard lock(m_mutex);
    return m_device.channels();
}

int Playback::bufferFrames() const {
    std::lock_guard lock(m_mutex);
    return m_device.bufferFrames();
}

void Playback::housekeep() {
    // While the device is closed this thread sleeps until a sound opens it: no wake-ups at all. While it is
    // open the thread looks a few times per idle spell whether anything still sounds.
    const auto interval =
        std::clamp(m_options.idleClose / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(1000));
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (m_device.isOpen())
            m_wake.wait_for(lock, interval);
        else
            m_wake.wait(lock);
        if (!m_quit)
            closeIfIdle(std::chrono::steady_clock::now());
    }
}

void Playback::closeIfIdle(std::chrono::steady_clock::time_point now) {
    if (!m_device.isOpen())
        return;
    m_device.lock();
    const bool sounding = m_mixer.playingVoices() > 0;
    m_device.unlock();
    if (sounding)
        m_lastSound = now;
    if (!sounding && now - m_lastSound >= m_options.idleClose)
        m_device.close();
}
