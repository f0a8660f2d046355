// The whole output path on SDL's disk driver: what a clip does is read back from the stream the device wrote.
// Expected onsets are placed by the frames the mixer had rendered, never by elapsed time: the disk driver
// does not keep to the wall clock.
#include "global/sound/AudioClip.h"
#include "global/sound/Mixer.h"
#include "global/sound/SoundEngine.h"

#include "SoundFixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

constexpr float ONSET_LEVEL = 0.1f * Mixer::VOICE_GAIN; // every fixture starts at 0.25 or louder
constexpr float SILENCE_LEVEL = 1e-4f;
/// Frames of a stopped clip's damping at 48 kHz.
constexpr std::ptrdiff_t DAMPED = Mixer::DAMP_MS * 48;

/// A fixture's amplitude as the mix puts it out.
double mixed(double amplitude) {
    return Mixer::VOICE_GAIN * amplitude;
}

/// Runs SDL's disk driver into a private file, so tests running side by side never share a recording.
class DiskOutputTest : public ::testing::Test {
protected:
    DiskOutputTest() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath(QStringLiteral("out.raw"))));
    }

    ~DiskOutputTest() override {
        engine.reset();
        qputenv("SDL_AUDIODRIVER", "dummy");
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    /// An engine that keeps its device open unless `idleClose` says otherwise.
    SoundEngine& startEngine(std::chrono::milliseconds idleClose = 0ms) {
        SoundOptions options;
        options.idleClose = idleClose;
        options.idleCheckEvery = 10ms;
        engine = std::make_unique<SoundEngine>(options);
        return *engine;
    }

    /// A clip of `tone`, decoded by the time it returns, so its first play sounds at once.
    std::shared_ptr<AudioClip> clip(const QString& name, const Tone& tone) {
        const QString path = dir.filePath(name);
        if (!writeTone(path, tone))
            return nullptr;
        auto made = engine->clipFor(path);
        engine->settle();
        return made;
    }

    /// Waits, without a time limit that matters, until the mixer has rendered `frame` frames.
    bool waitUntilRendered(std::uint64_t frame) const {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (engine->framesRendered() < frame) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    /// Closes the device and reads back what it wrote, averaged to mono.
    std::vector<float> recording() {
        rate = engine->deviceRate();
        buffer = engine->bufferFrames();
        const int channels = engine->deviceChannels();
        engine.reset();
        return readRecording(dir.filePath(QStringLiteral("out.raw")), channels);
    }

    /// Frames of silence the device wrote before its first buffer from the mixer, found from the first clip,
    /// which was played with the device closed and so starts at exactly `playedAt`. SDL writes silence while
    /// the device waits to be resumed; that is always whole buffers.
    std::ptrdiff_t leadIn(const std::vector<float>& x, std::uint64_t playedAt) const {
        if (buffer <= 0) {
            ADD_FAILURE() << "the device never opened";
            return 0;
        }
        const std::ptrdiff_t onset = firstAbove(x, ONSET_LEVEL);
        const std::ptrdiff_t silence = onset - static_cast<std::ptrdiff_t>(playedAt);
        EXPECT_GE(onset, 0) << "nothing sounded";
        EXPECT_EQ(silence % buffer, 0) << "the first clip did not start with the device's first buffer";
        return silence;
    }

    QTemporaryDir dir;
    std::unique_ptr<SoundEngine> engine;
    int rate = 0;
    int buffer = 0;
};

TEST_F(DiskOutputTest, ClipSoundsFromTheFrameRenderedWhenPlayedAtItsPitch) {
    SoundEngine& sound = startEngine();
    auto a = clip(QStringLiteral("a.au"), {440.0, 0.5, 0.1, 22050});
    auto b = clip(QStringLiteral("b.au"), {660.0, 0.5, 0.1, 22050});
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(sound.deviceOpen()) << "the device opens with the first sound, not before";

    const std::uint64_t playedA = sound.framesRendered();
    a->play();
    sound.settle();
    ASSERT_TRUE(sound.deviceOpen());
    ASSERT_TRUE(waitUntilRendered(playedA + 9600));
    const std::uint64_t playedB = sound.framesRendered();
    b->play();
    ASSERT_TRUE(waitUntilRendered(playedB + 9600));

    const auto x = recording();
    ASSERT_EQ(rate, 48000);
    const std::ptrdiff_t silence = leadIn(x, playedA);
    const std::ptrdiff_t onsetA = firstAbove(x, ONSET_LEVEL);
    const std::ptrdiff_t onsetB = firstAbove(x, ONSET_LEVEL, static_cast<std::size_t>(onsetA + 6000));
    ASSERT_GE(onsetB, 0);
    EXPECT_GE(onsetB - silence, static_cast<std::ptrdiff_t>(playedB));
    EXPECT_LE(onsetB - silence, static_cast<std::ptrdiff_t>(playedB) + buffer);

    const auto tone = [&](std::ptrdiff_t onset) {
        return std::vector<float>(x.begin() + onset + 240, x.begin() + onset + 4560);
    };
    EXPECT_NEAR(measuredFrequency(tone(onsetA), rate), 440.0, 1.0);
    EXPECT_NEAR(measuredFrequency(tone(onsetB), rate), 660.0, 1.0);
}

TEST_F(DiskOutputTest, ManyLoudClipsMixWithoutPassingFullScale) {
    SoundEngine& sound = startEngine();
    // 375 Hz repeats every 128 frames at 48 kHz, so the clips stay in phase even a buffer apart.
    const Tone loud{375.0, 0.8, 0.2};
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int i = 0; i < 8; ++i) {
        clips.push_back(clip(QStringLiteral("loud.au"), loud));
        ASSERT_TRUE(clips.back());
    }
    for (const auto& each : clips)
        each->play();
    ASSERT_TRUE(waitUntilRendered(sound.framesRendered() + 14400));

    const auto x = recording();
    ASSERT_EQ(rate, 48000);
    float peak = 0.0f;
    for (const float v : x)
        peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.95f) << "the clips sound together";
    EXPECT_LE(peak, 1.0f);
}

