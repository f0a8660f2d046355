// Strumvalen Guitar - the fretboard window's drawing surface.
#pragma once

#include "instruments/common/PressCode.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

class QMouseEvent;
class VirtualGuitar;

/// The fretboard's canvas: a back buffer that the fretboard's drawing paints into, shown as it is, and the source
/// of the fretboard's mouse events, handed on at once to the model in canvas pixels (origin at the top-left corner,
/// y downward). It holds no logic of its own.
class GuitarCanvas : public QWidget {
    Q_OBJECT
public:
    GuitarCanvas(VirtualGuitar& owner, int width, int height);

    /// The press code the model reports: `PLACE` (place or remove a note) for a press with Shift held or with the
    /// right button, `SOUND` otherwise.
    static PressCode pressCode(const QMouseEvent& event);

    /// Takes the new drawing size: the widget and its back buffer follow; the buffer starts blank, for the
    /// drawing to paint whole.
    void setSize(int newWidth, int newHeight);

    /// What the canvas shows, getPreferredSize() large.
    QImage& buffer() { return backBuffer; }
    const QImage& buffer() const { return backBuffer; }

    QSize getPreferredSize() const { return dim; }
    QSize getMinimumSize() const { return dim; }
    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    VirtualGuitar& owner;
    QSize dim;
    QImage backBuffer;
    QPoint lastMouse; // leaving reports no position: the last one seen stands in
};
