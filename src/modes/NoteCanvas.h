// Strumvalen Guitar - a note's name drawn from letter, octave-digit and accidental pictures.
#pragma once

#include "modes/PictureCanvas.h"

#include <QString>

#include <array>

class Note;

/// Shows a note's name ("C#4") on white inside a black outline: the letter picture, the accidental (never a
/// natural sign), then the octave digit when octave numbers are wanted. Shows only the outline while no
/// note is set.
class NoteCanvas : public PictureCanvas {
    Q_OBJECT
public:
    // Where each kind of picture starts in the picture table.
    static constexpr int nameStart = 0;   // the letters, C to B
    static constexpr int numberStart = 7; // the digits 0 to 9
    static constexpr int accStart = 17;   // double flat, flat, natural, sharp, double sharp
    static constexpr int NUM_PICTURES = 22;

    /// The resource names of the picture table; the accidentals are the staff's own glyph pictures.
    static const std::array<QString, NUM_PICTURES>& pictureNames();

    NoteCanvas(int width, int height);

    /// Shows the name of `note` (its letter, accidentals and octave).
    void setMouseNoteOcc(const Note& note);
    void clearMouseNoteOcc(const Note& note);
    void clearMouseNoteOcc();

    /// Octave digits are left out of this canvas's names, whatever the student's preference; takes effect
    /// at the next note shown.
    void dontUseOctaveNums() { noOctaveNums = true; }
    void doUseOctaveNums() { noOctaveNums = false; }
    /// The student's preference for octave digits in note names; takes effect at the next note shown.
    void setOctaveNumbersWanted(bool wanted) { octaveNumbersWanted = wanted; }

protected:
    void draw(QPainter& g) override;

private:
    /// The picture at `index` of the table; null past its ends.
    const QImage* picture(int index) const;

    std::array<const QImage*, NUM_PICTURES> img{};
    bool mouseIsSet = false;
    int noteAccs = 0;
    int noteNameIndex = nameStart;
    int noteOctaveIndex = numberStart;
    int noteOctave = 0;
    int noteAccsIndex = accStart + 2;
    bool noOctaveNums = false;
    bool octaveNumbersWanted = true;
};
