/*
 * Shows the back buffer on screen and passes mouse events to the model in canvas coordinates. The
 * drawing paints into the buffer and requests an update, and the paint event then copies just the
 * exposed rectangle. Each event that carries a position stores it for the one that does not.
 */
#include "instruments/fretboard/GuitarCanvas.h"

#include "global/AppClass.h"
#include "instruments/fretboard/VirtualGuitar.h"

#include <QMouseEvent>
#include <QPainter>

GuitarCanvas::GuitarCanvas(VirtualGuitar& model, int canvasWidth, int canvasHeight) : owner(model) {
    // Painting only copies the buffer, which covers the whole canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and doMouseMove would not be
    // called.
    setMouseTracking(true);
    setSize(canvasWidth, canvasHeight);
}

PressCode GuitarCanvas::pressCode(const QMouseEvent& event) {
    const bool placing = event.modifiers().testFlag(Qt::ShiftModifier) || event.button() == Qt::RightButton;
    return placing ? PressCode::PLACE : PressCode::SOUND;
}

void GuitarCanvas::setSize(int newWidth, int newHeight) {
    dim = QSize(newWidth, newHeight);
    setFixedSize(dim);
    // The new buffer discards everything drawn so far, so the caller has to redraw after resizing.
    backBuffer = QImage(dim, QImage::Format_RGB32);
    backBuffer.fill(AppClass::PURPLE_BACK);
    update();
}

void GuitarCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), backBuffer, event->rect());
}

void GuitarCanvas::mousePressEvent(QMouseEvent* event) {
    lastMouse = event->position().toPoint();
    owner.doMouseDown(lastMouse.x(), lastMouse.y(), pressCode(*event));
}

void GuitarCanvas::mouseReleaseEvent(QMouseEvent* event) {
    lastMouse = event->position().toPoint();
    owner.doMouseUp(lastMouse.x(), lastMouse.y());
}

void GuitarCanvas::mouseMoveEvent(QMouseEvent* event) {
    lastMouse = event->position().toPoint();
    if (event->buttons() != Qt::NoButton)
        owner.doMouseDrag(lastMouse.x(), lastMouse.y());
    else
        owner.doMouseMove(lastMouse.x(), lastMouse.y());
}

void GuitarCanvas::enterEvent(QEnterEvent* event) {
    lastMouse = event->position().toPoint();
    owner.doMouseEnter(lastMouse.x(), lastMouse.y());
}

void GuitarCanvas::leaveEvent(QEvent*) {
    // A leave event has no position, so the last one seen is reported.
    owner.doMouseExit(lastMouse.x(), lastMouse.y());
}
