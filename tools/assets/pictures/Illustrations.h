// Strumvalen Guitar picture generator - the splash, icon, luthier and staff-side illustrations.
#pragma once

#include <QImage>

namespace pictureAssets {

class MusicFont;

/// The drawn pictures of the program's small windows and of the staff's narrow layout.
class Illustrations {
public:
    explicit Illustrations(const MusicFont& music) : m_music(music) {}

    /// 200 x 200: the program's name over a guitar on an indigo ground (the start-up and About window).
    QImage splash() const;
    /// 119 x 109: the little window that stands for the program while its windows are closed.
    QImage icon() const;
    /// 200 x 200: a luthier's workbench, a guitar body in the making among the tools.
    QImage luthier() const;
    /// 260 x 160: beside the narrow staff, on the staff's white: a guitar with notes rising from it.
    QImage staffSide() const;

private:
    void paintNotes(class QPainter& painter, const class QPointF& start, double size, int count) const;

    const MusicFont& m_music;
};

} // namespace pictureAssets
