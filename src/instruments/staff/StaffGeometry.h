// Strumvalen Guitar - where the staff's positions lie on its canvas.
#pragma once

/// The staff's vertical geometry: the staff computes it from its clef, its accepted range and its height; the
/// pointer, the drawing and the chord layout read it. Staff positions count letters, 7 per octave (C4 = 35);
/// y grows downward, `vertIncr` pixels per staff position, so staff lines lie 2 * `vertIncr` apart.
struct StaffGeometry {
    int highestSP = 0;    // the highest staff position the pointer reaches
    int lowestSP = 0;     // the lowest, at y = bottomY
    int highestLine = 0;  // staff position of the top line
    int lowestLine = 0;   // and of the bottom line
    int highestLineY = 0; // their y
    int lowestLineY = 0;  //
    int vertIncr = 4;     // pixels per staff position
    int bottomY = 0;      // y of lowestSP
    int yRange = 0;       // pixels from lowestSP up to highestSP

    int spToY(int sp) const { return bottomY - (sp - lowestSP) * vertIncr; }
};
