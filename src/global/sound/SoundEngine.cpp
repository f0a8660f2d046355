/*
 * Joins the sample cache and the playback into one engine. A clip gets its slot from the cache and
 * a weak link to the playback, so it can be made and played before its file is decoded. The
 * remaining calls are passed on to one of the two, or to both when settling.
 */
#include "global/sound/SoundEngine.h"

#include "global/Clock.h"
#include "global/sound/AudioDevice.h"
#include "global/sound/Playback.h"
#include "global/sound/SampleCache.h"
#include "global/sound/SampleClip.h"

#include <chrono>
#include <thread>

namespace {

/// The time the device's idle spells are measured in: steady, so a change of the wall clock neither closes
/// the device early nor keeps it open. Its epoch is the machine's start.
class SteadyClock : public Clock {
public:
    qint64 currentTimeMillis() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void sleep(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

const Clock& steadyClock() {
    // First used while the shared engine is being constructed, so it is complete before that
    // engine and destroyed after it.
    static SteadyClock clock;
    return clock;
}

SoundOptions& instanceOptions() {
    static SoundOptions options;
    return options;
}

} // namespace

SoundEngine& SoundEngine::instance() {
    // Made on the first call, which is when the options are read; the static initialisation is
    // thread-safe.
    static SoundEngine engine(instanceOptions());
    return engine;
}

void SoundEngine::setInstanceOptions(const SoundOptions& options) {
    instanceOptions() = options;
}

SoundEngine::SoundEngine(const SoundOptions& options)
    : SoundEngine(options, std::make_unique<AudioDevice>(options), steadyClock()) {}

SoundEngine::SoundEngine(const SoundOptions& options, std::unique_ptr<SoundDevice> device, const Clock& clock)
    : m_samples(std::make_unique<SampleCache>()),
      m_playback(std::make_shared<Playback>(options, std::move(device), clock)) {}

// Defined here because destroying the unique_ptr needs the complete SampleCache, which the header
// only declares. Members go in reverse order, so the engine lets go of the playback before the
// cache.
SoundEngine::~SoundEngine() = default;

std::shared_ptr<AudioClip> SoundEngine::clipFor(const QString& path) {
    // Each call makes a clip with its own voice, while clips of one path share the slot the cache
    // keeps for it.
    return std::make_shared<SampleClip>(m_playback, m_samples->slotFor(path));
}

void SoundEngine::prefetch(const QString& path) {
    // The returned slot can be dropped, since the cache holds its own reference.
    m_samples->slotFor(path);
}

void SoundEngine::wake() {
    m_playback->wake();
}

void SoundEngine::closeIfIdle() {
    m_playback->closeIfIdle();
}

bool SoundEngine::deviceOpen() const {
    return m_playback->deviceOpen();
}

void SoundEngine::settle() {
    m_samples->settle();
    m_playback->settle();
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
