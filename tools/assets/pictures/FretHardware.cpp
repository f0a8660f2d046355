// Strumvalen Guitar picture generator - the fret wires and pearl inlays, drawn with QPainter.
#include "FretHardware.h"

#include "NeckGeometry.h"
#include "Shade.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace pictureAssets {

namespace {

// A fret listed here gets one dot. Fret 12 is kept apart because it gets two.
constexpr int SINGLE_DOTS[] = {3, 5, 7, 9, 15, 17, 19};
constexpr int DOUBLE_DOT = 12;

} // namespace

// The geometry is held by reference, so it must outlive this object.
FretHardware::FretHardware(const NeckGeometry& neck, int scale) : m_neck(neck), m_scale(scale) {}

std::vector<FretHardware::Dot> FretHardware::dots() const {
    // Finds the dot in the space before a fret wire: for fret 3, midway between wires 2 and 3. The
    // height depends on x because the strings spread, and x depends on the height because the
    // wires lean. So the two are refined in turn for three rounds, from a starting height of 100.
    auto dotAt = [this](int fret, int upperString) {
        double x = m_neck.wireX(fret, 100.0);
        double y = 0;
        for (int i = 0; i < 3; ++i) {
            y = m_neck.between(upperString, x);
            x = (m_neck.wireX(fret - 1, y) + m_neck.wireX(fret, y)) / 2;
        }
        // x has changed since y was last computed, so y is taken once more to put the centre
        // between the strings at its final x.
        y = m_neck.between(upperString, x);
        const double spacing = m_neck.stringY(upperString + 1, x) - m_neck.stringY(upperString, x);
        const double fretSpace = m_neck.wireX(fret, y) - m_neck.wireX(fret - 1, y);
        const double ry = 0.33 * spacing;
        // The width gives way where frets are close together. With a string spacing of 20 and a
        // fret space of 18, ry is 6.6 but rx is 5.4, an upright ellipse.
        return Dot{QPointF(x, y), std::min(ry, 0.3 * fretSpace), ry};
    };
    std::vector<Dot> result;
    for (int fret : SINGLE_DOTS)
        result.push_back(dotAt(fret, 2));
    // The pair at fret 12 takes the string gaps on either side of gap 2, which holds the single
    // dots.
    result.push_back(dotAt(DOUBLE_DOT, 1));
    result.push_back(dotAt(DOUBLE_DOT, 3));
    return result;
}

// The running index shifts the pearl pattern of each dot, so reordering dots() changes how the
// inlays look.
void FretHardware::paintInlays(QImage& image) const {
    int index = 0;
    for (const Dot& dot : dots())
        paintDot(image, dot, index++);
}

void FretHardware::paintDot(QImage& image, const Dot& dot, int index) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Geometry is in reference coordinates while the image is m_scale times larger, so from here
    // on positions and pen widths are in reference units.
    painter.scale(m_scale, m_scale);
    const QRectF box(dot.centre.x() - dot.rx, dot.centre.y() - dot.ry, 2 * dot.rx, 2 * dot.ry);

    // Pearl body: bright, a little brighter toward the light.
    QRadialGradient body(dot.centre + QPointF(-0.3 * dot.rx, -0.35 * dot.ry), 1.25 * dot.ry);
    body.setColorAt(0.0, QColor(244, 242, 234));
    body.setColorAt(0.6, QColor(218, 214, 206));
    body.setColorAt(1.0, QColor(168, 162, 156));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(box);

    // The layered shimmer of nacre: soft bands of pink, green and blue.
    const int w = int(std::ceil(box.width() * m_scale)) + 2, h = int(std::ceil(box.height() * m_scale)) + 2;
    QImage shimmer(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            // Dividing by the scale ties the pattern to reference units, so it keeps its size when
            // the scale changes. The step of 13 per index gives each dot its own patch of noise.
            const double u = px / double(m_scale) + index * 13.0, v = py / double(m_scale);
            const double band = m_pearl.fractal(u * 0.35 + v * 0.2, v * 0.45 - u * 0.1, 3);
            // fmod keeps the sign of its argument, so the added 3.0 keeps moderately negative
            // noise from giving a negative hue.
            const double hue = std::fmod(band * 2.2 + 3.0, 1.0);
            // The tints run from pink to green to blue and back to pink, so there is no seam where
            // the hue wraps from 1 to 0.
            const Shade tint = hue < 0.33   ? mix(Shade{255, 178, 206}, Shade{168, 236, 208}, hue / 0.33)
                               : hue < 0.66 ? mix(Shade{168, 236, 208}, Shade{178, 196, 255}, (hue - 0.33) / 0.33)
                                            : mix(Shade{178, 196, 255}, Shade{255, 178, 206}, (hue - 0.66) / 0.34);
            const int alpha = int(150 + 70 * m_sparkle.at(u * 0.8, v * 0.8));
            const QRgb c = tint.rgb();
            // setPixel stores the value as it is, so the colour must already be multiplied by its
            // alpha to suit the image format.
            shimmer.setPixel(px, py, qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), alpha)));
        }
    QPainterPath clip;
    clip.addEllipse(box);
    painter.setClipPath(clip);
    // Dividing the tile size by the scale undoes the painter's scaling, so one tile pixel covers
    // one image pixel.
    painter.drawImage(QRectF(box.topLeft(), QSizeF(w / double(m_scale), h / double(m_scale))), shimmer);
    // The clip must go before the outline is drawn, or it would cut off the outer half of the
    // stroke.
    painter.setClipping(false);

    // The thin dark glue line around it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 28, 22, 170), 0.45));
    painter.drawEllipse(box);
}

