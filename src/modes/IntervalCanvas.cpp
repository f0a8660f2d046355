/*
 * Paints an interval's name as a quality picture followed by digit pictures. One table holds the
 * five qualities and then the ten digits, so a quality or digit becomes a table index by adding
 * its start offset. Setting or clearing the interval or the splash only changes fields and calls
 * redraw; draw then decides from those fields what appears.
 */
#include "modes/IntervalCanvas.h"

#include "global/AppClass.h"
#include "theory/Interval.h"

#include <QPainter>

const std::array<QString, IntervalCanvas::NUM_PICTURES>& IntervalCanvas::pictureNames() {
    // Built on the first call and shared by all canvases. The order must match `nameStart` and
    // `numberStart`, since pictures are found by index alone.
    static const std::array<QString, NUM_PICTURES> names = [] {
        std::array<QString, NUM_PICTURES> table{
            QStringLiteral("images/modes/NameId.gif"), QStringLiteral("images/modes/NameIm.gif"),
            QStringLiteral("images/modes/NameIMaj.gif"), QStringLiteral("images/modes/NameIP.gif"),
            QStringLiteral("images/modes/NameIA.gif")};
        for (int digit = 0; digit < 10; ++digit)
            table[numberStart + digit] = QStringLiteral("images/modes/NumberI%1.gif").arg(digit);
        return table;
    }();
    return names;
}

IntervalCanvas::IntervalCanvas(int width, int height) : PictureCanvas(width, height) {
    for (int i = 0; i < NUM_PICTURES; ++i)
        img[i] = AppClass::getImage(pictureNames()[i]);
    redraw();
}

void IntervalCanvas::setInterval(const Interval& interval) {
    switch (interval.getSpecificInterval()) {
    case Interval::DIMINISHED:
        intSpecNameIndex = nameStart + 0;
        break;
    case Interval::MINOR:
        intSpecNameIndex = nameStart + 1;
        break;
    case Interval::MAJOR:
        intSpecNameIndex = nameStart + 2;
        break;
    case Interval::PERFECT:
        intSpecNameIndex = nameStart + 3;
        break;
    case Interval::AUGMENTED:
        intSpecNameIndex = nameStart + 4;
        break;
    default:
        break;
    }
    intGenSize = interval.getGenIntervalNAME();
    // For 10 the indexes are 5 + 1 = 6 and 5 + 0 = 5, the pictures of 1 and 0. For 7 the tens
    // index points at the 0 picture, which draw leaves out.
    intGenSizeIndex1 = numberStart + intGenSize / 10;
    intGenSizeIndex2 = numberStart + intGenSize % 10;
    intervalIsValid = true;
    redraw();
}

void IntervalCanvas::clearInterval() {
    intervalIsValid = false;
    redraw();
}

void IntervalCanvas::splashColor(const QColor& colour) {
    splash = colour;
    redraw();
}

const QImage* IntervalCanvas::picture(int index) const {
    // Gives null outside the digit slots: a number of 100 has tens index 5 + 10 = 15, one past the
    // table.
    return index >= numberStart && index < NUM_PICTURES ? img[index] : nullptr;
}

void IntervalCanvas::draw(QPainter& g) {
    fillAndOutline(g, splash.isValid() ? splash : AppClass::WHITE);
    // A splash only hides the name. The interval fields stay as they are, so clearing the splash
    // brings a valid name back.
    if (splash.isValid() || !intervalIsValid)
        return;

    const QImage* quality = img[intSpecNameIndex];
    drawPicture(g, quality, 2, 2);
    // Each picture starts where the one before it ends, so the digits follow qualities of
    // differing width without a gap.
    int x = pictureWidth(quality) + 2;
    // Numbers from 100 up have no pictures for their hundreds: they never occur on a guitar.
    if (intGenSize > 9) {
        const QImage* tens = picture(intGenSizeIndex1);
        drawPicture(g, tens, x, 5);
        x += pictureWidth(tens);
    }
    if (intGenSize > 0)
        drawPicture(g, picture(intGenSizeIndex2), x, 5);
}
