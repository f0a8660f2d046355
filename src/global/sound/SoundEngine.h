// Strumvalen Guitar - the sound engine: decoded samples, the mixer and the output device.
#pragma once

#include "global/sound/SoundOptions.h"

#include <QString>

#include <cstdint>
#include <memory>

class AudioClip;
class Playback;
class SampleCache;

/// Turns sample files into clips that play through one mixer on the sound device. The program uses the one
/// `instance()`; tests and measurements make their own with other options (each starts and ends SDL's audio
/// subsystem, so the environment that picks SDL's driver is read anew).
class SoundEngine {
public:
    static SoundEngine& instance();

    explicit SoundEngine(const SoundOptions& options = SoundOptions());
    ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    /// A new clip for the .au file at `path`, or nullptr when it cannot be decoded. The decoded samples
    /// are cached and shared by every clip of the same file.
    std::shared_ptr<AudioClip> clipFor(const QString& path);

    /// The device as it is now, for tests and measurements. It opens with the first sound played.
    bool deviceOpen() const;
    int deviceRate() const;
    int deviceChannels() const;
    int bufferFrames() const;
    /// Frames the mixer has rendered so far: a sound played now starts at this frame or, if the audio thread
    /// was about to ask for a buffer, one buffer later.
    std::uint64_t framesRendered() const;

private:
    std::unique_ptr<SampleCache> m_samples;
    std::shared_ptr<Playback> m_playback; // clips hold it weakly, so a clip may outlive its engine
};
