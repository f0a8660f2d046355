// Strumvalen Guitar - the banner picture at the top of a mode window.
#pragma once

#include "modes/PictureCanvas.h"

#include <QString>

/// Shows the mode's banner picture at its top-left corner. The window shrinks it to no height to hide the
/// banner and gives it its height back to show it again (`setDim`).
class NoteQuizModeCanvas : public PictureCanvas {
    Q_OBJECT
public:
    NoteQuizModeCanvas(int width, int height, const QString& imageFile);

protected:
    void draw(QPainter& g) override;

private:
    const QImage* img;
};
