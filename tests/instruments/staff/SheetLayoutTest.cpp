// The chord layout as numbers: stem side, head offsets of seconds and unisons, which notes show a sign and in
// which column, extents, ledger lines and where the next group starts. Measured with the staff's own glyph boxes
// (heads 14 pixels wide) on the default staff: bottom line E3 (position 30) at y 97, top line F4 (38) at y 65.
#include "SheetTestSupport.h"

#include "instruments/common/NotationNoteOcc.h"
#include "instruments/staff/ChordLayout.h"
#include "instruments/staff/GifDrawingImp.h"
#include "instruments/staff/NoteGroup.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace sheettest;

namespace {

constexpr int HEAD = 14; // the whole-note head's width

StaffGeometry defaultStaff() {
    StaffGeometry staff;
    staff.lowestLine = 30;
    staff.highestLine = 38;
    staff.lowestLineY = 97;
    staff.highestLineY = 65;
    staff.lowestSP = 20;
    staff.bottomY = 137;
    staff.vertIncr = 4;
    return staff;
}

/// One chord laid out at originX 100, in the order its notes were named.
class LaidOutChord {
public:
    LaidOutChord(const std::string& names, int keyNote = Note::C) : imp(nullptr), keySig(Note(keyNote)), group(6) {
        std::istringstream words(names);
        for (std::string name; words >> name;)
            notes.push_back(std::make_unique<NotationNoteOcc>(occOf(name), noteOf(name).getSP()));
        group.originX = 100;
        std::vector<NotationNoteOcc*> order;
        for (const auto& note : notes)
            order.push_back(note.get());
        nextOriginX = layout.layout(order, group, defaultStaff(), keySig, imp);
        sorted = order;
    }

    const NotationNoteOcc& operator[](std::size_t i) const { return *notes[i]; }
    std::size_t size() const { return notes.size(); }

    /// Per note in naming order: its head offset.
    std::vector<int> xoffs() const {
        std::vector<int> out;
        for (const auto& note : notes)
            out.push_back(note->xoff);
        return out;
    }
    /// Per note in naming order: its sign's column, or -1 when it shows none.
    std::vector<int> columns() const {
        std::vector<int> out;
        for (const auto& note : notes)
            out.push_back(note->showingAcc ? note->accCol : -1);
        return out;
    }

    /// Where a head's picture lies.
    static QRect headBox(const NotationNoteOcc& note) { return {note.x, note.y - 4, HEAD, 9}; }
    /// Where a sign's picture lies, from the glyph boxes of the music font.
    static QRect signBox(const NotationNoteOcc& note) {
        switch (note.getNumAccs()) {
        case -2:
            return {note.accX, note.accY - 18, 13, 24};
        case -1:
            return {note.accX, note.accY - 18, 7, 24};
        case 0:
            return {note.accX, note.accY - 14, 6, 26};
        case 2:
            return {note.accX - 1, note.accY - 6, 11, 11};
        default:
            return {note.accX, note.accY - 14, 8, 28};
        }
    }

    GifDrawingImp imp;
    KeySignature keySig;
    NoteGroup group;
    ChordLayout layout;
    std::vector<std::unique_ptr<NotationNoteOcc>> notes;
    std::vector<NotationNoteOcc*> sorted;
    int nextOriginX = 0;
};

class SheetLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useProgramPictures(); }
};

TEST_F(SheetLayoutTest, StemSideDecidesWhichSideOfTheStemHeadsAndSecondsTake) {
    struct Case {
        const char* chord;
        std::vector<int> xoffs;
    };
    // On the octave treble clef the middle line is B3: chords wholly above it have the stem down (heads right of
    // the stem line, the lower note of a second left), chords at or below it the stem up (heads left, the upper
    // note of a second right).
    const Case cases[] = {
        {"C4 E4 G4", {0, 0, 0}},
        {"C4 D4", {-HEAD, 0}},
        {"A3 B3", {-HEAD, 0}},
        {"E3 F3 G3", {-HEAD, 0, -HEAD}},       // stem up: sides alternate up a cluster
        {"C4 D4 E4", {0, -HEAD, 0}},           // stem down: they alternate down from the top
        {"G3 D4", {-HEAD, -HEAD}},             // mixed, both as far from the middle: stem up
        {"A3 F4", {0, 0}},                     // mixed, the upper note farther: stem down
        {"E3 F3 A3 B3", {-HEAD, 0, -HEAD, 0}}, // two seconds apart: each restarts on the stem's side
        {"C4 D4 E4 F4", {-HEAD, 0, -HEAD, 0}}, // a walk down from F4: F4 right, E4 left, D4 right, C4 left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chord);
        EXPECT_EQ(LaidOutChord(c.chord).xoffs(), c.xoffs);
    }
}

