// Strumvalen Guitar - what the controller asks of the fretboard.
#pragma once

class QWidget;

/// The controller's view of the fretboard: its window and the two preferences it applies.
class ControlledFretboard {
public:
    virtual ~ControlledFretboard() = default;

    /// The fretboard's window, or nullptr while it has none.
    virtual QWidget* getFrame() = 0;

    /// 1 right-handed, otherwise left-handed.
    virtual void prefHand(int hand) = 0;

    /// Sound on or off.
    virtual void prefSound(int sound) = 0;
};
