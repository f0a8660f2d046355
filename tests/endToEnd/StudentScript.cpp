/*
 * Turns on-screen targets into real pointer and keyboard input from a thread other than the
 * program's. Widgets, menus and quiz state are read inside onGui, which blocks until the program's
 * thread has answered, and the screen point it returns goes to XInput. A negative x means the
 * target was not found, and no click is sent for it. menuTitled, buttonOf, placeOfQuestion and
 * passesOf read the program's objects directly, so callers wrap them in onGui or waitUntil. The
 * functions that click must stay outside, because a blocking call to one's own thread deadlocks.
 */
#include "endToEnd/StudentScript.h"

#include "catalogue/QuizCatalogue.h"
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "global/Pause.h"
#include "instruments/common/NoteOcc.h"
#include "instruments/fretboard/FretboardSpots.h"
#include "instruments/fretboard/GuitarCanvas.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "modes/LearnNotesMode.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace StudentScript {

bool clickOn(const std::function<QWidget*()>& widget) {
    const QPoint at = onGui([&] {
        QWidget* w = widget();
        return w ? w->mapToGlobal(w->rect().center()) : QPoint(-1, -1);
    });
    return at.x() >= 0 && XInput::moveTo(at) && XInput::click();
}

QPushButton* buttonOf(QWidget* dialog, const QString& text) {
    // A null dialog gives a null button, which clickOn in turn reports as false.
    if (dialog)
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
    return nullptr;
}

bool type(const QString& text) {
    return XInput::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
}

QMenu* menuTitled(Mode& mode, const QString& title) {
    // Action texts may carry a mnemonic mark, so "&File" matches the title "File"; text() returns
    // a copy, so the menu itself keeps its mark.
    for (QAction* action : mode.modeWindow->findChild<QMenuBar*>()->actions())
        if (action->menu() && action->text().remove(QLatin1Char('&')) == title)
            return action->menu();
    return nullptr;
}

bool chooseMenuItem(RunningProgram& program, const QString& title, const QString& label) {
    const QPoint titleAt = onGui([&] {
        QMenu* menu = menuTitled(program.mode(), title);
        auto* bar = program.mode().modeWindow->findChild<QMenuBar*>();
        return menu ? bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center()) : QPoint(-1, -1);
    });
    if (titleAt.x() < 0 || !XInput::moveTo(titleAt) || !XInput::click() ||
        !waitUntil([&] { return menuTitled(program.mode(), title)->isVisible(); }, 3000))
        return false;
    settle(150); // let the menu settle where it opened
    const QPoint itemAt = onGui([&] {
        QMenu* menu = menuTitled(program.mode(), title);
        // Labels are compared as they stand: unlike in a title, a mnemonic mark here would have to
        // be in the label too.
        for (QAction* item : menu->actions())
            if (item->text() == label)
                return menu->mapToGlobal(menu->actionGeometry(item).center());
        return QPoint(-1, -1);
    });
    return itemAt.x() >= 0 && XInput::moveTo(itemAt) && XInput::click();
}

QPoint placeOfQuestion(RunningProgram& program) {
    auto& quiz = dynamic_cast<LearnNotesMode&>(program.mode());
    NoteOcc question(*quiz.getQuestion());
    VirtualGuitar& guitar = program.guitar();
    GuitarCanvas& canvas = program.guitarCanvas();
    const int string = guitar.getStringFromNO(&question);
    // Spots are laid out for a canvas 1000 wide, and both axes use the width's scale. At width 500
    // a spot at (600, 40) becomes (300, 20).
    const double scale = canvas.width() / 1000.0;
    for (const auto& row : FretboardSpots::REGULAR[static_cast<size_t>(string)]) {
        const int x = static_cast<int>(row.x * scale);
        const int y = static_cast<int>(row.y * scale);
        // Tries the spot and its mirror image, 199 for x 300 at width 500, and lets the hit test
        // decide which one fits the hand drawn.
        for (const int candidate : {x, canvas.width() - 1 - x}) {
            NoteOcc found;
            guitar.pointToNoteOcc(candidate, y, found);
            if (found.getAn() == question.getAn() && guitar.getStringFromNO(&found) == string)
                return canvas.mapToGlobal(QPoint(candidate, y));
        }
    }
    return {-1, -1};
}

int passesOf(RunningProgram& program) {
    int passes = 0;
    const QuizCatalogue::Mode& learnNotes = QuizCatalogue::mode(QuizCatalogue::LEARN_NOTES);
    // Quiz numbers run on from the base: a base of 300 with 4 quizzes would read tallies 300 to
    // 303.
    for (int index = 0; index < learnNotes.quizCount(); ++index)
        passes += program.control().session().tallyOf(learnNotes.quizBase + index).getTimesPassed();
    return passes;
}

bool answerQuestionRight(RunningProgram& program) {
    // Looked up afresh at each poll, as the mode may change meanwhile; null in any other mode.
    const auto quiz = [&program] {
        return dynamic_cast<LearnNotesMode*>(&program.mode());
    };
    if (!waitUntil([&] {
            return quiz() && quiz()->getState() == NoteQuizMode::JUST_QUERIED && quiz()->getQuestion() != nullptr;
        }))
        return false;
    const QPoint place = onGui([&] { return placeOfQuestion(program); });
    if (place.x() < 0)
        return false;
    XInput::moveTo(place);
    settle(100);
    XInput::click();
    // Judged, and past the pauses that follow (the victory's among them): a press made during a pause is dropped.
    return waitUntil([&] { return quiz()->getState() == NoteQuizMode::NEED_CLICK && !Pause::isPausing(); });
}

} // namespace StudentScript
