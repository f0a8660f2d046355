// Strumvalen Guitar - a piece of the user's input, made safe to echo in a command tool's answer line.
#include "common/QuotedInput.h"

#include <array>
#include <cstdint>

namespace {

/// The length of the well-formed UTF-8 sequence starting `text`, or 0 when its first byte starts none
/// (a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF, a cut sequence).
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(text[i]);
    };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    // The second byte's range is narrower after some leads: that is what rules out overlong forms,
    // surrogates and values past U+10FFFF.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xbf;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : low;
        high = lead == 0xed ? 0x9f : high;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : low;
        high = lead == 0xf4 ? 0x8f : high;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; i++) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) {
            return 0;
        }
    }
    return length;
}

std::string hexEscape(const char* prefix, unsigned value, int digits) {
    static constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string text(prefix);
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += hex[(value >> static_cast<unsigned>(shift)) & 0xfu];
    }
    return text;
}

/// One character of the input as it is echoed.
std::string echoed(std::string_view character) {
    const auto lead = static_cast<std::uint8_t>(character[0]);
    if (character.size() == 1) {
        if (lead == '\\') {
            return "\\\\";
        }
        if (lead < 0x20 || lead == 0x7f) {
            return hexEscape("\\x", lead, 2);
        }
        return std::string(character);
    }
    // C1 controls are U+0080..U+009F, two bytes starting 0xc2; U+009B alone can start a terminal sequence.
    const auto second = static_cast<std::uint8_t>(character[1]);
    if (lead == 0xc2 && second < 0xa0) {
        return hexEscape("\\u", second, 4);
    }
    return std::string(character);
}

} // namespace

std::string QuotedInput::quote(std::string_view input) {
    std::string text = "'";
    std::size_t at = 0;
    for (std::size_t characters = 0; at < input.size() && characters < MAX_CHARACTERS; characters++) {
        const std::size_t length = sequenceLength(input.substr(at));
        if (length == 0) {
            text += hexEscape("\\x", static_cast<std::uint8_t>(input[at]), 2);
            at++;
        } else {
            text += echoed(input.substr(at, length));
            at += length;
        }
    }
    text += '\'';
    if (at < input.size()) {
        text += "...";
    }
    return text;
}
