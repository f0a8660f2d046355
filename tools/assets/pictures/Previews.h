// Strumvalen Guitar picture generator - proofs of the pictures for a person to look at.
#pragma once

#include "GlyphPictures.h"

#include <QImage>
#include <QString>

#include <map>

namespace pictureAssets {

/// Draws what the program will draw over the pictures, so a person can see at a glance that it fits: the note
/// markers at every spot of a photograph with its fret-window pointers and click prompt, and the glyphs on a
/// five-line staff at their offsets.
class Previews {
public:
    /// The photograph, enlarged twice, with every regular spot ringed and every harmonic spot marked.
    static QImage photograph(const QImage& photo, bool rightHanded);

    /// A staff drawn as the program draws it (lines 8 pixels apart), the clef at its bottom line, the accidentals
    /// and note heads at their offsets on lines and spaces, the heads filled with a note colour as the staff fills
    /// them; enlarged four times.
    static QImage glyphs(const std::map<int, QImage>& byCode);

    /// Every other picture side by side with its name, on the panels' purple.
    static QImage sheet(const std::map<QString, QImage>& byName);
};

} // namespace pictureAssets
