// Strumvalen Guitar picture generator - the staff's music glyphs, rendered from the Emmentaler font.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace pictureAssets {

class MusicFont;

/// The glyph pictures of the staff's 32-point music font (and the small "8" the staff writes under the
/// octave-lower treble clef), rendered from LilyPond's Emmentaler (SIL OFL 1.1)
/// at one scale: 32 pixels to the em, so a staff space is 8 pixels, as the staff draws its lines. Each picture is
/// exactly its glyph's box, with the glyph's reference point where the box's offsets put the drawing point: the
/// centre of a sharp, natural, double sharp or note head on the drawing point's row, a flat's bowl there, and the
/// treble clef's curl on the second line of a staff whose bottom line is the drawing point's row.
///
/// Ink edges are antialiased against white and cut to one-bit transparency. The two note heads keep their holes
/// transparent (the staff paints a note's colour behind its head and the colour shows through the hole) and are
/// white around the outside of their outline within that coloured rectangle, so the colour shows only inside.
class GlyphPictures {
public:
    struct Glyph {
        int code;
        const char* fontName; // the glyph's name in Emmentaler
        int width, height, xoff, yoff;
        const char* file; // below images/
        int referenceRow; // where the font's origin goes, counted down from the box's top
        bool head;        // coloured through its hole
        double emPixels;  // the font's size: 32 for the staff's symbols, smaller for the clef's little 8
    };

    explicit GlyphPictures(const MusicFont& font) : m_font(font) {}

    static const std::vector<Glyph>& glyphs();

    /// The picture, ARGB with every pixel either opaque or fully transparent.
    QImage render(const Glyph& glyph) const;

private:
    static void whitenOutside(QImage& picture, const Glyph& glyph);

    const MusicFont& m_font;
};

} // namespace pictureAssets
