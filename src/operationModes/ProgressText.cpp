/*
 * Writes the progress report and keeps the running totals behind it. getProgressText lists the
 * quizzes passed this session, merges the session's records into a copy of the stored totals, and
 * then reports overall figures from that copy. For saving, totalsOf reads the totals out of a
 * profile, mergeInto adds the records, and storeTotals puts the result back. Quizzes are matched
 * by identifier, and the hundreds of an identifier select its mode.
 */
#include "operationModes/ProgressText.h"

#include "admin/Enigma.h"
#include "admin/Profile.h"
#include "operationModes/StrumvalenMain.h"
#include "operationModes/TestBlob.h"

#include <QLocale>

#include <bit>

namespace {

constexpr qint64 MS_PER_MINUTE = 60000;

// Both callers skip quizzes that were never passed, so the singular word is used for exactly one
// pass.
void spewEntry(QString& buffer, int id, int timesPassed, int right, int wrong, int keyMask) {
    ProgressText::testSpew(buffer, Enigma::getTestName(id), timesPassed,
                           timesPassed > 1 ? QStringLiteral("times") : QStringLiteral("time"), right, wrong,
                           ProgressText::percentage(right, wrong), ProgressText::keyMaskToString(keyMask));
}

/// The report's index of a quiz block (100 -> 0 .. 900 -> 8), or -1 for an identifier of no known quiz.
int modeIndexOf(int id) {
    // Identifiers without a quiz name are rejected before the arithmetic. A named 305 would give
    // 305 / 100 - 1 = 2, Perfect Pitch; 50 gives -1 and 1000 gives 9, both outside the report.
    if (Enigma::getTestName(id).isEmpty())
        return -1;
    const int index = id / 100 - 1;
    return index >= 0 && index < ProgressText::NUM_TEST_MODES ? index : -1;
}

} // namespace

// The order must match the index from modeIndexOf and the order of input.modes.
const std::array<QString, ProgressText::NUM_TEST_MODES>& ProgressText::getTestModeNames() {
    static const std::array<QString, NUM_TEST_MODES> names{
        QStringLiteral("Learn Notes Mode"),        QStringLiteral("Learn Harmonics Mode"),
        QStringLiteral("Perfect Pitch Mode"),      QStringLiteral("Relative Pitch Mode"),
        QStringLiteral("Interval Names Mode"),     QStringLiteral("Interval Notation Mode"),
        QStringLiteral("Interval Frets Mode"),     QStringLiteral("Interval Ear Training Mode"),
        QStringLiteral("Play Tunes Anywhere Mode")};
    return names;
}

// Rounds down: 2 right and 1 wrong give 200 / 3 = 66. No answers at all give 0 rather than a
// division by zero.
int ProgressText::percentage(qint64 right, qint64 wrong) {
    const qint64 all = right + wrong;
    return all == 0 ? 0 : static_cast<int>(right * 100 / all);
}

// The C locale keeps day and month names in English whatever the system language.
QString ProgressText::dateText(const QDateTime& moment) {
    return QLocale::c().toString(moment, QStringLiteral("ddd MMM dd HH:mm:ss t yyyy"));
}

// Bit n adds keyNames[n], so mask 5 (bits 0 and 2) gives the first and third names after "Keys of
// ( ". The bracket stays open here; testSpew closes it.
QString ProgressText::keyMaskToString(int mask) {
    QString keys;
    for (int bit = 0; bit < 15; ++bit)
        if (mask & (1 << bit))
            keys += StrumvalenMain::keyNames[static_cast<size_t>(bit)];
    // Only the fifteen bits that have a key name are counted, so a higher bit cannot turn the
    // singular into a plural.
    const bool one = std::popcount(static_cast<unsigned>(mask & 0x7fff)) == 1;
    return (one ? QStringLiteral("Key of ( ") : QStringLiteral("Keys of ( ")) + keys;
}

void ProgressText::testSpew(QString& buffer, const QString& quizName, int timesPassed, const QString& timeWord,
                            int right, int wrong, int percentage, const QString& keyText) {
    QString name = quizName;
    if (name.startsWith(QStringLiteral("QUIZ...")))
        name.remove(0, 7);
    buffer += QStringLiteral("      ") + name + QStringLiteral(" Quiz:  PASSED ") + QString::number(timesPassed) +
              QLatin1Char(' ') + timeWord + QStringLiteral("...") + QString::number(right) +
              QStringLiteral(" Correct, ") + QString::number(wrong) + QStringLiteral(" Incorrect (%") +
              QString::number(percentage) + QStringLiteral(")\n");
    buffer += QStringLiteral("      in the ") + keyText + QStringLiteral(")\n\n");
}

// Counts are added and key masks joined: masks 1 and 4 become 5. A record whose identifier is not
// in the totals is dropped, and merging the same records twice counts them twice.
void ProgressText::mergeInto(std::vector<Total>& totals, const std::vector<TestBlob>& records) {
    for (const TestBlob& record : records) {
        for (Total& total : totals) {
            if (total.id != record.getID())
                continue;
            total.keyMask |= static_cast<uint16_t>(record.getKeyMask());
            total.timesPassed += record.getTimesPassed();
            total.goodEver += record.getGoodEver();
            total.badEver += record.getBadEver();
            break;
        }
    }
}

