#include "global/sound/SoundEngine.h"

#include "global/sound/AudioClip.h"

SoundEngine& SoundEngine::instance() {
    static SoundEngine engine;
    return engine;
}

std::shared_ptr<AudioClip> SoundEngine::clipFor(const QString&) {
    return nullptr;
}
