// Strumvalen Guitar - the profile store's quiz tables.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

/// The students' profile store. For now it holds the quiz identifiers: one block of 100 per quiz mode,
/// each quiz's identifier being its block base plus its index in the mode's list of quiz names.
class Enigma {
public:
    static constexpr int PROG_LEARN_NOTES_ID = 100;
    static constexpr int PROG_LEARN_HARMONICS_ID = 200;
    static constexpr int PROG_PERFECT_PITCH_ID = 300;
    static constexpr int PROG_RELATIVE_PITCH_ID = 400;
    static constexpr int PROG_INTERVAL_NAMES_ID = 500;
    static constexpr int PROG_INTERVAL_NOTATION_ID = 600;
    static constexpr int PROG_INTERVAL_FRETS_ID = 700;
    static constexpr int PROG_INTERVAL_EAR_TRAINING_ID = 800;
    static constexpr int PROG_PLAY_TUNES_ANYWHERE_ID = 900;

    static constexpr int NUM_BLOCKS = 9;

    /// The quiz names of each block, in block order; the counts are their lengths.
    static const std::array<QStringList, NUM_BLOCKS>& tTestNames();

    static const int PROG_LEARN_NOTES_NUM;
    static const int PROG_LEARN_HARMONICS_NUM;
    static const int PROG_PERFECT_PITCH_NUM;
    static const int PROG_RELATIVE_PITCH_NUM;
    static const int PROG_INTERVAL_NAMES_NUM;
    static const int PROG_INTERVAL_NOTATION_NUM;
    static const int PROG_INTERVAL_FRETS_NUM;
    static const int PROG_INTERVAL_EAR_TRAINING_NUM;
    static const int PROG_PLAY_TUNES_ANYWHERE_NUM;
    static const int PROG_NUM_TOTAL_TESTS;

    static constexpr std::array<int, NUM_BLOCKS> totalTests{100, 200, 300, 400, 500, 600, 700, 800, 900};
    static const std::array<int, NUM_BLOCKS> totalTestSizes;

    /// The name of the quiz with identifier `id`, or "" when no block has it.
    static QString getTestName(int id);

    /// The number of quizzes in the block whose base is `base`, 0 for no block.
    static int testCountForBase(int base);
};
