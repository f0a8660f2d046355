/*
 * Paints the splash picture and links it to the start of the program. When the canvas has the
 * leading role, pictureComplete reports to the controller, and until then a waiting notice is
 * painted and mouse presses are ignored.
 */
#include "app/SplashCanvas.h"

#include "app/SplashFrame.h"
#include "app/StrumvalenMain.h"
#include "global/AppClass.h"

#include <QFontMetrics>
#include <QPainter>

SplashCanvas::SplashCanvas(int width, int height, StrumvalenMain& control, SplashFrame& frame, const QString& picture)
    : QWidget(&frame), dim(width, height), vm(control), sf(frame) {
    if (!picture.isEmpty())
        splashImage = AppClass::getImage(picture);
    setFixedSize(dim);
}

void SplashCanvas::pictureComplete() {
    // Without the leading role the canvas only repaints and reports nothing.
    if (!wereNumberOne) {
        update();
        return;
    }
    if (saySplashUp)
        return;
    // The flag is set before the controller is called, so a call to pictureComplete from within
    // splashUp returns early and does not report twice.
    saySplashUp = true;
    update();
    vm.splashUp();
}

void SplashCanvas::paintEvent(QPaintEvent*) {
    if (!splashImage)
        return;
    QPainter painter(this);
    if (wereNumberOne && !saySplashUp) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(10);
        painter.setFont(font);
        painter.setPen(AppClass::NOTICE_WAIT);
        // A text 150 pixels wide would start at x = (200 - 150) / 2 = 25.
        const QString text = QStringLiteral("...Initializing, Please Wait...");
        // Centred on the splash's width of 200, whatever this canvas measures.
        painter.drawText((200 - QFontMetrics(font).horizontalAdvance(text)) / 2, 100, text);
    }
    // The picture is drawn last, so it covers the notice where they overlap.
    if (!splashImage->isNull())
        painter.drawImage(0, 0, *splashImage);
}

void SplashCanvas::mousePressEvent(QMouseEvent*) {
    if (wereNumberOne && !saySplashUp)
        return;
    if (!catchMice)
        return;
    sf.setVisible(false);
    if (showEmAll)
        vm.showAll();
}
