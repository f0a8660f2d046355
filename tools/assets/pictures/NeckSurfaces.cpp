// Strumvalen Guitar picture generator - the wooden and bone surfaces of the neck, pixel by pixel.
#include "NeckSurfaces.h"

#include "NeckGeometry.h"
#include "SpotTables.h"

#include <array>
#include <cmath>

namespace pictureAssets {

namespace {

const QColor PURPLE_BACK(128, 130, 187);
constexpr int SAMPLES = 4; // per side of a pixel, for the edges
constexpr int DOT_FRETS[] = {3, 5, 7, 9, 12, 15, 17, 19};

} // namespace

NeckSurfaces::NeckSurfaces(const NeckGeometry& neck, int scale) : m_neck(neck), m_scale(scale) {}

void NeckSurfaces::paint(QImage& image) const {
    const double k = m_scale;
    for (int py = 0; py < image.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            std::array<int, SURFACES> count{};
            for (int sy = 0; sy < SAMPLES; ++sy)
                for (int sx = 0; sx < SAMPLES; ++sx)
                    ++count[surfaceAt((px + (sx + 0.5) / SAMPLES) / k, (py + (sy + 0.5) / SAMPLES) / k)];
            const double x = (px + 0.5) / k, y = (py + 0.5) / k;
            Shade sum;
            for (int s = 0; s < SURFACES; ++s)
                if (count[s] > 0)
                    sum = sum + colour(Surface(s), x, y) * (double(count[s]) / (SAMPLES * SAMPLES));
            line[px] = sum.rgb();
        }
    }
}

NeckSurfaces::Surface NeckSurfaces::surfaceAt(double x, double y) const {
    const double bottom = m_neck.bottomEdge(x);
    if (y < m_neck.topEdge(x) || y >= bottom + m_neck.sideDepth(x))
        return Backdrop;
    if (y >= bottom)
        return Side;
    if (x < m_neck.nutLeft(y))
        return Headstock;
    if (x < m_neck.nutRight(y))
        return Nut;
    return Fingerboard;
}

Shade NeckSurfaces::colour(Surface surface, double x, double y) const {
    switch (surface) {
    case Backdrop:
        return backdrop(x, y);
    case Headstock:
        return headstock(x, y);
    case Nut:
        return nut(x, y);
    case Fingerboard:
        return fingerboard(x, y);
    case Side:
    case SURFACES:
        break;
    }
    return side(x, y);
}

Shade NeckSurfaces::backdrop(double x, double y) const {
    // The neck lies a little above the cloth: a soft shadow below it, nothing above it.
    const double below = y - (m_neck.bottomEdge(x) + m_neck.sideDepth(x));
    const Shade cloth = Shade::of(PURPLE_BACK);
    if (below <= 0)
        return cloth;
    const double fade = 1.0 - smoothstep(0.0, 16.0, below);
    return cloth * (1.0 - 0.34 * fade * fade);
}

Shade NeckSurfaces::rosewood(double u, double across) const {
    // Long dark grain lines along the neck, wandering a little, in bands of warmer and darker wood; open pores
    // as fine dark flecks drawn out along the grain.
    const double warp = 3.0 * m_warp.fractal(u * 0.003, across * 0.05, 3);
    const double lines = m_grain.fractal(u * 0.004, (across + warp) * 0.30, 5);
    const double bands = m_grain.fractal(u * 0.0012 + 50.0, (across + warp) * 0.085, 3);
    const double zones = m_tone.fractal(u * 0.0018, (across + 0.5 * warp) * 0.045, 4);
    const Shade dark{28, 16, 12}, mid{76, 43, 30}, warm{138, 80, 50};
    Shade wood = mix(mid, warm, smoothstep(-0.1, 0.7, zones + 0.6 * bands));
    wood = mix(wood, dark, 0.7 * smoothstep(-0.1, -0.6, zones + 0.8 * bands));
    wood = mix(dark, wood, 0.35 + 0.65 * smoothstep(-0.5, 0.25, lines));
    const double pore = m_pores.at(u * 0.16, (across + warp) * 2.1);
    wood = wood * (1.0 - 0.32 * smoothstep(0.62, 0.9, pore));
    return wood;
}

