// Strumvalen Guitar asset generator - makes every sound file of samples/Melkin.
#include "SoundSetMaker.h"

#include "AuFile.h"
#include "HarmonicTone.h"
#include "Phrases.h"
#include "SoundShaping.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundAssets {

namespace {

constexpr int RATE = GuitarSynth::OUTPUT_RATE;
constexpr double NOTE_SECONDS = 2.5;
constexpr double NOTE_FADE_SECONDS = 0.15;
constexpr int NOTE_VELOCITY = 100;
constexpr double LEAD_IN_ROOM = 0.05;      // seconds rendered beyond a recording's length, to trim from its start
constexpr float LEAD_IN_THRESHOLD = 0.01f; // of the peak: where the pluck begins
constexpr double LEAD_IN_KEPT = 0.001;     // seconds kept before it

// Peak levels of full scale: the loudest note, every harmonic (a touched string rings softer than a fretted one),
// every phrase. They leave room for the chords the program sounds at once.
constexpr float NOTE_PEAK = 0.7f;
constexpr float HARMONIC_PEAK = 0.45f;
constexpr float PHRASE_PEAK = 0.7f;

} // namespace

SoundSetMaker::SoundSetMaker(const std::string& soundFontPath, std::string outputFolder)
    : guitar(soundFontPath, NYLON_GUITAR), folder(std::move(outputFolder)) {}

int SoundSetMaker::makeAll() {
    int written = 0;

    // All notes share one gain, so the strings keep the loudness the instrument gives them.
    const std::vector<SoundFile> notes = SoundCatalogue::notes();
    std::vector<std::vector<float>> rendered;
    float loudest = 0.0f;
    for (const SoundFile& file : notes) {
        rendered.push_back(note(file));
        loudest = std::max(loudest, SoundShaping::peak(rendered.back()));
    }
    if (loudest <= 0.0f) {
        throw std::runtime_error("the soundfont's guitar played nothing");
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SoundShaping::scale(rendered[i], NOTE_PEAK / loudest);
        write(notes[i], rendered[i]);
        ++written;
    }

    for (const SoundFile& file : SoundCatalogue::harmonics()) {
        write(file, harmonic(file));
        ++written;
    }
    for (const SoundFile& file : SoundCatalogue::phrases()) {
        write(file, phrase(file));
        ++written;
    }
    return written;
}

std::vector<float> SoundSetMaker::note(const SoundFile& file) {
    std::vector<float> samples =
        guitar.play({{0.0, file.stringIndex, file.an, NOTE_VELOCITY}}, NOTE_SECONDS + LEAD_IN_ROOM);
    SoundShaping::trimLeadIn(samples, LEAD_IN_THRESHOLD, LEAD_IN_KEPT, RATE);
    samples.resize(static_cast<std::size_t>(std::lround(NOTE_SECONDS * RATE)));
    SoundShaping::fadeOut(samples, NOTE_FADE_SECONDS, RATE);
    return samples;
}

std::vector<float> SoundSetMaker::harmonic(const SoundFile& file) {
    const int openAn = SoundCatalogue::OPEN_AN[file.stringIndex];
    std::vector<float> samples = HarmonicTone::pluck(openAn, file.soundingAn, NOTE_SECONDS, RATE);
    SoundShaping::scale(samples, HARMONIC_PEAK / SoundShaping::peak(samples));
    SoundShaping::fadeOut(samples, NOTE_FADE_SECONDS, RATE);
    return samples;
}

std::vector<float> SoundSetMaker::phrase(const SoundFile& file) {
    for (const Phrase& tune : Phrases::all()) {
        if (tune.fileName == file.name) {
            std::vector<float> samples = guitar.play(tune.plucks, tune.seconds + LEAD_IN_ROOM);
            SoundShaping::trimLeadIn(samples, LEAD_IN_THRESHOLD, LEAD_IN_KEPT, RATE);
            samples.resize(static_cast<std::size_t>(std::lround(tune.seconds * RATE)));
            SoundShaping::scale(samples, PHRASE_PEAK / SoundShaping::peak(samples));
            SoundShaping::fadeOut(samples, tune.fadeSeconds, RATE);
            return samples;
        }
    }
    throw std::runtime_error("no tune for " + file.name);
}

void SoundSetMaker::write(const SoundFile& file, const std::vector<float>& samples) {
    AuFile::writeMuLaw(folder + "/" + file.name, SoundShaping::toPcm16(samples), RATE);
}

} // namespace soundAssets
