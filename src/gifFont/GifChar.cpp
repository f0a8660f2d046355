#include "gifFont/GifChar.h"

#include "global/AppClass.h"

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

void GifChar::eraseByte(QPainter& g, int x, int y) const {
    if (!validchar)
        return;
    g.fillRect(x + xoff, y + yoff, width, height, g.pen().color());
}
