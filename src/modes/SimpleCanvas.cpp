/*
 * Fetches one image by name at construction and paints it at a fixed offset on each draw.
 */
#include "modes/SimpleCanvas.h"

#include "global/AppClass.h"

SimpleCanvas::SimpleCanvas(int width, int height, const QString& picture, int left, int top)
    : PictureCanvas(width, height), picX(left), picY(top), img(AppClass::getImage(picture)) {
    redraw();
}

void SimpleCanvas::draw(QPainter& g) {
    drawPicture(g, img, picX, picY);
}
