// The committed pictures, as the built program's folder holds them: every picture the program names is there,
// decodes and has the size its window or drawing needs; the music glyphs are transparent where the staff must show
// through; the fretboard photographs run each string through its note spots, put the fret wires between the spots
// and keep the background plain where the program writes over it.
#include "instruments/fretboard/FretboardSpots.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

QImage load(const QString& name) {
    return QImage(qEnvironmentVariable("STRUMVALEN_TEST_DATA") + QStringLiteral("/images/") + name);
}

struct Sized {
    const char* name;
    int width, height;
};

// Windows show these pictures in spaces of a fixed size (a button's picture is its button less the 3-pixel bevel).
const Sized FIXED_SIZES[] = {
    {"nz/KX5_1000r.jpg", 1000, 230},      {"nz/KX5_1000l.jpg", 1000, 230},
    {"nz/KX5_800r.jpg", 800, 184},        {"nz/KX5_800l.jpg", 800, 184},
    {"nz/KX5_600r.jpg", 600, 138},        {"nz/KX5_600l.jpg", 600, 138},
    {"nz/KX5_Splash.jpg", 200, 200},      {"nz/KX5_SmallIcon.gif", 119, 109},
    {"nz/KX5_Luthier.jpg", 200, 200},     {"nz/PO.gif", 260, 160},
    {"nz/SnapKeySig.gif", 165, 31},       {"nz/SnapChromatic.gif", 165, 31},
    {"s32a/S32a35.gif", 8, 28},           {"s32a/S32a38.gif", 22, 62},
    {"s32a/S32a98.gif", 7, 24},           {"s32a/S32a110.gif", 6, 26},
    {"s32a/S32a119Spec.gif", 14, 9},      {"s32a/S32a186.gif", 13, 24},
    {"s32a/S32a220.gif", 11, 11},         {"s32a/S32a225.gif", 11, 12},
    {"s32a/S32a240.gif", 9, 12},          {"modes/Explore.gif", 640, 90},
    {"modes/ExploreChords.gif", 640, 90}, {"modes/ExploreScales.gif", 640, 90},
    {"modes/LearnNotes.gif", 640, 90},    {"modes/LearnHarmonics.gif", 640, 90},
    {"modes/PerfectPitch.gif", 640, 90},  {"modes/RelativePitch.gif", 640, 90},
    {"modes/Intervals.gif", 640, 90},     {"modes/PlayTunesAny.gif", 640, 90},
    {"modes/MoreLess.gif", 131, 25},      {"modes/LessInfo.gif", 131, 25},
    {"modes/PlayAll.gif", 77, 25},        {"modes/ClearAll.gif", 77, 25},
    {"modes/PlayChord.gif", 87, 25},      {"modes/PlayScale.gif", 87, 25},
    {"modes/ShowLesson.gif", 97, 25},     {"modes/Replay.gif", 57, 25},
    {"modes/Next.gif", 57, 25},           {"modes/UpOne.gif", 25, 25},
    {"modes/UpMany.gif", 25, 25},         {"modes/DownOne.gif", 25, 25},
    {"modes/DownMany.gif", 25, 25},       {"modes/Mouse.gif", 80, 28},
    {"modes/Root.gif", 60, 28},           {"modes/Tonic.gif", 60, 28},
    {"modes/FormName.gif", 60, 28},       {"modes/Done.gif", 44, 28},
    {"modes/HighNote.gif", 80, 22},       {"modes/LowNote.gif", 80, 22},
    {"modes/IntervalName.gif", 80, 53},   {"modes/SpecificName.gif", 91, 23},
    {"modes/GeneralName.gif", 91, 23},
};

TEST(PicturesTest, EveryPictureOfAFixedPlaceDecodesAtItsSize) {
    for (const Sized& expected : FIXED_SIZES) {
        SCOPED_TRACE(expected.name);
        const QImage picture = load(QLatin1String(expected.name));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(expected.width, expected.height));
    }
}

