// Strumvalen Guitar - the staff window's drawing surface.
#pragma once

#include "instruments/common/PressCode.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QWidget>

class QMouseEvent;
class SheetMusic;

/// The staff's canvas: a white back buffer that the sheet draws into, shown as it is, and the source of the
/// staff's mouse events, handed on at once to the sheet in canvas pixels (origin at the top-left corner, y
/// downward). In the narrow layout it shows its side picture left of the sheet. It holds no logic of its own.
class SheetCanvas : public QWidget {
    Q_OBJECT
public:
    SheetCanvas(SheetMusic& sheet, int width, int height);

    /// A painter on the back buffer that has the canvas show what it painted when it ends. One at a time.
    class Painter : public QPainter {
    public:
        explicit Painter(SheetCanvas& canvas) : QPainter(&canvas.backBuffer), target(canvas) {}
        ~Painter() {
            end();
            target.update();
        }
        Painter(const Painter&) = delete;
        Painter& operator=(const Painter&) = delete;

    private:
        SheetCanvas& target;
    };

    /// The press code the sheet reports: `PLACE` (place or remove a note) for a press with Shift held or with
    /// the right button, `SOUND` otherwise.
    static PressCode pressCode(const QMouseEvent& event);

    /// Paints everything anew: white, then the whole staff through the sheet, then the side picture.
    void paintSheet();
    /// The side picture at the top-left corner, in the narrow layout only.
    void drawInstr(QPainter& g) const;

    /// What the canvas shows, getMinimumSize() large.
    QImage& buffer() { return backBuffer; }
    const QImage& buffer() const { return backBuffer; }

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
    SheetMusic& sm;
    QSize dim;
    const QImage* img; // the side picture; null or empty when it did not load
    QImage backBuffer;
    QPoint lastMouse; // leaving reports no position: the last one seen stands in
};
