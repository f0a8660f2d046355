// Strumvalen Guitar picture generator - GIF files through giflib (Qt reads GIF but cannot write it).
#include "GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

namespace pictureAssets {

namespace {

// All the passes over the pixels share this test, so the pixels left out of the palette are
// exactly those that later get the transparent index. Alpha 128 is opaque, 127 is not.
bool opaque(QRgb c) {
    return qAlpha(c) >= 128;
}

// One group of colours during the median cut. It must not be empty, since mean() divides by its
// weight; palette() keeps to this by leaving at least one colour on each side of a split.
struct Box {
    std::vector<std::pair<QRgb, long>> colours; // colour and pixel count
    // The range sits above two bits that hold the channel: green (1) spanning 200 gives 200 * 4 +
    // 1 = 801, from which palette() takes 801 >> 2 = 200 and 801 & 3 = 1. On a tie the earlier of
    // red, green and blue wins.
    int longest() const {
        std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
        for (const auto& [c, n] : colours) {
            const int ch[3] = {qRed(c), qGreen(c), qBlue(c)};
            for (int i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], ch[i]);
                high[i] = std::max(high[i], ch[i]);
            }
        }
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (high[i] - low[i] > high[best] - low[best])
                best = i;
        return (high[best] - low[best]) << 2 | best; // range and channel in one number
    }
    long weight() const {
        long total = 0;
        for (const auto& entry : colours)
            total += entry.second;
        return total;
    }
    // Weighted by pixels and rounded to nearest: three pixels of red 10 and one of red 20 give 50
    // / 4 = 12.5, so 13.
    QRgb mean() const {
        double r = 0, g = 0, b = 0;
        const double total = double(weight());
        for (const auto& [c, n] : colours) {
            r += qRed(c) * double(n);
            g += qGreen(c) * double(n);
            b += qBlue(c) * double(n);
        }
        return qRgb(int(r / total + 0.5), int(g / total + 0.5), int(b / total + 0.5));
    }
};

int channel(QRgb c, int which) {
    return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

// A squared distance in which green counts most and blue least. It is only compared, so no root is
// needed, and its largest value, 9 * 255 * 255 = 585225, fits an int.
int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

} // namespace

// Reads the scan lines as 32-bit QRgb, so the image must already be in such a format, as write()
// sees to. A wholly transparent picture gives an empty palette.
std::vector<QRgb> GifWriter::palette(const QImage& image, int colours) {
    // An ordered map, so the colours come out in the same order on each run and the splits below
    // can be repeated exactly.
    std::map<QRgb, long> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (opaque(line[x]))
                ++counts[line[x] | 0xff000000U];
    }
    if (int(counts.size()) <= colours) {
        std::vector<QRgb> exact;
        for (const auto& entry : counts)
            exact.push_back(entry.first);
        return exact;
    }
    // Median cut: split the box whose widest channel spans most (weighted by its pixels) at its pixel median.
    std::vector<Box> boxes(1);
    boxes[0].colours.assign(counts.begin(), counts.end());
    // Each round turns one box into two. As there are more distinct colours than boxes wanted,
    // some box still has two colours to part.
    while (int(boxes.size()) < colours) {
        int pick = -1;
        double score = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            // The root keeps large plain areas from taking all the splits, yet lets them count:
            // range 40 over 10000 pixels scores 4000, range 200 over 100 pixels 2000.
            const double s = double(boxes[i].longest() >> 2) * std::sqrt(double(boxes[i].weight()));
            if (pick < 0 || s > score) {
                pick = int(i);
                score = s;
            }
        }
        if (pick < 0)
            break;
        // This reference is good only until the push_back below, which may move the boxes, so both
        // halves are settled before it.
        Box& box = boxes[pick];
        const int which = box.longest() & 3;
        std::stable_sort(box.colours.begin(), box.colours.end(), [which](const auto& a, const auto& b) {
            return channel(a.first, which) < channel(b.first, which);
        });
        // Finds how many colours stay in the lower half. Counts of 90, 5 and 5 have half = 50,
        // reached by the first colour, so cut = 1; counts of 10, 50 and 40 give cut = 2. The
        // loop's bound leaves the last colour for the upper half.
        const long half = box.weight() / 2;
        long running = 0;
        std::size_t cut = 1;
        for (; cut < box.colours.size() - 1; ++cut) {
            running += box.colours[cut - 1].second;
            if (running >= half)
                break;
        }
        Box upper;
        upper.colours.assign(box.colours.begin() + long(cut), box.colours.end());
        box.colours.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> reduced;
    for (const Box& box : boxes)
        reduced.push_back(box.mean());
    // Two boxes can round to the same mean. Sorting puts such twins side by side, where unique()
    // finds them, so the palette may be shorter than asked for.
    std::sort(reduced.begin(), reduced.end());
    reduced.erase(std::unique(reduced.begin(), reduced.end()), reduced.end());
    return reduced;
}

