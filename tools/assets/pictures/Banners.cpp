// Strumvalen Guitar picture generator - the banner at the top of each mode window.
#include "Banners.h"

#include "MusicFont.h"
#include "PictureStyle.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace pictureAssets {

namespace {

constexpr int WIDTH = 640, HEIGHT = 90;
constexpr double SPACE = 7.0; // the emblem's staff space
// Glyphs are outlined at four staff spaces, 28 pixels, the height of the staff that paintStaff
// draws. Both follow SPACE, so changing it keeps noteheads and lines in proportion.
constexpr double EM = 4 * SPACE;
const QColor EMBLEM_INK(40, 42, 100);

} // namespace

// Each table row becomes one call of banner, and the result pairs the picture with its relative
// file name.
std::vector<std::pair<QString, QImage>> Banners::all() const {
    // file is the bare name, to which all() adds the folder and extension. The texts are read as
    // Latin-1, one byte per character, so a character outside that set would come out as several
    // wrong ones.
    struct Entry {
        const char* file;
        const char* title;
        const char* line;
        Emblem emblem;
    };
    const Entry entries[] = {
        {"Explore", "Explore Music", "Point at a note on the fretboard or the staff to see, hear and name it.",
         Emblem::Explore},
        {"ExploreChords", "Explore Chords", "Every chord type on every root, fingered in each five-fret window.",
         Emblem::Chords},
        {"ExploreScales", "Explore Scales", "Every scale of the key on the staff, form by form along the neck.",
         Emblem::Scales},
        {"LearnNotes", "Learn Notes", "Read the note on the staff, then find where it is played on the fretboard.",
         Emblem::Notes},
        {"LearnHarmonics", "Learn Harmonics",
         "Read the note on the staff, then find the natural harmonic that sounds it.", Emblem::Harmonics},
        {"PerfectPitch", "Perfect Pitch", "Hear a note with nothing to compare it to, then find it on the fretboard.",
         Emblem::PerfectPitch},
        {"RelativePitch", "Relative Pitch", "Hear a note against its tonic, then find it on the fretboard.",
         Emblem::RelativePitch},
        {"Intervals", "Intervals", "Name the interval between two notes: from names, the staff, the frets or the ear.",
         Emblem::Intervals},
        {"PlayTunesAny", "Play Tunes Anywhere", "Play the same tune in one five-fret window of the neck after another.",
         Emblem::Tunes},
    };
    std::vector<std::pair<QString, QImage>> result;
    for (const Entry& e : entries)
        result.emplace_back(QStringLiteral("modes/%1.gif").arg(QLatin1String(e.file)),
                            banner(QLatin1String(e.title), QLatin1String(e.line), e.emblem));
    return result;
}

