// Strumvalen Guitar picture generator - the staff's music glyphs, rendered from the Emmentaler font.
#include "GlyphPictures.h"

#include "MusicFont.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <deque>

namespace pictureAssets {

namespace {

constexpr double EM_PIXELS = 32.0; // the staff's point size: 4 staff spaces of 8 pixels
constexpr int OPAQUE_FROM = 96;    // coverage (of 255) from which an edge pixel is kept

} // namespace

const std::vector<GlyphPictures::Glyph>& GlyphPictures::glyphs() {
    // Rows are counted from the box's top: -yoff is the drawing point's row. The clef is drawn at the bottom line,
    // so its curl, on the second line, is 8 rows higher.
    static const std::vector<Glyph> table = {
        {35, "accidentals.sharp", 8, 28, 0, -14, "s32a/S32a35.gif", 14, false, EM_PIXELS},
        {38, "clefs.G", 22, 62, 0, -48, "s32a/S32a38.gif", 40, false, EM_PIXELS},
        {98, "accidentals.flat", 7, 24, 0, -18, "s32a/S32a98.gif", 18, false, EM_PIXELS},
        {110, "accidentals.natural", 6, 26, 0, -14, "s32a/S32a110.gif", 14, false, EM_PIXELS},
        {119, "noteheads.s0", 14, 9, 0, -4, "s32a/S32a119Spec.gif", 4, true, EM_PIXELS},
        {186, "accidentals.flatflat", 13, 24, 0, -18, "s32a/S32a186.gif", 18, false, EM_PIXELS},
        {220, "accidentals.doublesharp", 11, 11, -1, -6, "s32a/S32a220.gif", 6, false, EM_PIXELS},
        {225, "noteheads.s0harmonic", 11, 12, 0, -6, "s32a/S32a225.gif", 6, true, EM_PIXELS},
        // The octave-lower clef's 8, under the clef's foot: its baseline on row 10, 25 rows below the bottom line.
        {240, "eight", 9, 12, 6, 15, "s32a/S32a240.gif", 10, false, 20.0},
    };
    return table;
}

QImage GlyphPictures::render(const Glyph& glyph) const {
    QPainterPath outline = m_font.outline(glyph.fontName, glyph.emPixels);
    const QRectF ink = outline.boundingRect();

    // Centred across the box; a glyph wider than its box by more than a pixel (Emmentaler's whole note is broader
    // than the box the staff lays out) is narrowed to fit. The origin's row centre is the reference row's centre.
    const double narrow = ink.width() > glyph.width + 1.0 ? glyph.width / ink.width() : 1.0;
    QTransform place;
    place.translate((glyph.width - ink.width() * narrow) / 2 - ink.left() * narrow, glyph.referenceRow + 0.5);
    place.scale(narrow, 1.0);
    outline = place.map(outline);

    QImage coverage(glyph.width, glyph.height, QImage::Format_ARGB32);
    coverage.fill(Qt::transparent);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outline, Qt::black);
    }
    // Edge pixels become the grey they would be over white paper; faint ones are left out.
    QImage picture(glyph.width, glyph.height, QImage::Format_ARGB32);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            const int a = qAlpha(coverage.pixel(x, y));
            picture.setPixel(x, y, a >= OPAQUE_FROM ? qRgb(255 - a, 255 - a, 255 - a) : qRgba(255, 255, 255, 0));
        }
    if (glyph.head)
        whitenOutside(picture, glyph);
    return picture;
}

void GlyphPictures::whitenOutside(QImage& picture, const Glyph& glyph) {
    // The transparent pixels reachable from the box's border lie outside the head; the others form its hole.
    const int w = picture.width(), h = picture.height();
    std::vector<char> outside(std::size_t(w) * h, 0);
    std::deque<std::pair<int, int>> queue;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || outside[std::size_t(y) * w + x] || qAlpha(picture.pixel(x, y)) != 0)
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
        const auto [x, y] = queue.front();
        queue.pop_front();
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y + 1);
        visit(x, y - 1);
    }
    // The staff fills x + 1 .. x + width - 2 and the 7 rows around the drawing point with the note's colour.
    const int centre = -glyph.yoff;
    for (int y = std::max(0, centre - 3); y <= std::min(h - 1, centre + 3); ++y)
        for (int x = 1; x <= w - 2; ++x)
            if (outside[std::size_t(y) * w + x])
                picture.setPixel(x, y, qRgb(255, 255, 255));
}

} // namespace pictureAssets
