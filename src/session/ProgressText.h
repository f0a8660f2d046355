// Strumvalen Guitar - the plain-text progress report and the merging of quiz records into lifetime totals.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

class ProfileStore;
class QuizTally;

/// Builds the progress report that is shown, printed and mailed. Pure text work: the session gathers the
/// student's stored totals and its tallies of this log-on period, this class writes them out.
class ProgressText {
public:
    /// One quiz's lifetime total as the profile keeps it.
    struct Total {
        int id = 0;
        uint16_t keyMask = 0; // bit k + 7 for a key of k accidentals (k = -7 .. +7)
        int timesPassed = 0;
        int goodEver = 0;
        int badEver = 0;
        bool operator==(const Total&) const = default;
    };

    /// Everything the report says.
    struct Input {
        QString userName;    ///< empty: no "For User:" line
        QDateTime now;       ///< the moment written after "Date:"
        qint64 periodMs = 0; ///< time since log-on or the last save
        qint64 storedLogMs = 0;
        std::vector<Total> stored; ///< the lifetime totals in stored order
        /// This session's tallies, in the catalogue's order of quizzes.
        std::vector<QuizTally> period;
    };

    static QString getProgressText(const Input& input);

    /// "Key of ( C " for one key, "Keys of ( C G " for several (the closing bracket comes with the entry).
    static QString keyMaskToString(int mask);

    /// Appends one quiz entry of two lines and a blank line.
    static void testSpew(QString& buffer, const QString& quizName, int timesPassed, const QString& timeWord, int right,
                         int wrong, int percentage, const QString& keyText);

    /// Adds a mode's records into the totals: the key masks ORed, the counts added, each into the first total
    /// with the same identifier. A record whose identifier has no total is dropped.
    static void mergeInto(std::vector<Total>& totals, const std::vector<QuizTally>& records);

    /// The profile's lifetime totals, and the same written back into the profile (its arrays resized to fit).
    static std::vector<Total> totalsOf(const ProfileStore& en);
    static void storeTotals(const std::vector<Total>& totals, ProfileStore& en);

    /// "Sun Dec 13 23:35:23 UTC 2026": English names whatever the desktop's language.
    static QString dateText(const QDateTime& moment);

    /// Right answers in percent of all answers, truncated; 0 when there were none.
    static int percentage(qint64 right, qint64 wrong);
};
