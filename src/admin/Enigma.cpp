/*
 * Holds the names of the program's tests in blocks and derives the block sizes and the total from
 * those lists, so a count cannot drift from its names. A test id combines a block's base number
 * from totalTests with a position in that block's list. The lookups scan the blocks in order, and
 * totalTests, totalTestSizes and tTestNames() must therefore agree on what each index means. The
 * size constants are filled at program start, from top to bottom.
 */
#include "admin/Enigma.h"

#include <numeric>

namespace {

// Shared by blocks 4 to 7, so an edit here changes four blocks and moves the total by four for
// each name added.
QStringList intervalQuizNames() {
    return {QStringLiteral("QUIZ...M2, M3, P4, P5, P8"),
            QStringLiteral("QUIZ...m2, M2, m3, M3, P4, P5"),
            QStringLiteral("QUIZ...P4, A4, d5, P5, M6, m7"),
            QStringLiteral("QUIZ...m6, M6, m7, M7"),
            QStringLiteral("QUIZ...All Intervals in Octave"),
            QStringLiteral("QUIZ...All Intervals in Second Octave"),
            QStringLiteral("QUIZ...All Intervals in Either Octave")};
}

int blockSize(int block) {
    return static_cast<int>(Enigma::tTestNames()[block].size());
}

} // namespace

// The local static is built on the first call, so the initializers below can already use it. A
// name's place in its list is the last two digits of its id: inserting one in the middle renumbers
// those after it.
const std::array<QStringList, Enigma::NUM_BLOCKS>& Enigma::tTestNames() {
    static const std::array<QStringList, NUM_BLOCKS> names{
        QStringList{QStringLiteral("Open Position"), QStringLiteral("Position V"), QStringLiteral("Position X"),
                    QStringLiteral("Position XV")},
        QStringList{QStringLiteral("Open Position to V"), QStringLiteral("Position VII to XII"),
                    QStringLiteral("Position XII to XIX"), QStringLiteral("Whole Fretboard")},
        QStringList{QStringLiteral("Open Strings"), QStringLiteral("Open Position"), QStringLiteral("Position V"),
                    QStringLiteral("Position X"), QStringLiteral("Position XV")},
        QStringList{QStringLiteral("QUIZ...On Same String"), QStringLiteral("QUIZ...Within One String"),
                    QStringLiteral("QUIZ...Within Two Strings"), QStringLiteral("QUIZ...Within Three Strings"),
                    QStringLiteral("QUIZ...Within Four Strings"), QStringLiteral("QUIZ...on All Strings")},
        intervalQuizNames(),
        intervalQuizNames(),
        intervalQuizNames(),
        intervalQuizNames(),
        QStringList{QStringLiteral("Two Positions Low Pitch"), QStringLiteral("Three Positions Low Pitch"),
                    QStringLiteral("Four Positions"), QStringLiteral("Three Positions High Pitch"),
                    QStringLiteral("Two Positions High Pitch")},
    };
    return names;
}

// Computed at run time in the order of definition, so these must stay above totalTestSizes, which
// would otherwise copy zeros.
const int Enigma::PROG_LEARN_NOTES_NUM = blockSize(0);
const int Enigma::PROG_LEARN_HARMONICS_NUM = blockSize(1);
const int Enigma::PROG_PERFECT_PITCH_NUM = blockSize(2);
const int Enigma::PROG_RELATIVE_PITCH_NUM = blockSize(3);
const int Enigma::PROG_INTERVAL_NAMES_NUM = blockSize(4);
const int Enigma::PROG_INTERVAL_NOTATION_NUM = blockSize(5);
const int Enigma::PROG_INTERVAL_FRETS_NUM = blockSize(6);
const int Enigma::PROG_INTERVAL_EAR_TRAINING_NUM = blockSize(7);
const int Enigma::PROG_PLAY_TUNES_ANYWHERE_NUM = blockSize(8);

// Same block order as tTestNames(): 4, 4, 5, 6, 7, 7, 7, 7, 5, which add up to 52 below.
const std::array<int, Enigma::NUM_BLOCKS> Enigma::totalTestSizes{
    PROG_LEARN_NOTES_NUM,    PROG_LEARN_HARMONICS_NUM,       PROG_PERFECT_PITCH_NUM,
    PROG_RELATIVE_PITCH_NUM, PROG_INTERVAL_NAMES_NUM,        PROG_INTERVAL_NOTATION_NUM,
    PROG_INTERVAL_FRETS_NUM, PROG_INTERVAL_EAR_TRAINING_NUM, PROG_PLAY_TUNES_ANYWHERE_NUM};

const int Enigma::PROG_NUM_TOTAL_TESTS = std::accumulate(totalTestSizes.begin(), totalTestSizes.end(), 0);

// The hundreds choose the block and the rest the name: with a base of 300, id 302 gives the third
// name of that block. A position past the end of the list, or an unmatched hundred, gives a null
// string.
QString Enigma::getTestName(int id) {
    for (int i = 0; i < NUM_BLOCKS; ++i) {
        if (totalTests[i] / 100 == id / 100 && tTestNames()[i].size() > id % 100)
            return tTestNames()[i][id % 100];
    }
    return QString();
}

// Needs the exact base, unlike getTestName: with a base of 300, 302 finds nothing and returns 0.
int Enigma::testCountForBase(int base) {
    for (int i = 0; i < NUM_BLOCKS; ++i) {
        if (totalTests[i] == base)
            return totalTestSizes[i];
    }
    return 0;
}
