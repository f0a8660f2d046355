/*
 * Looks its picture up once, at construction, and paints it from the top left corner.
 */
#include "modes/GuessFretModeCanvas.h"

#include "global/AppClass.h"

GuessFretModeCanvas::GuessFretModeCanvas(int width, int height, const QString& picture)
    : PictureCanvas(width, height), img(AppClass::getImage(picture)) {
    redraw();
}

void GuessFretModeCanvas::draw(QPainter& g) {
    drawPicture(g, img, 0, 0);
}
