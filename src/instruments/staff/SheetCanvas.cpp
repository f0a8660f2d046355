/*
 * Keeps the staff's picture in an off-screen image and copies it to the window when Qt asks, so a
 * repaint needs no new layout. Mouse events go the other way: each handler stores the position and
 * passes it to the sheet. Both share one pixel grid, because the widget is fixed at the image's
 * size.
 */
#include "instruments/staff/SheetCanvas.h"

#include "global/AppClass.h"
#include "instruments/staff/SheetMusic.h"

#include <QMouseEvent>
#include <QPainter>

SheetCanvas::SheetCanvas(SheetMusic& sheet, int canvasWidth, int canvasHeight)
    : sm(sheet), dim(canvasWidth, canvasHeight), img(AppClass::getImage(QStringLiteral("images/nz/PO.gif"))),
      backBuffer(dim, QImage::Format_RGB32) {
    // Painting only copies the buffer, which covers the whole canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and doMouseMove would not be
    // reached.
    setMouseTracking(true);
    setFixedSize(dim);
    backBuffer.fill(AppClass::WHITE);
}

PressCode SheetCanvas::pressCode(const QMouseEvent& event) {
    const bool placing = event.modifiers().testFlag(Qt::ShiftModifier) || event.button() == Qt::RightButton;
    return placing ? PressCode::PLACE : PressCode::SOUND;
}

void SheetCanvas::paintSheet() {
    backBuffer.fill(AppClass::WHITE);
    // The sheet draws before `g` is opened, since only one Painter may be on the buffer at a time.
    sm.drawAll();
    Painter g(*this);
    drawInstr(g);
}

void SheetCanvas::drawInstr(QPainter& g) const {
    if (sm.getSheetMusicWidth() == SheetMusic::SHEET_SMALL_WIDTH && img && !img->isNull())
        g.drawImage(0, 0, *img);
}

void SheetCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Source and target are the same rectangle, so pixels are copied one to one.
    painter.drawImage(event->rect(), backBuffer, event->rect());
}

void SheetCanvas::mousePressEvent(QMouseEvent* event) {
    lastMouse = event->position().toPoint();
    sm.doMouseDown(lastMouse.x(), lastMouse.y(), pressCode(*event));
}

void SheetCanvas::mouseReleaseEvent(QMouseEvent* event) {
    lastMouse = event->position().toPoint();
    sm.doMouseUp(lastMouse.x(), lastMouse.y());
}

void SheetCanvas::mouseMoveEvent(QMouseEvent* event) {
    lastMouse = event->position().toPoint();
    // A move event has no button of its own; buttons() tells which are held down.
    if (event->buttons() != Qt::NoButton)
        sm.doMouseDrag(lastMouse.x(), lastMouse.y());
    else
        sm.doMouseMove(lastMouse.x(), lastMouse.y());
}

void SheetCanvas::enterEvent(QEnterEvent* event) {
    lastMouse = event->position().toPoint();
    sm.doMouseEnter(lastMouse.x(), lastMouse.y());
}

void SheetCanvas::leaveEvent(QEvent*) {
    sm.doMouseExit(lastMouse.x(), lastMouse.y());
}
