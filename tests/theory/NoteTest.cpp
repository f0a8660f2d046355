// Strumvalen Guitar - spelled notes: spelling arithmetic, registers, respelling and the static helpers.
#include "theory/Note.h"
#include "theory/Interval.h"
#include "theory/Scale.h"
#include "theory/SpellingError.h"

#include "NoteText.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// The rows favour spellings whose pitch class crosses the octave: Bs is 11 + 1 and wraps to 0, Cf
// is 0 - 1 and wraps to 11. Gs and Af share pitch class 8 but keep their own letters and
// accidentals. A note built from a spelling alone has absolute pitch 0, which stands for no
// register.
TEST(NoteTest, SpellingsGiveLetterAccidentalsAndPitchClass) {
    struct Row {
        int fn, nn, numAccs, rn;
        const char* name;
    };
    const Row rows[] = {
        {Note::Bs, Note::nnB, 1, 0, "Bs"},     {Note::Cf, Note::nnC, -1, 11, "Cf"}, {Note::Bss, Note::nnB, 2, 1, "Bss"},
        {Note::Cff, Note::nnC, -2, 10, "Cff"}, {Note::Gs, Note::nnG, 1, 8, "Gs"},   {Note::Af, Note::nnA, -1, 8, "Af"},
        {Note::Fff, Note::nnF, -2, 3, "Fff"},  {Note::Ess, Note::nnE, 2, 6, "Ess"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Note note(row.fn);
        EXPECT_EQ(note.getNn(), row.nn);
        EXPECT_EQ(note.getNameNote(), row.nn);
        EXPECT_EQ(note.getNumAccs(), row.numAccs);
        EXPECT_EQ(note.getRn(), row.rn);
        EXPECT_EQ(note.getAn(), 0);
        EXPECT_EQ(note.toString(), row.name);
    }
}

// The table is checked in both directions. First each spelling must be found under its own letter
// and pitch class, then each filled cell must lead back to its row and column. Either half alone
// would miss stray or absent entries.
TEST(NoteTest, EverySpellingAgreesWithTheEnharmonicTable) {
    for (int fn = Note::Cff; fn <= Note::Bss; fn++) {
        const Note note(fn);
        SCOPED_TRACE(note.toString());
        // Spellings are numbered letter by letter, with the accidentals running from double flat
        // to double sharp around the natural. Code that loops from Cff to Bss depends on this
        // unbroken order.
        EXPECT_EQ(fn, Note::NN_VARIATIONS * note.getNn() + note.getNumAccs() + Note::NAT_OFFSET);
        // The second remainder is needed because % keeps the sign in C++: for Cff, -2 % 12 is -2,
        // and adding 12 gives 10.
        EXPECT_EQ(note.getRn(), ((Note::nnToRn[note.getNn()] + note.getNumAccs()) % 12 + 12) % 12);
        EXPECT_EQ(Note::Enharmonic[note.getNn()][note.getRn()], fn);
    }
    int spellings = 0;
    for (int rn = 0; rn < 12; rn++) {
        int ofPitchClass = 0;
        for (int letter = 0; letter < 7; letter++) {
            const int fn = Note::Enharmonic[letter][rn];
            // A negative cell means that the letter cannot reach this pitch class with at most two
            // accidentals.
            if (fn >= 0) {
                EXPECT_EQ(Note(fn).getNn(), letter);
                EXPECT_EQ(Note(fn).getRn(), rn);
                ofPitchClass++;
            }
        }
        // Pitch class 8 has only Gs and Af, since F and B would each need three accidentals to get
        // there. That makes 12 * 3 - 1 = 35 spellings in total.
        EXPECT_EQ(ofPitchClass, rn == 8 ? 2 : 3) << "pitch class " << rn;
        spellings += ofPitchClass;
    }
    EXPECT_EQ(spellings, 35);
}

// The octave number belongs to the letter, not to the sounding pitch. Bs3 and C4 both sound at 60
// but sit on staff positions 34 and 35, while Cf4 sounds at 59 and still shares position 35 with
// C4. Accidentals never move a note on the staff.
TEST(NoteTest, RegistersFollowTheLetter) {
    struct Row {
        int fn, octave, an, sp;
        const char* text;
    };
    const Row rows[] = {
        {Note::C, 4, 60, 35, "C4(60)"},   {Note::Bs, 3, 60, 34, "Bs3(60)"}, {Note::Cf, 4, 59, 35, "Cf4(59)"},
        {Note::E, 2, 40, 23, "E2(40)"},   {Note::Cs, 4, 61, 35, "Cs4(61)"}, {Note::D, 4, 62, 36, "D4(62)"},
        {Note::Gf, 5, 78, 46, "Gf5(78)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Note note(row.fn, row.octave);
        EXPECT_EQ(note.getAn(), row.an);
        EXPECT_EQ(note.getSP(), row.sp);
        EXPECT_EQ(note.getOctave(), row.octave);
        EXPECT_EQ(note.toString(), row.text);
    }
}

// The octave is not 0 after setting pitch 0, so it cannot be used to tell whether a note has a
// register; the absolute pitch has to be asked for that.
TEST(NoteTest, ANoteWithoutRegisterShowsOnlyItsName) {
    Note note(Note::Gf);
    note.setAn(0);
    EXPECT_NE(note.getOctave(), 0);
    EXPECT_EQ(note.toString(), "Gf");
}

TEST(NoteTest, EveryNameReadsBackWithAndWithoutOctave) {
    for (int fn = Note::Cff; fn <= Note::Bss; fn++) {
        const std::string name = Note(fn).toString();
        SCOPED_TRACE(name);
        const std::optional<Note> bare = Note::fromName(name);
        // The optional is asserted before it is dereferenced, as reading an empty one is
        // undefined.
        ASSERT_TRUE(bare);
        EXPECT_EQ(bare->getFn(), fn);
        EXPECT_EQ(bare->getAn(), 0);
        // One digit is the whole range a name can carry; "C10" is refused in the next test.
        for (int octave = 0; octave <= 9; octave++) {
            const std::optional<Note> registered = Note::fromName(name + std::to_string(octave));
            ASSERT_TRUE(registered);
            EXPECT_TRUE(registered->exactlyEquals(Note(fn, octave)));
        }
    }
}

// The accepted form is one capital letter, then up to two equal accidentals written s or f, then
// at most one octave digit, with nothing before, between or after. The # and b signs used in key
// names are therefore not valid here.
TEST(NoteTest, FromNameRefusesWhatIsNoName) {
    // The last two entries pass an explicit length to keep the embedded zero character. Without it
    // the string would end at the zero and become "C" or "Cs4", which are valid names.
    const std::string refused[] = {"",
                                   "H",
                                   "cs4",
                                   "C#4",
                                   "Bb",
                                   "Csf",
                                   "Csss",
                                   "C10",
                                   "C-1",
                                   "Cs 4",
                                   "4",
                                   " C",
                                   "C4 ",
                                   "Css44",
                                   std::string("C\0", 2),
                                   std::string("Cs4\0", 4)};
    for (const std::string& name : refused) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_FALSE(Note::fromName(name));
    }
}

// The same pitch lands in different octaves depending on the letter: 60 is Bs3, but C4 and Dff4.
// Only the register is set, and the spelling stays as it was.
TEST(NoteTest, SetAnGivesTheOctaveOfTheLetter) {
    struct Row {
        int fn, an, octave;
    };
    const Row rows[] = {{Note::Bs, 60, 3}, {Note::C, 60, 4}, {Note::Dff, 60, 4}, {Note::Cf, 59, 4}, {Note::Bss, 61, 3}};
    for (const Row& row : rows) {
        Note note(row.fn);
        note.setAn(row.an);
        SCOPED_TRACE(note.toString());
        EXPECT_EQ(note.getOctave(), row.octave);
        EXPECT_EQ(note.getFn(), row.fn);
    }
}

TEST(NoteTest, SetAnKeepsTheLettersOctaveForEverySpelling) {
    for (int fn = Note::Cff; fn <= Note::Bss; fn++) {
        // Starts at 1 because pitch 0 means no register.
        for (int an = 1; an <= 127; an++) {
            Note note(fn);
            // A pitch that the spelling cannot sound is skipped, since the round trip below only
            // holds when pitch class and spelling agree.
            if (an % 12 != note.getRn()) {
                continue;
            }
            note.setAn(an);
            SCOPED_TRACE(note.toString());
            // Rebuilding from letter and octave must return the same pitch. This reaches below
            // octave 0: Bs0 is 24, so Bs at 12 has octave -1.
            EXPECT_EQ(Note(fn, note.getOctave()).getAn(), an);
        }
    }
}

// Sharpening or flattening changes the accidental and the pitch by one but never the letter or its
// octave, so B3 becomes Bs3 (60) and not C4. At the limits nothing happens: Bss stays Bss when
// sharpened and Cff stays Cff when flattened.
TEST(NoteTest, SharpenAndFlattenKeepTheLetter) {
    struct Row {
        int fn;
        // Empty for a note without register, which must stay without one after the change.
        std::optional<int> octave;
        bool sharpen;
        const char* text;
        int rn;
    };
    const Row rows[] = {
        {Note::Bss, 4, true, "Bss4(73)", 1},    {Note::Cff, std::nullopt, false, "Cff", 10},
        {Note::B, 3, true, "Bs3(60)", 0},       {Note::C, 4, false, "Cf4(59)", 11},
        {Note::Gf, std::nullopt, true, "G", 7}, {Note::Ds, 2, false, "D2(38)", 2},
    };
    for (const Row& row : rows) {
        Note note = row.octave ? Note(row.fn, *row.octave) : Note(row.fn);
        SCOPED_TRACE(note.toString() + (row.sharpen ? " sharpened" : " flattened"));
        row.sharpen ? note.sharpen() : note.flatten();
        EXPECT_EQ(note.toString(), row.text);
        EXPECT_EQ(note.getRn(), row.rn);
    }
}

// Sound plays no part in either comparison: Bs3 and C4 both have pitch 60 and are still different.
// The octave matters only to exactlyEquals.
TEST(NoteTest, EqualsComparesSpellingAndExactlyEqualsAlsoRegister) {
    EXPECT_FALSE(Note(Note::C).equals(Note(Note::Bs)));
    EXPECT_TRUE(Note(Note::C, 4).equals(Note(Note::C, 5)));
    EXPECT_FALSE(Note(Note::C, 4).exactlyEquals(Note(Note::C, 5)));
    EXPECT_FALSE(Note(Note::Bs, 3).exactlyEquals(Note(Note::C, 4)));
    EXPECT_TRUE(Note(Note::Cs, 4).exactlyEquals(Note(Note::Cs, 4)));
}

// Pitch classes stay within 0 to 11 when a shift crosses either end, so 11 + 1 gives 0 and 0 - 1
// gives 11.
TEST(NoteTest, MoveRnWrapsOnce) {
    EXPECT_EQ(Note::moveRn(11, 1), 0);
    EXPECT_EQ(Note::moveRn(0, -1), 11);
    EXPECT_EQ(Note::moveRn(5, 2), 7);
    EXPECT_EQ(Note::anToRn(61), 1);
}

// The list includes the note itself and runs from letter C to B, not by pitch or by closeness,
// which is why Bs comes last among the spellings of C. The second argument caps the accidentals:
// with 0, Cs has no spelling at all, and with 1 it gets Cs and Df but not Bss. Registered notes
// keep their pitch, so Bs is given octave 3 beside C4.
TEST(NoteTest, EnharmonicEquivalentsInLetterOrder) {
    struct Row {
        Note note;
        int most;
        const char* equivs;
    };
    const Row rows[] = {
        {Note(Note::Af), 2, "Gs Af"},
        {Note(Note::D), 2, "Css D Eff"},
        {Note(Note::C), 2, "C Dff Bs"},
        {Note(Note::Cs), 0, ""},
        {Note(Note::Cs), 1, "Cs Df"},
        {Note(Note::E), 0, "E"},
        {Note(Note::C, 4), 2, "C4(60) Dff4(60) Bs3(60)"},
        {Note(Note::Gs, 2), 1, "Gs2(44) Af2(44)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note.toString() + " most " + std::to_string(row.most));
        EXPECT_EQ(noteText(Note::getEnharmonicEquivs(row.note, row.most)), row.equivs);
    }
    EXPECT_EQ(noteText(Note::getEnharmonicEquivs(Note(Note::Af))), "Gs Af");
}

// The tag set through setPolyWand has to reach every equivalent, unlike respelling in a scale,
// which resets it to 0.
TEST(NoteTest, EnharmonicEquivalentsCarryTheTag) {
    Note note(Note::Fs, 3);
    note.setPolyWand(7);
    for (const Note& equiv : Note::getEnharmonicEquivs(note)) {
        EXPECT_EQ(equiv.getPolyWand(), 7) << equiv.toString();
    }
}

// The target is rewritten only if the spelling exists, and the return value says whether it did.
// Pitch class 8 has no natural, so that call fails and E4 stays in place. On success the note is
// put in octave 0 of its letter, which gives 13 for Cs but 24 for Bs, as 12 + 11 + 1. Duration and
// tag survive both outcomes.
TEST(NoteTest, NoteAtPitchClassWithExactAccidentals) {
    struct Row {
        int rn, accidentals;
        const char* text; // nullptr: no such spelling, target unchanged
    };
    const Row rows[] = {
        {12, 0, nullptr},    {-1, 0, nullptr},  {1, 1, "Cs0(13)"},  {8, 0, nullptr},
        {0, -2, "Dff0(12)"}, {0, 1, "Bs0(24)"}, {8, -1, "Af0(20)"}, {4, 3, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("pitch class " + std::to_string(row.rn) + ", accidentals " + std::to_string(row.accidentals));
        Note target(Note::E, 4);
        target.setDuration(2.5f);
        target.setPolyWand(3);
        EXPECT_EQ(Note::getNoteAtRnWithAccs(target, row.rn, row.accidentals), row.text != nullptr);
        EXPECT_EQ(target.toString(), row.text ? row.text : "E4(64)");
        EXPECT_EQ(target.getDuration(), 2.5f);
        EXPECT_EQ(target.getPolyWand(), 3);
    }
}

// The flag chooses sharps or flats only for pitch classes the list leaves open; the scale's own
// notes keep their spelling either way.
TEST(NoteTest, AllNoteNamesFillsTheGapsByPreference) {
    const Scale cMajor(Note(Note::C), Scale::MAJOR);
    EXPECT_EQ(noteText(Note::getAllNoteNames(cMajor.getNotesInScale(), true)), "C Cs D Ds E F Fs G Gs A As B");
    EXPECT_EQ(noteText(Note::getAllNoteNames(cMajor.getNotesInScale(), false)), "C Df D Ef E F Gf G Af A Bf B");
}

// The result is indexed by pitch class. C and Bs both belong in slot 0, and Bs, being later in the
// list, replaces C. Given notes are placed as the same objects, so E keeps its register while the
// filled-in names have none.
TEST(NoteTest, AllNoteNamesPlacesTheGivenObjectsAndALaterOneWins) {
    const NotePtr c = std::make_shared<const Note>(Note::C);
    const NotePtr bSharp = std::make_shared<const Note>(Note::Bs);
    const NotePtr e = std::make_shared<const Note>(Note::E, 4);
    const std::vector<NotePtr> names = Note::getAllNoteNames({c, e, bSharp}, true);
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names[0], bSharp);
    EXPECT_EQ(names[4], e);
    EXPECT_EQ(noteText(names), "Bs Cs D Ds E4(64) F Fs G Gs A As B");
}

// The scale's own notes are searched first and its full list of twelve names second. Pitch class
// 10 is Bf, the fourth note of F major; pitch class 1 is not in the scale and comes from the full
// list as Df. The returned pointers are the scale's objects, not copies.
TEST(NoteTest, NoteInScaleHandsOutTheScalesOwnObject) {
    const Scale fMajor(Note(Note::F), Scale::MAJOR);
    EXPECT_EQ(Note::getNoteInScale(10, fMajor), fMajor.getNotesInScale()[3]);
    EXPECT_EQ(Note::getNoteInScale(1, fMajor), fMajor.getAllNoteNames()[1]);
    EXPECT_EQ(Note::getNoteInScale(1, fMajor)->toString(), "Df");
    // A pitch class no slot has falls back to the first spelling.
    EXPECT_EQ(Note::getNoteInScale(12, fMajor), fMajor.getAllNoteNames()[0]);
    // The plain list search has no fallback and returns null, so its callers must check the
    // result, unlike those of getNoteInScale.
    EXPECT_EQ(Note::getNoteOnlyInList(12, fMajor.getAllNoteNames()), nullptr);
    EXPECT_EQ(Note::getNoteOnlyInList(6, fMajor.getNotesInScale()), nullptr);
}

// The octave is ignored, so A6 belongs to a scale built on G3, but Gf does not count as Fs even
// though they sound the same.
TEST(NoteTest, InScaleComparesExactSpelling) {
    const Scale gMajor(Note(Note::G, 3), Scale::MAJOR);
    EXPECT_TRUE(Note(Note::Fs).inScale(gMajor));
    EXPECT_TRUE(Note(Note::A, 6).inScale(gMajor));
    EXPECT_FALSE(Note(Note::Gf).inScale(gMajor));
    EXPECT_FALSE(Note(Note::F).inScale(gMajor));
}

TEST(NoteTest, RespellingInAScaleKeepsPitchAndDuration) {
    const Scale cMajor(Note(Note::C), Scale::MAJOR);
    Note dFlat(Note::Df, 4);
    dFlat.setDuration(2);
    dFlat.setPolyWand(9);
    // Builds a new note from the old pitch and the scale's spelling of its pitch class. The
    // duration comes along but the tag does not.
    const Note respelled(dFlat, cMajor);
    EXPECT_EQ(respelled.toString(), "Cs4(61)");
    EXPECT_EQ(respelled.getDuration(), 2);
    EXPECT_EQ(respelled.getPolyWand(), 0);
    // The pitch is kept and the octave follows the new letter: B#3 read in C major is C4, B3 in C flat major Cb4.
    EXPECT_EQ(Note(Note(Note::Bs, 3), cMajor).toString(), "C4(60)");
    EXPECT_EQ(Note(Note(Note::B, 3), Scale(Note(Note::Cf), Scale::MAJOR)).toString(), "Cf4(59)");
}

// The semitones are added to the absolute pitch and the sum is then spelled by the scale: A3 is
// 57, plus 3 is 60, which C sharp major writes as Bs3. A pitch outside the scale takes the name
// from the full list, so B3 stays B3 in C sharp major. A jump of 0 is allowed.
TEST(NoteTest, JumpSpellsThePitchInTheScale) {
    const Scale cMajor(Note(Note::C), Scale::MAJOR);
    const Scale fMajor(Note(Note::F), Scale::MAJOR);
    const Scale cSharpMajor(Note(Note::Cs), Scale::MAJOR);
    struct Row {
        Note from;
        int semitones;
        // Refers to the scales declared above, which therefore have to outlive the rows.
        const Scale& scale;
        const char* text;
    };
    const Row rows[] = {
        {Note(Note::E, 2), 1, cMajor, "F2(41)"},  {Note(Note::E, 2), 9, cMajor, "Cs3(49)"},
        {Note(Note::E, 2), 2, fMajor, "Gf2(42)"}, {Note(Note::A, 3), 3, cSharpMajor, "Bs3(60)"},
        {Note(Note::E, 2), 12, cMajor, "E3(52)"}, {Note(Note::B, 3), 0, cSharpMajor, "B3(59)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from.toString() + " + " + std::to_string(row.semitones));
        // The receiver starts as a default note, and everything shown in its text comes from the
        // jump.
        Note note;
        note.jump(row.from, row.semitones, row.scale);
        EXPECT_EQ(note.toString(), row.text);
    }
}

// The letter moves first by the interval's steps, and the accidental then makes up the difference
// in pitch. Cs4 plus M7 sounds at 61 + 11 = 72; the letter is B, whose natural in octave 4 is 71,
// so the result is Bs4 and not C5.
TEST(NoteTest, EnharmonicAwayStacksASpelledInterval) {
    const Interval doublyDiminishedSecond(Note(Note::Bs, 3), Note(Note::Cf, 4));
    // The wrapping rows below only test something if this interval really is negative, so the test
    // stops here otherwise.
    ASSERT_EQ(doublyDiminishedSecond.getSemitonesInInterval(), -1);
    struct Row {
        Note from;
        const Interval& interval;
        const char* text;
    };
    const Row rows[] = {
        {Note(Note::C, 4), Interval::sM3, "E4(64)"},
        {Note(Note::C), Interval::sP5, "G"},
        {Note(Note::B, 3), Interval::sm2, "C4(60)"},
        // A registered result takes the octave of its letter, not of the sounding pitch.
        {Note(Note::Cs, 4), Interval::sM7, "Bs4(72)"},
        {Note(Note::Df, 4), Interval::sd7, "Cff5(70)"},
        {Note(Note::Es), Interval::sM2, "Fss"},
        // A negative-semitone interval wraps the pitch class instead of reading before the table.
        {Note(Note::Bs, 3), doublyDiminishedSecond, "Cf4(59)"},
        {Note(Note::E), doublyDiminishedSecond, "Fff"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from.toString() + " + " + row.interval.toString());
        EXPECT_EQ(row.from.enharmonicAway(row.interval).toString(), row.text);
    }
}

// Each call would need a third accidental. Cff has pitch class 10, and 6 semitones more give 4,
// but the letter must be G, which is 7 and would have to drop by three. Bs3 plus A2 sounds at 63
// on the letter C, three above C4.
TEST(NoteTest, EnharmonicAwayRefusesThreeAccidentals) {
    EXPECT_THROW(Note(Note::Cff).enharmonicAway(Interval::sd5), SpellingError);
    EXPECT_THROW(Note(Note::Bs, 3).enharmonicAway(Interval::sA2), SpellingError);
    EXPECT_THROW(Note(Note::C).enharmonicAway(Interval(Note(Note::Bs, 3), Note(Note::Cf, 4))), SpellingError);
}

// The first value beyond each end of the spelling numbers is refused at construction. A refused
// alter must also leave the note as it was, which the last check confirms after two failed calls.
TEST(NoteTest, InvalidSpellingsAreRefused) {
    EXPECT_THROW(Note(35), std::out_of_range);
    EXPECT_THROW(Note(-1, 4), std::out_of_range);
    Note note(Note::C);
    EXPECT_THROW(note.alter(Note::nnB + 1, 0, 4), std::out_of_range);
    EXPECT_THROW(note.alter(Note::nnC, 3, 4), std::out_of_range);
    EXPECT_EQ(note.toString(), "C");
}

// The arguments are letter, accidental and octave, and the pitch is worked out anew from them: B3
// is 59, plus one sharp is 60, with pitch class 0. Duration and tag are not part of the spelling
// and stay.
TEST(NoteTest, AlterRebuildsTheSpellingAndRegisterOnly) {
    Note note(Note::C, 4);
    note.setDuration(1.5f);
    note.setPolyWand(4);
    note.alter(Note::nnB, Note::SHARP, 3);
    EXPECT_EQ(note.toString(), "Bs3(60)");
    EXPECT_EQ(note.getRn(), 0);
    EXPECT_EQ(note.getDuration(), 1.5f);
    EXPECT_EQ(note.getPolyWand(), 4);
}

// In contrast to alter, duration and tag are overwritten too. The target starts without a
// register, so its octave and pitch can only have come from the source.
TEST(NoteTest, MutateCopiesEveryField) {
    Note source(Note::Af, 2);
    source.setDuration(0.5f);
    source.setPolyWand(11);
    Note target(Note::C);
    target.mutate(source);
    EXPECT_TRUE(target.exactlyEquals(source));
    EXPECT_EQ(target.getOctave(), 2);
    EXPECT_EQ(target.getDuration(), 0.5f);
    EXPECT_EQ(target.getPolyWand(), 11);
}

} // namespace
