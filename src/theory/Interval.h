// Strumvalen Guitar - a spelled interval: letter steps, semitones and the quality that follows from both.
#pragma once

#include <array>
#include <string>
#include <string_view>

class Note;

/// A spelled interval. The general interval counts letter steps (`gi` 0 = unison, 1 = second, 7 = octave,
/// compounds allowed), `ri` counts semitones, and the quality `si` (perfect, major, minor, diminished,
/// augmented and their multiples) follows from the two. Scales and chords are lists of the ready-made
/// constants `sP1`..`sP15`; `Note::enharmonicAway` stacks one on a note.
class Interval {
public:
    // Qualities, in rising order.
    static constexpr int QUINTUPLY_DIMINISHED = 0, QUADRUPLY_DIMINISHED = 1, TRIPLY_DIMINISHED = 2,
                         DOUBLY_DIMINISHED = 3, DIMINISHED = 4, MINOR = 5, MAJOR = 6, PERFECT = 7, AUGMENTED = 8,
                         DOUBLY_AUGMENTED = 9, TRIPLY_AUGMENTED = 10, QUADRUPLY_AUGMENTED = 11,
                         QUINTUPLY_AUGMENTED = 12;
    /// The quality of a measured interval whose semitones lie outside every quality of its letter steps: double
    /// accidentals crossing the octave when the second note has no register (B## up to Cbb), or a first note
    /// without register measured against a registered one.
    static constexpr int NO_QUALITY = -1;

    // Named "s", quality, 1-based general interval.
    static const Interval sP1, sA1;
    static const Interval sd2, sm2, sM2, sA2;
    static const Interval sd3, sm3, sM3, sA3;
    static const Interval sd4, sP4, sA4;
    static const Interval sd5, sP5, sA5;
    static const Interval sd6, sm6, sM6, sA6;
    static const Interval sd7, sm7, sM7, sA7;
    static const Interval sd8, sP8, sA8;
    static const Interval sd9, sm9, sM9, sA9;
    static const Interval sd10, sm10, sM10, sA10;
    static const Interval sd11, sP11, sA11;
    static const Interval sd12, sP12, sA12;
    static const Interval sd13, sm13, sM13, sA13;
    static const Interval sd14, sm14, sM14, sA14;
    static const Interval sd15, sP15;

    /// Measures from `first` to `second`. When `second` has no register the interval is taken upward from
    /// `first` within one octave; otherwise both are placed by staff position, the higher one (by staff
    /// position, then by absolute number) is the top, the order of the arguments does not matter and compound
    /// intervals result.
    Interval(const Note& first, const Note& second);

    int getSpecificInterval() const { return si; }
    int getGeneralInterval() const { return gi; }
    /// The number musicians use: 1 unison, 3 third, 8 octave.
    int getGenIntervalNAME() const { return gi + 1; }
    int getSemitonesInInterval() const { return ri; }
    /// Same semitones, letter steps and quality: `sP8` and `sd9` both span 12 semitones and differ.
    bool equals(const Interval& other) const { return ri == other.ri && gi == other.gi && si == other.si; }
    /// Quality text and 1-based general interval ("P5", "m3", "dd7"); the number alone without a quality.
    std::string toString() const;

private:
    static constexpr int PERFECT_TYPE = 0;
    static constexpr int MAJOR_TYPE = 1;

    /// Semitones of the perfect or major interval on each letter step 0..6.
    static constexpr std::array<int, 7> intervalSizes{0, 2, 4, 5, 7, 9, 11};
    /// Quality by deviation -5..+5 from perfect, and -5..+4 from major; index OFFSET_TO_* is deviation 0.
    static constexpr std::array<int, 11> perfectNames{0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12};
    static constexpr std::array<int, 10> majorNames{1, 2, 3, 4, 5, 6, 8, 9, 10, 11};
    static constexpr int OFFSET_TO_PERFECT = 5;
    static constexpr int OFFSET_TO_MAJOR = 5;
    static constexpr std::array<std::string_view, 11> perfStrings{"ddddd", "dddd", "ddd", "dd",   "d",    "P",
                                                                  "A",     "AA",   "AAA", "AAAA", "AAAAA"};
    static constexpr std::array<std::string_view, 10> majStrings{"dddd", "ddd", "dd", "d",   "m",
                                                                 "M",    "A",   "AA", "AAA", "AAAA"};

    constexpr Interval(int generalInterval, int semitones) { commonCrap(generalInterval, semitones); }

    constexpr void commonCrap(int letterSteps, int semitones) {
        gi = letterSteps;
        ri = semitones;
        const int octaves = letterSteps / 7;
        const int base = letterSteps % 7;
        const int expected = 12 * octaves + intervalSizes[base];
        calcSi(base, semitones - expected);
    }

    constexpr void calcSi(int base, int deviation) {
        const bool perfectFamily = base == 0 || base == 3 || base == 4;
        intType = perfectFamily ? PERFECT_TYPE : MAJOR_TYPE;
        const int index = deviation + (perfectFamily ? OFFSET_TO_PERFECT : OFFSET_TO_MAJOR);
        const int size = perfectFamily ? int(perfectNames.size()) : int(majorNames.size());
        if (index < 0 || index >= size) {
            si = NO_QUALITY;
            return;
        }
        si = perfectFamily ? perfectNames[index] : majorNames[index];
    }

    int si = 0;
    int gi = 0;
    int ri = 0;
    int intType = 0;
};

inline constexpr Interval Interval::sP1{0, 0}, Interval::sA1{0, 1};
inline constexpr Interval Interval::sd2{1, 0}, Interval::sm2{1, 1}, Interval::sM2{1, 2}, Interval::sA2{1, 3};
inline constexpr Interval Interval::sd3{2, 2}, Interval::sm3{2, 3}, Interval::sM3{2, 4}, Interval::sA3{2, 5};
inline constexpr Interval Interval::sd4{3, 4}, Interval::sP4{3, 5}, Interval::sA4{3, 6};
inline constexpr Interval Interval::sd5{4, 6}, Interval::sP5{4, 7}, Interval::sA5{4, 8};
inline constexpr Interval Interval::sd6{5, 7}, Interval::sm6{5, 8}, Interval::sM6{5, 9}, Interval::sA6{5, 10};
inline constexpr Interval Interval::sd7{6, 9}, Interval::sm7{6, 10}, Interval::sM7{6, 11}, Interval::sA7{6, 12};
inline constexpr Interval Interval::sd8{7, 11}, Interval::sP8{7, 12}, Interval::sA8{7, 13};
inline constexpr Interval Interval::sd9{8, 12}, Interval::sm9{8, 13}, Interval::sM9{8, 14}, Interval::sA9{8, 15};
inline constexpr Interval Interval::sd10{9, 14}, Interval::sm10{9, 15}, Interval::sM10{9, 16}, Interval::sA10{9, 17};
inline constexpr Interval Interval::sd11{10, 16}, Interval::sP11{10, 17}, Interval::sA11{10, 18};
inline constexpr Interval Interval::sd12{11, 18}, Interval::sP12{11, 19}, Interval::sA12{11, 20};
inline constexpr Interval Interval::sd13{12, 19}, Interval::sm13{12, 20}, Interval::sM13{12, 21},
    Interval::sA13{12, 22};
inline constexpr Interval Interval::sd14{13, 21}, Interval::sm14{13, 22}, Interval::sM14{13, 23},
    Interval::sA14{13, 24};
inline constexpr Interval Interval::sd15{14, 23}, Interval::sP15{14, 24};
