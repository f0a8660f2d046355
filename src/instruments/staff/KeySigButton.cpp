#include "instruments/staff/KeySigButton.h"

#include "global/AppClass.h"
#include "global/DoActionIF.h"
#include "instruments/common/MusicDrawing.h"

#include <QPainter>

namespace {

// Staff positions above the bottom line (0 = bottom line, 8 = top line) of each accidental of a treble-staff
// signature, in written order: F C G D A E B for sharps, B E A D G C F for flats.
constexpr int SHARP_POSITIONS[7] = {8, 5, 9, 6, 3, 7, 4};
constexpr int FLAT_POSITIONS[7] = {4, 7, 3, 6, 2, 5, 1};

} // namespace

KeySigButton::KeySigButton(MusicDrawing& sheet, DoActionIF& receiver, const QString& keyName,
                           const KeySignature& signature, bool set, QSize size)
    : isSet(set), dim(size), sm(sheet), ks(signature), label(keyName), abover(receiver),
      picture(size, QImage::Format_RGB32) {
    setFixedSize(dim);
    redraw();
}

void KeySigButton::setState(bool set) {
    if (isSet == set)
        return;
    isSet = set;
    redraw();
}

std::vector<QPoint> KeySigButton::keySigPoints(const KeySignature& signature, int signatureWidth, int height) {
    const int v = height / 18;
    const int count = static_cast<int>(signature.getNotesInKeySig().size());
    const int step = count == 0 ? 1 : signatureWidth / count;
    const int* pattern = signature.isKeySharp() ? SHARP_POSITIONS : FLAT_POSITIONS;
    std::vector<QPoint> points;
    for (int i = 0; i < count && i < 7; ++i)
        points.emplace_back(step * i + 2 * v, height - (pattern[i] + 5) * v);
    return points;
}

void KeySigButton::drawKeySig(QPainter& g, int length, int height) {
    const int v = height / 18;
    g.setPen(AppClass::BLACK);
    for (int i = 0; i < 5; ++i) {
        const int y = height - (5 + 2 * i) * v;
        g.drawLine(0, y, length, y);
    }
    const std::vector<QPoint> points = keySigPoints(ks, sm.getWidth(ks), height);
    sm.draw(g, ks, points);
}

void KeySigButton::redraw() {
    const int w = dim.width();
    const int h = dim.height();
    QPainter g(&picture);
    g.fillRect(0, 0, w, h, isSet ? AppClass::ALMOST_WHITE : AppClass::WHITE);
    g.setPen(isSet ? AppClass::DARK_SHADOW : AppClass::LIGHT_SHADOW);
    g.drawLine(0, 0, w - 1, 0);
    g.drawLine(0, 0, 0, h - 1);
    if (isSet) {
        g.drawLine(1, 1, w - 2, 1);
        g.drawLine(1, 1, 1, h - 2);
    }
    drawKeySig(g, w, h);
    // Light below and right when pressed in; a double dark edge when raised.
    g.setPen(isSet ? AppClass::LIGHT_SHADOW : AppClass::DARK_SHADOW);
    if (!isSet) {
        g.drawLine(1, h - 2, w - 2, h - 2);
        g.drawLine(w - 2, 1, w - 2, h - 2);
    }
    g.drawLine(1, h - 1, w - 1, h - 1);
    g.drawLine(w - 1, 1, w - 1, h - 1);
    g.end();
    update();
}

void KeySigButton::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, picture);
}

void KeySigButton::mousePressEvent(QMouseEvent*) {
    isSet = true;
    redraw();
    abover.doAction(label);
}
