// Strumvalen Guitar picture generator - the photograph-like fretboard pictures of every size and hand.
#pragma once

#include <QImage>

namespace pictureAssets {

class NeckGeometry;

/// Renders the guitar neck at twice the reference size (backdrop, wood, nut, inlays, fret wires, string shadows,
/// strings, in that order), reduces it to the 1000 x 230 reference photograph, and derives the smaller and the
/// left-handed photographs from that one, as the program expects.
class FretboardPhotograph {
public:
    explicit FretboardPhotograph(const NeckGeometry& neck);

    /// The right-handed photograph at the reference width.
    QImage reference() const;

    /// The reference photograph scaled to `width` (the height keeps the proportion: 184 at 800, 138 at 600).
    static QImage scaledTo(const QImage& reference, int width);

    /// The left-handed photograph: mirrored so that a spot at x appears at width - x, as the program mirrors spots.
    static QImage leftHanded(const QImage& photograph);

private:
    const NeckGeometry& m_neck;
};

} // namespace pictureAssets
