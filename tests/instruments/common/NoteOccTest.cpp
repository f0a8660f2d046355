// Note occurrences, the fretboard's occurrences, rescaling points, and what a zone does when it overrides nothing.
#include "RecordingDrawing.h"

#include "instruments/common/NoteZone.h"
#include "instruments/fretboard/SPoint.h"

#include <gtest/gtest.h>

#include <QAction>

#include <array>

namespace {

// Pins down the small value types around the fretboard and the default behaviour of a zone. The
// occurrence tests settle which state travels with a copy or a mutate, what equality compares and
// how a place is written as text. The point test checks that repeated rescaling does not drift.
// The zone tests send mouse events to a plain NoteZone and compare what its listener recorded,
// then check that a group of actions keeps at most one item checked.
TEST(NoteOccTest, CopyStartsNeitherMouseNorPlayingAndMutateKeepsTheMouseFlag) {
    NoteOcc source = noteOcc(Note::Cs, 4, 1);
    source.setSelected(true);
    source.setItsAMouse(true);
    source.setPlaying(true);

    const NoteOcc copy(source);
    EXPECT_EQ(occText(copy), QStringLiteral("Cs4(61)(1)"));
    EXPECT_TRUE(copy.getSelected());
    EXPECT_FALSE(copy.getItsAMouse());
    EXPECT_FALSE(copy.getPlaying());

    // The receiver starts with another pitch, occurrence and type, so the text expected below can
    // only come from the source.
    NoteOcc receiver = noteOcc(Note::E, 2, 0, NoteOcc::HARMONIC);
    receiver.setItsAMouse(false);
    receiver.mutate(source);
    EXPECT_EQ(occText(receiver), QStringLiteral("Cs4(61)(1)"));
    EXPECT_TRUE(receiver.getSelected());
    EXPECT_TRUE(receiver.getPlaying()) << "mutate takes the playing flag";
    EXPECT_FALSE(receiver.getItsAMouse()) << "mutate keeps the receiver's mouse flag";

    // The opposite case: the receiver is now the mouse note and the copy is not. The mouse flag
    // stays true, while playing drops to false because the copy never took it over.
    receiver.setItsAMouse(true);
    receiver.mutate(copy);
    EXPECT_TRUE(receiver.getItsAMouse());
    EXPECT_FALSE(receiver.getPlaying());
}

TEST(NoteOccTest, EqualsNeedsTheSameSpellingPitchOccurrenceAndType) {
    struct Case {
        const char* name;
        NoteOcc a;
        NoteOcc b;
        bool equal;
    };
    // Each unequal row differs in one respect. Cs4 and Df4 are both 61, so comparing pitch alone
    // would wrongly match them.
    const Case cases[] = {
        {"same place", noteOcc(Note::Cs, 4, 1), noteOcc(Note::Cs, 4, 1), true},
        {"another occurrence", noteOcc(Note::Cs, 4, 0), noteOcc(Note::Cs, 4, 1), false},
        {"spelled apart", noteOcc(Note::Cs, 4, 1), noteOcc(Note::Df, 4, 1), false},
        {"another octave", noteOcc(Note::Cs, 4, 1), noteOcc(Note::Cs, 3, 1), false},
        {"harmonic against regular", noteOcc(Note::E, 4, 0), noteOcc(Note::E, 4, 0, NoteOcc::HARMONIC), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.equals(c.b), c.equal);
        // Asked in both directions, because equality must not depend on which side is the
        // receiver.
        EXPECT_EQ(c.b.equals(c.a), c.equal);
    }
    // Occurrence -1 marks a note without a place on the instrument; 0 is already a real place.
    EXPECT_TRUE(noteOcc(Note::E, 4, -1).notOnInstrument());
    EXPECT_FALSE(noteOcc(Note::E, 4, 0).notOnInstrument());
}

TEST(GuitarNoteOccTest, TextShowsTheFretAsADecimalNumber) {
    struct Case {
        GuitarNoteOcc gno;
        bool selected;
        const char* text;
    };
    // The constructor takes string then fret, but the text shows fret then string: string 4, fret
    // 4 gives [4.0/4]. Whole frets keep one decimal, and 15.9f must not print its float error as
    // 15.899999. The array is not const because the loop sets the selected flag.
    Case cases[] = {
        {GuitarNoteOcc(noteOcc(Note::Cs, 3, 0), 4, 4.0f), true, "Cs3(49)(0)[4.0/4]S"},
        {GuitarNoteOcc(noteOcc(Note::B, 5, 0, NoteOcc::HARMONIC), 0, 3.16f), false, "B5(83)(0)[3.16/0]"},
        {GuitarNoteOcc(noteOcc(Note::Gs, 5, 1, NoteOcc::HARMONIC), 0, 8.85f), false, "Gs5(80)(1)[8.85/0]"},
        {GuitarNoteOcc(noteOcc(Note::Gs, 5, 2, NoteOcc::HARMONIC), 0, 15.9f), false, "Gs5(80)(2)[15.9/0]"},
        {GuitarNoteOcc(noteOcc(Note::E, 2, 0), 5, 0.0f), false, "E2(40)(0)[0.0/5]"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.gno.setSelected(c.selected);
        EXPECT_EQ(c.gno.toString(), c.text);
    }
}

TEST(GuitarNoteOccTest, CopyKeepsThePlaceAndClipButNotColourOrConnection) {
    QStringList sounds;
    // Declared before the original, which points to it, so the pointer stays valid for as long as
    // the original lives.
    GuitarNoteOcc other(noteOcc(Note::G, 3, 0), 2, 0.0f);
    GuitarNoteOcc original(noteOcc(Note::C, 4, 1), 1, 2, 5.0f, true);
    original.setAc(std::make_shared<RecordingClip>(QStringLiteral("S360"), sounds));
    original.setCustomColor(QColor(1, 2, 3));
    original.setSpecific(VirtualGuitar::GNO_TONIC);
    original.setOtherGNO(&other);
    original.setConnectColor(QColor(4, 5, 6));

    // Each field checked below was given a value other than its default first, so an empty one on
    // the copy was left behind on purpose and not merely unset.
    const GuitarNoteOcc copy(original);
    EXPECT_EQ(copy.toString(), "C4(60)(1)[5.0/2]");
    EXPECT_TRUE(copy.getMuteIt());
    // Comparing shared pointers compares addresses, so this holds only if both occurrences share
    // one clip.
    EXPECT_EQ(copy.getAc(), original.getAc()) << "a copy must not load the sample again";
    EXPECT_FALSE(copy.getCustomColor().isValid());
    EXPECT_EQ(copy.getSpecific(), 0);
    EXPECT_EQ(copy.getOtherGNO(), nullptr);
    EXPECT_FALSE(copy.getConnectColor().isValid());
}

// Each scaling must start from the stored reference point at width 1000, not from the last result.
// At 800, 87 becomes 69.6 and is cut to 69; scaling that back up by 1.25 would give 86, not 87.
TEST(SPointTest, ScalesFromTheReferenceWidthAndBack) {
    SPoint point(505, 87);
    point.scaleTo(600);
    EXPECT_EQ(QPoint(point), QPoint(303, 52));
    point.scaleTo(800);
    EXPECT_EQ(QPoint(point), QPoint(404, 69));
    point.scaleTo(1000);
    EXPECT_EQ(QPoint(point), QPoint(505, 87));
}

TEST(NoteZoneTest, AZoneThatOverridesNothingAnswersNothing) {
    RecordingListener listener;
    NoteZone zone(listener);
    // A real note and a valid colour are passed, so the empty answers come from the zone's
    // defaults and not from poor input.
    NoteOcc note = noteOcc(Note::E, 4, 0);
    EXPECT_FALSE(zone.setNoteOccColor(&note, QColor(1, 2, 3)).isValid());
    EXPECT_EQ(zone.getNoteOccSpecific(&note), 0);
    EXPECT_FALSE(zone.getTheLocation().has_value());
}

TEST(NoteZoneTest, WithoutAHitTestTheMouseNoteStaysAndOnlyPressReleaseEnterAndExitAreReported) {
    RecordingListener listener;
    NoteZone zone(listener);
    zone.doMouseEnter(5, 5);
    zone.doMouseMove(50, 9);
    zone.doMouseDown(50, 9, PressCode::PLACE);
    zone.doMouseDrag(70, 9);
    zone.doMouseUp(70, 9);
    zone.doMouseExit(900, 9);
    // Read after the last event yet compared with every report, so a mouse note that changed on
    // the way would break the match. Six events give four reports: move and drag add none while
    // the note stays the same.
    const QString start = occText(*zone.getMouseNoteOcc());
    EXPECT_EQ(listener.reports, (QStringList{QStringLiteral("enter ") + start, QStringLiteral("down 2 ") + start,
                                             QStringLiteral("up ") + start, QStringLiteral("exit ") + start}));
    EXPECT_EQ(listener.zones, (std::vector<NoteZone*>(4, &zone)));
    // The listener is handed the zone's own mouse note, not a copy, so the addresses must agree.
    EXPECT_EQ(listener.occurrences, (std::vector<NoteOcc*>(4, zone.getMouseNoteOcc())));
}

TEST(NoteZoneTest, LeaveOnlyChecksOneItemOrNoneOutsideTheGroup) {
    QAction first(QStringLiteral("a")), second(QStringLiteral("b")), third(QStringLiteral("c"));
    const std::array<QAction*, 3> items{&first, &second, &third};
    // Qt lets only checkable actions be checked; without this every item would stay unchecked.
    for (QAction* item : items)
        item->setCheckable(true);
    struct Case {
        int index;
        std::array<bool, 3> checked;
    };
    // The rows run in order on the same items, so each must also clear what the row before left
    // checked. Index 3 is one past the end and has to clear item 0, and -1 has to clear item 2.
    const Case cases[] = {{1, {false, true, false}},
                          {0, {true, false, false}},
                          {3, {false, false, false}},
                          {2, {false, false, true}},
                          {-1, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        NoteZone::leaveOnly(items, c.index);
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->isChecked(), c.checked[i]) << "item " << i;
    }
}

} // namespace
