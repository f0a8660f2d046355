/*
 * Plays one slot through a playback that it holds weakly, so each call does nothing to the sound
 * once that playback is gone. Every way of starting goes through start, which hands over the
 * previous ticket and keeps the new one.
 */
#include "global/sound/SampleClip.h"

#include "global/sound/Playback.h"

SampleClip::SampleClip(std::weak_ptr<Playback> playback, std::shared_ptr<const SampleSlot> slot)
    : m_playback(std::move(playback)), m_slot(std::move(slot)) {}

SampleClip::~SampleClip() {
    if (m_looping)
        stop();
}

void SampleClip::play() {
    start(false);
}

void SampleClip::playAfter(std::chrono::milliseconds delay) {
    start(false, delay);
}

void SampleClip::loop() {
    start(true);
}

void SampleClip::stop() {
    m_looping = false;
    if (auto playback = m_playback.lock())
        playback->stop(m_voice);
}

void SampleClip::start(bool looping, std::chrono::milliseconds delay) {
    m_looping = looping;
    if (auto playback = m_playback.lock())
        m_voice = playback->start(m_voice, m_slot, looping, delay);
}
