// Strumvalen Guitar picture generator - GIF files through giflib (Qt reads GIF but cannot write it).
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace pictureAssets {

/// Writes a picture as a GIF89a file. Pixels whose alpha is below half are transparent (one palette entry is kept
/// for them); the others are opaque. A picture of at most 256 colours keeps them exactly; a richer one is reduced
/// by median cut, with error diffusion when asked for. The same picture always gives the same bytes.
class GifWriter {
public:
    /// Answers an empty text, or what went wrong.
    static QString write(const QImage& picture, const QString& path, bool dither = false);

private:
    static std::vector<QRgb> palette(const QImage& image, int colours);
    static std::vector<unsigned char> indexes(const QImage& image, const std::vector<QRgb>& colours, int transparent,
                                              bool dither);
};

} // namespace pictureAssets
