// Strumvalen Guitar tests - the pitch of a recorded note.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

/// The fundamental of a steady stretch, found with the difference function of the YIN estimator: the first lag
/// whose normalised difference dips under a threshold is the period (earlier dips than the true one do not
/// occur, later ones are its multiples). The period is then refined at the multiple of it nearest 1500 samples,
/// where an error of a fraction of a sample costs few cents even for the highest harmonics (11 samples a period).
class PitchMeter {
public:
    static constexpr std::size_t WINDOW = 4096;
    static constexpr int MIN_LAG = 4; // 5500 Hz at 22050 frames a second
    static constexpr int REFINE_LAG = 1500;

    /// `samples` at `sampleRate` frames a second, measured from `start`; long enough for 60 Hz at any rate.
    PitchMeter(const std::vector<float>& samples, std::size_t start, int sampleRate)
        : x(samples), from(start), rate(sampleRate), maxLag(sampleRate / 60) {}

    /// Hz, or 0 when the stretch is too short.
    double fundamentalHz() const {
        if (from + WINDOW + REFINE_LAG + std::size_t(maxLag) > x.size()) {
            return 0.0;
        }
        const double period = coarsePeriod();
        const int multiple = std::max(1, int(REFINE_LAG / period));
        const int guess = int(std::lround(multiple * period));
        int best = guess;
        for (int lag = guess - 3; lag <= guess + 3; ++lag) {
            if (difference(lag) < difference(best)) {
                best = lag;
            }
        }
        return rate / (interpolatedMinimum(best) / multiple);
    }

private:
    double difference(int lag) const {
        double sum = 0.0;
        for (std::size_t j = 0; j < WINDOW; ++j) {
            const double delta = double(x[from + j]) - x[from + j + lag];
            sum += delta * delta;
        }
        return sum;
    }

    double coarsePeriod() const {
        std::vector<double> normalised(maxLag + 2, 1.0);
        double running = 0.0;
        for (int lag = 1; lag <= maxLag + 1; ++lag) {
            const double d = difference(lag);
            running += d;
            normalised[lag] = running > 0.0 ? d * lag / running : 1.0;
        }
        int lag = MIN_LAG;
        while (lag < maxLag && normalised[lag] >= 0.2) {
            ++lag;
        }
        if (lag == maxLag) {
            lag = int(std::min_element(normalised.begin() + MIN_LAG, normalised.begin() + maxLag) - normalised.begin());
        }
        while (lag < maxLag && normalised[lag + 1] < normalised[lag]) {
            ++lag;
        }
        return interpolatedMinimum(lag);
    }

    /// The lag of the parabola's vertex through the differences at lag - 1, lag, lag + 1.
    double interpolatedMinimum(int lag) const {
        const double a = difference(lag - 1);
        const double b = difference(lag);
        const double c = difference(lag + 1);
        const double curve = a - 2.0 * b + c;
        return curve > 0.0 ? lag + 0.5 * (a - c) / curve : lag;
    }

    const std::vector<float>& x;
    std::size_t from;
    int rate;
    int maxLag;
};
