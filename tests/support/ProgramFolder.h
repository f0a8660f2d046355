// Strumvalen Guitar tests - a private program folder for one test.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

/// A temporary folder that stands in for the program's folder: STRUMVALEN_CODEBASE points at it for the
/// fixture's lifetime, so the test reads its own pictures and sounds and writes users/ where nobody minds.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    /// The folder, ending in '/'.
    QString path() const;

    /// Writes `bytes` to the resource `name` ("images/nz/x.gif"), making its folders.
    void write(const QString& name, const QByteArray& bytes) const;

    /// Copies the built program's data (images/, samples/) into the folder.
    void copyProgramData() const;

private:
    QTemporaryDir dir;
    QByteArray previousCodeBase;
    bool hadCodeBase;
};
