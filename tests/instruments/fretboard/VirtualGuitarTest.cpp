// The fretboard model against a recording drawing: places of occurrences, the mouse marker, harmonics, quiz
// material, the histogram, placed notes, sound, input type, menus and preferences.
#include "instruments/common/RecordingDrawing.h"

#include "instruments/fretboard/FretboardLabels.h"
#include "theory/KeySignature.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {

// Checks a fretboard by logging, not by pixels or audio: calls go into a guitar whose drawing and
// sample clips append a text line per action to shared string lists, and the tests compare those
// lists in order. Notes go in as a pitch, an occurrence number and an input type. The guitar turns
// them into string and fret places, which the drawing, marker, sound and histogram cases then rely
// on. Because the logs keep growing, a test clears them after its setup, so that the next
// comparison covers just the calls in between.
constexpr InputType REG = NoteOcc::REGULAR;
constexpr InputType HARM = NoteOcc::HARMONIC;

// Each test gets a new guitar with empty logs, so no placed note, marker or preference carries
// over from one test to the next.
class VirtualGuitarTest : public ::testing::Test {
protected:
    /// Where the occurrence lies, "string/fret", or "none".
    QString placeOf(const NoteOcc& occ) {
        // A null result means the occurrence has no place on this neck. It has to be tested before
        // the string and fret are read. Strings count from 0 at the highest, so open E2 reads
        // "5/0.0".
        const auto place = guitar.noteOcc2GNO(occ);
        if (!place)
            return QStringLiteral("none");
        return QStringLiteral("%1/%2").arg(place->getString()).arg(fret(place->getFret()));
    }

    static QString fret(float f) { return QString::fromStdString(GuitarNoteOcc::fretText(f)); }

    /// Notes as "E2(40)(0)" joined by spaces.
    static QString texts(const std::vector<NoteOcc>& notes) {
        QStringList list;
        for (const NoteOcc& n : notes)
            list << occText(n);
        return list.join(QLatin1Char(' '));
    }

    // Finds an action by its exact text in the menu at that index: 0 notes, 1 mouse, 2 size, 3
    // hand, 4 sound. An unknown label gives null, which the callers dereference unchecked, so a
    // renamed label crashes the test instead of failing an expectation.
    QAction* item(int menu, const QString& label) const {
        for (QAction* action : guitar.getMenus()[static_cast<std::size_t>(menu)]->actions()) {
            if (action->text() == label)
                return action;
        }
        return nullptr;
    }

    // The declaration order matters: the guitar is built from the listener and both lists, so they
    // must be constructed before it, and as later members are destroyed first, they also outlive
    // it.
    RecordingListener listener;
    QStringList drawing;
    QStringList sounds;
    RecordingGuitar guitar{listener, drawing, sounds};
};

