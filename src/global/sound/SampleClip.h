// Strumvalen Guitar - a clip that plays a decoded sample.
#pragma once

#include "global/sound/AudioClip.h"
#include "global/sound/Mixer.h"

#include <memory>

class Playback;
class SampleSlot;

/// A clip of one sound file. It owns at most one voice: `play` starts it over from the beginning, `loop`
/// repeats it until `stop`. A clip let go while playing rings on to the end of its sound; a loop ends with
/// its clip, since nothing could stop it any more. A clip played before its file is decoded sounds as soon
/// as it is; one whose file cannot be decoded is silent, as is one whose engine is gone.
class SampleClip : public AudioClip {
public:
    SampleClip(std::weak_ptr<Playback> playback, std::shared_ptr<const SampleSlot> slot);
    ~SampleClip() override;
    SampleClip(const SampleClip&) = delete;
    SampleClip& operator=(const SampleClip&) = delete;

    void play() override;
    void playAfter(std::chrono::milliseconds delay) override;
    void loop() override;
    void stop() override;

private:
    void start(bool looping, std::chrono::milliseconds delay = {});

    std::weak_ptr<Playback> m_playback;
    std::shared_ptr<const SampleSlot> m_slot;
    Mixer::Ticket m_voice;
    bool m_looping = false;
};
