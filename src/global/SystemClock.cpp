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
