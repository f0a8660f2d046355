// Decoding sound files: the formats the program's samples use, mono and stereo, files that cannot be read or
// would spoil the mix, and the cache that decodes them in the background.
#include "global/sound/SampleCache.h"
#include "global/sound/SampleFile.h"

#include "SoundFixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// Each test gets a temporary folder of its own, removed with everything in it when the fixture
// goes, so tests cannot find each other's files.
class SampleCacheTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    /// Writes `values` as a mono 32-bit float .au file.
    bool writeFloats(const QString& file, const std::vector<float>& values) const {
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = 1;
        // A float format stores NaN and values beyond 1.0 as they are. An integer format could not
        // carry them to the decoder.
        info.format = SF_FORMAT_AU | SF_FORMAT_FLOAT;
        SNDFILE* out = sf_open(QFile::encodeName(file).constData(), SFM_WRITE, &info);
        if (!out)
            return false;
        const auto count = static_cast<sf_count_t>(values.size());
        const bool written = sf_write_float(out, values.data(), count) == count;
        // The close comes first in the condition, so the file is closed even after a short write.
        // True means that all values were written and the close succeeded.
        return sf_close(out) == 0 && written;
    }

    QTemporaryDir dir;
};

/// Waits until `slot` is no longer loading.
SampleSlot::State settled(const std::shared_ptr<const SampleSlot>& slot) {
    // The deadline turns a decoder that hangs into a failed expectation: after 60 seconds
    // `Loading` is returned instead of waiting on.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (slot->state() == SampleSlot::State::Loading && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return slot->state();
}

