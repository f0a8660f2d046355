// Strumvalen Guitar picture generator - the splash, icon, luthier and staff-side illustrations.
#include "Illustrations.h"

#include "GuitarDrawing.h"
#include "MusicFont.h"
#include "Noise.h"
#include "PictureStyle.h"
#include "Shade.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace pictureAssets {

namespace {

/// A box blur of a premultiplied picture, three passes, which is close to a gaussian.
QImage blurred(const QImage& source, int radius) {
    // Premultiplied, so that transparent pixels add no colour of their own to the averages.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    // Blurring the columns and then the rows gives the same spread as a square window at far less
    // cost. Three passes carry a pixel up to 3 * radius away: 12 pixels for radius 4.
    for (int pass = 0; pass < 3; ++pass)
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            const int lines = horizontal ? h : w, length = horizontal ? w : h;
            for (int l = 0; l < lines; ++l) {
                // The i-th pixel along the current line, be it a row or a column, so that one loop
                // serves both directions.
                auto pixel = [&](int i) -> QRgb& {
                    return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(l))[i]
                                      : reinterpret_cast<QRgb*>(image.scanLine(i))[l];
                };
                // The averages need the line as it was, while the loop below overwrites it.
                std::vector<QRgb> copy(static_cast<std::size_t>(length));
                for (int i = 0; i < length; ++i)
                    copy[i] = pixel(i);
                for (int i = 0; i < length; ++i) {
                    int a = 0, r = 0, g = 0, b = 0;
                    for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k) {
                        a += qAlpha(copy[k]);
                        r += qRed(copy[k]);
                        g += qGreen(copy[k]);
                        b += qBlue(copy[k]);
                    }
                    const int span = 2 * radius + 1; // edges fade, as if the picture went on transparent
                    // The divisor stays the full span even where the window is cut short. With
                    // radius 4, the first pixel of an opaque line sums 5 pixels over 9, so its
                    // alpha falls from 255 to 141. Each colour sum is at most the alpha sum, so
                    // the result is still a valid premultiplied pixel.
                    pixel(i) = qRgba(r / span, g / span, b / span, a / span);
                }
            }
        }
    return image;
}

/// The guitar's silhouette, for its shadow.
QPainterPath silhouette() {
    QPainterPath path = GuitarDrawing::bodyOutline();
    // In the guitar's own units a strip 6 wide takes the place of neck and headstock. The tuners,
    // which reach x = -7 and 7, add nothing to the shadow.
    path.addRect(QRectF(-3.0, 1.0, 6.0, 50.0));
    return path;
}

/// Paints a soft shadow of `shape` (in the painter's coordinates after `place`) onto `target`.
void paintShadow(QImage& target, const QTransform& place, const QPainterPath& shape, const QPointF& offset, int radius,
                 int alpha) {
    // The shadow gets a layer of its own, so that the blur leaves the picture under it sharp. A
    // new QImage holds undefined pixels, hence the fill.
    QImage shadow(target.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter painter(&shadow);
        painter.setRenderHint(QPainter::Antialiasing);
        // Set before `place` is combined in, so it applies last: the offset is in picture pixels
        // and falls the same way however the guitar is turned or sized.
        painter.translate(offset);
        painter.setTransform(place, true);
        painter.fillPath(shape, QColor(0, 0, 0, alpha));
    }
    // Opens its own painter on the target, and an image takes one painter at a time, so callers
    // must have ended theirs before calling.
    QPainter painter(&target);
    painter.drawImage(0, 0, blurred(shadow, radius));
}

} // namespace

