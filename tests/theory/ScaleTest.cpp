// Strumvalen Guitar - spelled scales: the sixteen types, their chromatic spellings and their tonics.
#include "theory/Scale.h"
#include "theory/Interval.h"
#include "theory/KeySignature.h"
#include "theory/SpellingError.h"

#include "NoteText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The table is indexed by scale type, so its rows must stay in the order of the type numbers. The
// tonic is given without an octave, so the text holds bare names such as "Ef" and no pitch
// numbers.
TEST(ScaleTest, EveryTypeOnC) {
    const char* const notesOnC[] = {
        "C D E F G A B",      "C D Ef F G Af Bf",  "C D Ef F G A B",   "C D Ef F G Af B",
        "C D Ef F G A Bf",    "C Df Ef F G Af Bf", "C D E Fs G A B",   "C D E F G A Bf",
        "C Df Ef F Gf Af Bf", "C D E Fs Gs As",    "C D E G A",        "C Ef F G Bf",
        "C Df E Fs Gs As B",  "C Df Ef F G A B",   "C Df Ef F G Af B", "C D Ef Fs G Af B",
    };
    // This stops the test on a mismatch because the loop below uses the type as an index into
    // notesOnC. With fewer rows than types it would read past the end of the array.
    ASSERT_EQ(std::size(notesOnC), std::size_t(Scale::getNumScales()));
    for (int type = 0; type < Scale::getNumScales(); type++) {
        SCOPED_TRACE(Scale::scaleLabels[type]);
        EXPECT_EQ(noteText(Scale(Note(Note::C), type).getNotesInScale()), notesOnC[type]);
    }
    // The size check above would still pass if a type and its row were added together, so the
    // count itself is pinned here.
    EXPECT_EQ(Scale::getNumScales(), 16);
}

