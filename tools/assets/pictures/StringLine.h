// Strumvalen Guitar picture generator - the centre line of one string on the reference photograph.
#pragma once

#include <vector>

namespace pictureAssets {

/// The centre line of one string on the 1000-wide photograph: its least-squares straight line through the spots,
/// bent smoothly by a fraction of a pixel so that every regular and harmonic spot of the string stays close to it at
/// every width, after the program has truncated the spot and the photograph has been scaled.
///
/// Coordinates are continuous: pixel (x, y) covers [x, x + 1) x [y, y + 1), so a spot (x, y) means the point
/// (x + 0.5, y + 0.5).
class StringLine {
public:
    explicit StringLine(int string);

    /// The centre's y at x, both at the reference width.
    double y(double x) const;

    /// The largest distance, in pixels of the photograph's own width, from a scaled spot to the scaled line.
    double worstError() const { return m_worstError; }

private:
    struct Target {
        double x;     // reference width
        double y;     // reference width
        double scale; // photograph width / reference width
    };

    std::vector<Target> targets(int string) const;
    bool bendWithin(const std::vector<Target>& points, double bound, double maxCurvature);
    std::vector<double> fitBend(const std::vector<Target>& points, const std::vector<double>& weights) const;
    double straight(double x) const { return m_intercept + m_slope * x; }
    double bendAt(const std::vector<double>& bend, double x) const;
    double errorOf(const std::vector<double>& bend, const Target& t) const;

    double m_intercept = 0;
    double m_slope = 0;
    std::vector<double> m_bend;
    double m_worstError = 0;
};

} // namespace pictureAssets