std::vector<ProgressText::Total> ProgressText::totalsOf(const Enigma& en) {
    const Profile& profile = en.cachedProfile();
    std::vector<Total> totals;
    // The list of identifiers sets the length, so the other four must be at least as long. Masks
    // are held unsigned here, and storeTotals writes the same sixteen bits back as signed.
    for (size_t i = 0; i < profile.zscoreNum.size(); ++i)
        totals.push_back({profile.zscoreNum[i], static_cast<uint16_t>(profile.zkeyMask.at(i)),
                          profile.ztimesPassed.at(i), profile.zgoodEver.at(i), profile.zbadEver.at(i)});
    return totals;
}

void ProgressText::storeTotals(const std::vector<Total>& totals, Enigma& en) {
    en.setCachedNScores(static_cast<int>(totals.size()));
    for (size_t i = 0; i < totals.size(); ++i) {
        en.getCachedScoreNum()[i] = static_cast<int16_t>(totals[i].id);
        en.getCachedKeyMask()[i] = static_cast<int16_t>(totals[i].keyMask);
        en.getCachedTimesPassed()[i] = totals[i].timesPassed;
        en.getCachedGoodEver()[i] = totals[i].goodEver;
        en.getCachedBadEver()[i] = totals[i].badEver;
    }
}

QString ProgressText::getProgressText(const Input& input) {
    // Working on a copy means that asking for a report does not change the stored totals.
    std::vector<Total> totals = input.stored;
    QString text;
    text.reserve(4096);
    text += QStringLiteral("\nS t r u m v a l e n   G u i t a r   P r o g r e s s   R e p o r t :\n\n");
    if (!input.userName.isEmpty())
        text += QStringLiteral("   For User: ") + input.userName + QStringLiteral("       Date: ") +
                dateText(input.now) + QLatin1Char('\n');
    text += QStringLiteral("\nPROGRESS THIS SESSION (") + QString::number(input.periodMs / MS_PER_MINUTE) +
            QStringLiteral(" minutes logged this session):\n");

    bool anyPass = false;
    for (int mode = 0; mode < NUM_TEST_MODES; ++mode) {
        const std::vector<TestBlob>* records = input.modes[static_cast<size_t>(mode)];
        if (!records)
            continue;
        bool modeNamed = false;
        for (const TestBlob& record : *records) {
            // A quiz answered but not yet passed is left out of the session list, yet its answers
            // still reach the totals through mergeInto below.
            if (record.getTimesPassed() < 1)
                continue;
            if (!anyPass)
                text += QLatin1Char('\n');
            if (!modeNamed)
                text += QStringLiteral("   ") + getTestModeNames()[static_cast<size_t>(mode)] + QStringLiteral(":\n");
            anyPass = modeNamed = true;
            spewEntry(text, record.getID(), record.getTimesPassed(), record.getGoodEver(), record.getBadEver(),
                      static_cast<uint16_t>(record.getKeyMask()));
        }
        mergeInto(totals, *records);
    }
    if (!anyPass)
        text += QStringLiteral("   No Progress Quizzes were completed, (only menu options\n"
                               "   with 'QUIZ...' in the name, count towards Progress!)\n");

    // The sums cover every total, including quizzes the list below leaves out.
    qint64 passes = 0, right = 0, wrong = 0;
    for (const Total& total : totals) {
        passes += total.timesPassed;
        right += total.goodEver;
        wrong += total.badEver;
    }
    // The times are added before dividing, so part minutes are not lost: 90000 ms and 90000 ms
    // give 3 minutes, not 1 + 1.
    text += QStringLiteral("\nOVERALL PROGRESS (") +
            QString::number((input.storedLogMs + input.periodMs) / MS_PER_MINUTE) +
            QStringLiteral(" total minutes logged):\n");
    text += QStringLiteral("   Grand Total of Quizzes Passed:") + QString::number(passes);
    text += QStringLiteral("\n   Grand Total Answers: ") + QString::number(right) + QStringLiteral(" Correct, ") +
            QString::number(wrong) + QStringLiteral(" Incorrect (%") + QString::number(percentage(right, wrong)) +
            QStringLiteral(")\n\n");

    int previousMode = -1;
    for (const Total& total : totals) {
        const int mode = modeIndexOf(total.id);
        if (total.timesPassed < 1 || mode < 0)
            continue;
        // The heading appears when the mode differs from that of the last listed quiz. Totals must
        // therefore be grouped by mode, or a heading repeats; skipped quizzes do not affect it.
        if (mode != previousMode)
            text += QStringLiteral("   ") + getTestModeNames()[static_cast<size_t>(mode)] + QStringLiteral(":\n");
        previousMode = mode;
        spewEntry(text, total.id, total.timesPassed, total.goodEver, total.badEver, total.keyMask);
    }
    return text;
}