void Illustrations::paintNotes(QPainter& painter, const QPointF& start, double size, int count) const {
    // Eighth notes rising and drifting to the right, each a little paler.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The font's em is four staff spaces, and the measures below are given in spaces.
    const double space = size / 4;
    for (int i = 0; i < count; ++i) {
        // Every second note sits one space lower, which breaks the straight line. With size 26 a
        // space is 6.5, so the heads are at (0, 0), (16.9, -7.8) and (33.8, -28.6) from the start.
        const QPointF head = start + QPointF(i * 2.6 * space, -i * 2.2 * space + (i % 2) * space);
        // Opacity runs 230, 180, 130 and so on. It would turn negative at the sixth note, so
        // `count` must not exceed 5.
        const QColor ink(255, 255, 255, 230 - 50 * i);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPath(m_music.outline("noteheads.s2", size).translated(head));
        // The stem stands at the head's right side and rises 3.4 spaces; the flag hangs from its
        // top.
        const double stemX = head.x() + 1.18 * space - 0.06 * space;
        painter.fillRect(QRectF(stemX, head.y() - 3.4 * space, 0.14 * space + 0.6, 3.4 * space), ink);
        painter.drawPath(m_music.outline("flags.u3", size).translated(stemX + 0.1, head.y() - 3.4 * space));
    }
    painter.restore();
}

QImage Illustrations::splash() const {
    // The ground covers the whole picture, so no fill is needed first. Its painter is confined to
    // the block, because paintShadow() opens another on the same image.
    QImage picture(200, 200, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        QRadialGradient ground(QPointF(120, 110), 150);
        ground.setColorAt(0.0, QColor(96, 98, 170));
        ground.setColorAt(1.0, QColor(18, 18, 54));
        painter.fillRect(picture.rect(), ground);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 5; ++i) { // a staff drifting across the back
            painter.setPen(QPen(QColor(255, 255, 255, 22), 1.0));
            painter.drawLine(QPointF(0, 120 + i * 7), QPointF(200, 84 + i * 7));
        }
    }
    QTransform place;
    // The steps apply from last to first: the guitar's point (0, 80), near the saddle, goes to the
    // origin, is scaled and turned, and lands on (122, 156). The 100 units become 168 pixels, and
    // the headstock's top comes to about (179, 34), leaning right.
    place.translate(122, 156);
    place.rotate(25);
    place.scale(1.68, 1.68);
    place.translate(0, -80);
    paintShadow(picture, place, silhouette(), QPointF(5, 6), 4, 150);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The guitar's transform ends with the restore, so the notes and the lettering are placed in
    // plain pixels.
    painter.save();
    painter.setTransform(place);
    GuitarDrawing::paint(painter);
    painter.restore();
    paintNotes(painter, QPointF(30, 150), 26, 3);

    painter.setFont(style::serif(23));
    // The name is drawn twice, first in translucent black 2 pixels to the right and below, so that
    // the white letters stand out from the ground.
    painter.setPen(QColor(0, 0, 0, 120));
    painter.drawText(QPointF(11, 39), QStringLiteral("Strumvalen"));
    painter.setPen(Qt::white);
    painter.drawText(QPointF(9, 37), QStringLiteral("Strumvalen"));
    painter.setFont(style::serif(21, false));
    painter.setPen(style::ACCENT);
    painter.drawText(QPointF(12, 62), QStringLiteral("Guitar"));
    return picture;
}

QImage Illustrations::icon() const {
    QImage picture(119, 109, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        QRadialGradient ground(QPointF(80, 64), 90);
        ground.setColorAt(0.0, QColor(96, 98, 170));
        ground.setColorAt(1.0, QColor(24, 24, 64));
        painter.fillRect(picture.rect(), ground);
    }
    QTransform place;
    // Here the bottom of the body, (0, 100), is the fixed point, set down at (90, 104). At scale
    // 0.8 the guitar is 80 pixels long, and its headstock ends near (112, 27), to the right of the
    // lettering.
    place.translate(90, 104);
    place.rotate(16);
    place.scale(0.8, 0.8);
    place.translate(0, -100);
    paintShadow(picture, place, silhouette(), QPointF(3, 3), 2, 150);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.save();
    painter.setTransform(place);
    GuitarDrawing::paint(painter);
    painter.restore();
    painter.setFont(style::serif(14));
    painter.setPen(Qt::white);
    painter.drawText(QPointF(6, 20), QStringLiteral("Strumvalen"));
    painter.setFont(style::serif(13, false));
    painter.setPen(style::ACCENT);
    painter.drawText(QPointF(7, 37), QStringLiteral("Guitar"));
    painter.setFont(style::sans(9, false));
    painter.setPen(style::LAVENDER);
    painter.drawText(QPointF(7, 89), QStringLiteral("click to"));
    painter.drawText(QPointF(7, 100), QStringLiteral("return"));
    return picture;
}

