// Strumvalen Guitar - echoing the user's input in a tool's answer line: escaped, bounded, never cut mid-character.
#include "common/QuotedInput.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(QuotedInputTest, ControlCharactersAndBrokenTextAreEscaped) {
    struct Row {
        const char* name;
        // A std::string, because a plain C string would end at the NUL that one of the rows
        // contains.
        std::string input;
        std::string quoted;
    };
    const Row rows[] = {
        {"plain text", "C10", "'C10'"},
        {"a NUL keeps what follows", "C\0D"s, "'C\\x00D'"},
        {"a terminal escape sequence is shown, not sent", "\x1b[2J\x1b]0;x\x07", "'\\x1b[2J\\x1b]0;x\\x07'"},
        {"DEL", "a\x7f", "'a\\x7f'"},
        {"a backslash stays unambiguous", "a\\x00", "'a\\\\x00'"},
        {"UTF-8 letters pass", "Cé♯", "'Cé♯'"},
        {"the one-byte terminal introducer of C1",
         "\xc2\x9b"
         "2J",
         "'\\u009b2J'"},
        {"a stray byte", "C\xff", "'C\\xff'"},
        {"a sequence cut short", "C\xc3", "'C\\xc3'"},
        {"an overlong slash", "\xc0\xaf", "'\\xc0\\xaf'"},
        {"a surrogate", "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
        {"nothing", "", "''"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QuotedInput::quote(row.input), row.quoted);
    }
}

TEST(QuotedInputTest, OnlyTheFirstFortyCharactersAreQuoted) {
    // The limit is tested on both sides: 40 characters come back unmarked, and the 41st brings the
    // dots after the closing quote.
    EXPECT_EQ(QuotedInput::quote(std::string(40, 'x')), "'" + std::string(40, 'x') + "'");
    EXPECT_EQ(QuotedInput::quote(std::string(41, 'x')), "'" + std::string(40, 'x') + "'...");
    EXPECT_EQ(QuotedInput::quote(std::string(10'000'000, 'x')), "'" + std::string(40, 'x') + "'...");

    // Characters, not bytes: forty two-byte letters are kept whole.
    std::string letters;
    for (int i = 0; i < 41; i++) {
        letters += "é";
    }
    // Forty letters of two bytes each make the 80 bytes kept here. A limit counted in bytes would
    // have kept only twenty letters.
    EXPECT_EQ(QuotedInput::quote(letters), "'" + letters.substr(0, 80) + "'...");
}

} // namespace