Shade NeckSurfaces::fingerboard(double x, double y) const {
    const double top = m_neck.topEdge(x), bottom = m_neck.bottomEdge(x);
    const double v = (y - top) / (bottom - top);
    Shade wood = rosewood(x, v * 62.0);
    // The board is cambered: its edges turn away from the light. Oil gives a faint sheen.
    const double camber = 0.78 + 0.25 * (1.0 - std::pow(2 * v - 1, 2));
    const double light = 0.94 + 0.10 * x / REFERENCE_WIDTH;
    const double sheen = 0.13 * std::exp(-std::pow((v - 0.34) / 0.2, 2)) * (0.6 + 0.4 * std::sin(x * 0.004 + 1.0));
    // The rounded top edge catches the light.
    const double bevel = 0.35 * (1.0 - smoothstep(0.0, 0.035, v));
    // The nut shades the board just beside it.
    const double fromNut = x - m_neck.nutRight(y);
    const double nutShade = 1.0 - 0.35 * (1.0 - smoothstep(0.0, 4.0, fromNut));
    return (wood * (camber * light) + Shade{180, 160, 150} * sheen) * nutShade + Shade{170, 120, 95} * bevel;
}

Shade NeckSurfaces::headstock(double x, double y) const {
    const double top = m_neck.topEdge(x), bottom = m_neck.bottomEdge(x);
    const double v = (y - top) / (bottom - top);
    // Gloss black lacquer over dark wood, catching a broad reflection.
    const Shade lacquer{26, 20, 19};
    const double reflection = 0.32 * std::exp(-std::pow((v - 0.28) / 0.13, 2)) * (0.5 + 0.5 * x / 40.0) +
                              0.10 * std::exp(-std::pow((v - 0.8) / 0.1, 2));
    const double ripple = 1.0 + 0.06 * m_tone.fractal(x * 0.05, v * 6, 3);
    return lacquer * ripple + Shade{200, 196, 205} * reflection;
}

Shade NeckSurfaces::nut(double x, double y) const {
    const double left = m_neck.nutLeft(y), right = m_neck.nutRight(y);
    const double f = (x - left) / (right - left);
    // Bone: cream, with fine grain along its length; its top is rounded, lit from the left.
    const double grain = m_bone.fractal(x * 0.6, y * 0.05, 4);
    const Shade bone = Shade{232, 224, 203} * (1.0 + 0.05 * grain);
    double lit = 0.70 + 0.34 * std::sin(M_PI * std::clamp(f * 0.85 + 0.08, 0.0, 1.0));
    if (f > 0.82)
        lit *= 0.80; // the face toward the fingerboard is in shade
    // The slots in which the strings sit.
    for (int s = 0; s < STRING_COUNT; ++s) {
        const double d = std::abs(y - m_neck.stringY(s, x)) / (m_neck.stringThickness(s, x) * 0.75 + 0.4);
        if (d < 1.0)
            lit *= 0.55 + 0.45 * d;
    }
    return bone * lit;
}

Shade NeckSurfaces::side(double x, double y) const {
    const double bottom = m_neck.bottomEdge(x);
    const double t = (y - bottom) / m_neck.sideDepth(x);
    if (x >= m_neck.nutLeft(bottom) && x < m_neck.nutRight(bottom))
        return nut(x, bottom - 0.5) * (0.72 - 0.3 * t);
    if (x < m_neck.nutLeft(bottom))
        return Shade{24, 19, 18} * (1.0 - 0.5 * t);
    constexpr double BOARD = 0.34; // the fingerboard's own edge, then the neck
    if (t < BOARD) {
        if (sideDot(x, y))
            return Shade{226, 222, 210};
        Shade wood = rosewood(x, 70.0 + t * 8.0) * (0.72 - 0.25 * t);
        if (t > BOARD - 0.07)
            wood = wood * 0.6; // the glue line
        return wood;
    }
    // Satin mahogany neck, rounding away into shadow.
    const double grain = m_grain.fractal(x * 0.01, t * 3.0 + 40.0, 4);
    const Shade mahogany = mix(Shade{104, 52, 30}, Shade{142, 76, 44}, 0.5 + 0.5 * grain);
    const double round = 1.0 - 0.62 * smoothstep(BOARD, 1.0, t);
    return mahogany * round * (0.9 + 0.1 * x / REFERENCE_WIDTH);
}

bool NeckSurfaces::sideDot(double x, double y) const {
    const double bottom = m_neck.bottomEdge(x);
    const double cy = bottom + 0.16 * m_neck.sideDepth(x);
    for (int fret : DOT_FRETS) {
        const double cx = (m_neck.wireX(fret - 1, bottom) + m_neck.wireX(fret, bottom)) / 2;
        if (std::pow(x - cx, 2) + std::pow((y - cy) * 1.4, 2) < 1.3)
            return true;
    }
    return false;
}

} // namespace pictureAssets
