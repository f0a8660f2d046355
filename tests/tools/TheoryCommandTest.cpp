// Strumvalen Guitar - the theory tool's answers to input no script should send: one whole, bounded line each.
#include "TheoryCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(TheoryCommandTest, AWrongWordIsQuotedWholeButBounded) {
    struct Row {
        const char* name;
        // A std::string, so that the NUL in the first row and the text after it reach the tool.
        std::string line;
        std::string answer;
    };
    // An unknown command is quoted up to the first space, so the C after "red" does not appear.
    // The digits of the huge scale type fit no integer type, yet the answer is the ordinary range
    // message.
    const Row rows[] = {
        {"a NUL inside a note", "note C\0D"s,
         "error: not a note: 'C\\x00D' (a name such as C, Cs, Bff, optionally an octave 0-9)"},
        {"an escape sequence as the command", "\x1b[31mred C"s,
         "error: unknown command '\\x1b[31mred' (commands: note, interval, scale, chord, key, truetonic)"},
        {"a huge scale type", "scale C " + std::string(10'000'000, '7'),
         "error: scale type must be 0..15, not '" + std::string(40, '7') + "'..."},
        {"a huge note", "key " + std::string(10'000'000, 'C'),
         "error: not a note: '" + std::string(40, 'C') + "'... (a name such as C, Cs, Bff, optionally an octave 0-9)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The whole line is compared, so the hint after a shortened quote must still be there.
        EXPECT_EQ(TheoryCommand::answer(row.line), row.answer);
    }
}

} // namespace
