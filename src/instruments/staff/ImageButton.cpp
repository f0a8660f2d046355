#include "instruments/staff/ImageButton.h"

#include "global/AppClass.h"
#include "global/DoActionIF.h"

#include <QPainter>
#include <QPalette>

namespace {

// The picture in shades of grey, its transparency kept.
QImage greyed(const QImage& picture) {
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < grey.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(row));
        for (int col = 0; col < grey.width(); ++col) {
            const int level = qGray(line[col]);
            line[col] = qRgba(level, level, level, qAlpha(line[col]));
        }
    }
    return grey;
}

} // namespace

ImageButton::ImageButton(const QString& text, const QImage* picture, bool set, QSize size)
    : ImageButton(text, QString(), picture, true, set, size, false, false) {}

ImageButton::ImageButton(const QString& text, const QString& upText, const QImage* picture, bool set, QSize size)
    : ImageButton(text, upText, picture, true, set, size, false, true) {}

ImageButton::ImageButton(const QString& text, const QImage* picture, bool set, QSize size, bool toggle)
    : ImageButton(text, QString(), picture, true, set, size, toggle, false) {}

ImageButton::ImageButton(const QString& text, const QImage* picture, bool fixed, bool set, QSize size)
    : ImageButton(text, QString(), picture, fixed, set, size, false, false) {}

ImageButton::ImageButton(const QString& text, const QString& upText, const QImage* picture, bool fixed, bool set,
                         QSize size, bool toggle, bool mouseUp)
    : buttonImage(picture), isSet(set), fixedSize(fixed), dim(size), label(text), upLabel(upText), mouseUpType(mouseUp),
      toggleType(toggle) {
    QPalette white = palette();
    white.setColor(QPalette::Window, AppClass::WHITE);
    setPalette(white);
    if (fixedSize) {
        setFixedSize(dim);
    } else if (buttonImage && !buttonImage->isNull()) {
        // Room for the picture and the bevel, until a layout decides otherwise.
        resize(buttonImage->width() + 3, buttonImage->height() + 3);
    } else {
        resize(dim);
    }
    redraw();
}

void ImageButton::setSetPicture(const QImage* picture) {
    setImage = picture;
    redraw();
}

const QImage* ImageButton::shownPicture() const {
    return isSet && setImage && !setImage->isNull() ? setImage : buttonImage;
}

void ImageButton::setState(bool b) {
    if (isSet == b)
        return;
    isSet = b;
    redraw();
}

void ImageButton::doDisable() {
    if (isDisabled)
        return;
    isDisabled = true;
    redraw();
}

void ImageButton::doEnable() {
    if (!isDisabled)
        return;
    isDisabled = false;
    redraw();
}

QSize ImageButton::getSize() const {
    return fixedSize ? dim : size();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, backBuffer);
}

void ImageButton::resizeEvent(QResizeEvent*) {
    if (backBuffer.size() != getSize())
        redraw();
}

void ImageButton::mousePressEvent(QMouseEvent*) {
    if (isDisabled)
        return;
    // The button shows pressed before the receiver runs, so a receiver that keeps a group of buttons
    // with one pressed sees this one set already.
    isSet = toggleType ? !isSet : true;
    redraw();
    if (actionGuy)
        actionGuy->doAction(label);
}

void ImageButton::mouseReleaseEvent(QMouseEvent*) {
    if (!mouseUpType || isDisabled)
        return;
    if (actionGuy)
        actionGuy->doAction(upLabel);
    isSet = false;
    redraw();
}

void ImageButton::redraw() {
    const QSize area = getSize();
    if (backBuffer.size() != area)
        backBuffer = QImage(area, QImage::Format_RGB32);
    if (!backBuffer.isNull()) {
        QPainter g(&backBuffer);
        drawBevelAndPicture(g, area.width(), area.height());
    }
    update();
}

// Pixel coordinates: (0, 0) is the top-left pixel, (w - 1, h - 1) the bottom-right one; lines include both
// end points.
void ImageButton::drawBevelAndPicture(QPainter& g, int w, int h) const {
    g.fillRect(0, 0, w, h, isSet ? AppClass::ALMOST_WHITE : AppClass::WHITE);

    g.setPen(isSet ? AppClass::DARK_SHADOW : AppClass::LIGHT_SHADOW);
    g.drawLine(0, 0, w - 1, 0);
    g.drawLine(0, 0, 0, h - 1);

    int x = 1;
    int y = 1;
    if (isSet) {
        g.setPen(AppClass::DARK_SHADOW);
        g.drawLine(1, 1, w - 2, 1);
        g.drawLine(1, 1, 1, h - 2);
        x = 2;
        y = 2;
    }

    if (const QImage* picture = shownPicture(); picture && !picture->isNull()) {
        const int ox = (w - 3 - picture->width()) / 2;
        const int oy = (h - 3 - picture->height()) / 2;
        if (ox > 0)
            x += ox;
        if (oy > 0)
            y += oy;
        drawPicture(g, *picture, x, y);
    }

    if (isSet) {
        g.setPen(AppClass::LIGHT_SHADOW);
    } else {
        g.setPen(AppClass::DARK_SHADOW);
        g.drawLine(1, h - 2, w - 2, h - 2);
        g.drawLine(w - 2, 1, w - 2, h - 2);
    }
    g.drawLine(1, h - 1, w - 1, h - 1);
    g.drawLine(w - 1, 1, w - 1, h - 1);
}

void ImageButton::drawPicture(QPainter& g, const QImage& picture, int x, int y) const {
    // The pictures are drawn on light faces of their own: multiplied onto the button's face, their light parts
    // take its colour, so a set button's darker face shows through and their ink stays as it is.
    g.save();
    g.setCompositionMode(QPainter::CompositionMode_Multiply);
    if (isDisabled) {
        // Greyed as a desktop button is: the picture without its colours, faint.
        g.setOpacity(0.35);
        g.drawImage(x, y, greyed(picture));
    } else {
        g.drawImage(x, y, picture);
    }
    g.restore();
}
