/*
 * Turns pointer events seen by the application into wake-ups of the sound engine, and lets every
 * event travel on to its target.
 */
#include "global/sound/PointerWatch.h"

#include "global/sound/SoundEngine.h"

#include <QCoreApplication>
#include <QEvent>

PointerWatch::PointerWatch(SoundEngine& engine) : m_engine(engine) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

PointerWatch::~PointerWatch() {
    // The application object may already be gone here; then there is no filter left to remove.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool PointerWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::MouseButtonPress:
        m_engine.wake();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
