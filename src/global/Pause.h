// Strumvalen Guitar - the one pause every part of the program uses.
#pragma once

#include <QtGlobal>

class Clock;

/// Pauses between sounds, during start-up and before the program ends. Windows keep painting; the
/// student's clicks, keys and menu choices wait and arrive, in order, when the pause is over.
///
/// A pause never nests: while one runs, timers still fire, and a sequence started from such a timer
/// must not begin its own pauses inside ours. Timer-driven sequences ask `isPausing()` and wait their turn.
class Pause {
public:
    /// Lets `ms` milliseconds pass on the current clock.
    static void pause(int ms);
    /// The same, for a sequence the student may stop: the pause ends early when Escape is pressed in one of
    /// the program's windows, and answers true then. Every other input stays held as in `pause`; the Escape
    /// itself is also delivered afterwards, in its turn.
    static bool pauseUnlessEscaped(int ms);

    /// True while a pause is in progress.
    static bool isPausing();

    /// Milliseconds since the epoch on the current clock.
    static qint64 currentTimeMillis();

    /// The clock in use; the system clock unless a test installed another.
    static Clock& clock();

    /// Installs `clock` (not owned) for tests; nullptr restores the system clock.
    static void setClock(Clock* clock);
};
