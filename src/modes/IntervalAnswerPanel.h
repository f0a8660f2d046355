// Strumvalen Guitar - the interval-answer panel of the interval quizzes.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class Interval;
class IntervalCanvas;
class Note;
class NoteCanvas;
class QPushButton;

/// The middle panel of an interval quiz's window: the question's upper and lower notes, the interval's name,
/// and twenty answer buttons, five qualities ("d", "m", "M", "P", "A") and the numbers 1 to 15. Every button
/// sends its label as the answer. Everything sits at fixed places on the mode-window purple.
class IntervalAnswerPanel : public QWidget {
    Q_OBJECT
public:
    using IntervalAction = std::function<void(const QString& label)>;

    static constexpr int NUM_BUTTONS = 20;

    IntervalAnswerPanel(IntervalAction intervalAction, int width, int height);

    /// Fills the interval display with `colour` for 250 ms, then shows it white again.
    void splashColor(const QColor& colour);

    void setNoteHi(const Note& note);
    void setNoteLo(const Note& note);
    void clearNoteHi();
    void clearNoteLo();
    void setInterval(const Interval& interval);
    void clearInterval();
    void dontUseOctaveNums();

    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }

    NoteCanvas* getNoteHiCanvas() const { return ncHi; }
    NoteCanvas* getNoteLoCanvas() const { return ncLo; }
    IntervalCanvas* getIntervalCanvas() const { return ic; }
    /// Answer button `index` (0 for "d" ... 19 for "15").
    QPushButton* getButton(int index) const { return buttons.at(static_cast<size_t>(index)); }

private:
    /// Builds the twenty answer buttons at their places.
    void doGeneratedCrap();
    /// One handler for every answer button: passes the button's label on.
    void buttonActionPerformed(const QString& label);

    IntervalAction intervalAction;
    QSize dim;
    NoteCanvas* ncHi;
    NoteCanvas* ncLo;
    IntervalCanvas* ic;
    std::array<QPushButton*, NUM_BUTTONS> buttons{};
};
