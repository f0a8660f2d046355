/*
 * Joins the Explore Music banner and button row into one window and passes the mode's calls on to
 * the row. Commands travel the other way, from the row's buttons straight to the mode given to the
 * constructor.
 */
#include "modes/ExploreMusicModeFrame.h"

#include "instruments/common/NoteOcc.h"
#include "modes/ExploreMusicModeCanvas.h"
#include "modes/ExploreMusicModePanel.h"

ExploreMusicModeFrame::ExploreMusicModeFrame(DoActionIF& mode, const QString& title, int width, int height,
                                             FileCommand processFile)
    : ModeFrame(title, width, std::move(processFile)), cmp(new ExploreMusicModePanel(mode, width, BUTTON_ROW_HEIGHT)),
      cmc(new ExploreMusicModeCanvas(width, height - BUTTON_ROW_HEIGHT)) {
    // The middle part is null: this window has nothing between banner and row.
    setParts(cmc, nullptr, cmp);
}

bool ExploreMusicModeFrame::getMoreInfo() const {
    return cmp->getMoreInfo();
}

void ExploreMusicModeFrame::setMoreInfo(bool moreInfo) {
    cmp->setMoreInfo(moreInfo);
}

void ExploreMusicModeFrame::modifyMouseNoteOcc(const NoteOcc* note) {
    setMouseNoteOcc(note);
}

// A null note is ignored, so the row keeps whatever it shows.
void ExploreMusicModeFrame::setMouseNoteOcc(const NoteOcc* note) {
    if (note)
        cmp->setMouseNoteOcc(*note);
}

void ExploreMusicModeFrame::clearMouseNoteOcc(const NoteOcc* note) {
    if (note)
        cmp->clearMouseNoteOcc(*note);
}

void ExploreMusicModeFrame::disablePlayAndClear() {
    cmp->disablePlayAndClear();
}

void ExploreMusicModeFrame::enablePlayAndClear() {
    cmp->enablePlayAndClear();
}
