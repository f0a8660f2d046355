// Strumvalen Guitar - commands sent as label texts.
#pragma once

#include <QString>

/// Receives a command as its label text ("Play All", "Show Lesson", ...). Picture buttons, the staff's
/// buttons and the key-signature picker send their commands to a mode or to the staff through it.
class DoActionIF {
public:
    virtual ~DoActionIF() = default;
    virtual void doAction(const QString& command) = 0;
};
