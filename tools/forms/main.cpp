// Strumvalen Guitar - lists and checks chord fingerings and scale forms from a shell: one command a line on
// standard input, one answer a line on standard output, each sent at once so a script can talk to it line by line.
#include "FormsCommand.h"

#include <QApplication>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    // The fretboard is built without a window; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::ios::sync_with_stdio(false);
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::cout << FormsCommand::answer(line) << '\n' << std::flush;
    }
    return 0;
}
