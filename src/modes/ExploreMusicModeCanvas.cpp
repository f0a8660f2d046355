/*
 * Hands the size and the banner's path to the base class, which does the rest.
 */
#include "modes/ExploreMusicModeCanvas.h"

ExploreMusicModeCanvas::ExploreMusicModeCanvas(int width, int height)
    : NoteQuizModeCanvas(width, height, QStringLiteral("images/modes/Explore.gif")) {}
