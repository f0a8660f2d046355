// Strumvalen Guitar - an interval's name drawn from quality and digit pictures.
#pragma once

#include "modes/PictureCanvas.h"

#include <QColor>
#include <QString>

#include <array>

class Interval;

/// Shows an interval's name ("M10") on white inside a black outline: the quality picture, then the
/// interval number's digits. A splash colour, while one is set, fills the canvas instead and hides the
/// name, which is how a wrong answer flashes; whoever sets it clears it again.
class IntervalCanvas : public PictureCanvas {
    Q_OBJECT
public:
    static constexpr int nameStart = 0;   // diminished, minor, major, perfect, augmented
    static constexpr int numberStart = 5; // the digits 0 to 9
    static constexpr int NUM_PICTURES = 15;

    static const std::array<QString, NUM_PICTURES>& pictureNames();

    IntervalCanvas(int width, int height);

    /// Shows the interval's quality and number. A quality without a picture (doubly diminished and
    /// beyond) keeps the quality picture shown before.
    void setInterval(const Interval& interval);
    void clearInterval();

    /// Fills the canvas with `colour` until it is cleared; an invalid colour clears it.
    void splashColor(const QColor& colour);
    void clearSplashColor() { splashColor(QColor()); }

protected:
    void draw(QPainter& g) override;

private:
    const QImage* picture(int index) const;

    std::array<const QImage*, NUM_PICTURES> img{};
    bool intervalIsValid = false;
    QColor splash; // invalid while there is no splash
    int intSpecNameIndex = nameStart;
    int intGenSizeIndex1 = numberStart;
    int intGenSizeIndex2 = numberStart;
    int intGenSize = 0;
};
