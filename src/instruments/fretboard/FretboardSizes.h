// Strumvalen Guitar - the three sizes the fretboard is drawn at, in one table.
#pragma once

#include "instruments/fretboard/FretboardLabels.h"

#include <QLatin1String>

#include <array>
#include <cstddef>

class QString;

/// The sizes of the fretboard window, largest first as the Size menu lists them, each with the Size menu item
/// that chooses it. A row's index is also its Size menu item; the controller's window places and the drawing's
/// marker boxes are kept in the same order. The photograph's places are given at the largest width and scaled to
/// the others.
class FretboardSizes {
public:
    struct Size {
        int width;
        int height;
        QLatin1String label;
    };
    static constexpr std::size_t LARGE = 0, MEDIUM = 1, SMALL = 2;
    static constexpr std::array<Size, 3> table{{
        {1000, 230, FretboardLabels::LARGE},
        {800, 184, FretboardLabels::MEDIUM},
        {600, 138, FretboardLabels::SMALL},
    }};

    /// The row of a width. A width that is no row's (a stored preference may hold any number) counts as the
    /// largest.
    static constexpr std::size_t indexOfWidth(int width) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].width == width)
                return i;
        }
        return LARGE;
    }
    static constexpr const Size& ofWidth(int width) { return table[indexOfWidth(width)]; }

    /// The row of the largest size that fits a screen of this width; the smallest when none does.
    static constexpr std::size_t indexForScreenWidth(int screenWidth) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].width <= screenWidth)
                return i;
        }
        return table.size() - 1;
    }

    /// The row a Size menu label names; null for any other text.
    static const Size* ofLabel(const QString& label);
};
