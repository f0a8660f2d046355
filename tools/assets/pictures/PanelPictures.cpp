// Strumvalen Guitar picture generator - the button pictures and the labels of the mode windows' panels.
#include "PanelPictures.h"

#include "MusicFont.h"
#include "PictureStyle.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace pictureAssets {

namespace {

// Paints the panel pictures in memory and hands them back as pairs of name and image; writing them
// out is left to the caller. The entry point all fixes each size and wording, and the helpers work
// out the layout from these. Buttons, arrows and snap buttons start from the gradient of face and
// paint over it, while label starts from a flat fill. Text is measured before it is placed, so a
// QGuiApplication has to exist before all is called.
constexpr int BEVEL = 3; // a button draws its picture inside a 3-pixel frame

// The corners touch the edges of the box, so the caller sets the size through the box alone. The
// tip is halfway down the right edge, or halfway along the top edge when pointingRight is false.
QPainterPath triangle(const QRectF& box, bool pointingRight) {
    QPainterPath path;
    if (pointingRight) {
        path.moveTo(box.left(), box.top());
        path.lineTo(box.right(), box.center().y());
        path.lineTo(box.left(), box.bottom());
    } else {
        path.moveTo(box.left(), box.bottom());
        path.lineTo(box.center().x(), box.top());
        path.lineTo(box.right(), box.bottom());
    }
    path.closeSubpath();
    return path;
}

} // namespace

std::vector<std::pair<QString, QImage>> PanelPictures::all() const {
    std::vector<std::pair<QString, QImage>> result;
    // The name is both a relative path and, later, the key under which the picture is remembered,
    // so it has to be unique. Its ending decides the file format when the picture is saved.
    auto add = [&result](const char* name, QImage picture) {
        result.emplace_back(QString::fromLatin1(name), std::move(picture));
    };
    // Buttons: their sizes in the windows, less the bevel.
    add("modes/MoreLess.gif", button(134 - BEVEL, 28 - BEVEL, QStringLiteral("More Info"), Sign::Info));
    add("modes/LessInfo.gif", button(134 - BEVEL, 28 - BEVEL, QStringLiteral("Less Info"), Sign::Info));
    add("modes/PlayAll.gif", button(80 - BEVEL, 28 - BEVEL, QStringLiteral("Play All"), Sign::Play));
    add("modes/ClearAll.gif", button(80 - BEVEL, 28 - BEVEL, QStringLiteral("Clear All"), Sign::Clear));
    add("modes/PlayChord.gif", button(90 - BEVEL, 28 - BEVEL, QStringLiteral("Play Chord"), Sign::Play));
    add("modes/PlayScale.gif", button(90 - BEVEL, 28 - BEVEL, QStringLiteral("Play Scale"), Sign::Play));
    add("modes/ShowLesson.gif", button(100 - BEVEL, 28 - BEVEL, QStringLiteral("Show Lesson"), Sign::Lesson));
    add("modes/Replay.gif", button(60 - BEVEL, 28 - BEVEL, QStringLiteral("Again"), Sign::Again));
    add("modes/Next.gif", button(60 - BEVEL, 28 - BEVEL, QStringLiteral("Next"), Sign::Next));
    // The number is the count of chevrons, not a size; these four pictures are all the same
    // square.
    add("modes/UpOne.gif", arrows(true, 1));
    add("modes/UpMany.gif", arrows(true, 2));
    add("modes/DownOne.gif", arrows(false, 1));
    add("modes/DownMany.gif", arrows(false, 2));
    add("nz/SnapKeySig.gif", snapButton(QStringLiteral("Snap to the"), QStringLiteral("Key Signature"), true));
    add("nz/SnapChromatic.gif", snapButton(QStringLiteral("Snap to"), QStringLiteral("Chromatic"), false));

    // Labels: the size of the space each names.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    add("modes/Mouse.gif", label(80, 28, {QStringLiteral("Mouse Note")}, right));
    add("modes/Root.gif", label(60, 28, {QStringLiteral("Root")}, right));
    add("modes/Tonic.gif", label(60, 28, {QStringLiteral("Tonic")}, right));
    add("modes/FormName.gif", label(60, 28, {QStringLiteral("Form")}, right));
    add("modes/Done.gif", label(44, 28, {QStringLiteral("Done")}, Qt::AlignLeft | Qt::AlignVCenter));
    add("modes/HighNote.gif", label(80, 22, {QStringLiteral("High Note")}, right));
    add("modes/LowNote.gif", label(80, 22, {QStringLiteral("Low Note")}, right));
    add("modes/IntervalName.gif", label(80, 53, {QStringLiteral("Interval"), QStringLiteral("Name")}, right, true));
    add("modes/SpecificName.gif", label(91, 23, {QStringLiteral("Quality")}, right));
    add("modes/GeneralName.gif", label(91, 23, {QStringLiteral("Number")}, right));
    return result;
}

