// Strumvalen Guitar - a decoded sound, held in memory.
#pragma once

#include <cstddef>
#include <vector>

/// The samples of one sound file, decoded once. Immutable once made and shared by every voice that plays
/// it, so a voice keeps its sound alive however long it rings.
struct Sample {
    int rate = 0;            // frames per second of the file
    int channels = 0;        // 1 or 2; wider files are folded to mono when decoded
    std::vector<float> data; // interleaved frames, full scale is +-1

    std::size_t frames() const { return channels > 0 ? data.size() / static_cast<std::size_t>(channels) : 0; }
};
