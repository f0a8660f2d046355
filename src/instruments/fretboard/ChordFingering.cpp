/*
 * Fits one chord to the hand inside a window of frets. The constructor spreads the form over a
 * grid of strings and columns; the choices go into a second grid, with counts per string, column
 * and tone that change together with it. The search places the root, then the other strings, then
 * missing tones, and reductions follow while more than four fingers are needed. The answer is read
 * from the finished grids and counts. This state is not reset, so an object serves for one
 * fitting.
 */
#include "instruments/fretboard/ChordFingering.h"

#include "instruments/common/GuitarNoteOcc.h"

#include <algorithm>

namespace {

/// Chords of up to four tones may leave the two lowest strings free, five tones one, six none: the lowest
/// string on which the root is looked for is numStrings - 3, - 2 or - 1.
int rootSearchTop(int numStrings, int numTones) {
    if (numTones <= 4)
        return numStrings - 3;
    if (numTones == 5)
        return numStrings - 2;
    return numStrings - 1;
}

} // namespace

// A mute under the barre is refused first, so `previous` cannot bring such a shape back. Five
// tones drop the demand for a root in the bass; six also drop the check for gaps, since on six
// strings a complete chord of six tones uses every string.
bool ChordFingering::Fit::goodPosition(bool previous) const {
    if (muteUnderBarre)
        return false;
    if (numTones <= 4)
        return complete && bassIsRoot && contiguous && startsAtFirstFret;
    if (numTones == 5)
        return complete && contiguous && startsAtFirstFret;
    if (numTones == 6)
        return complete && startsAtFirstFret;
    return previous;
}

// The width is at least one column, even for a reversed window. The lowest column starts at the
// last one, the value `findLowest` gives an empty shape.
ChordFingering::ChordFingering(std::span<GuitarNoteOcc* const> form, std::span<const int> toneFns, int strings, int low,
                               int high)
    : numStrings(std::max(strings, 0)), lowFret(low), width(std::max(high - low + 1, 1)),
      tones(toneFns.begin(), toneFns.end()), lowestColumn(width - 1) {
    if (!tones.empty())
        rootFn = tones.front();
    const std::size_t cells = static_cast<std::size_t>(numStrings) * static_cast<std::size_t>(width);
    formGrid.assign(cells, nullptr);
    chosenGrid.assign(cells, nullptr);
    used.assign(static_cast<std::size_t>(numStrings), false);
    columnCount.assign(static_cast<std::size_t>(width), 0);
    toneCount.assign(tones.size(), 0);
    for (GuitarNoteOcc* note : form) {
        if (!note)
            continue;
        const int s = note->getString();
        const int k = static_cast<int>(note->getFret()) - lowFret;
        if (s >= 0 && s < numStrings && k >= 0 && k < width)
            formAt(s, k) = note;
    }
}

std::size_t ChordFingering::cellOf(int string, int column) const {
    return static_cast<std::size_t>(string) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
}

GuitarNoteOcc*& ChordFingering::formAt(int string, int column) {
    return formGrid[cellOf(string, column)];
}

GuitarNoteOcc*& ChordFingering::chosenAt(int string, int column) {
    return chosenGrid[cellOf(string, column)];
}

int ChordFingering::toneOf(const GuitarNoteOcc* note) const {
    const auto found = std::find(tones.begin(), tones.end(), note->getFn());
    return found == tones.end() ? -1 : static_cast<int>(found - tones.begin());
}

int ChordFingering::chosenColumn(int string) {
    for (int k = 0; k < width; ++k) {
        if (chosenAt(string, k))
            return k;
    }
    return -1;
}

// Needs a form note that carries a chord tone, and a string without a chosen note. The callers
// check both, since -1 from `toneOf` cannot index the count and `chosenColumn` expects one note
// per string.
void ChordFingering::choose(int string, int column) {
    GuitarNoteOcc* note = formAt(string, column);
    chosenAt(string, column) = note;
    used[static_cast<std::size_t>(string)] = true;
    ++columnCount[static_cast<std::size_t>(column)];
    ++numChosen;
    ++toneCount[static_cast<std::size_t>(toneOf(note))];
    findLowest();
}

