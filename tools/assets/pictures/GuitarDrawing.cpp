// Strumvalen Guitar picture generator - an acoustic guitar drawn with QPainter, for the illustrations.
#include "GuitarDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace pictureAssets {

namespace {

// Proportions of a dreadnought: the headstock above the nut, the body joining the neck at fret 14.
constexpr double NUT_Y = 17.0;
constexpr double BOARD_END_Y = 55.0;
constexpr double SOUNDHOLE_Y = 62.0;
constexpr double SADDLE_Y = 79.0;
constexpr double SCALE = SADDLE_Y - NUT_Y;

/// x of a string (0..5) at height y: spreading from the nut to the saddle.
double stringX(int string, double y) {
    const double t = (y - NUT_Y) / SCALE;
    const double spread = 1.8 + (3.4 - 1.8) * t;
    return spread - string * (2 * spread / 5); // the first string on the right, facing the guitar
}

double fretY(double fret) {
    return NUT_Y + SCALE * (1.0 - std::pow(2.0, -fret / 12.0));
}

} // namespace

QPainterPath GuitarDrawing::bodyOutline() {
    // The right half from the neck joint round to the bottom, mirrored for the left.
    QPainterPath path;
    path.moveTo(0, 49.5);
    path.cubicTo(8, 49.5, 14.5, 50.5, 14.6, 57.5);    // upper bout
    path.cubicTo(14.7, 62.5, 11.2, 64.5, 11.5, 68.5); // waist
    path.cubicTo(11.8, 72.0, 19.6, 75.5, 19.6, 86.0); // lower bout
    path.cubicTo(19.6, 95.5, 10.5, 99.8, 0, 99.8);
    path.cubicTo(-10.5, 99.8, -19.6, 95.5, -19.6, 86.0);
    path.cubicTo(-19.6, 75.5, -11.8, 72.0, -11.5, 68.5);
    path.cubicTo(-11.2, 64.5, -14.7, 62.5, -14.6, 57.5);
    path.cubicTo(-14.5, 50.5, -8, 49.5, 0, 49.5);
    path.closeSubpath();
    return path;
}

void GuitarDrawing::paint(QPainter& painter, bool withNeck) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintTop(painter, true);
    if (withNeck)
        paintNeck(painter);
    paintStrings(painter);
    painter.restore();
}

void GuitarDrawing::paintBareBody(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintTop(painter, false);
    painter.restore();
}

void GuitarDrawing::paintTop(QPainter& painter, bool finished) {
    const QPainterPath body = bodyOutline();
    // Spruce, warm in the middle and (when finished) burst to dark at the rim.
    QRadialGradient spruce(QPointF(-3, 78), 26);
    spruce.setColorAt(0.0, QColor(244, 214, 158));
    spruce.setColorAt(0.6, finished ? QColor(226, 176, 104) : QColor(236, 204, 150));
    spruce.setColorAt(1.0, finished ? QColor(120, 62, 28) : QColor(214, 178, 122));
    painter.setPen(Qt::NoPen);
    painter.setBrush(spruce);
    painter.drawPath(body);
    // The grain of the top runs along the guitar.
    painter.save();
    painter.setClipPath(body);
    for (int i = -20; i <= 20; ++i) {
        const double x = i * 1.0 + 0.3 * (i % 3);
        painter.setPen(QPen(QColor(150, 100, 50, 30 + 10 * (i % 2)), 0.18));
        painter.drawLine(QPointF(x, 49), QPointF(x + 0.4, 100));
    }
    painter.restore();
    // Binding round the edge.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(finished ? QColor(240, 232, 210) : QColor(190, 150, 100), 0.7));
    painter.drawPath(body);

    // The soundhole and its rosette.
    painter.setPen(Qt::NoPen);
    const QPointF hole(0, SOUNDHOLE_Y);
    painter.setBrush(QColor(60, 36, 22));
    painter.drawEllipse(hole, 8.2, 8.2);
    painter.setBrush(QColor(236, 222, 190));
    painter.drawEllipse(hole, 7.6, 7.6);
    painter.setBrush(QColor(90, 54, 30));
    painter.drawEllipse(hole, 7.0, 7.0);
    painter.setBrush(QColor(236, 222, 190));
    painter.drawEllipse(hole, 6.4, 6.4);
    QRadialGradient depth(hole, 6.0);
    depth.setColorAt(0.0, QColor(8, 6, 6));
    depth.setColorAt(1.0, QColor(40, 26, 18));
    painter.setBrush(depth);
    painter.drawEllipse(hole, 6.0, 6.0);
    if (!finished)
        return;

    // Pickguard and bridge.
    QPainterPath guard;
    guard.moveTo(5.8, 66.0);
    guard.cubicTo(12, 64.5, 15.5, 72, 11.5, 75.5);
    guard.cubicTo(8.5, 77.5, 4.0, 73, 4.6, 69.5);
    guard.closeSubpath();
    painter.setBrush(QColor(70, 30, 18, 210));
    painter.drawPath(guard);
    QLinearGradient wood(0, SADDLE_Y - 2.5, 0, SADDLE_Y + 3);
    wood.setColorAt(0.0, QColor(70, 40, 28));
    wood.setColorAt(1.0, QColor(36, 20, 14));
    painter.setBrush(wood);
    painter.drawRoundedRect(QRectF(-10.5, SADDLE_Y - 2.5, 21, 5.5), 2.2, 2.2);
    painter.setBrush(QColor(246, 240, 222));
    painter.drawRect(QRectF(-5.2, SADDLE_Y - 0.6, 10.4, 0.8));
    for (int s = 0; s < 6; ++s)
        painter.drawEllipse(QPointF(stringX(s, SADDLE_Y + 1.8), SADDLE_Y + 1.8), 0.45, 0.45);
}