// An occurrence number counts only the strings that can sound the pitch, starting from the first
// string. C4 is 60 and the first string opens at 64, so occurrence 0 falls on string 1 at fret 60
// - 59 = 1.
TEST_F(VirtualGuitarTest, OccurrenceNumbersNameStringsFromTheFirstString) {
    struct Case {
        const char* name;
        NoteOcc occ;
        const char* place;
    };
    // The rows cover both ends of the neck. E4 (64) would need fret 64 - 40 = 24 on the sixth
    // string, past the nineteenth, so its occurrence 5 has no place. Harmonics count every
    // touching point, so one string can hold several: B4 has three on the third string.
    const Case cases[] = {
        {"E4 on the first string", noteOcc(Note::E, 4, 0), "0/0.0"},
        {"E4 on the second", noteOcc(Note::E, 4, 1), "1/5.0"},
        {"E4 on the third", noteOcc(Note::E, 4, 2), "2/9.0"},
        {"E4 on the fourth", noteOcc(Note::E, 4, 3), "3/14.0"},
        {"E4 on the fifth", noteOcc(Note::E, 4, 4), "4/19.0"},
        {"E4 has no sixth place", noteOcc(Note::E, 4, 5), "none"},
        {"Fb4 is placed by its pitch", noteOcc(Note::Ff, 4, 2), "2/9.0"},
        {"B5 only at the top", noteOcc(Note::B, 5, 0), "0/19.0"},
        {"B5 has one place", noteOcc(Note::B, 5, 1), "none"},
        {"C6 is above the neck", noteOcc(Note::C, 6, 0), "none"},
        {"E2 only open", noteOcc(Note::E, 2, 0), "5/0.0"},
        {"E2 has one place", noteOcc(Note::E, 2, 1), "none"},
        {"D2 is below the neck", noteOcc(Note::D, 2, 0), "none"},
        {"C4 first", noteOcc(Note::C, 4, 0), "1/1.0"},
        {"C4 second", noteOcc(Note::C, 4, 1), "2/5.0"},
        {"C4 third", noteOcc(Note::C, 4, 2), "3/10.0"},
        {"C4 fourth", noteOcc(Note::C, 4, 3), "4/15.0"},
        {"C4 not on the sixth string", noteOcc(Note::C, 4, 4), "none"},
        {"not on the instrument", noteOcc(Note::E, 4, -1), "none"},
        {"B4 harmonic 0", noteOcc(Note::B, 4, 0, HARM), "0/7.0"},
        {"B4 harmonic 1", noteOcc(Note::B, 4, 1, HARM), "0/19.0"},
        {"B4 harmonic 2", noteOcc(Note::B, 4, 2, HARM), "1/5.0"},
        {"B4 harmonic 3", noteOcc(Note::B, 4, 3, HARM), "2/3.86"},
        {"B4 harmonic 4", noteOcc(Note::B, 4, 4, HARM), "2/8.85"},
        {"B4 harmonic 5", noteOcc(Note::B, 4, 5, HARM), "2/15.9"},
        {"B4 has six harmonics", noteOcc(Note::B, 4, 6, HARM), "none"},
        {"E2 harmonic", noteOcc(Note::E, 2, 0, HARM), "5/12.0"},
        {"no harmonic sounds F2", noteOcc(Note::F, 2, 0, HARM), "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString expected = QString::fromLatin1(c.place);
        EXPECT_EQ(placeOf(c.occ), expected);
        NoteOcc copy(c.occ);
        // For an occurrence without a place the string is 0, the same answer as for the first
        // string. A caller that must tell the two apart has to ask noteOcc2GNO and check for null.
        EXPECT_EQ(guitar.getStringFromNO(&copy),
                  expected == QLatin1String("none") ? 0 : expected.section(QLatin1Char('/'), 0, 0).toInt());
    }
}

// Regular places are shared objects that are reset on every request. Whatever a caller set on one,
// such as colour, mute or links, is lost when anyone asks for that place again, so such state must
// be set after the last lookup. Only the sample clip stays.
TEST_F(VirtualGuitarTest, ARegularPlaceIsOneObjectHandedOutAfresh) {
    const NoteOcc c4 = noteOcc(Note::C, 4, 1);
    const auto first = guitar.noteOcc2GNO(c4);
    first->setCustomColor(QColor(1, 2, 3));
    first->setSpecific(VirtualGuitar::GNO_TONIC);
    first->setMuteIt(true);
    first->setOtherGNO(first.get());
    first->setConnectColor(QColor(4, 5, 6));
    first->setAc(std::make_shared<RecordingClip>(QStringLiteral("S360"), sounds));

    // Bs3 and C4 are both pitch 60, so occurrence 1 of either is the third string at fret 5. The
    // last argument marks the note as selected, which shows as the closing S in its text.
    const NoteOcc bs3(Note(Note::Bs, 3), 1, REG, true);
    const auto again = guitar.noteOcc2GNO(bs3);
    EXPECT_EQ(again.get(), first.get()) << "the same place is the same object";
    EXPECT_EQ(again->toString(), "Bs3(60)(1)[5.0/2]S") << "rewritten from the note it was asked for";
    EXPECT_FALSE(again->getCustomColor().isValid());
    EXPECT_EQ(again->getSpecific(), VirtualGuitar::GNO_NORM);
    EXPECT_FALSE(again->getMuteIt());
    EXPECT_EQ(again->getOtherGNO(), nullptr);
    EXPECT_FALSE(again->getConnectColor().isValid());
    EXPECT_NE(again->getAc(), nullptr) << "the place keeps its sample";

    const NoteOcc harmonic = noteOcc(Note::B, 4, 2, HARM);
    // Both results are held until the comparison ends, so the second object cannot reuse the
    // address of the first and make the two look equal.
    EXPECT_NE(guitar.noteOcc2GNO(harmonic), guitar.noteOcc2GNO(harmonic)) << "harmonic places are made anew";
}

// The written pitch is the sounding one minus 12. At fret 12 the open E2 (40) sounds 52 and is
// written 40; at fret 7 it sounds 59 and is written 47, B2. Occurrences of one pitch are numbered
// from the first string on and along each string by rising fret, which is why B4 runs from 0 to 5
// over three strings.
TEST_F(VirtualGuitarTest, HarmonicsAreWrittenAnOctaveLowAndNumberedAcrossTheNeck) {
    // By string, harmonics 0..7 (frets 3.16, 3.86, 5, 7, 8.85, 12, 15.9, 19), as "note(occurrence)".
    const char* expected[] = {
        "B5(83)(0) Gs5(80)(0) E5(76)(0) B4(71)(0) Gs5(80)(1) E4(64)(0) Gs5(80)(2) B4(71)(1)",
        "Fs5(78)(0) Ds5(75)(0) B4(71)(2) Fs4(66)(0) Ds5(75)(1) B3(59)(0) Ds5(75)(2) Fs4(66)(1)",
        "D5(74)(0) B4(71)(3) G4(67)(0) D4(62)(0) B4(71)(4) G3(55)(0) B4(71)(5) D4(62)(1)",
        "A4(69)(0) Fs4(66)(2) D4(62)(2) A3(57)(0) Fs4(66)(3) D3(50)(0) Fs4(66)(4) A3(57)(1)",
        "E4(64)(1) Cs4(61)(0) A3(57)(2) E3(52)(0) Cs4(61)(1) A2(45)(0) Cs4(61)(2) E3(52)(1)",
        "B3(59)(1) Gs3(56)(0) E3(52)(2) B2(47)(0) Gs3(56)(1) E2(40)(0) Gs3(56)(2) B2(47)(1)",
    };
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE(s);
        QStringList row;
        for (int h = 0; h < VirtualGuitar::NUM_HARM_PER_STRING; ++h) {
            const GuitarNoteOcc& place = guitar.getNaturalHarmonic(s, h);
            // The text of a harmonic ends in "h"; the last character is cut off to keep the
            // expected table short.
            row << occText(place).chopped(1);
            EXPECT_EQ(place.getString(), s);
            EXPECT_EQ(place.getFret(), VirtualGuitar::harmFrets[static_cast<std::size_t>(h)]);
            EXPECT_EQ(VirtualGuitar::getHarmonicIndex(place.getFret()), h);
        }
        EXPECT_EQ(row.join(QLatin1Char(' ')), QString::fromLatin1(expected[s]));
    }
    // The lookup accepts a rounded fret: 3.1 is not in the table, yet it resolves to index 0, the
    // harmonic at 3.16.
    EXPECT_EQ(VirtualGuitar::getHarmonicIndex(3.1f), 0);

    // A new scale respells the harmonics that already exist. Pitch 80 turns from Gs5 into Af5,
    // while its pitch and occurrence numbers stay as they were.
    guitar.setScale(Scale(Note(Note::Af), Scale::MAJOR));
    EXPECT_EQ(occText(guitar.getNaturalHarmonic(0, 1)), QStringLiteral("Af5(80)(0)h")) << "spelled in the key";
    EXPECT_EQ(occText(guitar.getNaturalHarmonic(0, 6)), QStringLiteral("Af5(80)(2)h"));
}

