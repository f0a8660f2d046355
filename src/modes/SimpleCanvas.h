// Strumvalen Guitar - one fixed picture placed anywhere on its canvas.
#pragma once

#include "modes/PictureCanvas.h"

#include <QString>

/// Shows one picture with its top-left corner at (x, y) of the canvas.
class SimpleCanvas : public PictureCanvas {
    Q_OBJECT
public:
    SimpleCanvas(int width, int height, const QString& picture, int x = 0, int y = 0);

protected:
    void draw(QPainter& g) override;

private:
    // Where the picture's top-left corner goes (named so as not to hide QWidget::x() and y()).
    int picX;
    int picY;
    const QImage* img;
};
