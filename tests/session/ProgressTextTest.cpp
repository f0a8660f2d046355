// The progress report's text, character for character, and the merging of quiz records into totals.
#include "session/ProgressText.h"

#include "catalogue/QuizCatalogue.h"
#include "session/QuizTally.h"
#include "store/ProfileStore.h"

#include <gtest/gtest.h>

namespace {

// Checks the report built from one input: the session's tallies, the stored lifetime totals, the
// logged times, the user and the date. The session is reported by itself first, then added to the
// stored totals for the overall part, while the input stays as it was. The smaller tests take key
// masks, dates, percentages and merging by themselves. Minutes and percentages are cut down to
// whole numbers, not rounded.
constexpr uint16_t KEY_C = 1 << 7; // bit k + 7 for a key of k accidentals
constexpr uint16_t KEY_G = 1 << 8;
constexpr uint16_t KEY_CB = 1 << 0;

/// The lifetime totals of a profile that knows every quiz, all at zero.
std::vector<ProgressText::Total> freshTotals() {
    std::vector<ProgressText::Total> totals;
    for (int quiz : QuizCatalogue::quizNumbers)
        totals.push_back({quiz});
    return totals;
}

ProgressText::Total& totalOf(std::vector<ProgressText::Total>& totals, int id) {
    // The id has to be in the list; without a match this would dereference end().
    return *std::find_if(totals.begin(), totals.end(), [id](const auto& t) { return t.id == id; });
}

ProgressText::Input aliceOnSunday() {
    ProgressText::Input input;
    input.userName = QStringLiteral("Alice");
    input.now = QDateTime(QDate(2026, 12, 13), QTime(23, 35, 23), Qt::UTC);
    input.periodMs = 179999; // 2 minutes, truncated
    // 59 stored minutes and 179,999 ms come to 3,719,999 ms, which the report gives as 61 total
    // minutes.
    input.storedLogMs = 59 * 60000;
    input.stored = freshTotals();
    // The fields run id, key mask, passes, right answers, wrong answers.
    totalOf(input.stored, 100) = {100, KEY_C, 1, 10, 0};
    return input;
}

} // namespace

TEST(ProgressTextTest, ReportOfTwoModesWithPassesAndOneWithoutMatchesTheGoldenText) {
    // Quiz 100 was answered but not passed this session, so the session part leaves it out. The
    // overall part lists it for its stored pass, with 10 + 3 = 13 right answers and 0 + 1 = 1
    // wrong.
    const std::vector<QuizTally> learnNotes{
        {100, 0, 0, 3, 1}, {101, 0, 0, 0, 0}, {102, KEY_C | KEY_G, 2, 40, 2}, {103, 0, 0, 0, 0}};
    // Answers without a pass: the mode gets no section in either part, yet its 5 right and 5 wrong
    // answers count in the grand total.
    const std::vector<QuizTally> learnHarmonics{
        {200, 0, 0, 5, 5}, {201, 0, 0, 0, 0}, {202, 0, 0, 0, 0}, {203, 0, 0, 0, 0}};
    const std::vector<QuizTally> relativePitch{{400, 0, 0, 0, 0}, {401, 0, 0, 0, 0}, {402, 0, 0, 0, 0},
                                               {403, 0, 0, 0, 0}, {404, 0, 0, 0, 0}, {405, KEY_CB, 1, 6, 1}};
    ProgressText::Input input = aliceOnSunday();
    for (const std::vector<QuizTally>* mode : {&learnNotes, &learnHarmonics, &relativePitch})
        input.period.insert(input.period.end(), mode->begin(), mode->end());

    // The grand total is 1 + 2 + 1 = 4 passes, 10 + 3 + 40 + 5 + 6 = 64 right and 1 + 2 + 5 + 1 =
    // 9 wrong; 6400 / 73 is cut to 87.
    const QString expected = QStringLiteral("\nS t r u m v a l e n   G u i t a r   P r o g r e s s   R e p o r t :\n\n"
                                            "   For User: Alice       Date: Sun Dec 13 23:35:23 UTC 2026\n"
                                            "\nPROGRESS THIS SESSION (2 minutes logged this session):\n"
                                            "\n"
                                            "   Learn Notes Mode:\n"
                                            "      Position X Quiz:  PASSED 2 times...40 Correct, 2 Incorrect (%95)\n"
                                            "      in the Keys of ( C G )\n\n"
                                            "   Relative Pitch Mode:\n"
                                            "      on All Strings Quiz:  PASSED 1 time...6 Correct, 1 Incorrect (%85)\n"
                                            "      in the Key of ( Cb )\n\n"
                                            "\nOVERALL PROGRESS (61 total minutes logged):\n"
                                            "   Grand Total of Quizzes Passed:4"
                                            "\n   Grand Total Answers: 64 Correct, 9 Incorrect (%87)\n\n"
                                            "   Learn Notes Mode:\n"
                                            "      Open Position Quiz:  PASSED 1 time...13 Correct, 1 Incorrect (%92)\n"
                                            "      in the Key of ( C )\n\n"
                                            "      Position X Quiz:  PASSED 2 times...40 Correct, 2 Incorrect (%95)\n"
                                            "      in the Keys of ( C G )\n\n"
                                            "   Relative Pitch Mode:\n"
                                            "      on All Strings Quiz:  PASSED 1 time...6 Correct, 1 Incorrect (%85)\n"
                                            "      in the Key of ( Cb )\n\n");
    EXPECT_EQ(ProgressText::getProgressText(input).toStdString(), expected.toStdString());
    // Had the totals been merged into the input, quiz 100 would now hold 13 right answers, and a
    // second report would count the session twice.
    EXPECT_EQ(input.stored, aliceOnSunday().stored) << "the report changes nothing";
}

