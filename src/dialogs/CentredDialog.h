// Strumvalen Guitar - where the program's dialogs stand.
#pragma once

class QWidget;

/// Every dialog of the program opens in the middle of the screen its owner is on.
class CentredDialog {
public:
    /// Moves `dialog` so that it stands in the middle of the screen (fractions dropped).
    static void centre(QWidget* dialog);
};