// Mono and stereo keep their channels, and more than two are folded into one. `writeTone` puts the
// same wave into every channel, so the fold of four still peaks at 0.25.
TEST_F(SampleCacheTest, DecodesAuFilesOfEachKind) {
    struct Case {
        const char* name;
        Tone tone;
        double tolerance; // mu-law keeps about 8 bits near full scale
        bool compact;     // kept as its 8-bit codes
    };
    const Case cases[] = {
        {"16-bit mono", {440.0, 0.5, 0.1, 22050, 1, SF_FORMAT_AU | SF_FORMAT_PCM_16}, 1e-4, false},
        {"mu-law mono", {440.0, 0.5, 0.1, 22050, 1, SF_FORMAT_AU | SF_FORMAT_ULAW}, 0.02, true},
        {"mu-law stereo", {440.0, 0.5, 0.1, 22050, 2, SF_FORMAT_AU | SF_FORMAT_ULAW}, 0.02, true},
        {"16-bit stereo", {330.0, 0.25, 0.2, 44100, 2, SF_FORMAT_AU | SF_FORMAT_PCM_16}, 1e-4, false},
        {"four channels folded to mono", {330.0, 0.25, 0.2, 44100, 4, SF_FORMAT_AU | SF_FORMAT_PCM_16}, 1e-4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(c.name) + QStringLiteral(".au");
        ASSERT_TRUE(writeTone(file, c.tone));
        const auto sample = SampleFile::decode(file);
        ASSERT_TRUE(sample.has_value());
        EXPECT_EQ(sample->rate, c.tone.rate);
        EXPECT_EQ(sample->channels, c.tone.channels <= 2 ? c.tone.channels : 1);
        // Frames are counted, not single values: 0.2 s at 44100 is 8820 for stereo as well as for
        // the four-channel file.
        EXPECT_EQ(sample->frames(), static_cast<std::size_t>(std::lround(c.tone.seconds * c.tone.rate)));
        // A table is present exactly when the sample is kept as codes, and `value` then looks the
        // level up in it.
        EXPECT_EQ(sample->table != nullptr, c.compact);
        EXPECT_NEAR(sample->value(0), c.tone.amplitude, c.tolerance); // the cosine starts at its peak
        // Both sides were written alike, so values 0 and 1, the left and right of the first frame,
        // must be equal.
        if (sample->channels == 2) {
            EXPECT_EQ(sample->value(0), sample->value(1));
        }
    }
}

TEST_F(SampleCacheTest, MuLawCodesSoundExactlyAsLibsndfileDecodesThem) {
    // Every code once: a rising ramp across full scale passes through all 256 of them.
    const QString file = path("ramp.au");
    {
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = 1;
        info.format = SF_FORMAT_AU | SF_FORMAT_ULAW;
        SNDFILE* out = sf_open(QFile::encodeName(file).constData(), SFM_WRITE, &info);
        ASSERT_NE(out, nullptr);
        // Neighbouring values are 2 / 65536 apart, from -1.0 up to 32767 / 32768, just below
        // positive full scale.
        std::vector<float> ramp(65536);
        for (std::size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(ramp.size());
        sf_write_float(out, ramp.data(), static_cast<sf_count_t>(ramp.size()));
        // The file must be closed before it is opened for reading below, or its last data and its
        // header might not be written yet.
        sf_close(out);
    }
    SF_INFO info{};
    SNDFILE* in = sf_open(QFile::encodeName(file).constData(), SFM_READ, &info);
    ASSERT_NE(in, nullptr);
    std::vector<float> expected(static_cast<std::size_t>(info.frames));
    sf_readf_float(in, expected.data(), info.frames);
    sf_close(in);

    const auto sample = SampleFile::decode(file);
    ASSERT_TRUE(sample.has_value());
    ASSERT_EQ(sample->frames(), expected.size());
    // The comparison is exact, without a tolerance, since both sides should come from the same
    // decoding. The file is mono, so value i is frame i.
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(sample->value(i), expected[i]) << "frame " << i << " code " << int(sample->codes[i]);
}

// Each file is asserted to have been written. Otherwise a failed write would leave the file
// missing, and it would be refused for the wrong reason.
TEST_F(SampleCacheTest, RefusesWhatIsNotAPlayableSoundFile) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QFile garbage(path("garbage.au"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is not a sound at all");
    garbage.close();
    // Zero seconds give a valid header with no frames behind it.
    ASSERT_TRUE(writeTone(path("empty.au"), Tone{440.0, 0.5, 0.0}));
    ASSERT_TRUE(writeFloats(path("nan.au"), std::vector<float>(1000, nan)));
    // The bad value sits between good ones, as in the loud file below, so checking only the start
    // or the end of the data would not find it.
    ASSERT_TRUE(writeFloats(path("one-nan.au"), {0.1f, 0.2f, nan, 0.1f}));
    ASSERT_TRUE(writeFloats(path("loud.au"), {0.1f, 2.0f, 0.1f}));
    // A named pipe nobody writes to: opening it for reading the usual way waits for a writer forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.au")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.au")));

    for (const char* name :
         {"garbage.au", "empty.au", "nan.au", "one-nan.au", "loud.au", "fifo.au", "folder.au", "missing.au"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SampleFile::decode(path(name)).has_value());
    }
    // Both limits belong to the allowed range, so -1.0 and 1.0 must pass where 2.0 was refused.
    ASSERT_TRUE(writeFloats(path("quiet.au"), {0.1f, -1.0f, 1.0f}));
    EXPECT_TRUE(SampleFile::decode(path("quiet.au")).has_value()) << "full scale itself is fine";
}

TEST_F(SampleCacheTest, DecodesInTheBackgroundOnceAndForgetsFailures) {
    SampleCache cache;
    const QString tone = path("tone.au");
    ASSERT_TRUE(writeTone(tone, Tone{}));
    const auto first = cache.slotFor(tone);
    // The same slot must come back whether the first decode is still running or, as checked again
    // below, has finished.
    EXPECT_EQ(cache.slotFor(tone), first) << "decoded twice";
    EXPECT_EQ(settled(first), SampleSlot::State::Ready);
    EXPECT_EQ(cache.slotFor(tone), first);

    const QString late = path("late.au");
    const auto missing = cache.slotFor(late);
    // Waiting for the failure before writing the file matters: the background decode could
    // otherwise still find the file and succeed. The next request must then start a new decode
    // instead of returning the failed slot.
    EXPECT_EQ(settled(missing), SampleSlot::State::Failed);
    ASSERT_TRUE(writeTone(late, Tone{}));
    EXPECT_EQ(settled(cache.slotFor(late)), SampleSlot::State::Ready) << "a file that appears later is found";
}

} // namespace