// A note name is set in a 28-high display: the letter at (2, 2), the octave digit at y = 6, then the accidental
// glyph (up to 13 wide); the roots and form names (no octave digit) have displays 42 wide, the others 60. An
// interval name is set in a 111 x 40 display: the quality at (2, 2), then up to two digits at y = 5.
TEST(PicturesTest, NamePiecesFitTheDisplaysThatSetThemSideBySide) {
    const char* letters[] = {"C", "D", "E", "F", "G", "A", "B"};
    const char* qualities[] = {"Id", "Im", "IMaj", "IP", "IA"};
    int widestLetter = 0, widestDigit = 0, widestQuality = 0, widestIntervalDigit = 0;
    for (const char* letter : letters) {
        SCOPED_TRACE(letter);
        const QImage picture = load(QStringLiteral("modes/Name%1.gif").arg(QLatin1String(letter)));
        ASSERT_FALSE(picture.isNull());
        EXPECT_LE(picture.height(), 25);
        widestLetter = std::max(widestLetter, picture.width());
    }
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        const QImage octave = load(QStringLiteral("modes/Number%1.gif").arg(digit));
        const QImage interval = load(QStringLiteral("modes/NumberI%1.gif").arg(digit));
        ASSERT_FALSE(octave.isNull());
        ASSERT_FALSE(interval.isNull());
        EXPECT_LE(octave.height(), 21);
        EXPECT_LE(interval.height(), 34);
        widestDigit = std::max(widestDigit, octave.width());
        widestIntervalDigit = std::max(widestIntervalDigit, interval.width());
    }
    for (const char* quality : qualities) {
        SCOPED_TRACE(quality);
        const QImage picture = load(QStringLiteral("modes/Name%1.gif").arg(QLatin1String(quality)));
        ASSERT_FALSE(picture.isNull());
        EXPECT_LE(picture.height(), 36);
        widestQuality = std::max(widestQuality, picture.width());
    }
    constexpr int WIDEST_ACCIDENTAL = 13;
    EXPECT_LE(2 + widestLetter + WIDEST_ACCIDENTAL, 42 - 1);
    EXPECT_LE(2 + widestLetter + WIDEST_ACCIDENTAL + 2 + widestDigit, 60 - 1);
    EXPECT_LE(2 + widestQuality + 2 * widestIntervalDigit, 111 - 1);
}

struct Glyph {
    const char* name;
    int yoff;
    bool symmetric; // its ink is centred on the drawing point's row
};

const Glyph GLYPHS[] = {{"S32a35", -14, true},  {"S32a38", -48, false},    {"S32a98", -18, false},
                        {"S32a110", -14, true}, {"S32a119Spec", -4, true}, {"S32a186", -18, false},
                        {"S32a220", -6, true},  {"S32a225", -6, true},     {"S32a240", 15, false}};

QImage glyph(const char* name) {
    return load(QStringLiteral("s32a/%1.gif").arg(QLatin1String(name)));
}

bool dark(QRgb pixel) {
    return qAlpha(pixel) == 255 && qGray(pixel) < 128;
}

/// The first and last rows holding ink.
std::pair<int, int> inkRows(const QImage& picture) {
    int first = picture.height(), last = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (dark(picture.pixel(x, y))) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return {first, last};
}

TEST(PicturesTest, GlyphsAreInkOnTransparencyWithNothingHalfWay) {
    for (const Glyph& g : GLYPHS) {
        SCOPED_TRACE(g.name);
        const QImage picture = glyph(g.name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        int transparentOnBorder = 0, inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int alpha = qAlpha(picture.pixel(x, y));
                EXPECT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
                const bool border = x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
                transparentOnBorder += border && alpha == 0;
                inked += dark(picture.pixel(x, y));
            }
        EXPECT_GT(transparentOnBorder, 0);
        EXPECT_GT(inked, picture.width()); // more than a stroke's worth of ink
    }
}

