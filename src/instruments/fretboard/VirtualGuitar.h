// Strumvalen Guitar - the fretboard note zone: a six-string, nineteen-fret guitar played with the mouse.
#pragma once

#include "instruments/common/ColoredSettings.h"
#include "instruments/common/FrettedDrawing.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/fretboard/ControlledFretboard.h"
#include "instruments/fretboard/FretboardSizes.h"
#include "theory/Interval.h"
#include "theory/Scale.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AudioClip;
class NoteZoneListener;
class QAction;
class QMenu;

/// The fretboard model. It owns the tuning and the table of natural harmonics, maps note occurrences to places
/// (string and fret) and back, keeps the placed notes, the mouse marker and the sounding notes with their
/// clips, turns mouse actions on its canvas into reports to the controller, and holds the window's menus and
/// the size, hand and sound preferences. All pixel work is done by the drawing behind `FrettedDrawing` and
/// `ColoredSettings`, which this class also implements by passing every call on.
///
/// Strings are indexed 0 (first, highest) to 5 (sixth, lowest); pitches are compared by `an` (E2 = 40).
/// Each regular place is one cached occurrence, made on first use and kept for the guitar's life, so what it
/// hands out can be compared by address and keeps its loaded sample.
class VirtualGuitar : public NoteZoneInstrument,
                      public FrettedDrawing,
                      public ColoredSettings,
                      public ControlledFretboard {
public:
    using enum Hand;
    static constexpr int LARGE_WIDTH = FretboardSizes::table[FretboardSizes::LARGE].width,
                         LARGE_HEIGHT = FretboardSizes::table[FretboardSizes::LARGE].height;
    static constexpr int MEDIUM_WIDTH = FretboardSizes::table[FretboardSizes::MEDIUM].width,
                         MEDIUM_HEIGHT = FretboardSizes::table[FretboardSizes::MEDIUM].height;
    static constexpr int SMALL_WIDTH = FretboardSizes::table[FretboardSizes::SMALL].width,
                         SMALL_HEIGHT = FretboardSizes::table[FretboardSizes::SMALL].height;
    // Hand positions: the fret at which the hand sits.
    static constexpr int OPEN_POSITION = 0, POSITION_I = 1, POSITION_II = 2, POSITION_III = 3, POSITION_IV = 4,
                         POSITION_V = 5, POSITION_VI = 6, POSITION_VII = 7, POSITION_VIII = 8, POSITION_IX = 9,
                         POSITION_X = 10, POSITION_XI = 11, POSITION_XII = 12, POSITION_XIII = 13, POSITION_XIV = 14,
                         POSITION_XV = 15, POSITION_XVI = 16, POSITION_XVII = 17, POSITION_XVIII = 18,
                         POSITION_XIX = 19;
    static constexpr int STRING_1 = 0, STRING_2 = 1, STRING_3 = 2, STRING_4 = 3, STRING_5 = 4, STRING_6 = 5;
    /// Every string, for `getTestNotes`.
    static constexpr int ALL_STRINGS = -1;
    // Marker kinds the show-me modes give places: ordinary, the tonic, the spare place of a pitch shown twice.
    static constexpr int GNO_NORM = 0, GNO_TONIC = 1, GNO_ON_OTHER = 2;
    static constexpr int STANDARD_TUNING = 0, DROPPED_D_TUNING = 1;
    static constexpr int NUM_HARM_PER_STRING = 8;
    /// Between the strings of a strummed chord.
    static constexpr int STRUM_MS = 20;

    /// Where each natural harmonic lies, as a fret position, by harmonic number.
    static constexpr std::array<float, NUM_HARM_PER_STRING> harmFrets{3.16f, 3.86f, 5.0f,  7.0f,
                                                                      8.85f, 12.0f, 15.9f, 19.0f};
    /// The note each harmonic is written as, above the open string. It is written an octave below the pitch
    /// heard (the fret-12 harmonic of the first string reads E4, like the open string); the samples sound true.
    static constexpr std::array<Interval, NUM_HARM_PER_STRING> harmInts{Interval::sP12, Interval::sM10, Interval::sP8,
                                                                        Interval::sP5,  Interval::sM10, Interval::sP1,
                                                                        Interval::sM10, Interval::sP5};

    /// Makes the drawing for this guitar at its size and hand. When the drawing is also a `ColoredSettings`,
    /// the colour calls reach it too.
    using DrawingFactory =
        std::function<std::unique_ptr<FrettedDrawing>(VirtualGuitar& guitar, int width, int height, Hand handed)>;

    /// The controller builds it at one of the `FretboardSizes`, with 6 strings, 19 frets, the
    /// standard tuning, C major, right-handed, "samples/Melkin", ".au" and sound on.
    VirtualGuitar(NoteZoneListener& controller, int width, int height, int numStrings, int numFrets, int tuningType,
                  const Scale& scale, Hand handed, const QString& baseSoundDir, const QString& soundExtension,
                  SoundMode sound, const DrawingFactory& makeDrawing);
    ~VirtualGuitar() override;
    VirtualGuitar(const VirtualGuitar&) = delete;
    VirtualGuitar& operator=(const VirtualGuitar&) = delete;

    // Note zone.
    void addNoteOcc(NoteOcc* note) override;
    /// Places the note with a custom colour.
    void addNoteOcc(NoteOcc* note, const QColor& color);
    /// Places the note with a custom colour, as a muted-string marker when `mute` holds.
    void addNoteOcc(NoteOcc* note, const QColor& color, bool mute);
    QColor setNoteOccColor(NoteOcc* note, const QColor& color) override;
    void setNoteOccSpecific(NoteOcc* note, int specific) override;
    int getNoteOccSpecific(NoteOcc* note) override;
    void deleteNoteOcc(NoteOcc* note) override;
    void setMouseNoteOcc(NoteOcc* note) override;
    void clearMouseNoteOcc(NoteOcc* note) override;
    void modifyMouseNoteOcc(NoteOcc* note) override;
    void selectNoteOcc(NoteOcc* note) override;
    void unSelectNoteOcc(NoteOcc* note) override;
    void playNoteOcc(NoteOcc* note) override;
    void stopNoteOcc(NoteOcc* note) override;
    /// Strums the notes as a guitarist does: from the lowest string up, STRUM_MS apart.
    void strumNoteOccs(std::span<NoteOcc* const> notes) override;
    void initAll(std::span<NoteOcc* const> notes, NoteOcc* mouse) override;
    void clearAll() override;
    void lockNotes(InputType type) override;
    void unlockNotes() override;
    std::optional<QPoint> getTheLocation() override;
    void setTheLocation(int x, int y) override;

    // Fretted instrument.
    NoteOcc* calculateSelectedNote() override;
    InstrumentHistogram getInstrumentHistogram() override;
    int getMaxSimultaneousNotes() override { return numStrings; }
    void setScale(const Scale& newScale) override;
    void setMouseEquiv(bool showAll) override;
    std::vector<NoteOcc> getTestNotes(InputType type, int lowFret, int highFret, int string) override;
    void setInputMode(InputType type) override;
    std::vector<NoteOcc*> doAllScaleNotes(const Scale& scale, const QColor& color) override;
    std::vector<NoteOcc*> doAllChordNotes(const Chord& chord, const QColor& color) override;
    std::vector<NoteOcc*> getScaleForm(int lowFret, int highFret) override;
    std::vector<NoteOcc*> getChordForm(int lowFret, int highFret) override;
    std::vector<NoteOcc*> fitToHand(std::span<NoteOcc* const> form, const Chord& chord, int lowFret,
                                    int highFret) override;
    bool getGoodPosition() override { return goodPosition; }
    bool getChordComplete() override { return chordComplete; }
    void eraseChordBar() override;
    int getAxeWidth() override { return width; }
    Hand getHanded() override { return handed; }
    bool getSoundModeOn() override { return soundModeOn; }
    void prefSize(int size) override;
    void prefHand(int hand) override;
    void prefSound(int sound) override;
    int getStringFromNO(NoteOcc* note) override;
    std::vector<std::vector<NoteOcc>> getNoteRange(InputType type, int blocks, int lowAn, int highAn,
                                                   int firstFret) override;
    void setNeedClick(bool need) override;

    /// The fretboard's window, or nullptr while it has none.
    QWidget* getFrame() override { return guitarFrame; }
    /// The window, set by the drawing that builds and owns it.
    void setFrame(QWidget* frame) { guitarFrame = frame; }

    // Places.
    /// Builds the harmonic table for the tuning, spelled in the current scale.
    void setupHarmonicNotes(int tuning);
    /// The harmonic whose fret position is exactly `fret`, else 0.
    static int getHarmonicIndex(float fret);
    /// The place an occurrence stands for, by the occurrence numbering: a regular place is its cached
    /// occurrence, rewritten from the note; a harmonic place is a new occurrence; null when there is no place.
    std::shared_ptr<GuitarNoteOcc> noteOcc2GNO(const NoteOcc& note);
    /// The natural harmonic `harmonic` (0..7) of a string, as the table holds it.
    const GuitarNoteOcc& getNaturalHarmonic(int string, int harmonic) const;
    /// The instrument histogram, computed from the tuning, the frets and the harmonic table (for the standard
    /// guitar: an 40..83 for fretted notes and for natural harmonics).
    InstrumentHistogram getSIH() const;

    // Sound.
    /// The sample of a place: folder + "/S" + (string + 1) + an + "h" for a harmonic + extension.
    QString getAcName(int string, int an, InputType type) const;
    /// Has the samples of every place the fretboard takes now (its notes, or its harmonics) decoded in the
    /// background, so no press waits for a file; from then on, a switch of the input does the same for the
    /// places it brings.
    void prefetchSamples();
    /// The occurrence that sounds for `note`: the selected mouse place, a placed note, one sounded before, or
    /// else the note's place, remembered as sounded.
    GuitarNoteOcc* findPlayingNoteOcc(const NoteOcc& note);
    void setSoundModeOn(bool on);

    // Mouse.
    /// The hit test: `target` becomes the note at canvas point (x, y) for the current input type.
    void pointToNoteOcc(int x, int y, NoteOcc& target) override;
    /// The type of place the hit test finds: `NoteOcc::REGULAR` or `NoteOcc::HARMONIC`.
    InputType getInputMode() const { return inputMode; }
    /// The placed notes, string by string from the first string.
    std::vector<const GuitarNoteOcc*> getPlacedNotes() const;
    /// The places the mouse marker is drawn on, string by string from the first string.
    std::vector<const GuitarNoteOcc*> getMouseMarks() const;

    // Chord and scale forms.
    /// Clears the board, then places every place whose pitch class is one of `names`, spelled as the list
    /// spells it, in the colour: the sixth string first, frets ascending. Answers the placed occurrences.
    std::vector<NoteOcc*> doAllNotes(const Scale& spelling, const std::vector<NotePtr>& names, const QColor& color);
    /// Marks the string as not played, at the fret, coloured as a complete or incomplete chord.
    void addMute(int string, int fret, bool complete);
    /// The ends of the barre of the last fingering, or null when it has none.
    const GuitarNoteOcc* getBarreTop() const { return noTop; }
    const GuitarNoteOcc* getBarreBottom() const { return noBot; }
    /// The reductions the last fingering needed ("", "A", "CD", ...), for tests and the forms tool.
    const std::string& getLastReductions() const { return lastReductions; }

    // Marker and connections.
    void setShowAllEquiv(bool showAll);
    void setAllMouse();
    void setSoloMouse();
    void clearAllMouseOcc();
    void clearAllFretted();
    /// Joins two of the fretboard's occurrences with a bar in the colour.
    void connect2NoteOccs(NoteOcc* from, NoteOcc* to, const QColor& color);
    void eraseBetweenNoteOccs(NoteOcc* from, NoteOcc* to);

    // Window.
    /// The menus Notes, Mouse, Size, Hand and Sound, for the window's menu bar.
    std::array<QMenu*, 5> getMenus() const;
    /// A menu command, by its label.
    void doAction(const QString& command);
    /// Redraws everything: the neck, the fret window, the prompt, the bars, the placed notes, the marker.
    void drawAll();

    // Drawing, passed on unchanged.
    void drawGuitar() override;
    void drawNeedClick(bool need) override;
    void draw(const GuitarNoteOcc& gno) override;
    void erase(const GuitarNoteOcc& gno) override;
    void drawBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to, const QColor& color) override;
    void eraseBetween(const GuitarNoteOcc& from, const GuitarNoteOcc& to) override;
    void drawMouse(const GuitarNoteOcc& gno) override;
    void eraseMouse(const GuitarNoteOcc& gno) override;
    void drawRange(int lowFret, int highFret) override;
    void updateRange() override;
    void eraseDisplayedRange() override;
    void setSize(const QString& size) override;
    void setHand(const QString& hand) override;
    void pointToStringFretPoint(int x, int y, InputType inputMode, StringFret& stringFret) override;
    void setSetNoteColor(const QColor& color) override;
    void setSelectedNoteColor(const QColor& color) override;
    void setMouseNoteColor(const QColor& color) override;

