// Strumvalen Guitar - staffPreviews FOLDER [PROGRAM_FOLDER]: writes pictures of the staff's window into FOLDER
// (see StaffPreviews.h). The program's pictures come from PROGRAM_FOLDER, by default the build's program folder.
// The window is drawn on the offscreen platform in the tests' font, so the pictures are those the tests see.
#include "StaffPreviews.h"

#include "global/AppClass.h"

#include <QApplication>
#include <QFont>

#include <cstdio>

namespace {

void setDefault(const char* name, const QByteArray& value) {
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: staffPreviews FOLDER [PROGRAM_FOLDER]\n");
        return 2;
    }
    qputenv("STRUMVALEN_CODEBASE", argc == 3 ? QByteArray(argv[2]) : QByteArrayLiteral(STRUMVALEN_PROGRAM_DIR));
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    const AppClass locator(nullptr, false);

    const QStringList failed = StaffPreviews::write(QString::fromLocal8Bit(argv[1]));
    for (const QString& file : failed)
        std::fprintf(stderr, "staffPreviews: could not write %s\n", qUtf8Printable(file));
    return failed.isEmpty() ? 0 : 1;
}