// Paints from back to front: ground, strings, rule, disc, emblem, then the text. Each layer covers
// the ones before it, so the order matters.
QImage Banners::banner(const QString& title, const QString& line, Emblem emblem) const {
    // A new QImage has undefined pixels. The gradient fill below covers the full rectangle before
    // anything else is drawn.
    QImage picture(WIDTH, HEIGHT, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QLinearGradient ground(0, 0, 0, HEIGHT);
    ground.setColorAt(0.0, style::BANNER_TOP);
    ground.setColorAt(1.0, style::BANNER_BOTTOM);
    painter.fillRect(picture.rect(), ground);

    // Faint strings run through the banner, as across a fretboard.
    for (int i = 0; i < 6; ++i) {
        // The strings start at heights 16 to 76 and drop 6 pixels on their way to the right edge.
        // Going down they grow from 1.0 to 2.25 pixels wide and from alpha 14 to 29.
        const double y = 16.0 + i * 12.0;
        painter.setPen(QPen(QColor(255, 255, 255, 14 + 3 * i), 1.0 + i * 0.25));
        painter.drawLine(QPointF(0, y), QPointF(WIDTH, y + 6));
    }
    // A warm rule above the button row.
    painter.fillRect(QRectF(0, HEIGHT - 3, WIDTH, 3), style::ACCENT);

    // The emblem: a light disc with the mode's sign.
    const QRectF disc(14, 8, 70, 70);
    // The glow is centred up and to the left of the disc's middle, so the disc looks lit from
    // there. Its radius of 60 reaches past the farthest rim point, about 51 away, so the shading
    // runs on to the edge.
    QRadialGradient glow(disc.center() - QPointF(10, 12), 60);
    glow.setColorAt(0.0, QColor(255, 255, 255));
    glow.setColorAt(1.0, QColor(206, 208, 238));
    painter.setPen(QPen(style::ACCENT, 2.5));
    painter.setBrush(glow);
    painter.drawEllipse(disc);
    paintEmblem(painter, disc, emblem);

    // A translucent black copy goes down first, one pixel right and below, and the white title on
    // top turns it into a drop shadow.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.setFont(style::serif(30));
    painter.drawText(QPointF(101, 43), title);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(100, 42), title);
    // The line keeps its size unless it would run off the banner.
    QFont lineFont = style::sans(14, false);
    // The room is 640 - 101 - 8 = 531 pixels: 101 is where the line starts below, and 8 is the
    // right margin. If the start moves, both places must change. The loop needs a font sized in
    // pixels, because Qt reports a pixelSize of -1 for one sized in points.
    while (QFontMetricsF(lineFont).horizontalAdvance(line) > WIDTH - 101 - 8)
        lineFont.setPixelSize(lineFont.pixelSize() - 1);
    painter.setFont(lineFont);
    painter.setPen(style::LAVENDER);
    painter.drawText(QPointF(101, 68), line);
    return picture;
}

