// Strumvalen Guitar - a sound that can be played, looped and stopped.
#pragma once

#include <chrono>

/// One sound of the program. Many clips may play at once; `play` always starts from the beginning.
class AudioClip {
public:
    virtual ~AudioClip() = default;

    virtual void play() = 0;
    /// `play`, sounding `delay` later: counted on the sound device, so the notes of a strum keep their
    /// spacing exactly however the program is busy.
    virtual void playAfter(std::chrono::milliseconds delay) = 0;
    virtual void loop() = 0;
    virtual void stop() = 0;
};
