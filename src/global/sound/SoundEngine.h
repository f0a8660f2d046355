// Strumvalen Guitar - the sound engine: decoded samples, the mixer and the output device.
#pragma once

#include "global/sound/SoundOptions.h"

#include <QString>

#include <cstdint>
#include <memory>

class AudioClip;
class Clock;
class Playback;
class SampleCache;
class SoundDevice;

/// Turns sample files into clips that play through one mixer on the sound device. The program uses the one
/// `instance()`; tests and measurements make their own with other options, devices or clocks (each engine on
/// SDL starts and ends SDL's audio subsystem, so the environment that picks SDL's driver is read anew).
///
/// Nothing here waits for a file or for the sound device: files are decoded and the device is opened and
/// closed on threads of the engine's own.
class SoundEngine {
public:
    static SoundEngine& instance();
    /// The options `instance()` is made with, for tests and measurements; only before its first use.
    static void setInstanceOptions(const SoundOptions& options);

    /// An engine on SDL's sound output, timed by the steady clock.
    explicit SoundEngine(const SoundOptions& options = SoundOptions());
    /// An engine on `device`, timed by `clock` (not owned; it must outlive the engine).
    SoundEngine(const SoundOptions& options, std::unique_ptr<SoundDevice> device, const Clock& clock);
    ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    /// A new clip for the sound file at `path`. The file is decoded in the background the first time it is
    /// asked for and shared by every clip of it; a clip of a file that cannot be decoded is silent.
    std::shared_ptr<AudioClip> clipFor(const QString& path);
    /// Decodes the sound file at `path` in the background, so a clip of it sounds at once when played.
    void prefetch(const QString& path);

    /// The pointer is over one of the program's windows, or a sound is coming: opens the device in the
    /// background if it is closed and keeps it open for another idle spell.
    void wake();
    /// Closes the device if it has been idle long enough; the engine does this by itself every
    /// `SoundOptions::idleCheckEvery`.
    void closeIfIdle();

    /// The device as it is now, for tests and measurements.
    bool deviceOpen() const;
    /// Waits until every file asked for is decoded (or failed) and the device is neither opening nor closing.
    void settle();
    int deviceRate() const;
    int deviceChannels() const;
    int bufferFrames() const;
    /// Frames the mixer has rendered so far: a sound played now starts at this frame or, if the audio thread
    /// was about to ask for a buffer, one buffer later; when the device is closed, with its first buffer.
    std::uint64_t framesRendered() const;

private:
    std::unique_ptr<SampleCache> m_samples;
    std::shared_ptr<Playback> m_playback; // clips hold it weakly, so a clip may outlive its engine
};