TEST_F(DiskOutputTest, StopDampsOneClipFromTheNextBufferAndLeavesTheOther) {
    SoundEngine& sound = startEngine();
    auto a = clip(QStringLiteral("a.au"), {440.0, 0.4, 1.0});
    auto b = clip(QStringLiteral("b.au"), {660.0, 0.4, 1.0});
    ASSERT_TRUE(a && b);
    const std::uint64_t played = sound.framesRendered();
    a->play();
    b->play();
    ASSERT_TRUE(waitUntilRendered(played + 9600));
    const std::uint64_t stoppedAt = sound.framesRendered();
    a->stop();
    ASSERT_TRUE(waitUntilRendered(stoppedAt + DAMPED + 9600));

    const auto x = recording();
    ASSERT_EQ(rate, 48000);
    const std::ptrdiff_t silence = leadIn(x, played);
    // 4800 frames hold whole periods of both tones, so each one's level is measured without the other.
    const auto before = static_cast<std::size_t>(silence + static_cast<std::ptrdiff_t>(stoppedAt) - 4800);
    const auto after = static_cast<std::size_t>(silence + static_cast<std::ptrdiff_t>(stoppedAt) + buffer + DAMPED);
    EXPECT_NEAR(toneAmplitude(x, before, 4800, 440.0, rate), mixed(0.4), 0.01 * mixed(1.0));
    EXPECT_LT(toneAmplitude(x, after, 4800, 440.0, rate), 0.001 * mixed(1.0));
    EXPECT_NEAR(toneAmplitude(x, before, 4800, 660.0, rate), mixed(0.4), 0.01 * mixed(1.0));
    EXPECT_NEAR(toneAmplitude(x, after, 4800, 660.0, rate), mixed(0.4), 0.01 * mixed(1.0));
}

