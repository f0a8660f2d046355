// Strumvalen Guitar picture generator - outlines of music symbols from the Emmentaler font, by glyph name.
#pragma once

#include <QPainterPath>
#include <QString>

#include <map>
#include <string>

namespace pictureAssets {

/// LilyPond's Emmentaler music font (SIL OFL 1.1), read from its OpenType file: the outline of a symbol by its glyph
/// name ("clefs.G", "noteheads.s0", ...) at a size in pixels to the em, with the symbol's reference point at (0, 0)
/// and y growing downward. A staff space is a quarter of the em.
class MusicFont {
public:
    explicit MusicFont(const QString& fontFile);

    /// An empty text, or why the font cannot be used.
    QString problem() const { return m_problem; }

    /// The outline, or an empty path (and a problem) for a name the font lacks.
    QPainterPath outline(const std::string& glyphName, double emPixels) const;

private:
    QString m_file;
    std::map<std::string, unsigned> m_indexes; // glyph names to the font's glyph numbers
    mutable QString m_problem;
};

} // namespace pictureAssets
