// Strumvalen Guitar tests - a student's hands on the running program: real X input scripted on a second thread,
// which asks the program's thread what is on screen.
#pragma once

#include <QApplication>
#include <QMetaObject>
#include <QPoint>
#include <QString>

#include <chrono>
#include <functional>
#include <thread>

class Mode;
class QMenu;
class QPushButton;
class QWidget;
class RunningProgram;

namespace StudentScript {

/// Runs `ask` on the program's thread, from whatever event loop it is in (a modal dialog's too).
template <typename Ask> auto onGui(Ask ask) {
    decltype(ask()) answer{};
    QMetaObject::invokeMethod(
        qApp, [&] { answer = ask(); }, Qt::BlockingQueuedConnection);
    return answer;
}

/// Asks `holds` on the program's thread until it is true; false after `ms`.
template <typename Holds> bool waitUntil(Holds holds, int ms = 20'000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!onGui(holds)) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

inline void settle(int ms = 200) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

/// The modal dialog on top, when it is a `Dialog`.
template <typename Dialog> Dialog* topDialog() {
    return dynamic_cast<Dialog*>(QApplication::activeModalWidget());
}

/// A real click in the middle of `widget` (found on the program's thread).
bool clickOn(const std::function<QWidget*()>& widget);

/// The button of `dialog` labelled `text`; null when there is none.
QPushButton* buttonOf(QWidget* dialog, const QString& text);

/// Types `text` with real key presses.
bool type(const QString& text);

/// The menu of the mode window titled `title`.
QMenu* menuTitled(Mode& mode, const QString& title);

/// Opens the menu `title` of the mode in use with the pointer and chooses `label` in it.
bool chooseMenuItem(RunningProgram& program, const QString& title, const QString& label);

/// Where on the screen the fretboard's own hit test finds Learn Notes' question note on its string, whichever
/// hand the fretboard is drawn for; (-1, -1) when it finds none.
QPoint placeOfQuestion(RunningProgram& program);

/// Passes recorded by Learn Notes in this run of the program and not yet saved.
int passesOf(RunningProgram& program);

/// Answers Learn Notes' question where it is played, as a student does: the pointer goes there and clicks, and
/// waits until the answer is judged and the pauses after it are over. False when no question was asked or the
/// answer was not judged.
bool answerQuestionRight(RunningProgram& program);

} // namespace StudentScript
