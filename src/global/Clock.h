// Strumvalen Guitar - the program's sense of time, behind a seam so tests never wait.
#pragma once

#include <QtGlobal>

#include <functional>

/// Where the program reads the time and spends its pauses. The real clock keeps the windows painting
/// while input is held; a test clock only advances its counter.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the epoch.
    virtual qint64 currentTimeMillis() const = 0;

    /// Lets `ms` milliseconds pass.
    virtual void sleep(int ms) = 0;

    /// Lets up to `ms` milliseconds pass, ending early once `stop` answers true; true when it did. The real
    /// clock asks `stop` every few milliseconds; this one only at the end.
    virtual bool sleepUnless(int ms, const std::function<bool()>& stop) {
        sleep(ms);
        return stop();
    }
};
