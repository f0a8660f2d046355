// The note markers of FretboardPainter: placed notes, mouse markers, bars, fret-window pointers and the click
// prompt. Everything drawn here stays inside the rectangle its erasing repaints, so nothing leaves a trail.
#include "global/AppClass.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/fretboard/FretboardPainter.h"
#include "instruments/fretboard/GuitarCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

void usePen(QPainter& g, const QColor& color) {
    g.setPen(color);
    g.setBrush(Qt::NoBrush);
}

void useFill(QPainter& g, const QColor& color) {
    g.setPen(Qt::NoPen);
    g.setBrush(color);
}

} // namespace

// ---- Marker shapes, around a spot's centre ----

void FretboardPainter::fillOval(QPainter& g, const QPoint& c) const {
    g.drawEllipse(c.x() + regOffX, c.y() + regOffY, regWidth - FAT_FILL, regHeight - FAT_FILL);
}

void FretboardPainter::drawRing(QPainter& g, const QPoint& c) const {
    for (int j = 0; j < regHeight / 3; ++j)
        g.drawEllipse(c.x() + regOffX + j, c.y() + regOffY + j, regWidth - 2 * j - 1, regHeight - 2 * j - 1);
}

void FretboardPainter::drawMuted(QPainter& g, const QPoint& c) const {
    // A thick stroke from the marker box's top-left to its bottom-right corner.
    const int x1 = c.x() + regOffX, y1 = c.y() + regOffY;
    const int x2 = c.x() - regOffX, y2 = c.y() - regOffY;
    g.drawLine(x1, y1, x2, y2);
    for (int j = 0; j < regHeight / 3 / 2 + regHeight / 10; ++j) {
        g.drawLine(x1 + j + 1, y1, x2, y2 - j - 1);
        g.drawLine(x1, y1 + j + 1, x2 - j - 1, y2);
    }
}

void FretboardPainter::drawNoteShape(QPainter& g, const QPoint& c, const GuitarNoteOcc& gno,
                                     const QColor& color) const {
    // An open string is a ring at the nut; a fretted note a filled oval.
    if (static_cast<int>(gno.getFret()) == 0) {
        usePen(g, color);
        drawRing(g, c);
    } else {
        useFill(g, color);
        fillOval(g, c);
    }
}

// ---- Placed notes and the mouse marker ----

void FretboardPainter::draw(const GuitarNoteOcc& gno) {
    if (!doneLoading)
        return;
    const QColor custom = gno.getCustomColor();
    const QColor color = custom.isValid() ? custom : gno.getSelected() ? AppClass::SELECTED_FRET : AppClass::SET_FRET;
    if (gno.getType() == NoteOcc::HARMONIC) {
        const SPoint* spot = harmonicSpotOf(gno);
        if (!spot)
            return;
        QPainter g(&guitarCanvas->buffer());
        useFill(g, color);
        g.drawPolygon(alterDiamond(spot->x(), spot->y(), 0));
        touched(markerBox(*spot));
        return;
    }
    const SPoint* spot = regularSpotOf(gno);
    if (!spot)
        return;
    QPainter g(&guitarCanvas->buffer());
    if (gno.getMuteIt()) {
        usePen(g, color);
        drawMuted(g, *spot);
    } else {
        drawNoteShape(g, *spot, gno, color);
    }
    touched(markerBox(*spot));
}

void FretboardPainter::drawMouse(const GuitarNoteOcc& gno) {
    if (!doneLoading)
        return;
    const QColor& color = AppClass::MOUSE_FRET;
    const bool selected = gno.getSelected();
    if (gno.getType() == NoteOcc::HARMONIC) {
        const SPoint* spot = harmonicSpotOf(gno);
        if (!spot)
            return;
        QPainter g(&guitarCanvas->buffer());
        if (selected) {
            useFill(g, color);
            g.drawPolygon(alterDiamond(spot->x(), spot->y(), 0));
        } else {
            usePen(g, color);
            g.drawPolyline(alterDiamond(spot->x(), spot->y(), 1));
        }
        touched(markerBox(*spot));
        return;
    }
    const SPoint* spot = regularSpotOf(gno);
    if (!spot)
        return;
    QPainter g(&guitarCanvas->buffer());
    if (!selected) {
        usePen(g, color);
        g.drawEllipse(spot->x() + regOffX, spot->y() + regOffY, regWidth - 1, regHeight - 1);
    } else {
        drawNoteShape(g, *spot, gno, color);
    }
    touched(markerBox(*spot));
}

void FretboardPainter::erase(const GuitarNoteOcc& gno) {
    if (!doneLoading)
        return;
    if (gno.getType() == NoteOcc::HARMONIC) {
        if (const SPoint* spot = harmonicSpotOf(gno))
            repaintPicture(QRect(spot->x() + harmOffX, spot->y() + harmOffY, harmWidth, harmHeight));
    } else if (const SPoint* spot = regularSpotOf(gno)) {
        repaintPicture(markerBox(*spot));
    }
}

