// Strumvalen Guitar asset generator - writes a recording as a Sun/NeXT .au file.
#include "AuFile.h"

#include <sndfile.h>

#include <stdexcept>

namespace soundAssets {

// Hands 16-bit mono samples to libsndfile, which encodes them as mu-law while writing, and turns a
// failed open, write or close into an exception.
void AuFile::writeMuLaw(const std::string& path, const std::vector<std::int16_t>& pcm, int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_AU | SF_FORMAT_ULAW;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    }
    const auto frames = static_cast<sf_count_t>(pcm.size());
    const sf_count_t written = sf_write_short(file, pcm.data(), frames);
    const int closed = sf_close(file);
    // Tested only after the close, so a short write still releases the handle, and a failing close
    // counts as a failed file.
    if (written != frames || closed != 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace soundAssets
