// Strumvalen Guitar picture generator - smooth pseudo-random fields for wood, pearl and bone.
#pragma once

#include <cstdint>

namespace pictureAssets {

/// Value noise on an integer lattice with smooth interpolation, and sums of octaves of it. The same seed and point
/// always give the same value, on every machine, so the pictures come out byte for byte the same.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_seed(seed) {}

    /// A value in [-1, 1] varying smoothly over about one unit.
    double at(double x, double y) const;
    /// `octaves` layers, each twice as fine and half as strong; about [-1, 1].
    double fractal(double x, double y, int octaves) const;
    /// A value in [0, 1) for one lattice point, for sprinkling details.
    double cell(int x, int y) const;

private:
    double lattice(int x, int y) const;
    std::uint32_t m_seed;
};

} // namespace pictureAssets
