// Strumvalen Guitar - the staff drawn from glyph pictures.
#pragma once

#include "instruments/common/ColoredSettings.h"
#include "instruments/common/MusicDrawing.h"
#include "instruments/glyphs/GifGraphics.h"

#include <QColor>

#include <memory>

class GifFont;
class Note;
class NoteGroup;
class NoteOcc;
class SheetMusic;

/// Draws the staff's symbols as pictures of the 32-point music font and its staff and ledger lines as one-pixel
/// lines, all into the canvas's back buffer through the painter it is handed.
///
/// A staff position is `vertIncr` (4) pixels above the one below it, so staff lines lie 8 pixels apart. Drawing
/// takes its colours from the palette; the three colours set through `ColoredSettings` are only kept.
/// No text is drawn: the time signature is left out and measures 0.
class GifDrawingImp : public MusicDrawing, public ColoredSettings {
public:
    // Character codes of the music font; the font has pictures for the clef, the five accidentals and the
    // two whole-note heads only. The rest are named, and paint nothing and measure 0 if ever asked for.
    static constexpr int TREBLE = 38;
    /// The small 8 written under the treble clef when it reads an octave lower; drawn at the clef's point.
    static constexpr int CLEF_EIGHT = 240;
    static constexpr int BASS = 63;
    static constexpr int TS0 = 48, TS1 = 49, TS2 = 50, TS3 = 51, TS4 = 52, TS5 = 53, TS6 = 54, TS7 = 55, TS8 = 56,
                         TS9 = 57;
    static constexpr int DOUBLE_SHARP = 220;
    static constexpr int SHARP = 35;
    static constexpr int FLAT = 98;
    static constexpr int NATURAL = 110;
    static constexpr int DOUBLE_FLAT = 186;
    static constexpr int WHOLE_NOTE = 119;
    static constexpr int HALF_NOTE = 250;
    static constexpr int QUARTER_NOTE = 207;
    static constexpr int HARMONIC_WHOLE_NOTE = 225;
    static constexpr int HARMONIC_QUARTER_NOTE = 226;
    static constexpr int QUARTER_REST = 206;
    static constexpr int EIGHTH_REST = 228;
    static constexpr int SIXTEENTH_REST = 197;
    static constexpr int DOWN_EIGHTH_FLAG = 74;
    static constexpr int DOWN_SIXTEENTH_FLAG = 75;
    static constexpr int UP_EIGHTH_FLAG = 106;
    static constexpr int UP_SIXTEENTH_FLAG = 107;

    /// The drawing of `sheet` (not owned; may be null), with the music font and a white background for erasing.
    /// The staff width is 0 until `setWidth`.
    explicit GifDrawingImp(SheetMusic* sheet);
    ~GifDrawingImp() override;
    GifDrawingImp(const GifDrawingImp&) = delete;
    GifDrawingImp& operator=(const GifDrawingImp&) = delete;

    void draw(QPainter& g, const Clef& clef, const QPoint& p) override;
    void draw(QPainter& g, const Staff& staff, const QPoint& p) override;
    /// The staff lines and closing bar line in `colour`.
    void draw(QPainter& g, const Staff& staff, const QPoint& p, const QColor& colour);
    /// Draws at most as many accidentals as there are points.
    void draw(QPainter& g, const KeySignature& keySig, std::span<const QPoint> points) override;
    void draw(QPainter& g, const TimeSignature& timeSig, const QPoint& p) override;
    void draw(QPainter& g, const NotationNoteOcc& note, bool drawNote, bool drawAcc) override;

    void erase(QPainter& g, const Clef& clef, const QPoint& p) override;
    void erase(QPainter& g, const Staff& staff, const QPoint& p) override;
    void erase(QPainter& g, const KeySignature& keySig, std::span<const QPoint> points) override;
    void erase(QPainter& g, const TimeSignature& timeSig, const QPoint& p) override;
    void erase(QPainter& g, const NotationNoteOcc& note, bool eraseNote, bool eraseAcc) override;

    int getWidth(const Clef& clef) const override;
    int getWidth(const Staff& staff) const override;
    int getWidth(const KeySignature& keySig) const override;
    int getWidth(const TimeSignature& timeSig) const override;
    int getWidth(const NotationNoteOcc& note, bool countNote, bool countAcc) const override;

    /// For a count outside -2..+2 both answer 8, as if the sign reached 7 positions.
    int getHiSP(int accidentals) const override;
    int getLoSP(int accidentals) const override;

    void setWidth(const Staff& staff, int width) override;

    void setSetNoteColor(const QColor& color) override { setNoteColor = color; }
    void setSelectedNoteColor(const QColor& color) override { selectedNoteColor = color; }
    void setMouseNoteColor(const QColor& color) override { mouseNoteColor = color; }

    /// The glyph of a clef: the bass clef for `Clef::BASS`, the treble clef for every other type.
    static int getClefNum(const Clef& clef);
    /// Sharps for sharp keys (C major included), flats otherwise.
    static int getKeySigNum(const KeySignature& keySig);
    /// The sign for the note's accidentals; a count outside -2..+2 gets the sharp.
    static int getAccNum(const Note& note);
    /// The head for the occurrence's type and duration (whole, half or quarter; plain or harmonic).
    static int getNoteNum(const NoteOcc& note);

private:
    static int accCode(int accidentals);
    /// The fill under a note: its custom colour, else the mouse, selected or plain colour of the palette.
    static QColor noteColour(const NotationNoteOcc& note);
    void drawLedgerLines(QPainter& g, const NoteGroup& group) const;
    void paintKeySig(QPainter& g, const KeySignature& keySig, std::span<const QPoint> points, bool erasing) const;

    SheetMusic* sm;
    std::unique_ptr<GifFont> musicFont;
    GifGraphics gg;
    int staffWidth = 0;
    int pointSize = 32;
    int vertIncr = pointSize / 8; // pixels from one staff position to the next
    QColor setNoteColor;
    QColor selectedNoteColor;
    QColor mouseNoteColor;
};
