/*
 * Builds the grid of key buttons, filling signatures, scales and buttons in step so that one
 * `currentKeyIndex` picks the matching entry of each, while presses go straight to the receiver,
 * which moves the index and calls `leaveOnly`.
 */
#include "instruments/staff/KeySigPickerPanel.h"

#include "global/AppClass.h"
#include "instruments/staff/KeySigButton.h"
#include "instruments/staff/KeySigPickerFrame.h"

#include <QGridLayout>

KeySigPickerPanel::KeySigPickerPanel(MusicDrawing& sm, DoActionIF& kspf, int width, int height) : dim(width, height) {
    setFixedSize(dim);
    AppClass::setBackground(*this, AppClass::PURPLE_BACK);

    // Three rows of five, centred: seven to three flats, two flats to two sharps, three to seven sharps.
    auto* layout = new QGridLayout(this);
    layout->setSpacing(5);
    layout->setAlignment(Qt::AlignCenter);
    const std::vector<NotePtr>& kskeys = KeySignature::keyNotes;
    for (size_t i = 0; i < kskeys.size(); ++i) {
        ks.emplace_back(kskeys[i]);
        sc.emplace_back(kskeys[i], Scale::MAJOR);
        const bool set = ks.back().getNumAccsInKeySig() == 0;
        if (set)
            currentKeyIndex = static_cast<int>(i);
        ksb[i] = new KeySigButton(sm, kspf, KeySigPickerFrame::keyNames[i], ks.back(), set, {72, 72});
        ksb[i]->setToolTip(KeySigPickerFrame::keyNames[i]);
        // Index 7, the key without accidentals, lands in row 1, column 2, the middle of the grid.
        layout->addWidget(ksb[i], static_cast<int>(i) / 5, static_cast<int>(i) % 5);
    }
}

void KeySigPickerPanel::leaveOnly(int index) {
    // `setState` returns early when nothing changes, so only buttons that really flip are redrawn.
    for (size_t i = 0; i < ksb.size(); ++i)
        ksb[i]->setState(static_cast<int>(i) == index);
}
