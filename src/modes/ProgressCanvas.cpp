#include "modes/ProgressCanvas.h"

#include "global/AppClass.h"

#include <QPainter>

ProgressCanvas::ProgressCanvas(int width, int height) : PictureCanvas(width, height) {
    redraw();
}

void ProgressCanvas::setProgress(int newProgress, int maximum) {
    progress = newProgress;
    maxProgress = maximum;
    redraw();
}

// A maximum of 0 (no questions yet) shows the progress as one short of full; progress past the maximum
// shows a full bar, below 0 an empty one.
int ProgressCanvas::barWidth() const {
    const int shown = progress > 0 ? progress : 0;
    const int maximum = maxProgress > 0 ? maxProgress : shown + 1;
    const qint64 filled = shown < maximum ? shown : maximum;
    return int(dim.width() * filled / maximum);
}

void ProgressCanvas::draw(QPainter& g) {
    g.fillRect(0, 0, dim.width(), dim.height(), AppClass::WHITE);
    g.fillRect(0, 0, barWidth(), dim.height(), AppClass::PROGRESS_BAR);
    g.setPen(AppClass::BLACK);
    g.drawRect(0, 0, dim.width() - 1, dim.height() - 1);
}
