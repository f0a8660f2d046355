// Strumvalen Guitar - what the controller asks of the staff.
#pragma once

class QWidget;

/// The controller's view of the staff: its window and the key-signature picker that belongs to it.
class ControlledStaff {
public:
    virtual ~ControlledStaff() = default;

    /// The staff's window, or nullptr while it has none.
    virtual QWidget* getFrame() = 0;

    virtual void showKeySigPicker() = 0;

    /// Hides the picker; true when it was showing.
    virtual bool hideKeySigPicker() = 0;
};
