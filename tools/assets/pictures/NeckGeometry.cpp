// Strumvalen Guitar picture generator - where the parts of the guitar neck lie on the reference photograph.
#include "NeckGeometry.h"

#include "SpotTables.h"

#include <algorithm>
#include <cmath>

namespace pictureAssets {

namespace {

constexpr double WIRE_PAST_SPOT = 9.0; // the wire of fret n lies this far right of fret n's spots
constexpr double EDGE_MARGIN_NUT = 7.5;
constexpr double EDGE_MARGIN_END = 10.5;

} // namespace

NeckGeometry::NeckGeometry() {
    for (int s = 0; s < STRING_COUNT; ++s)
        m_strings.emplace_back(s);

    for (int fret = 0; fret < FRET_SPOTS; ++fret) {
        std::vector<double> xs, ys;
        for (int s = 0; s < STRING_COUNT; ++s) {
            const double x = REG_SPOTS[s][fret].x + 0.5 + (fret == 0 ? 0.0 : WIRE_PAST_SPOT);
            xs.push_back(x);
            ys.push_back(stringY(s, x));
        }
        m_wires.push_back(fitLine(xs, ys));
    }
    // Fret 20 continues the shrinking spacing of the last frets.
    const Line& w17 = m_wires[17];
    const Line& w18 = m_wires[18];
    const Line& w19 = m_wires[19];
    const double ratio = (w19.p - w18.p) / (w18.p - w17.p);
    m_wires.push_back({w19.p + (w19.p - w18.p) * ratio, w19.q + (w19.q - w18.q) * ratio});

    // The edges run parallel to the outer strings' straight lines, a little wider toward the camera.
    const double x0 = 0, x1 = REFERENCE_WIDTH;
    const double top0 = stringY(0, x0) - EDGE_MARGIN_NUT, top1 = stringY(0, x1) - EDGE_MARGIN_END;
    const double bottom0 = stringY(5, x0) + EDGE_MARGIN_NUT, bottom1 = stringY(5, x1) + EDGE_MARGIN_END;
    m_topSlope = (top1 - top0) / (x1 - x0);
    m_topIntercept = top0;
    m_bottomSlope = (bottom1 - bottom0) / (x1 - x0);
    m_bottomIntercept = bottom0;
}

NeckGeometry::Line NeckGeometry::fitLine(const std::vector<double>& xs, const std::vector<double>& ys) {
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        mx += xs[i];
        my += ys[i];
    }
    mx /= xs.size();
    my /= ys.size();
    double sxy = 0, syy = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        sxy += (xs[i] - mx) * (ys[i] - my);
        syy += (ys[i] - my) * (ys[i] - my);
    }
    const double q = sxy / syy;
    return {mx - q * my, q};
}

double NeckGeometry::stringThickness(int string, double x) const {
    // Nylon trebles are thicker than steel ones; the third is the thickest of them, as thick as the fourth.
    static constexpr double DIAMETER[STRING_COUNT] = {1.6, 1.85, 2.3, 2.3, 2.85, 3.45};
    return DIAMETER[string] * (1.0 + 0.22 * std::clamp(x, 0.0, 1000.0) / REFERENCE_WIDTH);
}

double NeckGeometry::wireX(int fret, double y) const {
    const Line& line = m_wires[fret];
    return line.p + line.q * y;
}

double NeckGeometry::fretAt(double x, double y) const {
    if (x <= wireX(0, y))
        return 0.0;
    for (int fret = 1; fret <= LAST_FRET; ++fret) {
        const double right = wireX(fret, y);
        if (x < right) {
            const double left = wireX(fret - 1, y);
            return fret - 1 + (x - left) / (right - left);
        }
    }
    const double last = wireX(LAST_FRET, y);
    return LAST_FRET + (x - last) / (last - wireX(LAST_FRET - 1, y));
}

double NeckGeometry::topEdge(double x) const {
    return m_topIntercept + m_topSlope * x;
}

double NeckGeometry::bottomEdge(double x) const {
    return m_bottomIntercept + m_bottomSlope * x;
}

double NeckGeometry::sideDepth(double x) const {
    return 6.0 + 3.5 * std::clamp(x, 0.0, 1000.0) / REFERENCE_WIDTH;
}

double NeckGeometry::between(int upper, double x) const {
    if (upper < 0)
        return topEdge(x);
    if (upper >= STRING_COUNT - 1)
        return bottomEdge(x);
    return (stringY(upper, x) + stringY(upper + 1, x)) / 2;
}

} // namespace pictureAssets