QImage Illustrations::staffSide() const {
    QImage picture(260, 160, QImage::Format_RGB32);
    // The pool of colour below leaves the corners uncovered, so the white has to be laid first.
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The gradient turns white at radius 92, which is the ellipse's half-width, so the pool
        // melts into the page at its left and right ends.
        QRadialGradient pool(QPointF(118, 84), 92);
        pool.setColorAt(0.0, QColor(226, 227, 246));
        pool.setColorAt(0.85, QColor(238, 238, 250));
        pool.setColorAt(1.0, QColor(255, 255, 255));
        painter.setPen(Qt::NoPen);
        painter.setBrush(pool);
        painter.drawEllipse(QPointF(118, 84), 92, 74);
    }
    QTransform place;
    // Anchored at the same point of the guitar as the splash, but turned 62 degrees, so that it
    // nearly lies down: the headstock's top comes to about (202, 54).
    place.translate(92, 112);
    place.rotate(62);
    place.scale(1.55, 1.55);
    place.translate(0, -80);
    paintShadow(picture, place, silhouette(), QPointF(4, 7), 4, 110);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.save();
    painter.setTransform(place);
    GuitarDrawing::paint(painter);
    painter.restore();

    // Notes rising toward the staff, in the program's purple.
    painter.save();
    const double size = 24, space = size / 4;
    for (int i = 0; i < 3; ++i) {
        // The heads land at (150, 62), (171.8, 55.4) and (193.7, 36.8), the middle one lowered by
        // 6 pixels.
        const QPointF head(150 + i * 2.8 * space * 1.3, 62 - i * 2.1 * space + (i % 2) * 6);
        // A darker shade of the background purple. The subtraction needs a red and green of at
        // least 40 and a blue of at least 20, as QColor takes no negative parts.
        const QColor ink(style::PURPLE_BACK.red() - 40, style::PURPLE_BACK.green() - 40,
                         style::PURPLE_BACK.blue() - 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPath(m_music.outline("noteheads.s2", size).translated(head));
        const double stemX = head.x() + 1.12 * space;
        painter.fillRect(QRectF(stemX, head.y() - 3.4 * space, 1.2, 3.4 * space), ink);
        painter.drawPath(m_music.outline("flags.u3", size).translated(stemX + 0.1, head.y() - 3.4 * space));
    }
    painter.restore();
    return picture;
}

