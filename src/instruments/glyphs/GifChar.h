// Strumvalen Guitar - one glyph of a glyph-image font: a picture and its box.
#pragma once

class QColor;
class QImage;
class QPainter;
class QString;

/// One music symbol drawn from a picture: its character code, its box (width, height and the offset of the
/// box's top-left corner from the point the glyph is drawn at) and the picture itself.
///
/// Pictures come whole from the image cache, so a glyph paints at once. A glyph whose picture is missing or
/// unreadable is `errored`: it paints nothing, yet still erases and answers its box, so the staff's layout
/// never depends on whether a picture loaded.
class GifChar {
public:
    /// A code with no glyph: paints and erases nothing, all measurements 0.
    explicit GifChar(int code);

    /// A glyph with its box; the picture is the resource `pictureName`, looked up once, here.
    GifChar(int code, int width, int height, int xoff, int yoff, const QString& pictureName);

    bool isValid() const { return validchar; }
    int getCharnum() const { return charnum; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getXoff() const { return xoff; }
    int getYoff() const { return yoff; }

    /// Paints the picture with its top-left corner at (x + xoff, y + yoff). Transparent pixels leave the
    /// surface as it was.
    void drawByte(QPainter& g, int x, int y) const;
    /// The same with the ink in `ink`: each opaque pixel takes that colour, lightened as much as the picture's
    /// own pixel is light, so antialiased edges stay soft. Transparent pixels leave the surface as it was.
    void drawByte(QPainter& g, int x, int y, const QColor& ink) const;

    /// Fills the box (x + xoff, y + yoff, width, height) with the painter's current colour, its pen colour.
    void eraseByte(QPainter& g, int x, int y) const;

private:
    bool validchar = false;
    int charnum = 0;
    int width = 0;
    int height = 0;
    int xoff = 0;
    int yoff = 0;
    bool errored = false;        // no usable picture: paint nothing, keep the box
    const QImage* img = nullptr; // owned by the image cache, lives as long as the process
};
