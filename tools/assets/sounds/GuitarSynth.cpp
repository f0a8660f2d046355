// Strumvalen Guitar asset generator - plays the recorded guitar of a soundfont into memory.
#include "GuitarSynth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundAssets {

namespace {

// Renders plucks through FluidSynth at 44100 Hz, twice the output rate, and halves the result at
// the end. One synth serves successive calls of play, so its state carries over and each completed
// call ends by silencing it. Within a call, audio is rendered up to a pluck's moment before its
// note events are sent, since events affect only what is rendered after them.
constexpr int RENDER_RATE = 2 * GuitarSynth::OUTPUT_RATE; // the soundfont's own rate
constexpr int CHANNEL = 0;
constexpr int NO_NOTE = -1;

} // namespace

GuitarSynth::GuitarSynth(const std::string& soundFontPath, int guitarProgram) : program(guitarProgram) {
    settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", RENDER_RATE);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    synth = new_fluid_synth(settings);
    if (synth == nullptr) {
        delete_fluid_settings(settings);
        throw std::runtime_error("cannot start the synthesiser");
    }
    if (fluid_synth_sfload(synth, soundFontPath.c_str(), 1) == FLUID_FAILED ||
        fluid_synth_program_change(synth, CHANNEL, program) == FLUID_FAILED) {
        // A throwing constructor never reaches the destructor, so the synth, then its settings,
        // must be freed here.
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        throw std::runtime_error("cannot load the guitar of " + soundFontPath);
    }
}

GuitarSynth::~GuitarSynth() {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

std::vector<float> GuitarSynth::play(std::vector<Pluck> plucks, double seconds) {
    // Rendering only moves forward, so plucks must be in time order; simultaneous ones keep the
    // caller's order.
    std::stable_sort(plucks.begin(), plucks.end(),
                     [](const Pluck& a, const Pluck& b) { return a.seconds < b.seconds; });
    const long long total = std::llround(seconds * RENDER_RATE);
    std::vector<float> mono(total);
    std::array<int, 6> sounding;
    sounding.fill(NO_NOTE);
    long long done = 0;
    for (const Pluck& pluck : plucks) {
        // With seconds = 1.0, total is 44100, so a pluck at 0.5 starts at frame 22050 and one at
        // 1.2 is held to 44100.
        const long long at = std::clamp<long long>(std::llround(pluck.seconds * RENDER_RATE), 0, total);
        renderInto(mono, done, at);
        done = at;
        int& onString = sounding.at(pluck.stringIndex);
        if (onString != NO_NOTE) {
            fluid_synth_noteoff(synth, CHANNEL, onString); // a string sounds one note at a time
        }
        fluid_synth_noteon(synth, CHANNEL, pluck.an, pluck.velocity);
        onString = pluck.an;
    }
    renderInto(mono, done, total);
    silenceAll();
    return halfRate.halve(mono);
}

void GuitarSynth::renderInto(std::vector<float>& mono, long long from, long long to) {
    // Plucks sharing a moment leave an empty span between them.
    if (to <= from) {
        return;
    }
    const int length = static_cast<int>(to - from);
    std::vector<float> left(length);
    std::vector<float> right(length);
    fluid_synth_write_float(synth, length, left.data(), 0, 1, right.data(), 0, 1);
    for (int i = 0; i < length; ++i) {
        mono[from + i] = 0.5f * (left[i] + right[i]);
    }
}

void GuitarSynth::silenceAll() {
    fluid_synth_all_sounds_off(synth, CHANNEL);
    // These frames are discarded, so anything still sounding after the cut-off stays out of the
    // next recording.
    std::vector<float> scratch(1024);
    renderInto(scratch, 0, static_cast<long long>(scratch.size()));
}

} // namespace soundAssets
