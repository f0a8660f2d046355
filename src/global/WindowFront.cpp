/*
 * Makes a window visible before raising it, then freezes its current size.
 */
#include "global/WindowFront.h"

#include <QWidget>

void WindowFront::show(QWidget* window) {
    window->setVisible(true);
    raise(window);
}

void WindowFront::raise(QWidget* window) {
    window->raise();
    window->setFixedSize(window->size());
}
