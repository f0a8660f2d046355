// The staff model: its geometry, the pointer turned into a note under every snap mode and input type, the
// occurrence chosen from the pointer's x, the reports to the controller, the zone operations and the commands.
// The staff is built as the controller builds it: 640 x 210, octave treble clef, B1..C6, the guitar's places.
#include "SheetTestSupport.h"

#include "instruments/staff/ImageButton.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetCanvas.h"
#include "instruments/staff/SheetLabels.h"

#include <gtest/gtest.h>

#include <QAction>

#include <array>

using namespace sheettest;

namespace {

class SheetMusicTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useProgramPictures(); }

    /// The note under canvas point (x, y).
    NoteOcc at(int x, int y) const {
        NoteOcc occ = occOf("C4");
        sheet->pointToNoteOcc(x, y, occ);
        return occ;
    }
    QString textAt(int x, int y) const { return occText(at(x, y)); }

    std::vector<int> checkedSnaps() const {
        std::vector<int> checked;
        const auto items = sheet->getSnapItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->isChecked())
                checked.push_back(static_cast<int>(i));
        }
        return checked;
    }

    NoteGroup& group() const { return *sheet->getCurrentNoteGroup(); }

    RecordingListener listener;
    std::unique_ptr<SheetMusic> sheet = makeSheet(listener);
};

TEST_F(SheetMusicTest, GeometryCentresTheRangeAndPlacesTheStaffInEitherWidth) {
    // B1 (position 20) to C6 (49), 4 pixels a position, centred in the 160-pixel canvas.
    EXPECT_EQ(sheet->getBottomY(), 137);
    EXPECT_EQ(sheet->spToY(30), 97); // the bottom line, E3
    EXPECT_EQ(sheet->spToY(38), 65); // the top line, F4
    EXPECT_EQ(sheet->getSheetMusicWidth(), 380);
    EXPECT_EQ(sheet->getStaffOrigin(), QPoint(310, 97));
    EXPECT_EQ(sheet->getClefOrigin(), QPoint(314, 97));
    // Clef 22 wide, 8 pixels, no signs and no time signature in C: the notes start 8 pixels later.
    EXPECT_EQ(sheet->getKeySigOrigin(), QPoint(344, 97));
    EXPECT_EQ(sheet->getNoteOrigin(), QPoint(352, 137));

    sheet->setSheetMusicWidth(SheetMusic::SHEET_LARGE_WIDTH);
    EXPECT_EQ(sheet->getStaffOrigin(), QPoint(17, 97));
    EXPECT_EQ(sheet->getNoteOrigin(), QPoint(59, 137));
    sheet->setSheetMusicWidth(SheetMusic::SHEET_SMALL_WIDTH);
    EXPECT_EQ(sheet->getStaffOrigin(), QPoint(310, 97));
}

TEST_F(SheetMusicTest, KeySignaturePointsOfAllFifteenKeys) {
    // The usual treble pattern an octave down: sharps on F4 C4 G4 D4 A3 E4 B3, flats on B3 E4 A3 D4 G3 C4 F3.
    const std::array<const char*, 7> sharps{"F4", "C4", "G4", "D4", "A3", "E4", "B3"};
    const std::array<const char*, 7> flats{"B3", "E4", "A3", "D4", "G3", "C4", "F3"};
    const auto& keys = KeySignature::keyNotes;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const int count = static_cast<int>(k) - 7;
        SCOPED_TRACE(count);
        RecordingListener quiet;
        const auto keyed = makeSheet(quiet, keys[k]->getFn());
        const auto points = keyed->getKeySigAccPts();
        const int signWidth = count > 0 ? 8 : 7;
        for (int i = 0; i < std::abs(count); ++i) {
            const char* place = count > 0 ? sharps[static_cast<std::size_t>(i)] : flats[static_cast<std::size_t>(i)];
            EXPECT_EQ(points[static_cast<std::size_t>(i)], QPoint(344 + i * signWidth, yOf(place))) << place;
        }
        // The notes start after the signature.
        EXPECT_EQ(keyed->getNoteOrigin().x(), 352 + std::abs(count) * signWidth);
    }
}

