// Strumvalen Guitar - the three sizes the fretboard is drawn at, in one table.
#include "instruments/fretboard/FretboardSizes.h"

#include <QString>

const FretboardSizes::Size* FretboardSizes::ofLabel(const QString& label) {
    for (const Size& size : table) {
        if (label == size.label)
            return &size;
    }
    return nullptr;
}
