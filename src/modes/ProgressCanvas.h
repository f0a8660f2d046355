// Strumvalen Guitar - the quiz window's progress bar.
#pragma once

#include "modes/PictureCanvas.h"

/// A bar filled from the left in proportion to progress / maximum, on white inside a black outline.
class ProgressCanvas : public PictureCanvas {
    Q_OBJECT
public:
    ProgressCanvas(int width, int height);

    void setProgress(int progress, int maximum);

    /// The width in pixels of the filled part for the values last set.
    int barWidth() const;

protected:
    void draw(QPainter& g) override;

private:
    int progress = 0;
    int maxProgress = 1;
};