void FretHardware::paintWires(QImage& image) const {
    for (int fret = 1; fret <= NeckGeometry::LAST_FRET; ++fret)
        paintWire(image, fret);
}

// Finds the height at which a wire meets the neck's edge. The edge height depends on x and the
// wire's x on the height, so the first guess at height 0 is refined four times.
double FretHardware::edgeCrossing(int fret, bool top) const {
    double y = top ? m_neck.topEdge(m_neck.wireX(fret, 0)) : m_neck.bottomEdge(m_neck.wireX(fret, 0));
    for (int i = 0; i < 4; ++i)
        y = top ? m_neck.topEdge(m_neck.wireX(fret, y)) : m_neck.bottomEdge(m_neck.wireX(fret, y));
    return y;
}

void FretHardware::paintWire(QImage& image, int fret) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_scale, m_scale);
    painter.setPen(Qt::NoPen);

    const double yTop = edgeCrossing(fret, true) + 0.2;
    const double yBottom = edgeCrossing(fret, false) + 0.6;
    const double xTop = m_neck.wireX(fret, yTop), xBottom = m_neck.wireX(fret, yBottom);
    // Wires widen slightly to the right: 3.2 at x = 0 and 3.5 at x = 500.
    const double width = 3.2 + 0.6 * xTop / 1000.0;
    const double half = width / 2;

    // Gradients across the wire run square to it: the wires lean with the perspective.
    const QPointF mid((xTop + xBottom) / 2, (yTop + yBottom) / 2);
    // Swapping the two differences and negating one gives a direction square to the wire, which is
    // then cut to length 1. It must point right, because the shadow side and the off-centre
    // highlight are both measured along it.
    QPointF across(yBottom - yTop, -(xBottom - xTop));
    across /= std::hypot(across.x(), across.y());
    if (across.x() < 0)
        across = -across;

    // Shadow on the wood to the right of the wire (the light comes from the left).
    QPolygonF shadow({QPointF(xTop + half - 0.3, yTop), QPointF(xTop + half + 2.4, yTop),
                      QPointF(xBottom + half + 2.8, yBottom - 0.6), QPointF(xBottom + half - 0.3, yBottom - 0.6)});
    QLinearGradient shade(mid + across * half, mid + across * (half + 2.6));
    shade.setColorAt(0.0, QColor(0, 0, 0, 90));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setBrush(shade);
    painter.drawPolygon(shadow);

    // The crown: a rounded rail of nickel silver, darkest at its feet, a bright highlight left of centre.
    QPolygonF crown({QPointF(xTop - half, yTop), QPointF(xTop + half, yTop), QPointF(xBottom + half, yBottom),
                     QPointF(xBottom - half, yBottom)});
    QLinearGradient metal(mid - across * half, mid + across * half);
    metal.setColorAt(0.00, QColor(120, 118, 116));
    metal.setColorAt(0.14, QColor(204, 205, 206));
    metal.setColorAt(0.34, QColor(255, 255, 253));
    metal.setColorAt(0.50, QColor(238, 239, 240));
    metal.setColorAt(0.80, QColor(182, 183, 186));
    metal.setColorAt(1.00, QColor(104, 102, 100));
    painter.setBrush(metal);
    painter.drawPolygon(crown);

    // Reflections of the room along the wire: soft lighter and darker stretches.
    QLinearGradient room(QPointF(0, yTop), QPointF(0, yBottom));
    for (int i = 0; i <= 8; ++i) {
        // The fret number picks a different row of noise for each wire, so neighbouring wires do
        // not share the same reflections.
        const double n = m_sparkle.at(fret * 3.1, i * 0.9);
        // Negative noise is cut to zero, since a colour's alpha may not be negative. Those
        // stretches leave the metal as it was.
        room.setColorAt(i / 8.0, QColor(255, 255, 255, int(std::max(0.0, 70 * n))));
    }
    painter.setBrush(room);
    painter.drawPolygon(crown);
}

} // namespace pictureAssets
