// Strumvalen Guitar picture generator - the colours and type shared by the window pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace pictureAssets {

/// One look for every banner, button, label and name picture: the program's purple panels, deep indigo banners,
/// light button faces with indigo type, and DejaVu type at pixel sizes.
namespace style {

const QColor PURPLE_BACK(128, 130, 187); // the panels the labels sit on
const QColor INDIGO(40, 42, 100);        // type on light faces
const QColor BANNER_TOP(38, 40, 92);
const QColor BANNER_BOTTOM(84, 86, 150);
const QColor LAVENDER(222, 224, 250); // quiet type on dark faces
const QColor FACE_TOP(255, 255, 255);
const QColor FACE_BOTTOM(226, 228, 244);
const QColor GO(34, 136, 66);      // play
const QColor STOP(186, 46, 46);    // clear
const QColor INFO(44, 88, 186);    // more information
const QColor ACCENT(236, 184, 72); // warm gold, the guitar's

inline QFont sans(int pixels, bool bold = true) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

inline QFont condensed(int pixels, bool bold = true) {
    QFont font = sans(pixels, bold);
    font.setStretch(QFont::Condensed);
    return font;
}

inline QFont serif(int pixels, bool bold = true) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace style

} // namespace pictureAssets
