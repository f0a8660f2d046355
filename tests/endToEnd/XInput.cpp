/*
 * Each call starts one xdotool process and blocks the calling thread until it ends, so calls made
 * one after another send their input in that order. The helpers only build arguments and pass on
 * the result of xdotool().
 */
#include "endToEnd/XInput.h"

#include <QProcess>

namespace XInput {

bool xdotool(const QStringList& arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice()); // "search" prints the windows it found
    process.start(QStringLiteral("xdotool"), arguments);
    // A failed start, a crash, a nonzero exit code or outlasting waitForFinished's default 30
    // seconds all give false.
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool moveTo(QPoint screenPoint) {
    return xdotool({QStringLiteral("mousemove"), QString::number(screenPoint.x()), QString::number(screenPoint.y())});
}

bool click(int button) {
    return xdotool({QStringLiteral("click"), QString::number(button)});
}

bool press(int button) {
    return xdotool({QStringLiteral("mousedown"), QString::number(button)});
}

bool release(int button) {
    return xdotool({QStringLiteral("mouseup"), QString::number(button)});
}

bool keyDown(const QString& name) {
    return xdotool({QStringLiteral("keydown"), name});
}

bool keyUp(const QString& name) {
    return xdotool({QStringLiteral("keyup"), name});
}

bool key(const QString& name) {
    return xdotool({QStringLiteral("key"), name});
}

} // namespace XInput
