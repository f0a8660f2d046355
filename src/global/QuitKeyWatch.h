// Strumvalen Guitar - Ctrl+Q in every window the program opens.
#pragma once

#include "global/WindowMenus.h"

#include <QObject>

class QEvent;
class QWidget;

/// Gives each window of the program, as it shows, Ctrl+Q for Quit unless something in it claims the key already
/// (the mode windows' File > Quit, the fretboard's and staff's own shortcut). The picture windows, Help, About, the
/// key picker and every dialog, the toolkit's file and print dialogs included, then quit as the main windows do,
/// without each having to be handed the controller. A window that claims the key is left alone: two claims in one
/// window make the key do nothing at all.
class QuitKeyWatch : public QObject {
    Q_OBJECT
public:
    /// Watches the application's windows until destroyed; Ctrl+Q in them sends "Quit" to `send`.
    explicit QuitKeyWatch(WindowMenus::Send send);

    /// Whether a shortcut or an action of `window`, or of a menu opened from it, answers Ctrl+Q.
    static bool claimsQuitKey(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowMenus::Send send;
};
