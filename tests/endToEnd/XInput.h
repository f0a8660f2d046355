// Strumvalen Guitar tests - real pointer and keyboard input through the X server.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

/// Sends input the way a student makes it: through the X server with xdotool, so the program receives real
/// events, held during its pauses like any other input. Each call returns once xdotool has sent its events;
/// the program sees them when its event loop next runs.
namespace XInput {

/// Runs xdotool with `arguments`; false when it could not run or failed.
bool xdotool(const QStringList& arguments);

/// Moves the pointer to `screenPoint`.
bool moveTo(QPoint screenPoint);

/// Presses and releases `button` (1 left, 3 right) where the pointer is.
bool click(int button = 1);

/// Presses or releases `button` where the pointer is.
bool press(int button = 1);
bool release(int button = 1);

/// Holds or lets go of a key by its X name ("shift", "Up", "Return").
bool keyDown(const QString& name);
bool keyUp(const QString& name);
bool key(const QString& name);

} // namespace XInput
