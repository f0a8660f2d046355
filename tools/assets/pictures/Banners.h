// Strumvalen Guitar picture generator - the banner at the top of each mode window.
#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace pictureAssets {

class MusicFont;

/// The 640 x 90 banners of the mode windows: the mode's name, a line on what it teaches, and an emblem drawn from
/// music symbols, on a deep indigo ground that darkens toward the top, over the purple button row.
class Banners {
public:
    explicit Banners(const MusicFont& music) : m_music(music) {}

    /// Every banner with its name below images/.
    std::vector<std::pair<QString, QImage>> all() const;

private:
    enum class Emblem { Explore, Chords, Scales, Notes, Harmonics, PerfectPitch, RelativePitch, Intervals, Tunes };

    QImage banner(const QString& title, const QString& line, Emblem emblem) const;
    void paintEmblem(class QPainter& painter, const class QRectF& box, Emblem emblem) const;
    void paintStaff(QPainter& painter, const QRectF& box) const;
    void paintGlyph(QPainter& painter, const char* name, double x, double y) const;

    const MusicFont& m_music;
};

} // namespace pictureAssets
