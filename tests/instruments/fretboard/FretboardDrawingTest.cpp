// The fretboard's drawing, read from its back buffer: where the places lie at each size and hand, the hit test,
// each kind of marker staying inside the rectangle that erasing repaints, the fret-window pointers, the click
// prompt, a photograph that cannot be read, and the mouse marker following the mouse without trails.
#include "FretboardBoard.h"

#include "global/AppClass.h"
#include "instruments/fretboard/FretboardLabels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Hand RIGHT = Hand::RIGHT_HANDED;
constexpr Hand LEFT = Hand::LEFT_HANDED;
// Pitch number of each open string, highest string first, 64 being E4. One fret adds one, so
// string s at fret f sounds OPEN_AN[s] + f: string 2 at fret 5 gives 55 + 5 = 60.
constexpr std::array<int, 6> OPEN_AN{64, 59, 55, 50, 45, 40};

// A marker's box relative to the centre of its place. The offsets are negative and the sizes odd,
// with width = 1 - 2 * offX and height = 1 - 2 * offY, so the centre is one whole pixel with equal
// room on both sides: at width 1000 the box runs from 8 left to 8 right and from 6 above to 6
// below.
struct MarkerSize {
    int offX, offY, width, height;
};

// Width 1000 is the fall-through: a width other than 800 or 600 gets the large box.
MarkerSize markerSize(int width) {
    if (width == 800)
        return {-6, -5, 13, 11};
    if (width == 600)
        return {-4, -3, 9, 7};
    return {-8, -6, 17, 13};
}

QRect markerBox(const QPoint& centre, int width) {
    const MarkerSize m = markerSize(width);
    return {centre.x() + m.offX, centre.y() + m.offY, m.width, m.height};
}

// The box of one fret-window pointer, placed above the first string's spot. Its distance from the
// spot grows with the marker, but its 5 by 8 size does not. At width 1000 the spot (50, 42) gives
// x = 50 - 4 - 2 = 44 and y = 42 - 18 - 7 = 17, so the box covers x 44 to 48 and y 17 to 24.
QRect pointerBox(const QPoint& stringZeroSpot, int width) {
    const MarkerSize m = markerSize(width);
    return {stringZeroSpot.x() + m.offX / 2 - 2, stringZeroSpot.y() + 3 * m.offY - 7, 5, 8};
}