TEST(PicturesTest, GlyphsSitOnTheStaffPositionOfTheirDrawingPoint) {
    for (const Glyph& g : GLYPHS) {
        SCOPED_TRACE(g.name);
        const auto [top, bottom] = inkRows(glyph(g.name));
        const int row = -g.yoff;
        if (g.symmetric) {
            EXPECT_LE(std::abs((top + bottom) - 2 * row), 2) << top << ".." << bottom;
        }
    }
    // A flat's bowl rests on its row: the ink ends a few rows below it and rises well above.
    for (const char* flat : {"S32a98", "S32a186"}) {
        SCOPED_TRACE(flat);
        const auto [top, bottom] = inkRows(glyph(flat));
        EXPECT_GE(bottom - 18, 3);
        EXPECT_LE(bottom - 18, 6);
        EXPECT_LE(top, 5);
    }
    // The clef is drawn at the bottom line (row 48): its curl circles the second line, eight rows up, and its
    // tail hangs below the staff.
    const QImage clef = glyph("S32a38");
    const auto [top, bottom] = inkRows(clef);
    EXPECT_LE(top, 3);
    EXPECT_GE(bottom, 56);
    const int gLine = 48 - 8;
    int crossings = 0; // the curl's strokes met along the second line
    for (int x = 1; x < clef.width(); ++x)
        crossings += dark(clef.pixel(x, gLine)) && !dark(clef.pixel(x - 1, gLine));
    EXPECT_GE(crossings, 2);
}

TEST(PicturesTest, NoteHeadsLetTheNoteColourShowOnlyThroughTheirHoles) {
    for (const char* name : {"S32a119Spec", "S32a225"}) {
        SCOPED_TRACE(name);
        const QImage head = glyph(name).convertToFormat(QImage::Format_ARGB32);
        const int w = head.width(), h = head.height();
        // Transparent pixels reachable from the border lie outside; the centre must be transparent and enclosed.
        std::vector<char> outside(std::size_t(w) * h, 0);
        std::deque<QPoint> queue;
        auto visit = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w || y >= h || outside[std::size_t(y) * w + x] || qAlpha(head.pixel(x, y)))
                return;
            outside[std::size_t(y) * w + x] = 1;
            queue.emplace_back(x, y);
        };
        for (int x = 0; x < w; ++x) {
            visit(x, 0);
            visit(x, h - 1);
        }
        for (int y = 0; y < h; ++y) {
            visit(0, y);
            visit(w - 1, y);
        }
        while (!queue.empty()) {
            const QPoint p = queue.front();
            queue.pop_front();
            visit(p.x() + 1, p.y());
            visit(p.x() - 1, p.y());
            visit(p.x(), p.y() + 1);
            visit(p.x(), p.y() - 1);
        }
        const int cx = (w - 1) / 2, cy = h / 2;
        EXPECT_EQ(qAlpha(head.pixel(cx, cy)), 0);
        EXPECT_FALSE(outside[std::size_t(cy) * w + cx]);
        // Inside the rectangle the staff fills with the colour (x 1..w-2, 3 rows about the centre), nothing
        // outside the head is transparent.
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = 1; x <= w - 2; ++x)
                EXPECT_FALSE(outside[std::size_t(y) * w + x]) << x << "," << y;
    }
}

// The fretboard photographs. The program keeps its note spots for a 1000-wide photograph and scales them to the
// photograph's width by integer division; a left-handed photograph is the mirror image, its spots at width - x.

using Spot = FretboardSpots::Spot;

constexpr int STRINGS = FretboardSpots::NUM_STRINGS;
inline constexpr const auto& REG_SPOTS = FretboardSpots::REGULAR;
inline constexpr const auto& HARM_SPOTS = FretboardSpots::HARMONIC;
const int HARMONICS_ON_WIRES[] = {2, 3, 5, 7}; // frets 5, 7, 12 and 19

struct Photograph {
    int width;
    bool rightHanded;
};

std::ostream& operator<<(std::ostream& out, const Photograph& p) {
    return out << p.width << (p.rightHanded ? "r" : "l");
}

class PhotographTest : public ::testing::TestWithParam<Photograph> {
protected:
    void SetUp() override {
        photo =
            load(QStringLiteral("nz/KX5_%1%2.jpg").arg(width()).arg(QLatin1String(GetParam().rightHanded ? "r" : "l")));
        ASSERT_FALSE(photo.isNull());
    }

