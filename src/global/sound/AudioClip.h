// Strumvalen Guitar - a sound that can be played, looped and stopped.
#pragma once

/// One sound of the program. Many clips may play at once; `play` always starts from the beginning.
class AudioClip {
public:
    virtual ~AudioClip() = default;

    virtual void play() = 0;
    virtual void loop() = 0;
    virtual void stop() = 0;
};
