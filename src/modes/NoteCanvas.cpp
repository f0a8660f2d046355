/*
 * Turns a note into three indexes of one picture table and draws those pictures side by side.
 * setMouseNoteOcc stores the indexes and asks for a redraw; clearMouseNoteOcc only drops the flag
 * that says a note is set. draw works from that stored state alone.
 */
#include "modes/NoteCanvas.h"

#include "global/AppClass.h"
#include "theory/Note.h"

#include <QPainter>

const std::array<QString, NoteCanvas::NUM_PICTURES>& NoteCanvas::pictureNames() {
    // Built on the first call and shared by all canvases after that.
    static const std::array<QString, NUM_PICTURES> names = [] {
        std::array<QString, NUM_PICTURES> table;
        const char letters[] = "CDEFGAB"; // letter index order, C = 0
        for (int i = 0; i < 7; ++i)
            table[nameStart + i] = QStringLiteral("images/modes/Name%1.gif").arg(QLatin1Char(letters[i]));
        for (int digit = 0; digit < 10; ++digit)
            table[numberStart + digit] = QStringLiteral("images/modes/Number%1.gif").arg(digit);
        // The staff's glyphs for -2..+2 accidentals.
        const int glyphs[] = {186, 98, 110, 35, 220};
        for (int i = 0; i < 5; ++i)
            table[accStart + i] = QStringLiteral("images/s32a/S32a%1.gif").arg(glyphs[i]);
        return table;
    }();
    return names;
}

NoteCanvas::NoteCanvas(int width, int height) : PictureCanvas(width, height) {
    for (int i = 0; i < NUM_PICTURES; ++i)
        img[i] = AppClass::getImage(pictureNames()[i]);
    redraw();
}

void NoteCanvas::setMouseNoteOcc(const Note& note) {
    noteNameIndex = nameStart + note.getNn();
    noteOctave = note.getOctave();
    noteOctaveIndex = numberStart + noteOctave;
    noteAccs = note.getNumAccs();
    // The 2 moves the range -2..+2 onto 0..4. F#4 gives letter entry 3, digit entry 7 + 4 = 11 and
    // accidental entry 17 + 2 + 1 = 20.
    noteAccsIndex = accStart + 2 + noteAccs;
    mouseIsSet = true;
    redraw();
}

void NoteCanvas::clearMouseNoteOcc(const Note&) {
    clearMouseNoteOcc();
}

void NoteCanvas::clearMouseNoteOcc() {
    mouseIsSet = false;
    redraw();
}

const QImage* NoteCanvas::picture(int index) const {
    return index >= 0 && index < NUM_PICTURES ? img[index] : nullptr;
}

void NoteCanvas::draw(QPainter& g) {
    fillAndOutline(g, AppClass::WHITE);
    if (!mouseIsSet)
        return;

    // Written as musicians write it: letter, accidental, octave digit (F#4).
    const QImage* letter = picture(noteNameIndex);
    drawPicture(g, letter, 2, 2);
    // This is the letter's right edge: a letter 10 wide drawn at 2 puts the next picture at 12.
    int x = pictureWidth(letter) + 2;

    if (noteAccs != 0) {
        const QImage* accidental = picture(noteAccsIndex);
        // Centred in the canvas height; a picture taller than the canvas gives a negative value
        // and is drawn from 0.
        const int y = (dim.height() - pictureHeight(accidental)) / 2;
        drawPicture(g, accidental, x, y > 0 ? y : 0);
        x += pictureWidth(accidental) + 2;
    }

    // An octave past 9 has no digit picture: it is left out like a missing picture.
    if (!noOctaveNums && noteOctave > 0 && octaveNumbersWanted && noteOctave <= 9)
        drawPicture(g, picture(noteOctaveIndex), x, 6);
}
