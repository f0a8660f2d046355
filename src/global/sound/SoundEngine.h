// Strumvalen Guitar - the sound engine: decoded samples, the mixer and the output device.
#pragma once

#include <QString>

#include <memory>

class AudioClip;

/// Turns sample files into clips that play through one mixer on the sound device.
class SoundEngine {
public:
    static SoundEngine& instance();

    /// A new clip for the .au file at `path`, or nullptr when it cannot be decoded. The decoded samples
    /// are cached and shared by every clip of the same file.
    std::shared_ptr<AudioClip> clipFor(const QString& path);
};
