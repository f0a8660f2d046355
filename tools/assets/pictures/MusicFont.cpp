// Strumvalen Guitar picture generator - outlines of music symbols from the Emmentaler font, by glyph name.
#include "MusicFont.h"

#include <QRawFont>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace pictureAssets {

MusicFont::MusicFont(const QString& fontFile) : m_file(fontFile) {
    // Qt does not look glyphs up by name; FreeType does, and both number a font's glyphs alike.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile.toLocal8Bit().constData(), 0, &face) != 0) {
        m_problem = QStringLiteral("FreeType cannot open %1").arg(fontFile);
    } else {
        char name[128];
        for (FT_Long i = 0; i < face->num_glyphs; ++i)
            if (FT_Get_Glyph_Name(face, FT_UInt(i), name, sizeof name) == 0)
                m_indexes[name] = unsigned(i);
        if (m_indexes.empty())
            m_problem = QStringLiteral("%1 names no glyphs").arg(fontFile);
    }
    if (face)
        FT_Done_Face(face);
    if (library)
        FT_Done_FreeType(library);
}

QPainterPath MusicFont::outline(const std::string& glyphName, double emPixels) const {
    const auto found = m_indexes.find(glyphName);
    const QRawFont font(m_file, emPixels);
    if (found == m_indexes.end() || !font.isValid()) {
        m_problem = QStringLiteral("%1 has no glyph %2").arg(m_file, QString::fromStdString(glyphName));
        return {};
    }
    return font.pathForGlyph(found->second);
}

} // namespace pictureAssets
