// Strumvalen Guitar - the staff note zone: a five-line staff in the octave-lower treble clef played with the mouse.
#pragma once

#include "global/DoActionIF.h"
#include "instruments/common/InstrumentHistogram.h"
#include "instruments/common/MusicDrawing.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "instruments/staff/ChordLayout.h"
#include "instruments/staff/ControlledStaff.h"
#include "instruments/staff/SheetFrame.h"
#include "instruments/staff/StaffGeometry.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"
#include "theory/Scale.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <QPoint>

#include <array>
#include <memory>
#include <span>
#include <vector>

class AccPanel;
class ColoredSettings;
class GifDrawingImp;
class ImageButton;
class KeySigPickerFrame;
class Measure;
class NoteGroup;
class NoteZoneListener;
class QAction;
class SheetCanvas;

/// The staff model. It shows a staff with clef and key signature and the notes the modes place on it, one chord
/// per note group; turns the pointer's position into a note, spelled by the snap mode and pulled onto a pitch the
/// fretboard can play; reports the mouse to the controller; and holds the sheet window with its canvas, button
/// strip and menus. All pixel work goes through `MusicDrawing`, which this class also implements by passing every
/// call to its `GifDrawingImp`; the chord layout itself is `ChordLayout`.
///
/// Geometry: canvas pixels, y growing downward. A staff position (7 per octave, one per letter, C4 = 35) lies
/// `vertIncr` (4) pixels above the one below it; the accepted range `loNote`..`hiNote` is centred vertically.
class SheetMusic : public NoteZoneSheetMusic, public MusicDrawing, public DoActionIF, public ControlledStaff {
public:
    static constexpr int NUM_SP_PER_OCTAVE = 7;
    // How the pointer's height becomes a pitch: as the key signature makes the staff position sound,
    // chromatically, or as the position's letter with a fixed number of accidentals.
    static constexpr int MOUSE_LOW_RES = InstrumentHistogram::MOUSE_LOW_RES;
    static constexpr int MOUSE_HI_RES = InstrumentHistogram::MOUSE_HI_RES;
    static constexpr int MOUSE_USE_ACCS = InstrumentHistogram::MOUSE_USE_ACCS;
    static constexpr int MOUSE_CONSTRAIN = 0, MOUSE_DONT_CONSTRAIN = 1;
    /// The height of the button strip below the canvas.
    static constexpr int BUTTON_STRIP_HEIGHT = 50;

    /// The controller builds it with 640, 210, the octave treble clef, a five-line staff, C major's signature,
    /// 4/4, C major, 1 measure, the fretboard's string count and histogram, C6 and B1. `fileCommand` receives
    /// "Quit" when the window is closed. The window is built hidden.
    SheetMusic(NoteZoneListener& controller, SheetFrame::FileCommand fileCommand, int width, int height,
               const Clef& clef, const Staff& staff, const KeySignature& keySignature,
               const TimeSignature& timeSignature, const Scale& scale, int numMeasures, int maxSimultaneousNotes,
               const InstrumentHistogram& histogram, const Note& hiNote, const Note& loNote);
    ~SheetMusic() override;
    SheetMusic(const SheetMusic&) = delete;
    SheetMusic& operator=(const SheetMusic&) = delete;

    // Note zone. Occurrences that name no place are ignored.
    void addNoteOcc(NoteOcc* note) override;
    void deleteNoteOcc(NoteOcc* note) override;
    void setMouseNoteOcc(NoteOcc* note) override;
    void clearMouseNoteOcc(NoteOcc* note) override;
    void modifyMouseNoteOcc(NoteOcc* note) override;
    void selectNoteOcc(NoteOcc* note) override;
    void unSelectNoteOcc(NoteOcc* note) override;
    /// Adds the notes within the staff's range to the current group, sets the mouse note when given, then lays
    /// out and draws. Nothing is cleared first.
    void initAll(std::span<NoteOcc* const> notes, NoteOcc* mouse) override;
    void clearAll() override;
    void lockNotes(InputType type) override;
    void unlockNotes() override;
    std::optional<QPoint> getTheLocation() override;
    void setTheLocation(int x, int y) override;

