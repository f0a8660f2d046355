// Strumvalen Guitar - the Explore Music window.
#pragma once

#include "modes/ModeFrame.h"

class CalculatorModeCanvas;
class CalculatorModePanel;
class DoActionIF;
class NoteOcc;

/// The Explore Music window: the banner above the button row. It forwards the mode's display calls to the row
/// and the row's commands to the mode.
class CalculatorModeFrame : public ModeFrame {
    Q_OBJECT
public:
    /// A hidden window of `width` x `height` (banner and row); the buttons send their commands to `mode`.
    CalculatorModeFrame(DoActionIF& mode, const QString& title, int width, int height, FileCommand processFile);

    bool getMoreInfo() const override;
    void setMoreInfo(bool moreInfo) override;

    /// Shows the note's name in the row (the same as `setMouseNoteOcc`).
    void modifyMouseNoteOcc(const NoteOcc* note);
    void setMouseNoteOcc(const NoteOcc* note);
    void clearMouseNoteOcc(const NoteOcc* note);
    void disablePlayAndClear();
    void enablePlayAndClear();

    CalculatorModePanel* getPanel() const { return cmp; }
    CalculatorModeCanvas* getCanvas() const { return cmc; }

private:
    CalculatorModePanel* cmp;
    CalculatorModeCanvas* cmc;
};
