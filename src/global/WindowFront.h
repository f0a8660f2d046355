// Strumvalen Guitar - how every window of the program comes to the front.
#pragma once

class QWidget;

/// Showing a window also raises it and fixes its size: the program's windows are laid out for one size each, and
/// a window the desktop lets the student stretch would show its pictures cut or stretched.
class WindowFront {
public:
    /// Shows `window`, raises it and fixes its size.
    static void show(QWidget* window);
    /// Raises a shown window and fixes its size.
    static void raise(QWidget* window);
};
