/*
 * Looks its picture up by name once, when built, and hands it to each repaint.
 */
#include "modes/NameCanvas.h"

#include "global/AppClass.h"

NameCanvas::NameCanvas(int width, int height, const QString& picture)
    : PictureCanvas(width, height), img(AppClass::getImage(picture)) {
    redraw();
}

void NameCanvas::draw(QPainter& g) {
    drawPicture(g, img, 0, 0);
}
