// Strumvalen Guitar - a fixed label picture in a mode window.
#pragma once

#include "modes/PictureCanvas.h"

#include <QString>

/// Shows one picture ("Done", "High Note", ...) at its top-left corner.
class NameCanvas : public PictureCanvas {
    Q_OBJECT
public:
    NameCanvas(int width, int height, const QString& picture);

protected:
    void draw(QPainter& g) override;

private:
    const QImage* img;
};
