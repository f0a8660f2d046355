// Strumvalen Guitar picture generator - the six strings and their shadows, pixel by pixel.
#include "StringPainter.h"

#include "NeckGeometry.h"
#include "SpotTables.h"

#include <cmath>

namespace pictureAssets {

namespace {

constexpr int ROW_SAMPLES = 8;
constexpr double WINDING_PITCH = 1.7; // reference pixels between the turns of a wound string

/// How far below its string a shadow falls: the strings rise from the nut toward the body.
double shadowDrop(double x) {
    return 2.2 + 3.2 * x / REFERENCE_WIDTH;
}

} // namespace

StringPainter::StringPainter(const NeckGeometry& neck, int scale) : m_neck(neck), m_scale(scale) {}

void StringPainter::paintShadows(QImage& image) const {
    const double k = m_scale;
    for (int px = 0; px < image.width(); ++px) {
        const double x = (px + 0.5) / k;
        for (int s = 0; s < STRING_COUNT; ++s) {
            const double centre = m_neck.stringY(s, x) + shadowDrop(x);
            const double spread = 0.55 * m_neck.stringThickness(s, x) + 0.9 + 0.8 * x / REFERENCE_WIDTH;
            const int first = int(std::floor((centre - 3 * spread) * k));
            const int last = int(std::ceil((centre + 3 * spread) * k));
            for (int py = std::max(first, 0); py <= std::min(last, image.height() - 1); ++py) {
                const double y = (py + 0.5) / k;
                // Only the neck receives the shadow; the backdrop is far below.
                if (y < m_neck.topEdge(x) || y > m_neck.bottomEdge(x) + m_neck.sideDepth(x))
                    continue;
                const double d = (y - centre) / spread;
                const double darkness = 0.55 * std::exp(-d * d);
                QRgb& pixel = reinterpret_cast<QRgb*>(image.scanLine(py))[px];
                pixel = (Shade::of(pixel) * (1.0 - darkness)).rgb();
            }
        }
    }
}

void StringPainter::paintStrings(QImage& image) const {
    const double k = m_scale;
    for (int px = 0; px < image.width(); ++px) {
        const double x = (px + 0.5) / k;
        for (int s = 0; s < STRING_COUNT; ++s) {
            const double centre = m_neck.stringY(s, x);
            const double radius = m_neck.stringThickness(s, x) / 2;
            const int first = int(std::floor((centre - radius) * k));
            const int last = int(std::floor((centre + radius) * k));
            for (int py = std::max(first, 0); py <= std::min(last, image.height() - 1); ++py) {
                Shade sum;
                int covered = 0;
                for (int i = 0; i < ROW_SAMPLES; ++i) {
                    const double y = (py + (i + 0.5) / ROW_SAMPLES) / k;
                    const double across = (y - centre) / radius;
                    if (std::abs(across) >= 1.0)
                        continue;
                    sum = sum + surfaceOf(s, x, y, across);
                    ++covered;
                }
                if (covered == 0)
                    continue;
                QRgb& pixel = reinterpret_cast<QRgb*>(image.scanLine(py))[px];
                blendPixel(pixel, sum * (1.0 / covered), double(covered) / ROW_SAMPLES);
            }
        }
    }
}

Shade StringPainter::surfaceOf(int string, double x, double y, double across) const {
    // A cylinder lit from the camera's side: symmetric about its centre, a narrow bright line along the middle.
    const double facing = std::sqrt(1.0 - across * across);
    const double diffuse = 0.62 + 0.38 * facing;
    // The room reflected along the string makes its shine come and go.
    const double glint = std::pow(facing, 6.0) * (0.75 + 0.25 * m_shine.at(x * 0.02, string * 7.0));
    if (!NeckGeometry::isWound(string)) {
        // Clear nylon: a pale, slightly warm body with a soft sheen rather than a metal glint.
        const Shade nylon{222, 214, 196};
        return nylon * (0.8 + 0.2 * facing) + Shade{255, 255, 250} * (0.35 * glint);
    }
    // Silver-plated windings: each turn a small bright ridge, the gaps between turns dark.
    const double turn = (x + 0.45 * (y - m_neck.stringY(string, x))) / WINDING_PITCH;
    const double ridge = 0.5 + 0.5 * std::cos(2 * M_PI * turn);
    const Shade silver{176, 178, 184};
    return silver * (diffuse * (0.72 + 0.28 * ridge)) + Shade{255, 255, 255} * (0.5 * glint * (0.55 + 0.45 * ridge));
}

} // namespace pictureAssets
