// Strumvalen Guitar asset generator - writes every sound of samples/Melkin.
//
//   soundGenerator OUTPUT_FOLDER [SOUNDFONT]
//
// SOUNDFONT defaults to Debian's FluidR3_GM (package fluid-soundfont-gm).
#include "SoundSetMaker.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER [SOUNDFONT]\n";
        // Exit status 2 means a wrong call, 1 a failure while generating.
        return 2;
    }
    const std::string soundFont = argc == 3 ? argv[2] : "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    try {
        const auto start = std::chrono::steady_clock::now();
        // Missing parent folders are created too, and an existing folder is accepted. This comes
        // before makeAll, which writes into it.
        std::filesystem::create_directories(argv[1]);
        soundAssets::SoundSetMaker maker(soundFont, argv[1]);
        const int written = maker.makeAll();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::cout << "soundGenerator: " << written << " sounds in " << argv[1] << " (" << took.count() << " s)\n";
    } catch (const std::exception& error) {
        // Errors go to standard error, so standard output carries only the success line. Files
        // written before the failure are not removed here.
        std::cerr << "soundGenerator: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
