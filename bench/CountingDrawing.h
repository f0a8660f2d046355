// Strumvalen Guitar benchmarks - a fretboard drawing that draws nothing.
#pragma once

#include "instruments/common/FrettedDrawing.h"

/// Draws nothing; counts the marker calls so the work cannot be left out.
class CountingDrawing : public FrettedDrawing {
public:
    void drawGuitar() override {}
    void draw(const GuitarNoteOcc&) override { ++calls; }
    void erase(const GuitarNoteOcc&) override { ++calls; }
    void drawMouse(const GuitarNoteOcc&) override { ++calls; }
    void eraseMouse(const GuitarNoteOcc&) override { ++calls; }
    void drawBetween(const GuitarNoteOcc&, const GuitarNoteOcc&, const QColor&) override {}
    void eraseBetween(const GuitarNoteOcc&, const GuitarNoteOcc&) override {}
    void drawRange(int, int) override {}
    void updateRange() override {}
    void eraseDisplayedRange() override {}
    void setSize(const QString&) override {}
    void setHand(const QString&) override {}
    void pointToStringFretPoint(int x, int y, InputType, StringFret& stringFret) override { stringFret = {x, y}; }
    void drawNeedClick(bool) override {}

    long calls = 0;
};
