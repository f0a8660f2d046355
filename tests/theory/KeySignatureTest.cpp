// Strumvalen Guitar - the fifteen key signatures and what they cover.
#include "theory/KeySignature.h"
#include "theory/Scale.h"

#include "NoteText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// The rows stand in the order of KeySignature::keyNotes, from seven flats to seven sharps, and are
// matched by index. The covered notes are the signature's accidentals in writing order, followed
// by the letters it leaves natural, in the same order: Eb has Bf Ef Af and continues D G C F,
// while D has Fs Cs and continues G D A E B.
TEST(KeySignatureTest, TheFifteenSignatures) {
    struct Row {
        NotePtr keyNote;
        const char* name;
        // Negative for flats, positive for sharps.
        int count;
        const char* inSignature;
        const char* covered;
    };
    const Row rows[] = {
        {KeySignature::keyCf, "Cb/ab", -7, "Bf Ef Af Df Gf Cf Ff", "Bf Ef Af Df Gf Cf Ff"},
        {KeySignature::keyGf, "Gb/eb", -6, "Bf Ef Af Df Gf Cf", "Bf Ef Af Df Gf Cf F"},
        {KeySignature::keyDf, "Db/bb", -5, "Bf Ef Af Df Gf", "Bf Ef Af Df Gf C F"},
        {KeySignature::keyAf, "Ab/f", -4, "Bf Ef Af Df", "Bf Ef Af Df G C F"},
        {KeySignature::keyEf, "Eb/c", -3, "Bf Ef Af", "Bf Ef Af D G C F"},
        {KeySignature::keyBf, "Bb/g", -2, "Bf Ef", "Bf Ef A D G C F"},
        {KeySignature::keyF, "F/d", -1, "Bf", "Bf E A D G C F"},
        {KeySignature::keyC, "C/a", 0, "", "F C G D A E B"},
        {KeySignature::keyG, "G/e", 1, "Fs", "Fs C G D A E B"},
        {KeySignature::keyD, "D/b", 2, "Fs Cs", "Fs Cs G D A E B"},
        {KeySignature::keyA, "A/f#", 3, "Fs Cs Gs", "Fs Cs Gs D A E B"},
        {KeySignature::keyE, "E/c#", 4, "Fs Cs Gs Ds", "Fs Cs Gs Ds A E B"},
        {KeySignature::keyB, "B/g#", 5, "Fs Cs Gs Ds As", "Fs Cs Gs Ds As E B"},
        {KeySignature::keyFs, "F#/d#", 6, "Fs Cs Gs Ds As Es", "Fs Cs Gs Ds As Es B"},
        {KeySignature::keyCs, "C#/a#", 7, "Fs Cs Gs Ds As Es Bs", "Fs Cs Gs Ds As Es Bs"},
    };
    // Has to stop the test on a mismatch, because the loop uses the row index to read keyNotes.
    ASSERT_EQ(std::size(rows), KeySignature::keyNotes.size());
    for (std::size_t i = 0; i < std::size(rows); i++) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        // Compares pointers, so the list must hold the very same note object as the named
        // constant, not just an equal spelling.
        EXPECT_EQ(KeySignature::keyNotes[i], row.keyNote);
        const KeySignature key(row.keyNote);
        EXPECT_EQ(key.toString(), row.name);
        EXPECT_EQ(key.getNumAccsInKeySig(), row.count);
        // C major, with a count of 0, falls on the sharp side.
        EXPECT_EQ(key.isKeySharp(), row.count >= 0);
        EXPECT_EQ(noteText(key.getNotesInKeySig()), row.inSignature);
        EXPECT_EQ(noteText(key.getNotesCoveredByKeySig()), row.covered);
    }
}