// The top line lies on box.top() and the others follow at SPACE, so only the top, left and right
// of the box count. The saved state gives the caller its own pen back.
void Banners::paintStaff(QPainter& painter, const QRectF& box) const {
    painter.save();
    painter.setPen(QPen(EMBLEM_INK, 1.0));
    for (int i = 0; i < 5; ++i) {
        const double y = box.top() + i * SPACE;
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    painter.restore();
}

// The point (x, y) is where the glyph's own origin lands. The outline is filled without a pen,
// since a stroke would thicken the symbol.
void Banners::paintGlyph(QPainter& painter, const char* name, double x, double y) const {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(EMBLEM_INK);
    painter.drawPath(m_music.outline(name, EM).translated(x, y));
    painter.restore();
}

void Banners::paintEmblem(QPainter& painter, const QRectF& box, Emblem emblem) const {
    // A short staff across the disc; y of staff position p (0 = bottom line, 1 = the space above, ...).
    const QRectF staff(box.left() + 9, box.center().y() - 2 * SPACE, box.width() - 18, 4 * SPACE);
    const double bottom = staff.bottom();
    // One position is half a staff space, 3.5 pixels. So at(0) is 57, at(2) is 50 on the second
    // line, and at(8) is 29 on the top line. Negative positions fall below the staff.
    auto at = [&](double position) {
        return bottom - position * SPACE / 2;
    };
    const double x0 = staff.left() + 4;
    switch (emblem) {
    case Emblem::Explore:
        paintStaff(painter, staff);
        // The clef's origin goes on position 2, the line that a G clef marks as G.
        paintGlyph(painter, "clefs.G", x0, at(2));
        paintGlyph(painter, "noteheads.s0", x0 + 26, at(3));
        break;
    case Emblem::Chords:
        paintStaff(painter, staff);
        // Positions 1, 3 and 5 stack thirds in the spaces. The second chord uses 2, 4 and 6, the
        // same stack moved up one step onto the lines.
        for (int p : {1, 3, 5})
            paintGlyph(painter, "noteheads.s0", x0 + 12, at(p));
        paintGlyph(painter, "noteheads.s0", x0 + 30, at(2));
        paintGlyph(painter, "noteheads.s0", x0 + 30, at(4));
        paintGlyph(painter, "noteheads.s0", x0 + 30, at(6));
        break;
    case Emblem::Scales:
        paintStaff(painter, staff);
        // The notes climb by thirds through positions -1, 1, 3 and 5, so the first one hangs just
        // below the bottom line.
        for (int i = 0; i < 4; ++i)
            paintGlyph(painter, "noteheads.s2", x0 + 3 + i * 11, at(i * 2 - 1));
        break;
    case Emblem::Notes:
    case Emblem::Harmonics: {
        paintStaff(painter, staff);
        // Both modes ask for a place on the neck, so they share the drawing and differ in the
        // notehead alone.
        const bool harmonic = emblem == Emblem::Harmonics;
        paintGlyph(painter, harmonic ? "noteheads.s0harmonic" : "noteheads.s0", x0 + 6, at(3));
        // Pen and font are changed here without a save. banner sets both again before it writes
        // its text.
        painter.setPen(style::ACCENT.darker(150));
        painter.setFont(style::serif(30));
        painter.drawText(QPointF(x0 + 25, at(1) + 2), QStringLiteral("?"));
        break;
    }
    case Emblem::PerfectPitch:
    case Emblem::RelativePitch: {
        // Sound rising from a note: arcs of a wave.
        const double noteX = emblem == Emblem::RelativePitch ? x0 + 12 : x0 + 4;
        if (emblem == Emblem::RelativePitch)
            paintGlyph(painter, "noteheads.s2", x0 - 2, at(4));
        paintGlyph(painter, "noteheads.s2", noteX, at(2));
        painter.save();
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            painter.setPen(QPen(EMBLEM_INK, 2.0, Qt::SolidLine, Qt::RoundCap));
            const double r = 8.0 + i * 6.0;
            // Qt counts arc angles in sixteenths of a degree, with zero at three o'clock. Starting
            // at -45 and sweeping 90 degrees opens each arc to the right. The radii are 8, 14 and
            // 20 around one centre, 10 pixels right of noteX.
            painter.drawArc(QRectF(noteX + 10 - r, at(2) - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
        }
        painter.restore();
        break;
    }
    case Emblem::Intervals: {
        paintStaff(painter, staff);
        paintGlyph(painter, "noteheads.s0", x0 + 4, at(1));
        paintGlyph(painter, "noteheads.s0", x0 + 4, at(5));
        painter.setPen(style::ACCENT.darker(150));
        painter.setFont(style::sans(15));
        painter.drawText(QPointF(x0 + 24, at(2) + 1), QStringLiteral("M3"));
        break;
    }
    case Emblem::Tunes: {
        // A fret window on a short neck with a tune's dots in it.
        const QRectF neck(box.left() + 10, box.center().y() - 14, box.width() - 20, 28);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(92, 54, 36));
        painter.drawRoundedRect(neck, 3, 3);
        painter.setPen(QPen(QColor(220, 220, 224), 1.4));
        for (int f = 1; f < 5; ++f)
            painter.drawLine(QPointF(neck.left() + f * neck.width() / 5, neck.top()),
                             QPointF(neck.left() + f * neck.width() / 5, neck.bottom()));
        painter.setPen(QPen(QColor(236, 226, 200), 0.9));
        for (int s = 0; s < 4; ++s)
            painter.drawLine(QPointF(neck.left(), neck.top() + 4 + s * 6.7),
                             QPointF(neck.right(), neck.top() + 4 + s * 6.7));
        painter.setPen(QPen(style::ACCENT, 2.0));
        painter.setBrush(Qt::NoBrush);
        // The window runs from the first fret line to the fourth, three cells, and stands 2 pixels
        // out above and below the neck.
        painter.drawRect(
            QRectF(neck.left() + neck.width() / 5, neck.top() - 2, 3 * neck.width() / 5, neck.height() + 4));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(44, 179, 212));
        // Each pair is a place along the neck in cells and a string counted from the top, starting
        // at 0. A half puts the dot mid-cell: {1.5, 3} lies 15 pixels from the left end, on the
        // lowest string. Values between 1 and 4 stay within the window.
        const double dots[][2] = {{1.5, 3}, {2.5, 2}, {3.5, 2}, {2.5, 1}};
        for (const auto& d : dots)
            painter.drawEllipse(QPointF(neck.left() + d[0] * neck.width() / 5, neck.top() + 4 + d[1] * 6.7), 3.2, 2.8);
        painter.restore();
        break;
    }
    }
}

} // namespace pictureAssets
