/*
 * Keeps the photograph of the neck, the coordinates of its places and the canvas buffer in step
 * for one width and one playing hand. A change of size or hand updates the coordinates, picks the
 * matching picture and asks the model to redraw; drawing copies the picture into the buffer and
 * marks the changed area for repainting. On a new width the coordinates are scaled, then the width
 * is stored, then they are mirrored if needed. Mirroring reads the stored width, so that order has
 * to hold. The hit test searches the same coordinates, so clicks follow what is drawn.
 */
#include "instruments/fretboard/FretboardPainter.h"

#include "global/AppClass.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/fretboard/FretboardLabels.h"
#include "instruments/fretboard/GuitarCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <limits>
#include <utility>

namespace {

using FretboardSpots::NUM_HARM_SPOTS;
using FretboardSpots::NUM_REG_SPOTS;
using FretboardSpots::NUM_STRINGS;

constexpr Hand RIGHT = Hand::RIGHT_HANDED;
constexpr Hand LEFT = Hand::LEFT_HANDED;

template <std::size_t N> std::array<SPoint, N> spotRow(const std::array<FretboardSpots::Spot, N>& spots) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<SPoint, N>{SPoint(spots[I].x, spots[I].y)...};
    }
    (std::make_index_sequence<N>{});
}

template <std::size_t N>
std::array<std::array<SPoint, N>, NUM_STRINGS>
spotTable(const std::array<std::array<FretboardSpots::Spot, N>, NUM_STRINGS>& table) {
    return [&]<std::size_t... S>(std::index_sequence<S...>) {
        return std::array<std::array<SPoint, N>, NUM_STRINGS>{spotRow(table[S])...};
    }
    (std::make_index_sequence<NUM_STRINGS>{});
}

QFont serif(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

/// The index of the first place, counting up from 0, that is nearer to the point than every one before it, the
/// search stopping at the first place that is not nearer: so a tie keeps the lower index.
template <typename Distance> int nearestFirst(int count, Distance distanceTo) {
    int best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < count; ++i) {
        const double d = distanceTo(i);
        // Stopping early is right only where distances fall and then rise along the row. With 30,
        // 12, 12, 5 the search ends at the second 12 and returns 1, without reaching the 5.
        if (!(d < bestDistance))
            break;
        best = i;
        bestDistance = d;
    }
    return best;
}

} // namespace

// The frame must exist before it is given the canvas and handed to the model, which gets a plain
// pointer while this object keeps ownership. setupImage comes before drawGuitar because drawGuitar
// does nothing until doneLoading is set.
FretboardPainter::FretboardPainter(VirtualGuitar& model, int width, int height, Hand handedness,
                                   GuitarFrame::FileCommand mainControl)
    : currentHand(handedness), regSpots(spotTable(FretboardSpots::REGULAR)),
      harmSpots(spotTable(FretboardSpots::HARMONIC)), owner(model), fNeedClick(serif(10, false)),
      guitarFrame(std::make_unique<GuitarFrame>(model, QStringLiteral("Strumvalen Guitar"), width, height,
                                                std::move(mainControl))),
      guitarCanvas(new GuitarCanvas(model, width, height)) {
    guitarFrame->setCanvas(guitarCanvas);
    model.setFrame(guitarFrame.get());
    setupImage(width, handedness);
    scaleSPoints(width);
    setDrawingSizes(width, height);
    setSpotHandedness(handedness);
    // The model has nothing to show yet: the bare neck is the whole picture.
    drawGuitar();
}

FretboardPainter::~FretboardPainter() = default;

VirtualGuitar::DrawingFactory FretboardPainter::factory(const GuitarFrame::FileCommand& mainControl) {
    // The lambda holds its own copy of the command, so the factory can outlive the argument and
    // build more than one drawing.
    return [mainControl](VirtualGuitar& guitar, int width, int height, Hand handed) -> std::unique_ptr<FrettedDrawing> {
        return std::make_unique<FretboardPainter>(guitar, width, height, handed, mainControl);
    };
}

// ---- Photograph ----

void FretboardPainter::setupImage(int width, Hand hand) {
    loadingImageFile =
        QStringLiteral("images/nz/KX5_%1%2.jpg").arg(width).arg(hand == RIGHT ? QLatin1Char('r') : QLatin1Char('l'));
    // Only pictures that were read successfully are in the list, so a failed one goes through
    // imageLoaded again and sets errored anew.
    const bool seenBefore = doneImages.contains(loadingImageFile);
    errored = false;
    doneLoading = seenBefore;
    startedLoading = seenBefore;
    standIn = QImage();
    img = AppClass::getImage(loadingImageFile);
    if (!seenBefore)
        imageLoaded();
}

void FretboardPainter::imageLoaded() {
    // Pictures are read whole at their first request: the photograph is complete, or it has failed for good.
    errored = img == nullptr || img->isNull();
    doneLoading = true;
    if (!errored)
        doneImages.append(loadingImageFile);
}

