#include "instruments/glyphs/StaffFont.h"

namespace {

struct GlyphBox {
    int code;
    int width;
    int height;
    int xoff; // from the drawing point to the picture's left edge
    int yoff; // from the drawing point to the picture's top edge: negative reaches above the point
    const char* picture;
};

// Accidentals and heads are drawn at their staff position's y: the sharp and natural are centred on it
// at row 14, the flats' bowl sits on it at row 18, a head's centre is row 4; the clef's G line is row 48.
// The clef's 8 is drawn at the clef's own point, the bottom line: it hangs below the clef's foot.
constexpr GlyphBox GLYPHS[] = {
    {35, 8, 28, 0, -14, "images/s32a/S32a35.gif"},      // sharp
    {38, 22, 62, 0, -48, "images/s32a/S32a38.gif"},     // treble clef
    {98, 7, 24, 0, -18, "images/s32a/S32a98.gif"},      // flat
    {110, 6, 26, 0, -14, "images/s32a/S32a110.gif"},    // natural
    {119, 14, 9, 0, -4, "images/s32a/S32a119Spec.gif"}, // whole-note head
    {186, 13, 24, 0, -18, "images/s32a/S32a186.gif"},   // double flat
    {220, 11, 11, -1, -6, "images/s32a/S32a220.gif"},   // double sharp
    {225, 11, 12, 0, -6, "images/s32a/S32a225.gif"},    // harmonic whole-note head
    {240, 9, 12, 6, 15, "images/s32a/S32a240.gif"},     // the small 8 under the octave-lower treble clef
};

} // namespace

StaffFont::StaffFont(const QString& name_, int style_, int size_) : GifFont(name_, style_, size_) {
    for (const GlyphBox& glyph : GLYPHS)
        addElement(std::make_unique<GifChar>(glyph.code, glyph.width, glyph.height, glyph.xoff, glyph.yoff,
                                             QString::fromLatin1(glyph.picture)),
                   glyph.code);
}
