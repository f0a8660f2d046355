// Strumvalen Guitar - the banner of the Explore Music window.
#pragma once

#include "modes/NoteQuizModeCanvas.h"

/// The Explore Music banner, "images/modes/Explore.gif", drawn like every mode's banner.
class ExploreMusicModeCanvas : public NoteQuizModeCanvas {
    Q_OBJECT
public:
    ExploreMusicModeCanvas(int width, int height);

    QSize getMinimumSize() const { return dim; }
};