QString where(const QPoint& p) {
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

/// The buffer with `boxes` repainted from the photograph: equal to the photograph exactly when nothing was drawn
/// outside them.
QImage withoutBoxes(const QImage& buffer, const QImage& photo, const std::vector<QRect>& boxes) {
    // The copy takes the changes, so the buffer under test stays as drawn. A QRect's right() and
    // bottom() are its last pixels inside, hence the <= in the loops, and a box that hangs over
    // the image's edge is clipped pixel by pixel.
    QImage cleaned = buffer.copy();
    for (const QRect& box : boxes)
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (cleaned.rect().contains(x, y))
                    cleaned.setPixel(x, y, photo.pixel(x, y));
    return cleaned;
}

// One board goes through all the steps in turn, so each step starts from the state the one before
// it left. A step names only the setting it changes; the other one, size or hand, must survive.
TEST(FretboardDrawingTest, SpotsFollowSizeAndHandThroughEveryChange) {
    FretboardBoard board(1000, LEFT);
    struct Step {
        const char* command; // applied before the checks; null for the board as built
        int width;
        char hand;
        QPoint stringZeroFret0, stringZeroFret1, string5Fret19, string3Harmonic5;
    };
    // The right-handed spots are those of width 1000 scaled and truncated, and the left-handed
    // ones are their mirror, width - x. For string 0 at fret 1, 123 * 0.6 = 73.8 gives 73 on the
    // small board, and 600 - 73 = 527 for the left hand. The return to 1000 must give the first
    // row again, so rounding may not build up from size to size.
    const Step steps[] = {
        {nullptr, 1000, 'l', {950, 42}, {877, 46}, {41, 194}, {269, 137}},
        {"Medium", 800, 'l', {760, 33}, {702, 36}, {33, 155}, {216, 109}},
        {"Right Handed", 800, 'r', {40, 33}, {98, 36}, {767, 155}, {584, 109}},
        {"Small", 600, 'r', {30, 25}, {73, 27}, {575, 116}, {438, 82}},
        {"Left Handed", 600, 'l', {570, 25}, {527, 27}, {25, 116}, {162, 82}},
        {"Large", 1000, 'l', {950, 42}, {877, 46}, {41, 194}, {269, 137}},
        {"Right Handed", 1000, 'r', {50, 42}, {123, 46}, {959, 194}, {731, 137}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command ? step.command : "as built");
        if (step.command)
            board.guitar->doAction(QString::fromLatin1(step.command));
        const FretboardPainter& drawing = *board.drawing;
        EXPECT_EQ(drawing.getRegSpot(0, 0), step.stringZeroFret0);
        EXPECT_EQ(drawing.getRegSpot(0, 1), step.stringZeroFret1);
        EXPECT_EQ(drawing.getRegSpot(5, 19), step.string5Fret19);
        EXPECT_EQ(drawing.getHarmSpot(3, 5), step.string3Harmonic5);
        // The file name carries both width and hand, so either change has to load another
        // photograph.
        EXPECT_EQ(drawing.getLoadingImageFile(),
                  QStringLiteral("images/nz/KX5_%1%2.jpg").arg(step.width).arg(step.hand));
        EXPECT_EQ(board.buffer().size(), QSize(step.width, step.width * 23 / 100));
        EXPECT_TRUE(differences(board.buffer(), board.photo()).isEmpty()) << "the new photograph, whole";
    }
}

// The round trip from place to pixel and back: the hit test, given the exact centre of a spot,
// must name that spot. It runs over 20 regular and 8 harmonic places on each of the six strings,
// so spots too close for the hit test at the small size would show up here.
TEST(FretboardDrawingTest, EveryPlaceIsFoundAtItsOwnCentre) {
    for (const auto& [width, hand] : {std::pair{1000, RIGHT}, {800, LEFT}, {600, RIGHT}, {600, LEFT}}) {
        SCOPED_TRACE(QStringLiteral("width %1 hand %2").arg(width).arg(static_cast<int>(hand)).toStdString());
        FretboardBoard board(width, hand);
        FretboardPainter& drawing = *board.drawing;
        StringFret found;
        for (int s = 0; s < 6; ++s) {
            for (int f = 0; f < 20; ++f) {
                const SPoint& spot = drawing.getRegSpot(s, f);
                drawing.pointToStringFretPoint(spot.x(), spot.y(), NoteOcc::REGULAR, found);
                EXPECT_EQ(found, (StringFret{s, f})) << "regular spot " << where(spot).toStdString();
            }
            for (int h = 0; h < 8; ++h) {
                const SPoint& spot = drawing.getHarmSpot(s, h);
                drawing.pointToStringFretPoint(spot.x(), spot.y(), NoteOcc::HARMONIC, found);
                EXPECT_EQ(found, (StringFret{s, h})) << "harmonic spot " << where(spot).toStdString();
            }
            // Far beyond the last fret, on the string's own height: the last place.
            const int beyond = hand == RIGHT ? width - 1 : 0;
            // The strings are not level in the picture, so the height is taken at the last fret,
            // the nearest spot to the click; the height at fret 0 could belong to another string
            // out there.
            const int y = drawing.getRegSpot(s, 19).y();
            drawing.pointToStringFretPoint(beyond, y, NoteOcc::REGULAR, found);
            EXPECT_EQ(found, (StringFret{s, 19}));
            drawing.pointToStringFretPoint(beyond, y, NoteOcc::HARMONIC, found);
            EXPECT_EQ(found, (StringFret{s, 7}));
        }
    }
}

TEST(FretboardDrawingTest, AClickExactlyBetweenTwoStringsGoesToTheLowerIndex) {
    FretboardBoard board;
    FretboardPainter& drawing = *board.drawing;
    // Points whose truncated feet lie exactly as far from both strings, found by scanning the large board.
    const struct {
        QPoint click;
        int lower;
    } ties[] = {{{0, 46}, 0}, {{0, 61}, 1}, {{0, 77}, 2}, {{0, 93}, 3}, {{0, 109}, 4}};
    for (const auto& tie : ties) {
        SCOPED_TRACE(where(tie.click).toStdString());
        // Distance from the click to the line through a string's first and last spots, by the
        // drawing's own measure. Since the foot is truncated to whole pixels, two strings can be
        // equally far to the last bit, which makes the exact comparison below meaningful.
        const auto toString = [&](int s) {
            return FretboardPainter::line2PointDistance(drawing.getRegSpot(s, 0), drawing.getRegSpot(s, 19),
                                                        tie.click.x(), tie.click.y());
        };
        // Checked first and fatally: if the spots ever move, these clicks may no longer be ties,
        // and the hit test's answer would then prove nothing about how ties are settled. New tie
        // points have to be found in that case.
        ASSERT_EQ(toString(tie.lower), toString(tie.lower + 1)) << "the premise: a tie";
        StringFret found;
        drawing.pointToStringFretPoint(tie.click.x(), tie.click.y(), NoteOcc::REGULAR, found);
        // Fret 0, because x = 0 lies beyond the open-string spots at the nut end of the board.
        EXPECT_EQ(found, (StringFret{tie.lower, 0}));
    }
}

TEST(FretboardDrawingTest, LineDistanceMeasuresToTheTruncatedFoot) {
    // The line has squared length 125. For the point (1, 3) the projection is (10 + 15) / 125 =
    // 0.2, so the foot is (2, 1) and the distance is the root of 1 + 4.
    const QPoint a(0, 0), b(10, 5);
    // Exact foot (2, 1); a fractional foot (1.2, 0.6) truncates to (1, 0); (-1.2, -0.6) truncates toward zero.
    EXPECT_DOUBLE_EQ(FretboardPainter::line2PointDistance(a, b, 1, 3), std::sqrt(5.0));
    // The foot (1, 0) gives the root of 1 + 9. Without truncation it would be the root of 7.2, so
    // this line fails if the foot is kept as a fraction.
    EXPECT_DOUBLE_EQ(FretboardPainter::line2PointDistance(a, b, 0, 3), std::sqrt(10.0));
    // The foot lies before a, so the line is measured beyond its end points. Rounding down would
    // give (-2, -1) and the root of 8 instead of (-1, 0) and the root of 10.
    EXPECT_DOUBLE_EQ(FretboardPainter::line2PointDistance(a, b, 0, -3), std::sqrt(10.0));
    EXPECT_DOUBLE_EQ(FretboardPainter::distance(1, 2, 4, 6), 5.0);
}

struct MarkerCase {
    const char* name;
    int string;
    // For a regular note a whole fret; for a harmonic the position of its node, such as 8.85,
    // which is turned into a harmonic index before the spot is looked up.
    float fret;
    InputType type;
    bool selected;
    bool mute;
    // A default QColor, which is invalid, stands for no custom colour; a valid one must win even
    // over the selected colour.
    QColor custom;
    // Chooses the pair of calls: drawMouse with eraseMouse when true, draw with erase when false.
    bool mouse;
    QColor color;
    // Points relative to the spot's centre, as fractions of the marker box (-1 = left/top edge, 1 = right/bottom).
    std::vector<QPointF> painted;
    // Places inside the box where the photograph must still show, which tells a ring from a filled
    // marker and one diagonal stroke from a cross.
    std::vector<QPointF> untouched;
    bool fillsItsBox; // the drawn pixels reach every edge of the box
};

// Turns a fraction of the half box into a pixel, truncating toward the centre. Since -offX is the
// distance from centre to edge, 1 lands on the last column of the box; 0.875 gives 7 at width
// 1000, 5 at 800 and 3 at 600, one pixel inside the edge each time.
QPoint onBox(const QPoint& centre, const QPointF& at, int width) {
    const MarkerSize m = markerSize(width);
    return {centre.x() + static_cast<int>(at.x() * -m.offX), centre.y() + static_cast<int>(at.y() * -m.offY)};
}

TEST(FretboardDrawingTest, EachMarkerStaysInsideItsBoxAndErasesToThePhotograph) {
    const QColor red = AppClass::SELECTED_FRET, placed = AppClass::SET_FRET, mouse = AppClass::MOUSE_FRET;
    const QColor custom(200, 120, 0);
    // The mouse marker is hollow on a place that is not selected and filled on one that is, except
    // on an open string, where it stays a ring. Each hollow case therefore probes the edge for
    // colour and the centre for photograph.
    const std::vector<MarkerCase> cases{
        {"placed note", 2, 5, NoteOcc::REGULAR, false, false, {}, false, placed, {{0, 0}, {-0.5, 0}}, {}, false},
        {"selected note", 2, 5, NoteOcc::REGULAR, true, false, {}, false, red, {{0, 0}}, {}, false},
        {"custom colour wins", 2, 5, NoteOcc::REGULAR, true, false, custom, false, custom, {{0, 0}}, {}, false},
        {"open string ring",
         4,
         0,
         NoteOcc::REGULAR,
         false,
         false,
         {},
         false,
         placed,
         {{-1, 0}, {1, 0}},
         {{0, 0}},
         true},
        {"muted string",
         1,
         3,
         NoteOcc::REGULAR,
         false,
         true,
         {},
         false,
         placed,
         {{-1, -1}, {0, 0}, {1, 1}},
         {{1, -1}, {-1, 1}},
         true},
        {"mouse marker", 3, 7, NoteOcc::REGULAR, false, false, {}, true, mouse, {{-1, 0}, {0, -1}}, {{0, 0}}, true},
        {"mouse on its own place", 3, 7, NoteOcc::REGULAR, true, false, {}, true, mouse, {{0, 0}}, {}, false},
        {"mouse on an open string", 0, 0, NoteOcc::REGULAR, true, false, {}, true, mouse, {{-1, 0}}, {{0, 0}}, true},
        {"harmonic",
         5,
         12,
         NoteOcc::HARMONIC,
         false,
         false,
         {},
         false,
         placed,
         {{0, 0}, {-0.75, 0}},
         {{-1, -1}, {1, 1}},
         false},
        {"mouse harmonic", 2, 8.85f, NoteOcc::HARMONIC, false, false, {}, true, mouse, {{0.875, 0}}, {{0, 0}}, false},
        {"mouse on its own harmonic",
         2,
         8.85f,
         NoteOcc::HARMONIC,
         true,
         false,
         {},
         true,
         mouse,
         {{0, 0}},
         {{-1, -1}},
         false},
    };
    for (const int width : {1000, 800, 600}) {
        // All cases of one width share this board. Each one has to leave the photograph behind, or
        // what it left would be counted as part of the next case's drawing.
        FretboardBoard board(width);
        FretboardPainter& drawing = *board.drawing;
        for (const MarkerCase& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 at width %2").arg(QLatin1String(c.name)).arg(width).toStdString());
            // The same C4 goes into every case: the marker's place must come from the string and
            // fret given here, not from the pitch.
            GuitarNoteOcc gno(Note(Note::C, 4), 0, c.type, c.selected, c.string, c.fret);
            gno.setMuteIt(c.mute);
            gno.setCustomColor(c.custom);
            const QPoint centre = c.type == NoteOcc::HARMONIC
                                      ? drawing.getHarmSpot(c.string, VirtualGuitar::getHarmonicIndex(c.fret))
                                      : drawing.getRegSpot(c.string, static_cast<int>(c.fret));
            const QRect box = markerBox(centre, width);
            c.mouse ? drawing.drawMouse(gno) : drawing.draw(gno);

            // The bounding rectangle of all changed pixels. Erasing repaints only the marker's
            // box, so a single pixel drawn outside it would stay behind as a trail.
            const QRect drawn = differences(board.buffer(), board.photo());
            EXPECT_TRUE(box.contains(drawn)) << "drawn " << where(drawn.topLeft()).toStdString() << " to "
                                             << where(drawn.bottomRight()).toStdString();
            // Equality also catches a box larger than its marker needs, which mere containment
            // would let pass.
            if (c.fillsItsBox) {
                EXPECT_EQ(drawn, box);
            }
            // The colour is compared exactly, so a probe must sit on a solid pixel and not on a
            // blended edge.
            for (const QPointF& at : c.painted)
                EXPECT_EQ(board.buffer().pixelColor(onBox(centre, at, width)), c.color) << at.x() << "," << at.y();
            for (const QPointF& at : c.untouched) {
                const QPoint p = onBox(centre, at, width);
                EXPECT_EQ(board.buffer().pixel(p), board.photo().pixel(p)) << at.x() << "," << at.y();
            }

            c.mouse ? drawing.eraseMouse(gno) : drawing.erase(gno);
            EXPECT_TRUE(differences(board.buffer(), board.photo()).isEmpty()) << "erased to the photograph";
        }
    }
}

// The bar needs a connection colour on the first note; the colour handed to drawBetween does not
// replace it. Both halves are checked, first with no connection colour, then with an argument that
// differs from the note's own.
TEST(FretboardDrawingTest, BarsJoinTwoPlacesInTheFirstOnesColourAndEraseCleanly) {
    for (const int width : {1000, 600}) {
        SCOPED_TRACE(width);
        FretboardBoard board(width, LEFT);
        FretboardPainter& drawing = *board.drawing;
        GuitarNoteOcc top(Note(Note::G, 4), 0, NoteOcc::REGULAR, false, 0, 3);
        GuitarNoteOcc bottom(Note(Note::G, 2), 0, NoteOcc::REGULAR, false, 5, 3);

        drawing.drawBetween(top, bottom, AppClass::BAR_COLOR);
        EXPECT_TRUE(differences(board.buffer(), board.photo()).isEmpty()) << "no connection colour: no bar";

        top.setOtherGNO(&bottom);
        top.setConnectColor(AppClass::BAR_COLOR);
        // A different colour is passed on purpose: the middle of the bar must still show
        // BAR_COLOR, taken from the first note.
        drawing.drawBetween(top, bottom, AppClass::TONIC_FRET);
        const QPoint a = drawing.getRegSpot(0, 3), b = drawing.getRegSpot(5, 3);
        EXPECT_EQ(board.buffer().pixelColor((a + b) / 2), AppClass::BAR_COLOR);
        const QRect drawn = differences(board.buffer(), board.photo());
        // The bar has to reach from the upper spot to the lower one; one pixel of slack is allowed
        // at the lower end.
        EXPECT_LE(drawn.top(), a.y());
        EXPECT_GE(drawn.bottom(), b.y() - 1);

        drawing.eraseBetween(top, bottom);
        EXPECT_TRUE(differences(board.buffer(), board.photo()).isEmpty());
    }
}

TEST(FretboardDrawingTest, OnlyTheLastFretWindowKeepsItsPointers) {
    for (const auto& [width, hand] : {std::pair{1000, RIGHT}, {800, LEFT}, {600, RIGHT}}) {
        SCOPED_TRACE(QStringLiteral("width %1 hand %2").arg(width).arg(static_cast<int>(hand)).toStdString());
        FretboardBoard board(width, hand);
        FretboardPainter& drawing = *board.drawing;
        drawing.drawRange(5, 7);
        // The second window must remove the first one's pointers, here frets 5 to 7, before it
        // shows its own at frets 0 to 2, both ends included.
        drawing.drawRange(0, 2);

        std::vector<QRect> shown;
        for (int f = 0; f < 20; ++f) {
            const QPoint spot = drawing.getRegSpot(0, f);
            const QRect box = pointerBox(spot, width);
            // The third argument limits the comparison to this fret's box, so one pointer cannot
            // make up for another that is absent.
            EXPECT_EQ(!differences(board.buffer(), board.photo(), box).isEmpty(), f <= 2) << "fret " << f;
            if (f > 2)
                continue;
            shown.push_back(box);
            // The pointer's lowest pixel, in the middle of the bottom row of its box: (46, 24) for
            // the spot (50, 42) at width 1000. The two probes after it lie on the top row and on
            // the right edge, so together they pin the pointer's extent.
            const QPoint tip(spot.x() + markerSize(width).offX / 2, spot.y() + 3 * markerSize(width).offY);
            EXPECT_EQ(board.buffer().pixelColor(tip), AppClass::WHITE);
            EXPECT_EQ(board.buffer().pixelColor(tip + QPoint(0, -7)), AppClass::WHITE);
            EXPECT_EQ(board.buffer().pixelColor(tip + QPoint(2, -2)), AppClass::WHITE);
        }
        // The loop above looks only inside pointer boxes; this looks everywhere else, so a stray
        // pixel between the frets is found too.
        EXPECT_TRUE(differences(withoutBoxes(board.buffer(), board.photo(), shown), board.photo()).isEmpty());

        // A full redraw shows the window again; erasing it resets it, so the next redraw shows none.
        board.guitar->drawAll();
        EXPECT_FALSE(differences(board.buffer(), board.photo()).isEmpty());
        // Erasing has to forget the window as well as repaint it, otherwise the next drawAll would
        // bring the pointers back.
        drawing.eraseDisplayedRange();
        EXPECT_TRUE(differences(board.buffer(), board.photo()).isEmpty());
        board.guitar->drawAll();
        EXPECT_TRUE(differences(board.buffer(), board.photo()).isEmpty());
    }
}

TEST(FretboardDrawingTest, ThePromptIsCentredAboveTheNeckAndHidingItRestoresThePhotograph) {
    for (const int width : {1000, 600}) {
        SCOPED_TRACE(width);
        FretboardBoard board(width);
        board.guitar->setNeedClick(true);
        const QRect drawn = differences(board.buffer(), board.photo());
        // Fatal, because the measurements below mean nothing for an empty rectangle.
        ASSERT_FALSE(drawn.isEmpty());
        // Two pixels of tolerance, since the drawn letters need not fill the text's measured width
        // evenly.
        EXPECT_LE(std::abs(drawn.center().x() - width / 2), 2);
        // On the small board the first string's spot at fret 0 lies at y = 25, so a prompt ending
        // at 24 stays above it at both widths.
        EXPECT_LE(drawn.bottom(), 24);
        EXPECT_GT(drawn.width(), 80) << "the whole line";
        int bright = 0; // the smoothed strokes of white letters
        // Each comparison adds one when true. A grey level over 200 is asked for rather than pure
        // white, because smoothing leaves few strokes at full brightness.
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                bright += qGray(board.buffer().pixel(x, y)) > 200;
        EXPECT_GT(bright, 20);

        board.guitar->setNeedClick(false);
        EXPECT_TRUE(differences(board.buffer(), board.photo()).isEmpty());
    }
}

TEST(FretboardDrawingTest, AMissingPhotographShowsAPlainBoardNamingItAndErasingLeavesNoTrails) {
    FretboardBoard board(800, RIGHT, FretboardBoard::Photographs::Missing);
    FretboardPainter& drawing = *board.drawing;
    EXPECT_TRUE(drawing.getErrored());
    // A reference, not a copy: the later checks read through it and have to see what was drawn
    // since.
    const QImage& buffer = board.buffer();
    EXPECT_EQ(buffer.pixelColor(0, 0), AppClass::PURPLE_BACK);
    // The bottom right pixel of an 800 by 184 board; with the opposite corner it shows that the
    // background covers the whole buffer.
    EXPECT_EQ(buffer.pixelColor(799, 183), AppClass::PURPLE_BACK);
    int written = 0; // the line naming the file, in the notice colour
    // Counts every pixel in rows 60 to 99 that is not background, so smoothed edges of the letters
    // count as well.
    for (int x = 0; x < 800; ++x)
        for (int y = 60; y < 100; ++y)
            written += buffer.pixelColor(x, y) != AppClass::PURPLE_BACK;
    EXPECT_GT(written, 100);

    GuitarNoteOcc gno(Note(Note::A, 3), 0, NoteOcc::REGULAR, true, 2, 2);
    // The marker and the prompt are both on the board before either is erased. Each must be
    // repainted from the plain picture, just as it would be from a photograph.
    drawing.drawMouse(gno);
    board.guitar->setNeedClick(true);
    EXPECT_FALSE(differences(buffer, board.photo()).isEmpty());
    drawing.eraseMouse(gno);
    board.guitar->setNeedClick(false);
    EXPECT_TRUE(differences(buffer, board.photo()).isEmpty());

    board.guitar->doAction(QString(FretboardLabels::LEFT_HANDED));
    EXPECT_EQ(drawing.getLoadingImageFile(), QStringLiteral("images/nz/KX5_800l.jpg"));
    EXPECT_TRUE(differences(buffer, board.photo()).isEmpty()) << "the stand-in names the new file";
}

/// The places the marker shows for a regular note with every equivalent place lit.
std::vector<QRect> regularMarkerBoxes(const FretboardPainter& drawing, int an, int width) {
    std::vector<QRect> boxes;
    // Keeps the strings on which the pitch falls within frets 0 to 19. For 60 that is string 1 at
    // fret 1, string 2 at 5, string 3 at 10 and string 4 at 15; string 0 starts above it and
    // string 5 would need fret 20.
    for (int s = 0; s < 6; ++s)
        if (OPEN_AN[s] <= an && an <= OPEN_AN[s] + 19)
            boxes.push_back(markerBox(drawing.getRegSpot(s, an - OPEN_AN[s]), width));
    return boxes;
}

TEST(FretboardDrawingTest, TheMouseMarkerFollowsTheMouseWithoutTrails) {
    for (const int width : {1000, 600}) {
        SCOPED_TRACE(width);
        FretboardBoard board(width, RIGHT, FretboardBoard::Photographs::Fixture, std::make_unique<FollowingReports>());
        FretboardPainter& drawing = *board.drawing;
        // Up the first string, down the sixth, then across the frets to the first string again.
        std::vector<std::pair<int, int>> path;
        for (int f = 0; f < 20; ++f)
            path.emplace_back(0, f);
        for (int f = 19; f >= 0; --f)
            path.emplace_back(5, f);
        for (int s = 5; s >= 0; --s)
            path.emplace_back(s, 9);
        for (const auto& [s, f] : path) {
            SCOPED_TRACE(QStringLiteral("string %1 fret %2").arg(s).arg(f).toStdString());
            const SPoint& spot = drawing.getRegSpot(s, f);
            board.guitar->doMouseMove(spot.x(), spot.y());
            const std::vector<QRect> lit = regularMarkerBoxes(drawing, OPEN_AN[s] + f, width);
            // With the boxes lit for this pitch painted over, anything that still differs is a
            // remnant of an earlier position.
            EXPECT_TRUE(differences(withoutBoxes(board.buffer(), board.photo(), lit), board.photo()).isEmpty());
            for (const QRect& box : lit)
                EXPECT_FALSE(differences(board.buffer(), board.photo(), box).isEmpty()) << "every place lit";
            // On an open string the marker is a ring and its centre shows the photograph, so the
            // probe moves to the left edge of the box; on other frets the centre is filled.
            const QPoint probe = f == 0 ? QPoint(markerBox(spot, width).left(), spot.y()) : QPoint(spot);
            EXPECT_EQ(board.buffer().pixelColor(probe), AppClass::MOUSE_FRET) << "the mouse's own place";
        }
        EXPECT_EQ(board.listener->reports.size(), static_cast<qsizetype>(path.size())) << "one report per new place";
    }
}

TEST(FretboardDrawingTest, TheHarmonicMarkerFollowsTheMouseWithoutTrails) {
    FretboardBoard board(800, LEFT, FretboardBoard::Photographs::Fixture, std::make_unique<FollowingReports>());
    FretboardPainter& drawing = *board.drawing;
    // Switches the input type first, so that the moves below are matched against harmonic spots
    // and not fret spots.
    board.guitar->doAction(QString(FretboardLabels::NATURAL_HARMONIC));
    for (const int s : {2, 4}) {
        for (int h = 0; h < 8; ++h) {
            SCOPED_TRACE(QStringLiteral("string %1 harmonic %2").arg(s).arg(h).toStdString());
            const SPoint& spot = drawing.getHarmSpot(s, h);
            board.guitar->doMouseMove(spot.x(), spot.y());
            const int an = board.guitar->getNaturalHarmonic(s, h).getAn();
            std::vector<QRect> lit;
            // All eight places of each string are tried, because a string can sound the same
            // harmonic at two different nodes and both may be lit.
            for (int os = 0; os < 6; ++os)
                for (int oh = 0; oh < 8; ++oh)
                    if (board.guitar->getNaturalHarmonic(os, oh).getAn() == an)
                        lit.push_back(markerBox(drawing.getHarmSpot(os, oh), 800));
            EXPECT_TRUE(differences(withoutBoxes(board.buffer(), board.photo(), lit), board.photo()).isEmpty());
            EXPECT_EQ(board.buffer().pixelColor(spot), AppClass::MOUSE_FRET);
        }
    }
}

} // namespace
