#include "global/sound/SoundEngine.h"

#include "global/sound/Playback.h"
#include "global/sound/SampleCache.h"
#include "global/sound/SampleClip.h"

SoundEngine& SoundEngine::instance() {
    static SoundEngine engine;
    return engine;
}

SoundEngine::SoundEngine(const SoundOptions& options)
    : m_samples(std::make_unique<SampleCache>()), m_playback(std::make_shared<Playback>(options)) {}

SoundEngine::~SoundEngine() = default;

std::shared_ptr<AudioClip> SoundEngine::clipFor(const QString& path) {
    auto sample = m_samples->sampleFor(path);
    if (!sample)
        return nullptr;
    return std::make_shared<SampleClip>(m_playback, std::move(sample));
}

bool SoundEngine::deviceOpen() const {
    return m_playback->deviceOpen();
}

int SoundEngine::deviceRate() const {
    return m_playback->deviceRate();
}

int SoundEngine::deviceChannels() const {
    return m_playback->deviceChannels();
}

int SoundEngine::bufferFrames() const {
    return m_playback->bufferFrames();
}

std::uint64_t SoundEngine::framesRendered() const {
    return m_playback->framesRendered();
}
