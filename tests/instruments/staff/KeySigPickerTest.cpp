// The key-signature picker: buttons, ticks and random choices stay in step, and every choice reaches the sheet.
#include "instruments/common/MusicDrawing.h"
#include "instruments/staff/KeySigButton.h"
#include "instruments/staff/KeySigPickerFrame.h"
#include "instruments/staff/KeySigPickerPanel.h"
#include "theory/Clef.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <set>

namespace {

/// Receives the picker's commands.
struct RecordingSheet : DoActionIF {
    // Kept in order of arrival with repeats, so a test can tell one notification from two.
    QStringList commands;
    void doAction(const QString& command) override { commands << command; }
};

/// Measures a signature as the glyph font does (8 per sharp, 7 per flat) and remembers where it was drawn.
struct RecordingDrawing : MusicDrawing {
    // Holds only the latest signature drawn; each draw replaces the points of the one before.
    std::vector<QPoint> lastPoints;
    void draw(QPainter&, const Clef&, const QPoint&) override {}
    void draw(QPainter&, const Staff&, const QPoint&) override {}
    void draw(QPainter&, const KeySignature&, std::span<const QPoint> points) override {
        // A span does not own its points, so they are copied to remain readable after the call.
        lastPoints.assign(points.begin(), points.end());
    }
    void draw(QPainter&, const TimeSignature&, const QPoint&) override {}
    void draw(QPainter&, const NotationNoteOcc&, bool, bool) override {}
    void erase(QPainter&, const Clef&, const QPoint&) override {}
    void erase(QPainter&, const Staff&, const QPoint&) override {}
    void erase(QPainter&, const KeySignature&, std::span<const QPoint>) override {}
    void erase(QPainter&, const TimeSignature&, const QPoint&) override {}
    void erase(QPainter&, const NotationNoteOcc&, bool, bool) override {}
    int getWidth(const Clef&) const override { return 0; }
    int getWidth(const Staff&) const override { return 0; }
    int getWidth(const KeySignature& k) const override {
        // Seven sharps give 7 * 8 = 56 and one flat gives 7, the widths the point tests pass in.
        // With no signs the result is 0 whichever factor is picked.
        const int count = static_cast<int>(k.getNotesInKeySig().size());
        return count * (k.isKeySharp() ? 8 : 7);
    }
    int getWidth(const TimeSignature&) const override { return 0; }
    int getWidth(const NotationNoteOcc&, bool, bool) const override { return 0; }
    int getHiSP(int) const override { return 0; }
    int getLoSP(int) const override { return 0; }
    void setWidth(const Staff&, int) override {}
};

class KeySigPickerTest : public ::testing::Test {
protected:
    /// The indexes of the pressed buttons and of the ticked items.
    std::pair<std::vector<int>, std::vector<int>> chosen() const {
        std::vector<int> pressed, ticked;
        // Both lists run over the fifteen keys, from seven flats at index 0 to seven sharps at 14,
        // so the index is the signed number of accidentals plus 7. Lists rather than single
        // indexes make a missing or doubled choice visible.
        for (int i = 0; i < 15; ++i) {
            if (picker.panel()->button(i)->getState())
                pressed.push_back(i);
            if (picker.keyNameItem(i)->isChecked())
                ticked.push_back(i);
        }
        return {pressed, ticked};
    }

