// Strumvalen Guitar picture generator - every picture the program reads, by name.
#include "PictureSet.h"

#include "Banners.h"
#include "FretboardPhotograph.h"
#include "GifWriter.h"
#include "GlyphPictures.h"
#include "Illustrations.h"
#include "NamePictures.h"
#include "PanelPictures.h"
#include "Previews.h"
#include "SpotTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <cstdio>

namespace pictureAssets {

namespace {

// Has each family of pictures drawn, saves every picture under the output folder and notes it in
// m_made. The first failure ends the run, and files already written stay where they are. The
// proofs are made from the files on disk, with m_made naming those for the overview sheet, so
// writePreviews belongs after a successful writeAll on the same object.
constexpr int JPEG_QUALITY = 90;

} // namespace

PictureSet::PictureSet(const QString& outputFolder, const QString& musicFont)
    : m_output(outputFolder), m_music(musicFont) {}

int PictureSet::writeAll() {
    // Starts the count afresh, so a second call does not include names from an earlier one.
    m_made.clear();
    if (!m_music.problem().isEmpty()) {
        std::fprintf(stderr, "pictureGenerator: %s\n", qPrintable(m_music.problem()));
        return -1;
    }
    if (!writePhotographs() || !writeGlyphs() || !writeWindowPictures())
        return -1;
    // Asked again because drawing with the font may raise a problem that save cannot see; save
    // reports only failures to write.
    if (!m_music.problem().isEmpty()) {
        std::fprintf(stderr, "pictureGenerator: %s\n", qPrintable(m_music.problem()));
        return -1;
    }
    // Counts distinct names: two pictures saved under one name would count once.
    return int(m_made.size());
}

bool PictureSet::writePhotographs() {
    // The costly full picture is made once and each width is scaled from it. The left-handed
    // picture is derived from the scaled image in memory, not from the saved JPEG, so it does not
    // pass through compression twice.
    const QImage reference = FretboardPhotograph(m_neck).reference();
    for (int width : PHOTO_WIDTHS) {
        const QImage right = FretboardPhotograph::scaledTo(reference, width);
        if (!save(QStringLiteral("nz/KX5_%1r.jpg").arg(width), right) ||
            !save(QStringLiteral("nz/KX5_%1l.jpg").arg(width), FretboardPhotograph::leftHanded(right)))
            return false;
    }
    return true;
}

bool PictureSet::writeGlyphs() {
    const GlyphPictures glyphs(m_music);
    for (const GlyphPictures::Glyph& glyph : GlyphPictures::glyphs())
        if (!save(QString::fromLatin1(glyph.file), glyphs.render(glyph)))
            return false;
    return true;
}

bool PictureSet::writeWindowPictures() {
    std::vector<std::pair<QString, QImage>> pictures = Banners(m_music).all();
    // The loop keeps the returned vector alive until it ends, so its images can be moved out
    // although the PanelPictures object itself is already gone.
    for (auto& named : PanelPictures(m_music).all())
        pictures.push_back(std::move(named));
    for (auto& named : NamePictures::all())
        pictures.push_back(std::move(named));
    for (const auto& [name, picture] : pictures)
        if (!save(name, picture))
            return false;
    const Illustrations drawn(m_music);
    // The chain stops at the first failed save. The true passed for the two GIFs turns on
    // dithering, which the other GIFs go without.
    return save(QStringLiteral("nz/KX5_Splash.jpg"), drawn.splash()) &&
           save(QStringLiteral("nz/KX5_SmallIcon.gif"), drawn.icon(), true) &&
           save(QStringLiteral("nz/KX5_Luthier.jpg"), drawn.luthier()) &&
           save(QStringLiteral("nz/PO.gif"), drawn.staffSide(), true);
}

bool PictureSet::save(const QString& name, const QImage& image, bool dither) {
    const QString path = m_output + QLatin1Char('/') + name;
    // Names carry a folder, as in nz/PO.gif, and that folder must exist before either writer opens
    // the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString problem;
    // The test is case-sensitive, and every name that does not end in .jpg is written as a GIF.
    if (name.endsWith(QLatin1String(".jpg"))) {
        QImageWriter writer(path, "jpeg");
        writer.setQuality(JPEG_QUALITY);
        writer.setOptimizedWrite(true);
        if (!writer.write(image))
            problem = writer.errorString();
    } else {
        problem = GifWriter::write(image, path, dither);
        // giflib creates its files readable by their owner only.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "pictureGenerator: %s: %s\n", qPrintable(path), qPrintable(problem));
        return false;
    }
    // Reached only after a successful write, so m_made lists only files that were written.
    m_made[name] = image;
    return true;
}

bool PictureSet::writePreviews(const QString& folder) const {
    QDir().mkpath(folder);
    for (int width : PHOTO_WIDTHS)
        for (const char* hand : {"r", "l"}) {
            const QString name = QStringLiteral("nz/KX5_%1%2.jpg").arg(width).arg(QLatin1String(hand));
            // Read back what was written, so the proofs show the files themselves.
            const QImage written(m_output + QLatin1Char('/') + name);
            const QImage proof = Previews::photograph(written, hand[0] == 'r');
            if (!proof.save(folder + QStringLiteral("/KX5_%1%2.png").arg(width).arg(QLatin1String(hand))))
                return false;
        }
    std::map<int, QImage> glyphs;
    for (const GlyphPictures::Glyph& glyph : GlyphPictures::glyphs())
        glyphs[glyph.code] = QImage(m_output + QLatin1Char('/') + QLatin1String(glyph.file));
    if (!Previews::glyphs(glyphs).save(folder + QLatin1String("/glyphs.png")))
        return false;
    std::map<QString, QImage> others;
    // Filters by name: KX5_ followed by 1, 8 or 6 is left out, while KX5_Splash stays in. A
    // photograph width starting with another digit would land on this sheet, and a new picture
    // named in the filtered way would be missing from it.
    for (const auto& [name, image] : m_made)
        if (!name.contains(QLatin1String("KX5_1")) && !name.contains(QLatin1String("KX5_8")) &&
            !name.contains(QLatin1String("KX5_6")) && !name.startsWith(QLatin1String("s32a/")))
            others[name] = QImage(m_output + QLatin1Char('/') + name);
    return Previews::sheet(others).save(folder + QLatin1String("/pictures.png"));
}

} // namespace pictureAssets
