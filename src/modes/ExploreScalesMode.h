// Strumvalen Guitar - Explore Scales: one scale of the staff's key on the guitar, a five-fret form at a time.
#pragma once

#include "modes/ShowMeMode.h"
#include "theory/Scale.h"

#include <QLatin1String>
#include <QRandomGenerator>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QColor;

/// The student picks a scale type; its tonic is that type's tonic in the key chosen on the staff (in C: Major on
/// C, Natural Minor on A, Dorian on D). Every place of every scale note lights on the fretboard, and a five-fret
/// window picks out one form, coloured there and written on the staff as a run of single notes, one per pitch.
/// The arrows move the window a fret at a time round the neck, "Play Notes" plays the form from its first tonic
/// place to its second, and "Make Me Guess!" picks a type at random. The row names the tonic and the form: the
/// key note as many semitones below the key's tonic as the window lies above the nut.
class ExploreScalesMode : public ShowMeMode {
public:
    static constexpr QLatin1String SCALE_MENU{"&Scale"};
    static constexpr std::array<QLatin1String, 1> testyName{QLatin1String("Make Me Guess!")};
    /// The scale type at each position of the Scale menu; separators follow positions 3, 5 and 10.
    static constexpr std::array<int, 16> menuTypes{
        Scale::MAJOR,          Scale::NATURAL_MINOR,    Scale::ASCENDING_MINOR,
        Scale::HARMONIC_MINOR, Scale::PENTATONIC_MAJOR, Scale::PENTATONIC_MINOR,
        Scale::DORIAN,         Scale::PHRYGIAN,         Scale::LYDIAN,
        Scale::MIXOLYDIAN,     Scale::LOCRIAN,          Scale::WHOLE_TONE,
        Scale::ENIGMATIC,      Scale::NEAPOLITAN,       Scale::NEAPOLITAN_MINOR,
        Scale::HUNGARIAN_MINOR};

    /// How long each note of the form sounds: forms of five notes or fewer go slower.
    static constexpr int NOTE_MS = 500;
    static constexpr int SHORT_FORM_NOTE_MS = 750;
    static constexpr int SHORT_FORM = 5;
    /// The windows run 0-4 .. 15-19, five frets each.
    static constexpr int LAST_POSITION = 15;
    static constexpr int WINDOW_FRETS = 5;

    ExploreScalesMode(ModeHost& host, const QString& label, NoteZoneSheetMusic* sheetMusic,
                      NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone);
    ~ExploreScalesMode() override;

    /// The controller's factory for the mode (no interval or chord zone).
    static std::unique_ptr<Mode> create(ModeHost& host, const QString& label, int intervalType,
                                        NoteZoneSheetMusic* sheetMusic, NoteZoneInstrument* instrument);

    void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) override;
    /// The row's commands: "Up One", "Down One", "Play Notes", "More Info".
    void doAction(const QString& command) override;
    /// The scale of the current type on its tonic in the key, lit on the whole neck, and its form in the window;
    /// the staff is laid out and drawn when `fresh`.
    void newNotes(bool fresh) override;

    /// Cuts the form out of the lit scale in the window, colours it and writes it on the staff.
    void checkOwnAction(const QString& command) override;
    virtual void newForm(bool draw);
    virtual void createMenus();
    /// The scale item at menu `position`, of `scaleType`, becomes the choice; always true.
    virtual bool doScaleItem(int position, int scaleType);

    /// Fixes the random choices' sequence, for tests.
    void seedRandom(quint32 seed) { randomGen.seed(seed); }

    // For tests.
    const Note& getTonic() const { return theTonic; }
    int getScaleType() const { return theScaleType; }
    /// The form name the row shows.
    const Note& getFormName() const;
    /// For each form entry, the staff note group that shows it.
    const std::vector<int>& getSkipperIndex() const { return skipperIndex; }
    int getLastScaleIndex() const { return lastScaleIndex; }
    QAction* scaleItem(int menuPosition) const { return scaleCbmi.at(static_cast<std::size_t>(menuPosition)); }
    QAction* makeMeGuessItem() const { return mmgMi[0]; }

private:
    void makeMeGuess();
    void playNotes();
    /// One window up (+1) or down (-1), wrapping at both ends of the neck.
    void shiftPosition(int direction);
    /// Colours one played form place and, for a tonic, its staff note.
    void markFormPlace(NoteOcc* place, int group, bool isTonic);

    std::array<QAction*, 16> scaleCbmi{};
    std::array<QAction*, 1> mmgMi{};
    /// For each key of the picker, the key of the same pitch that the form names start from.
    std::array<NotePtr, 15> transArray;
    /// Form names, falling by one semitone from G.
    std::array<NotePtr, 12> formArray;
    Note theTonic;
    int theScaleType = Scale::MAJOR;
    Scale theScale;
    int formNameIndex = 0;
    QRandomGenerator randomGen;
    int lastScaleIndex = -1;
};
