/*
 * Turns a student's stored quiz totals and the tallies of the current period into a plain-text
 * report, and carries totals between the profile and a list. totalsOf reads the profile's parallel
 * arrays into that list, mergeInto adds tallies to it, and storeTotals writes it back.
 * getProgressText merges into its own copy, so a report leaves its input as it was. It lists the
 * period's quizzes first and the lifetime figures, which include them, after that. No state is
 * kept between calls.
 */
#include "session/ProgressText.h"

#include "catalogue/QuizCatalogue.h"
#include "session/QuizTally.h"
#include "store/Profile.h"
#include "store/ProfileStore.h"

#include <QLocale>

#include <array>
#include <bit>

namespace {

constexpr qint64 MS_PER_MINUTE = 60000;

// Callers pass only quizzes with at least one pass, so the singular word is used for exactly one.
void spewEntry(QString& buffer, int id, int timesPassed, int right, int wrong, int keyMask) {
    ProgressText::testSpew(buffer, QuizCatalogue::quizName(id), timesPassed,
                           timesPassed > 1 ? QStringLiteral("times") : QStringLiteral("time"), right, wrong,
                           ProgressText::percentage(right, wrong), ProgressText::keyMaskToString(keyMask));
}

/// The names of the keys in the report, by number of accidentals from -7 (Cb) to +7 (C#).
const std::array<QLatin1String, 15> keyNames{
    QLatin1String("Cb "), QLatin1String("Gb "), QLatin1String("Db "), QLatin1String("Ab "), QLatin1String("Eb "),
    QLatin1String("Bb "), QLatin1String("F "),  QLatin1String("C "),  QLatin1String("G "),  QLatin1String("D "),
    QLatin1String("A "),  QLatin1String("E "),  QLatin1String("B "),  QLatin1String("F# "), QLatin1String("C# ")};

} // namespace

int ProgressText::percentage(qint64 right, qint64 wrong) {
    const qint64 all = right + wrong;
    // The zero test avoids a division by zero when nothing was answered. Otherwise the fraction is
    // dropped: 2 right and 1 wrong give 200 / 3 = 66.
    return all == 0 ? 0 : static_cast<int>(right * 100 / all);
}

QString ProgressText::dateText(const QDateTime& moment) {
    return QLocale::c().toString(moment, QStringLiteral("ddd MMM dd HH:mm:ss t yyyy"));
}

// Bit 7 stands for C and bit 8 for G, so mask 0x180 gives "Keys of ( C G " and 0x80 alone gives
// "Key of ( C ". A mask of 0 gives the plural with no names.
QString ProgressText::keyMaskToString(int mask) {
    QString keys;
    for (int bit = 0; bit < 15; ++bit)
        if (mask & (1 << bit))
            keys += keyNames[static_cast<size_t>(bit)];
    // Only the 15 bits that have a key name are counted, so a set bit 15 cannot turn one key into
    // the plural.
    const bool one = std::popcount(static_cast<unsigned>(mask & 0x7fff)) == 1;
    return (one ? QStringLiteral("Key of ( ") : QStringLiteral("Keys of ( ")) + keys;
}

void ProgressText::testSpew(QString& buffer, const QString& quizName, int timesPassed, const QString& timeWord,
                            int right, int wrong, int percentage, const QString& keyText) {
    QString name = quizName;
    // The prefix is exactly 7 characters long, so "QUIZ...Chords" is printed as "Chords"; other
    // names stay whole.
    if (name.startsWith(QStringLiteral("QUIZ...")))
        name.remove(0, 7);
    buffer += QStringLiteral("      ") + name + QStringLiteral(" Quiz:  PASSED ") + QString::number(timesPassed) +
              QLatin1Char(' ') + timeWord + QStringLiteral("...") + QString::number(right) +
              QStringLiteral(" Correct, ") + QString::number(wrong) + QStringLiteral(" Incorrect (%") +
              QString::number(percentage) + QStringLiteral(")\n");
    // The bracket written here closes the one keyMaskToString opened, so keyText must come without
    // its own.
    buffer += QStringLiteral("      in the ") + keyText + QStringLiteral(")\n\n");
}

void ProgressText::mergeInto(std::vector<Total>& totals, const std::vector<QuizTally>& records) {
    for (const QuizTally& record : records) {
        for (Total& total : totals) {
            if (total.id != record.getID())
                continue;
            // ORing keeps each key once however often it was practised: 0x80 merged with 0x100
            // gives 0x180.
            total.keyMask |= static_cast<uint16_t>(record.getKeyMask());
            total.timesPassed += record.getTimesPassed();
            total.goodEver += record.getGoodEver();
            total.badEver += record.getBadEver();
            // Stops at the first match, so a duplicate identifier in the totals does not receive
            // the same record twice.
            break;
        }
    }
}

