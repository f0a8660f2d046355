// Strumvalen Guitar - one playable fingering of a chord, chosen from the chord's places inside a fret window.
#pragma once

#include <span>
#include <string>
#include <vector>

class GuitarNoteOcc;

/// Fits a chord to the hand: from the form (the chord's places inside a window of frets) it chooses at most one
/// note per string so that the chord is complete where it can be, the bass is the root where it can be, and no
/// more than four fingers are needed (a whole barre at the lowest fret counts as one finger).
///
/// Conventions used throughout: strings are indexed 0 (first, highest) to 5 (sixth, lowest); inside the window
/// a fret is addressed by its column k = fret - low fret, 0 <= k < width. A note's tone is its index in the
/// chord (0 = root), found by spelling (`fn`): the first tone spelled like the note.
///
/// The order of every search below decides which fingering a student is shown, so each search keeps its order
/// exactly: the root from the lowest string up, the other strings from the root's down, then the missing tones,
/// then the reductions A to D while more than four fingers are needed.
///
/// The class only chooses; the fretboard draws the barre and the mute markers it answers.
class ChordFingering {
public:
    static constexpr int MAX_FINGERS = 4;

    /// What one fitting chose, and the facts the fretboard draws and reports from.
    struct Fit {
        /// The chosen notes from string 5 down to 0 (columns ascending): the fretboard's own places.
        std::vector<GuitarNoteOcc*> notes;
        /// Every chord tone is among the chosen notes.
        bool complete = false;
        /// The lowest string played sounds the root.
        bool bassIsRoot = false;
        /// No unplayed string lies between two played ones.
        bool contiguous = false;
        /// The shape starts at the window's first fret.
        bool startsAtFirstFret = false;
        int numTones = 0;
        /// Fingers needed by the final count.
        int fingers = 0;
        /// The barre's ends at the lowest fret (smallest and largest string index), or null when there is none
        /// or when it would cross a muted string.
        GuitarNoteOcc* barreTop = nullptr;
        GuitarNoteOcc* barreBottom = nullptr;
        /// Strings left unplayed that get a muted-string marker, from string 5 down, all at `muteFret`.
        std::vector<int> mutedStrings;
        int muteFret = 0;
        /// Form notes between the barre's ends at its fret that were not chosen: the barre line covers them.
        std::vector<GuitarNoteOcc*> underBarre;
        /// The lowest fret is held on several strings with a muted string between them: no barre can hold it,
        /// so none is given and the shape is never recommended.
        bool muteUnderBarre = false;
        /// The reductions that changed the fingering, in the order they acted ("", "A", "AB", ...).
        std::string reductions;

        /// Whether the shape is a recommended one; `previous` stands for chords of more than six tones, which
        /// the rule does not judge.
        bool goodPosition(bool previous) const;
    };

    /// `form` holds the fretboard's places of the chord inside frets `lowFret`..`highFret` (others are
    /// ignored); `toneFns` the chord's spellings from the root up.
    ChordFingering(std::span<GuitarNoteOcc* const> form, std::span<const int> toneFns, int numStrings, int lowFret,
                   int highFret);

    /// Chooses the fingering.
    Fit fit();

private:
    std::size_t cellOf(int string, int column) const;
    GuitarNoteOcc*& formAt(int string, int column);
    GuitarNoteOcc*& chosenAt(int string, int column);
    /// The chord tone a note carries (first match by spelling), or -1.
    int toneOf(const GuitarNoteOcc* note) const;
    /// The column of the chosen note on a string, or -1.
    int chosenColumn(int string);

    /// Records the form note at (string, column) as chosen.
    void choose(int string, int column);
    /// Takes the chosen note at (string, column) back; the string becomes free.
    void unchoose(int string, int column);
    /// The lowest column becomes the first column that holds a chosen note.
    void findLowest();
    /// The first count, which credits open strings when the window starts at the nut.
    int firstFingerCount() const;
    /// The count after each change.
    int fingerCount() const;

    void searchRoot();
    void chooseOnePerString();
    void swapInMissingTones();
    void addMissingOnLowerStrings();
    void moveDisplacedDown();
    /// Finds a free string below the limit whose form has a note spelled `fn`; false when none.
    bool freeLowerPlace(int fn, int& string, int& column);

    void reduceA();
    void reduceB();
    void reduceC();
    void reduceD();
    /// Takes the count again after a reduction changed something and notes which reduction it was.
    void afterReduction(char which);

    Fit answer();
    /// The muted-string markers at the lowest fret.
    void findMutes(Fit& result);
    /// The barre at the lowest fret, after the mutes, which may forbid it.
    void findBarre(Fit& result);

    int numStrings;
    int lowFret;
    int width;
    std::vector<int> tones;
    int rootFn = -1;
    std::vector<GuitarNoteOcc*> formGrid;   // [string * width + column]
    std::vector<GuitarNoteOcc*> chosenGrid; // the same shape
    std::vector<bool> used;
    std::vector<int> columnCount;
    std::vector<int> toneCount;
    int lowestColumn;
    int numChosen = 0;
    /// Phase 1 starts here; the missing tones are swapped in on strings 0..limit and added below it.
    int startString = 0;
    int limitString = 0;
    int fingers = 0;
    std::string reductions;
};