    // Staff.
    void setNoteHistogram(const InstrumentHistogram& histogram) override;
    void setNumMeasures(int) override {}
    void setCurrentMeasure(int index) override { currentMeasureNumber = index; }
    void addNoteGroup(int measureIndex) override;
    void addNoteOccToNoteGroup(NoteOcc* note) override;
    void positionAllNoteGroups(bool draw) override;
    QColor setNoteInNoteGroupColor(int groupIndex, int noteIndex, const QColor& color, bool redraw) override;
    void allowSnapping(bool allow) override;
    /// Shows the key-signature picker, made on first use.
    void showKeySigPicker() override;
    /// Takes the picker's key: the staff is redrawn in it and the controller told of the new scale.
    void doKeySigChange() override;
    /// Hides the picker; true when it was showing.
    bool hideKeySigPicker() override;
    KeySigPickerFrame* getKeySigPicker() const { return keySigPicker.get(); }
    const Scale& getScale() const override { return scale; }
    const KeySignature& getKeySignature() const override { return keySignature; }
    void setInputMode(InputType type) override;
    InputType getInputMode() const override { return inputMode; }
    void setSheetMusicWidth(int newWidth) override;
    int getSheetMusicWidth() const { return sheetWidth; }
    void drawStaff() override;

    /// A command, by its label (menus, buttons, the picker).
    void doAction(const QString& command) override;
    /// Stores a resolution of 0, 1 or 2 and ignores others; the accidentals count only with MOUSE_USE_ACCS.
    void setMouseResolution(int resolution, int accidentals);
    int getMouseResolution() const { return mouseResolution; }
    int getNumAccs() const { return numAccs; }

    // Notes and places.
    /// A new notation occurrence of the note at its staff position.
    static std::unique_ptr<NotationNoteOcc> noteOcc2NNO(const NoteOcc& note);
    /// True when the note's pitch lies above `hiNote` or below `loNote`.
    bool notOnSheet(const NoteOcc& note) const;
    static int scalePos(const Note& note) { return note.getSP(); }
    int spToY(int sp) const { return geometry.spToY(sp); }
    int noteToY(const Note& note) const { return spToY(scalePos(note)); }
    QPoint noteToPoint(const Note& note) const { return {noteOrigin.x(), noteToY(note)}; }
    /// Rewrites `target` to the note under canvas point (x, y): see SheetMusicMouse.cpp.
    void pointToNoteOcc(int x, int y, NoteOcc& target) override;

    // Layout and drawing.
    /// Computes every anchor of the drawing from the range, the clef, the key signature and the sheet width.
    void calculateLocations();
    /// Lays out every group of every measure left to right and draws the notes, then the staff lines over them.
    void positionNotation();
    /// Erases every drawn note, the mouse note and the ledger lines.
    void eraseAll();
    /// Recomputes the geometry and draws clef, key signature, time signature, staff and notes.
    void drawAll();

    // MusicDrawing, passed on unchanged.
    void draw(QPainter& g, const Clef& c, const QPoint& p) override;
    void draw(QPainter& g, const Staff& s, const QPoint& p) override;
    void draw(QPainter& g, const KeySignature& k, std::span<const QPoint> points) override;
    void draw(QPainter& g, const TimeSignature& t, const QPoint& p) override;
    void draw(QPainter& g, const NotationNoteOcc& note, bool drawNote, bool drawAcc) override;
    void erase(QPainter& g, const Clef& c, const QPoint& p) override;
    void erase(QPainter& g, const Staff& s, const QPoint& p) override;
    void erase(QPainter& g, const KeySignature& k, std::span<const QPoint> points) override;
    void erase(QPainter& g, const TimeSignature& t, const QPoint& p) override;
    void erase(QPainter& g, const NotationNoteOcc& note, bool eraseNote, bool eraseAcc) override;
    int getWidth(const Clef& c) const override;
    int getWidth(const Staff& s) const override;
    int getWidth(const KeySignature& k) const override;
    int getWidth(const TimeSignature& t) const override;
    int getWidth(const NotationNoteOcc& note, bool countNote, bool countAcc) const override;
    int getHiSP(int accidentals) const override;
    int getLoSP(int accidentals) const override;
    void setWidth(const Staff& s, int newWidth) override;
    ColoredSettings* getColoredSettings() const { return cimp; }

    // Window.
    QWidget* getFrame() override;
    SheetCanvas* getCanvas() const { return sheetCanvas; }
    std::span<QAction* const> getNotesItems() const { return notesCbmi; }
    std::span<QAction* const> getSnapItems() const { return snapCbmi; }
    QAction* getChooseKeySigItem() const { return chooseKeySigItem; }
    /// Null entries when the button pictures did not load.
    std::span<ImageButton* const> getNotesButtons() const { return notesIb; }
    std::span<ImageButton* const> getSnapButtons() const { return snapIb; }

