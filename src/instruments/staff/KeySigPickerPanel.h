// Strumvalen Guitar - the fifteen key buttons of the key-signature picker.
#pragma once

#include "theory/KeySignature.h"
#include "theory/Scale.h"

#include <QWidget>

#include <array>

class DoActionIF;
class KeySigButton;
class MusicDrawing;

/// The fifteen signatures from seven flats (index 0) to seven sharps (index 14), each with its major scale and
/// its button, and which of them is chosen.
class KeySigPickerPanel : public QWidget {
    Q_OBJECT
public:
    KeySigPickerPanel(MusicDrawing& sm, DoActionIF& kspf, int width, int height);

    const KeySignature& getKeySignature() const { return ks[static_cast<size_t>(currentKeyIndex)]; }
    const Scale& getScale() const { return sc[static_cast<size_t>(currentKeyIndex)]; }

    /// Presses button `index` in and raises every other.
    void leaveOnly(int index);

    KeySigButton* button(int index) const { return ksb[static_cast<size_t>(index)]; }

    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }

    int currentKeyIndex = 7;

private:
    QSize dim;
    std::array<KeySigButton*, 15> ksb{};
    std::vector<KeySignature> ks;
    std::vector<Scale> sc;
};
