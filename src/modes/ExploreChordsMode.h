// Strumvalen Guitar - Explore Chords: one chord on the guitar, fingered in a fret window that moves along the neck.
#pragma once

#include "modes/ShowMeMode.h"
#include "theory/Chord.h"

#include <QLatin1String>
#include <QRandomGenerator>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QMenu;

/// The student picks a chord type and a root; every place of every chord tone lights on the fretboard, a fret
/// window picks out one form and the fretboard fits one playable fingering into it, shown in colour there and as
/// one chord on the staff. The arrows move the window along the neck, "Play Notes" sounds the fingering note by
/// note and then together, and the "Make Me Guess" commands pick a chord type at random. The row names the root
/// and the form: the open-position chord whose shape, moved up the neck to the window, gives this chord.
class ExploreChordsMode : public ShowMeMode {
public:
    // The menus, and the random choices of chord type.
    static constexpr QLatin1String CHORD_MENU{"&Chord"};
    static constexpr QLatin1String ROOT_MENU{"&Root"};
    static constexpr std::array<QLatin1String, 4> testyName{
        QLatin1String("Make Me Guess Fifths!"), QLatin1String("Make Me Guess Sevenths!"),
        QLatin1String("Make Me Guess Ninths!"), QLatin1String("Make Me Guess Any Chord!")};

    /// How long each note sounds alone, then the chord together, in milliseconds.
    static constexpr int NOTE_MS = 300;
    static constexpr int CHORD_MS = 1000;
    /// The fret windows: the nut window 0-4, then four-fret windows up to 16-19.
    static constexpr int LAST_POSITION = 16;

    ExploreChordsMode(ModeHost& host, const QString& label, NoteZoneSheetMusic* sheetMusic,
                      NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone);
    ~ExploreChordsMode() override;

    /// The controller's factory for the mode (no interval or chord zone).
    static std::unique_ptr<Mode> create(ModeHost& host, const QString& label, int intervalType,
                                        NoteZoneSheetMusic* sheetMusic, NoteZoneInstrument* instrument);

    /// The row's commands: "Up One", "Down One", "Up Many", "Down Many", "Play Notes", "More Info".
    void doAction(const QString& command) override;
    /// Lights every place of the chord and shows its form; a key change (`fresh` false) leaves the chord as it is.
    void newNotes(bool fresh) override;

    /// Cuts the form out of the lit chord in the current window, fingers it and shows it on both instruments;
    /// the staff is laid out and drawn when `draw`.
    void checkOwnAction(const QString& command) override;
    virtual void newForm(bool draw);
    virtual void createMenus();
    /// A root menu label: that root is chosen; false when the text is none.
    virtual bool checkRootName(const QString& text);
    virtual void doRootItem(int index, const NotePtr& root);
    /// A chord menu label: that type is chosen; false when the text is none.
    virtual bool checkChordName(const QString& text);
    virtual void doChordItem(int index, int chordType);
    /// A new root keeps the shape: the window moves by the roots' distance in semitones, within an octave.
    virtual void mod12Position(const Note& oldRoot, const Note& newRoot);
    /// One window up (+1) or down (-1), wrapping from 16-19 to the nut and back.
    virtual void shiftPosition(int direction);

    /// Fixes the random choices' sequence, for tests.
    void seedRandom(quint32 seed) { randomGen.seed(seed); }

    // For tests.
    const Note& getRoot() const { return *theRoot; }
    int getChordType() const { return theChordType; }
    const std::vector<NoteOcc*>& getFingeredNotes() const { return fingeredNotes; }
    /// The form name the row shows.
    const Note& getFormName() const;
    int getLastChordIndex() const { return lastChordIndex; }
    QAction* chordItem(int chordType) const { return chordCbmi.at(static_cast<std::size_t>(chordType)); }
    QAction* rootItem(int index) const { return rootCbmi.at(static_cast<std::size_t>(index)); }
    QAction* makeMeGuessItem(int index) const { return mmgMi.at(static_cast<std::size_t>(index)); }

private:
    QAction* addCheckItem(QMenu* menu, const QString& label);
    /// A "Make Me Guess" command: a random type of its group, never the last one picked.
    bool makeMeGuess(const QString& command);
    /// "Up Many" / "Down Many": moves until the fingering is a recommended shape, at most once round the neck.
    void moveToGoodPosition(int direction);
    void playNotes();
    /// Both ends of the window, and the window marked on the fretboard.
    void showWindow();

    std::array<QAction*, 22> chordCbmi{};
    std::array<QAction*, 17> rootCbmi{};
    std::array<QAction*, 4> mmgMi{};
    /// Form names, falling by one semitone from C.
    std::array<NotePtr, 12> formArray;
    /// For each root, its pitch spelled as `formArray` spells it.
    std::array<NotePtr, 17> transArray;
    NotePtr theRoot;
    int theChordType = Chord::MAJOR;
    Chord theChord;
    std::vector<NoteOcc*> fingeredNotes;
    int formNameIndex = 0;
    QRandomGenerator randomGen;
    int lastChordIndex = -1;
};