// Spelled across the C boundary, a harmonic keeps the octave of its letter, as the staff spells the same pitch:
// every place in every key.
TEST_F(VirtualGuitarTest, HarmonicsInEveryKeyAreWrittenInTheOctaveOfTheirLetter) {
    for (const NotePtr& key : KeySignature::keyNotes) {
        const Scale scale(key, Scale::MAJOR);
        guitar.setScale(scale);
        for (int s = 0; s < 6; ++s) {
            for (int h = 0; h < VirtualGuitar::NUM_HARM_PER_STRING; ++h) {
                const GuitarNoteOcc& place = guitar.getNaturalHarmonic(s, h);
                SCOPED_TRACE(key->toString() + " major, " + place.toString());
                // Building a note from just the letter and octave must give back the same pitch.
                // An octave taken from the pitch alone would fail here for spellings such as Cf or
                // Bs, whose letter lies across the octave boundary.
                EXPECT_EQ(Note(place.getFn(), place.getOctave()).getAn(), place.getAn());
                // The scale's note supplies the spelling for this pitch class. It is copied first,
                // so that setAn moves the copy to the harmonic's pitch and leaves the note the
                // scale handed out unchanged.
                Note fromStaff(*Note::getNoteInScale(Note::anToRn(place.getAn()), scale));
                fromStaff.setAn(place.getAn());
                EXPECT_TRUE(fromStaff.exactlyEquals(place));
                EXPECT_EQ(fromStaff.getOctave(), place.getOctave());
            }
        }
    }
    // In G flat major pitch 71 is spelled Cf. Octaves begin at the letter C, so it is written in
    // octave 5, although the same key on the piano is B4.
    guitar.setScale(Scale(Note(Note::Gf), Scale::MAJOR));
    EXPECT_EQ(occText(guitar.getNaturalHarmonic(0, 3)), QStringLiteral("Cf5(71)(0)h")) << "B4 on the staff";
}

TEST_F(VirtualGuitarTest, HistogramIsTheStandardGuitarsAndFollowsTheTuning) {
    // The standard six-string, nineteen-fret guitar: entry i counts the places of an = 40 + i.
    const InstrumentHistogram standard = guitar.getInstrumentHistogram();
    // The range is inclusive: from the open sixth string (40) to fret 19 on the first (64 + 19 =
    // 83), which makes 83 - 40 + 1 = 44 entries.
    EXPECT_EQ(standard.getRegularLoAn(), 40);
    EXPECT_EQ(standard.getRegularHiAn(), 83);
    EXPECT_EQ(standard.getRegularTotalRange(), 44);
    EXPECT_EQ(standard.getHarmLoAn(), 40);
    EXPECT_EQ(standard.getHarmHiAn(), 83);
    EXPECT_EQ(standard.getHarmTotalRange(), 44);
    // The entries add up to 120, six strings with twenty places each counting the open one. Entry
    // 24 is E4 (64) with 5 places, matching occurrences 0 to 4 in the placement table.
    EXPECT_EQ(standard.getRegularHisto(),
              (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 4, 4,
                                4, 4, 5, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1}));
    // These add up to 48, eight harmonics on each of six strings. Entry 31 is B4 (71) with 6, the
    // same six that its occurrence numbers name.
    EXPECT_EQ(standard.getHarmHisto(),
              (std::vector<int>{1, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1, 0, 3, 0, 0, 1, 3, 3, 0, 2, 0, 3,
                                3, 0, 2, 0, 5, 1, 0, 1, 0, 6, 0, 0, 1, 3, 1, 0, 1, 0, 3, 0, 0, 1}));

    // Lowering the sixth string to 38 widens the range downwards only: 83 - 38 + 1 = 46. Pitch 45
    // still has two places, the open fifth string and now fret 7 of the sixth instead of fret 5.
    // No harmonic is written 40 any more, since that was the sixth string's own fret 12.
    RecordingGuitar droppedD(listener, drawing, sounds, VirtualGuitar::DROPPED_D_TUNING);
    EXPECT_EQ(placeOf(noteOcc(Note::D, 2, 0)), QStringLiteral("none"));
    const auto low = droppedD.noteOcc2GNO(noteOcc(Note::D, 2, 0));
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->getString(), 5);
    const InstrumentHistogram h = droppedD.getInstrumentHistogram();
    EXPECT_EQ(h.getRegularLoAn(), 38);
    EXPECT_EQ(h.getRegularTotalRange(), 46);
    EXPECT_EQ(h.getNumOccs(REG, 38), 1);
    EXPECT_EQ(h.getNumOccs(REG, 45), 2);
    EXPECT_EQ(h.getHarmLoAn(), 38);
    EXPECT_EQ(h.getNumOccs(HARM, 38), 1);
    EXPECT_EQ(h.getNumOccs(HARM, 40), 0);
    EXPECT_EQ(h.getTotalLoAn(), 38);
}

