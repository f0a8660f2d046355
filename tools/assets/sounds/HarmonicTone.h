// Strumvalen Guitar asset generator - the sound of a natural harmonic.
#pragma once

#include <vector>

namespace soundAssets {

/// A natural harmonic of a plucked string, made from the string's own partials. A finger resting on a node at
/// 1/n of the string silences every mode that moves there, so only the modes n, 2n, 3n... of the open string
/// ring: a harmonic series on n times the open string's frequency. Each mode keeps the strength a pluck near
/// the bridge gives it and dies away the faster the higher it is, as on a nylon string.
///
/// The harmonic is tuned to the equal-tempered pitch it names, so it agrees with the fretted notes (the fifth
/// partial of a real string would be 14 cents flat of its tempered third).
class HarmonicTone {
public:
    /// `seconds` of the harmonic of the string tuned to `openAn` that sounds `soundingAn`, at `rate`.
    static std::vector<float> pluck(int openAn, int soundingAn, double seconds, int rate);
};

} // namespace soundAssets
