// Strumvalen Guitar - the command a menu item sends.
#pragma once

#include <QAction>
#include <QString>

/// A menu item's label as the command it sends: its text without mnemonic ampersands, so commands compare
/// with the labels kept in one place whatever the platform adds to the text.
inline QString commandText(const QAction* action) {
    return action->text().remove(QLatin1Char('&'));
}
