// Strumvalen Guitar - the painter of picture glyphs.
#pragma once

#include <QColor>

class GifFont;
class QPainter;

/// Paints, erases and measures the glyphs of one font by character code, on the painter it is given (a
/// canvas's back buffer). Erasing fills the glyph's box with the background colour.
///
/// A code the font has no glyph for paints and erases nothing and measures 0 in every direction.
class GifGraphics {
public:
    GifGraphics() = default;

    /// The font to draw with; not owned, it must outlive its use here.
    void setFont(const GifFont* font) { theFont = font; }
    void setBackground(const QColor& colour) { back = colour; }

    void drawByte(QPainter& g, int code, int x, int y) const;
    /// Glyph `code` with its ink in `ink` (its light pixels stay light).
    void drawByte(QPainter& g, int code, int x, int y, const QColor& ink) const;

    /// Makes the background the painter's current colour (its pen), then fills glyph `code`'s box with it.
    /// The pen stays the background colour afterwards. With no background set, the pen is used as it is.
    void eraseByte(QPainter& g, int code, int x, int y) const;

    int getWidth(int code) const;
    int getHeight(int code) const;
    int getXoff(int code) const;
    int getYoff(int code) const;

private:
    const GifFont* theFont = nullptr;
    QColor back; // invalid until set
};