void ChordFingering::unchoose(int string, int column) {
    GuitarNoteOcc*& note = chosenAt(string, column);
    // `note` refers into the chosen grid, so its tone is counted off before the cell is cleared.
    --toneCount[static_cast<std::size_t>(toneOf(note))];
    note = nullptr;
    used[static_cast<std::size_t>(string)] = false;
    --columnCount[static_cast<std::size_t>(column)];
    --numChosen;
    findLowest();
}

void ChordFingering::findLowest() {
    const auto first = std::find_if(columnCount.begin(), columnCount.end(), [](int count) { return count > 0; });
    lowestColumn = first == columnCount.end() ? width - 1 : static_cast<int>(first - columnCount.begin());
}

// F major in frets 1 to 5, in standard tuning, is chosen as 1-3-3-2-1-1 from the sixth string: six
// notes, three at fret 1, need 6 - 3 + 1 = 4 fingers.
int ChordFingering::firstFingerCount() const {
    // At the nut the open strings need no finger; elsewhere the lowest fret is one barre finger.
    if (lowFret == 0 && columnCount[0] > 0)
        return numChosen - columnCount[0];
    return numChosen - columnCount[static_cast<std::size_t>(lowestColumn)] + 1;
}

// Differs from the first count when the window starts at the nut and no open string is chosen: no
// barre is credited. Five notes, two of them at fret 1, count as 5 here but as 5 - 2 + 1 = 4
// there.
int ChordFingering::fingerCount() const {
    if (lowFret == 0)
        return numChosen - columnCount[0];
    return numChosen - columnCount[static_cast<std::size_t>(lowestColumn)] + 1;
}

// ---- Choosing ----

void ChordFingering::searchRoot() {
    // Going from the lowest string up puts the root as deep in the bass as the form allows. The
    // strings below it stay free as a reserve for missing tones. Without a root here, nothing is
    // chosen and both bounds fall back to `top`.
    const int top = rootSearchTop(numStrings, static_cast<int>(tones.size()));
    for (int s = numStrings - 1; s >= std::max(top, 0); --s) {
        for (int k = 0; k < width; ++k) {
            const GuitarNoteOcc* note = formAt(s, k);
            if (note && note->getFn() == rootFn) {
                choose(s, k);
                limitString = s;
                startString = s - 1;
                return;
            }
        }
    }
    limitString = top;
    startString = top;
}

// Takes the lowest fret that carries a chord tone. Doubled tones are accepted, because the later
// steps can swap or drop them.
void ChordFingering::chooseOnePerString() {
    for (int s = std::min(startString, numStrings - 1); s >= 0; --s) {
        for (int k = 0; k < width; ++k) {
            const GuitarNoteOcc* note = formAt(s, k);
            if (note && toneOf(note) >= 0) {
                choose(s, k);
                break;
            }
        }
    }
}

// Forcing in a missing root may push out the single carrier of another tone. That tone has a
// higher index and its count is read afresh, so the same loop still finds it missing.
void ChordFingering::swapInMissingTones() {
    for (int c = 0; c < static_cast<int>(tones.size()); ++c) {
        if (toneCount[static_cast<std::size_t>(c)] != 0)
            continue;
        bool settled = false;
        for (int s = 0; s <= std::min(limitString, numStrings - 1) && !settled; ++s) {
            for (int k = 0; k < width && !settled; ++k) {
                const GuitarNoteOcc* note = formAt(s, k);
                const int k2 = chosenColumn(s);
                if (!note || toneOf(note) != c || k2 < 0 || k2 == k)
                    continue;
                // Only a tone that another string also carries may give way, unless the root is missing.
                const int c2 = toneOf(chosenAt(s, k2));
                if (toneCount[static_cast<std::size_t>(c2)] > 1 || c == 0) {
                    unchoose(s, k2);
                    choose(s, k);
                    settled = true;
                }
            }
        }
    }
}

// A tone placed below the root's string takes over the bass, so completeness is gained at the cost
// of `bassIsRoot`.
void ChordFingering::addMissingOnLowerStrings() {
    for (int c = 0; c < static_cast<int>(tones.size()); ++c) {
        if (toneCount[static_cast<std::size_t>(c)] != 0)
            continue;
        bool settled = false;
        for (int s = limitString + 1; s < numStrings && !settled; ++s) {
            if (used[static_cast<std::size_t>(s)])
                continue;
            for (int k = 0; k < width && !settled; ++k) {
                const GuitarNoteOcc* note = formAt(s, k);
                if (note && toneOf(note) == c) {
                    choose(s, k);
                    settled = true;
                }
            }
        }
    }
}

