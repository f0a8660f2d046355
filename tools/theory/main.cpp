// Strumvalen Guitar - checks spellings by hand or from scripts: one command a line on standard input, one answer
// a line on standard output, each sent at once so a script can talk to it line by line.
#include "TheoryCommand.h"

#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::cout << TheoryCommand::answer(line) << '\n' << std::flush;
    }
    return 0;
}
