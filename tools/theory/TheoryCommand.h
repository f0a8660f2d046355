// Strumvalen Guitar - the commands of the theory tool, one line in, one line out.
#pragma once

#include <string>

/// Answers one command line of the theory tool (`note`, `interval`, `scale`, `chord`, `key`, `truetonic`) with
/// exactly one line of text; a malformed command or a spelling beyond two accidentals answers a line starting
/// "error:". Notes are written as spelled-note names with an optional octave digit: C, Cs, Bff, Cs4; `interval`
/// takes two notes with an octave or two without. An error line quotes at most the first 40 characters of a
/// wrong word, with control characters escaped.
class TheoryCommand {
public:
    static std::string answer(const std::string& line);
};
