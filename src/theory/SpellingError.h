// Strumvalen Guitar - the refusal to spell a note that would need three accidentals.
#pragma once

#include <stdexcept>
#include <string>

/// Thrown when stacking an interval on a note lands on a letter that cannot reach the pitch with at most two
/// sharps or flats (a diminished fifth above C double flat, a whole-tone scale on E sharp). The program only
/// builds scales and chords that stay within two accidentals; the refusal keeps any other caller from reading
/// past the spelling table.
class SpellingError : public std::domain_error {
public:
    explicit SpellingError(const std::string& what) : std::domain_error(what) {}
};
