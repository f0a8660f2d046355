// Strumvalen Guitar - what the controller asks of the fretboard.
#pragma once

class QWidget;

/// The controller's view of the fretboard: its window and the preferences it applies and remembers.
class ControlledFretboard {
public:
    virtual ~ControlledFretboard() = default;

    /// The fretboard's window, or nullptr while it has none.
    virtual QWidget* getFrame() = 0;

    /// 1 right-handed, otherwise left-handed.
    virtual void prefHand(int hand) = 0;

    /// Sound on or off.
    virtual void prefSound(int sound) = 0;

    /// The width of the fretboard (one of its three sizes), and a remembered width to take again.
    virtual int getAxeWidth() = 0;
    virtual void prefSize(int width) = 0;
};
