#include "modes/ExploreMusicModeCanvas.h"

ExploreMusicModeCanvas::ExploreMusicModeCanvas(int width, int height)
    : GuessFretModeCanvas(width, height, QStringLiteral("images/modes/Explore.gif")) {}