const QImage& FretboardPainter::picture() {
    if (!errored && img)
        return *img;
    // A photograph that cannot be read is replaced by a plain board naming it, which erasing restores like the
    // photograph, so markers leave no trails.
    if (standIn.size() != QSize(ourWidth, ourHeight)) {
        standIn = QImage(ourWidth, ourHeight, QImage::Format_RGB32);
        standIn.fill(AppClass::PURPLE_BACK);
        QPainter g(&standIn);
        const QFont font = serif(18, true);
        const QString text = QStringLiteral("Cannot read ") + loadingImageFile;
        g.setFont(font);
        g.setPen(AppClass::NOTICE_WAIT);
        g.drawText((ourWidth - QFontMetrics(font).horizontalAdvance(text)) / 2, ourHeight / 2, text);
    }
    return standIn;
}

void FretboardPainter::drawGuitar() {
    startedLoading = true;
    if (!doneLoading)
        return;
    QImage& buffer = guitarCanvas->buffer();
    const QImage& pic = picture();
    QPainter g(&buffer);
    if (!pic.rect().contains(buffer.rect()))
        g.fillRect(buffer.rect(), AppClass::PURPLE_BACK);
    g.drawImage(0, 0, pic);
    touched(buffer.rect());
}

void FretboardPainter::repaintPicture(const QRect& area) {
    QImage& buffer = guitarCanvas->buffer();
    // Markers near the border may reach past the buffer, so only the part inside it is restored.
    const QRect clip = area & buffer.rect();
    if (clip.isEmpty())
        return;
    const QImage& pic = picture();
    QPainter g(&buffer);
    if (!pic.rect().contains(clip))
        g.fillRect(clip, AppClass::PURPLE_BACK);
    // Source and target use the same rectangle because the picture lies unscaled at the buffer's
    // origin.
    g.drawImage(clip.topLeft(), pic, clip);
    touched(clip);
}

void FretboardPainter::touched(const QRect& area) {
    guitarCanvas->update(area);
}

// ---- Geometry ----

void FretboardPainter::scaleSPoints(int width) {
    for (auto& row : regSpots)
        for (SPoint& spot : row)
            spot.scaleTo(width);
    for (auto& row : harmSpots)
        for (SPoint& spot : row)
            spot.scaleTo(width);
    // The scaled coordinates count as right-handed whatever the player's hand, so
    // setSpotHandedness has to follow every call.
    currentHandData = RIGHT;
}

void FretboardPainter::setSpotHandedness(Hand hand) {
    if (currentHand == hand && currentHandData == hand)
        return;
    currentHand = hand;
    // Mirror only spots that are not yet in this hand, so the coordinates can never end up in the other one.
    if (currentHandData == hand)
        return;
    // Mirroring twice would undo itself: at width 1000, x = 300 becomes 700 and then 300 again.
    // This field records which hand the coordinates are in, apart from the hand that is wanted.
    currentHandData = hand;
    for (auto& row : regSpots)
        for (SPoint& spot : row)
            spot.setX(ourWidth - spot.x());
    for (auto& row : harmSpots)
        for (SPoint& spot : row)
            spot.setX(ourWidth - spot.x());
}

void FretboardPainter::setDrawingSizes(int width, int height) {
    // The note marker's box around a place's centre, by fretboard size: x and y offset, width, height.
    static constexpr std::array<std::array<int, 4>, FretboardSizes::table.size()> markerBoxes{{
        {-8, -6, 17, 13},
        {-6, -5, 13, 11},
        {-4, -3, 9, 7},
    }};
    // One index serves both tables, so their rows must stay in the same order. Each box has an odd
    // width and height, such as 17 = 2 * 8 + 1, which centres it on the place's pixel.
    const std::size_t size = FretboardSizes::indexOfWidth(width);
    const auto& box = markerBoxes[size];
    ourHeight = height;
    regOffX = box[0], regOffY = box[1], regWidth = box[2], regHeight = box[3];
    harmOffX = regOffX, harmOffY = regOffY, harmWidth = regWidth, harmHeight = regHeight;
    ourWidth = FretboardSizes::table[size].width;
}

const SPoint& FretboardPainter::getRegSpot(int string, int fret) const {
    // A bad index throws std::out_of_range, and a negative one does too because the cast makes it
    // huge. regularSpotOf returns null instead.
    return regSpots.at(static_cast<std::size_t>(string)).at(static_cast<std::size_t>(fret));
}

const SPoint& FretboardPainter::getHarmSpot(int string, int harmonic) const {
    return harmSpots.at(static_cast<std::size_t>(string)).at(static_cast<std::size_t>(harmonic));
}

const SPoint* FretboardPainter::regularSpotOf(const GuitarNoteOcc& gno) const {
    const int string = gno.getString();
    const int fret = static_cast<int>(gno.getFret());
    if (string < 0 || string >= NUM_STRINGS || fret < 0 || fret >= NUM_REG_SPOTS)
        return nullptr;
    // Points into the live table, so a later change of size or hand alters the coordinates behind
    // it.
    return &regSpots[static_cast<std::size_t>(string)][static_cast<std::size_t>(fret)];
}