// The result is ordered by place and not by pitch: the sixth string comes first and frets rise
// within each string. Each note carries the occurrence number of its place, so A2 at fret 5 of the
// sixth string is occurrence 1, the open fifth string being occurrence 0.
TEST_F(VirtualGuitarTest, TestNotesRunFromTheLowestStringUpAndFretsAscending) {
    struct Case {
        const char* name;
        InputType type;
        int low, high, string;
        const char* notes;
    };
    // Both fret bounds are inclusive. For harmonics the upper one covers the whole fret space, so
    // 3 to 3 takes in 3.16 and 3.86, while 12 to 12 does not reach 15.9. An unknown string or
    // input type gives an empty list.
    const Case cases[] = {
        {"fret 5 everywhere", REG, 5, 5, VirtualGuitar::ALL_STRINGS,
         "A2(45)(1) D3(50)(1) G3(55)(1) C4(60)(1) E4(64)(1) A4(69)(0)"},
        {"open and first fret", REG, 0, 1, VirtualGuitar::ALL_STRINGS,
         "E2(40)(0) F2(41)(0) A2(45)(0) As2(46)(0) D3(50)(0) Ds3(51)(0) G3(55)(0) Gs3(56)(0) B3(59)(0) C4(60)(0) "
         "E4(64)(0) F4(65)(0)"},
        {"one string", REG, 4, 5, VirtualGuitar::STRING_3, "B3(59)(1) C4(60)(1)"},
        {"the last frets", REG, 18, 19, VirtualGuitar::STRING_1, "As5(82)(0) B5(83)(0)"},
        {"harmonics at frets 3 to 3 reach 3.86", HARM, 3, 3, VirtualGuitar::ALL_STRINGS,
         "B3(59)(1)h Gs3(56)(0)h E4(64)(1)h Cs4(61)(0)h A4(69)(0)h Fs4(66)(2)h D5(74)(0)h B4(71)(3)h Fs5(78)(0)h "
         "Ds5(75)(0)h B5(83)(0)h Gs5(80)(0)h"},
        {"harmonics at fret 12 stop before 15.9", HARM, 12, 12, VirtualGuitar::STRING_6, "E2(40)(0)h"},
        {"harmonics on one string, whole neck", HARM, 0, 19, VirtualGuitar::STRING_1,
         "B5(83)(0)h Gs5(80)(0)h E5(76)(0)h B4(71)(0)h Gs5(80)(1)h E4(64)(0)h Gs5(80)(2)h B4(71)(1)h"},
        {"no such string", REG, 0, 4, 6, ""},
        {"no such type", static_cast<InputType>(2), 0, 4, VirtualGuitar::ALL_STRINGS, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts(guitar.getTestNotes(c.type, c.low, c.high, c.string)), QString::fromLatin1(c.notes));
    }
}

