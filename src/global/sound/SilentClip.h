// Strumvalen Guitar - the clip of a sound that cannot play.
#pragma once

#include "global/sound/AudioClip.h"

/// Handed out for a sound that cannot play, so callers never test for a missing clip.
class SilentClip : public AudioClip {
public:
    void play() override {}
    void playAfter(std::chrono::milliseconds) override {}
    void loop() override {}
    void stop() override {}
};
