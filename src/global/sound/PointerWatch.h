// Strumvalen Guitar - the pointer over the program's windows keeps the sound device ready.
#pragma once

#include <QObject>

class SoundEngine;

/// Watches every event of the application for the pointer entering or moving over one of its windows, or a
/// button pressed there, and wakes the sound engine, so that the device is open by the time a press asks for a
/// sound. Installed on the application; the engine must outlive it.
class PointerWatch : public QObject {
public:
    explicit PointerWatch(SoundEngine& engine);
    ~PointerWatch() override;
    PointerWatch(const PointerWatch&) = delete;
    PointerWatch& operator=(const PointerWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SoundEngine& m_engine;
};