TEST_F(DiskOutputTest, PlayingAgainRestartsTheClipOnItsOneVoice) {
    SoundEngine& sound = startEngine();
    auto a = clip(QStringLiteral("a.au"), {440.0, 0.4, 1.0});
    ASSERT_TRUE(a);
    const std::uint64_t played = sound.framesRendered();
    a->play();
    ASSERT_TRUE(waitUntilRendered(played + 4000));
    const std::uint64_t restartedAt = sound.framesRendered();
    a->play();
    ASSERT_TRUE(waitUntilRendered(restartedAt + 4800));

    const auto x = recording();
    const std::ptrdiff_t silence = leadIn(x, played);
    const std::ptrdiff_t onset = firstAbove(x, ONSET_LEVEL);
    // From the restart on, the stream is the clip's beginning again, alone: a second voice would add to it.
    const auto isTheStartAgain = [&](std::ptrdiff_t from) {
        for (std::ptrdiff_t i = 0; i < 2400; ++i) {
            if (std::fabs(x[from + i] - x[onset + i]) > 1e-6f)
                return false;
        }
        return true;
    };
    const std::ptrdiff_t restart = silence + static_cast<std::ptrdiff_t>(restartedAt);
    EXPECT_TRUE(isTheStartAgain(restart) || isTheStartAgain(restart + buffer));
}

TEST_F(DiskOutputTest, LoopRepeatsTheClipUntilStopped) {
    SoundEngine& sound = startEngine();
    constexpr std::ptrdiff_t length = 2400; // 50 ms of 440 Hz: 22 whole periods, so the loop joins smoothly
    auto a = clip(QStringLiteral("a.au"), {440.0, 0.5, 0.05});
    ASSERT_TRUE(a);
    const std::uint64_t played = sound.framesRendered();
    a->loop();
    ASSERT_TRUE(waitUntilRendered(played + 6 * length));
    const std::uint64_t stoppedAt = sound.framesRendered();
    a->stop();
    ASSERT_TRUE(waitUntilRendered(stoppedAt + DAMPED + 4800));

    const auto x = recording();
    ASSERT_EQ(rate, 48000);
    const std::ptrdiff_t silence = leadIn(x, played);
    const std::ptrdiff_t onset = firstAbove(x, ONSET_LEVEL);
    for (std::ptrdiff_t repeat = 1; repeat < 5; ++repeat) {
        for (std::ptrdiff_t i = 0; i < length; ++i)
            ASSERT_NEAR(x[onset + repeat * length + i], x[onset + i], 1e-6) << "repeat " << repeat << " frame " << i;
    }
    EXPECT_LT(lastAbove(x, SILENCE_LEVEL), silence + static_cast<std::ptrdiff_t>(stoppedAt) + buffer + DAMPED);
}

TEST_F(DiskOutputTest, ClipLetGoRingsToItsEndButALoopEndsWithItsClip) {
    SoundEngine& sound = startEngine();
    const std::uint64_t played = sound.framesRendered();
    clip(QStringLiteral("once.au"), {440.0, 0.5, 0.1})->play(); // the victory sound is played like this
    ASSERT_TRUE(waitUntilRendered(played + 9600));

    auto looping = clip(QStringLiteral("loop.au"), {660.0, 0.5, 0.05});
    ASSERT_TRUE(looping);
    looping->loop();
    ASSERT_TRUE(waitUntilRendered(sound.framesRendered() + 4800));
    const std::uint64_t letGoAt = sound.framesRendered();
    looping.reset();
    ASSERT_TRUE(waitUntilRendered(letGoAt + DAMPED + 4800));

    const auto x = recording();
    const std::ptrdiff_t silence = leadIn(x, played);
    const std::ptrdiff_t onset = firstAbove(x, ONSET_LEVEL);
    const std::vector<float> first(x.begin(), x.begin() + onset + 7000);
    EXPECT_GE(lastAbove(first, SILENCE_LEVEL), onset + 4790) << "the first clip was cut short";
    EXPECT_LT(lastAbove(x, SILENCE_LEVEL), silence + static_cast<std::ptrdiff_t>(letGoAt) + buffer + DAMPED);
}

