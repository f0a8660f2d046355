/*
 * Passes each call for a character code on to the matching glyph of the current font. One lookup
 * serves them all and answers a shared blank glyph when there is no font or no glyph for the code,
 * so no caller tests for null.
 */
#include "instruments/glyphs/GifGraphics.h"

#include "instruments/glyphs/GifFont.h"

#include <QPainter>

namespace {

// Stands in for every code the font has no glyph for: it paints nothing and measures 0.
const GifChar& glyphOf(const GifFont* font, int code) {
    static const GifChar none(-1);
    const GifChar* glyph = font ? font->getChar(code) : nullptr;
    return glyph ? *glyph : none;
}

} // namespace

void GifGraphics::drawByte(QPainter& g, int code, int x, int y) const {
    glyphOf(theFont, code).drawByte(g, x, y);
}

void GifGraphics::drawByte(QPainter& g, int code, int x, int y, const QColor& ink) const {
    glyphOf(theFont, code).drawByte(g, x, y, ink);
}

void GifGraphics::eraseByte(QPainter& g, int code, int x, int y) const {
    // Without this the fill would take whatever pen the last drawing left.
    if (back.isValid())
        g.setPen(back);
    glyphOf(theFont, code).eraseByte(g, x, y);
}

int GifGraphics::getWidth(int code) const {
    return glyphOf(theFont, code).getWidth();
}

int GifGraphics::getHeight(int code) const {
    return glyphOf(theFont, code).getHeight();
}

int GifGraphics::getXoff(int code) const {
    return glyphOf(theFont, code).getXoff();
}

int GifGraphics::getYoff(int code) const {
    return glyphOf(theFont, code).getYoff();
}