bool ChordFingering::freeLowerPlace(int fn, int& string, int& column) {
    for (int s = limitString + 1; s < numStrings; ++s) {
        if (used[static_cast<std::size_t>(s)])
            continue;
        for (int k = 0; k < width; ++k) {
            const GuitarNoteOcc* note = formAt(s, k);
            if (note && note->getFn() == fn) {
                string = s;
                column = k;
                return true;
            }
        }
    }
    return false;
}

void ChordFingering::moveDisplacedDown() {
    for (int c = 0; c < static_cast<int>(tones.size()); ++c) {
        if (toneCount[static_cast<std::size_t>(c)] != 0)
            continue;
        bool settled = false;
        for (int s = 0; s <= std::min(limitString, numStrings - 1) && !settled; ++s) {
            for (int k = 0; k < width && !settled; ++k) {
                const GuitarNoteOcc* note = formAt(s, k);
                const int k2 = chosenColumn(s);
                if (!note || toneOf(note) != c || k2 < 0 || k2 == k)
                    continue;
                // This step serves tones that a plain swap could not place because the note in the
                // way alone carries its tone. The lower place is found before anything is taken
                // back, so a failed search leaves the shape unchanged.
                int lowerString = 0;
                int lowerColumn = 0;
                if (!freeLowerPlace(chosenAt(s, k2)->getFn(), lowerString, lowerColumn))
                    continue;
                // The missing tone takes the string; the note it displaces moves to a free lower string.
                unchoose(s, k2);
                choose(s, k);
                choose(lowerString, lowerColumn);
                settled = true;
            }
        }
    }
}

// ---- Reductions, while more than four fingers are needed ----

void ChordFingering::afterReduction(char which) {
    fingers = fingerCount();
    if (reductions.empty() || reductions.back() != which)
        reductions += which;
}

// Dropping a doubled tone keeps the chord's tones covered, and the root is spared to protect the
// bass. Away from the nut each drop here saves one finger.
void ChordFingering::reduceA() {
    // A tone doubled on another string is dropped above the lowest fret, at most one per column, highest first.
    for (int k = width - 1; k >= lowestColumn + 1 && fingers > MAX_FINGERS; --k) {
        for (int s = 0; s < numStrings; ++s) {
            const GuitarNoteOcc* note = chosenAt(s, k);
            if (!note)
                continue;
            const int c = toneOf(note);
            if (c != 0 && toneCount[static_cast<std::size_t>(c)] > 1) {
                unchoose(s, k);
                afterReduction('A');
                break;
            }
        }
    }
}

// This pass also reaches the barre fret, where a drop may save nothing: six notes with two on the
// barre need 6 - 2 + 1 = 5, and five with one still need 5 - 1 + 1 = 5.
void ChordFingering::reduceB() {
    // Any doubled tone, the root too, from the first string down.
    for (int s = 0; s < numStrings && fingers > MAX_FINGERS; ++s) {
        for (int k = width - 1; k >= lowestColumn; --k) {
            const GuitarNoteOcc* note = chosenAt(s, k);
            if (note && toneCount[static_cast<std::size_t>(toneOf(note))] > 1) {
                unchoose(s, k);
                afterReduction('B');
                break;
            }
        }
    }
}

// The moved note joins the barre finger, so away from the nut 6 - 2 + 1 = 5 becomes 6 - 3 + 1 = 4.
// The tone it gives up is not checked for another carrier, so the chord may lose it.
void ChordFingering::reduceC() {
    // A note above the barre moves down onto the barre fret when the chord has a place there.
    for (int s = numStrings - 1; s >= 0 && fingers > MAX_FINGERS; --s) {
        const int lowest = lowestColumn;
        for (int k = lowest + 1; k < width; ++k) {
            const GuitarNoteOcc* note = chosenAt(s, k);
            const GuitarNoteOcc* onBarre = formAt(s, lowest);
            if (!note || toneOf(note) == 0 || !onBarre || toneOf(onBarre) < 0)
                continue;
            unchoose(s, k);
            choose(s, lowest);
            afterReduction('C');
            break;
        }
    }
}

