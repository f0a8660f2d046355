// The mixer on its own: resampling keeps the pitch, each voice is scaled by the voice gain and the sum never
// passes full scale, voices start late when asked, are damped when stopped, restart as clips expect, wait for a
// sound still being decoded, and nothing unplayable reaches the output.
#include "global/sound/Mixer.h"

#include "SoundFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The wave starts at phase zero and its length is rounded to whole frames. Rate and frequency stay
// separate from the device, so one pitch can be offered at several source rates.
std::shared_ptr<const SampleSlot> sineSample(int rate, double frequency, double seconds, double amplitude = 0.5) {
    Sample sample;
    sample.rate = rate;
    sample.channels = 1;
    sample.data.resize(static_cast<std::size_t>(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < sample.data.size(); ++i)
        sample.data[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate));
    return std::make_shared<SampleSlot>(std::move(sample));
}

// `frame` must hold one value per channel, since it is repeated as it stands into interleaved
// data. The rate is fixed at 48000, which lets tests on a 48 kHz mixer expect exact values without
// resampling. Zero `frames` gives a sample with no data.
Sample constant(int channels, std::vector<float> frame, std::size_t frames) {
    Sample sample;
    sample.rate = 48000;
    sample.channels = channels;
    for (std::size_t i = 0; i < frames; ++i)
        sample.data.insert(sample.data.end(), frame.begin(), frame.end());
    return sample;
}

std::shared_ptr<const SampleSlot> constantSample(int channels, std::vector<float> frame, std::size_t frames) {
    return std::make_shared<SampleSlot>(constant(channels, std::move(frame), frames));
}

/// `x` as one voice puts it into the sum.
float gained(float x) {
    return Mixer::VOICE_GAIN * x;
}

// The buffer holds one float per channel and frame, interleaved, so 64 frames from a stereo mixer
// give 128 values. Each call moves the mixer's voices on, even where a test drops the result.
std::vector<float> render(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames * mixer.channels()));
    mixer.render(out.data(), frames);
    return out;
}