TEST_F(SheetLayoutTest, NotesAreLaidOutHighestFirstKeepingTheOrderOfUnisons) {
    const LaidOutChord chord("E3 Cs4 G4 C4 D4");
    std::vector<std::string> order;
    for (const NotationNoteOcc* note : chord.sorted)
        order.push_back(note->Note::toString());
    EXPECT_EQ(order, (std::vector<std::string>{"G4(67)", "D4(62)", "Cs4(61)", "C4(60)", "E3(52)"}));
}

TEST_F(SheetLayoutTest, WhichNotesShowASign) {
    struct Case {
        const char* chord;
        int keyNote;
        std::vector<int> columns; // -1: no sign
    };
    const Case cases[] = {
        {"C4 Cs4", Note::C, {0, 1}},   // one position, two spellings: both signs, the natural too
        {"Cs4 Cs4", Note::C, {0, -1}}, // one pitch twice: one sharp
        {"Fs4", Note::G, {-1}},        // the key signature makes F#
        {"F4", Note::G, {0}},          // so F needs its natural
        {"C4 E4 G4", Note::C, {-1, -1, -1}},
        {"Bf3 Ef4", Note::Bf, {-1, -1}},
        {"B3 Bf3", Note::Bf, {0, 1}}, // the covered Bb still shows its flat beside the B natural
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chord);
        EXPECT_EQ(LaidOutChord(c.chord, c.keyNote).columns(), c.columns);
    }
}

TEST_F(SheetLayoutTest, UnisonsStandSideBySideWithTheirSignsInSeparateColumns) {
    const LaidOutChord chord("C4 Cs4");
    // Stem down: the second head stands right of the first, then the run's offsets are reversed.
    EXPECT_EQ(chord.xoffs(), (std::vector<int>{HEAD, 0}));
    // Natural (6 wide) in column 0 ending a pixel clear of the heads at 0, sharp (8 wide) in column 1 left of it.
    EXPECT_EQ(chord[0].accX - chord.group.originX - chord.group.leftOffset, -7);
    EXPECT_EQ(chord[1].accX - chord.group.originX - chord.group.leftOffset, -16);
    EXPECT_EQ(chord.group.leftOffset, 16);
    // The heads end at 2 x 14; the next group starts 8 pixels after them.
    EXPECT_EQ(chord.nextOriginX, 100 + 16 + 28 + 8);
    EXPECT_EQ(chord[1].x, 100 + 16);
    EXPECT_EQ(chord[0].x, 100 + 16 + HEAD);
    EXPECT_EQ(chord[0].accY, yOf("C4"));
}

TEST_F(SheetLayoutTest, SignsOfAChordNeverTouchEachOtherOrAHead) {
    // Six-note chords with seconds, unisons and every kind of sign: engraved music keeps all pictures apart.
    const char* chords[] = {"E3 Fs3 G3 Bf3 Cs4 D4",  "C4 Df4 Ef4 Fs4 G4 As4", "E3 Es3 Fs3 Gss3 Aff3 B3",
                            "F3 Fs3 Gf3 G3 Af3 A3",  "D3 Fs3 A3 Cs4 E4 Gs4",  "Cs4 Cf4 Css4 Cff4 C4 D4",
                            "A2 B2 Cs3 Ds3 Es3 Fss3"};
    for (const char* names : chords) {
        SCOPED_TRACE(names);
        const LaidOutChord chord(names);
        std::vector<QRect> boxes;
        for (std::size_t i = 0; i < chord.size(); ++i) {
            boxes.push_back(LaidOutChord::headBox(chord[i]));
            if (chord[i].showingAcc)
                boxes.push_back(LaidOutChord::signBox(chord[i]));
        }
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                // Heads a third apart on one side share the edge row of their boxes, not their ink.
                const bool bothHeads = boxes[a].height() == 9 && boxes[b].height() == 9;
                const QRect overlap = boxes[a].intersected(boxes[b]);
                EXPECT_TRUE(overlap.isEmpty() || (bothHeads && overlap.height() <= 1))
                    << "boxes " << a << " and " << b << " meet";
            }
        }
        // Everything lies right of the group's origin.
        for (const QRect& box : boxes)
            EXPECT_GE(box.left(), chord.group.originX - 1);
    }
}