// The dropped tone may have no other carrier, so completeness can be lost here; `answer` judges it
// afterwards from the updated counts.
void ChordFingering::reduceD() {
    // Last resort: strings lose their notes above the barre, from the sixth string up; the root stays.
    for (int s = numStrings - 1; s >= 0 && fingers > MAX_FINGERS; --s) {
        for (int k = lowestColumn + 1; k < width; ++k) {
            const GuitarNoteOcc* note = chosenAt(s, k);
            if (note && toneOf(note) != 0) {
                unchoose(s, k);
                afterReduction('D');
                break;
            }
        }
    }
}

// ---- The whole fitting ----

ChordFingering::Fit ChordFingering::fit() {
    if (tones.empty() || numStrings == 0)
        return answer();
    searchRoot();
    chooseOnePerString();
    swapInMissingTones();
    addMissingOnLowerStrings();
    moveDisplacedDown();

    // Counts the finished choice. The reductions that keep every tone, A and B, run before C and
    // D, which may lose one.
    fingers = firstFingerCount();
    reduceA();
    reduceB();
    reduceC();
    reduceD();
    return answer();
}

ChordFingering::Fit ChordFingering::answer() {
    Fit result;
    result.numTones = static_cast<int>(tones.size());
    result.fingers = fingers;
    result.reductions = reductions;
    // True for a chord without tones, as `all_of` holds for an empty range; `goodPosition` still
    // refuses it, because `bassIsRoot` needs a note.
    result.complete = std::all_of(toneCount.begin(), toneCount.end(), [](int count) { return count > 0; });

    int lowestUsed = -1;
    int highestUsed = -1;
    for (int s = numStrings - 1; s >= 0; --s) {
        for (int k = 0; k < width; ++k) {
            if (GuitarNoteOcc* note = chosenAt(s, k))
                result.notes.push_back(note);
        }
        if (used[static_cast<std::size_t>(s)]) {
            lowestUsed = std::max(lowestUsed, s);
            highestUsed = s;
        }
    }
    result.bassIsRoot = !result.notes.empty() && result.notes.front()->getFn() == rootFn;
    result.contiguous = true;
    // Strings 5, 4 and 2 in use fail at string 3. With nothing played the loop does not run and
    // the shape counts as contiguous.
    for (int s = std::max(highestUsed, 0); s <= lowestUsed; ++s)
        result.contiguous = result.contiguous && used[static_cast<std::size_t>(s)];
    result.startsAtFirstFret = lowestColumn == 0;
    findMutes(result);
    findBarre(result);
    return result;
}

void ChordFingering::findMutes(Fit& result) {
    const int k = lowestColumn;
    result.muteFret = lowFret + k;
    for (int s = numStrings - 1; s >= 0; --s) {
        // An unplayed string with a form note at this fret gets no marker, since what sounds there
        // belongs to the form.
        if (!used[static_cast<std::size_t>(s)] && !formAt(s, k))
            result.mutedStrings.push_back(s);
    }
}

void ChordFingering::findBarre(Fit& result) {
    // The barre: the lowest fret held on several strings, except at the nut, where those are open strings.
    const int k = lowestColumn;
    // The count of two also ensures that `top` and `bottom` below are different strings, as a
    // string holds one chosen note at most.
    if (numStrings == 0 || (lowFret == 0 && k == 0) || columnCount[static_cast<std::size_t>(k)] < 2)
        return;
    int top = -1;
    int bottom = -1;
    for (int s = 0; s < numStrings; ++s) {
        if (chosenAt(s, k)) {
            top = top < 0 ? s : top;
            bottom = s;
        }
    }
    // A barre presses every string it crosses, so a muted string inside it would sound a note outside the
    // chord: such a shape cannot be played as drawn, and gets no barre line.
    const auto inside = [&](int s) {
        // A mute beyond the ends does not matter: a barre on strings 0 to 4 leaves string 5
        // untouched.
        return s > top && s < bottom;
    };
    if (std::any_of(result.mutedStrings.begin(), result.mutedStrings.end(), inside)) {
        result.muteUnderBarre = true;
        return;
    }
    result.barreTop = chosenAt(top, k);
    result.barreBottom = chosenAt(bottom, k);
    for (int s = top + 1; s < bottom; ++s) {
        GuitarNoteOcc* under = formAt(s, k);
        if (under && chosenAt(s, k) != under)
            result.underBarre.push_back(under);
    }
}
