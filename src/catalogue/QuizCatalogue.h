// Strumvalen Guitar - the one table of the program's modes and their quizzes.
#pragma once

#include <QLatin1String>
#include <QString>

#include <array>
#include <cstddef>
#include <span>

/// Every mode of the program in Mode-menu order, with what the rest of the program needs to know of it: its
/// label, the name the progress report gives it, and for a quiz mode the base of its quizzes' numbers and their
/// names in order. A quiz's number is its mode's base plus its place in that list; profiles store these numbers,
/// so a base and the order of a mode's quizzes never change. A new mode is one row here (and one line in the
/// modes' factory); every count and name list below follows from the table.
class QuizCatalogue {
public:
    /// A mode's identifier is its row in the table.
    enum ModeId : int {
        EXPLORE_MUSIC,
        EXPLORE_CHORDS,
        EXPLORE_SCALES,
        LEARN_NOTES,
        LEARN_HARMONICS,
        PERFECT_PITCH,
        RELATIVE_PITCH,
        INTERVAL_NAMES,
        INTERVAL_NOTATION,
        INTERVAL_FRETS,
        INTERVAL_EAR_TRAINING,
        PLAY_TUNES_ANYWHERE,
        MODE_COUNT
    };

    struct Mode {
        ModeId id;
        QLatin1String menuLabel;
        /// The report's heading for the mode's quizzes; empty for a mode without quizzes.
        QLatin1String reportName;
        /// The number of the mode's first quiz; 0 for a mode without quizzes.
        int quizBase;
        std::span<const QLatin1String> quizNames;
        /// The Mode menu draws a separator after this row.
        bool endsMenuGroup;

        constexpr bool hasQuizzes() const { return quizBase != 0; }
        constexpr int quizCount() const { return static_cast<int>(quizNames.size()); }
    };

private:
    static constexpr std::array learnNotesQuizzes{QLatin1String("Open Position"), QLatin1String("Position V"),
                                                  QLatin1String("Position X"), QLatin1String("Position XV")};
    static constexpr std::array harmonicsQuizzes{
        QLatin1String("Open Position to V"), QLatin1String("Position VII to XII"), QLatin1String("Position XII to XIX"),
        QLatin1String("Whole Fretboard")};
    static constexpr std::array perfectPitchQuizzes{QLatin1String("Open Strings"), QLatin1String("Open Position"),
                                                    QLatin1String("Position V"), QLatin1String("Position X"),
                                                    QLatin1String("Position XV")};
    static constexpr std::array relativePitchQuizzes{
        QLatin1String("QUIZ...On Same String"),      QLatin1String("QUIZ...Within One String"),
        QLatin1String("QUIZ...Within Two Strings"),  QLatin1String("QUIZ...Within Three Strings"),
        QLatin1String("QUIZ...Within Four Strings"), QLatin1String("QUIZ...on All Strings")};
    static constexpr std::array intervalQuizzes{QLatin1String("QUIZ...M2, M3, P4, P5, P8"),
                                                QLatin1String("QUIZ...m2, M2, m3, M3, P4, P5"),
                                                QLatin1String("QUIZ...P4, A4, d5, P5, M6, m7"),
                                                QLatin1String("QUIZ...m6, M6, m7, M7"),
                                                QLatin1String("QUIZ...All Intervals in Octave"),
                                                QLatin1String("QUIZ...All Intervals in Second Octave"),
                                                QLatin1String("QUIZ...All Intervals in Either Octave")};
    static constexpr std::array playTunesQuizzes{
        QLatin1String("Two Positions Low Pitch"), QLatin1String("Three Positions Low Pitch"),
        QLatin1String("Four Positions"), QLatin1String("Three Positions High Pitch"),
        QLatin1String("Two Positions High Pitch")};

public:
    static constexpr std::array<Mode, MODE_COUNT> modes{{
        {EXPLORE_MUSIC, QLatin1String("Explore Music"), {}, 0, {}, false},
        {EXPLORE_CHORDS, QLatin1String("Explore Chords"), {}, 0, {}, false},
        {EXPLORE_SCALES, QLatin1String("Explore Scales"), {}, 0, {}, true},
        {LEARN_NOTES, QLatin1String("Learn Notes"), QLatin1String("Learn Notes Mode"), 100, learnNotesQuizzes, false},
        {LEARN_HARMONICS, QLatin1String("Learn Harmonics"), QLatin1String("Learn Harmonics Mode"), 200,
         harmonicsQuizzes, false},
        {PERFECT_PITCH, QLatin1String("Perfect Pitch"), QLatin1String("Perfect Pitch Mode"), 300, perfectPitchQuizzes,
         true},
        {RELATIVE_PITCH, QLatin1String("Relative Pitch"), QLatin1String("Relative Pitch Mode"), 400,
         relativePitchQuizzes, false},
        {INTERVAL_NAMES, QLatin1String("Interval Names"), QLatin1String("Interval Names Mode"), 500, intervalQuizzes,
         false},
        {INTERVAL_NOTATION, QLatin1String("Interval Notation"), QLatin1String("Interval Notation Mode"), 600,
         intervalQuizzes, false},
        {INTERVAL_FRETS, QLatin1String("Interval Frets"), QLatin1String("Interval Frets Mode"), 700, intervalQuizzes,
         false},
        {INTERVAL_EAR_TRAINING, QLatin1String("Interval Ear Training"), QLatin1String("Interval Ear Training Mode"),
         800, intervalQuizzes, true},
        {PLAY_TUNES_ANYWHERE, QLatin1String("Play Tunes Anywhere"), QLatin1String("Play Tunes Anywhere Mode"), 900,
         playTunesQuizzes, false},
    }};

