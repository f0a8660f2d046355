#include "global/sound/SampleFile.h"

#include <QFile>

#include <sndfile.h>

#include <array>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Closes a libsndfile handle when it goes out of scope.
struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFile = std::unique_ptr<SNDFILE, SndFileCloser>;

/// A file descriptor closed when it goes out of scope; -1 when nothing was opened.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

/// Opens `path` if it is a regular file; -1 otherwise. The open itself does not wait: O_NONBLOCK makes a named
/// pipe with no writer open at once, and then fstat tells it apart from a file.
int openRegularFile(const QString& path) {
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd.release();
}

/// Folds frames of more than two channels to mono; mono and stereo are kept as they are.
std::vector<float> foldToMono(const std::vector<float>& interleaved, int channels) {
    std::vector<float> mono(interleaved.size() / static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += interleaved[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        mono[frame] = sum / static_cast<float>(channels);
    }
    return mono;
}

/// Reads until the end in blocks: a .au header may leave the data length unknown.
std::vector<std::uint8_t> readCodes(SNDFILE* file) {
    constexpr sf_count_t BLOCK = 16384;
    std::vector<std::uint8_t> codes;
    std::array<std::uint8_t, BLOCK> block{};
    sf_count_t got = 0;
    while ((got = sf_read_raw(file, block.data(), BLOCK)) > 0)
        codes.insert(codes.end(), block.begin(), block.begin() + got);
    codes.shrink_to_fit(); // kept for the whole run: growing by blocks left up to a fifth of it unused
    return codes;
}

std::vector<float> readFloats(SNDFILE* file, int channels) {
    constexpr sf_count_t BLOCK_FRAMES = 4096;
    std::vector<float> data;
    std::vector<float> block(static_cast<std::size_t>(BLOCK_FRAMES * channels));
    sf_count_t got = 0;
    while ((got = sf_readf_float(file, block.data(), BLOCK_FRAMES)) > 0)
        data.insert(data.end(), block.begin(), block.begin() + got * channels);
    data.shrink_to_fit();
    return data;
}

} // namespace

std::optional<Sample> SampleFile::decode(const QString& path) {
    const Descriptor fd(openRegularFile(path));
    if (fd.get() < 0)
        return std::nullopt;
    SF_INFO info{};
    const SndFile file(sf_open_fd(fd.get(), SFM_READ, &info, SF_FALSE)); // closed before its descriptor
    // libsndfile takes a .au name without a header for headerless 8 kHz mu-law; a file that is not a sound
    // would play as noise, so only files with a header are sounds.
    const bool headerless = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_RAW;
    if (!file || headerless || info.samplerate <= 0 || info.channels <= 0)
        return std::nullopt;

    Sample sample;
    sample.rate = info.samplerate;
    const bool muLaw = (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_ULAW;
    if (muLaw && info.channels <= 2) {
        sample.channels = info.channels;
        sample.codes = readCodes(file.get());
        sample.codes.resize(sample.codes.size() - sample.codes.size() % static_cast<std::size_t>(info.channels));
        sample.table = muLawTable();
    } else {
        std::vector<float> data = readFloats(file.get(), info.channels);
        sample.channels = info.channels <= 2 ? info.channels : 1;
        sample.data = info.channels <= 2 ? std::move(data) : foldToMono(data, info.channels);
    }
    if (!sample.isPlayable())
        return std::nullopt;
    return sample;
}

const float* SampleFile::muLawTable() {
    // G.711 mu-law: the code is stored inverted; sign, a 3-bit segment and a 4-bit step within it, on the
    // 16-bit scale libsndfile uses (full scale 32768), so a code sounds the same as when libsndfile decodes it.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> values{};
        for (int code = 0; code < 256; ++code) {
            const int inverted = ~code & 0xFF;
            const int segment = (inverted >> 4) & 0x07;
            const int step = inverted & 0x0F;
            const int magnitude = (((step << 3) + 0x84) << segment) - 0x84;
            values[static_cast<std::size_t>(code)] =
                static_cast<float>((inverted & 0x80) ? -magnitude : magnitude) / 32768.0f;
        }
        return values;
    }();
    return table.data();
}
