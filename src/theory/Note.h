// Strumvalen Guitar - one spelled pitch: a letter, up to two sharps or flats and, when known, its register.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Interval;
class Note;
class Scale;

/// A note handed out from a table: a scale's own notes and its chromatic spellings, the key notes, the chord
/// roots, the clef notes. Every caller gets the same object, so callers may compare these by address; a caller
/// that wants to change one copies it first (`Note(const Note&)`). Operations that make new notes return them
/// by value instead.
using NotePtr = std::shared_ptr<const Note>;

/// One spelled pitch. C sharp and D flat are different notes that sound alike: the spelling (`fn`) is a letter
/// (`nn`) with -2..+2 accidentals (`numAccs`), and `rn` is the pitch class it sounds. A note fixed in a register
/// also has an absolute note number `an` (MIDI numbering, middle C = 60; 0 = no register) and the octave of its
/// letter, so B#3 sounds as C4 (`an` 60) and Cb4 as B3 (`an` 59).
///
/// Music arithmetic here is plain int arithmetic: division truncates toward zero and % keeps the sign of the
/// dividend, so offsets passed to `getNameNoteAway`, `getRealNoteAway` and `jump` must keep sums non-negative.
class Note {
public:
    // Pitch classes, C = 0.
    static constexpr int rnC = 0, rnCD = 1, rnD = 2, rnDE = 3, rnE = 4, rnF = 5, rnFG = 6, rnG = 7, rnGA = 8, rnA = 9,
                         rnAB = 10, rnB = 11;
    static constexpr int DIATONIC_SIZE = 12;

    // Letters.
    static constexpr int nnC = 0, nnD = 1, nnE = 2, nnF = 3, nnG = 4, nnA = 5, nnB = 6;
    static constexpr int SEVEN_NOTE_SCALE = 7;

    // Spelled notes: five per letter, double flat to double sharp (f = flat, s = sharp).
    static constexpr int Cff = 0, Cf = 1, C = 2, Cs = 3, Css = 4;
    static constexpr int Dff = 5, Df = 6, D = 7, Ds = 8, Dss = 9;
    static constexpr int Eff = 10, Ef = 11, E = 12, Es = 13, Ess = 14;
    static constexpr int Fff = 15, Ff = 16, F = 17, Fs = 18, Fss = 19;
    static constexpr int Gff = 20, Gf = 21, G = 22, Gs = 23, Gss = 24;
    static constexpr int Aff = 25, Af = 26, A = 27, As = 28, Ass = 29;
    static constexpr int Bff = 30, Bf = 31, B = 32, Bs = 33, Bss = 34;

    // fn = NN_VARIATIONS * nn + numAccs + NAT_OFFSET.
    static constexpr int NN_VARIATIONS = 5;
    static constexpr int NAT_OFFSET = 2;

    static constexpr int DOUBLE_FLAT = -2, FLAT = -1, NATURAL = 0, SHARP = 1, DOUBLE_SHARP = 2;

    /// Pitch class of each natural letter.
    static constexpr std::array<int, 7> nnToRn{0, 2, 4, 5, 7, 9, 11};

    /// Enharmonic[letter][pitch class]: the spelling of that pitch class on that letter within two accidentals,
    /// or -1 when the letter cannot reach it.
    static constexpr std::array<std::array<int, 12>, 7> Enharmonic{{
        {C, Cs, Css, -1, -1, -1, -1, -1, -1, -1, Cff, Cf},
        {Dff, Df, D, Ds, Dss, -1, -1, -1, -1, -1, -1, -1},
        {-1, -1, Eff, Ef, E, Es, Ess, -1, -1, -1, -1, -1},
        {-1, -1, -1, Fff, Ff, F, Fs, Fss, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1, Gff, Gf, G, Gs, Gss, -1, -1},
        {-1, -1, -1, -1, -1, -1, -1, Aff, Af, A, As, Ass},
        {Bs, Bss, -1, -1, -1, -1, -1, -1, -1, Bff, Bf, B},
    }};

    /// A note with every field 0: the spelling Cff without register.
    Note() = default;
    /// The spelling `fn` (0..34) without register.
    explicit Note(int fn);
    /// The spelling `fn` in the octave of its letter (`Note(C, 4)` is middle C).
    Note(int fn, int octave);
    /// The scale's spelling of `other`'s pitch class, keeping `other`'s pitch (`an`), beat, duration and
    /// amplitude; the octave is that of the new letter (B3 in C flat major is Cb4).
    Note(const Note& other, const Scale& scale);
    Note(const Note& other) = default;
    Note& operator=(const Note& other) = default;
    virtual ~Note() = default;

