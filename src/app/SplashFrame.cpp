/*
 * Wraps one picture canvas in a window that cannot be resized and decides what its close button
 * does. Each constructor builds a canvas, sets its flags and ends in `commonInit`, which must have
 * run before `enableCatchMice` can reach the canvas.
 */
#include "app/SplashFrame.h"

#include "app/SplashCanvas.h"
#include "app/StrumvalenMain.h"

#include <QCloseEvent>
#include <QVBoxLayout>

SplashFrame::SplashFrame(const QString& title, int width, int height, StrumvalenMain& control, const QString& picture)
    : showEmAll(true), wereNumberOne(false), vm(control) {
    setWindowTitle(title);
    commonInit(new SplashCanvas(width, height, vm, *this, picture));
}

SplashFrame::SplashFrame(const QString& title, int width, int height, StrumvalenMain& control, const QString& picture,
                         bool emAll)
    : showEmAll(emAll), wereNumberOne(false), vm(control) {
    setWindowTitle(title);
    auto* canvas = new SplashCanvas(width, height, vm, *this, picture);
    canvas->showEmAll = emAll;
    canvas->catchMice = true;
    commonInit(canvas);
}

SplashFrame::SplashFrame(const QString& title, int, int, StrumvalenMain& control, const QString& picture, bool emAll,
                         bool numberOne)
    : showEmAll(emAll), wereNumberOne(numberOne), vm(control) {
    setWindowTitle(title);
    auto* canvas = new SplashCanvas(200, 200, vm, *this, picture);
    canvas->showEmAll = emAll;
    canvas->wereNumberOne = numberOne;
    commonInit(canvas);
}

void SplashFrame::enableCatchMice() {
    sc->enableCatchMice();
}

void SplashFrame::closeEvent(QCloseEvent* event) {
    // The window hides itself (or, on the splash, refuses): it is never destroyed while the program runs.
    event->ignore();
    // The splash stays visible here because `StrumvalenMain::run` brings up the main windows only
    // if it still finds the splash showing.
    if (wereNumberOne)
        return;
    setVisible(false);
    if (showEmAll)
        vm.showAll();
}

void SplashFrame::commonInit(SplashCanvas* canvas) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas);
    // The window takes its size from the canvas's size hint, so the width and height given to the
    // canvas settle the whole window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    sc = canvas;
}
