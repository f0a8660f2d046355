// Strumvalen Guitar - the seam between the playback and the sound output.
#pragma once

class Mixer;

/// A sound output that pulls buffers from a mixer on its own thread. `Playback` calls `open`, `close` and
/// `pause` from its device thread and `lock`/`unlock` from any thread; the program uses SDL's output,
/// tests a device they drive by hand.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Opens the output paused, with buffers to be filled by `mixer`; false when none opens. May take a while
    /// (a sound server answers in milliseconds, a busy one later).
    virtual bool open(Mixer& mixer) = 0;
    /// Starts asking the mixer for buffers.
    virtual void resume() = 0;
    /// Stops asking; when this returns the mixer is no longer in use by the output's thread.
    virtual void pause() = 0;
    virtual void close() = 0;
    /// Called on the thread that opens and closes the device just before it ends, so the output can free what
    /// it keeps for that thread.
    virtual void threadEnds() {}

    /// Holds the output's thread out of the mixer while the device runs.
    virtual void lock() = 0;
    virtual void unlock() = 0;

    /// The format of the last device opened; 0 before any opened.
    virtual int rate() const = 0;
    virtual int channels() const = 0;
    virtual int bufferFrames() const = 0;
};