    int width() const { return GetParam().width; }
    double scale() const { return width() / 1000.0; }
    /// Where the program puts a spot on this photograph.
    QPoint place(Spot spot) const {
        const int x = spot.x * width() / 1000, y = spot.y * width() / 1000;
        return {GetParam().rightHanded ? x : width() - x, y};
    }
    double luminance(int x, int y) const { return qGray(photo.pixel(std::clamp(x, 0, photo.width() - 1), y)); }

    /// The centre of a string crossing column x near row y (in continuous rows: row r spans r .. r + 1), when the
    /// column shows a bright ridge with darker rows on both sides; none where a fret wire or the nut crosses.
    std::optional<double> ridge(int x, int y) const {
        const int half = std::max(3, int(std::lround(5 * scale())));
        int peak = y;
        for (int r = y - 2; r <= y + 2; ++r)
            if (luminance(x, r) > luminance(x, peak))
                peak = r;
        double above = 255, below = 255;
        for (int r = y - half; r < peak; ++r)
            above = std::min(above, luminance(x, r));
        for (int r = peak + 1; r <= y + half; ++r)
            below = std::min(below, luminance(x, r));
        const double floor = std::max(above, below), top = luminance(x, peak);
        if (top - floor < 20)
            return std::nullopt;
        const double threshold = floor + 0.15 * (top - floor);
        int first = peak, last = peak;
        while (first - 1 > y - half && luminance(x, first - 1) > threshold)
            --first;
        while (last + 1 < y + half && luminance(x, last + 1) > threshold)
            ++last;
        if (first - 1 <= y - half || last + 1 >= y + half)
            return std::nullopt;
        double sum = 0, weighted = 0;
        for (int r = first; r <= last; ++r) {
            sum += luminance(x, r) - threshold;
            weighted += (luminance(x, r) - threshold) * (r + 0.5);
        }
        return weighted / sum;
    }

    /// The string's centre at the spot: a straight line fitted through the ridges of the columns around it,
    /// dropping columns that disagree with the others (a wire's edge, an inlay's rim).
    std::optional<double> stringCentre(QPoint spot) const {
        const int reach = std::max(3, int(std::lround(8 * scale())));
        std::vector<std::pair<double, double>> points;
        for (int x = spot.x() - reach; x <= spot.x() + reach; ++x)
            if (const auto y = ridge(x, spot.y()))
                points.emplace_back(x + 0.5, *y);
        std::optional<double> centre;
        for (int pass = 0; pass < 3 && points.size() >= 3; ++pass) {
            double mx = 0, my = 0;
            for (const auto& [x, y] : points) {
                mx += x;
                my += y;
            }
            mx /= points.size();
            my /= points.size();
            double sxy = 0, sxx = 0;
            for (const auto& [x, y] : points) {
                sxy += (x - mx) * (y - my);
                sxx += (x - mx) * (x - mx);
            }
            const double slope = sxy / sxx;
            centre = my + slope * (spot.x() + 0.5 - mx);
            std::vector<std::pair<double, double>> agreeing;
            for (const auto& [x, y] : points)
                if (std::abs(my + slope * (x - mx) - y) < 0.6)
                    agreeing.emplace_back(x, y);
            if (agreeing.size() == points.size() || agreeing.size() < 3)
                break;
            points = agreeing;
        }
        return centre;
    }

    /// Whether a fret wire crosses the row between two strings at column x: bright metal where the wood is dark.
    bool wireAt(int x, int y) const { return (luminance(x, y - 1) + luminance(x, y) + luminance(x, y + 1)) / 3 > 140; }

    QImage photo;
};