// A new QImage holds undefined pixels, so the gradient must cover the whole rectangle before
// anything is painted on it. Both ends of the gradient have x = 0, which makes it run straight
// down.
QImage PanelPictures::face(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient light(0, 0, 0, height);
    light.setColorAt(0.0, style::FACE_TOP);
    light.setColorAt(1.0, style::FACE_BOTTOM);
    painter.fillRect(picture.rect(), light);
    return picture;
}

QImage PanelPictures::button(int width, int height, const QString& text, Sign sign) {
    QImage picture = face(width, height);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The regular face when the words and the sign fit, else the condensed one, else the words alone.
    constexpr double SIGN = 11.0, GAP = 4.0, PADDING = 3.0;
    QFont font = style::sans(12);
    double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    // On a 57-pixel button, 51 pixels remain inside the padding and the sign with its gap takes
    // 15, so the regular face is kept only for text up to 36 pixels wide.
    if (SIGN + GAP + textWidth > width - 2 * PADDING) {
        font = style::condensed(12);
        textWidth = QFontMetricsF(font).horizontalAdvance(text);
    }
    // The test is repeated with the condensed width. Dropping the sign keeps the condensed face,
    // so textWidth still matches the font that is drawn below.
    if (SIGN + GAP + textWidth > width - 2 * PADDING)
        sign = Sign::None;
    // Without a sign both widths are zero, so one formula centres either layout. Text 40 pixels
    // wide alone on a 57-pixel button starts at 8.5.
    const double signWidth = sign == Sign::None ? 0.0 : SIGN;
    const double gap = sign == Sign::None ? 0.0 : GAP;
    const double left = (width - (signWidth + gap + textWidth)) / 2;
    if (sign != Sign::None)
        paintSign(painter, sign, QRectF(left, (height - SIGN) / 2.0, SIGN, SIGN));
    painter.setFont(font);
    painter.setPen(style::INDIGO);
    // Centres the capitals, not the full line height: with a height of 25 and capitals of 9 the
    // baseline is 17, leaving 8 pixels above and below. Descenders are ignored, so words with and
    // without them sit at the same height.
    const double baseline = (height + QFontMetricsF(font).capHeight()) / 2;
    painter.drawText(QPointF(left + signWidth + gap, baseline), text);
    return picture;
}

