// Strumvalen Guitar picture generator - the letters and digits from which note and interval names are built.
#include "NamePictures.h"

#include "PictureStyle.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pictureAssets {

namespace {

// Renders single characters as small white images and pairs each with a relative file name; one
// method fixes pixel size, height and baseline per group, the other measures and draws.
const QColor INK(18, 18, 28);

} // namespace

std::vector<std::pair<QString, QImage>> NamePictures::all() {
    std::vector<std::pair<QString, QImage>> result;
    for (const char* letter : {"C", "D", "E", "F", "G", "A", "B"})
        result.emplace_back(QStringLiteral("modes/Name%1.gif").arg(QLatin1String(letter)),
                            character(QLatin1String(letter), 23, 24, 20));
    // Drawn at y = 6, baseline 16 lands on 22, as does the letters' 20 drawn at y = 2; change
    // offset and baseline together.
    for (int digit = 0; digit <= 9; ++digit)
        result.emplace_back(QStringLiteral("modes/Number%1.gif").arg(digit),
                            character(QString::number(digit), 16, 18, 16));
    // "m" and "M" get file names differing by more than case, so neither overwrites the other on a
    // case-insensitive file system.
    const std::pair<const char*, const char*> qualities[] = {
        {"Id", "d"}, {"Im", "m"}, {"IMaj", "M"}, {"IP", "P"}, {"IA", "A"}};
    for (const auto& [name, text] : qualities)
        result.emplace_back(QStringLiteral("modes/Name%1.gif").arg(QLatin1String(name)),
                            character(QLatin1String(text), 31, 34, 27));
    for (int digit = 0; digit <= 9; ++digit)
        result.emplace_back(QStringLiteral("modes/NumberI%1.gif").arg(digit),
                            character(QString::number(digit), 31, 30, 24));
    return result;
}

QImage NamePictures::character(const QString& text, int pixels, int height, int baseline) {
    const QFont font = style::serif(pixels);
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    // As wide as the ink plus a pixel each side, so that neighbours neither touch nor drift apart.
    const int width = int(std::ceil(ink.width())) + 2;
    QImage picture(width, height, QImage::Format_RGB32);
    // A new QImage starts with uninitialised pixels, so fill before drawing.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(INK);
    // Subtracting the ink's left offset starts the ink at x = 1: an offset of 1.5 puts the origin
    // at -0.5. The y is the baseline, not the top.
    painter.drawText(QPointF(1.0 - ink.left(), baseline), text);
    return picture;
}

} // namespace pictureAssets