protected:
    /// A clip for the sample named `name`, through the resource locator.
    virtual std::shared_ptr<AudioClip> getAc(const QString& name);

private:
    using GnoPtr = std::shared_ptr<GuitarNoteOcc>;
    using GnoList = std::vector<GnoPtr>;

    const Note& openNote(int string) const;
    int openAn(int string) const;
    bool inRange(int string, int an) const;
    /// The number of strings below `string` in index whose range holds `an`: a regular note's occurrence.
    int regularOccurrence(int string, int an) const;
    /// The string of the k-th string (from index 0) whose range holds `an`, or -1.
    int regularString(int an, int k) const;
    /// The string and harmonic number of the k-th harmonic place of `an`; false when there is none.
    bool harmonicPlace(int an, int k, int& string, int& harmonic) const;
    GnoPtr regularPlace(const NoteOcc& note, int string, int fret);
    GuitarNoteOcc* commonAdd(NoteOcc* note, const QColor& color, bool mute);
    /// The board was cleared: the last fingering's barre and markers went with it.
    void forgetChordBar();
    /// Forgets every placed note's bar to `gone`.
    void dropConnectionsTo(const GuitarNoteOcc* gone);
    /// The placed occurrence `note` is or equals, searching string 0 upward; null when none.
    GuitarNoteOcc* findPlaced(const NoteOcc* note);
    void addMouseOcc(GnoPtr gno);
    /// The cached or table occurrence of the place `gno` is at, which keeps the place's clip; null when none.
    GuitarNoteOcc* homeOf(const GuitarNoteOcc& gno);
    std::shared_ptr<AudioClip> clipToPlay(GuitarNoteOcc& gno);

    void createMenus();
    QMenu* addMenu(QLatin1String title, std::span<const QLatin1String> labels, std::span<QAction*> items);
    void applySize(int newWidth);
    void applyHand(Hand hand);

    QWidget* guitarFrame = nullptr; // the window comes with the fretboard's drawing
    int width;
    int height;
    std::unique_ptr<FrettedDrawing> imp;
    ColoredSettings* cimp = nullptr;
    Hand handed;
    int numStrings;
    int numFrets;
    int tuningType;
    Scale scale;
    bool showAllEquivalentNotes = true;
    bool soundModeOn;
    InputType inputMode = NoteOcc::REGULAR;
    bool prefetching = false; // prefetchSamples was called: prefetch again when the input changes
    std::vector<std::array<GnoPtr, NUM_HARM_PER_STRING>> naturalHarmonics;
    std::vector<GnoList> GNOcache;
    std::vector<GnoList> fretted;
    std::vector<GnoList> mouseGNO;
    GnoList playingOnly;
    StringFret tmpStringFret;
    QString baseSoundDir;
    QString soundExtension;
    std::vector<std::unique_ptr<QMenu>> menus;
    std::array<QAction*, 2> notesCbmi{};
    std::array<QAction*, 2> mouseCbmi{};
    std::array<QAction*, 3> sizeCbmi{};
    std::array<QAction*, 2> handCbmi{};
    std::array<QAction*, 2> soundCbmi{};
    bool needClick = false;
    bool chordComplete = false;
    bool goodPosition = false;
    // The last fingering's barre ends (the guitar's own places) and muted-string markers, by string.
    GuitarNoteOcc* noTop = nullptr;
    GuitarNoteOcc* noBot = nullptr;
    std::vector<std::unique_ptr<NoteOcc>> mutes;
    std::string lastReductions;
};