TEST(ScaleTest, NotesAndChromaticSpellings) {
    // The two lists are ordered differently. notes runs upward from the tonic, while allNames has
    // twelve slots ordered by pitch class from C. In F major, Bf is the fourth scale note but
    // stands in slot 10 of allNames.
    struct Row {
        Note tonic;
        int type;
        const char* notes;
        const char* allNames;
    };
    // On a registered tonic the scale's own notes carry octave and pitch, and the slots between
    // them stay bare names. In the E2 row slot 0 is C3(48), although the scale begins at E2(40).
    // In the Cs4 row slot 0 is Bs4(72), the highest note of the scale, because 72 is a multiple of
    // 12.
    const Row rows[] = {
        {Note(Note::C), Scale::MAJOR, "C D E F G A B", "C Cs D Ds E F Fs G Gs A As B"},
        {Note(Note::F), Scale::MAJOR, "F G A Bf C D E", "C Df D Ef E F Gf G Af A Bf B"},
        {Note(Note::D), Scale::NATURAL_MINOR, "D E F G A Bf C", "C Df D Ef E F Gf G Af A Bf B"},
        {Note(Note::E), Scale::NATURAL_MINOR, "E Fs G A B C D", "C Cs D Ds E F Fs G Gs A As B"},
        {Note(Note::C), Scale::WHOLE_TONE, "C D E Fs Gs As", "C Cs D Ds E F Fs G Gs A As B"},
        {Note(Note::A), Scale::PENTATONIC_MINOR, "A C D E G", "C Cs D Ds E F Fs G Gs A As B"},
        {Note(Note::A), Scale::HARMONIC_MINOR, "A B C D E F Gs", "C Cs D Ds E F Fs G Gs A As B"},
        {Note(Note::G), Scale::DORIAN, "G A Bf C D E F", "C Cs D Ds E F Fs G Gs A Bf B"},
        // A double-flat tonic fails the one-flat test and so spells the rest with sharps.
        {Note(Note::Bff), Scale::MAJOR, "Bff Cf Df Eff Ff Gf Af", "C Df Eff Ds Ff F Gf G Af Bff As Cf"},
        {Note(Note::E, 2), Scale::NATURAL_MINOR, "E2(40) Fs2(42) G2(43) A2(45) B2(47) C3(48) D3(50)",
         "C3(48) Cs D3(50) Ds E2(40) F Fs2(42) G2(43) Gs A2(45) As B2(47)"},
        // A registered note takes the octave of its letter: B#4 sounds C5.
        {Note(Note::Cs, 4), Scale::MAJOR, "Cs4(61) Ds4(63) Es4(65) Fs4(66) Gs4(68) As4(70) Bs4(72)",
         "Bs4(72) Cs4(61) D Ds4(63) E Es4(65) Fs4(66) G Gs4(68) A As4(70) B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tonic.toString() + " " + std::string(Scale::scaleLabels[row.type]));
        const Scale scale(row.tonic, row.type);
        EXPECT_EQ(noteText(scale.getNotesInScale()), row.notes);
        EXPECT_EQ(noteText(scale.getAllNoteNames()), row.allNames);
    }
}

// The true tonic is the note on which a type starts when it borrows the notes of a major key.
// Dorian starts on the second degree, so the key of C gives D, and Locrian on the seventh, so Cf
// gives Bf. Whole tone in C stays on C.
TEST(ScaleTest, TrueTonicOfEachTypeInTheKey) {
    struct Row {
        int tonic, type;
        const char* trueTonic;
    };
    const Row rows[] = {
        {Note::C, Scale::DORIAN, "D"},          {Note::C, Scale::NATURAL_MINOR, "A"},
        {Note::C, Scale::LYDIAN, "F"},          {Note::C, Scale::LOCRIAN, "B"},
        {Note::C, Scale::WHOLE_TONE, "C"},      {Note::G, Scale::PENTATONIC_MINOR, "E"},
        {Note::F, Scale::PHRYGIAN, "A"},        {Note::Cf, Scale::LOCRIAN, "Bf"},
        {Note::Cs, Scale::NATURAL_MINOR, "As"}, {Note::Gf, Scale::MIXOLYDIAN, "Df"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Note(row.tonic).toString() + " " + std::string(Scale::scaleLabels[row.type]));
        // The scale asked is the major scale of the key, and row.type is the type whose tonic is
        // wanted. The answer is compared as text, so its spelling counts: As would not pass for
        // Bf.
        EXPECT_EQ(Scale(Note(row.tonic), Scale::MAJOR).getTrueTonic(row.type).toString(), row.trueTonic);
    }
}

// Each scale's steps, measured back from its spelled notes, are exactly the type's steps: the spelling never
// slips a letter. Sweeps all sixteen types on the tonic of that type in each of the fifteen keys.
TEST(ScaleTest, EveryTypeInEveryKeyStaysWithinTwoAccidentals) {
    for (const NotePtr& keyNote : KeySignature::keyNotes) {
        for (int type = 0; type < Scale::getNumScales(); type++) {
            // The scale under test starts on the tonic that the key gives to this type, not on the
            // key note itself. Natural minor in the key of Cs is therefore built on As.
            const Note tonic = Scale(keyNote, Scale::MAJOR).getTrueTonic(type);
            SCOPED_TRACE(tonic.toString() + " " + std::string(Scale::scaleLabels[type]));
            const Scale scale(tonic, type);
            const std::vector<NotePtr>& notes = scale.getNotesInScale();
            // A type has as many steps as notes, since its last step leads back to the tonic. The
            // sizes must agree before the loop indexes both lists with the same i.
            ASSERT_EQ(notes.size(), Scale::scales[type].size());
            // Written as i + 1 < size() so that the unsigned arithmetic cannot wrap, as size() - 1
            // would for an empty list.
            for (std::size_t i = 0; i + 1 < notes.size(); i++) {
                EXPECT_TRUE(Interval(*notes[i], *notes[i + 1]).equals(Scale::scales[type][i]))
                    << notes[i]->toString() << " to " << notes[i + 1]->toString();
            }
            // The last step closes the octave, as B to C does in C major. The loop above stops one
            // pair short of it.
            EXPECT_TRUE(Interval(*notes.back(), *notes.front()).equals(Scale::scales[type].back()));
            // On a registered tonic every note, and every chromatic spelling, is in the octave of its letter.
            for (int octave = 2; octave <= 5; octave++) {
                const Scale registered(Note(tonic.getFn(), octave), type);
                // The braces put both lists in one sequence, so the two getters must yield the
                // same vector type. The chromatic slots outside the scale may have no octave, and
                // inItsLettersOctave accepts those without a check.
                for (const auto& list : {registered.getNotesInScale(), registered.getAllNoteNames()}) {
                    for (const NotePtr& note : list)
                        EXPECT_TRUE(inItsLettersOctave(*note)) << note->toString() << " from octave " << octave;
                }
            }
        }
    }
}

// On any of the 35 spellings a scale is either refused or complete: twelve slots, each its own pitch class.
TEST(ScaleTest, OnEverySpellingAScaleIsCompleteOrRefused) {
    int refused = 0;
    // The loop relies on the spellings being consecutive numbers from Cff to Bss: seven letters
    // with five accidentals each.
    for (int fn = Note::Cff; fn <= Note::Bss; fn++) {
        for (int type = 0; type < Scale::getNumScales(); type++) {
            // A SpellingError counts as a refusal, and another exception would still fail the
            // test. The failing ASSERT checks inside leave the whole test, not just this scale.
            try {
                const Scale scale(Note(fn, 3), type);
                const std::vector<NotePtr>& names = scale.getAllNoteNames();
                ASSERT_EQ(names.size(), 12u);
                for (int rn = 0; rn < 12; rn++) {
                    ASSERT_TRUE(names[rn]);
                    // Slot rn must hold a note of pitch class rn. Twelve slots that pass this
                    // therefore hold twelve different pitch classes.
                    EXPECT_EQ(names[rn]->getRn(), rn);
                }
            } catch (const SpellingError&) {
                refused++;
            }
        }
    }
    // Without a refusal the catch branch would never have run, and the sweep would have shown
    // nothing about it.
    EXPECT_GT(refused, 0);
}

TEST(ScaleTest, RefusesAScaleThatNeedsThreeAccidentals) {
    struct Row {
        int tonic, type;
    };
    // Whole tone on Es runs Es, Fss, Gss, Ass, Bss and would then need a C with three sharps. Bss
    // major fails at its second note, again a C with three sharps, and Cff Locrian at its second,
    // a D with three flats.
    const Row rows[] = {{Note::Es, Scale::WHOLE_TONE}, {Note::As, Scale::WHOLE_TONE}, {Note::Bs, Scale::WHOLE_TONE},
                        {Note::Es, Scale::ENIGMATIC},  {Note::As, Scale::ENIGMATIC},  {Note::Bs, Scale::ENIGMATIC},
                        {Note::Bss, Scale::MAJOR},     {Note::Cff, Scale::LOCRIAN}};
    for (const Row& row : rows) {
        SCOPED_TRACE(Note(row.tonic).toString() + " " + std::string(Scale::scaleLabels[row.type]));
        // The refusal must come from the constructor, so a caller never holds a half-spelled
        // scale.
        EXPECT_THROW(Scale(Note(row.tonic), row.type), SpellingError);
    }
    // Types run from 0 to 15, so 16 is the first value past the end. The next line tries the other
    // side, -1, on a scale that is itself valid.
    EXPECT_THROW(Scale(Note(Note::C), 16), std::out_of_range);
    EXPECT_THROW(Scale(Note(Note::C), Scale::MAJOR).getTrueTonic(-1), std::out_of_range);
}

TEST(ScaleTest, HandsOutItsOwnNotes) {
    const NotePtr tonic = KeySignature::keyEf;
    const Scale scale(tonic, Scale::MAJOR);
    // These checks compare pointers, not spellings. getTonic returns the very object passed in,
    // while the first note of the scale is a separate object.
    EXPECT_EQ(scale.getTonic(), tonic);
    EXPECT_NE(scale.getNotesInScale()[0], tonic);
    for (const NotePtr& note : scale.getNotesInScale()) {
        // A scale note and its chromatic slot are one shared object, and the lookup by pitch class
        // returns that same object again.
        EXPECT_EQ(scale.getAllNoteNames()[note->getRn()], note) << note->toString();
        EXPECT_EQ(Note::getNoteInScale(note->getRn(), scale), note);
    }
    const Scale copy = scale;
    // A copied scale shares its notes with the original. Slot 1 is chosen because pitch class 1 is
    // not in Ef major, so the loop above has not touched it.
    EXPECT_EQ(copy.getAllNoteNames()[1], scale.getAllNoteNames()[1]);
}

} // namespace