    // The sheet and the drawing must stay declared before the picker: members are built in this
    // order, and the picker's constructor is handed both.
    RecordingSheet sheet;
    RecordingDrawing drawing;
    KeySigPickerFrame picker{drawing, sheet, QStringLiteral("Choose Key Signature"), 394, 237};
};

TEST_F(KeySigPickerTest, StartsInCMajor) {
    EXPECT_EQ(picker.getKeySignature().getNumAccsInKeySig(), 0);
    EXPECT_EQ(picker.getScale().getNotesInScale().front()->getFn(), Note::C);
    EXPECT_EQ(chosen(), (std::pair<std::vector<int>, std::vector<int>>{{7}, {7}}));
    // Setting up the first key is not a choice, so the sheet hears nothing.
    EXPECT_TRUE(sheet.commands.isEmpty());
}

TEST_F(KeySigPickerTest, PressingAButtonChoosesItsKeyEverywhere) {
    QTest::mouseClick(picker.panel()->button(4), Qt::LeftButton);
    // Button 4 is 4 - 7 = -3, three flats. The sheet gets one general command from the picker, not
    // the button's own label.
    EXPECT_EQ(picker.getKeySignature().getNumAccsInKeySig(), -3);
    EXPECT_EQ(chosen(), (std::pair<std::vector<int>, std::vector<int>>{{4}, {4}}));
    EXPECT_EQ(sheet.commands, QStringList{QStringLiteral("doKeySigChange")});
}

TEST_F(KeySigPickerTest, TheTickedItemStaysTickedWhenChosenAgain) {
    picker.keyNameItem(9)->trigger();
    // Triggering a ticked checkable action would by itself untick it, so the second trigger checks
    // that the picker keeps the tick. It also counts as a choice and sends a second command.
    picker.keyNameItem(9)->trigger();
    EXPECT_EQ(chosen(), (std::pair<std::vector<int>, std::vector<int>>{{9}, {9}}));
    EXPECT_EQ(picker.getKeySignature().getNumAccsInKeySig(), 2);
    EXPECT_EQ(sheet.commands.size(), 2);
}

TEST_F(KeySigPickerTest, AnUnknownNameChangesNothingButStillReachesTheSheet) {
    picker.doAction(QStringLiteral("H Major"));
    EXPECT_EQ(chosen(), (std::pair<std::vector<int>, std::vector<int>>{{7}, {7}}));
    EXPECT_EQ(sheet.commands, QStringList{QStringLiteral("doKeySigChange")});
}

TEST_F(KeySigPickerTest, MakeMeGuessNeverRepeatsItsLastChoice) {
    // A fixed seed makes every run draw the same sequence, so a failure can be repeated.
    picker.seedRandom(20261215);
    std::set<int> seen;
    // No key has index -1, so the first choice cannot count as a repeat.
    int previous = -1;
    for (int i = 0; i < 300; ++i) {
        picker.guessItem()->trigger();
        const int index = picker.panel()->currentKeyIndex;
        // Stops the test at the first repeat, since the later rounds would add nothing.
        ASSERT_NE(index, previous) << "choice " << i;
        EXPECT_EQ(chosen(), (std::pair<std::vector<int>, std::vector<int>>{{index}, {index}}));
        seen.insert(index);
        previous = index;
    }
    // All fifteen keys must turn up, so avoiding the last choice may not shut any key out for
    // good.
    EXPECT_EQ(seen.size(), 15u);
}

TEST(KeySigButtonTest, SignaturePointsOnTheLittleStaff) {
    const KeySignature sevenSharps(KeySignature::keyCs);
    const std::vector<QPoint> sharps = KeySigButton::keySigPoints(sevenSharps, 56, 72);
    // The x values go up by 8, which is 56 shared among seven signs. One staff step is 4 pixels: F
    // sits on the top line at 20, and C, three steps lower, at 20 + 3 * 4 = 32.
    const std::vector<QPoint> expectedSharps{{8, 20}, {16, 32}, {24, 16}, {32, 28}, {40, 40}, {48, 24}, {56, 36}};
    EXPECT_EQ(sharps, expectedSharps);

    const KeySignature oneFlat(KeySignature::keyF);
    // A lone B flat starts at the same x of 8, so a short signature is not centred; its y of 36 is
    // the middle line.
    EXPECT_EQ(KeySigButton::keySigPoints(oneFlat, 7, 72), std::vector<QPoint>{QPoint(8, 36)});
    EXPECT_TRUE(KeySigButton::keySigPoints(KeySignature(KeySignature::keyC), 0, 72).empty());
}

TEST(KeySigButtonTest, DrawsItsSignatureThroughTheSheetAndLooksPressedWhenSet) {
    RecordingSheet sheet;
    RecordingDrawing drawing;
    KeySigButton button(drawing, sheet, QStringLiteral("G Major...or...e minor"), KeySignature(KeySignature::keyG),
                        false, {72, 72});
    // The constructor has already drawn the signature, before the button is shown or clicked.
    EXPECT_EQ(drawing.lastPoints, std::vector<QPoint>{QPoint(8, 20)});
    EXPECT_EQ(button.buffer().pixelColor(10, 10), QColor(255, 255, 255));
    EXPECT_EQ(button.buffer().pixelColor(70, 70), QColor(80, 80, 80));
    // The five staff lines, 8 pixels apart. The recording drawing paints nothing, so this black
    // comes from the button itself.
    for (int y : {52, 44, 36, 28, 20})
        EXPECT_EQ(button.buffer().pixelColor(30, y), QColor(0, 0, 0)) << y;

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.getState());
    EXPECT_EQ(button.buffer().pixelColor(10, 10), QColor(200, 200, 200));
    // Pressing moves the dark edge from the bottom right to the top left.
    EXPECT_EQ(button.buffer().pixelColor(1, 1), QColor(80, 80, 80));
    // A button on its own sends its label; turning that into a key change is left to the picker.
    EXPECT_EQ(sheet.commands, QStringList{QStringLiteral("G Major...or...e minor")});
}

} // namespace
