#include "global/Pause.h"

#include "global/EscapeKey.h"
#include "global/SystemClock.h"

namespace {

SystemClock systemClock;
Clock* currentClock = &systemClock;
bool pausing = false;

} // namespace

void Pause::pause(int ms) {
    // A pause asked for while another runs (from a timer that fired meanwhile) simply takes its time
    // inside the outer one; it must not end the outer pause early nor hold input twice.
    const bool outer = !pausing;
    pausing = true;
    currentClock->sleep(ms);
    if (outer)
        pausing = false;
}

bool Pause::pauseUnlessEscaped(int ms) {
    const bool outer = !pausing;
    pausing = true;
    const bool escaped = currentClock->sleepUnless(ms, &EscapeKey::isDown);
    if (outer)
        pausing = false;
    return escaped;
}

bool Pause::isPausing() {
    return pausing;
}

qint64 Pause::currentTimeMillis() {
    return currentClock->currentTimeMillis();
}

Clock& Pause::clock() {
    return *currentClock;
}

void Pause::setClock(Clock* clock) {
    currentClock = clock ? clock : &systemClock;
}
