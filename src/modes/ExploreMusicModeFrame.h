// Strumvalen Guitar - the Explore Music window.
#pragma once

#include "modes/ModeFrame.h"

class ExploreMusicModeCanvas;
class ExploreMusicModePanel;
class DoActionIF;
class NoteOcc;

/// The Explore Music window: the banner above the button row. It forwards the mode's display calls to the row
/// and the row's commands to the mode.
class ExploreMusicModeFrame : public ModeFrame {
    Q_OBJECT
public:
    /// A hidden window of `width` x `height` (banner and row); the buttons send their commands to `mode`.
    ExploreMusicModeFrame(DoActionIF& mode, const QString& title, int width, int height, FileCommand processFile);

    bool getMoreInfo() const override;
    void setMoreInfo(bool moreInfo) override;

    /// Shows the note's name in the row (the same as `setMouseNoteOcc`).
    void modifyMouseNoteOcc(const NoteOcc* note);
    void setMouseNoteOcc(const NoteOcc* note);
    void clearMouseNoteOcc(const NoteOcc* note);
    void disablePlayAndClear();
    void enablePlayAndClear();

    ExploreMusicModePanel* getPanel() const { return cmp; }
    ExploreMusicModeCanvas* getCanvas() const { return cmc; }

private:
    ExploreMusicModePanel* cmp;
    ExploreMusicModeCanvas* cmc;
};