std::vector<ProgressText::Total> ProgressText::totalsOf(const ProfileStore& en) {
    const Profile& profile = en.cachedProfile();
    std::vector<Total> totals;
    // The length of zscoreNum decides how many totals there are; the other four arrays must be at
    // least as long, since they are read at the same index.
    for (size_t i = 0; i < profile.zscoreNum.size(); ++i)
        totals.push_back({profile.zscoreNum[i], static_cast<uint16_t>(profile.zkeyMask.at(i)),
                          profile.ztimesPassed.at(i), profile.zgoodEver.at(i), profile.zbadEver.at(i)});
    return totals;
}

void ProgressText::storeTotals(const std::vector<Total>& totals, ProfileStore& en) {
    // The size must be set before the loop, because the writes below index the arrays directly and
    // do not grow them.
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
    std::vector<Total> totals = input.stored;
    QString text;
    text.reserve(4096);
    text += QStringLiteral("\nS t r u m v a l e n   G u i t a r   P r o g r e s s   R e p o r t :\n\n");
    // Without a user name the date is left out too, as both share this line.
    if (!input.userName.isEmpty())
        text += QStringLiteral("   For User: ") + input.userName + QStringLiteral("       Date: ") +
                dateText(input.now) + QLatin1Char('\n');
    text += QStringLiteral("\nPROGRESS THIS SESSION (") + QString::number(input.periodMs / MS_PER_MINUTE) +
            QStringLiteral(" minutes logged this session):\n");

    bool anyPass = false;
    const QuizCatalogue::Mode* namedMode = nullptr;
    for (const QuizTally& record : input.period) {
        const QuizCatalogue::Mode* mode = QuizCatalogue::modeOfQuiz(record.getID());
        // A quiz without a pass gets no entry here, but its answers still reach the grand total
        // through mergeInto when its identifier has a total.
        if (record.getTimesPassed() < 1 || !mode)
            continue;
        if (!anyPass)
            text += QLatin1Char('\n');
        // The heading is written when the mode changes, so the tallies must arrive grouped by mode
        // or a heading would appear again.
        if (mode != namedMode)
            text += QStringLiteral("   ") + QString(mode->reportName) + QStringLiteral(":\n");
        anyPass = true;
        namedMode = mode;
        spewEntry(text, record.getID(), record.getTimesPassed(), record.getGoodEver(), record.getBadEver(),
                  static_cast<uint16_t>(record.getKeyMask()));
    }
    // Merged before the sums below, so that the overall figures include this period.
    mergeInto(totals, input.period);
    if (!anyPass)
        text += QStringLiteral("   No Progress Quizzes were completed, (only menu options\n"
                               "   with 'QUIZ...' in the name, count towards Progress!)\n");

    // Sums over all totals, including quizzes never passed and those the catalogue does not know,
    // which are skipped in the list further down.
    qint64 passes = 0, right = 0, wrong = 0;
    for (const Total& total : totals) {
        passes += total.timesPassed;
        right += total.goodEver;
        wrong += total.badEver;
    }
    // The milliseconds are added before dividing: 90000 stored and 90000 in this period give 3
    // minutes, where rounding each down first would give 2.
    text += QStringLiteral("\nOVERALL PROGRESS (") +
            QString::number((input.storedLogMs + input.periodMs) / MS_PER_MINUTE) +
            QStringLiteral(" total minutes logged):\n");
    text += QStringLiteral("   Grand Total of Quizzes Passed:") + QString::number(passes);
    text += QStringLiteral("\n   Grand Total Answers: ") + QString::number(right) + QStringLiteral(" Correct, ") +
            QString::number(wrong) + QStringLiteral(" Incorrect (%") + QString::number(percentage(right, wrong)) +
            QStringLiteral(")\n\n");

    const QuizCatalogue::Mode* previousMode = nullptr;
    for (const Total& total : totals) {
        const QuizCatalogue::Mode* mode = QuizCatalogue::modeOfQuiz(total.id);
        if (total.timesPassed < 1 || !mode)
            continue;
        // Headings follow the stored order in the same way, one for each run of neighbouring
        // totals of a mode; skipped totals do not break a run.
        if (mode != previousMode)
            text += QStringLiteral("   ") + QString(mode->reportName) + QStringLiteral(":\n");
        previousMode = mode;
        spewEntry(text, total.id, total.timesPassed, total.goodEver, total.badEver, total.keyMask);
    }
    return text;
}
