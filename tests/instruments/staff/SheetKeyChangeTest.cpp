// Choosing a key in the picker re-keys the staff: its signature, the signs of the notes on it, its snapping, and
// the scale the controller hears of.
#include "SheetTestSupport.h"

#include "instruments/staff/KeySigButton.h"
#include "instruments/staff/KeySigPickerFrame.h"
#include "instruments/staff/KeySigPickerPanel.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetCanvas.h"
#include "instruments/staff/SheetLabels.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

using namespace sheettest;

namespace {

// Drives a staff through its key picker and checks the model, the listener and the painted image
// after each choice. Every test starts with a new staff in C, where no note is signed by the key,
// so a changed sign, snap or pixel comes from the choice just made. Picker entries run from seven
// flats to seven sharps: entry 7 is C, and entry 9 is D with 9 - 7 = 2 sharps, F and C.
class SheetKeyChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        useProgramPictures();
        sheet = makeSheet(listener);
    }

    // Looks the note up afresh on each call and dereferences it unchecked, so a note must have
    // been added first.
    const NotationNoteOcc& placed() const { return *sheet->getCurrentNoteGroup()->getNNOAt(0); }

    void chooseDMajor() {
        sheet->showKeySigPicker();
        QTest::mouseClick(sheet->getKeySigPicker()->panel()->button(9), Qt::LeftButton);
    }

    // Declared before the staff that reports to it, so it is destroyed after it.
    RecordingListener listener;
    std::unique_ptr<SheetMusic> sheet;
};

TEST_F(SheetKeyChangeTest, ChooseKeySignatureTogglesThePicker) {
    ASSERT_TRUE(sheet->getChooseKeySigItem()->isEnabled());
    // Hiding returns false when no picker is showing, and true below when one was.
    EXPECT_FALSE(sheet->hideKeySigPicker());
    sheet->getChooseKeySigItem()->trigger();
    ASSERT_NE(sheet->getKeySigPicker(), nullptr);
    EXPECT_TRUE(sheet->getKeySigPicker()->isVisible());
    EXPECT_EQ(sheet->getKeySigPicker()->windowTitle(), QStringLiteral("Choose Key Signature"));
    EXPECT_EQ(sheet->getKeySigPicker()->panel()->size(), QSize(394, 237));
    sheet->getChooseKeySigItem()->trigger();
    EXPECT_FALSE(sheet->getKeySigPicker()->isVisible());
    sheet->showKeySigPicker();
    EXPECT_TRUE(sheet->hideKeySigPicker());
}

TEST_F(SheetKeyChangeTest, AnFSharpOnTheStaffLosesItsSignInDMajor) {
    NoteOcc fSharp = occOf("Fs4");
    sheet->addNoteOcc(&fSharp);
    ASSERT_TRUE(placed().showingAcc);
    chooseDMajor();
    EXPECT_FALSE(placed().showingAcc);
}

TEST_F(SheetKeyChangeTest, AnFOnTheStaffGainsANaturalInDMajor) {
    NoteOcc f = occOf("F4");
    sheet->addNoteOcc(&f);
    ASSERT_FALSE(placed().showingAcc);
    chooseDMajor();
    EXPECT_TRUE(placed().showingAcc);
}

TEST_F(SheetKeyChangeTest, DMajorFromThePickerReKeysSnappingAndTellsTheController) {
    chooseDMajor();
    EXPECT_EQ(sheet->getKeySignature().getNumAccsInKeySig(), 2);
    EXPECT_EQ(sheet->getScale().getNotesInScale().front()->getFn(), Note::D);
    // Stops the test here if nothing was reported, since last() and back() need a non-empty list.
    ASSERT_FALSE(listener.reports.isEmpty());
    EXPECT_EQ(listener.reports.last(), QStringLiteral("scale"));
    EXPECT_EQ(listener.zones.back(), static_cast<NoteZone*>(sheet.get()));

    // Snapping to the key signature at F's height now gives F#.
    sheet->doAction(QString(SheetLabels::SNAP_KEY_SIGNATURE));
    // The starting pitch is irrelevant: pointToNoteOcc overwrites it.
    NoteOcc at(Note(), 0, NoteOcc::REGULAR, false);
    sheet->pointToNoteOcc(sheet->getNoteOrigin().x(), yOf("F4"), at);
    EXPECT_EQ(at.Note::toString(), "Fs4(66)");
}

TEST_F(SheetKeyChangeTest, TheDrawnSignatureFollowsTheKey) {
    // A deep copy keeps this snapshot independent of later painting.
    const QImage before = sheet->getCanvas()->buffer().copy();
    sheet->showKeySigPicker();
    sheet->getKeySigPicker()->keyNameItem(9)->trigger();
    const QImage dMajor = sheet->getCanvas()->buffer().copy();
    EXPECT_TRUE(before != dMajor);
    // Back in C, the image must match exactly, so no trace of the two sharps may remain.
    sheet->getKeySigPicker()->keyNameItem(7)->trigger();
    EXPECT_TRUE(sheet->getCanvas()->buffer() == before);
}

} // namespace
