// When the sound device is open: the idle policy on a fake clock, with a device the test drives by hand and
// whose every buffer is recorded.
#include "global/sound/Playback.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

/// What the device under the playback did, and the buffers it rendered. The test renders by calling
/// `render`, as the audio thread would; opening can be held until the test lets it finish, or fail.
class RecordingOutput {
public:
    /// A device for the playback; `this` must outlive it.
    std::unique_ptr<SoundDevice> device();

    /// Renders `frames` frames through the mixer if the device runs; false when it does not.
    bool render(int frames) {
        std::lock_guard lock(m_mixerLock);
        if (!m_running)
            return false;
        std::vector<float> buffer(static_cast<std::size_t>(frames) * 2);
        m_mixer->render(buffer.data(), frames);
        recording.insert(recording.end(), buffer.begin(), buffer.end());
        return true;
    }

    void holdOpens() {
        std::lock_guard lock(m_state);
        m_hold = true;
    }
    void releaseOpens() {
        {
            std::lock_guard lock(m_state);
            m_hold = false;
        }
        m_changed.notify_all();
    }
    /// Waits until an open is under way and held.
    void waitUntilOpening() {
        std::unique_lock lock(m_state);
        m_changed.wait(lock, [this] { return m_opening; });
    }
    void failOpens(bool fail) {
        std::lock_guard lock(m_state);
        m_fail = fail;
    }
    int opens() {
        std::lock_guard lock(m_state);
        return m_opens;
    }
    int closes() {
        std::lock_guard lock(m_state);
        return m_closes;
    }

    std::vector<float> recording; // interleaved stereo

private:
    friend class Device;

    std::mutex m_state;
    std::condition_variable m_changed;
    bool m_hold = false;
    bool m_opening = false;
    bool m_fail = false;
    int m_opens = 0;
    int m_closes = 0;

    std::mutex m_mixerLock; // the device lock: held while rendering
    Mixer* m_mixer = nullptr;
    bool m_running = false;
};

class Device : public SoundDevice {
public:
    explicit Device(RecordingOutput& output) : m_output(output) {}

    bool open(Mixer& mixer) override {
        std::unique_lock lock(m_output.m_state);
        ++m_output.m_opens;
        m_output.m_opening = true;
        m_output.m_changed.notify_all();
        m_output.m_changed.wait(lock, [this] { return !m_output.m_hold; });
        m_output.m_opening = false;
        if (m_output.m_fail)
            return false;
        std::lock_guard mixerLock(m_output.m_mixerLock);
        m_output.m_mixer = &mixer;
        m_open = true;
        return true;
    }
    void resume() override {
        std::lock_guard lock(m_output.m_mixerLock);
        m_output.m_running = m_open;
    }
    void pause() override {
        std::lock_guard lock(m_output.m_mixerLock);
        m_output.m_running = false;
    }
    void close() override {
        if (!m_open)
            return;
        m_open = false;
        std::lock_guard lock(m_output.m_state);
        ++m_output.m_closes;
    }
    void lock() override { m_output.m_mixerLock.lock(); }
    void unlock() override { m_output.m_mixerLock.unlock(); }
    int rate() const override { return 48000; }
    int channels() const override { return 2; }
    int bufferFrames() const override { return 256; }

private:
    RecordingOutput& m_output;
    bool m_open = false; // touched by the playback's device thread only
};

std::unique_ptr<SoundDevice> RecordingOutput::device() {
    return std::make_unique<Device>(*this);
}

/// Frame i of a ramp: rising by 0.0005 a frame from 0.0005, starting again every 1000 frames; below the
/// limiter's knee, so it reaches the output only scaled by the voice gain (`heard`).
float rampAt(std::size_t frame) {
    return 0.0005f * static_cast<float>(frame % 1000 + 1);
}

float heard(std::size_t frame) {
    return Mixer::VOICE_GAIN * rampAt(frame);
}

/// A mono 48 kHz ramp: each of its first 1000 frames tells where in the sound it is.
std::shared_ptr<const SampleSlot> ramp(int frames) {
    Sample sample;
    sample.rate = 48000;
    sample.channels = 1;
    for (int i = 0; i < frames; ++i)
        sample.data.push_back(rampAt(static_cast<std::size_t>(i)));
    return std::make_shared<SampleSlot>(std::move(sample));
}

class PlaybackTest : public ::testing::Test {
protected:
    PlaybackTest() {
        options.idleClose = std::chrono::milliseconds(5000);
        options.idleCheckEvery = std::chrono::milliseconds(0); // only when the test asks, on its clock
        options.retryAfterFailure = std::chrono::milliseconds(10000);
    }

    Playback& make() {
        playback = std::make_unique<Playback>(options, output.device(), clock);
        return *playback;
    }

    /// Lets `ms` pass on the clock, then has the playback look whether it is idle.
    void idleFor(int ms) {
        clock.advance(ms);
        playback->closeIfIdle();
        playback->settle();
    }