QImage Illustrations::luthier() const {
    QImage picture(200, 200, QImage::Format_RGB32);
    const Noise grain(131);
    // The wall, warm plaster, and the bench top, maple, both lit from the upper right.
    constexpr int BENCH_BACK = 112, BENCH_FRONT = 176;
    // The scene is built from back to front. Rows 112 to 175 become bench and all others wall; the
    // strips for the bench's two edges later cover rows 108 to 111 and 176 to 199. Pixels are set
    // before the painter is opened on the picture.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            if (y >= BENCH_BACK && y < BENCH_FRONT) {
                // The noise moves about 29 times slower along x than along y, which draws it out
                // into long horizontal streaks of grain.
                const double streak = grain.fractal(x * 0.012, y * 0.35, 4);
                // Full light at (150, 112), falling off with distance: the bench's far left corner
                // at (0, 175) keeps about 0.80 of it.
                const double light = 1.0 - 0.25 * std::hypot(x - 150, y - BENCH_BACK) / 200;
                picture.setPixel(x, y,
                                 (mix(Shade{214, 170, 112}, Shade{176, 128, 76}, 0.5 + 0.5 * streak) * light).rgb());
                continue;
            }
            // The wall's light centres on (170, 10), and its lower left, at (0, 111), keeps about
            // 0.73.
            const double light = 1.0 - 0.35 * std::hypot(x - 170, y - 10) / 260;
            const double mottle = 1.0 + 0.04 * grain.fractal(x * 0.05, y * 0.05, 3);
            picture.setPixel(x, y, (Shade{206, 184, 150} * (light * mottle)).rgb());
        }
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // A pegboard with tools hanging from it.
    const QRectF board(10, 8, 180, 92);
    painter.setPen(QPen(QColor(110, 80, 50), 1.5));
    painter.setBrush(QColor(176, 138, 92));
    painter.drawRect(board);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 90, 58));
    // Holes on an 8-pixel grid, starting 6 pixels in from the edge: 11 rows of 22.
    for (double y = board.top() + 6; y < board.bottom() - 2; y += 8)
        for (double x = board.left() + 6; x < board.right() - 2; x += 8)
            painter.drawEllipse(QPointF(x, y), 0.9, 0.9);
    // A saw.
    QPainterPath blade;
    blade.moveTo(20, 28);
    blade.lineTo(62, 24);
    blade.lineTo(62, 36);
    blade.lineTo(20, 44);
    blade.closeSubpath();
    QLinearGradient steel(0, 24, 0, 44);
    steel.setColorAt(0.0, QColor(232, 234, 238));
    steel.setColorAt(1.0, QColor(140, 144, 150));
    painter.setBrush(steel);
    painter.drawPath(blade);
    painter.setPen(QPen(QColor(110, 112, 118), 0.6));
    // The teeth follow the blade's slanting lower edge, which rises 8 pixels over 42: at x = 41 a
    // tooth starts at y = 40.
    for (double x = 21; x < 61; x += 2.2)
        painter.drawLine(QPointF(x, 44 - (x - 20) * 8 / 42), QPointF(x + 1.1, 45.2 - (x - 20) * 8 / 42));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 58, 30));
    painter.drawRoundedRect(QRectF(60, 20, 16, 20), 5, 5);
    // The hole in the handle is painted in the pegboard's colour, so the two have to be changed
    // together.
    painter.setBrush(QColor(176, 138, 92));
    painter.drawEllipse(QRectF(65, 25, 7, 8));
    // Chisels, smallest to largest.
    for (int i = 0; i < 4; ++i) {
        // Each chisel's handle ends at 40 + i, just where its blade begins. Blades grow from 1.6
        // to 4 pixels in width, and the left side moves by half the growth to keep them centred.
        const double x = 92 + i * 10;
        painter.setBrush(QColor(150, 84, 44));
        painter.drawRoundedRect(QRectF(x - 2.5, 16, 5, 24 + i), 2, 2);
        painter.setBrush(QColor(196, 198, 204));
        painter.drawRect(QRectF(x - 0.8 - i * 0.4, 40 + i, 1.6 + i * 0.8, 22 + i * 2));
    }
    // A square and a finished neck waiting on its hook.
    painter.setBrush(QColor(210, 212, 218));
    painter.drawRect(QRectF(140, 16, 4, 42));
    painter.drawRect(QRectF(140, 54, 26, 4));
    painter.setPen(QPen(QColor(90, 90, 96), 0.5));
    for (int i = 0; i < 9; ++i)
        painter.drawLine(QPointF(140, 19 + i * 4.2), QPointF(142, 19 + i * 4.2));
    painter.setPen(Qt::NoPen);
    QLinearGradient neckWood(172, 0, 184, 0);
    neckWood.setColorAt(0.0, QColor(120, 64, 34));
    neckWood.setColorAt(0.5, QColor(172, 104, 58));
    neckWood.setColorAt(1.0, QColor(110, 58, 30));
    painter.setBrush(neckWood);
    QPainterPath neck;
    neck.moveTo(172, 22);
    neck.lineTo(180, 22);
    neck.lineTo(182, 92);
    neck.lineTo(170, 92);
    neck.closeSubpath();
    painter.drawPath(neck);
    painter.setBrush(QColor(60, 34, 24));
    // Drawn after the neck, so that it covers the neck's upper end.
    painter.drawRoundedRect(QRectF(169, 10, 14, 14), 3, 3);

    // The bench's front edge.
    QLinearGradient edge(0, 176, 0, 200);
    edge.setColorAt(0.0, QColor(150, 100, 56));
    edge.setColorAt(0.2, QColor(120, 78, 42));
    edge.setColorAt(1.0, QColor(70, 44, 24));
    painter.fillRect(QRectF(0, 176, 200, 24), edge);
    // The bench's back edge against the wall.
    painter.fillRect(QRectF(0, 108, 200, 4), QColor(120, 84, 48));

    // A guitar body in the making, lying on the bench: bare spruce, no neck yet, held by spool clamps. The bench
    // recedes, so the body's width is foreshortened.
    QTransform lying;
    // Read from the last step back: (0, 75) goes to the origin, the guitar's length is turned to
    // run left to right, and only then is it scaled, so 1.75 stretches the length and 1.02 the
    // width. The body's 50 units of length become 88 pixels, its 39 units of width 40.
    lying.translate(92, 143);
    lying.scale(1.75, 1.02);
    lying.rotate(-90);
    lying.translate(0, -75);
    painter.save();
    painter.setTransform(lying);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 38, 22, 90));
    // These shifts are in the turned guitar's units, where a negative x points down the picture:
    // -3.5 puts the shadow about 3.6 pixels lower, and -3.0 the sides about 3.1. The top is
    // painted last and leaves just a rim of each in view.
    painter.drawPath(GuitarDrawing::bodyOutline().translated(-3.5, 1.0));
    painter.setBrush(QColor(132, 76, 40)); // the sides, seen as a rim under the top
    painter.drawPath(GuitarDrawing::bodyOutline().translated(-3.0, 0));
    GuitarDrawing::paintBareBody(painter);
    painter.restore();
    const QPainterPath rim = GuitarDrawing::bodyOutline();
    for (int i = 0; i < 12; ++i) {
        // The points are mapped by hand and the clamps drawn after the restore, so they stand
        // upright instead of lying down with the body. The added half step spaces the twelve
        // evenly, clear of the outline's starting point.
        const QPointF at = lying.map(rim.pointAtPercent((i + 0.5) / 12.0));
        QLinearGradient spool(at.x() - 3, 0, at.x() + 3, 0);
        spool.setColorAt(0.0, QColor(150, 100, 52));
        spool.setColorAt(0.45, QColor(226, 180, 118));
        spool.setColorAt(1.0, QColor(140, 90, 46));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(120, 122, 130));
        // The post goes in before the spool, which hides its middle: 2 pixels show above and 4
        // below.
        painter.drawRect(QRectF(at.x() - 0.7, at.y() - 10, 1.4, 12));
        painter.setBrush(spool);
        painter.setPen(QPen(QColor(100, 62, 30), 0.6));
        painter.drawRoundedRect(QRectF(at.x() - 3.2, at.y() - 8, 6.4, 6), 1.6, 1.6);
    }
    // A plane and a few curls of shaving.
    painter.setBrush(QColor(50, 56, 70));
    // The pen of the last clamp is still set and outlines the plane too, until the shavings choose
    // their own.
    painter.drawRoundedRect(QRectF(150, 152, 36, 11), 3, 3);
    painter.setBrush(QColor(140, 70, 36));
    painter.drawEllipse(QRectF(176, 146, 8, 9));
    painter.drawEllipse(QRectF(152, 148, 6, 7));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(240, 214, 160), 1.6));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This curl
    // starts at 20 degrees and runs through 300, which leaves it open by 60.
    painter.drawArc(QRectF(132, 160, 12, 8), 20 * 16, 300 * 16);
    painter.drawArc(QRectF(140, 166, 10, 6), 200 * 16, 280 * 16);
    painter.drawArc(QRectF(160, 166, 9, 6), 0, 300 * 16);
    // A steel rule along the front of the bench.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(216, 218, 224));
    painter.drawRect(QRectF(12, 168, 104, 5));
    painter.setPen(QPen(QColor(60, 60, 66), 0.5));
    // The 41 marks stand 2.5 pixels apart, from x = 14 to 114; every fourth, so each 10 pixels, is
    // longer.
    for (int i = 0; i <= 40; ++i)
        painter.drawLine(QPointF(14 + i * 2.5, 168), QPointF(14 + i * 2.5, i % 4 == 0 ? 171.5 : 170));
    return picture;
}

} // namespace pictureAssets