void GuitarDrawing::paintNeck(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    // Mahogany neck under a rosewood fingerboard.
    QLinearGradient wood(-3.0, 0, 3.0, 0);
    wood.setColorAt(0.0, QColor(48, 26, 18));
    wood.setColorAt(0.5, QColor(92, 52, 34));
    wood.setColorAt(1.0, QColor(40, 22, 16));
    QPainterPath board;
    board.moveTo(-2.2, NUT_Y);
    board.lineTo(2.2, NUT_Y);
    board.lineTo(3.0, BOARD_END_Y);
    board.lineTo(-3.0, BOARD_END_Y);
    board.closeSubpath();
    painter.setBrush(wood);
    painter.drawPath(board);
    // Frets, closer together up the neck, and the dots.
    painter.setPen(QPen(QColor(214, 214, 218), 0.3));
    for (int fret = 1; fretY(fret) < BOARD_END_Y; ++fret) {
        const double y = fretY(fret);
        const double half = 2.2 + 0.8 * (y - NUT_Y) / (BOARD_END_Y - NUT_Y);
        painter.drawLine(QPointF(-half, y), QPointF(half, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 232, 222));
    for (int fret : {3, 5, 7, 9, 12, 15, 17}) {
        const double y = (fretY(fret - 1) + fretY(fret)) / 2;
        if (fret == 12) {
            painter.drawEllipse(QPointF(-1.1, y), 0.5, 0.5);
            painter.drawEllipse(QPointF(1.1, y), 0.5, 0.5);
        } else {
            painter.drawEllipse(QPointF(0, y), 0.5, 0.5);
        }
    }
    // Bone nut.
    painter.setBrush(QColor(240, 234, 214));
    painter.drawRect(QRectF(-2.3, NUT_Y - 0.7, 4.6, 0.8));

    // The headstock, gloss black, with three tuners a side.
    QPainterPath head;
    head.moveTo(-2.3, NUT_Y - 0.6);
    head.lineTo(-4.0, 1.2);
    head.quadTo(0, -0.8, 4.0, 1.2);
    head.lineTo(2.3, NUT_Y - 0.6);
    head.closeSubpath();
    QLinearGradient gloss(-4, 0, 4, 0);
    gloss.setColorAt(0.0, QColor(20, 16, 16));
    gloss.setColorAt(0.35, QColor(70, 64, 66));
    gloss.setColorAt(0.6, QColor(24, 20, 20));
    gloss.setColorAt(1.0, QColor(14, 12, 12));
    painter.setBrush(gloss);
    painter.drawPath(head);
    for (int i = 0; i < 3; ++i) {
        const double ty = 3.6 + i * 4.4;
        painter.setBrush(QColor(200, 200, 206));
        painter.drawRoundedRect(QRectF(-7.0, ty - 0.9, 3.0, 1.8), 0.8, 0.8);
        painter.drawRoundedRect(QRectF(4.0, ty - 0.9, 3.0, 1.8), 0.8, 0.8);
        painter.setBrush(QColor(150, 150, 156));
        painter.drawEllipse(QPointF(-2.6, ty), 0.5, 0.5);
        painter.drawEllipse(QPointF(2.6, ty), 0.5, 0.5);
    }
}

void GuitarDrawing::paintStrings(QPainter& painter) {
    for (int s = 0; s < 6; ++s) {
        const QColor colour = s < 2 ? QColor(236, 236, 240) : QColor(222, 196, 150);
        painter.setPen(QPen(colour, 0.16 + 0.05 * s));
        painter.drawLine(QPointF(stringX(s, SADDLE_Y), SADDLE_Y), QPointF(stringX(s, NUT_Y), NUT_Y));
        // On to the tuner posts.
        const int side = s < 3 ? 1 : -1;
        const double postY = 3.6 + (s < 3 ? 2 - s : s - 3) * 4.4;
        painter.drawLine(QPointF(stringX(s, NUT_Y), NUT_Y), QPointF(side * 2.6, postY));
    }
}

} // namespace pictureAssets
