// Strumvalen Guitar - a font whose glyphs are pictures.
#pragma once

#include "instruments/glyphs/GifChar.h"

#include <QString>

#include <array>
#include <memory>

/// A table of up to 256 picture glyphs indexed by character code, with a name, a style and a point size.
/// Two fonts are equal when their names, styles and sizes are; the glyphs do not take part.
class GifFont {
public:
    static constexpr int PLAIN = 0;
    static constexpr int BOLD = 1;
    static constexpr int ITALIC = 2;
    static constexpr int ANTIALIASED = 3;

    static constexpr int NUM_CODES = 256;

    GifFont(const QString& name, int style, int size);
    virtual ~GifFont() = default;
    GifFont(const GifFont&) = delete;
    GifFont& operator=(const GifFont&) = delete;

    /// Puts `glyph` at entry `code`, replacing what was there; a code outside 0..255 is ignored.
    void addElement(std::unique_ptr<GifChar> glyph, int code);

    /// The glyph at `code`; nullptr for a code with no glyph or outside 0..255.
    const GifChar* getChar(int code) const;

    /// Always empty: no font names its family.
    const QString& getFamily() const { return family; }
    const QString& getName() const { return name; }
    int getStyle() const { return style; }
    int getSize() const { return size; }

    bool isPlain() const { return style == PLAIN; }
    bool isBold() const { return style == BOLD; }
    bool isItalic() const { return style == ITALIC; }
    bool isAntiAliased() const { return style == ANTIALIASED; }

    /// The same for every font, so equal fonts always hash alike.
    int hashCode() const { return 0; }
    bool equals(const GifFont& other) const;
    bool operator==(const GifFont& other) const { return equals(other); }
    const QString& toString() const { return name; }

private:
    QString family;
    QString name;
    int style;
    int size;
    std::array<std::unique_ptr<GifChar>, NUM_CODES> gifCharArray;
};
