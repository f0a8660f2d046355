// Strumvalen Guitar tests - a second process killed without warning, as a crash or a power cut would end it.
#pragma once

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

/// Starts `program` with `arguments`, waits for its first output, lets it work `pauseMs` more and kills it. What it
/// printed; an empty result with a test failure when it did not start, print or die of the kill.
inline QByteArray runAndKill(const QString& program, const QStringList& arguments, unsigned long pauseMs) {
    QProcess worker;
    worker.start(program, arguments);
    if (!worker.waitForStarted() || !worker.waitForReadyRead(60'000)) {
        ADD_FAILURE() << "the worker did not start working: " << worker.readAllStandardError().toStdString();
        return {};
    }
    QThread::msleep(pauseMs);
    worker.kill();
    worker.waitForFinished();
    if (worker.exitStatus() != QProcess::CrashExit)
        ADD_FAILURE() << "the worker ended before the kill: " << worker.readAllStandardError().toStdString();
    return worker.readAllStandardOutput();
}
