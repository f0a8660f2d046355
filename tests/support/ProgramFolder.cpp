/*
 * Points STRUMVALEN_CODEBASE at a temporary folder and puts the earlier state back on destruction.
 * The variable belongs to the whole process, so nested fixtures have to end in reverse order of
 * creation.
 */
#include "support/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

ProgramFolder::ProgramFolder()
    : previousCodeBase(qgetenv("STRUMVALEN_CODEBASE")), hadCodeBase(qEnvironmentVariableIsSet("STRUMVALEN_CODEBASE")) {
    qputenv("STRUMVALEN_CODEBASE", dir.path().toLocal8Bit());
}

ProgramFolder::~ProgramFolder() {
    // An unset variable and an empty one both read as empty bytes, so the flag decides between
    // restoring and removing.
    if (hadCodeBase)
        qputenv("STRUMVALEN_CODEBASE", previousCodeBase);
    else
        qunsetenv("STRUMVALEN_CODEBASE");
}

QString ProgramFolder::path() const {
    return dir.path() + QLatin1Char('/');
}

void ProgramFolder::write(const QString& name, const QByteArray& bytes) const {
    const QString target = path() + name;
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void ProgramFolder::copyProgramData() const {
    const QString source = qEnvironmentVariable("STRUMVALEN_TEST_DATA");
    for (const QString& sub : {QStringLiteral("images"), QStringLiteral("samples")}) {
        QDirIterator it(source + QLatin1Char('/') + sub, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Relative to source, not to sub, so "images/nz/x.gif" keeps its "images/" in the
            // copy.
            const QString relative = QDir(source).relativeFilePath(file);
            QDir().mkpath(QFileInfo(path() + relative).path());
            // QFile::copy does not overwrite, so a file the test wrote earlier under this name
            // stays.
            QFile::copy(file, path() + relative);
        }
    }
}
