// Strumvalen Guitar - the window in which the student chooses the staff's key.
#pragma once

#include "global/DoActionIF.h"

#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>

class KeySigPickerPanel;
class KeySignature;
class MusicDrawing;
class QAction;
class Scale;

/// Fifteen key buttons and a "Key Name" menu with the same fifteen keys and "Make Me Guess!". Every choice is
/// passed to the sheet as "doKeySigChange"; the sheet then asks here for the chosen signature and scale.
class KeySigPickerFrame : public QWidget, public DoActionIF {
    Q_OBJECT
public:
    /// `sm` draws the little signatures; `sheet` receives "doKeySigChange".
    KeySigPickerFrame(MusicDrawing& sm, DoActionIF& sheet, const QString& title, int width, int height);

    const KeySignature& getKeySignature() const;
    const Scale& getScale() const;

    /// A key name, or "Make Me Guess!"; a text that names no key changes nothing but still reaches the sheet.
    void doAction(const QString& command) override;

    /// Fixes the random choices' sequence, for tests.
    void seedRandom(quint32 seed) { randomGen.seed(seed); }

    KeySigPickerPanel* panel() const { return kspp; }
    QAction* keyNameItem(int index) const { return keyNameCbmi[static_cast<size_t>(index)]; }
    QAction* guessItem() const { return guess; }

    /// Where a picker of `picker`'s size opens beside the staff window `staff` (its frame, whose menu bar is
    /// `menuHeight` high) on a screen of `screen`'s size: right of it, else left of it, else at the screen's right
    /// edge just below the staff's menu bar, so the staff's menus stay in reach.
    static QPoint placeBeside(const QRect& staff, int menuHeight, QSize picker, QSize screen);

    static const std::array<QString, 15> keyNames;
    static inline const QString testyName = QStringLiteral("Make Me Guess!");

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    static void leaveOnly(const std::array<QAction*, 15>& items, int index);

    DoActionIF& sm;
    KeySigPickerPanel* kspp;
    std::array<QAction*, 15> keyNameCbmi{};
    QAction* guess = nullptr;
    QRandomGenerator randomGen;
    int lastKeyIndex = -1;
};
