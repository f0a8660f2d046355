#include "global/sound/SampleCache.h"

#include <QFile>

#include <sndfile.h>

namespace {

/// Closes a libsndfile handle when it goes out of scope.
struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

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

} // namespace

std::shared_ptr<const Sample> SampleCache::sampleFor(const QString& path) {
    std::lock_guard lock(m_mutex);
    if (auto found = m_samples.value(path))
        return found;
    auto sample = decode(path);
    if (sample)
        m_samples.insert(path, sample);
    return sample;
}

std::shared_ptr<const Sample> SampleCache::decode(const QString& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    // libsndfile takes a .au name without a header for headerless 8 kHz mu-law; a file that is not a sound
    // would play as noise, so only files with a header are sounds.
    const bool headerless = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_RAW;
    if (!file || headerless || info.samplerate <= 0 || info.channels <= 0)
        return nullptr;

    // Read in blocks until the end: a .au header may leave the data length unknown.
    constexpr sf_count_t BLOCK_FRAMES = 4096;
    std::vector<float> data;
    std::vector<float> block(static_cast<std::size_t>(BLOCK_FRAMES * info.channels));
    sf_count_t got = 0;
    while ((got = sf_readf_float(file.get(), block.data(), BLOCK_FRAMES)) > 0)
        data.insert(data.end(), block.begin(), block.begin() + got * info.channels);
    if (data.empty())
        return nullptr;

    auto sample = std::make_shared<Sample>();
    sample->rate = info.samplerate;
    sample->channels = info.channels <= 2 ? info.channels : 1;
    sample->data = info.channels <= 2 ? std::move(data) : foldToMono(data, info.channels);
    return sample;
}