// Coverage goes by spelling and not by sound. C sharp major covers Bs and Es but neither C nor F,
// and C flat major covers Ff but not E.
TEST(KeySignatureTest, CoversWhatTheSignatureAloneProduces) {
    struct Row {
        int keyNote, note;
        bool covered;
    };
    const Row rows[] = {
        {Note::D, Note::Fs, true},  {Note::D, Note::G, true},   {Note::D, Note::F, false},  {Note::D, Note::Gs, false},
        {Note::Bf, Note::Bf, true}, {Note::Bf, Note::B, false}, {Note::Cs, Note::Bs, true}, {Note::Cs, Note::Es, true},
        {Note::Cs, Note::C, false}, {Note::Cs, Note::F, false}, {Note::C, Note::E, true},   {Note::C, Note::Cs, false},
        {Note::Cf, Note::Ff, true}, {Note::Cf, Note::E, false},
    };
    for (const Row& row : rows) {
        const KeySignature key{Note(row.keyNote)};
        SCOPED_TRACE(key.toString() + " covers " + Note(row.note).toString());
        EXPECT_EQ(key.isNoteCoveredByKeySig(Note(row.note)), row.covered);
        // Repeats the question with a registered note, as the octave must not change the answer.
        EXPECT_EQ(key.isNoteCoveredByKeySig(Note(row.note, 5)), row.covered);
    }
}

// The key note is taken as the major tonic, so Gs finds nothing even though g# appears as the
// minor in "B/g#". The result behaves like C major in every respect checked here except its name,
// which is empty.
TEST(KeySignatureTest, AKeyNoteOutsideTheFifteenGivesAnEmptySignature) {
    for (int keyNote : {Note::Gs, Note::Ds, Note::As, Note::Ff, Note::Es, Note::Bs, Note::Bss, Note::Cff}) {
        // Braces keep this an object; with parentheses it would be read as the declaration of a
        // function with a parameter called keyNote.
        const KeySignature key{Note(keyNote)};
        SCOPED_TRACE(Note(keyNote).toString());
        EXPECT_EQ(key.toString(), "");
        EXPECT_EQ(key.getNumAccsInKeySig(), 0);
        EXPECT_TRUE(key.isKeySharp());
        EXPECT_TRUE(key.getNotesInKeySig().empty());
        EXPECT_EQ(noteText(key.getNotesCoveredByKeySig()), "F C G D A E B");
    }
}

TEST(KeySignatureTest, OnlyTheSpellingOfTheKeyNoteCounts) {
    EXPECT_EQ(KeySignature(Note(Note::C, 4)).toString(), "C/a");
    EXPECT_EQ(KeySignature(Note(Note::Df, 2)).getNumAccsInKeySig(), -5);
    // A freshly made note has a different address from the one in the table, so the lookup has to
    // compare spellings.
    EXPECT_EQ(KeySignature(std::make_shared<const Note>(Note::Fs)).toString(), "F#/d#");
}

// Every key: each letter covered once, the accidentals add up to the count, and the major scale on the key note
// (and each mode on its degrees) is written without a single accidental.
TEST(KeySignatureTest, EveryKeyCoversItsMajorScaleAndModes) {
    const int modes[] = {Scale::MAJOR,    Scale::NATURAL_MINOR,    Scale::DORIAN,
                         Scale::PHRYGIAN, Scale::LYDIAN,           Scale::MIXOLYDIAN,
                         Scale::LOCRIAN,  Scale::PENTATONIC_MAJOR, Scale::PENTATONIC_MINOR};
    for (const NotePtr& keyNote : KeySignature::keyNotes) {
        const KeySignature key(keyNote);
        SCOPED_TRACE(key.toString());
        // A set drops repeats, so a size of seven proves that no letter occurs twice.
        std::set<int> letters;
        int accidentals = 0;
        for (const NotePtr& note : key.getNotesCoveredByKeySig()) {
            letters.insert(note->getNn());
            accidentals += note->getNumAccs();
        }
        EXPECT_EQ(letters.size(), 7u);
        EXPECT_EQ(accidentals, key.getNumAccsInKeySig());
        const Scale major(keyNote, Scale::MAJOR);
        for (int type : modes) {
            // The true tonic is the degree of the major scale on which the mode starts, for
            // example A for natural minor in C major. Starting each mode on the key note itself
            // would bring in notes outside the signature.
            const Scale mode(major.getTrueTonic(type), type);
            for (const NotePtr& note : mode.getNotesInScale()) {
                EXPECT_TRUE(key.isNoteCoveredByKeySig(*note)) << Scale::scaleLabels[type] << ": " << note->toString();
            }
        }
    }
}

} // namespace