    /// Becomes the note built from a letter, accidentals and the letter's octave.
    void alter(int letter, int accidentals, int octave);
    /// True when the scale has a note of exactly this spelling (register ignored).
    bool inScale(const Scale& scale) const;
    /// Becomes the scale's spelling of the pitch `semitones` above `from`, in that register.
    void jump(const Note& from, int semitones, const Scale& scale);
    /// Copies the ten note fields of `other` (only the note part when either side is an occurrence).
    void mutate(const Note& other);
    /// Same spelling; register ignored, so C and B# differ.
    bool equals(const Note& other) const;
    /// Same spelling and same absolute note number.
    bool exactlyEquals(const Note& other) const;
    /// One chromatic step up on the same letter; a double sharp stays as it is.
    void sharpen();
    /// One chromatic step down on the same letter; a double flat stays as it is.
    void flatten();

    int getRn() const { return rn; }
    int getNn() const { return nn; }
    int getFn() const { return fn; }
    int getNumAccs() const { return numAccs; }
    int getAn() const { return an; }
    int getOctave() const { return octaveNumber; }
    int getNameNote() const { return nn; }
    int getPolyWand() const { return polyWand; }
    void setPolyWand(int wand) { polyWand = wand; }
    float getDuration() const { return duration; }
    void setDuration(float length) { duration = length; }

    /// The note the interval lies above this one. A registered note gives a registered result in the octave of
    /// its letter, as everywhere (C#4 up a major seventh is B#4, `an` 72). Throws SpellingError when the
    /// interval's letter cannot reach the pitch within two accidentals.
    Note enharmonicAway(const Interval& interval) const;
    /// (nn + steps) % 7.
    int getNameNoteAway(int steps) const;
    /// (rn + semitones) % 12.
    int getRealNoteAway(int semitones) const;
    /// Staff position: 7 per octave, one per letter; C4 is 35, B#3 34.
    int getSP() const;
    /// Sets the absolute note number and the octave of the letter that sounds it; the spelling stays.
    void setAn(int absolute);

    /// The spelling's name ("Cs"); with a register also the octave and the absolute number ("Cs4(61)").
    virtual std::string toString() const;

    /// The note a name spells, written as `toString` writes the spelling: a letter C..B, then up to two sharps
    /// ("s") or two flats ("f"), then optionally an octave digit 0-9 for a registered note ("Cs", "Bff", "Css4").
    /// Case matters ("cs" is no name). Empty when the text is no such name.
    static std::optional<Note> fromName(std::string_view name);
    /// The scale's own spelling of a pitch class (the first of its chromatic spellings when none matches).
    static NotePtr getNoteInScale(int pitchClass, const Scale& scale);
    /// The first note of the list with that pitch class, or null.
    static NotePtr getNoteOnlyInList(int pitchClass, const std::vector<NotePtr>& notes);
    /// Twelve spellings indexed by pitch class: the given notes themselves (a later one wins a shared pitch
    /// class), and for the rest a natural, else one sharp or one flat by preference.
    static std::vector<NotePtr> getAllNoteNames(const std::vector<NotePtr>& notes, bool preferSharps);
    /// Every spelling of the note's pitch, in letter order C..B, each at the same absolute number.
    static std::vector<Note> getEnharmonicEquivs(const Note& note);
    /// The same, keeping only spellings with at most `most` accidentals of either kind.
    static std::vector<Note> getEnharmonicEquivs(const Note& note, int most);
    /// pitchClass + step brought into 0..11 by one wrap.
    static int moveRn(int pitchClass, int step);
    /// Rewrites the target to the first letter's spelling of the pitch class with exactly these signed
    /// accidentals, in octave 0 (callers follow with `setAn`). False, and the target untouched, when none.
    static bool getNoteAtRnWithAccs(Note& target, int pitchClass, int accidentals);
    /// an % 12.
    static int anToRn(int absolute);

protected:
    int fn = 0;
    int rn = 0;
    int nn = 0;
    int an = 0;
    int numAccs = 0;
    int octaveNumber = 0;
    float measureBeat = 0;
    float duration = 0;
    int amplitude = 0;
    int polyWand = 0;

private:
    /// Marks a missing spelling in `Enharmonic`.
    static constexpr int NN = -1;

    static constexpr std::array<std::string_view, 35> noteNames{
        "Cff", "Cf",  "C",   "Cs",  "Css", "Dff", "Df",  "D",   "Ds",  "Dss", "Eff", "Ef",
        "E",   "Es",  "Ess", "Fff", "Ff",  "F",   "Fs",  "Fss", "Gff", "Gf",  "G",   "Gs",
        "Gss", "Aff", "Af",  "A",   "As",  "Ass", "Bff", "Bf",  "B",   "Bs",  "Bss"};

    void setSpelling(int spelled);
    void copySpelling(const Note& other);
    void setOctaveFromAn();
};
