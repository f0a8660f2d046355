// Strumvalen Guitar - a note occurrence at one string and fret of the fretboard.
#pragma once

#include "instruments/common/NoteOcc.h"

#include <QColor>

#include <memory>
#include <string>

class AudioClip;

/// The fretboard's own occurrence: the place (string and fret), its sound clip once loaded, and how the drawing
/// shows it (custom colour, muted-string marker, a bar drawn to another occurrence). Modes set and read a marker
/// kind of their own (`specificType`) that the drawing ignores.
class GuitarNoteOcc : public NoteOcc {
public:
    /// A copy of the place and of its clip, so a copy does not load the sample again; the custom colour and the
    /// connection are not copied.
    GuitarNoteOcc(const GuitarNoteOcc& other);
    GuitarNoteOcc(const NoteOcc& note, int string, float fret);
    GuitarNoteOcc(const NoteOcc& note, int occurrence, int string, float fret);
    GuitarNoteOcc(const NoteOcc& note, int string, float fret, bool muteIt);
    GuitarNoteOcc(const NoteOcc& note, int occurrence, int string, float fret, bool muteIt);
    GuitarNoteOcc(const Note& note, int occurrence, InputType type, bool selected, int string, float fret);
    ~GuitarNoteOcc() override;

    /// Whole numbers for fretted notes (0 = open string); a harmonic's position, e.g. 3.16 or 8.85, compared
    /// exactly with the harmonic table.
    float getFret() const { return fret; }
    /// 0 = first (highest) string .. 5 = sixth (lowest).
    int getString() const { return string; }
    const std::shared_ptr<AudioClip>& getAc() const { return ac; }
    void setAc(std::shared_ptr<AudioClip> clip);
    /// An invalid colour means the drawing's default colours.
    void setCustomColor(const QColor& color) { cc = color; }
    QColor getCustomColor() const { return cc; }
    void setSpecific(int specific) { specificType = specific; }
    int getSpecific() const { return specificType; }
    /// The occurrence a drawn bar joins this one to (not owned), or null.
    void setOtherGNO(GuitarNoteOcc* other) { otherGNO = other; }
    GuitarNoteOcc* getOtherGNO() const { return otherGNO; }
    void setConnectColor(const QColor& color) { connectColor = color; }
    QColor getConnectColor() const { return connectColor; }
    void setMuteIt(bool mute) { muteIt = mute; }
    bool getMuteIt() const { return muteIt; }

    /// The note, then "(occurrence)[fret/string]" and "S" when selected: "Cs3(49)(0)[4.0/4]S".
    std::string toString() const override;

    /// A fret as a decimal number with at least one digit after the point: "4.0", "3.16", "15.9".
    static std::string fretText(float fret);

private:
    float fret = 0;
    int string = 0;
    bool muteIt = false;
    std::shared_ptr<AudioClip> ac;
    QColor cc;
    int specificType = 0;
    GuitarNoteOcc* otherGNO = nullptr;
    QColor connectColor;
};