const SPoint* FretboardPainter::harmonicSpotOf(const GuitarNoteOcc& gno) const {
    const int string = gno.getString();
    if (string < 0 || string >= NUM_STRINGS)
        return nullptr;
    const int harmonic = VirtualGuitar::getHarmonicIndex(gno.getFret());
    return &harmSpots[static_cast<std::size_t>(string)][static_cast<std::size_t>(harmonic)];
}

QRect FretboardPainter::markerBox(const QPoint& centre) const {
    return {centre.x() + regOffX, centre.y() + regOffY, regWidth, regHeight};
}

QPolygon FretboardPainter::alterDiamond(int x, int y, int inset) const {
    // Offsets are negative: with the large size this is 8 to the right, 6 down, 8 to the left, 6 up.
    const QPoint first(x - harmOffX - inset, y);
    // The first corner is repeated at the end so that drawPolyline also closes the outline. An
    // inset of 1 at the large size gives reaches of 7 and 5.
    return QPolygon({first, QPoint(x, y - harmOffY - inset), QPoint(x + harmOffX + inset, y),
                     QPoint(x, y + harmOffY + inset), first});
}

QPolygon FretboardPainter::barDiamond(int x1, int y1, int x2, int y2) const {
    // Half the band's horizontal width: 3, 2 and 1 pixels for marker widths of 17, 13 and 9.
    const int w = regWidth / 5;
    const QPoint first(x1 - w, y1);
    return QPolygon({first, QPoint(x1 + w, y1), QPoint(x2 + w, y2), QPoint(x2 - w, y2), first});
}

// ---- Hit test ----

double FretboardPainter::distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

double FretboardPainter::line2PointDistance(const QPoint& p1, const QPoint& p2, int x, int y) {
    // The two parallel cases return early because the slope below would divide by zero on a
    // vertical line, and its inverse would on a horizontal one.
    if (p1.x() == p2.x())
        return std::abs(x - p1.x());
    if (p1.y() == p2.y())
        return std::abs(y - p1.y());
    const double m = static_cast<double>(p1.y() - p2.y()) / static_cast<double>(p1.x() - p2.x());
    const double b = p2.y() - p2.x() * m;
    const double b2 = y + x / m; // the perpendicular through (x, y) has slope -1/m
    // Where the line and its perpendicular cross. For a line from (0, 0) to (10, 10) and the point
    // (10, 0), m is 1, b is 0 and b2 is 10, so the foot is (5, 5) and the distance about 7.07.
    const double xf = (b - b2) / (-1 / m - m);
    const double yf = m * xf + b;
    return distance(static_cast<int>(xf), static_cast<int>(yf), x, y);
}

void FretboardPainter::pointToStringFretPoint(int x, int y, InputType inputMode, StringFret& stringFret) {
    // The string is chosen first, by distance to the line through the ends of its regular row, in
    // harmonic mode as well; only then is a place sought on that string. There is no distance
    // limit, so a point far from the neck still yields a string and a place.
    const int string = nearestFirst(NUM_STRINGS, [&](int s) {
        const auto& row = regSpots[static_cast<std::size_t>(s)];
        return line2PointDistance(row.front(), row.back(), x, y);
    });
    const auto place = [&](const auto& row) {
        return nearestFirst(static_cast<int>(row.size()), [&](int k) {
            const SPoint& spot = row[static_cast<std::size_t>(k)];
            return distance(x, y, spot.x(), spot.y());
        });
    };
    const auto s = static_cast<std::size_t>(string);
    stringFret = {string, inputMode == NoteOcc::HARMONIC ? place(harmSpots[s]) : place(regSpots[s])};
}

// ---- Size and hand ----

void FretboardPainter::setSize(const QString& size) {
    const FretboardSizes::Size* chosen = FretboardSizes::ofLabel(size);
    if (!chosen)
        return;
    const QSize next(chosen->width, chosen->height);
    // Taken before setDrawingSizes overwrites the old size. Going from 1000 x 230 to 800 x 184
    // gives -200 and -46, which the frame is resized by.
    const QSize delta = next - QSize(ourWidth, ourHeight);
    scaleSPoints(next.width());
    setDrawingSizes(next.width(), next.height());
    setSpotHandedness(currentHand);
    setupImage(next.width(), currentHand);
    guitarCanvas->setSize(next.width(), next.height());
    guitarFrame->resizeBy(delta);
    // Comes last because the canvas has just replaced its buffer with a blank one.
    owner.drawAll();
}

void FretboardPainter::setHand(const QString& hand) {
    // Any text other than the right-handed label selects the left hand.
    const Hand next = hand == FretboardLabels::RIGHT_HANDED ? RIGHT : LEFT;
    setSpotHandedness(next);
    setupImage(ourWidth, next);
    owner.drawAll();
}
