// Strumvalen Guitar - a decoded sound, held in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// The samples of one sound file. Immutable once made and shared by every voice that plays it.
///
/// 8-bit files stay 8-bit: `codes` holds the file's bytes and `table` gives the value of each of the 256 codes,
/// so a mu-law sound takes a quarter of the memory it would as floats and is decoded by the mixer as it plays.
/// Every other file is decoded into `data`. Exactly one of `data` and `codes` holds the frames.
struct Sample {
    int rate = 0;                    // frames per second of the file
    int channels = 0;                // 1 or 2; wider files are folded to mono when decoded
    std::vector<float> data;         // interleaved frames, full scale is +-1
    std::vector<std::uint8_t> codes; // interleaved frames of 8-bit codes, when `table` is set
    const float* table = nullptr;    // 256 values, one per code; nullptr for `data`

    std::size_t values() const { return table ? codes.size() : data.size(); }
    std::size_t frames() const { return channels > 0 ? values() / static_cast<std::size_t>(channels) : 0; }
    /// The i-th interleaved value.
    float value(std::size_t i) const { return table ? table[codes[i]] : data[i]; }

    /// True when the sound can be mixed: a known rate and channel count, frames, and every value finite and
    /// within full scale. A file that breaks this would put noise or NaN into every voice of the mix.
    bool isPlayable() const;
};
