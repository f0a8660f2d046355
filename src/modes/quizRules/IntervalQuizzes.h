// Strumvalen Guitar - what the interval quizzes ask and what counts as a right answer.
#pragma once

#include "theory/Interval.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace intervalquizzes {

/// The first `firstCount` entries of `first`, then `second` from `secondFrom` on.
template <std::size_t N, std::size_t A, std::size_t B>
constexpr std::array<Interval, N> joined(const std::array<Interval, A>& first, std::size_t firstCount,
                                         const std::array<Interval, B>& second, std::size_t secondFrom) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::array<Interval, N>{
            (Index < firstCount ? first[Index] : second[secondFrom + Index - firstCount])...};
    }
    (std::make_index_sequence<N>{});
}

} // namespace intervalquizzes

/// The interval lists of the interval quizzes and the rule that judges an answer. The "all" lists add the
/// diminished and augmented spellings; they are asked where the pair is written (as names or on the staff),
/// while the quizzes that place or sound the pair ask only the usual spellings, which can be told apart there.
class IntervalQuizzes {
public:
    /// The number of quizzes each interval mode offers.
    static constexpr int NUM_QUIZZES = 7;

private:
    using I = Interval;

public:
    static constexpr std::array<Interval, 5> Intervals0{I::sM2, I::sM3, I::sP4, I::sP5, I::sP8};
    static constexpr std::array<Interval, 6> Intervals1{I::sm2, I::sM2, I::sm3, I::sM3, I::sP4, I::sP5};
    static constexpr std::array<Interval, 6> Intervals2{I::sP4, I::sA4, I::sd5, I::sP5, I::sM6, I::sm7};
    static constexpr std::array<Interval, 4> Intervals3{I::sm6, I::sM6, I::sm7, I::sM7};
    static constexpr std::array<Interval, 13> Intervals4{I::sm2, I::sM2, I::sm3, I::sM3, I::sP4, I::sA4, I::sd5,
                                                         I::sP5, I::sm6, I::sM6, I::sm7, I::sM7, I::sP8};
    static constexpr std::array<Interval, 23> Intervals4all{
        I::sm2, I::sM2, I::sd3, I::sA2, I::sm3, I::sM3, I::sd4, I::sA3, I::sP4, I::sA4, I::sd5, I::sP5,
        I::sd6, I::sA5, I::sm6, I::sM6, I::sd7, I::sA6, I::sm7, I::sM7, I::sd8, I::sA7, I::sP8};
    static constexpr std::array<Interval, 14> Intervals5{I::sP8,  I::sm9,  I::sM9,  I::sm10, I::sM10, I::sP11, I::sA11,
                                                         I::sd12, I::sP12, I::sm13, I::sM13, I::sm14, I::sM14, I::sP15};
    static constexpr std::array<Interval, 26> Intervals5all{
        I::sP8,  I::sd9,  I::sA8,  I::sm9,  I::sM9,  I::sd10, I::sA9,  I::sm10, I::sM10,
        I::sd11, I::sA10, I::sP11, I::sA11, I::sd12, I::sP12, I::sd13, I::sA12, I::sm13,
        I::sM13, I::sd14, I::sA13, I::sm14, I::sM14, I::sd15, I::sA14, I::sP15};
    /// Both octaves: the first without its octave, which the second begins with.
    static constexpr std::array<Interval, 26> Intervals6 = intervalquizzes::joined<26>(Intervals4, 12, Intervals5, 0);
    /// Both octaves: the second without its octave, which the first ends with.
    static constexpr std::array<Interval, 48> Intervals6all =
        intervalquizzes::joined<48>(Intervals4all, 23, Intervals5all, 1);

    /// The intervals quiz `index` asks (0 to 6); `allSpellings` for the lists with every spelling.
    static std::span<const Interval> forQuiz(int index, bool allSpellings);

    /// True when the quality (`Interval::DIMINISHED` to `Interval::AUGMENTED`) and the number (1 to 15) name
    /// `asked`. With `eitherTritone`, a diminished 5th and an augmented 4th (and a diminished 12th and an
    /// augmented 11th) are taken for each other: heard or played, the two spellings are one sound.
    static bool isRightAnswer(const Interval& asked, int quality, int number, bool eitherTritone);
};