void FretboardPainter::eraseMouse(const GuitarNoteOcc& gno) {
    erase(gno);
}

// ---- Bars ----

void FretboardPainter::drawBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to, const QColor&) {
    // The bar always takes the colour its first end was connected with.
    const QColor color = from.getConnectColor();
    if (!doneLoading || !color.isValid())
        return;
    const SPoint* a = regularSpotOf(from);
    const SPoint* b = regularSpotOf(to);
    if (!a || !b)
        return;
    const QPolygon band = barDiamond(a->x(), a->y(), b->x(), b->y());
    QPainter g(&guitarCanvas->buffer());
    useFill(g, color);
    g.drawPolygon(band);
    touched(band.boundingRect());
}

void FretboardPainter::eraseBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to) {
    if (!doneLoading || (from.getOtherGNO() == nullptr && !from.getConnectColor().isValid()))
        return;
    const SPoint* a = regularSpotOf(from);
    const SPoint* b = regularSpotOf(to);
    if (!a || !b)
        return;
    const int xl = std::min(a->x(), b->x()), xr = std::max(a->x(), b->x());
    const int yt = std::min(a->y(), b->y()), yb = std::max(a->y(), b->y());
    const int w = regWidth / 5;
    repaintPicture(QRect(xl - w - 1, yt, (xr + w + 1) - (xl - w - 1) + 2, yb - yt + 1));
}

// ---- Fret-window pointers: a small white arrow above the first string over each fret of the window ----

QRect FretboardPainter::pointerBox(int fret) const {
    const SPoint& spot = regSpots[0][static_cast<std::size_t>(fret)];
    return {spot.x() + regOffX / 2 - 2, spot.y() + 3 * regOffY - 7, 5, 8};
}

void FretboardPainter::drawPointer(QPainter& g, int fret) const {
    const SPoint& spot = regSpots[0][static_cast<std::size_t>(fret)];
    const int x = spot.x() + regOffX / 2; // integer halves truncate toward zero: -8 / 2 = -4
    const int y = spot.y() + 3 * regOffY;
    g.drawLine(x, y, x, y - 7);
    g.drawLine(x - 1, y - 1, x + 1, y - 1);
    g.drawLine(x - 2, y - 2, x + 2, y - 2);
}

void FretboardPainter::drawRange(int lowFret, int highFret) {
    if (!doneLoading)
        return;
    eraseDisplayedRange();
    currentPos = lowFret;
    currentEndPos = highFret;
    updateRange();
}

void FretboardPainter::updateRange() {
    if (!doneLoading)
        return;
    const int low = std::max(currentPos, 0);
    const int high = std::min(currentEndPos, FretboardSpots::NUM_REG_SPOTS - 1);
    if (low > high)
        return;
    QPainter g(&guitarCanvas->buffer());
    usePen(g, AppClass::WHITE);
    for (int fret = low; fret <= high; ++fret) {
        drawPointer(g, fret);
        touched(pointerBox(fret));
    }
}

void FretboardPainter::eraseDisplayedRange() {
    if (!doneLoading)
        return;
    const int low = std::max(currentPos, 0);
    const int high = std::min(currentEndPos, FretboardSpots::NUM_REG_SPOTS - 1);
    for (int fret = low; fret <= high; ++fret)
        repaintPicture(pointerBox(fret));
    currentPos = 0;
    currentEndPos = -1;
}

// ---- Click prompt ----

QRect FretboardPainter::needClickBox() {
    if (!gotFMonce) {
        const QFontMetrics metrics(fNeedClick);
        needClickLen = metrics.horizontalAdvance(needClick);
        needClickAscent = metrics.ascent();
        needClickDescent = metrics.descent();
        gotFMonce = true;
    }
    // A pixel or two around the text's advance box holds whatever its smoothed edges touch.
    return {(ourWidth - needClickLen) / 2 - 2, 20 - needClickAscent - 1, needClickLen + 4,
            needClickAscent + needClickDescent + 2};
}

void FretboardPainter::drawNeedClick(bool show) {
    const QRect box = needClickBox();
    if (!show) {
        // The photograph behind the prompt is not exactly PURPLE_BACK (a JPEG cannot hold it), so the prompt is
        // taken away by repainting the photograph, not by writing it again in the background colour.
        repaintPicture(box);
        return;
    }
    QPainter g(&guitarCanvas->buffer());
    g.setFont(fNeedClick);
    g.setPen(AppClass::WHITE);
    g.drawText((ourWidth - needClickLen) / 2, 20, needClick);
    touched(box);
}
