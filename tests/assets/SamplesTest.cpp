// The committed sounds, as the built program's folder holds them: every file the program names is there and
// decodes, every note and harmonic sounds the pitch its name promises, every tune ends before what follows it.
#include "support/PitchMeter.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 22050;
constexpr double CENTS_TOLERANCE = 15.0;

/// A note or harmonic file the fretboard names, with the pitch it should sound (MIDI numbering).
struct NamedSound {
    std::string name;
    double expectedAn;
};

// Standard tuning by string index (0 = first string) and the nineteen frets of the fretboard.
constexpr int OPEN_AN[6] = {64, 59, 55, 50, 45, 40};
constexpr int NUM_FRETS = 19;

// Natural harmonics at frets 3.16, 3.86, 5, 7, 8.85, 12, 15.9, 19: the note each is written as, in semitones
// above the open string. The written note is an octave below the one heard.
constexpr int HARMONIC_WRITTEN[8] = {19, 16, 12, 7, 16, 0, 16, 7};

std::string sampleName(int stringIndex, int an, bool harmonic) {
    return "S" + std::to_string(stringIndex + 1) + std::to_string(an) + (harmonic ? "h" : "") + ".au";
}

std::vector<NamedSound> noteSounds() {
    std::vector<NamedSound> sounds;
    for (int s = 0; s < 6; ++s) {
        for (int fret = 0; fret <= NUM_FRETS; ++fret) {
            sounds.push_back({sampleName(s, OPEN_AN[s] + fret, false), double(OPEN_AN[s] + fret)});
        }
    }
    return sounds;
}

std::vector<NamedSound> harmonicSounds() {
    std::vector<NamedSound> sounds;
    for (int s = 0; s < 6; ++s) {
        for (int h = 0; h < 8; ++h) {
            const int written = OPEN_AN[s] + HARMONIC_WRITTEN[h];
            const std::string name = sampleName(s, written, true);
            const bool known = std::any_of(sounds.begin(), sounds.end(), [&](const auto& d) { return d.name == name; });
            if (!known) {
                sounds.push_back({name, written + 12.0});
            }
        }
    }
    return sounds;
}

/// The tunes and the pause the program lets pass after starting each, in milliseconds.
struct Tune {
    std::string name;
    int pauseMs;
};

const std::vector<Tune>& tunes() {
    static const std::vector<Tune> all = {
        {"splash.au", 3000},  // 1500 ms to the icon window, 1500 more until the splash hides
        {"end.au", 3500},     // the wait before the process ends
        {"victory.au", 1500}, // a finished run is followed at once by the next question or run
        {"luthier.au", 3000}, // nothing waits for it; kept as short as the splash
    };
    return all;
}

/// A decoded mono recording.
struct Recording {
    bool opened = false;
    SF_INFO info{};
    std::vector<float> samples;

    double seconds() const { return double(samples.size()) / info.samplerate; }
};

std::string samplesFolder() {
    const char* data = std::getenv("STRUMVALEN_TEST_DATA");
    return std::string(data ? data : ".") + "/samples/Melkin/";
}

Recording load(const std::string& name) {
    Recording recording;
    SNDFILE* file = sf_open((samplesFolder() + name).c_str(), SFM_READ, &recording.info);
    if (file == nullptr) {
        return recording;
    }
    recording.opened = true;
    std::vector<float> frames(std::size_t(recording.info.frames) * std::max(1, recording.info.channels));
    const sf_count_t read = sf_readf_float(file, frames.data(), recording.info.frames);
    sf_close(file);
    frames.resize(std::size_t(read) * std::max(1, recording.info.channels));
    recording.samples = frames;
    return recording;
}

