/*
 * Builds a banner and a button row, hands both to ModeFrame, and from then on acts as a relay:
 * calls about the mouse note, More Info and the play and clear buttons go on to the row.
 */
#include "modes/CalculatorModeFrame.h"

#include "instruments/common/NoteOcc.h"
#include "modes/CalculatorModeCanvas.h"
#include "modes/CalculatorModePanel.h"

CalculatorModeFrame::CalculatorModeFrame(DoActionIF& mode, const QString& title, int width, int height,
                                         FileCommand processFile)
    : ModeFrame(title, width, std::move(processFile)), cmp(new CalculatorModePanel(mode, width, BUTTON_ROW_HEIGHT)),
      cmc(new CalculatorModeCanvas(width, height - BUTTON_ROW_HEIGHT)) {
    setParts(cmc, nullptr, cmp);
}

bool CalculatorModeFrame::getMoreInfo() const {
    return cmp->getMoreInfo();
}

void CalculatorModeFrame::setMoreInfo(bool moreInfo) {
    cmp->setMoreInfo(moreInfo);
}

void CalculatorModeFrame::modifyMouseNoteOcc(const NoteOcc* note) {
    setMouseNoteOcc(note);
}

void CalculatorModeFrame::setMouseNoteOcc(const NoteOcc* note) {
    // The row takes a reference, so a null note stops here and leaves the row as it was.
    if (note)
        cmp->setMouseNoteOcc(*note);
}

void CalculatorModeFrame::clearMouseNoteOcc(const NoteOcc* note) {
    if (note)
        cmp->clearMouseNoteOcc(*note);
}

void CalculatorModeFrame::disablePlayAndClear() {
    cmp->disablePlayAndClear();
}

void CalculatorModeFrame::enablePlayAndClear() {
    cmp->enablePlayAndClear();
}