    // What the layout made, for the window and for tests.
    NoteGroup* getCurrentNoteGroup() const { return currentNoteGroup; }
    const NotationNoteOcc* getMouseNNO() const { return mouseNNO.get(); }
    Measure* getMeasure(int index) const;
    const StaffGeometry& staffGeometry() const { return geometry; }
    QPoint getStaffOrigin() const { return staffOrigin; }
    QPoint getClefOrigin() const { return clefOrigin; }
    QPoint getKeySigOrigin() const { return keySigOrigin; }
    QPoint getNoteOrigin() const { return noteOrigin; }
    std::span<const QPoint> getKeySigAccPts() const { return keySigAccPts; }
    int getBottomY() const { return geometry.bottomY; }
    int getVertIncr() const { return geometry.vertIncr; }
    int getMaxEverNextOriginX() const { return maxEverNextOriginX; }

    using NoteZone::leaveOnly;
    /// The radio-group behaviour for menu items and the picture buttons that mirror them: item `index` checked,
    /// the others not, and button i pressed exactly when item i is checked.
    static void leaveOnly(std::span<QAction* const> items, std::span<ImageButton* const> buttons, int index);

private:
    // Sheet width minus staff width: room for the clef at the left and a margin at the right.
    static constexpr int SHEET_GAPS_FOR_LARGE_WIDTH = 35;
    static constexpr int SHEET_GAPS_FOR_SMALL_WIDTH = 100;

    void buildWindow(SheetFrame::FileCommand fileCommand);
    void createButtons();
    void createMenus();
    void snapTo(int item, int resolution, int accidentals);
    /// The placed note of the current group that is `note` or equals it; null when none.
    NotationNoteOcc* findInCurrentGroup(const NoteOcc& note) const;
    void alterSelectState(NoteOcc* note, bool select);
    void redrawNote(const NotationNoteOcc& note);
    /// Lays out the notes of one group (and the mouse note, in the current group) and draws them; answers the
    /// x where the next group starts.
    int positionGroup(QPainter& g, NoteGroup& group, int originX);
    void positionNotation(QPainter& g);
    void eraseAll(QPainter& g);
    void eraseGroup(QPainter& g, NoteGroup& group);
    void eraseNote(QPainter& g, NotationNoteOcc& note);
    void keySigPoints();

    std::unique_ptr<SheetFrame> sheetFrame;
    std::unique_ptr<KeySigPickerFrame> keySigPicker;
    bool placePickerOnShow = false;     // the picker's first showing places it beside the staff
    SheetCanvas* sheetCanvas = nullptr; // the frame owns the canvas and the strip
    AccPanel* accPanel = nullptr;
    int width;
    int height;
    int sheetWidth = SHEET_SMALL_WIDTH;
    int sheetLeftOffset = 0;
    std::unique_ptr<GifDrawingImp> imp;
    ColoredSettings* cimp = nullptr;
    std::array<ImageButton*, 7> snapIb{};
    std::array<ImageButton*, 2> notesIb{};
    std::array<QAction*, 2> notesCbmi{};
    std::array<QAction*, 7> snapCbmi{};
    QAction* chooseKeySigItem = nullptr;
    Clef clef;
    Staff staff;
    KeySignature keySignature;
    TimeSignature timeSignature;
    Scale scale;
    std::vector<std::unique_ptr<Measure>> measures;
    std::unique_ptr<NotationNoteOcc> mouseNNO;
    int numMeasures;
    int maxSimultaneousNotes;
    int currentMeasureNumber = 0;
    Measure* currentMeasure = nullptr;
    int currentNoteGroupNumber = 0;
    NoteGroup* currentNoteGroup = nullptr;
    int mouseResolution = MOUSE_LOW_RES;
    int numAccs = 0;
    InputType inputMode = NoteOcc::REGULAR;
    int mouseConstrain = MOUSE_CONSTRAIN;
    InstrumentHistogram instrumentHistogram;
    Note hiNote;
    Note loNote;
    int maxEverNextOriginX = 0;
    StaffGeometry geometry;
    QPoint staffOrigin;
    QPoint clefOrigin;
    QPoint keySigOrigin;
    QPoint timeSigOrigin;
    QPoint noteOrigin;
    std::array<QPoint, 7> keySigAccPts{};
    ChordLayout chordLayout;
    std::vector<NotationNoteOcc*> layoutNotes; // the notes of the group being laid out
};
