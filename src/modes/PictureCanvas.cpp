/*
 * Draws into an off-screen image and copies that image to the widget on each paint event, so
 * repainting an exposed canvas never runs the drawing code again. A change of content or size goes
 * through redraw(), which prepares the image before the subclass's draw() fills it.
 */
#include "modes/PictureCanvas.h"

#include "global/AppClass.h"

#include <QPainter>

// redraw() is not called here: draw() is pure virtual and cannot be dispatched to the subclass
// until its own constructor runs.
PictureCanvas::PictureCanvas(int width, int height) : dim(width, height) {
    setFixedSize(dim);
}

void PictureCanvas::setDim(int width, int height) {
    dim = QSize(width, height);
    setFixedSize(dim);
    redraw();
}

void PictureCanvas::redraw() {
    if (backBuffer.size() != dim)
        backBuffer = QImage(dim, QImage::Format_ARGB32_Premultiplied);
    // A side of 0 gives a null image, which a QPainter cannot paint on, so drawing is skipped.
    if (!backBuffer.isNull()) {
        // A new QImage holds uninitialised pixels and a reused one the previous drawing, so both
        // are cleared first.
        backBuffer.fill(Qt::transparent);
        QPainter g(&backBuffer);
        draw(g);
    }
    update();
}

void PictureCanvas::drawPicture(QPainter& g, const QImage* picture, int x, int y) {
    if (picture && !picture->isNull())
        g.drawImage(x, y, *picture);
}

int PictureCanvas::pictureWidth(const QImage* picture) {
    return picture && !picture->isNull() ? picture->width() : 0;
}

int PictureCanvas::pictureHeight(const QImage* picture) {
    return picture && !picture->isNull() ? picture->height() : 0;
}

// The outline covers the edge pixels: x from 0 to width - 1, y from 0 to height - 1.
void PictureCanvas::fillAndOutline(QPainter& g, const QColor& colour) const {
    g.fillRect(0, 0, dim.width(), dim.height(), colour);
    g.setPen(AppClass::BLACK);
    g.drawRect(0, 0, dim.width() - 1, dim.height() - 1);
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, backBuffer);
}
