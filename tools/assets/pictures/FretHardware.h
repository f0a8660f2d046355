// Strumvalen Guitar picture generator - the fret wires and pearl inlays, drawn with QPainter.
#pragma once

#include "Noise.h"

#include <QImage>
#include <QPointF>

namespace pictureAssets {

class NeckGeometry;

/// Draws the nickel-silver fret wires (with their shadows on the wood) and the mother-of-pearl position dots at
/// frets 3, 5, 7, 9, 12 (two), 15, 17 and 19 onto the working image.
class FretHardware {
public:
    FretHardware(const NeckGeometry& neck, int scale);

    void paintInlays(QImage& image) const;
    void paintWires(QImage& image) const;

    /// The centres of the position dots, in reference coordinates.
    struct Dot {
        QPointF centre;
        double rx, ry;
    };
    std::vector<Dot> dots() const;

private:
    void paintDot(QImage& image, const Dot& dot, int index) const;
    void paintWire(QImage& image, int fret) const;
    double edgeCrossing(int fret, bool top) const;

    const NeckGeometry& m_neck;
    int m_scale;
    Noise m_pearl{71};
    Noise m_sparkle{83};
};

} // namespace pictureAssets
