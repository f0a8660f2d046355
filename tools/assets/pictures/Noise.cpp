// Strumvalen Guitar picture generator - smooth pseudo-random fields for wood, pearl and bone.
#include "Noise.h"

#include <cmath>

namespace pictureAssets {

namespace {

// Turns lattice points into repeatable pseudo-random values by mixing the coordinates and the seed
// in unsigned arithmetic, which wraps around by rule; at blends the four surrounding points, and
// fractal adds up ever finer copies of that field.
std::uint32_t hash(std::uint32_t a) {
    a ^= a >> 16;
    a *= 0x7feb352dU;
    a ^= a >> 15;
    a *= 0x846ca68bU;
    a ^= a >> 16;
    return a;
}

double smooth(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

double Noise::cell(int x, int y) const {
    const std::uint32_t h = hash(std::uint32_t(x) * 0x9E3779B1U ^ hash(std::uint32_t(y) + m_seed * 0x85EBCA77U));
    return (h >> 8) / double(1U << 24);
}

double Noise::lattice(int x, int y) const {
    return cell(x, y) * 2.0 - 1.0;
}

double Noise::at(double x, double y) const {
    // Floor, not a plain cast, keeps negative coordinates right: -0.3 lies in cell -1 at fraction
    // 0.7.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double Noise::fractal(double x, double y, int octaves) const {
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += at(x, y) * amplitude;
        total += amplitude;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 31.7;
        amplitude *= 0.5;
    }
    // Dividing by the weights used, 1.75 for three octaves, keeps the sum in range; octaves must
    // be at least 1.
    return sum / total;
}

} // namespace pictureAssets