    // The counts below are worked out inside the class, where Mode's own functions cannot be called yet.

    /// How many modes have quizzes, and how many quizzes there are in all.
    static constexpr int QUIZ_MODE_COUNT = [] {
        int count = 0;
        for (const Mode& mode : modes)
            count += mode.quizBase != 0 ? 1 : 0;
        return count;
    }();
    static constexpr int QUIZ_COUNT = [] {
        int count = 0;
        for (const Mode& mode : modes)
            count += static_cast<int>(mode.quizNames.size());
        return count;
    }();

    /// The quiz modes in table order: the report's order.
    static constexpr std::array<ModeId, QUIZ_MODE_COUNT> quizModes = [] {
        std::array<ModeId, QUIZ_MODE_COUNT> found{};
        std::size_t next = 0;
        for (const Mode& mode : modes)
            if (mode.quizBase != 0)
                found[next++] = mode.id;
        return found;
    }();

    /// Every quiz's number, mode by mode in table order: the order a new profile lists them in.
    static constexpr std::array<int, QUIZ_COUNT> quizNumbers = [] {
        std::array<int, QUIZ_COUNT> numbers{};
        std::size_t next = 0;
        for (const Mode& mode : modes)
            for (int index = 0; index < static_cast<int>(mode.quizNames.size()); ++index)
                numbers[next++] = mode.quizBase + index;
        return numbers;
    }();

    static constexpr const Mode& mode(ModeId id) { return modes[static_cast<std::size_t>(id)]; }
    static constexpr int quizBase(ModeId id) { return mode(id).quizBase; }
    static constexpr int quizCount(ModeId id) { return mode(id).quizCount(); }
    static constexpr QLatin1String menuLabel(ModeId id) { return mode(id).menuLabel; }

    /// The mode whose quizzes include number `quiz`; null for a number no mode has.
    static constexpr const Mode* modeOfQuiz(int quiz) {
        for (const Mode& mode : modes)
            if (mode.hasQuizzes() && quiz >= mode.quizBase && quiz < mode.quizBase + mode.quizCount())
                return &mode;
        return nullptr;
    }

    /// The name of quiz number `quiz`, or "" for a number no mode has.
    static QString quizName(int quiz);

    /// The mode whose Mode-menu label is `label`; null for none.
    static const Mode* modeLabelled(const QString& label);
};

// Profiles store quiz numbers: the bases must rise through the table and leave room for every quiz of a mode.
static_assert([] {
    int previousEnd = 0;
    for (const QuizCatalogue::Mode& mode : QuizCatalogue::modes) {
        if (!mode.hasQuizzes())
            continue;
        if (mode.quizBase < previousEnd || mode.quizBase % 100 != 0 || mode.quizCount() > 100)
            return false;
        previousEnd = mode.quizBase + mode.quizCount();
    }
    return true;
}());
static_assert([] {
    for (std::size_t row = 0; row < QuizCatalogue::modes.size(); ++row)
        if (QuizCatalogue::modes[row].id != static_cast<int>(row))
            return false;
    return true;
}());
