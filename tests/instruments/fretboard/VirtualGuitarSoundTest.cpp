// Places of the fretboard sounding through the real sound engine, read back from what SDL's disk driver wrote:
// a note damped on its release, a strummed chord below the limiter. Its own test program: the driver is chosen
// when the engine first starts, before anything plays.
#include "instruments/common/RecordingDrawing.h"

#include "global/sound/Mixer.h"
#include "global/sound/SoundEngine.h"
#include "support/Locator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr double E2_HZ = 82.4069;

/// The stream the disk driver wrote (float frames of `channels` samples), averaged to mono.
std::vector<float> readRecording(const QString& path, int channels) {
    QFile file(path);
    if (channels <= 0 || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto* samples = reinterpret_cast<const float*>(bytes.constData());
    const auto width = static_cast<std::size_t>(channels);
    std::vector<float> mono(static_cast<std::size_t>(bytes.size()) / sizeof(float) / width);
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0.0f;
        for (std::size_t c = 0; c < width; ++c)
            sum += samples[f * width + c];
        mono[f] = sum / static_cast<float>(channels);
    }
    return mono;
}

/// The fundamental of x[from, from + count) between 60 and 110 Hz: the lag of the highest normalised
/// autocorrelation, refined between lags by a parabola. The range holds neither half nor twice E2.
double fundamentalHz(const std::vector<float>& x, std::size_t from, std::size_t count, int rate) {
    const auto correlation = [&](int lag) {
        double xy = 0, xx = 0, yy = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            const double a = x[i];
            const double b = x[i + static_cast<std::size_t>(lag)];
            xy += a * b;
            xx += a * a;
            yy += b * b;
        }
        return xy / std::sqrt(xx * yy);
    };
    const int minLag = rate / 110;
    const int maxLag = rate / 60;
    if (from + count + static_cast<std::size_t>(maxLag) + 1 >= x.size())
        return 0.0;
    int best = minLag;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        if (correlation(lag) > correlation(best))
            best = lag;
    }
    const double before = correlation(best - 1), at = correlation(best), after = correlation(best + 1);
    const double shift = 0.5 * (before - after) / (before - 2 * at + after);
    return rate / (best + shift);
}

std::ptrdiff_t firstAboveLevel(const std::vector<float>& x, float level) {
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::fabs(x[i]) >= level)
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

double rms(const std::vector<float>& x, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count && i < x.size(); ++i)
        sum += double(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(count));
}

class VirtualGuitarSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir->filePath(QStringLiteral("out.raw"))));
        qputenv("STRUMVALEN_CODEBASE", qgetenv("STRUMVALEN_TEST_DATA"));
        ensureAppClass();
    }

    // The engine keeps its device, and so its file, open until the process ends; Linux lets it write on into the
    // removed file.
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }

    static bool waitUntilRendered(std::uint64_t frame) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (SoundEngine::instance().framesRendered() < frame) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    /// The recording so far: all but the last few kilobytes are in the file while the device still writes.
    static std::vector<float> recorded() {
        return readRecording(dir->filePath(QStringLiteral("out.raw")), SoundEngine::instance().deviceChannels());
    }

    static inline QTemporaryDir* dir = nullptr;
    RecordingListener listener;
    VirtualGuitar guitar{listener,
                         1000,
                         230,
                         6,
                         19,
                         VirtualGuitar::STANDARD_TUNING,
                         Scale(Note(Note::C), Scale::MAJOR),
                         VirtualGuitar::RIGHT_HANDED,
                         QStringLiteral("samples/Melkin"),
                         QStringLiteral(".au"),
                         SoundMode::ON,
                         {}};
};

