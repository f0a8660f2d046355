/*
 * Reads the time from Qt, and pauses by running a local event loop that a precise single-shot
 * timer quits.
 */
#include "global/SystemClock.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

qint64 SystemClock::currentTimeMillis() const {
    return QDateTime::currentMSecsSinceEpoch();
}

void SystemClock::sleep(int ms) {
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool SystemClock::sleepUnless(int ms, const std::function<bool()>& stop) {
    QEventLoop loop;
    bool stopped = false;
    QTimer::singleShot(qMax(0, ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QTimer poll;
    // A true answer quits the loop early; the first question comes after one poll interval, so a
    // shorter pause normally returns false unasked.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (stop()) {
            stopped = true;
            loop.quit();
        }
    });
    poll.start(STOP_POLL_MS);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return stopped;
}