// If source frames were played one for one, 441 Hz recorded at 22050 would come out of a 48000
// device as 441 * 48000 / 22050 = 960 Hz. The source lasts one second and half a second is
// rendered, so the voice cannot end inside the measured stretch.
TEST(MixerTest, ResamplingKeepsThePitch) {
    struct Case {
        const char* name;
        int sourceRate;
        int deviceRate;
    };
    const Case cases[] = {
        {"program samples on a 48 kHz device", 22050, 48000},
        {"44.1 kHz file on a 48 kHz device", 44100, 48000},
        {"48 kHz file on a 44.1 kHz device", 48000, 44100},
        {"96 kHz file on a 48 kHz device", 96000, 48000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer(c.deviceRate, 1);
        mixer.start({}, sineSample(c.sourceRate, 441.0, 1.0), false);
        const auto out = render(mixer, c.deviceRate / 2);
        EXPECT_NEAR(measuredFrequency(out, c.deviceRate), 441.0, 0.5);
        // The counter runs in device frames, not source frames: 24000 for half a second at 48 kHz,
        // whatever the rate of the file.
        EXPECT_EQ(mixer.framesRendered(), static_cast<std::uint64_t>(c.deviceRate / 2));
    }
}

TEST(MixerTest, SumBendsBelowFullScaleInsteadOfWrapping) {
    struct Case {
        const char* name;
        int voices;
        float level;
        float lowest; // every output sample lies in [lowest, highest]
        float highest;
    };
    // Where `lowest` equals `highest`, the output must match exactly, which shows that a lone
    // voice is left alone by the limiter. The other cases only bound the bent sum. The negative
    // case checks that the curve bends the same way on both sides of zero.
    const Case cases[] = {
        {"one voice at full scale only loses the voice gain", 1, 1.0f, gained(1.0f), gained(1.0f)},
        {"a sum past the knee bends", 4, 1.0f, Mixer::LIMITER_KNEE, 1.0f},
        {"every voice at full scale", Mixer::VOICES, 1.0f, 0.99f, 1.0f},
        {"every voice at negative full scale", Mixer::VOICES, -1.0f, -1.0f, -0.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer(48000, 2);
        for (int v = 0; v < c.voices; ++v)
            mixer.start({}, constantSample(1, {c.level}, 1000), false);
        for (const float value : render(mixer, 256)) {
            EXPECT_GE(value, c.lowest);
            EXPECT_LE(value, c.highest);
        }
    }
}

TEST(MixerTest, ChannelsAreMixedUpAndDown) {
    struct Case {
        const char* name;
        int sourceChannels;
        std::vector<float> sourceFrame;
        int deviceChannels;
        std::vector<float> deviceFrame;
    };
    const Case cases[] = {
        {"mono source on both stereo channels", 1, {0.25f}, 2, {gained(0.25f), gained(0.25f)}},
        {"stereo source keeps its sides", 2, {0.5f, -0.25f}, 2, {gained(0.5f), gained(-0.25f)}},
        {"stereo source averaged on a mono device", 2, {0.5f, -0.25f}, 1, {0.5f * (gained(0.5f) + gained(-0.25f))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer(48000, c.deviceChannels);
        mixer.start({}, constantSample(c.sourceChannels, c.sourceFrame, 100), false);
        const auto out = render(mixer, 4);
        // Only the last frame is compared. The source is constant and already at the device rate,
        // so the values can be compared exactly.
        EXPECT_EQ(std::vector<float>(out.end() - c.deviceChannels, out.end()), c.deviceFrame);
    }
}

// Both sources are constant and last 48000 frames, longer than the 16064 rendered here. A change
// in the output can therefore only come from the damping, not from a sound ending.
TEST(MixerTest, StopDampsOneVoiceAndLeavesTheOther) {
    Mixer mixer(48000, 1);
    const Mixer::Ticket stopped = mixer.start({}, constantSample(1, {0.25f}, 48000), false);
    const Mixer::Ticket kept = mixer.start({}, constantSample(1, {0.5f}, 48000), false);
    // The voice has to be sounding before it is stopped, so that the release starts from a level
    // already heard.
    render(mixer, 64);
    mixer.stop(stopped);
    // 14400 frames are 300 ms at 48 kHz. The checks at 5, 100 and 250 ms below lie inside that
    // time, and the render of 16000 frames reaches past it.
    ASSERT_EQ(mixer.dampFrames(), 14400);
    const auto out = render(mixer, 16000);
    // Subtracting the constant level of the kept voice leaves the stopped one alone. At 48 frames
    // per millisecond, 100 ms reads frame 4800.
    const auto damped = [&](int ms) {
        return out[static_cast<std::size_t>(48 * ms)] - gained(0.5f);
    };
    EXPECT_FLOAT_EQ(damped(0), gained(0.25f)) << "the damping starts from where the voice was";
    EXPECT_GT(damped(5), 0.8f * gained(0.25f)) << "a release is no cut";
    EXPECT_LT(damped(100), 0.2f * gained(0.25f));
    EXPECT_GT(damped(100), 0.0f);
    EXPECT_LT(damped(250), 0.01f * gained(0.25f));
    // From the end of the damping the comparison is exact: the stopped voice must be gone, not
    // merely too quiet to hear.
    for (std::size_t i = 14400; i < out.size(); ++i)
        ASSERT_EQ(out[i], gained(0.5f)) << "frame " << i;
    EXPECT_FALSE(mixer.isPlaying(stopped));
    EXPECT_TRUE(mixer.isPlaying(kept));
    mixer.stop(stopped); // a stale ticket stops nothing
    EXPECT_TRUE(mixer.isPlaying(kept));
}

// Frame i of the ramp holds (i + 1) / 2000, so a value in the output tells which source frame was
// played. It starts above zero, which sets its first frame apart from the silence before it.
TEST(MixerTest, ADelayedVoiceStartsItsSoundThatManyFramesLater) {
    Sample rising;
    rising.rate = 48000;
    rising.channels = 1;
    for (int i = 1; i <= 1000; ++i)
        rising.data.push_back(static_cast<float>(i) / 2000.0f);
    const auto ramp = std::make_shared<SampleSlot>(std::move(rising));
    Mixer mixer(48000, 1);
    // 20 ms at 48 frames per millisecond make 960 frames.
    EXPECT_EQ(mixer.framesIn(20), 960);
    mixer.start({}, ramp, false, 300); // across buffers of 256
    const Mixer::Ticket stopped = mixer.start({}, ramp, false, 400);
    mixer.stop(stopped); // released before it sounded: it still sounds, damped from its start
    // The start at frame 300 falls 44 frames into the second buffer, so the remaining delay must
    // carry over from one render to the next.
    auto out = render(mixer, 256);
    const auto more = render(mixer, 256);
    out.insert(out.end(), more.begin(), more.end());
    for (std::size_t i = 0; i < 300; ++i)
        ASSERT_EQ(out[i], 0.0f) << "frame " << i;
    EXPECT_EQ(out[300], gained(0.0005f));
    EXPECT_EQ(out[399], gained(0.05f));
    // The first voice has reached its 101st frame, 101 / 2000 = 0.0505, while the second plays its
    // first, 0.0005. That one is still at full level, as its damping begins only here.
    EXPECT_EQ(out[400], gained(0.0505f) + gained(0.0005f));
    // Only 112 frames of the second voice have been rendered, far fewer than its damping takes.
    EXPECT_TRUE(mixer.isPlaying(stopped));
}

TEST(MixerTest, StartingAPlayingVoiceAgainRestartsIt) {
    Sample rising;
    rising.rate = 48000;
    rising.channels = 1;
    for (int i = 0; i < 1000; ++i)
        rising.data.push_back(static_cast<float>(i) / 2000.0f);
    const auto ramp = std::make_shared<SampleSlot>(std::move(rising));
    Mixer mixer(48000, 1);
    Mixer::Ticket ticket = mixer.start({}, ramp, false);
    render(mixer, 300);
    // Passing the ticket of a playing voice reuses that voice instead of adding one, hence the
    // count of 1 below. The returned ticket replaces the old one.
    ticket = mixer.start(ticket, ramp, false);
    EXPECT_EQ(mixer.playingVoices(), 1);
    // Going on from frame 300 would give 0.15 before the gain. The values 0 and 0.0005 show that
    // the ramp is back at its start.
    EXPECT_EQ(render(mixer, 2), (std::vector<float>{0.0f, gained(0.0005f)}));
}

// After 1000 frames the 100-frame sound has ended and freed its voice, while the looping one has
// gone round ten times and still holds its own.
TEST(MixerTest, VoicesEndLoopOrAreTakenOver) {
    Mixer mixer(48000, 1);
    const Mixer::Ticket once = mixer.start({}, constantSample(1, {0.1f}, 100), false);
    const Mixer::Ticket looping = mixer.start({}, constantSample(1, {0.1f}, 100), true);
    render(mixer, 1000);
    EXPECT_FALSE(mixer.isPlaying(once));
    EXPECT_TRUE(mixer.isPlaying(looping));

    // One voice is still taken by the loop, so the last of these starts finds none free and must
    // take one over. The new sounds are silent yet count as playing: a voice ends with its data,
    // not with its level.
    for (int v = 0; v < Mixer::VOICES; ++v)
        mixer.start({}, constantSample(1, {0.0f}, 100), false);
    EXPECT_EQ(mixer.playingVoices(), Mixer::VOICES);
    EXPECT_FALSE(mixer.isPlaying(looping)); // the oldest voice made room
}

TEST(MixerTest, AVoiceWaitsForItsSoundAndThenPlaysItFromTheStart) {
    Mixer mixer(48000, 1);
    auto loading = std::make_shared<SampleSlot>();
    const Mixer::Ticket waiting = mixer.start({}, loading, false);
    mixer.start({}, constantSample(1, {0.25f}, 10000), false);
    EXPECT_EQ(render(mixer, 256), std::vector<float>(256, gained(0.25f))) << "the other voice plays on meanwhile";
    EXPECT_TRUE(mixer.isPlaying(waiting));
    // A waiting voice counts as playing but not as sounding.
    EXPECT_EQ(mixer.soundingVoices(), 1);

    // The mixer already holds this slot, so filling it is enough and no second start is needed.
    // The 256 frames that passed meanwhile must not be skipped: all 100 frames are expected, then
    // the other voice alone.
    loading->fill(constant(1, {0.5f}, 100));
    const auto out = render(mixer, 256);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 100), std::vector<float>(100, gained(0.5f) + gained(0.25f)))
        << "cut short";
    EXPECT_EQ(out[100], gained(0.25f));

    // A file that fails ends its voice; a voice stopped before its sound came never sounds.
    auto failing = std::make_shared<SampleSlot>();
    auto late = std::make_shared<SampleSlot>();
    const Mixer::Ticket failed = mixer.start({}, failing, false);
    const Mixer::Ticket stopped = mixer.start({}, late, false);
    mixer.stop(stopped);
    failing->fail();
    // One frame lets the mixer meet the failed slot and the stopped voice before `late` is filled.
    // The fill then comes too late to make that voice sound.
    render(mixer, 1);
    late->fill(constant(1, {0.5f}, 100));
    EXPECT_EQ(render(mixer, 4), std::vector<float>(4, gained(0.25f)));
    EXPECT_FALSE(mixer.isPlaying(failed));
    EXPECT_FALSE(mixer.isPlaying(stopped));
}

// The slot judges a sample when it is built, so a bad one is `Failed` before the mixer sees it. A
// single NaN added to the sum would spoil the other voice too, which is why that voice is rendered
// alongside and compared exactly.
TEST(MixerTest, SoundsThatCannotBeMixedAreRefusedAndTheOutputStaysFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Sample sample;
    };
    // In the case beyond full scale only the second channel is out of range, so a check of the
    // first channel alone would miss it.
    const Case cases[] = {
        {"not a number", constant(1, {nan}, 100)},
        {"infinite", constant(1, {-infinity}, 100)},
        {"beyond full scale", constant(2, {0.5f, 1.5f}, 100)},
        {"no frames", constant(1, {0.5f}, 0)},
        {"no rate", Sample{0, 1, {0.5f}, {}, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto slot = std::make_shared<SampleSlot>(c.sample);
        EXPECT_EQ(slot->state(), SampleSlot::State::Failed);
        Mixer mixer(48000, 2);
        mixer.start({}, constantSample(1, {0.25f}, 1000), false);
        mixer.start({}, slot, false);
        EXPECT_EQ(render(mixer, 64), std::vector<float>(128, gained(0.25f))) << "the other voice was spoilt";
    }
    // The limiter is a second guard behind the slot's check: NaN becomes silence and infinity
    // becomes full scale.
    EXPECT_EQ(Mixer::limit(nan), 0.0f);
    EXPECT_EQ(Mixer::limit(infinity), 1.0f);
}

// With this table a code stands for (code - 128) / 256, so 0, 255, 128 and 192 become -0.5,
// 127/256, 0 and 0.25. The codes are interleaved like float data, two for each stereo frame.
TEST(MixerTest, EightBitCodesAreDecodedThroughTheirTable) {
    std::array<float, 256> table{};
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = (static_cast<float>(code) - 128.0f) / 256.0f;
    Sample codes;
    codes.rate = 48000;
    codes.channels = 2;
    codes.codes = {0, 255, 128, 192};
    // The sample keeps only a pointer to the table, so the array must live as long as the mixer
    // may read the sample.
    codes.table = table.data();
    Mixer mixer(48000, 2);
    mixer.start({}, std::make_shared<SampleSlot>(std::move(codes)), false);
    const auto out = render(mixer, 2);
    EXPECT_EQ(out, (std::vector<float>{gained(-0.5f), gained(127.0f / 256.0f), 0.0f, gained(0.25f)}));
}

} // namespace
