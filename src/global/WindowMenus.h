// Strumvalen Guitar - what every main window's menu bar ends with, and the keys every window answers.
#pragma once

#include <QLatin1String>

#include <functional>

class QMenu;
class QMenuBar;
class QString;
class QWidget;

/// The Help menu at the right end of a window's menu bar ("Strumvalen Guitar Help" on F1, "About Strumvalen
/// Guitar..."), and Ctrl+Q for Quit in windows without a File menu. Each choice goes to `send` as its label.
class WindowMenus {
public:
    using Send = std::function<void(const QString& command)>;

    static constexpr QLatin1String HELP_MENU{"&Help"};
    static constexpr QLatin1String HELP{"Strumvalen Guitar Help"};
    static constexpr QLatin1String ABOUT{"About Strumvalen Guitar..."};
    static constexpr QLatin1String QUIT{"Quit"};

    /// Adds the Help menu at the end of `bar`; call it after the window's other menus.
    static QMenu* addHelpMenu(QMenuBar* bar, const Send& send);
    /// Ctrl+Q in `window` sends "Quit".
    static void addQuitShortcut(QWidget* window, const Send& send);
};
