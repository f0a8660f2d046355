// Strumvalen Guitar picture generator - the six strings and their shadows, pixel by pixel.
#pragma once

#include "Noise.h"
#include "Shade.h"

#include <QImage>

namespace pictureAssets {

class NeckGeometry;

/// Paints the strings along their centre lines: plain nylon for the first three, silver-wound for the others, each a
/// lit cylinder whose brightest line is its centre line (so the string's middle is where the program expects it),
/// and below each its soft shadow on the board. Coverage is computed from 8 sample rows per pixel.
class StringPainter {
public:
    StringPainter(const NeckGeometry& neck, int scale);

    void paintShadows(QImage& image) const;
    void paintStrings(QImage& image) const;

private:
    Shade surfaceOf(int string, double x, double y, double across) const;

    const NeckGeometry& m_neck;
    int m_scale;
    Noise m_shine{61};
};

} // namespace pictureAssets