// The offsets in the cases are plain pixels chosen for the 11-pixel square that button passes;
// another box size would shift parts without scaling them. Pen and brush changes stay between save
// and restore, so the caller's painter state survives.
void PanelPictures::paintSign(QPainter& painter, Sign sign, const QRectF& box) {
    painter.save();
    painter.setPen(Qt::NoPen);
    switch (sign) {
    case Sign::Play:
        painter.setBrush(style::GO);
        painter.drawPath(triangle(box.adjusted(2, 1, -1, -1), true));
        break;
    case Sign::Clear:
        // Replaces the empty pen set above, as lines would otherwise be invisible. The ends are
        // inset by 2.5 and the round caps add 1.3, so the cross stays about 1.2 pixels inside the
        // box.
        painter.setPen(QPen(style::STOP, 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.topLeft() + QPointF(2.5, 2.5), box.bottomRight() - QPointF(2.5, 2.5));
        painter.drawLine(box.topRight() + QPointF(-2.5, 2.5), box.bottomLeft() + QPointF(2.5, -2.5));
        break;
    case Sign::Info: {
        painter.setBrush(style::INFO);
        painter.drawEllipse(box);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(box.center().x() - 1.2, box.top() + 2.2, 2.4, 2.4));
        painter.drawRect(QRectF(box.center().x() - 1.1, box.top() + 5.6, 2.2, 5.2));
        break;
    }
    case Sign::Lesson: {
        // An open book.
        painter.setBrush(style::INFO);
        const QRectF page = box.adjusted(0, 2, 0, -1);
        // The outline starts at the top of the spine, goes round the left page to the foot of the
        // spine, then round the right page and back. The right half mirrors the left, so a change
        // to one side's offsets needs the same change on the other.
        QPainterPath book;
        book.moveTo(page.center().x(), page.top() + 1.5);
        book.quadTo(page.left() + 3, page.top() - 1, page.left(), page.top() + 0.5);
        book.lineTo(page.left(), page.bottom() - 1);
        book.quadTo(page.left() + 3, page.bottom() - 2.5, page.center().x(), page.bottom());
        book.quadTo(page.right() - 3, page.bottom() - 2.5, page.right(), page.bottom() - 1);
        book.lineTo(page.right(), page.top() + 0.5);
        book.quadTo(page.right() - 3, page.top() - 1, page.center().x(), page.top() + 1.5);
        painter.drawPath(book);
        painter.setPen(QPen(Qt::white, 1.0));
        painter.drawLine(QPointF(page.center().x(), page.top() + 2), QPointF(page.center().x(), page.bottom() - 0.5));
        break;
    }
    case Sign::Again: {
        // A circling arrow.
        painter.setPen(QPen(style::GO, 2.2, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        const QRectF ring = box.adjusted(2, 2, -2, -2);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // runs from 60 to 340 degrees and leaves an 80-degree gap at the right for the arrow.
        painter.drawArc(ring, 60 * 16, 280 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style::GO);
        // Puts the head at the 60-degree end of the arc: the cosine of 60 degrees is 0.5, hence
        // half the radius to the right of the centre. With a radius of 3.5 the arc is there about
        // 0.5 below the top of the ring, close to the 0.6 used.
        const QPointF tip(ring.center().x() + ring.width() / 2 * 0.5, ring.top() + 0.6);
        QPainterPath head;
        // The head points right, away from the arc's end, so the sign reads as turning clockwise
        // although the arc is drawn the other way.
        head.moveTo(tip + QPointF(-3.6, -3.2));
        head.lineTo(tip + QPointF(2.6, 0.4));
        head.lineTo(tip + QPointF(-3.0, 3.6));
        head.closeSubpath();
        painter.drawPath(head);
        break;
    }
    case Sign::Next:
        painter.setBrush(style::GO);
        // The second triangle begins where the first one's tip ends. Together they are 12 pixels
        // wide, one more than the box, which runs into the gap before the text.
        painter.drawPath(triangle(QRectF(box.left(), box.top() + 1.5, 6, 10), true));
        painter.drawPath(triangle(QRectF(box.left() + 6, box.top() + 1.5, 6, 10), true));
        break;
    case Sign::None:
        break;
    }
    painter.restore();
}

QImage PanelPictures::arrows(bool up, int count) {
    // Up and down the neck: one chevron for a fret, two for a leap.
    const int size = 28 - BEVEL;
    QImage picture = face(size, size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(style::INDIGO, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double step = 6.0;
    // Centres the group for any count: on the 25-pixel square one chevron sits at 12.5, and two
    // sit at 9.5 and 15.5.
    const double first = size / 2.0 - step * (count - 1) / 2.0;
    for (int i = 0; i < count; ++i) {
        const double y = first + i * step;
        // Y grows downwards, so an upward chevron has its tip at the smaller y. Tip and base lie
        // 3.5 either side of y, which keeps the chevron centred there.
        const double tip = up ? y - 3.5 : y + 3.5, base = up ? y + 3.5 : y - 3.5;
        painter.drawPolyline(
            QPolygonF({QPointF(size / 2.0 - 6.5, base), QPointF(size / 2.0, tip), QPointF(size / 2.0 + 6.5, base)}));
    }
    return picture;
}

QImage PanelPictures::label(int width, int height, const QStringList& lines, Qt::Alignment alignment, bool pointer) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(style::PURPLE_BACK);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The regular face where it fits, else the condensed one.
    QFont font = style::sans(12);
    // One line that is too wide switches the whole label to the condensed face, and no later line
    // switches it back. The 22 pixels kept free with a pointer are the 3 at the left and the 19 at
    // the right used below.
    for (const QString& line : lines)
        if (QFontMetricsF(font).horizontalAdvance(line) > width - (pointer ? 22.0 : 6.0))
            font = style::condensed(12);
    // Taken only after the loop has settled the face, since all the positions below depend on it.
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const double lineHeight = metrics.capHeight() + 7;
    // Centres the block of capitals. For two lines in a height of 53 with capitals of 9, the line
    // height is 16 and the baselines are 23 and 39, leaving 14 pixels above and below.
    const double firstBaseline = (height - lineHeight * (lines.size() - 1) + metrics.capHeight()) / 2;
    const double right = pointer ? width - 19.0 : width - 4.0;
    for (int i = 0; i < lines.size(); ++i) {
        const double advance = metrics.horizontalAdvance(lines[i]);
        // Only the right-align flag is looked at; any other alignment starts at 3, and the
        // vertical position is centred whatever the flags say.
        const double x = (alignment & Qt::AlignRight) ? right - advance : 3.0;
        painter.drawText(QPointF(x, firstBaseline + i * lineHeight), lines[i]);
    }
    if (pointer) {
        // The display this names lies to the right.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPath(triangle(QRectF(width - 15.0, height / 2.0 - 5, 7, 10), true));
    }
    return picture;
}

QImage PanelPictures::snapButton(const QString& small, const QString& large, bool keySignature) const {
    const int width = 168 - BEVEL, height = 34 - BEVEL;
    QImage picture = face(width, height);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // A little staff with what the snapping follows: the key's sharps, or every sign.
    const QRectF staff(6, 7, 40, 16);
    painter.setPen(QPen(style::INDIGO, 0.8));
    for (int i = 0; i < 5; ++i)
        painter.drawLine(QPointF(staff.left(), staff.top() + i * 4.0), QPointF(staff.right(), staff.top() + i * 4.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(style::INDIGO);
    const double em = 16.0; // a staff space of 4 pixels
    // The line argument counts half staff spaces of 2 pixels down from the top line, so even
    // numbers are lines and odd ones spaces. For example, 3 gives y = 7 + 6 = 13, in the second
    // space, and -1 is the space above the staff.
    auto sign = [&](const char* name, double x, double line) {
        painter.drawPath(m_music.outline(name, em).translated(x, staff.top() + line * 2.0));
    };
    if (keySignature) {
        sign("accidentals.sharp", staff.left() + 5, 0);   // F
        sign("accidentals.sharp", staff.left() + 14, 3);  // C
        sign("accidentals.sharp", staff.left() + 23, -1); // G
    } else {
        sign("accidentals.sharp", staff.left() + 4, 3);
        sign("accidentals.flat", staff.left() + 16, 4);
        sign("accidentals.natural", staff.left() + 27, 2);
    }

    painter.setPen(style::INDIGO);
    const QFont smallFont = style::sans(10, false), largeFont = style::sans(13);
    painter.setFont(smallFont);
    // The text starts 8 pixels right of the staff, which ends at 46. Both baselines are fixed for
    // the 31-pixel height and do not follow a change to it.
    painter.drawText(QPointF(54, 12), small);
    painter.setFont(largeFont);
    painter.drawText(QPointF(54, 26), large);
    return picture;
}

} // namespace pictureAssets
