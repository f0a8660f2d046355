// Strumvalen Guitar - the window of the show-me modes (Explore Chords, Explore Scales).
#pragma once

#include "modes/ModeFrame.h"

class DoActionIF;
class NoteQuizModeCanvas;
class Note;
class ShowMeModePanel;

/// A show-me window: the mode's banner above the button row. It forwards the mode's display calls (the form
/// name, the root or tonic) to the row and the row's commands to the mode.
class ShowMeModeFrame : public ModeFrame {
    Q_OBJECT
public:
    /// A hidden window of `width` x `height` (banner and row) titled `title`, with the banner picture
    /// `imageFile` and the "More Info" picture `buttonFile`; chord style adds the "Many" arrows.
    ShowMeModeFrame(DoActionIF& mode, const QString& title, int width, int height, const QString& imageFile,
                    const QString& buttonFile, FileCommand mainControl, bool chordStyle = false);

    bool getMoreInfo() const override;
    void setMoreInfo(bool moreInfo) override;

    /// The form name.
    void setMouseNoteOcc(const Note& note);
    void clearMouseNoteOcc(const Note& note);
    /// The root or tonic.
    void setTonic(const Note& note);
    void clearTonic(const Note& note);

    ShowMeModePanel* getPanel() const { return smmp; }

private:
    ShowMeModePanel* smmp;
    NoteQuizModeCanvas* smmc;
};
