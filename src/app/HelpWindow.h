// Strumvalen Guitar - a short guide to the windows and the modes.
#pragma once

#include <QWidget>

class QTextBrowser;

/// A small window that says what each window and each mode does, with a Close button. Closing only hides it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    /// The guide, as the window shows it (rich text).
    static QString guideText();

    QTextBrowser* browser() const { return text; }

private:
    QTextBrowser* text;
};
