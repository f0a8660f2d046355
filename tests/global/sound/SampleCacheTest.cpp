// Decoding sound files: the formats the program's samples use, mono and stereo, and files that cannot be read.
#include "global/sound/SampleCache.h"

#include "SoundFixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

class SampleCacheTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    SampleCache cache;
};

TEST_F(SampleCacheTest, DecodesAuFilesOfEachKind) {
    struct Case {
        const char* name;
        Tone tone;
        double tolerance; // mu-law keeps about 8 bits near full scale
    };
    const Case cases[] = {
        {"16-bit mono", {440.0, 0.5, 0.1, 22050, 1, SF_FORMAT_AU | SF_FORMAT_PCM_16}, 1e-4},
        {"mu-law mono", {440.0, 0.5, 0.1, 22050, 1, SF_FORMAT_AU | SF_FORMAT_ULAW}, 0.02},
        {"16-bit stereo", {330.0, 0.25, 0.2, 44100, 2, SF_FORMAT_AU | SF_FORMAT_PCM_16}, 1e-4},
        {"four channels folded to mono", {330.0, 0.25, 0.2, 44100, 4, SF_FORMAT_AU | SF_FORMAT_PCM_16}, 1e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(c.name) + QStringLiteral(".au");
        ASSERT_TRUE(writeTone(file, c.tone));
        const auto sample = cache.sampleFor(file);
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->rate, c.tone.rate);
        EXPECT_EQ(sample->channels, c.tone.channels <= 2 ? c.tone.channels : 1);
        EXPECT_EQ(sample->frames(), static_cast<std::size_t>(std::lround(c.tone.seconds * c.tone.rate)));
        EXPECT_NEAR(sample->data.front(), c.tone.amplitude, c.tolerance); // the cosine starts at its peak
        if (sample->channels == 2) {
            EXPECT_EQ(sample->data[0], sample->data[1]);
        }
    }
}

TEST_F(SampleCacheTest, DecodesOnceAndSharesTheSound) {
    const QString file = path("tone.au");
    ASSERT_TRUE(writeTone(file, Tone{}));
    const auto first = cache.sampleFor(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.sampleFor(file), first);
}

TEST_F(SampleCacheTest, UnreadableFilesGiveNothingUntilTheyCanBeRead) {
    QFile garbage(path("garbage.au"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is not a sound at all");
    garbage.close();
    EXPECT_EQ(cache.sampleFor(path("garbage.au")), nullptr);

    const QString late = path("late.au");
    EXPECT_EQ(cache.sampleFor(late), nullptr);
    ASSERT_TRUE(writeTone(late, Tone{}));
    EXPECT_NE(cache.sampleFor(late), nullptr);

    ASSERT_TRUE(writeTone(path("empty.au"), Tone{440.0, 0.5, 0.0}));
    EXPECT_EQ(cache.sampleFor(path("empty.au")), nullptr);
}

} // namespace
