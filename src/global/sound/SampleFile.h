// Strumvalen Guitar - reading one sound file into memory.
#pragma once

#include "global/sound/Sample.h"

#include <QString>

#include <optional>

/// Decodes a sound file: Sun/NeXT .au in 16-bit PCM or mu-law, or anything else libsndfile reads. Mu-law stays
/// as its 8-bit codes (see `Sample`); everything else becomes floats.
///
/// Only regular files are opened: a named pipe or a device in the samples folder would otherwise wait forever
/// for data. A file that is not a sound, holds no frames, or holds values that are not finite or lie beyond
/// full scale is refused like a missing one. Reading may still take long (a slow network folder), so callers
/// decode away from the GUI thread.
class SampleFile {
public:
    static std::optional<Sample> decode(const QString& path);

    /// The value of each mu-law code, as libsndfile decodes it.
    static const float* muLawTable();
};