float peakOf(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

double centsFrom(double hz, double an) {
    return 1200.0 * std::log2(hz / (440.0 * std::pow(2.0, (an - 69.0) / 12.0)));
}

/// The smallest and largest pitch error met, in cents.
struct ErrorRange {
    double low = 1e9;
    double high = -1e9;
};

/// Checks each sound's pitch against its expected note.
ErrorRange expectPitches(const std::vector<NamedSound>& sounds) {
    // Past the pluck, where the string rings steadily.
    const auto steadyStart = std::size_t(0.2 * RATE);
    ErrorRange range;
    for (const NamedSound& sound : sounds) {
        SCOPED_TRACE(sound.name);
        const Recording recording = load(sound.name);
        const double hz = PitchMeter(recording.samples, steadyStart, RATE).fundamentalHz();
        EXPECT_GT(hz, 0.0) << "missing or too short to measure";
        if (hz <= 0.0) {
            continue;
        }
        const double cents = centsFrom(hz, sound.expectedAn);
        EXPECT_LT(std::abs(cents), CENTS_TOLERANCE) << hz << " Hz";
        range.low = std::min(range.low, cents);
        range.high = std::max(range.high, cents);
    }
    return range;
}

TEST(SamplesTest, EveryNamedSoundIsInTheProgramFolderAndDecodes) {
    std::vector<std::string> names;
    for (const auto& group : {noteSounds(), harmonicSounds()}) {
        for (const NamedSound& sound : group) {
            names.push_back(sound.name);
        }
    }
    for (const Tune& tune : tunes()) {
        names.push_back(tune.name);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Recording recording = load(name);
        ASSERT_TRUE(recording.opened) << samplesFolder() << name << ": " << sf_strerror(nullptr);
        const int subtype = recording.info.format & SF_FORMAT_SUBMASK;
        EXPECT_EQ(recording.info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_AU);
        EXPECT_TRUE(subtype == SF_FORMAT_ULAW || subtype == SF_FORMAT_PCM_16) << std::hex << subtype;
        EXPECT_EQ(recording.info.samplerate, RATE);
        EXPECT_EQ(recording.info.channels, 1);
        ASSERT_EQ(sf_count_t(recording.samples.size()), recording.info.frames) << "truncated data";

        const float peak = peakOf(recording.samples, 0, recording.samples.size());
        EXPECT_GT(peak, 0.1f) << "nearly silent";
        EXPECT_LT(peak, 0.99f) << "clipped";
        // A press sounds at once: the pluck is within the first 10 ms.
        EXPECT_GT(peakOf(recording.samples, 0, RATE / 100), 0.1f * peak) << "late start";
        // The recording fades out rather than stopping with a click.
        const std::size_t size = recording.samples.size();
        EXPECT_LT(peakOf(recording.samples, size - RATE / 200, size), 0.01f) << "ends with a click";
    }
}

TEST(SamplesTest, NotesAndHarmonicsLastAboutTwoAndAHalfSeconds) {
    for (const auto& group : {noteSounds(), harmonicSounds()}) {
        for (const NamedSound& sound : group) {
            SCOPED_TRACE(sound.name);
            const Recording recording = load(sound.name);
            ASSERT_TRUE(recording.opened);
            EXPECT_GE(recording.seconds(), 2.0);
            EXPECT_LE(recording.seconds(), 3.0);
        }
    }
}

TEST(SamplesTest, EveryNoteSoundsItsFretWithinFifteenCents) {
    const ErrorRange range = expectPitches(noteSounds());
    std::cout << "notes: pitch error " << range.low << " to " << range.high << " cents\n";
}

TEST(SamplesTest, EveryHarmonicSoundsAnOctaveAboveTheNoteItsNameCarries) {
    // S164h is the fret-12 harmonic of the first string: written E4, heard E5.
    const std::vector<NamedSound> harmonics = harmonicSounds();
    ASSERT_TRUE(std::any_of(harmonics.begin(), harmonics.end(),
                            [](const NamedSound& s) { return s.name == "S164h.au" && s.expectedAn == 76.0; }));
    const ErrorRange range = expectPitches(harmonics);
    std::cout << "harmonics: pitch error " << range.low << " to " << range.high << " cents\n";
}

TEST(SamplesTest, TunesEndBeforeThePauseThatFollowsThem) {
    for (const Tune& tune : tunes()) {
        SCOPED_TRACE(tune.name);
        const Recording recording = load(tune.name);
        ASSERT_TRUE(recording.opened);
        EXPECT_LT(recording.seconds() * 1000.0, tune.pauseMs);
        EXPECT_GT(recording.seconds(), 0.5);
    }
}

} // namespace
