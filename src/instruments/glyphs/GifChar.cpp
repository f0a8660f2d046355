#include "instruments/glyphs/GifChar.h"

#include "global/AppClass.h"

#include <QColor>
#include <QImage>
#include <QPainter>

GifChar::GifChar(int code) : charnum(code) {}

GifChar::GifChar(int code, int width_, int height_, int xoff_, int yoff_, const QString& pictureName)
    : validchar(true), charnum(code), width(width_), height(height_), xoff(xoff_), yoff(yoff_),
      img(AppClass::getImage(pictureName)) {
    // The cache answers a null picture for a missing or broken file, and nothing at all before the
    // program's resource locator exists; either way the glyph keeps its box and paints nothing.
    errored = img == nullptr || img->isNull();
}

void GifChar::drawByte(QPainter& g, int x, int y) const {
    if (!validchar || errored)
        return;
    g.drawImage(QPoint(x + xoff, y + yoff), *img);
}

void GifChar::drawByte(QPainter& g, int x, int y, const QColor& ink) const {
    if (!validchar || errored)
        return;
    QImage inked = img->convertToFormat(QImage::Format_ARGB32);
    const int red = ink.red(), green = ink.green(), blue = ink.blue();
    for (int row = 0; row < inked.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(inked.scanLine(row));
        for (int col = 0; col < inked.width(); ++col) {
            const QRgb pixel = line[col];
            // Black ink becomes the colour itself, white stays white, the greys between blend.
            const int light = qGray(pixel);
            const auto towardWhite = [light](int channel) {
                return channel + (255 - channel) * light / 255;
            };
            line[col] = qRgba(towardWhite(red), towardWhite(green), towardWhite(blue), qAlpha(pixel));
        }
    }
    g.drawImage(QPoint(x + xoff, y + yoff), inked);
}

void GifChar::eraseByte(QPainter& g, int x, int y) const {
    if (!validchar)
        return;
    g.fillRect(x + xoff, y + yoff, width, height, g.pen().color());
}
