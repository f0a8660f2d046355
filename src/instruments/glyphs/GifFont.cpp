/*
 * Stores and finds glyphs in a table the font owns; both ways in check the code, and a glyph
 * offered under a bad code is destroyed on return.
 */
#include "instruments/glyphs/GifFont.h"

GifFont::GifFont(const QString& name_, int style_, int size_) : name(name_), style(style_), size(size_) {}

void GifFont::addElement(std::unique_ptr<GifChar> glyph, int code) {
    if (code >= 0 && code < NUM_CODES)
        gifCharArray[code] = std::move(glyph);
}

const GifChar* GifFont::getChar(int code) const {
    if (code < 0 || code >= NUM_CODES)
        return nullptr;
    return gifCharArray[code].get();
}

bool GifFont::equals(const GifFont& other) const {
    return size == other.size && style == other.style && name == other.name;
}
