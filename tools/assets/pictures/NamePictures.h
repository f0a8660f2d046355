// Strumvalen Guitar picture generator - the letters and digits from which note and interval names are built.
#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace pictureAssets {

/// The pieces of the name displays, black serif type on the displays' white:
/// - note letters Name{C..B} (24 high, drawn at (2, 2) in a 28-high display) and octave digits Number{0..9} (18
///   high, drawn at y = 6), sharing one baseline, 22 pixels down the display;
/// - interval qualities NameId, NameIm, NameIMaj, NameIP, NameIA ("d", "m", "M", "P", "A"; 34 high, drawn at
///   (2, 2) in a 40-high display) and interval digits NumberI{0..9} (30 high, drawn at y = 5), sharing a baseline
///   29 pixels down.
/// Each is as wide as its character, so the display can set them side by side.
class NamePictures {
public:
    /// Every picture with its name below images/.
    static std::vector<std::pair<QString, QImage>> all();

private:
    static QImage character(const QString& text, int pixels, int height, int baseline);
};

} // namespace pictureAssets
