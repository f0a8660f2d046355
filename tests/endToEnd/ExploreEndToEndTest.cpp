// Exploring notes as a student does, with the pointer and the mouse buttons through the X server: the note
// under the pointer on the fretboard shows on the staff and by name in the mode window, a press sounds it, and
// Shift-presses build a chord that both instruments show.
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "global/sound/SoundFixtures.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/Mode.h"
#include "modes/NoteCanvas.h"
#include "support/PitchMeter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

namespace {

class ExploreEndToEndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        program = std::make_unique<RunningProgram>();
        ASSERT_TRUE(program->waitForMainWindows());
    }
    static void TearDownTestSuite() { program.reset(); }

    /// Moves the pointer onto a place and waits until the staff shows that place's note as its mouse note.
    static bool pointAt(int string, int fret) {
        const NoteOcc expected = program->noteAt(string, fret);
        return XInput::moveTo(program->screenPointOf(string, fret)) &&
               QTest::qWaitFor(
                   [&] {
                       const NoteOcc* shown = staffMouse();
                       return shown && shown->getAn() == expected.getAn();
                   },
                   3000);
    }

    /// The note the staff shows at the pointer's pitch; null when it shows none.
    static const NoteOcc* staffMouse() { return program->staff().getMouseNNO(); }

    /// What the mode window's note name shows, against a name canvas showing `note`.
    static bool namesNote(const Note& note) {
        const NoteCanvas* shown = program->mode().modeWindow->findChild<NoteCanvas*>();
        NoteCanvas reference(shown->width(), shown->height());
        reference.setMouseNoteOcc(note);
        return shown->buffer() == reference.buffer();
    }

    static inline std::unique_ptr<RunningProgram> program;
};

TEST_F(ExploreEndToEndTest, PointerOnAFretboardPlaceShowsItsNoteOnTheStaffAndItsName) {
    struct Place {
        int string;
        int fret;
        int an;
    };
    for (const Place place : {Place{0, 0, 64}, Place{1, 1, 60}, Place{5, 3, 43}, Place{2, 6, 61}, Place{3, 12, 62}}) {
        SCOPED_TRACE(testing::Message() << "string " << place.string << " fret " << place.fret);
        ASSERT_EQ(program->noteAt(place.string, place.fret).getAn(), place.an) << "the place's own note";
        ASSERT_TRUE(pointAt(place.string, place.fret)) << "the staff did not follow the pointer";
        const NoteOcc onStaff(*staffMouse());
        EXPECT_EQ(onStaff.getFn(), program->noteAt(place.string, place.fret).getFn()) << "spelled as the fretboard";
        EXPECT_TRUE(QTest::qWaitFor([&] { return namesNote(onStaff); }, 2000)) << "the mode window names the note";
    }
}

TEST_F(ExploreEndToEndTest, APressSoundsTheNoteUnderThePointer) {
    ASSERT_TRUE(pointAt(1, 1)); // C4
    const std::size_t pressedAt = program->framesRendered();
    ASSERT_TRUE(XInput::press());
    QTest::qWait(700);
    const std::size_t releasedAt = program->framesRendered();
    ASSERT_TRUE(XInput::release());
    QTest::qWait(300);

    // How soon it sounds is measured by the press-to-sound benchmark; here it must sound while held.
    const std::vector<float> played = program->recording();
    const std::ptrdiff_t onset = firstAbove(played, 0.02f, pressedAt);
    ASSERT_GE(onset, 0) << "nothing sounded after the press";
    EXPECT_LT(onset, static_cast<std::ptrdiff_t>(releasedAt)) << "the note did not sound while held";
    const int rate = program->rate();
    const double hz = PitchMeter(played, static_cast<std::size_t>(onset) + rate / 10, rate).fundamentalHz();
    EXPECT_NEAR(1200.0 * std::log2(hz / 261.63), 0.0, 25.0) << hz << " Hz";
}

TEST_F(ExploreEndToEndTest, ShiftPressesOnTwoStringsLeaveTheChordOnBothInstruments) {
    ASSERT_TRUE(XInput::keyDown(QStringLiteral("shift")));
    ASSERT_TRUE(pointAt(4, 3)); // C3
    ASSERT_TRUE(XInput::click());
    ASSERT_TRUE(pointAt(2, 2)); // A3
    ASSERT_TRUE(XInput::click());
    ASSERT_TRUE(XInput::keyUp(QStringLiteral("shift")));
    ASSERT_TRUE(pointAt(0, 10)); // away from both strings

    ASSERT_TRUE(QTest::qWaitFor([] { return program->guitar().getPlacedNotes().size() == 2; }, 3000));
    std::vector<int> strings;
    for (const GuitarNoteOcc* placed : program->guitar().getPlacedNotes())
        strings.push_back(placed->getString());
    EXPECT_EQ(strings, (std::vector<int>{2, 4}));
    const NoteGroup* group = program->staff().getCurrentNoteGroup();
    ASSERT_EQ(group->getNumberNotes(), 2);
    std::vector<int> ans{group->getNNOAt(0)->getAn(), group->getNNOAt(1)->getAn()};
    std::sort(ans.begin(), ans.end());
    EXPECT_EQ(ans, (std::vector<int>{48, 57}));
}

} // namespace
