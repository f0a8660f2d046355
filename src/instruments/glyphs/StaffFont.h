// Strumvalen Guitar - the staff's music font.
#pragma once

#include "instruments/glyphs/GifFont.h"

/// The 32-point music font the staff draws with: the treble clef, the five accidentals and the plain and
/// harmonic whole-note heads, each a picture under images/s32a/. Every other code has no glyph.
class StaffFont : public GifFont {
public:
    StaffFont(const QString& name, int style, int size);
};