std::vector<unsigned char> GifWriter::indexes(const QImage& image, const std::vector<QRgb>& colours, int transparent,
                                              bool dither) {
    const int w = image.width(), h = image.height();
    std::vector<unsigned char> result(std::size_t(w) * h);
    // Remembers the answer for each colour already searched, so the whole palette is not walked
    // again for each pixel. On equal distances the lower index wins.
    std::unordered_map<QRgb, int> nearestOf;
    auto nearest = [&](QRgb c) {
        const auto found = nearestOf.find(c);
        if (found != nearestOf.end())
            return found->second;
        int best = 0;
        for (int i = 1; i < int(colours.size()); ++i)
            if (distance(c, colours[i]) < distance(c, colours[best]))
                best = i;
        nearestOf.emplace(c, best);
        return best;
    };
    // Floyd-Steinberg error diffusion, in integer steps so that the result never depends on rounding modes.
    std::vector<std::array<int, 3>> error(std::size_t(w + 2) * 2, {0, 0, 0});
    // Two error rows take turns by the parity of y: what was `next` for one row is `current` for
    // the following one. Pixel x uses cell x + 1, and the spare cell at each end lets the
    // spreading below run past the borders without a check.
    for (int y = 0; y < h; ++y) {
        auto* current = &error[std::size_t(y % 2) * (w + 2)];
        auto* next = &error[std::size_t((y + 1) % 2) * (w + 2)];
        std::fill(next, next + w + 2, std::array<int, 3>{0, 0, 0});
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (!opaque(line[x])) {
                // A transparent pixel takes no error and passes none on; what was carried to it is
                // dropped.
                result[std::size_t(y) * w + x] = static_cast<unsigned char>(transparent);
                continue;
            }
            QRgb wanted = line[x];
            if (dither) {
                const auto& e = current[x + 1];
                // Errors are stored in sixteenths and divided only here.
                wanted =
                    qRgb(std::clamp(qRed(wanted) + e[0] / 16, 0, 255), std::clamp(qGreen(wanted) + e[1] / 16, 0, 255),
                         std::clamp(qBlue(wanted) + e[2] / 16, 0, 255));
            }
            const int index = nearest(wanted | 0xff000000U);
            result[std::size_t(y) * w + x] = static_cast<unsigned char>(index);
            if (dither) {
                const QRgb got = colours[index];
                // Measured from the clamped colour, so the part cut off by the clamp is not
                // carried further.
                const int d[3] = {qRed(wanted) - qRed(got), qGreen(wanted) - qGreen(got), qBlue(wanted) - qBlue(got)};
                for (int i = 0; i < 3; ++i) {
                    // The shares 7, 3, 5 and 1 add up to 16, so nothing is lost in the spreading:
                    // a difference of 10 leaves 70, 30, 50 and 10, in all 160 sixteenths.
                    current[x + 2][i] += d[i] * 7;
                    next[x][i] += d[i] * 3;
                    next[x + 1][i] += d[i] * 5;
                    next[x + 2][i] += d[i];
                }
            }
        }
    }
    return result;
}

QString GifWriter::write(const QImage& picture, const QString& path, bool dither) {
    // palette() and indexes() need 32-bit pixels whose colours are not premultiplied by alpha.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    bool anyTransparent = false;
    for (int y = 0; y < image.height() && !anyTransparent; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            anyTransparent = anyTransparent || !opaque(line[x]);
    }
    std::vector<QRgb> colours = palette(image, anyTransparent ? 255 : 256);
    // The transparent entry follows the last colour, so its index is at most 255 and fits a byte.
    // Without transparent pixels the -1 is not used.
    const int transparent = anyTransparent ? int(colours.size()) : -1;
    if (anyTransparent)
        colours.push_back(qRgb(255, 255, 255));
    // A GIF colour table has a power of two entries, at least two. Five colours need 3 bits, and
    // the last three of the 8 entries stay black.
    int bits = 1;
    while ((1 << bits) < int(colours.size()))
        ++bits;
    std::vector<GifColorType> entries(std::size_t(1) << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i)
        entries[i] = GifColorType{GifByteType(qRed(colours[i])), GifByteType(qGreen(colours[i])),
                                  GifByteType(qBlue(colours[i]))};
    std::vector<unsigned char> pixels = indexes(image, colours, transparent, dither);

    int status = 0;
    // The false means that an existing file is overwritten.
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &status);
    if (!gif)
        return QString::fromLatin1(GifErrorString(status));
    ColorMapObject* map = GifMakeMapObject(1 << bits, entries.data());
    bool ok = map != nullptr;
    // Must come before the screen description, which writes the file's header with the version in
    // it.
    EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, image.width(), image.height(), bits, 0, map) == GIF_OK;
    // The transparent index belongs to the image that follows, so this block has to precede the
    // image description.
    if (ok && anyTransparent) {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparent};
        GifByteType extension[4];
        const auto length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height(); ++y)
        ok = EGifPutLine(gif, &pixels[std::size_t(y) * image.width()], image.width()) == GIF_OK;
    // Closing frees `gif`, so its error is read first. The file is closed after a failure too, and
    // a failure to close is the one reported.
    const int failure = gif->Error;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &status) != GIF_OK)
        return QString::fromLatin1(GifErrorString(status));
    return ok ? QString() : QString::fromLatin1(GifErrorString(failure));
}

} // namespace pictureAssets
