/*
 * Assembles a quiz window from a banner, an optional interval answer panel and a button row, and
 * forwards the mode's calls to the part concerned. Progress, run summary, the pointer's note and
 * the Next button belong to the row, which is always built. Interval notes, names and colour
 * flashes belong to the answer panel.
 */
#include "modes/GuessFretModeFrame.h"

#include "modes/IntervalAnswerPanel.h"
#include "modes/GuessFretModeCanvas.h"
#include "modes/GuessFretModePanel.h"

namespace {
constexpr int ANSWER_PANEL_HEIGHT = 80;
}

GuessFretModeFrame::GuessFretModeFrame(DoActionIF& mode, IntervalAction intervalAction, const QString& title, int width,
                                       int height, const QString& imageFile, const QString& moreInfoFile,
                                       FileCommand controller, bool showLesson, bool intervals, bool playAgain)
    : ModeFrame(title, width, std::move(controller)), useIntervals(intervals) {
    // `height` covers the banner and the button row; the answer panel's 80 pixels are not taken
    // out of it.
    gfmc = new GuessFretModeCanvas(width, height - BUTTON_ROW_HEIGHT, imageFile);
    if (useIntervals) {
        // `intervalAction` is moved into the panel, and goes unused when there is none.
        answerPanel = new IntervalAnswerPanel(std::move(intervalAction), width, ANSWER_PANEL_HEIGHT);
    }
    gfmp = new GuessFretModePanel(mode, width, BUTTON_ROW_HEIGHT, moreInfoFile, showLesson, useIntervals, playAgain);
    setParts(gfmc, answerPanel, gfmp);
}

bool GuessFretModeFrame::getMoreInfo() const {
    return gfmp->getMoreInfo();
}

void GuessFretModeFrame::setMoreInfo(bool moreInfo) {
    gfmp->setMoreInfo(moreInfo);
}

void GuessFretModeFrame::setMouseNoteOcc(const Note& note) {
    gfmp->setMouseNoteOcc(note);
}

void GuessFretModeFrame::clearMouseNoteOcc(const Note& note) {
    gfmp->clearMouseNoteOcc(note);
}

void GuessFretModeFrame::setProgress(int progress, int maxProgress) {
    gfmp->setProgress(progress, maxProgress);
}

void GuessFretModeFrame::showRunSummary(int right, int wrong) {
    gfmp->showRunSummary(right, wrong);
}

void GuessFretModeFrame::clearRunSummary() {
    gfmp->clearRunSummary();
}

// Without an answer panel the note is dropped, so a mode may call this whether or not it uses
// intervals. The other calls meant for the panel, down to `dontUseOctaveNums`, follow the same
// rule.
void GuessFretModeFrame::setNoteHi(const Note& note) {
    if (answerPanel)
        answerPanel->setNoteHi(note);
}

void GuessFretModeFrame::setNoteLo(const Note& note) {
    if (answerPanel)
        answerPanel->setNoteLo(note);
}

void GuessFretModeFrame::clearNoteHi() {
    if (answerPanel)
        answerPanel->clearNoteHi();
}

void GuessFretModeFrame::clearNoteLo() {
    if (answerPanel)
        answerPanel->clearNoteLo();
}

void GuessFretModeFrame::setInterval(const Interval& interval) {
    if (answerPanel)
        answerPanel->setInterval(interval);
}

void GuessFretModeFrame::clearInterval() {
    if (answerPanel)
        answerPanel->clearInterval();
}

void GuessFretModeFrame::splashColor(const QColor& colour) {
    if (answerPanel)
        answerPanel->splashColor(colour);
}

void GuessFretModeFrame::dontUseOctaveNums() {
    if (answerPanel)
        answerPanel->dontUseOctaveNums();
}

void GuessFretModeFrame::disableNext() {
    gfmp->disableNext();
}

void GuessFretModeFrame::enableNext() {
    gfmp->enableNext();
}
