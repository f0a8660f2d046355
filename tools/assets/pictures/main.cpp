// Strumvalen Guitar asset generator - writes every picture the program reads.
//
//   pictureGenerator IMAGES_FOLDER [--preview FOLDER] [--font EMMENTALER_OTF]
//
// IMAGES_FOLDER receives nz/, s32a/ and modes/. --preview also writes PNG proofs (each photograph with its note
// spots, the glyphs on a staff) for a person to look at. The Emmentaler font defaults to the one CMake found.
#include "PictureSet.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString output, preview, font = QStringLiteral(STRUMVALEN_EMMENTALER);
    bool understood = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc)
            preview = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc)
            font = QString::fromLocal8Bit(argv[++i]);
        else if (output.isEmpty() && argv[i][0] != '-')
            output = QString::fromLocal8Bit(argv[i]);
        else
            understood = false;
    }
    if (!understood || output.isEmpty()) {
        std::fprintf(stderr, "usage: %s IMAGES_FOLDER [--preview FOLDER] [--font EMMENTALER_OTF]\n", argv[0]);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    pictureAssets::PictureSet pictures(output, font);
    const int written = pictures.writeAll();
    if (written < 0)
        return 1;
    if (!preview.isEmpty() && !pictures.writePreviews(preview))
        return 1;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("pictureGenerator: %d pictures in %s (%.1f s)\n", written, qPrintable(output), took.count());
    return 0;
}
