/*
 * Fetches the banner picture once, at construction, and draws that same picture at each repaint.
 */
#include "modes/NoteQuizModeCanvas.h"

#include "global/AppClass.h"

NoteQuizModeCanvas::NoteQuizModeCanvas(int width, int height, const QString& picture)
    : PictureCanvas(width, height), img(AppClass::getImage(picture)) {
    redraw();
}

void NoteQuizModeCanvas::draw(QPainter& g) {
    drawPicture(g, img, 0, 0);
}
