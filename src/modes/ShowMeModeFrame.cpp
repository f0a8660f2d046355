/*
 * Puts the banner canvas and the button panel together as one window and passes each display call
 * straight to the panel. The frame keeps no copy of the "More Info" state, the form name or the
 * tonic, so the panel is the one place they are held.
 */
#include "modes/ShowMeModeFrame.h"

#include "modes/NoteQuizModeCanvas.h"
#include "modes/ShowMeModePanel.h"

ShowMeModeFrame::ShowMeModeFrame(DoActionIF& mode, const QString& title, int width, int height,
                                 const QString& imageFile, const QString& buttonFile, FileCommand controller,
                                 bool chordStyle)
    : ModeFrame(title, width, std::move(controller)),
      smmp(new ShowMeModePanel(mode, width, BUTTON_ROW_HEIGHT, buttonFile, chordStyle)),
      smmc(new NoteQuizModeCanvas(width, height - BUTTON_ROW_HEIGHT, imageFile)) {
    // The canvas was given the height left after the button row, so the two together fill the
    // requested height.
    setParts(smmc, nullptr, smmp);
}

bool ShowMeModeFrame::getMoreInfo() const {
    return smmp->getMoreInfo();
}

void ShowMeModeFrame::setMoreInfo(bool moreInfo) {
    smmp->setMoreInfo(moreInfo);
}

void ShowMeModeFrame::setMouseNoteOcc(const Note& note) {
    smmp->setMouseNoteOcc(note);
}

void ShowMeModeFrame::clearMouseNoteOcc(const Note& note) {
    smmp->clearMouseNoteOcc(note);
}

void ShowMeModeFrame::setTonic(const Note& note) {
    smmp->setTonic(note);
}

void ShowMeModeFrame::clearTonic(const Note& note) {
    smmp->clearTonic(note);
}