TEST_F(SheetLayoutTest, LedgerLinesAboveAndBelowTheStaff) {
    struct Case {
        const char* chord;
        int hi, lo;
    };
    const Case cases[] = {{"G4", 0, 0}, {"A4", 1, 0}, {"B4", 1, 0}, {"C5", 2, 0},   {"E3", 0, 0},
                          {"D3", 0, 0}, {"C3", 0, 1}, {"A2", 0, 2}, {"A2 C5", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chord);
        const LaidOutChord chord(c.chord);
        EXPECT_EQ(chord.group.numHiLeg, c.hi);
        EXPECT_EQ(chord.group.numLoLeg, c.lo);
    }
    // The first line above lies a line-space over the top line and spans the head with a quarter head spare.
    const LaidOutChord a4("A4");
    EXPECT_EQ(a4.group.hiLegY, 65 - 8);
    EXPECT_EQ(a4.group.hiLegX, a4[0].x - HEAD / 4);
    EXPECT_EQ(a4.group.hiLegWidth, 5 * HEAD / 4 - 1 + HEAD / 4);
    const LaidOutChord a2("A2");
    EXPECT_EQ(a2.group.loLegY, 97 + 8);
    // A second below the staff puts heads on both sides: the lines span both.
    const LaidOutChord second("B2 C3");
    EXPECT_EQ(second.group.numLoLeg, 1);
    EXPECT_EQ(second.group.loLegX, std::min(second[0].x, second[1].x) - HEAD / 4);
    EXPECT_EQ(second.group.loLegWidth, HEAD + 5 * HEAD / 4 - 1 + HEAD / 4);
}

TEST_F(SheetLayoutTest, AChordOfMoreNotesThanStringsIsLaidOutWhole) {
    // The work storage follows the chord: nine notes with unisons and signs are as sound as three.
    const LaidOutChord chord("C4 Cs4 Cf4 D4 Ds4 E4 Ef4 F4 Fs4");
    for (std::size_t i = 0; i < chord.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(chord[i].showingAcc); // every run mixes spellings
        EXPECT_EQ(chord[i].ng, &chord.group);
        EXPECT_GE(chord[i].accX, chord.group.originX);
    }
    EXPECT_GT(chord.nextOriginX, chord[0].x);
}

TEST_F(SheetLayoutTest, AGroupKeepsItsNotesInTheOrderAdded) {
    NoteGroup group(2);
    NotationNoteOcc* e4 = group.addNNO(std::make_unique<NotationNoteOcc>(occOf("E4"), 37));
    NotationNoteOcc* c4 = group.addNNO(std::make_unique<NotationNoteOcc>(occOf("C4"), 35));
    group.addNNO(std::make_unique<NotationNoteOcc>(occOf("G4"), 39)); // past the capacity: it grows
    EXPECT_EQ(group.getNumberNotes(), 3);
    EXPECT_EQ(group.getNNOAt(0), e4);
    EXPECT_EQ(group.getNNOAt(3), nullptr);
    EXPECT_EQ(group.getNNOAt(-1), nullptr);
    const NotationNoteOcc stranger(occOf("C4"), 35);
    group.removeNNO(&stranger); // an equal note of no group: nothing
    EXPECT_EQ(group.getNumberNotes(), 3);
    group.removeNNO(e4);
    EXPECT_EQ(group.getNNOAt(0), c4);
    group.removeAll();
    EXPECT_EQ(group.getNumberNotes(), 0);
}

TEST_F(SheetLayoutTest, AnEmptyChordChangesNothing) {
    NoteGroup group(6);
    group.originX = 42;
    GifDrawingImp imp(nullptr);
    ChordLayout layout;
    std::vector<NotationNoteOcc*> none;
    EXPECT_EQ(layout.layout(none, group, defaultStaff(), KeySignature(Note(Note::C)), imp), 42);
    EXPECT_EQ(group.leftOffset, 0);
}

} // namespace
