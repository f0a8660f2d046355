// Strumvalen Guitar - a piece of the user's input, made safe to echo in a command tool's answer line.
#pragma once

#include <string>
#include <string_view>

/// Quotes what a user typed for an error line: the first `MAX_CHARACTERS` characters between single quotes,
/// followed by "..." when there was more. Control characters (C0, DEL, C1) and bytes that are not UTF-8 are
/// written as escapes (`\x1b`, `\u009b`) and a backslash as `\\`, so a NUL cannot cut the line short, a
/// terminal escape sequence is shown rather than obeyed, and a huge word is not echoed whole. Valid UTF-8
/// text passes unchanged and is never cut inside a character.
class QuotedInput {
public:
    static constexpr std::size_t MAX_CHARACTERS = 40;

    static std::string quote(std::string_view input);
};
