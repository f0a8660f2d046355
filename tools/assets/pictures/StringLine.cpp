// Strumvalen Guitar picture generator - the centre line of one string on the reference photograph.
#include "StringLine.h"

#include "SpotTables.h"

#include <algorithm>
#include <cmath>

namespace pictureAssets {

namespace {

constexpr double KNOT_STEP = 10.0; // pixels between the knots of the bend
constexpr int KNOTS = REFERENCE_WIDTH / 10 + 1;
constexpr double SMOOTHNESS = 100.0;      // weight of the bend's second differences
constexpr double RIDGE = 1.0;             // weight of the bend itself: far from the spots the string stays straight
constexpr double MAX_BEND = 1.0;          // pixels
constexpr double GENTLE_CURVATURE = 0.25; // largest second difference of the bend, in pixels
constexpr double FIRM_CURVATURE = 1.0;
constexpr double ENOUGH = 0.85; // pixels: where two neighbouring spots disagree by a pixel, about the best possible

/// Solves a symmetric system whose non-zero entries lie within `band` of the diagonal (Gaussian elimination
/// without pivoting; the systems here are positive definite).
std::vector<double> solveBanded(std::vector<std::vector<double>> m, std::vector<double> rhs, int band) {
    const int n = static_cast<int>(rhs.size());
    for (int i = 0; i < n; ++i)
        for (int r = i + 1; r < std::min(n, i + band + 1); ++r) {
            const double f = m[r][i] / m[i][i];
            if (f == 0.0)
                continue;
            for (int c = i; c < std::min(n, i + band + 1); ++c)
                m[r][c] -= f * m[i][c];
            rhs[r] -= f * rhs[i];
        }
    std::vector<double> x(n);
    for (int i = n - 1; i >= 0; --i) {
        double s = rhs[i];
        for (int c = i + 1; c < std::min(n, i + band + 1); ++c)
            s -= m[i][c] * x[c];
        x[i] = s / m[i][i];
    }
    return x;
}

} // namespace

StringLine::StringLine(int string) {
    const std::vector<Target> points = targets(string);

    // The straight line through the spots at the reference width.
    double mx = 0, my = 0;
    int n = 0;
    for (const Target& t : points)
        if (t.scale == 1.0) {
            mx += t.x;
            my += t.y;
            ++n;
        }
    mx /= n;
    my /= n;
    double sxy = 0, sxx = 0;
    for (const Target& t : points)
        if (t.scale == 1.0) {
            sxy += (t.x - mx) * (t.y - my);
            sxx += (t.x - mx) * (t.x - mx);
        }
    m_slope = sxy / sxx;
    m_intercept = my - m_slope * mx;

    // Bend it, as little as possible: the tightest bound on the error that a gentle bend reaches; where the table
    // itself is uneven, a somewhat stronger bend that still keeps every spot well inside a pixel.
    m_bend.assign(KNOTS, 0.0);
    m_worstError = 0;
    for (const Target& t : points)
        m_worstError = std::max(m_worstError, errorOf(m_bend, t));
    for (double bound = 0.55; bound < m_worstError; bound += 0.05)
        if (bendWithin(points, bound, GENTLE_CURVATURE))
            break;
    if (m_worstError > ENOUGH)
        bendWithin(points, ENOUGH, FIRM_CURVATURE);
}

bool StringLine::bendWithin(const std::vector<Target>& points, double bound, double maxCurvature) {
    // Points whose error exceeds the bound gain weight until none does.
    std::vector<double> weights(points.size(), 1.0);
    for (int iteration = 0; iteration < 400; ++iteration) {
        const std::vector<double> bend = fitBend(points, weights);
        double worst = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double e = errorOf(bend, points[i]);
            worst = std::max(worst, e);
            if (e > bound)
                weights[i] *= 1.3;
        }
        double largest = 0, curvature = 0;
        for (int k = 0; k < KNOTS; ++k) {
            largest = std::max(largest, std::abs(bend[k]));
            if (k > 0 && k + 1 < KNOTS)
                curvature = std::max(curvature, std::abs(bend[k - 1] - 2 * bend[k] + bend[k + 1]));
        }
        if (largest > MAX_BEND || curvature > maxCurvature)
            return false;
        if (worst <= bound) {
            m_bend = bend;
            m_worstError = worst;
            return true;
        }
    }
    return false;
}

double StringLine::y(double x) const {
    return straight(x) + bendAt(m_bend, x);
}

std::vector<StringLine::Target> StringLine::targets(int string) const {
    std::vector<Spot> spots(std::begin(REG_SPOTS[string]), std::end(REG_SPOTS[string]));
    spots.insert(spots.end(), std::begin(HARM_SPOTS[string]), std::end(HARM_SPOTS[string]));
    std::vector<Target> result;
    for (const Spot& spot : spots)
        for (int width : PHOTO_WIDTHS) {
            // The program's spot at this width is a pixel; its centre, taken back to the reference width.
            const double scale = double(width) / REFERENCE_WIDTH;
            result.push_back({(scaled(spot.x, width) + 0.5) / scale, (scaled(spot.y, width) + 0.5) / scale, scale});
        }
    return result;
}

std::vector<double> StringLine::fitBend(const std::vector<Target>& points, const std::vector<double>& weights) const {
    std::vector<std::vector<double>> m(KNOTS, std::vector<double>(KNOTS, 0.0));
    std::vector<double> rhs(KNOTS, 0.0);
    for (std::size_t p = 0; p < points.size(); ++p) {
        const Target& t = points[p];
        const int i = std::min(int(t.x / KNOT_STEP), KNOTS - 2);
        const double f = t.x / KNOT_STEP - i;
        const double residual = t.y - straight(t.x);
        const double w = weights[p] * t.scale * t.scale;
        const int index[2] = {i, i + 1};
        const double share[2] = {1 - f, f};
        for (int a = 0; a < 2; ++a) {
            rhs[index[a]] += w * share[a] * residual;
            for (int c = 0; c < 2; ++c)
                m[index[a]][index[c]] += w * share[a] * share[c];
        }
    }
    for (int k = 0; k < KNOTS; ++k)
        m[k][k] += RIDGE;
    for (int k = 1; k + 1 < KNOTS; ++k) {
        const int index[3] = {k - 1, k, k + 1};
        const double coefficient[3] = {1, -2, 1};
        for (int a = 0; a < 3; ++a)
            for (int c = 0; c < 3; ++c)
                m[index[a]][index[c]] += SMOOTHNESS * coefficient[a] * coefficient[c];
    }
    return solveBanded(std::move(m), std::move(rhs), 2);
}

double StringLine::bendAt(const std::vector<double>& bend, double x) const {
    const double position = std::clamp(x, 0.0, double(REFERENCE_WIDTH)) / KNOT_STEP;
    const int i = std::min(int(position), KNOTS - 2);
    const double f = position - i;
    return bend[i] * (1 - f) + bend[i + 1] * f;
}

double StringLine::errorOf(const std::vector<double>& bend, const Target& t) const {
    return std::abs(straight(t.x) + bendAt(bend, t.x) - t.y) * t.scale;
}

} // namespace pictureAssets
