// Strumvalen Guitar picture generator - small colour arithmetic shared by the painters.
#pragma once

#include <QColor>
#include <QRgb>

#include <algorithm>
#include <cmath>

namespace pictureAssets {

/// A colour with real-valued channels in 0..255, for mixing and lighting before it is stored.
struct Shade {
    double r = 0, g = 0, b = 0;

    static Shade of(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }
    static Shade of(const QColor& c) { return {double(c.red()), double(c.green()), double(c.blue())}; }

    Shade operator*(double k) const { return {r * k, g * k, b * k}; }
    Shade operator+(const Shade& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Shade times(const Shade& o) const { return {r * o.r / 255, g * o.g / 255, b * o.b / 255}; }

    QRgb rgb() const {
        auto channel = [](double v) {
            return int(std::lround(std::clamp(v, 0.0, 255.0)));
        };
        return qRgb(channel(r), channel(g), channel(b));
    }
};

inline Shade mix(const Shade& a, const Shade& b, double t) {
    return a * (1 - t) + b * t;
}

inline double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// Paints `over` on the pixel with the given coverage (0..1).
inline void blendPixel(QRgb& pixel, const Shade& over, double coverage) {
    if (coverage <= 0)
        return;
    pixel = mix(Shade::of(pixel), over, std::min(coverage, 1.0)).rgb();
}

} // namespace pictureAssets
