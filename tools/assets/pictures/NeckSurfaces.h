// Strumvalen Guitar picture generator - the wooden and bone surfaces of the neck, pixel by pixel.
#pragma once

#include "Noise.h"
#include "Shade.h"

#include <QImage>

namespace pictureAssets {

class NeckGeometry;

/// Paints the backdrop's shadow, the headstock, the rosewood fingerboard, the bone nut and the neck's side onto
/// the working image (the reference photograph enlarged `scale` times). Textures are computed per pixel from
/// noise; edges are antialiased by counting which surface each of 4 x 4 sample points falls on.
class NeckSurfaces {
public:
    NeckSurfaces(const NeckGeometry& neck, int scale);

    void paint(QImage& image) const;

private:
    enum Surface { Backdrop, Headstock, Nut, Fingerboard, Side, SURFACES };

    Surface surfaceAt(double x, double y) const;
    Shade colour(Surface surface, double x, double y) const;
    Shade backdrop(double x, double y) const;
    Shade rosewood(double u, double across) const;
    Shade fingerboard(double x, double y) const;
    Shade headstock(double x, double y) const;
    Shade nut(double x, double y) const;
    Shade side(double x, double y) const;
    bool sideDot(double x, double y) const;

    const NeckGeometry& m_neck;
    int m_scale;
    Noise m_grain{11};
    Noise m_warp{23};
    Noise m_tone{37};
    Noise m_pores{41};
    Noise m_bone{53};
};

} // namespace pictureAssets