    FakeClock clock;
    SoundOptions options;
    RecordingOutput output;
    std::unique_ptr<Playback> playback; // last: its device refers to `output`
};

TEST_F(PlaybackTest, PointerActivityOpensTheDeviceAndQuietClosesIt) {
    Playback& sound = make();
    sound.settle();
    EXPECT_FALSE(sound.deviceOpen()) << "nothing asked for the device yet";
    EXPECT_EQ(output.opens(), 0);

    sound.wake();
    sound.settle();
    ASSERT_TRUE(sound.deviceOpen());
    idleFor(4999);
    EXPECT_TRUE(sound.deviceOpen()) << "closed before the quiet time was over";

    sound.wake(); // the pointer moved again: the quiet time starts over
    idleFor(4999);
    EXPECT_TRUE(sound.deviceOpen());
    idleFor(1);
    EXPECT_FALSE(sound.deviceOpen());
    EXPECT_EQ(output.closes(), 1);

    sound.wake();
    sound.settle();
    EXPECT_TRUE(sound.deviceOpen()) << "the pointer entering again opens it";
    EXPECT_EQ(output.opens(), 2);
}

TEST_F(PlaybackTest, ASoundKeepsTheDeviceOpenUntilItEndsAndTheQuietTimeIsOver) {
    Playback& sound = make();
    sound.start({}, ramp(48000), false); // a programmatic sound opens the device by itself
    sound.settle();
    ASSERT_TRUE(sound.deviceOpen());
    ASSERT_TRUE(output.render(256));

    idleFor(10000);
    EXPECT_TRUE(sound.deviceOpen()) << "closed while the sound was still ringing";
    for (int buffer = 0; buffer < 200; ++buffer)
        output.render(256); // past the end of the sound
    idleFor(4999);
    EXPECT_TRUE(sound.deviceOpen()) << "the quiet time counts from the last time something sounded";
    idleFor(1);
    EXPECT_FALSE(sound.deviceOpen());
}

TEST_F(PlaybackTest, ASoundAskedForWhileTheDeviceOpensPlaysWholeFromItsStart) {
    Playback& sound = make();
    output.holdOpens();
    sound.wake();
    output.waitUntilOpening();

    // The open is held, yet the start returns: nothing here waits for the device.
    EXPECT_TRUE(sound.start({}, ramp(1000), false).voice >= 0);
    EXPECT_FALSE(sound.deviceOpen());
    output.releaseOpens();
    sound.settle();
    ASSERT_TRUE(sound.deviceOpen());

    ASSERT_TRUE(output.render(1200));
    ASSERT_EQ(output.recording.size(), 2400U);
    for (std::size_t frame = 0; frame < 1000; ++frame)
        ASSERT_FLOAT_EQ(output.recording[2 * frame], heard(frame)) << "frame " << frame;
    EXPECT_EQ(output.recording[2 * 1000], 0.0f);
    EXPECT_EQ(output.opens(), 1);
}

TEST_F(PlaybackTest, ASoundAskedForWhileTheDeviceClosesOpensItAgain) {
    Playback& sound = make();
    sound.wake();
    sound.settle();
    clock.advance(5000);
    sound.closeIfIdle();
    sound.start({}, ramp(100), false); // may come before, during or after the close: it sounds in any case
    sound.settle();
    ASSERT_TRUE(sound.deviceOpen());
    ASSERT_TRUE(output.render(256));
    EXPECT_FLOAT_EQ(output.recording[0], heard(0));
}

TEST_F(PlaybackTest, AFailedOpenIsSilentAndTriedAgainOnlyAfterAWhile) {
    output.failOpens(true);
    Playback& sound = make();
    sound.start({}, ramp(100), false);
    sound.settle();
    EXPECT_FALSE(sound.deviceOpen());
    EXPECT_EQ(output.opens(), 1);

    // The pointer keeps moving and sounds keep being asked for: none of that tries the device again yet.
    for (int i = 0; i < 50; ++i) {
        clock.advance(100);
        sound.wake();
        EXPECT_EQ(sound.start({}, ramp(100), false).voice, -1);
    }
    sound.settle();
    EXPECT_EQ(output.opens(), 1);

    output.failOpens(false);
    clock.advance(5000);
    sound.start({}, ramp(100), false);
    sound.settle();
    ASSERT_TRUE(sound.deviceOpen());
    EXPECT_EQ(output.opens(), 2);
    ASSERT_TRUE(output.render(256));
    EXPECT_FLOAT_EQ(output.recording[0], heard(0)) << "only the sound asked for after the retry plays";
    EXPECT_FLOAT_EQ(output.recording[2 * 99], heard(99));
}

TEST_F(PlaybackTest, KeptOpenWhenTheIdleTimeIsZero) {
    options.idleClose = std::chrono::milliseconds(0);
    Playback& sound = make();
    sound.wake();
    sound.settle();
    idleFor(3'600'000);
    EXPECT_TRUE(sound.deviceOpen());
}

} // namespace
