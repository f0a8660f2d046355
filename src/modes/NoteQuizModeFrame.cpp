/*
 * Assembles the quiz window from a banner, an optional interval answer panel and the button row,
 * then passes the quiz's calls on to the part that shows the result. Progress, run summary, note
 * name and the More Info toggle live in the button row; the interval question's notes, interval
 * and colour go to the answer panel. The window keeps no quiz state of its own.
 */
#include "modes/NoteQuizModeFrame.h"

#include "modes/IntervalAnswerPanel.h"
#include "modes/NoteQuizModeCanvas.h"
#include "modes/NoteQuizModePanel.h"

namespace {
constexpr int ANSWER_PANEL_HEIGHT = 80;
}

NoteQuizModeFrame::NoteQuizModeFrame(DoActionIF& mode, IntervalAction intervalAction, const QString& title, int width,
                                     int height, const QString& imageFile, const QString& moreInfoFile,
                                     FileCommand controller, bool showLesson, bool intervals, bool playAgain)
    : ModeFrame(title, width, std::move(controller)), useIntervals(intervals) {
    // The banner gets what the button row leaves: a height of 130 gives it 130 - 40 = 90. The
    // answer panel's 80 comes on top of that height, not out of it.
    gfmc = new NoteQuizModeCanvas(width, height - BUTTON_ROW_HEIGHT, imageFile);
    if (useIntervals) {
        answerPanel = new IntervalAnswerPanel(std::move(intervalAction), width, ANSWER_PANEL_HEIGHT);
    }
    gfmp = new NoteQuizModePanel(mode, width, BUTTON_ROW_HEIGHT, moreInfoFile, showLesson, useIntervals, playAgain);
    // The parts are made without a parent; adding them to the layout makes the window their owner.
    // A null answer panel is skipped there.
    setParts(gfmc, answerPanel, gfmp);
}

bool NoteQuizModeFrame::getMoreInfo() const {
    return gfmp->getMoreInfo();
}

void NoteQuizModeFrame::setMoreInfo(bool moreInfo) {
    // The banner follows only when applyMoreInfo runs and reads this toggle.
    gfmp->setMoreInfo(moreInfo);
}

void NoteQuizModeFrame::setMouseNoteOcc(const Note& note) {
    gfmp->setMouseNoteOcc(note);
}

void NoteQuizModeFrame::clearMouseNoteOcc(const Note& note) {
    gfmp->clearMouseNoteOcc(note);
}

void NoteQuizModeFrame::setProgress(int progress, int maxProgress) {
    gfmp->setProgress(progress, maxProgress);
}

void NoteQuizModeFrame::showRunSummary(int right, int wrong) {
    gfmp->showRunSummary(right, wrong);
}

void NoteQuizModeFrame::clearRunSummary() {
    gfmp->clearRunSummary();
}

// This and the other answer panel calls do nothing in a window built without intervals, so callers
// need not ask which kind they have.
void NoteQuizModeFrame::setNoteHi(const Note& note) {
    if (answerPanel)
        answerPanel->setNoteHi(note);
}

void NoteQuizModeFrame::setNoteLo(const Note& note) {
    if (answerPanel)
        answerPanel->setNoteLo(note);
}

void NoteQuizModeFrame::clearNoteHi() {
    if (answerPanel)
        answerPanel->clearNoteHi();
}

void NoteQuizModeFrame::clearNoteLo() {
    if (answerPanel)
        answerPanel->clearNoteLo();
}

void NoteQuizModeFrame::setInterval(const Interval& interval) {
    if (answerPanel)
        answerPanel->setInterval(interval);
}

void NoteQuizModeFrame::clearInterval() {
    if (answerPanel)
        answerPanel->clearInterval();
}

void NoteQuizModeFrame::splashColor(const QColor& colour) {
    if (answerPanel)
        answerPanel->splashColor(colour);
}

void NoteQuizModeFrame::dontUseOctaveNums() {
    if (answerPanel)
        answerPanel->dontUseOctaveNums();
}

// The button row exists in both kinds of window, so no null test is needed.
void NoteQuizModeFrame::disableNext() {
    gfmp->disableNext();
}

void NoteQuizModeFrame::enableNext() {
    gfmp->enableNext();
}