TEST_F(DiskOutputTest, IdleDeviceClosesAndTheNextSoundReopensIt) {
    SoundEngine& sound = startEngine(50ms);
    auto a = clip(QStringLiteral("a.au"), {440.0, 0.5, 0.02});
    ASSERT_TRUE(a);
    a->play();
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (sound.deviceOpen() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    ASSERT_FALSE(sound.deviceOpen());

    const std::uint64_t played = sound.framesRendered();
    a->play();
    ASSERT_TRUE(waitUntilRendered(played + 2400));

    // The disk driver starts its file anew on each open, so the recording begins with the reopened device.
    const auto x = recording();
    EXPECT_GE(leadIn(x, 0), 0);
}

TEST_F(DiskOutputTest, FilesThatCannotBePlayedStaySilentAndNeverHoldUpAPlay) {
    SoundEngine& sound = startEngine();
    // A named pipe nobody writes to would wait for a writer forever if it were opened to be read; a float file
    // full of NaN would put NaN into every voice of the mix.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("S640.au"))).constData(), 0600), 0);
    {
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = 1;
        info.format = SF_FORMAT_AU | SF_FORMAT_FLOAT;
        SNDFILE* nan =
            sf_open(QFile::encodeName(dir.filePath(QStringLiteral("S641.au"))).constData(), SFM_WRITE, &info);
        ASSERT_NE(nan, nullptr);
        const std::vector<float> values(22050, std::numeric_limits<float>::quiet_NaN());
        sf_write_float(nan, values.data(), static_cast<sf_count_t>(values.size()));
        sf_close(nan);
    }
    auto good = clip(QStringLiteral("S642.au"), {440.0, 0.5, 0.5});
    ASSERT_TRUE(good);
    std::vector<std::shared_ptr<AudioClip>> bad;
    for (const char* name : {"S640.au", "S641.au", "missing.au"}) {
        bad.push_back(sound.clipFor(dir.filePath(QString::fromLatin1(name))));
        ASSERT_NE(bad.back(), nullptr) << "every file gives a clip, silent when it cannot play";
    }

    // Each play returns at once, decoded or not; a freeze here would hang the test.
    const std::uint64_t played = sound.framesRendered();
    for (const auto& clip : bad)
        clip->play();
    good->play();
    for (const auto& clip : bad)
        clip->loop();
    ASSERT_TRUE(waitUntilRendered(played + 24000));

    const auto x = recording();
    ASSERT_FALSE(x.empty());
    EXPECT_TRUE(std::all_of(x.begin(), x.end(), [](float v) { return std::isfinite(v); }));
    const std::ptrdiff_t silence = leadIn(x, played);
    EXPECT_NEAR(toneAmplitude(x, static_cast<std::size_t>(silence) + 2400, 4800, 440.0, rate), mixed(0.5),
                0.01 * mixed(1.0))
        << "the good clip sounds alone, unspoilt";
}

int warnings = 0;

void countWarning(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtWarningMsg)
        ++warnings;
}

TEST(NoSoundDeviceTest, ClipsAreSilentAndSayItOnce) {
    struct Case {
        const char* name;
        const char* driver;
        const char* file;
    };
    const Case cases[] = {
        {"no such driver", "nosuchdriver", ""},
        {"disk driver that cannot write its file", "disk", "/nonexistent-folder/out.raw"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.au"));
    ASSERT_TRUE(writeTone(path, Tone{}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("SDL_AUDIODRIVER", c.driver);
        qputenv("SDL_DISKAUDIOFILE", c.file);
        warnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countWarning);
        {
            SoundEngine sound;
            auto a = sound.clipFor(path);
            ASSERT_NE(a, nullptr);
            for (int i = 0; i < 3; ++i) {
                a->play();
                a->loop();
                a->stop();
                sound.settle();
            }
            EXPECT_FALSE(sound.deviceOpen());
        }
        qInstallMessageHandler(previous);
        EXPECT_EQ(warnings, 1);
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
    qunsetenv("SDL_DISKAUDIOFILE");
}

} // namespace
