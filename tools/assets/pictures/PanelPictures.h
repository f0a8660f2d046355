// Strumvalen Guitar picture generator - the button pictures and the labels of the mode windows' panels.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>

#include <utility>
#include <vector>

namespace pictureAssets {

class MusicFont;

/// The pictures of the panels below the banners and of the staff window's button strip.
/// - Button pictures fill their button less its 3-pixel bevel: a light face with indigo type and, where it says
///   more, a small sign (play, clear, more information, arrows for moving the fret window up or down the neck).
/// - Labels sit on the panels' purple and name the display beside them, in white.
class PanelPictures {
public:
    explicit PanelPictures(const MusicFont& music) : m_music(music) {}

    /// Every picture with its name below images/.
    std::vector<std::pair<QString, QImage>> all() const;

private:
    enum class Sign { None, Play, Clear, Info, Lesson, Again, Next };

    static QImage button(int width, int height, const QString& text, Sign sign);
    static QImage arrows(bool up, int count);
    static QImage label(int width, int height, const QStringList& lines, Qt::Alignment alignment, bool pointer = false);
    QImage snapButton(const QString& small, const QString& large, bool keySignature) const;
    static QImage face(int width, int height);
    static void paintSign(class QPainter& painter, Sign sign, const QRectF& box);

    const MusicFont& m_music;
};

} // namespace pictureAssets