TEST_F(VirtualGuitarTest, EveryPlaceNamesASampleThatExists) {
    struct Case {
        int string, an;
        InputType type;
        const char* name;
    };
    // A sample name is S, the string counted from 1, the pitch number, and h for a harmonic.
    // String index 3 with pitch 69 gives S469, and the first string's harmonic written 64 gives
    // S164h.
    const Case cases[] = {
        {5, 40, REG, "samples/Melkin/S640.au"},
        {0, 64, REG, "samples/Melkin/S164.au"},
        {0, 64, HARM, "samples/Melkin/S164h.au"},
        {3, 69, REG, "samples/Melkin/S469.au"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(guitar.getAcName(c.string, c.an, c.type), QString::fromLatin1(c.name));

    // The environment variable must point at the folder that holds the samples. If it is unset the
    // prefix shrinks to "/", and every existence check below fails.
    const QString folder = qEnvironmentVariable("STRUMVALEN_TEST_DATA") + QLatin1Char('/');
    std::vector<NoteOcc> everyPlace = guitar.getTestNotes(REG, 0, 19, VirtualGuitar::ALL_STRINGS);
    // Six strings times twenty frets, 0 to 19. Without this check an empty list would let the loop
    // below pass without looking at a single file.
    ASSERT_EQ(everyPlace.size(), 120u);
    for (NoteOcc& note : everyPlace) {
        const QString name = guitar.getAcName(guitar.getStringFromNO(&note), note.getAn(), REG);
        EXPECT_TRUE(QFileInfo::exists(folder + name)) << name.toStdString();
    }
    for (int s = 0; s < 6; ++s) {
        for (int h = 0; h < VirtualGuitar::NUM_HARM_PER_STRING; ++h) {
            const GuitarNoteOcc& place = guitar.getNaturalHarmonic(s, h);
            const QString name = guitar.getAcName(s, place.getAn(), HARM);
            EXPECT_TRUE(QFileInfo::exists(folder + name)) << name.toStdString();
        }
    }
}

// The number of loads is what matters here: a place loads its clip on the first play and reuses it
// afterwards, even when the object that stands for the place has been replaced in between.
TEST_F(VirtualGuitarTest, EachPlaceLoadsItsSampleOnceAndStopsIt) {
    NoteOcc e2 = noteOcc(Note::E, 2, 0);
    guitar.playNoteOcc(&e2);
    guitar.playNoteOcc(&e2);
    guitar.stopNoteOcc(&e2);
    EXPECT_EQ(sounds, lines({"load samples/Melkin/S640.au", "play S640", "play S640", "stop S640"}));

    // The marker is made anew on every move; its place still loads once, and a stop reaches the clip that plays.
    sounds.clear();
    NoteOcc c4 = noteOcc(Note::C, 4, 1);
    guitar.modifyMouseNoteOcc(&c4);
    guitar.playNoteOcc(&c4);
    guitar.modifyMouseNoteOcc(&c4);
    guitar.playNoteOcc(&c4);
    guitar.modifyMouseNoteOcc(&c4);
    guitar.stopNoteOcc(&c4);
    EXPECT_EQ(sounds, lines({"load samples/Melkin/S360.au", "play S360", "play S360", "stop S360"}));

    sounds.clear();
    // Harmonic places are new objects at each lookup, so a clip kept only in the object would load
    // twice here. A single load line shows that it is found again by its place.
    NoteOcc b4 = noteOcc(Note::B, 4, 2, HARM);
    guitar.playNoteOcc(&b4);
    guitar.setMouseNoteOcc(&b4);
    guitar.playNoteOcc(&b4);
    EXPECT_EQ(sounds, lines({"load samples/Melkin/S271h.au", "play S271h", "play S271h"}));

    sounds.clear();
    // With the sound off neither play nor stop reaches a clip. It is switched on again before C7,
    // so that the silence there comes from the missing place and not from the preference.
    guitar.prefSound(0);
    guitar.playNoteOcc(&e2);
    guitar.stopNoteOcc(&e2);
    guitar.prefSound(1);
    NoteOcc nowhere = noteOcc(Note::C, 7, 0);
    guitar.playNoteOcc(&nowhere);
    EXPECT_TRUE(sounds.isEmpty()) << sounds.join(QLatin1Char(',')).toStdString();
}

// Strumming sorts the notes by string and starts each one 20 ms after the one before. The sixth
// string has no delay, and the first, five strings later, starts after 5 * 20 = 100 ms.
TEST_F(VirtualGuitarTest, AChordStrumsFromTheLowestStringUp) {
    // Open E major, given in no particular order; every note is the first place of its pitch from the first string.
    std::vector<NoteOcc> chord{noteOcc(Note::Gs, 3, 0), noteOcc(Note::E, 4, 0), noteOcc(Note::E, 2, 0),
                               noteOcc(Note::B, 3, 0),  noteOcc(Note::E, 3, 0), noteOcc(Note::B, 2, 0)};
    ASSERT_EQ(placeOf(chord[0]), QStringLiteral("2/1.0"));
    std::vector<NoteOcc*> notes;
    for (NoteOcc& note : chord)
        notes.push_back(&note);
    guitar.strumNoteOccs(notes);
    // The log also holds a load line for each clip; only the play lines are compared, because they
    // carry the order and the delays.
    EXPECT_EQ(sounds.filter(QStringLiteral("play")),
              lines({"play S640", "play S547 after 20 ms", "play S452 after 40 ms", "play S356 after 60 ms",
                     "play S259 after 80 ms", "play S164 after 100 ms"}));
    for (NoteOcc* note : notes)
        guitar.stopNoteOcc(note);
    EXPECT_EQ(sounds.filter(QStringLiteral("stop")).size(), 6);

    sounds.clear();
    guitar.prefSound(0);
    guitar.strumNoteOccs(notes);
    EXPECT_TRUE(sounds.isEmpty()) << "the sound is off";
}

// With equivalents on, the marker covers every place of the pitch, and the trailing S tells which
// of them the mouse is on. A move erases exactly the places drawn before it, even if the setting
// has changed since, so no stale marker stays behind.
TEST_F(VirtualGuitarTest, MarkerShowsEveryPlaceOrOnlyTheMousePlace) {
    NoteOcc c4 = noteOcc(Note::C, 4, 1);
    guitar.setMouseNoteOcc(&c4);
    EXPECT_EQ(drawing, lines({"drawMouse C4(60)(1)[1.0/1]", "drawMouse C4(60)(1)[5.0/2]S",
                              "drawMouse C4(60)(1)[10.0/3]", "drawMouse C4(60)(1)[15.0/4]"}));

    drawing.clear();
    guitar.setMouseEquiv(false);
    guitar.modifyMouseNoteOcc(&c4);
    EXPECT_EQ(drawing,
              lines({"eraseMouse C4(60)(1)[1.0/1]", "eraseMouse C4(60)(1)[5.0/2]S", "eraseMouse C4(60)(1)[10.0/3]",
                     "eraseMouse C4(60)(1)[15.0/4]", "drawMouse C4(60)(1)[5.0/2]S"}));

    drawing.clear();
    NoteOcc b4 = noteOcc(Note::B, 4, 2, HARM);
    guitar.modifyMouseNoteOcc(&b4);
    // One erase is enough, because the marker was last drawn at its single mouse place. Changing
    // from a regular note to a harmonic needs no step in between.
    EXPECT_EQ(drawing, lines({"eraseMouse C4(60)(1)[5.0/2]S", "drawMouse B4(71)(2)[5.0/1]S"}));

    drawing.clear();
    guitar.setMouseEquiv(true);
    guitar.clearMouseNoteOcc(&b4);
    guitar.setMouseNoteOcc(&b4);
    EXPECT_EQ(drawing,
              lines({"eraseMouse B4(71)(2)[5.0/1]S", "drawMouse B4(71)(0)[7.0/0]", "drawMouse B4(71)(1)[19.0/0]",
                     "drawMouse B4(71)(2)[5.0/1]S", "drawMouse B4(71)(3)[3.86/2]", "drawMouse B4(71)(4)[8.85/2]",
                     "drawMouse B4(71)(5)[15.9/2]"}));
}

// Adding, selecting, unselecting and deleting match a placed note by value, so a separate but
// equal occurrence will do. Colour and specific state go by identity and need the pointer that the
// zone hands out.
TEST_F(VirtualGuitarTest, PlacedNotesAreDrawnSelectedColouredAndRemoved) {
    NoteOcc c4 = noteOcc(Note::C, 4, 1);
    guitar.addNoteOcc(&c4, QColor(1, 2, 3));
    NoteOcc e4 = noteOcc(Note::E, 4, 0);
    guitar.addNoteOcc(&e4);
    NoteOcc sameC4 = noteOcc(Note::C, 4, 1);
    guitar.selectNoteOcc(&sameC4);
    NoteOcc db4 = noteOcc(Note::Df, 4, 1);
    guitar.selectNoteOcc(&db4); // spelled apart: not found
    EXPECT_EQ(drawing,
              lines({"draw C4(60)(1)[5.0/2] #010203", "draw E4(64)(0)[0.0/0]", "draw C4(60)(1)[5.0/2]S #010203"}));

    // The placed note on the mouse's string is the one the mouse would replace.
    EXPECT_EQ(guitar.calculateSelectedNote(), nullptr) << "no marker yet";
    guitar.setMouseNoteOcc(&sameC4);
    // Returns the zone's own object for the note on the marker's string, here the third. That
    // makes it the way to get a pointer that the identity-based setters accept.
    NoteOcc* placed = guitar.calculateSelectedNote();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(occText(*placed), QStringLiteral("C4(60)(1)"));

    drawing.clear();
    // The setter returns the former colour, so a caller can restore it later. For an occurrence
    // that the zone does not own it returns an invalid colour and changes nothing.
    EXPECT_EQ(guitar.setNoteOccColor(placed, QColor(7, 8, 9)), QColor(1, 2, 3));
    EXPECT_FALSE(guitar.setNoteOccColor(&sameC4, QColor(7, 8, 9)).isValid()) << "only the zone's own occurrences";
    guitar.setNoteOccSpecific(placed, VirtualGuitar::GNO_ON_OTHER);
    EXPECT_EQ(guitar.getNoteOccSpecific(placed), VirtualGuitar::GNO_ON_OTHER);
    EXPECT_EQ(guitar.getNoteOccSpecific(&sameC4), 0);
    guitar.unSelectNoteOcc(&sameC4);
    guitar.deleteNoteOcc(&sameC4);
    // Three lines for four calls that change the note: recolouring, unselecting and deleting reach
    // the drawing, while setting the specific state does not redraw anything.
    EXPECT_EQ(drawing,
              lines({"draw C4(60)(1)[5.0/2]S #070809", "draw C4(60)(1)[5.0/2] #070809", "erase C4(60)(1)[5.0/2]"}));
    EXPECT_EQ(guitar.calculateSelectedNote(), nullptr) << "nothing left on the mouse's string";
}

// A negative occurrence number marks a note that this instrument cannot show. Every entry point
// has to accept one, and initAll and addNoteOcc must take null pointers as well, without drawing,
// sounding or failing.
TEST_F(VirtualGuitarTest, OccurrencesNotOnTheInstrumentChangeNothing) {
    NoteOcc off = noteOcc(Note::E, 4, -1);
    NoteOcc e4 = noteOcc(Note::E, 4, 0);
    // A real note is placed first, so that a call that wrongly touched the board would have
    // something to erase or redraw and would show up in the log.
    guitar.addNoteOcc(&e4);
    drawing.clear();
    guitar.addNoteOcc(&off);
    guitar.addNoteOcc(&off, QColor(1, 2, 3), true);
    guitar.deleteNoteOcc(&off);
    guitar.selectNoteOcc(&off);
    guitar.unSelectNoteOcc(&off);
    guitar.setMouseNoteOcc(&off);
    guitar.modifyMouseNoteOcc(&off);
    guitar.clearMouseNoteOcc(&off);
    guitar.playNoteOcc(&off);
    guitar.stopNoteOcc(&off);
    guitar.initAll(std::vector<NoteOcc*>{&off, nullptr}, nullptr);
    guitar.addNoteOcc(nullptr);
    EXPECT_FALSE(guitar.setNoteOccColor(&off, QColor(1, 2, 3)).isValid());
    EXPECT_TRUE(drawing.isEmpty()) << drawing.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(VirtualGuitarTest, FullRedrawAndClearAllFollowTheLayers) {
    NoteOcc c4 = noteOcc(Note::C, 4, 1);
    NoteOcc e4 = noteOcc(Note::E, 4, 1);
    NoteOcc g4 = noteOcc(Note::G, 4, 0, HARM);
    // The raw pointers outlive the temporary results because the guitar keeps its regular places.
    // A harmonic is made anew for each lookup, so g4 is passed as the plain occurrence instead.
    NoteOcc* own[] = {guitar.noteOcc2GNO(c4).get(), guitar.noteOcc2GNO(e4).get()};
    guitar.initAll(std::vector<NoteOcc*>{own[0], own[1], &g4}, &e4);
    guitar.connect2NoteOccs(own[0], own[1], QColor(0, 0, 255));
    guitar.setNeedClick(true);
    drawing.clear();

    guitar.drawAll();
    // The layers are drawn from back to front: the neck, the range, the click prompt, connecting
    // bars, placed notes and the marker on top. Notes do not keep the order they were given in: E4
    // on the second string precedes C4 on the third, and the harmonic comes last.
    EXPECT_EQ(drawing, lines({"drawGuitar", "updateRange", "drawNeedClick 1",
                              "drawBetween C4(60)(1)[5.0/2] E4(64)(1)[5.0/1] #0000ff", "draw E4(64)(1)[5.0/1]",
                              "draw C4(60)(1)[5.0/2]", "draw G4(67)(0)[5.0/2]", "drawMouse E4(64)(1)[0.0/0]",
                              "drawMouse E4(64)(1)[5.0/1]S", "drawMouse E4(64)(1)[9.0/2]",
                              "drawMouse E4(64)(1)[14.0/3]", "drawMouse E4(64)(1)[19.0/4]"}));

    drawing.clear();
    guitar.clearAll();
    // Clearing takes the bars first, then the marker, then the notes, so a bar is erased while
    // both of its end notes are still on the board.
    EXPECT_EQ(drawing, lines({"eraseBetween C4(60)(1)[5.0/2] E4(64)(1)[5.0/1]", "eraseMouse E4(64)(1)[0.0/0]",
                              "eraseMouse E4(64)(1)[5.0/1]S", "eraseMouse E4(64)(1)[9.0/2]",
                              "eraseMouse E4(64)(1)[14.0/3]", "eraseMouse E4(64)(1)[19.0/4]", "erase E4(64)(1)[5.0/1]",
                              "erase C4(60)(1)[5.0/2]", "erase G4(67)(0)[5.0/2]"}));
    drawing.clear();
    guitar.drawAll();
    // The click prompt is a setting and not board content, so it survives clearAll, while notes,
    // bars and marker are gone.
    EXPECT_EQ(drawing, lines({"drawGuitar", "updateRange", "drawNeedClick 1"}));
}

TEST_F(VirtualGuitarTest, ABarToADeletedHarmonicGoesWithIt) {
    NoteOcc g4 = noteOcc(Note::G, 4, 0, HARM);
    guitar.addNoteOcc(&g4);
    guitar.setMouseNoteOcc(&g4);
    // The bar must join the placed harmonic itself. Another lookup would return a different
    // object, so the pointer is fetched through the marker, which lies on the same string.
    NoteOcc* harmonic = guitar.calculateSelectedNote();
    ASSERT_NE(harmonic, nullptr);
    NoteOcc* e4 = guitar.noteOcc2GNO(noteOcc(Note::E, 4, 0)).get();
    guitar.addNoteOcc(e4);
    guitar.connect2NoteOccs(e4, harmonic, QColor(0, 0, 255));
    guitar.deleteNoteOcc(&g4);
    drawing.clear();

    guitar.drawAll();
    // No drawBetween line may appear once one end of the bar is deleted. The marker does stay,
    // since deleting a note leaves the mouse alone, and it draws once because G4 has a single
    // harmonic place.
    EXPECT_EQ(drawing, lines({"drawGuitar", "updateRange", "drawNeedClick 0", "draw E4(64)(0)[0.0/0]",
                              "drawMouse G4(67)(0)[5.0/2]S"}));
}

// Switching the input type removes the placed notes, but setting the type already in use must not,
// or a repeated call would wipe the user's work.
TEST_F(VirtualGuitarTest, InputTypeChangesClearTheBoardAndCanBeLocked) {
    QAction* fundamental = item(0, FretboardLabels::FUNDAMENTAL);
    QAction* harmonic = item(0, FretboardLabels::NATURAL_HARMONIC);
    NoteOcc e4 = noteOcc(Note::E, 4, 0);
    guitar.addNoteOcc(&e4);
    drawing.clear();

    guitar.setInputMode(REG);
    EXPECT_TRUE(drawing.isEmpty()) << "the type in use: nothing is cleared";
    guitar.setInputMode(HARM);
    EXPECT_EQ(drawing, lines({"erase E4(64)(0)[0.0/0]"}));
    EXPECT_FALSE(fundamental->isChecked());
    EXPECT_TRUE(harmonic->isChecked());

    // Locking also selects the given type, so the marks move back to the fundamental, and both
    // entries are disabled until unlockNotes.
    guitar.lockNotes(REG);
    EXPECT_TRUE(fundamental->isChecked());
    EXPECT_FALSE(fundamental->isEnabled());
    EXPECT_FALSE(harmonic->isEnabled());
    guitar.unlockNotes();
    EXPECT_TRUE(fundamental->isEnabled());
    EXPECT_TRUE(harmonic->isEnabled());
    // Changes made from code stay silent. If they were reported too, a listener that sets the type
    // in reply would be called back by its own change.
    EXPECT_TRUE(listener.reports.isEmpty()) << "only the user's choice is reported";
}

TEST_F(VirtualGuitarTest, MenusStartFromTheSettingsAndCarryOutTheirCommands) {
    // Each menu becomes one line, its title without the mnemonic ampersand followed by its labels,
    // with a star after the checked ones. One comparison thus covers order, wording and starting
    // marks.
    QStringList titles;
    for (QMenu* menu : guitar.getMenus()) {
        QStringList labels;
        for (QAction* action : menu->actions())
            labels << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
        titles << menu->title().remove(QLatin1Char('&')) + QStringLiteral(": ") + labels.join(QStringLiteral(", "));
    }
    EXPECT_EQ(titles, lines({"Notes: Fundamental*, Natural Harmonic", "Mouse: All Equivalent Notes*, Only Mouse Note",
                             "Size: Large*, Medium, Small", "Hand: Right Handed*, Left Handed", "Sound: On*, Off"}));

    item(1, FretboardLabels::ONLY_MOUSE_NOTE)->trigger();
    item(2, FretboardLabels::SMALL)->trigger();
    item(3, FretboardLabels::LEFT_HANDED)->trigger();
    item(4, FretboardLabels::OFF)->trigger();
    item(0, FretboardLabels::NATURAL_HARMONIC)->trigger();
    item(0, FretboardLabels::NATURAL_HARMONIC)->trigger(); // the type in use: its mark stays
    EXPECT_FALSE(item(1, FretboardLabels::ALL_EQUIVALENT_NOTES)->isChecked());
    EXPECT_TRUE(item(1, FretboardLabels::ONLY_MOUSE_NOTE)->isChecked());
    EXPECT_TRUE(item(2, FretboardLabels::SMALL)->isChecked());
    EXPECT_FALSE(item(2, FretboardLabels::LARGE)->isChecked());
    EXPECT_TRUE(item(0, FretboardLabels::NATURAL_HARMONIC)->isChecked());
    EXPECT_EQ(guitar.getAxeWidth(), 600);
    EXPECT_EQ(guitar.getHanded(), VirtualGuitar::LEFT_HANDED);
    EXPECT_FALSE(guitar.getSoundModeOn());
    EXPECT_EQ(drawing, lines({"setSize Small", "setHand Left Handed"}));
    // Choosing the type already in use is reported again, so a listener has to cope with repeats.
    // The mouse, size, hand and sound commands send no report.
    EXPECT_EQ(listener.reports, lines({"input 1", "input 1"}));
    EXPECT_EQ(listener.zones, (std::vector<NoteZone*>{&guitar, &guitar}));

    // A second guitar, built with other settings, shows that the starting marks come from the
    // constructor arguments and are not fixed defaults.
    RecordingGuitar other(listener, drawing, sounds, VirtualGuitar::STANDARD_TUNING, 800, VirtualGuitar::LEFT_HANDED,
                          false);
    const auto checked = [&other](int menu) {
        for (QAction* action : other.getMenus()[static_cast<std::size_t>(menu)]->actions()) {
            if (action->isChecked())
                return action->text();
        }
        return QString();
    };
    EXPECT_EQ(checked(2), QStringLiteral("Medium"));
    EXPECT_EQ(checked(3), QStringLiteral("Left Handed"));
    EXPECT_EQ(checked(4), QStringLiteral("Off"));
}

// A preference that matches the current state must not reach the drawing, which spares a needless
// redraw. Values outside the known ones still count: any width other than 800 or 600 means large,
// and any hand other than 1 means left.
TEST_F(VirtualGuitarTest, PreferencesActOnlyWhenTheyChangeSomething) {
    struct Step {
        const char* name;
        void (VirtualGuitar::*pref)(int);
        int value;
        const char* drawn; // "" when nothing reaches the drawing
        int width, hand;
        bool sound;
    };
    // The steps build on each other and cannot be reordered. Width 700 draws "setSize Large" only
    // because the step before left the guitar at medium; from large it would draw nothing.
    const Step steps[] = {
        {"already large", &VirtualGuitar::prefSize, 1000, "", 1000, 1, true},
        {"medium", &VirtualGuitar::prefSize, 800, "setSize Medium", 800, 1, true},
        {"any other width is large", &VirtualGuitar::prefSize, 700, "setSize Large", 1000, 1, true},
        {"small", &VirtualGuitar::prefSize, 600, "setSize Small", 600, 1, true},
        {"already right-handed", &VirtualGuitar::prefHand, 1, "", 600, 1, true},
        {"any other hand is left", &VirtualGuitar::prefHand, 5, "setHand Left Handed", 600, 0, true},
        {"left again", &VirtualGuitar::prefHand, 0, "", 600, 0, true},
        {"sound already on", &VirtualGuitar::prefSound, 1, "", 600, 0, true},
        {"sound off", &VirtualGuitar::prefSound, 0, "", 600, 0, false},
        {"sound on", &VirtualGuitar::prefSound, 1, "", 600, 0, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        drawing.clear();
        (guitar.*step.pref)(step.value);
        EXPECT_EQ(drawing.join(QLatin1Char(',')), QString::fromLatin1(step.drawn));
        EXPECT_EQ(guitar.getAxeWidth(), step.width);
        EXPECT_EQ(guitar.getHanded(), handFromPreference(step.hand));
        EXPECT_EQ(guitar.getSoundModeOn(), step.sound);
    }

    // The controller reaches the same preferences through its own view of the fretboard.
    ControlledFretboard& controlled = guitar;
    EXPECT_EQ(controlled.getFrame(), nullptr) << "no window until the drawing comes";
    controlled.prefSound(0);
    controlled.prefHand(1);
    EXPECT_FALSE(guitar.getSoundModeOn());
    EXPECT_EQ(guitar.getHanded(), VirtualGuitar::RIGHT_HANDED);
}

// Each call must give exactly one line with its arguments intact and in call order; nothing is
// held back or merged, and no placed note is needed.
TEST_F(VirtualGuitarTest, DrawingAndColourCallsPassThrough) {
    guitar.drawRange(5, 9);
    guitar.updateRange();
    guitar.eraseDisplayedRange();
    guitar.setSetNoteColor(QColor(1, 1, 1));
    guitar.setSelectedNoteColor(QColor(2, 2, 2));
    guitar.setMouseNoteColor(QColor(3, 3, 3));
    guitar.setNeedClick(false);
    EXPECT_EQ(drawing, lines({"drawRange 5 9", "updateRange", "eraseDisplayedRange", "setNoteColor #010101",
                              "selectedNoteColor #020202", "mouseNoteColor #030303", "drawNeedClick 0"}));
    EXPECT_EQ(guitar.getMaxSimultaneousNotes(), 6);
    EXPECT_FALSE(guitar.getTheLocation().has_value());
}

} // namespace
