/*
 * Gives the base canvas its Explore.gif picture at the requested size.
 */
#include "modes/CalculatorModeCanvas.h"

CalculatorModeCanvas::CalculatorModeCanvas(int width, int height)
    : GuessFretModeCanvas(width, height, QStringLiteral("images/modes/Explore.gif")) {}
