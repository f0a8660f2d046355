// Strumvalen Guitar picture generator - every picture the program reads, by name.
#pragma once

#include "MusicFont.h"
#include "NeckGeometry.h"

#include <QImage>
#include <QString>

#include <map>
#include <set>

namespace pictureAssets {

/// Makes each picture of images/ and writes it under the output folder by the name the program asks for: the six
/// fretboard photographs, the glyphs of the music font, the staff window's pictures, the mode windows' banners,
/// buttons, labels, letters and digits, and the splash, icon and luthier pictures. Keeps what it made for the
/// proofs.
class PictureSet {
public:
    PictureSet(const QString& outputFolder, const QString& musicFont);

    /// Writes every picture; answers how many, or -1 after reporting a failure on standard error.
    int writeAll();

    /// Writes PNG proofs for a person to check into `folder`.
    bool writePreviews(const QString& folder) const;

private:
    bool writePhotographs();
    bool writeGlyphs();
    bool writeWindowPictures();
    bool save(const QString& name, const QImage& image, bool dither = false);

    QString m_output;
    MusicFont m_music;
    NeckGeometry m_neck;
    std::map<QString, QImage> m_made; // by resource name below images/
};

} // namespace pictureAssets
