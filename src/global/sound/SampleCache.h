// Strumvalen Guitar - sound files decoded once and kept.
#pragma once

#include "global/sound/Sample.h"

#include <QHash>
#include <QString>

#include <memory>
#include <mutex>

/// Decodes sound files (Sun/NeXT .au, 16-bit PCM or mu-law, or anything else libsndfile reads) into memory
/// and keeps each decoded sound for the life of the cache, keyed by the path it was asked for.
class SampleCache {
public:
    /// The decoded sound of `path`, decoded on the first request; nullptr when the file is missing or cannot
    /// be decoded (that answer is not kept, so a file that appears later is found).
    std::shared_ptr<const Sample> sampleFor(const QString& path);

    /// Decodes `path` without caching; nullptr when it cannot be read or holds no frames.
    static std::shared_ptr<const Sample> decode(const QString& path);

private:
    std::mutex m_mutex;
    QHash<QString, std::shared_ptr<const Sample>> m_samples;
};
