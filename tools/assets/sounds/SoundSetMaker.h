// Strumvalen Guitar asset generator - makes every sound file of samples/Melkin.
#pragma once

#include "GuitarSynth.h"
#include "SoundCatalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace soundAssets {

/// Renders the notes from the soundfont's guitar, synthesises the harmonics, plays the phrases and writes them
/// all, at one level per group, into a folder. The same soundfont gives the same bytes on every run.
class SoundSetMaker {
public:
    /// General MIDI program (counted from 0) of the nylon-string guitar: the classical guitar of lessons, whose
    /// neck has the nineteen frets of the fretboard.
    static constexpr int NYLON_GUITAR = 24;

    SoundSetMaker(const std::string& soundFontPath, std::string outputFolder);

    /// Writes every file of SoundCatalogue::all(); returns how many were written. Throws std::runtime_error.
    int makeAll();

private:
    std::vector<float> note(const SoundFile& file);
    std::vector<float> harmonic(const SoundFile& file);
    std::vector<float> phrase(const SoundFile& file);
    void write(const SoundFile& file, const std::vector<float>& samples);

    GuitarSynth guitar;
    std::string folder;
};

} // namespace soundAssets
