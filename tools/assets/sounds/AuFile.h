// Strumvalen Guitar asset generator - writes a recording as a Sun/NeXT .au file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundAssets {

/// Mono mu-law .au files: 8 bits a sample with about 13 bits of range, half the size of 16-bit PCM.
class AuFile {
public:
    /// Writes `pcm` at `rate`. Throws std::runtime_error when the file cannot be written.
    static void writeMuLaw(const std::string& path, const std::vector<std::int16_t>& pcm, int rate);
};

} // namespace soundAssets
