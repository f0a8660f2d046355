// Strumvalen Guitar - how the sound engine uses the sound device.
#pragma once

#include <chrono>

/// Settings of the sound output. The program uses the defaults; tests and measurements change them.
struct SoundOptions {
    /// Asked for when the device cannot tell its own rate; the device may answer with another.
    int preferredRate = 48000;
    /// Frames per device buffer: 256 frames are about 5 ms at 48 kHz, the delay between a press and its sound.
    int bufferFrames = 256;
    /// The device is closed after this long with nothing sounding and no pointer over the program's windows,
    /// and opened again by the next pointer movement or sound. An open device costs processor time in the
    /// program and in the sound server even while silent; only a closed one costs nothing. Zero keeps it open.
    std::chrono::milliseconds idleClose{5000};
    /// How often the device's thread looks whether the device has been idle long enough. Zero: never on its
    /// own, only when `Playback::closeIfIdle` is called (tests drive it with their own clock).
    std::chrono::milliseconds idleCheckEvery{1000};
    /// After a failed open, sounds stay silent this long before the device is tried again.
    std::chrono::milliseconds retryAfterFailure{10000};
};