TEST_P(PhotographTest, EveryStringRunsThroughItsSpotsWithinAPixel) {
    for (int s = 0; s < STRINGS; ++s) {
        std::vector<Spot> spots(std::begin(REG_SPOTS[s]), std::end(REG_SPOTS[s]));
        spots.insert(spots.end(), std::begin(HARM_SPOTS[s]), std::end(HARM_SPOTS[s]));
        for (std::size_t i = 0; i < spots.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "string " << s << (i < 20 ? " fret " : " harmonic ") << i % 20);
            const QPoint spot = place(spots[i]);
            const std::optional<double> centre = stringCentre(spot);
            ASSERT_TRUE(centre.has_value()) << "no string near " << spot.x() << "," << spot.y();
            EXPECT_LE(std::abs(*centre - (spot.y() + 0.5)), 1.0) << "string centre at " << *centre;
        }
    }
}

TEST_P(PhotographTest, FretWiresLieBetweenTheSpotsOfNeighbouringFretsAndUnderTheirHarmonics) {
    // Along the rows between the first two and the last two strings (no inlays there).
    for (int s : {0, 4}) {
        for (int fret = 1; fret < 19; ++fret) {
            SCOPED_TRACE(testing::Message() << "strings " << s << "-" << s + 1 << " fret " << fret);
            const QPoint a = place(REG_SPOTS[s][fret]), b = place(REG_SPOTS[s + 1][fret]);
            const QPoint next = place(REG_SPOTS[s][fret + 1]);
            const int row = (a.y() + b.y() + 1) / 2;
            EXPECT_FALSE(wireAt(a.x(), row)) << "a wire under the spot";
            int wires = 0;
            for (int x = std::min(a.x(), next.x()) + 1; x < std::max(a.x(), next.x()); ++x)
                wires += wireAt(x, row) && !wireAt(x - 1, row);
            EXPECT_EQ(wires, 1);
        }
        for (int h : HARMONICS_ON_WIRES) {
            SCOPED_TRACE(testing::Message() << "strings " << s << "-" << s + 1 << " harmonic " << h);
            const QPoint a = place(HARM_SPOTS[s][h]), b = place(HARM_SPOTS[s + 1][h]);
            const int row = (a.y() + b.y() + 1) / 2, reach = std::max(2, int(std::lround(3 * scale())));
            bool found = false;
            for (int x = a.x() - reach; x <= a.x() + reach; ++x)
                found = found || wireAt(x, row);
            EXPECT_TRUE(found);
        }
    }
}

TEST_P(PhotographTest, BackgroundIsPlainWhereThePromptAndTheFretWindowPointersAreDrawn) {
    // The program writes and erases there in the background colour, so the photograph must show just that, as
    // nearly as a JPEG can: its colour is kept at half resolution, so the neck's brown tints the nearest rows a
    // little.
    constexpr int JPEG_TOLERANCE = 12;
    const QColor purple(128, 130, 187);
    auto plain = [&](const QRect& area) {
        int worst = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = photo.pixelColor(x, y);
                worst = std::max({worst, std::abs(c.red() - purple.red()), std::abs(c.green() - purple.green()),
                                  std::abs(c.blue() - purple.blue())});
            }
        return worst;
    };
    // "Click Again to Continue", 10 pixels high on the baseline y = 20, centred.
    EXPECT_LE(plain(QRect(width() / 2 - 75, 8, 150, 16)), JPEG_TOLERANCE);
    const int offX = width() == 600 ? -4 : width() == 800 ? -6 : -8;
    const int offY = width() == 600 ? -3 : width() == 800 ? -5 : -6;
    for (int fret = 0; fret < 20; ++fret) {
        SCOPED_TRACE(fret);
        const QPoint top = place(REG_SPOTS[0][fret]);
        EXPECT_LE(plain(QRect(top.x() + offX / 2 - 2, top.y() + 3 * offY - 7, 5, 8)), JPEG_TOLERANCE);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySizeAndHand, PhotographTest,
                         testing::Values(Photograph{1000, true}, Photograph{1000, false}, Photograph{800, true},
                                         Photograph{800, false}, Photograph{600, true}, Photograph{600, false}),
                         [](const testing::TestParamInfo<Photograph>& photograph) {
                             return std::to_string(photograph.param.width) +
                                    (photograph.param.rightHanded ? "Right" : "Left");
                         });

} // namespace