TEST(ProgressTextTest, WithoutPassesThisSessionTheReportSaysHowToMakeThemCount) {
    ProgressText::Input input = aliceOnSunday();
    input.userName.clear();
    input.stored = freshTotals();
    // 59,999 ms alone is 0 minutes, but with the stored 1 ms it makes 1 total minute: the times
    // are added before they are divided.
    input.periodMs = 59999;
    input.storedLogMs = 1;
    const QString text = ProgressText::getProgressText(input);
    EXPECT_EQ(text.toStdString(), "\nS t r u m v a l e n   G u i t a r   P r o g r e s s   R e p o r t :\n\n"
                                  "\nPROGRESS THIS SESSION (0 minutes logged this session):\n"
                                  "   No Progress Quizzes were completed, (only menu options\n"
                                  "   with 'QUIZ...' in the name, count towards Progress!)\n"
                                  "\nOVERALL PROGRESS (1 total minutes logged):\n"
                                  "   Grand Total of Quizzes Passed:0"
                                  "\n   Grand Total Answers: 0 Correct, 0 Incorrect (%0)\n\n");
}

TEST(ProgressTextTest, KeyTextsDatesAndPercentages) {
    EXPECT_EQ(ProgressText::keyMaskToString(KEY_CB), QStringLiteral("Key of ( Cb "));
    EXPECT_EQ(ProgressText::keyMaskToString(KEY_C | KEY_G), QStringLiteral("Keys of ( C G "));
    // 0x7fff sets bits 0 to 14, the fifteen keys from seven flats to seven sharps, and the names
    // follow in bit order.
    EXPECT_EQ(ProgressText::keyMaskToString(0x7fff),
              QStringLiteral("Keys of ( Cb Gb Db Ab Eb Bb F C G D A E B F# C# "));
    EXPECT_EQ(ProgressText::percentage(0, 0), 0);
    EXPECT_EQ(ProgressText::percentage(2, 1), 66);
    // 2,000,000,000 times 100 does not fit in 32 bits, so this row needs wider arithmetic to give
    // 100.
    EXPECT_EQ(ProgressText::percentage(2000000000, 0), 100);
    // English names and a 24-hour clock whatever the desktop's language.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ProgressText::dateText(QDateTime(QDate(2026, 3, 2), QTime(7, 5, 9), Qt::UTC)),
              QStringLiteral("Mon Mar 02 07:05:09 UTC 2026"));
    // The default locale is shared by the whole process, so German must not stay set for the tests
    // that follow.
    QLocale::setDefault(QLocale::c());
}

TEST(ProgressTextTest, MergingAddsIntoTheFirstMatchingTotalAndDropsUnknownRecords) {
    // Quiz 100 stands here twice: the first entry takes the sums, 1 + 2 passes, 5 + 10 right and 1
    // + 3 wrong, and the second stays at zero. Key masks are joined with OR, so C and G are both
    // kept.
    std::vector<ProgressText::Total> totals{{100, KEY_C, 1, 5, 1}, {950, 3, 7, 7, 7}, {100, 0, 0, 0, 0}};
    ProgressText::mergeInto(totals, {{100, static_cast<int16_t>(KEY_G), 2, 10, 3}, {999, 1, 1, 1, 1}});
    const std::vector<ProgressText::Total> expected{
        {100, KEY_C | KEY_G, 3, 15, 4}, {950, 3, 7, 7, 7}, {100, 0, 0, 0, 0}};
    EXPECT_EQ(totals, expected);
}
