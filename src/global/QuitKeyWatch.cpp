#include "global/QuitKeyWatch.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace {

// Menus and tooltips are windows of their own that never hold the keyboard's shortcuts.
bool isPopup(const QWidget& widget) {
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
}

// The window whose shortcuts an object takes part in: a menu counts as part of the window it opens from.
const QWidget* owningWindow(const QObject* object) {
    for (; object; object = object->parent()) {
        if (!object->isWidgetType())
            continue;
        const auto* widget = static_cast<const QWidget*>(object);
        if (widget->isWindow() && !isPopup(*widget))
            return widget;
    }
    return nullptr;
}

} // namespace

QuitKeyWatch::QuitKeyWatch(WindowMenus::Send quit) : send(std::move(quit)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool QuitKeyWatch::claimsQuitKey(const QWidget& window) {
    const QKeySequence quit(QKeySequence::Quit);
    // Searching the window's children also finds those of windows it owns (a dialog over a mode window), which
    // have shortcuts of their own.
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        if (shortcut->keys().contains(quit) && owningWindow(shortcut) == &window)
            return true;
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->shortcuts().contains(quit) && owningWindow(action) == &window)
            return true;
    }
    return false;
}

bool QuitKeyWatch::eventFilter(QObject* watched, QEvent* event) {
    // Every showing is looked at, not only the first: a window keeps its claim once given, so a second look
    // adds nothing.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && !isPopup(*window) && !claimsQuitKey(*window))
            WindowMenus::addQuitShortcut(window, send);
    }
    return QObject::eventFilter(watched, event);
}
