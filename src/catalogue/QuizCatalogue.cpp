/*
 * Looks up rows of the mode table: quiz 302 lies 2 past base 300, so its name is "Position V".
 */
#include "catalogue/QuizCatalogue.h"

QString QuizCatalogue::quizName(int quiz) {
    const Mode* owner = modeOfQuiz(quiz);
    return owner ? QString(owner->quizNames[static_cast<std::size_t>(quiz - owner->quizBase)]) : QString();
}

const QuizCatalogue::Mode* QuizCatalogue::modeLabelled(const QString& label) {
    for (const Mode& mode : modes)
        if (label == mode.menuLabel)
            return &mode;
    return nullptr;
}
