// Strumvalen Guitar picture generator - where the parts of the guitar neck lie on the reference photograph.
#pragma once

#include "StringLine.h"

#include <vector>

namespace pictureAssets {

/// The layout of the neck on the 1000 x 230 right-handed photograph, derived from the program's spot tables:
/// the strings pass through their spots, each fret wire lies just past the regular spots of its fret (a finger
/// stops a string just behind the wire) and under the harmonic spots of frets 5, 7, 12 and 19, the nut runs
/// through the open-string spots. All coordinates are continuous (see StringLine).
class NeckGeometry {
public:
    static constexpr int LAST_FRET = 20; // the wires drawn: 1 to 20

    NeckGeometry();

    double stringY(int string, double x) const { return m_strings[string].y(x); }
    const StringLine& string(int string) const { return m_strings[string]; }

    /// The string's diameter in pixels at x: thicker toward the bass and toward the camera (the body end).
    double stringThickness(int string, double x) const;
    static bool isWound(int string) { return string >= 3; }

    /// The x of fret wire `fret` (1..LAST_FRET; 0 is the nut's centre line) at height y.
    double wireX(int fret, double y) const;
    /// The fret number whose wire passes at (x, y), with fractions between wires (0 at the nut).
    double fretAt(double x, double y) const;

    /// The fingerboard's top and bottom edges at x.
    double topEdge(double x) const;
    double bottomEdge(double x) const;
    /// The height of the neck's side seen below the bottom edge.
    double sideDepth(double x) const;

    /// Halfway between two strings (or beyond the outer ones for -1 and 6) at x.
    double between(int upper, double x) const;

    double nutLeft(double y) const { return wireX(0, y) - 4.0; }
    double nutRight(double y) const { return wireX(0, y) + 3.5; }

private:
    struct Line {
        double p; // x at y = 0
        double q; // dx / dy
    };
    static Line fitLine(const std::vector<double>& xs, const std::vector<double>& ys);

    std::vector<StringLine> m_strings;
    std::vector<Line> m_wires; // 0 = the nut's centre
    double m_topIntercept = 0, m_topSlope = 0, m_bottomIntercept = 0, m_bottomSlope = 0;
};

} // namespace pictureAssets
