// Strumvalen Guitar picture generator - the photograph-like fretboard pictures of every size and hand.
#include "FretboardPhotograph.h"

#include "FretHardware.h"
#include "NeckGeometry.h"
#include "NeckSurfaces.h"
#include "Noise.h"
#include "Shade.h"
#include "SpotTables.h"
#include "StringPainter.h"

#include <cmath>

namespace pictureAssets {

namespace {

constexpr int WORK_SCALE = 2;

/// What the camera adds: the lamp lights the middle of the neck best, and the sensor adds a faint grain. The
/// backdrop is left alone, so that it keeps the program's background colour.
void finish(QImage& work, const NeckGeometry& neck) {
    const Noise grain(97);
    for (int py = 0; py < work.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(work.scanLine(py));
        for (int px = 0; px < work.width(); ++px) {
            const double x = (px + 0.5) / WORK_SCALE, y = (py + 0.5) / WORK_SCALE;
            if (y < neck.topEdge(x) || y > neck.bottomEdge(x) + neck.sideDepth(x))
                continue;
            const double light = 0.86 + 0.2 * std::exp(-std::pow((x - 420) / 460, 2) - std::pow((y - 90) / 170, 2));
            const double speck = 5.0 * (grain.cell(px, py) - 0.5);
            line[px] = (Shade::of(line[px]) * light + Shade{speck, speck, speck}).rgb();
        }
    }
}

} // namespace

FretboardPhotograph::FretboardPhotograph(const NeckGeometry& neck) : m_neck(neck) {}

QImage FretboardPhotograph::reference() const {
    QImage work(REFERENCE_WIDTH * WORK_SCALE, REFERENCE_HEIGHT * WORK_SCALE, QImage::Format_RGB32);
    NeckSurfaces(m_neck, WORK_SCALE).paint(work);
    const FretHardware hardware(m_neck, WORK_SCALE);
    hardware.paintInlays(work);
    hardware.paintWires(work);
    const StringPainter strings(m_neck, WORK_SCALE);
    strings.paintShadows(work);
    strings.paintStrings(work);
    finish(work, m_neck);
    return work.scaled(REFERENCE_WIDTH, REFERENCE_HEIGHT, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage FretboardPhotograph::scaledTo(const QImage& reference, int width) {
    if (width == reference.width())
        return reference;
    return reference
        .scaled(width, REFERENCE_HEIGHT * width / REFERENCE_WIDTH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage FretboardPhotograph::leftHanded(const QImage& photograph) {
    const QImage rightHanded = photograph.convertToFormat(QImage::Format_RGB32);
    // The program draws a right-handed spot x at width - x; pixel column c therefore moves to width - c. The
    // column that has no source (0) repeats its neighbour.
    const int w = rightHanded.width();
    QImage left(rightHanded.size(), QImage::Format_RGB32);
    for (int y = 0; y < rightHanded.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(rightHanded.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(left.scanLine(y));
        for (int x = 1; x < w; ++x)
            to[x] = from[w - x];
        to[0] = to[1];
    }
    return left;
}

} // namespace pictureAssets
