// Strumvalen Guitar - the quiz window.
#pragma once

#include "modes/ModeFrame.h"

#include <QColor>

#include <functional>

class DoActionIF;
class IntervalAnswerPanel;
class NoteQuizModeCanvas;
class NoteQuizModePanel;
class Interval;
class Note;

/// The window of a quiz mode: the mode's banner, the interval-answer panel for the interval modes, and the
/// button row (More Info, Show Lesson, Play Again or Next, the answered note, the progress bar). It holds no quiz
/// logic: the mode's display calls go to the parts that show them, and the buttons' commands go to the mode.
class NoteQuizModeFrame : public ModeFrame {
    Q_OBJECT
public:
    /// Receives the label of an interval-answer button ("d", "M", "1", "15", ...).
    using IntervalAction = std::function<void(const QString& label)>;

    /// A hidden quiz window titled `title`. The picture buttons send their commands to `mode`; the
    /// interval-answer buttons send their labels to `intervalAction`. `imageFile` is the banner picture,
    /// `moreInfoFile` the "More Info" button's. The flags choose the show-lesson button, the interval panel
    /// (which replaces the answered-note display and adds the Next button) and the play-again button.
    NoteQuizModeFrame(DoActionIF& mode, IntervalAction intervalAction, const QString& title, int width, int height,
                      const QString& imageFile, const QString& moreInfoFile, FileCommand mainControl,
                      bool showLesson = true, bool useIntervals = false, bool playAgain = true);

    bool getMoreInfo() const override;
    void setMoreInfo(bool moreInfo) override;

    /// The answered note of the button row (modes without the interval panel).
    void setMouseNoteOcc(const Note& note);
    void clearMouseNoteOcc(const Note& note);

    void setProgress(int progress, int maxProgress);
    /// How a completed run went ("20 right, 3 wrong"), shown in the button row until cleared.
    void showRunSummary(int right, int wrong);
    void clearRunSummary();

    void setNoteHi(const Note& note);
    void setNoteLo(const Note& note);
    void clearNoteHi();
    void clearNoteLo();
    void setInterval(const Interval& interval);
    void clearInterval();
    /// Flashes the interval display in `colour` for a quarter of a second (a wrong answer), then white.
    void splashColor(const QColor& colour);
    /// Leaves the octave digits out of the interval panel's note names.
    void dontUseOctaveNums();

    /// The "Next" button of the interval modes; enabling also shows it released again.
    void disableNext();
    void enableNext();

    bool getUseIntervals() const { return useIntervals; }
    NoteQuizModePanel* getPanel() const { return gfmp; }
    /// The interval-answer panel; null without one.
    IntervalAnswerPanel* getAnswerPanel() const { return answerPanel; }

private:
    NoteQuizModePanel* gfmp;
    IntervalAnswerPanel* answerPanel = nullptr;
    NoteQuizModeCanvas* gfmc;
    bool useIntervals;
};