TEST_F(VirtualGuitarSoundTest, OpenSixthStringSoundsE2AndIsDampedWhenStopped) {
    NoteOcc e2 = noteOcc(Note::E, 2, 0);
    ASSERT_EQ(guitar.noteOcc2GNO(e2)->toString(), "E2(40)(0)[0.0/5]");

    SoundEngine& sound = SoundEngine::instance();
    const std::uint64_t playedAt = sound.framesRendered();
    guitar.playNoteOcc(&e2);
    sound.settle();
    ASSERT_TRUE(sound.deviceOpen()) << "the sample did not play";
    const int rate = sound.deviceRate();
    const int buffer = sound.bufferFrames();
    const int channels = sound.deviceChannels();
    ASSERT_TRUE(waitUntilRendered(playedAt + static_cast<std::uint64_t>(rate) * 8 / 10));
    const std::uint64_t stoppedAt = sound.framesRendered();
    guitar.stopNoteOcc(&e2);
    ASSERT_TRUE(waitUntilRendered(stoppedAt + static_cast<std::uint64_t>(rate) / 2));

    const std::vector<float> x = recorded();
    ASSERT_EQ(channels, sound.deviceChannels());
    const std::ptrdiff_t onset = firstAboveLevel(x, 1e-3f);
    ASSERT_GE(onset, 0) << "nothing sounded";
    // The device writes whole buffers of silence before the mixer's first; the sample's attack follows within
    // a few frames of the frame it was played at.
    const std::ptrdiff_t leadIn = (onset - static_cast<std::ptrdiff_t>(playedAt)) / buffer * buffer;
    const auto at = [&](std::uint64_t frame) {
        return static_cast<std::size_t>(leadIn) + frame;
    };

    const double hz =
        fundamentalHz(x, at(playedAt) + static_cast<std::size_t>(rate / 10), static_cast<std::size_t>(rate / 2), rate);
    const double cents = 1200.0 * std::log2(hz / E2_HZ);
    EXPECT_LT(std::fabs(cents), 15.0) << hz << " Hz";

    // The release damps the string, as a hand does: no cut, but gone well within a third of a second.
    const auto ms = [rate](int n) {
        return static_cast<std::size_t>(rate * n / 1000);
    };
    const double held = rms(x, at(stoppedAt) - ms(20), ms(20));
    EXPECT_GT(held, 0.005) << "still sounding when stopped";
    const std::size_t releasedFrom = at(stoppedAt) + static_cast<std::size_t>(buffer);
    EXPECT_GT(rms(x, releasedFrom + ms(5), ms(5)), 0.5 * held) << "the release cut the note";
    EXPECT_LT(rms(x, releasedFrom + ms(150), ms(20)), 0.1 * held) << "the release did not damp the note";
    const std::size_t silentFrom = releasedFrom + static_cast<std::size_t>(Mixer::DAMP_MS * rate / 1000);
    ASSERT_GT(x.size(), silentFrom + static_cast<std::size_t>(rate / 10));
    float loudest = 0.0f;
    for (std::size_t i = silentFrom; i < x.size(); ++i)
        loudest = std::max(loudest, std::fabs(x[i]));
    EXPECT_LT(loudest, 1e-4f) << "the sample went on after the stop";
}

TEST_F(VirtualGuitarSoundTest, ASixStringChordStrummedAtFullLevelStaysBelowTheLimiter) {
    SoundEngine& sound = SoundEngine::instance();
    std::vector<NoteOcc> chord; // E major, the loudest open chord of the samples: every string at its first place
    for (const auto& [fn, octave] :
         {std::pair{Note::E, 2}, {Note::B, 2}, {Note::E, 3}, {Note::Gs, 3}, {Note::B, 3}, {Note::E, 4}})
        chord.push_back(noteOcc(fn, octave, 0));
    std::vector<NoteOcc*> notes;
    for (NoteOcc& note : chord)
        notes.push_back(&note);
    guitar.strumNoteOccs(notes);
    sound.settle();
    const std::uint64_t playedAt = sound.framesRendered();
    ASSERT_TRUE(waitUntilRendered(playedAt + static_cast<std::uint64_t>(sound.deviceRate())));
    for (NoteOcc* note : notes)
        guitar.stopNoteOcc(note);

    // Anything recorded before the chord was a single note, far quieter.
    float peak = 0.0f;
    for (const float v : recorded())
        peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f) << "the chord did not sound";
    EXPECT_LT(peak, Mixer::LIMITER_KNEE) << "the chord reached the limiter";
}

} // namespace
