/*
 * Decides whether a decoded sound is fit for mixing.
 */
#include "global/sound/Sample.h"

#include <algorithm>
#include <cmath>

bool Sample::isPlayable() const {
    if (rate <= 0 || (channels != 1 && channels != 2) || frames() == 0)
        return false;
    const auto inRange = [](float x) {
        return std::isfinite(x) && std::fabs(x) <= 1.0f;
    };
    // A code can only pick one of these 256 values, so the codes themselves need no scan.
    if (table)
        return std::all_of(table, table + 256, inRange);
    return std::all_of(data.begin(), data.end(), inRange);
}
