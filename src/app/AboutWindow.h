// Strumvalen Guitar - the About window: the splash picture beside the program's name, version and credits.
#pragma once

#include <QWidget>

class QLabel;

/// The splash picture on the left; on the right the program's name and version and where its fonts and sounds
/// come from under which licences; a Close button. Closing only hides it.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    AboutWindow();

    /// The text beside the picture (rich text).
    static QString aboutText();

    QLabel* textLabel() const { return text; }

private:
    QLabel* text;
};
