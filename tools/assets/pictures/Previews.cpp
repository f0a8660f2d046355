// Strumvalen Guitar picture generator - proofs of the pictures for a person to look at.
#include "Previews.h"

#include "SpotTables.h"

#include <QFont>
#include <QPainter>

namespace pictureAssets {

namespace {

// Each function takes finished pictures and returns a new image, leaving its input unchanged and
// writing no file. The photograph proof is enlarged first and then painted through a scaled
// painter, so its marks can be finer than a photograph pixel. The glyph proof is painted at true
// size and enlarged afterwards, so picture and staff pixels grow alike. The sheet runs one layout
// routine twice, first to measure and then to paint.
constexpr int ENLARGE = 2;

/// The marker box of the program at each width: x and y offsets, width, height.
struct MarkerBox {
    // The offsets lead from the spot to the top left corner and are negative. Each size is twice
    // the offset plus one, as in 2 * 6 + 1 = 13, so the spot is the exact middle pixel.
    int offX, offY, w, h;
};

// Any width other than 800 or 600 gets the largest box.
MarkerBox markerFor(int width) {
    if (width == 800)
        return {-6, -5, 13, 11};
    if (width == 600)
        return {-4, -3, 9, 7};
    return {-8, -6, 17, 13};
}

} // namespace

QImage Previews::photograph(const QImage& photo, bool rightHanded) {
    const int width = photo.width();
    QImage proof =
        photo.convertToFormat(QImage::Format_RGB32)
            .scaled(photo.width() * ENLARGE, photo.height() * ENLARGE, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // From here on coordinates are photograph pixels; the painter's scale turns them into proof
    // pixels.
    QPainter painter(&proof);
    painter.scale(ENLARGE, ENLARGE);
    const MarkerBox box = markerFor(width);
    auto place = [&](Spot spot) {
        const int x = scaled(spot.x, width), y = scaled(spot.y, width);
        // The left-handed photograph is a mirror image, so x = 200 at a width of 800 becomes 600;
        // y is unchanged.
        return QPoint(rightHanded ? x : width - x, y);
    };
    for (int s = 0; s < STRING_COUNT; ++s) {
        // A pen of width 0 stays one proof pixel wide in spite of the scaling, which is half a
        // photograph pixel.
        painter.setPen(QPen(QColor(0, 240, 0), 0));
        for (int f = 0; f < FRET_SPOTS; ++f) {
            const QPoint p = place(REG_SPOTS[s][f]);
            painter.drawEllipse(QRect(p.x() + box.offX, p.y() + box.offY, box.w - 1, box.h - 1));
            painter.fillRect(QRect(p, QSize(1, 1)), QColor(255, 0, 0));
        }
        painter.setPen(QPen(QColor(0, 255, 255), 0));
        for (int h = 0; h < HARMONIC_SPOTS; ++h) {
            const QPoint p = place(HARM_SPOTS[s][h]);
            // The offsets are negative, so subtracting them goes right and down. With -6 and -5
            // the diamond reaches 5 pixels sideways and 4 up and down, one less than the ring's
            // box.
            const QPolygon diamond({QPoint(p.x() - box.offX - 1, p.y()), QPoint(p.x(), p.y() - box.offY - 1),
                                    QPoint(p.x() + box.offX + 1, p.y()), QPoint(p.x(), p.y() + box.offY + 1)});
            painter.drawPolygon(diamond);
            painter.fillRect(QRect(p, QSize(1, 1)), QColor(255, 255, 0));
        }
    }
    // The fret-window pointers over frets 0..19 and the click prompt, in white as the program draws them.
    painter.setPen(QPen(Qt::white, 0));
    for (int f = 0; f < FRET_SPOTS; ++f) {
        const QPoint p = place(REG_SPOTS[0][f]);
        // Three box offsets put the pointer above the first string's spot, 15 pixels at a width of
        // 800. The sideways shift changes sign with the hand so that it mirrors like the
        // photograph. The strokes widen upwards from y, giving an arrow that points down.
        const int x = p.x() + (rightHanded ? box.offX / 2 : -box.offX / 2), y = p.y() + 3 * box.offY;
        painter.drawLine(x, y, x, y - 7);
        painter.drawLine(x - 1, y - 1, x + 1, y - 1);
        painter.drawLine(x - 2, y - 2, x + 2, y - 2);
    }
    QFont prompt(QStringLiteral("DejaVu Serif"));
    prompt.setPixelSize(10);
    painter.setFont(prompt);
    const QString text = QStringLiteral("Click Again to Continue");
    painter.drawText((width - painter.fontMetrics().horizontalAdvance(text)) / 2, 20, text);
    return proof;
}

QImage Previews::glyphs(const std::map<int, QImage>& byCode) {
    const int width = 400, height = 110, bottom = 80; // the bottom line's row
    QImage staff(width, height, QImage::Format_RGB32);
    staff.fill(Qt::white);
    QPainter painter(&staff);
    for (int i = 0; i < 5; ++i)
        painter.fillRect(QRect(4, bottom - 8 * i, width - 8, 1), Qt::black);
    // An unknown code falls back to the first glyph, so the list must not be empty; draw still
    // looks up the picture by the code asked for.
    auto glyph = [&](int code) -> const GlyphPictures::Glyph& {
        for (const GlyphPictures::Glyph& g : GlyphPictures::glyphs())
            if (g.code == code)
                return g;
        return GlyphPictures::glyphs().front();
    };
    auto draw = [&](int code, int x, int y) {
        const GlyphPictures::Glyph& g = glyph(code);
        const auto found = byCode.find(code);
        if (found != byCode.end())
            painter.drawImage(x + g.xoff, y + g.yoff, found->second);
    };
    // A head as the staff draws it: the coloured rectangle, then the picture over it.
    auto head = [&](int code, int x, int y, const QColor& colour) {
        const GlyphPictures::Glyph& g = glyph(code);
        // Must be painted before the picture, which would otherwise be covered. The fill is 7 rows
        // centred on y and stays one pixel inside the glyph's width on both sides.
        painter.fillRect(QRect(x + 1, y - 3, g.width - 2, 7), colour);
        draw(code, x, y);
    };
    draw(38, 8, bottom);
    int x = 40;
    const int accidentals[] = {35, 98, 110, 186, 220};
    for (int code : accidentals) {
        // Lines are 8 pixels apart, so 16 up from the bottom line is the middle line and 4 more is
        // the next space.
        draw(code, x, bottom - 16); // on the middle line
        const int w = glyph(code).width;
        head(119, x + w + 1, bottom - 16, Qt::white);
        draw(code, x + w + 18, bottom - 20); // in the space above
        head(119, x + 2 * w + 19, bottom - 20, QColor(0, 240, 0));
        // Two accidentals and their heads take up twice the glyph's width plus fixed gaps, so the
        // step follows the width of each accidental.
        x += 2 * w + 40;
    }
    head(119, x, bottom - 4, QColor(240, 0, 0));
    head(119, x + 18, bottom - 8, Qt::white);
    head(225, x + 36, bottom - 12, QColor(0, 240, 0));
    head(225, x + 52, bottom - 24, Qt::white);
    head(119, x + 20, bottom + 8, QColor(0, 240, 0)); // C on its ledger line below the staff
    painter.fillRect(QRect(x + 16, bottom + 8, 22, 1), Qt::black);
    // Painting has to be finished before the staff is read for scaling.
    painter.end();
    return staff.scaled(width * 4, height * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage Previews::sheet(const std::map<QString, QImage>& byName) {
    constexpr int WIDTH = 1320, MARGIN = 10, CAPTION = 14;
    // Lay out once to learn the height, then paint.
    auto layout = [&](QPainter* painter) {
        int x = MARGIN, y = MARGIN, rowHeight = 0;
        for (const auto& [name, image] : byName) {
            // Narrow pictures still get 90 pixels, which leaves room for their captions. At that
            // width cells repeat every 100 pixels and 13 fit in a row, as a fourteenth would end
            // at 1400, beyond the limit of 1310.
            const int w = std::max(image.width(), 90);
            if (x + w > WIDTH - MARGIN) {
                x = MARGIN;
                y += rowHeight + CAPTION + MARGIN;
                rowHeight = 0;
            }
            if (painter) {
                painter->drawImage(x, y, image);
                painter->setPen(Qt::white);
                // Drops the folder from the caption: modes/Next.gif is shown as Next.gif.
                painter->drawText(QPointF(x, y + image.height() + 11), QString(name).section(QLatin1Char('/'), 1));
            }
            x += w + MARGIN;
            rowHeight = std::max(rowHeight, image.height());
        }
        return y + rowHeight + CAPTION + MARGIN;
    };
    // The null painter makes this a measuring pass. The second pass must place everything alike,
    // so the positions depend only on the image sizes and not on the font.
    QImage sheet(WIDTH, layout(nullptr), QImage::Format_RGB32);
    sheet.fill(QColor(128, 130, 187));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    painter.setFont(font);
    layout(&painter);
    return sheet;
}

} // namespace pictureAssets
