// Strumvalen Guitar - how the sound engine uses the sound device.
#pragma once

#include <chrono>

/// Settings of the sound output. The program uses the defaults; tests and measurements change them.
struct SoundOptions {
    /// Asked for when the device cannot tell its own rate; the device may answer with another.
    int preferredRate = 48000;
    /// Frames per device buffer: 256 frames are about 5 ms at 48 kHz, the delay between a press and its sound.
    int bufferFrames = 256;
    /// When positive, the device is closed after this long without a sound and opened again by the next one.
    /// The program keeps it open (zero): opening a stream on a sound server takes 3-7 ms and a server that has
    /// gone idle may hold a new stream much longer, so a first note after a pause would come late.
    std::chrono::milliseconds idleClose{0};
    /// After a failed open, plays stay silent this long before the device is tried again.
    std::chrono::milliseconds retryAfterFailure{10000};
};