TEST_F(SheetMusicTest, PointerHeightGivesTheNearestStaffPositionWithinTheRange) {
    struct Case {
        int y;
        const char* note;
    };
    const Case cases[] = {
        {97, "E3(52)(0)"}, // the bottom line
        {93, "F3(53)(0)"}, // one position higher
        {96, "E3(52)(0)"}, // nearer the line than the space
        {95, "F3(53)(0)"}, // half way: the higher position
        {65, "F4(65)(0)"}, // the top line
        // Beyond the range: C6 and B1, which the fretboard's range then brings to B5 and E2.
        {0, "B5(83)(0)"},
        {159, "E2(40)(0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(textAt(0, c.y), QLatin1String(c.note));
    }
}

TEST_F(SheetMusicTest, EverySnapModeInThreeKeys) {
    struct Case {
        int keyNote;
        QLatin1String snap;
        int y;
        const char* note;
    };
    namespace L = SheetLabels;
    const Case cases[] = {
        {Note::C, L::SNAP_KEY_SIGNATURE, yOf("F4"), "F4(65)(0)"},
        {Note::G, L::SNAP_KEY_SIGNATURE, yOf("F4"), "Fs4(66)(0)"},
        {Note::G, L::SNAP_KEY_SIGNATURE, yOf("C4"), "C4(60)(0)"},
        {Note::F, L::SNAP_KEY_SIGNATURE, yOf("B3"), "Bf3(58)(0)"},
        {Note::F, L::SNAP_KEY_SIGNATURE, yOf("F3"), "F3(53)(0)"},
        {Note::C, L::SNAP_DOUBLE_SHARP, yOf("C4"), "Css4(62)(0)"},
        {Note::G, L::SNAP_SHARP, yOf("E4"), "Es4(65)(0)"},
        {Note::G, L::SNAP_NATURAL, yOf("F4"), "F4(65)(0)"},
        {Note::F, L::SNAP_NATURAL, yOf("B3"), "B3(59)(0)"},
        {Note::G, L::SNAP_FLAT, yOf("C4"), "Cf4(59)(0)"},
        {Note::C, L::SNAP_DOUBLE_FLAT, yOf("D4"), "Dff4(60)(0)"},
        // Chromatic: the height alone gives the pitch (y 77 is an 61); the key spells it.
        {Note::C, L::SNAP_CHROMATIC, 77, "Cs4(61)(0)"},
        {Note::F, L::SNAP_CHROMATIC, 77, "Df4(61)(0)"},
        {Note::G, L::SNAP_CHROMATIC, 77, "Cs4(61)(0)"},
        {Note::C, L::SNAP_CHROMATIC, 75, "D4(62)(0)"},
        // Above the fretboard with a fixed sharp: B5 has no single-sharp spelling, so As5.
        {Note::C, L::SNAP_SHARP, 0, "As5(82)(0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.snap.data()) + " in key " + std::to_string(c.keyNote));
        RecordingListener quiet;
        auto keyed = makeSheet(quiet, c.keyNote);
        keyed->doAction(QString(c.snap));
        NoteOcc occ = occOf("C4");
        keyed->pointToNoteOcc(0, c.y, occ);
        EXPECT_EQ(occText(occ), QLatin1String(c.note));
    }
}

TEST_F(SheetMusicTest, SnapCommandsSetTheResolutionAndTickOneItem) {
    struct Case {
        QLatin1String command;
        int resolution, accidentals, item;
    };
    namespace L = SheetLabels;
    const Case cases[] = {
        {L::SNAP_DOUBLE_SHARP, SheetMusic::MOUSE_USE_ACCS, 2, 1},  {L::SNAP_SHARP, SheetMusic::MOUSE_USE_ACCS, 1, 2},
        {L::SNAP_NATURAL, SheetMusic::MOUSE_USE_ACCS, 0, 3},       {L::SNAP_FLAT, SheetMusic::MOUSE_USE_ACCS, -1, 4},
        {L::SNAP_DOUBLE_FLAT, SheetMusic::MOUSE_USE_ACCS, -2, 5},  {L::SNAP_CHROMATIC, SheetMusic::MOUSE_HI_RES, -2, 6},
        {L::SNAP_KEY_SIGNATURE, SheetMusic::MOUSE_LOW_RES, -2, 0},
    };
    EXPECT_EQ(checkedSnaps(), std::vector<int>{0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.data());
        sheet->doAction(QString(c.command));
        EXPECT_EQ(sheet->getMouseResolution(), c.resolution);
        EXPECT_EQ(sheet->getNumAccs(), c.accidentals); // kept from the last fixed-accidental snap
        EXPECT_EQ(checkedSnaps(), std::vector<int>{c.item});
    }
    sheet->setMouseResolution(7, 1);
    EXPECT_EQ(sheet->getMouseResolution(), SheetMusic::MOUSE_LOW_RES) << "an unknown resolution is ignored";
}

TEST_F(SheetMusicTest, OccurrenceCyclesThroughTheFretboardPlacesEveryEightPixels) {
    // E3 has three places on the guitar, F4 four. A drag past the left edge counts as the edge.
    const int xs[] = {-5, 0, 7, 8, 15, 16, 23, 24, 31, 32};
    const int e3[] = {0, 0, 0, 1, 1, 2, 2, 0, 0, 1};
    const int f4[] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 0};
    for (std::size_t i = 0; i < std::size(xs); ++i) {
        SCOPED_TRACE(xs[i]);
        EXPECT_EQ(at(xs[i], yOf("E3")).getOccurrence(), e3[i]);
        EXPECT_EQ(at(xs[i], yOf("F4")).getOccurrence(), f4[i]);
    }
}

TEST_F(SheetMusicTest, APitchWithoutAPlaceGetsOccurrenceMinusOne) {
    // A fretboard on which E3 has no place (a gap in its table) and G3 two.
    std::vector<int> regular(44, 1);
    regular[52 - 40] = 0;
    regular[55 - 40] = 2;
    RecordingListener quiet;
    const auto gapped = makeSheet(quiet, Note::C, InstrumentHistogram(40, 83, 44, regular, 40, 83, 44, regular));
    NoteOcc occ = occOf("C4");
    gapped->pointToNoteOcc(16, yOf("E3"), occ);
    EXPECT_EQ(occText(occ), QStringLiteral("E3(52)(-1)"));
    gapped->pointToNoteOcc(24, yOf("G3"), occ);
    EXPECT_EQ(occText(occ), QStringLiteral("G3(55)(1)"));
}
TEST_F(SheetMusicTest, HarmonicInputIsNeverSnappedToTheKeySignature) {
    sheet->doAction(QString(SheetLabels::NATURAL_HARMONIC));
    EXPECT_EQ(listener.reports, QStringList{QStringLiteral("input 1")});
    EXPECT_EQ(sheet->getInputMode(), NoteOcc::HARMONIC);
    EXPECT_EQ(checkedSnaps(), std::vector<int>{6});
    EXPECT_EQ(sheet->getMouseResolution(), SheetMusic::MOUSE_HI_RES);
    EXPECT_FALSE(sheet->getSnapItems()[0]->isEnabled());
    EXPECT_TRUE(sheet->getNotesItems()[1]->isChecked());
    EXPECT_FALSE(sheet->getNotesItems()[0]->isChecked());
    // The pointer now finds harmonics: As3 (y 84) has none; A3 and B3 are as near, and the higher wins.
    EXPECT_EQ(textAt(0, 84), QStringLiteral("B3(59)(0)h"));

    // Back to fundamentals: the key-signature snap may be chosen again, the chromatic one stays.
    sheet->doAction(QString(SheetLabels::FUNDAMENTAL));
    EXPECT_TRUE(sheet->getSnapItems()[0]->isEnabled());
    EXPECT_EQ(checkedSnaps(), std::vector<int>{6});
    // A fixed-accidental snap survives the switch to harmonics.
    sheet->doAction(QString(SheetLabels::SNAP_FLAT));
    sheet->setInputMode(NoteOcc::HARMONIC);
    EXPECT_EQ(checkedSnaps(), std::vector<int>{4});
    EXPECT_EQ(listener.reports, (QStringList{QStringLiteral("input 1"), QStringLiteral("input 0")}));
}

TEST_F(SheetMusicTest, ChoosingTheInputTypeInUseKeepsItTickedAndStillReports) {
    sheet->getNotesItems()[0]->trigger(); // the menu unticks a ticked item before the command arrives
    EXPECT_TRUE(sheet->getNotesItems()[0]->isChecked());
    EXPECT_EQ(listener.reports, QStringList{QStringLiteral("input 0")});
}

TEST_F(SheetMusicTest, LockingAndSnappingPermissions) {
    sheet->lockNotes(NoteOcc::HARMONIC);
    EXPECT_EQ(sheet->getInputMode(), NoteOcc::HARMONIC);
    for (QAction* item : sheet->getNotesItems())
        EXPECT_FALSE(item->isEnabled());
    sheet->allowSnapping(false);
    for (QAction* item : sheet->getSnapItems())
        EXPECT_FALSE(item->isEnabled());
    sheet->allowSnapping(true);
    EXPECT_FALSE(sheet->getSnapItems()[0]->isEnabled()) << "harmonics are never snapped to the key";
    for (std::size_t i = 1; i < 7; ++i)
        EXPECT_TRUE(sheet->getSnapItems()[i]->isEnabled());
    sheet->unlockNotes();
    for (QAction* item : sheet->getNotesItems())
        EXPECT_TRUE(item->isEnabled());
}

TEST_F(SheetMusicTest, MouseReportsFollowTheNoteOnlyWhenItChanges) {
    const int e3 = yOf("E3"), f3 = yOf("F3");
    sheet->doMouseEnter(0, e3);
    sheet->doMouseMove(1, e3);  // same place: no report
    sheet->doMouseMove(8, e3);  // the next place of E3
    sheet->doMouseMove(8, f3);  // F3
    sheet->doMouseDrag(9, f3);  // same
    sheet->doMouseDrag(16, f3); // the third place of F3
    sheet->doMouseDown(16, f3, PressCode::PLACE);
    sheet->doMouseUp(16, f3);
    sheet->doMouseDown(17, f3, PressCode::SOUND);
    sheet->doMouseExit(500, 3); // leaving reports where the note was
    EXPECT_EQ(listener.reports, (QStringList{QStringLiteral("enter E3(52)(0)"), QStringLiteral("move E3(52)(1)"),
                                             QStringLiteral("move F3(53)(1)"), QStringLiteral("drag F3(53)(2)"),
                                             QStringLiteral("down 2 F3(53)(2)"), QStringLiteral("up F3(53)(2)"),
                                             QStringLiteral("down 1 F3(53)(2)"), QStringLiteral("exit F3(53)(2)")}));
    for (std::size_t i = 0; i < listener.zones.size(); ++i) {
        EXPECT_EQ(listener.zones[i], sheet.get());
        EXPECT_EQ(listener.occurrences[i], sheet->getMouseNoteOcc()) << "one mouse occurrence, rewritten in place";
    }
}

TEST_F(SheetMusicTest, PlacedNotesGoIntoTheCurrentGroupAndAreLaidOut) {
    NoteOcc c4 = occOf("C4"), e4 = occOf("E4", 1);
    sheet->addNoteOcc(&c4);
    sheet->addNoteOcc(&e4);
    ASSERT_EQ(group().notes.size(), 2u);
    const NotationNoteOcc& placed = *group().notes[1];
    EXPECT_NE(&placed, static_cast<const NoteOcc*>(&e4)) << "the staff keeps its own copy";
    EXPECT_TRUE(placed.equals(e4));
    EXPECT_EQ(placed.sp, 37);
    EXPECT_EQ(placed.x, sheet->getNoteOrigin().x());
    EXPECT_EQ(placed.y, yOf("E4"));
    EXPECT_TRUE(placed.positioned);

    // Deleting finds the note by pitch, spelling, occurrence and type.
    NoteOcc otherPlace = occOf("E4", 0), otherSpelling = occOf("Ff4", 1), same = occOf("E4", 1);
    sheet->deleteNoteOcc(&otherPlace);
    sheet->deleteNoteOcc(&otherSpelling);
    EXPECT_EQ(group().notes.size(), 2u);
    sheet->deleteNoteOcc(&same);
    ASSERT_EQ(group().notes.size(), 1u);
    EXPECT_TRUE(group().notes[0]->equals(c4));
}

TEST_F(SheetMusicTest, OccurrencesThatNameNoPlaceAreIgnored) {
    NoteOcc nowhere = occOf("C4", -1);
    NoteOcc c4 = occOf("C4");
    sheet->addNoteOcc(&c4);
    sheet->addNoteOcc(&nowhere);
    sheet->addNoteOcc(nullptr);
    sheet->setMouseNoteOcc(&nowhere);
    sheet->selectNoteOcc(&nowhere);
    NoteOcc* list[] = {&nowhere, nullptr};
    sheet->initAll(list, &nowhere);
    EXPECT_EQ(group().notes.size(), 1u);
    EXPECT_EQ(sheet->getMouseNNO(), nullptr);
    EXPECT_FALSE(group().notes[0]->getSelected());
}

TEST_F(SheetMusicTest, InitAllPlacesOnlyNotesWithinTheStaffsRange) {
    NoteOcc low = occOf("A1"), lowest = occOf("B1"), highest = occOf("C6"), high = occOf("D6"), mouse = occOf("G3");
    EXPECT_TRUE(sheet->notOnSheet(low));
    EXPECT_FALSE(sheet->notOnSheet(lowest));
    EXPECT_FALSE(sheet->notOnSheet(highest));
    EXPECT_TRUE(sheet->notOnSheet(high));
    NoteOcc* list[] = {&low, &lowest, &highest, &high};
    sheet->initAll(list, &mouse);
    EXPECT_EQ(group().notes.size(), 2u);
    ASSERT_NE(sheet->getMouseNNO(), nullptr);
    EXPECT_TRUE(sheet->getMouseNNO()->getItsAMouse());
    EXPECT_TRUE(sheet->getMouseNNO()->positioned);
}

TEST_F(SheetMusicTest, TheMouseNoteJoinsTheChordUnlessItIsOneOfItsNotes) {
    NoteOcc c4 = occOf("C4"), d4 = occOf("D4");
    sheet->addNoteOcc(&c4);
    sheet->setMouseNoteOcc(&d4);
    // Laid out together: a second, stem down, D4 right of the stem line and C4 left of it.
    const NotationNoteOcc& mouse = *sheet->getMouseNNO();
    EXPECT_TRUE(mouse.positioned);
    EXPECT_EQ(mouse.xoff, 0);
    EXPECT_EQ(group().notes[0]->xoff, -14);
    EXPECT_EQ(mouse.x - group().notes[0]->x, 14);

    NoteOcc alsoC4 = occOf("C4");
    sheet->modifyMouseNoteOcc(&alsoC4);
    EXPECT_FALSE(sheet->getMouseNNO()->positioned) << "the placed C4 already shows it";
    EXPECT_EQ(group().notes[0]->xoff, 0);

    sheet->clearMouseNoteOcc(&alsoC4);
    EXPECT_EQ(sheet->getMouseNNO(), nullptr);
}

TEST_F(SheetMusicTest, ClearAllLeavesOneEmptyGroupReadyForNotes) {
    NoteOcc c4 = occOf("C4"), g3 = occOf("G3");
    sheet->addNoteOcc(&c4);
    sheet->setMouseNoteOcc(&g3);
    sheet->addNoteGroup(0);
    sheet->clearAll();
    EXPECT_EQ(sheet->getMeasure(0)->getNumNoteGroups(), 1);
    EXPECT_TRUE(group().notes.empty());
    EXPECT_EQ(sheet->getMouseNNO(), nullptr);
    sheet->addNoteOcc(&g3);
    EXPECT_EQ(group().notes.size(), 1u);
}

TEST_F(SheetMusicTest, GroupsAreLaidOutLeftToRight) {
    NoteOcc c4 = occOf("C4"), cs4 = occOf("Cs4"), e4 = occOf("E4"), a4 = occOf("A4");
    sheet->addNoteOccToNoteGroup(&c4);
    sheet->addNoteOccToNoteGroup(&cs4);
    sheet->addNoteGroup(0);
    sheet->addNoteOccToNoteGroup(&e4);
    sheet->addNoteGroup(0);
    sheet->addNoteOccToNoteGroup(&a4);
    EXPECT_FALSE(group().notes[0]->positioned) << "nothing is laid out before it is asked for";
    sheet->positionAllNoteGroups(true);

    const Measure& measure = *sheet->getMeasure(0);
    ASSERT_EQ(measure.getNumNoteGroups(), 3);
    const NoteGroup &first = *measure.getNG(0), &second = *measure.getNG(1), &third = *measure.getNG(2);
    // C4 + Cs4: two heads side by side (28) after two signs (16), then 8 pixels of space.
    EXPECT_EQ(first.originX, sheet->getNoteOrigin().x());
    EXPECT_EQ(second.originX, first.originX + 16 + 28 + 8);
    EXPECT_EQ(third.originX, second.originX + 14 + 8);
    EXPECT_EQ(third.numHiLeg, 1);
    EXPECT_EQ(sheet->getMaxEverNextOriginX(), third.originX + 14 + 8);
    // Colours go to a note by group and position.
    EXPECT_FALSE(sheet->setNoteInNoteGroupColor(1, 0, Qt::red, true).isValid());
    EXPECT_EQ(sheet->setNoteInNoteGroupColor(1, 0, Qt::blue, false), QColor(Qt::red));
    EXPECT_FALSE(sheet->setNoteInNoteGroupColor(1, 1, Qt::red, true).isValid()) << "no such note";
    EXPECT_FALSE(sheet->setNoteInNoteGroupColor(5, 0, Qt::red, true).isValid()) << "no such group";
}

TEST_F(SheetMusicTest, SelectingMarksThePlacedNote) {
    NoteOcc c4 = occOf("C4"), e4 = occOf("E4");
    sheet->addNoteOcc(&c4);
    NoteOcc copy(c4);
    sheet->selectNoteOcc(&copy);
    EXPECT_TRUE(group().notes[0]->getSelected());
    sheet->selectNoteOcc(&e4); // not placed: nothing
    sheet->unSelectNoteOcc(&c4);
    EXPECT_FALSE(group().notes[0]->getSelected());
}

TEST_F(SheetMusicTest, TheSameWidthTwiceRedrawsOnce) {
    sheet->setSheetMusicWidth(SheetMusic::SHEET_LARGE_WIDTH);
    QImage& canvas = sheet->getCanvas()->buffer();
    canvas.setPixel(600, 5, qRgb(1, 2, 3));
    sheet->setSheetMusicWidth(SheetMusic::SHEET_LARGE_WIDTH);
    EXPECT_EQ(canvas.pixel(600, 5), qRgb(1, 2, 3)) << "nothing was repainted";
    sheet->setSheetMusicWidth(SheetMusic::SHEET_SMALL_WIDTH);
    EXPECT_NE(canvas.pixel(600, 5), qRgb(1, 2, 3));
}

} // namespace
