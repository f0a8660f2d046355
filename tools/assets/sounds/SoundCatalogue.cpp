// Strumvalen Guitar asset generator - the list of sound files the program reads.
#include "SoundCatalogue.h"

#include <algorithm>

namespace soundAssets {

namespace {

// The string digit counts from 1 while stringIndex counts from 0, so index 0 with note 64 gives
// "S164.au". The "h" keeps the open string's harmonic, "S164h.au", from overwriting that note.
std::string sampleName(int stringIndex, int an, bool harmonic) {
    return "S" + std::to_string(stringIndex + 1) + std::to_string(an) + (harmonic ? "h" : "") + ".au";
}

} // namespace

std::vector<SoundFile> SoundCatalogue::notes() {
    std::vector<SoundFile> files;
    for (int s = 0; s < NUM_STRINGS; ++s) {
        for (int fret = 0; fret <= NUM_FRETS; ++fret) {
            // Each fret raises the note by one semitone, so the first string runs from 64 to 83.
            const int an = OPEN_AN[s] + fret;
            files.push_back({sampleName(s, an, false), SoundKind::Note, s, an, an});
        }
    }
    return files;
}

std::vector<SoundFile> SoundCatalogue::harmonics() {
    std::vector<SoundFile> files;
    for (int s = 0; s < NUM_STRINGS; ++s) {
        std::vector<int> written;
        for (int semitones : HARMONIC_WRITTEN_SEMITONES) {
            written.push_back(OPEN_AN[s] + semitones);
        }
        // std::unique removes only neighbouring duplicates, so the list must be sorted first. On
        // the first string the eight intervals shrink to 64, 71, 76, 80 and 83, five files.
        std::sort(written.begin(), written.end());
        written.erase(std::unique(written.begin(), written.end()), written.end());
        for (int an : written) {
            files.push_back({sampleName(s, an, true), SoundKind::Harmonic, s, an, an + 12});
        }
    }
    return files;
}

std::vector<SoundFile> SoundCatalogue::phrases() {
    std::vector<SoundFile> files;
    // SoundSetMaker::phrase finds the tune by this exact name and throws when none matches, so a
    // rename must also be made in Phrases.
    for (const char* name : {"splash.au", "end.au", "luthier.au", "victory.au"}) {
        files.push_back({name, SoundKind::Phrase, -1, 0, 0});
    }
    return files;
}

std::vector<SoundFile> SoundCatalogue::all() {
    std::vector<SoundFile> files = notes();
    for (const auto& group : {harmonics(), phrases()}) {
        files.insert(files.end(), group.begin(), group.end());
    }
    return files;
}

} // namespace soundAssets
