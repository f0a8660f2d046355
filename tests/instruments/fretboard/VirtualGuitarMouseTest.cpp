// Scripted mouse actions on the fretboard: what reaches the controller, what reaches the drawing, and the road
// through the real controller to the mode in use.
#include "instruments/common/RecordingDrawing.h"

#include "app/StrumvalenMain.h"
#include "instruments/fretboard/FretboardLabels.h"
#include "modes/RecordingParts.h"
#include "support/FakeClock.h"
#include "support/Locator.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

namespace {

class VirtualGuitarMouseTest : public ::testing::Test {
protected:
    RecordingListener listener;
    QStringList drawing;
    QStringList sounds;
    RecordingGuitar guitar{listener, drawing, sounds};
};

// The stand-in drawing reads canvas x as the string and y as the fret, so (4, 7) is string 4, fret 7.
TEST_F(VirtualGuitarMouseTest, ReportsFollowTheMouseOnlyWhenThePlaceChanges) {
    guitar.doMouseEnter(3, 2);
    guitar.doMouseMove(3, 2);
    guitar.doMouseMove(4, 7);
    guitar.doMouseDrag(4, 7);
    guitar.doMouseDown(4, 7, PressCode::PLACE);
    guitar.doMouseDrag(5, 12);
    guitar.doMouseDrag(5, 12);
    guitar.doMouseUp(5, 12);
    guitar.doMouseExit(9, 9);
    guitar.doMouseDown(0, 0, PressCode::SOUND);
    guitar.doMouseUp(0, 0);

    // E3 on string 3 is occurrence 0: strings 0..2 never reach it; on string 4 string 3 comes first.
    EXPECT_EQ(listener.reports, lines({"enter E3(52)(0)", "move E3(52)(1)", "down 2 E3(52)(1)", "drag E3(52)(2)",
                                       "up E3(52)(2)", "exit E3(52)(2)", "down 1 E4(64)(0)", "up E4(64)(0)"}));
    // The fretboard itself draws nothing for the mouse: only the hit test reaches the drawing, and not on exit.
    EXPECT_EQ(drawing,
              lines({"hit 3,2 type 0", "hit 3,2 type 0", "hit 4,7 type 0", "hit 4,7 type 0", "hit 4,7 type 0",
                     "hit 5,12 type 0", "hit 5,12 type 0", "hit 5,12 type 0", "hit 0,0 type 0", "hit 0,0 type 0"}));
    for (std::size_t i = 0; i < listener.zones.size(); ++i) {
        EXPECT_EQ(listener.zones[i], &guitar);
        EXPECT_EQ(listener.occurrences[i], guitar.getMouseNoteOcc()) << "one mouse occurrence, rewritten in place";
    }
}

TEST_F(VirtualGuitarMouseTest, HarmonicInputPicksTheTablesPlaces) {
    for (QAction* item : guitar.getMenus()[0]->actions()) {
        if (item->text() == FretboardLabels::NATURAL_HARMONIC)
            item->trigger();
    }
    guitar.doMouseMove(1, 2);
    guitar.doMouseMove(2, 4);
    guitar.doMouseDown(2, 4, PressCode::SOUND);
    guitar.doMouseMove(0, 9); // past the last harmonic: the last one
    EXPECT_EQ(listener.reports,
              lines({"input 1", "move B4(71)(2)h", "move B4(71)(4)h", "down 1 B4(71)(4)h", "move B4(71)(1)h"}));
    EXPECT_EQ(drawing.filter(QStringLiteral("hit")).first(), QStringLiteral("hit 1,2 type 1"));
}

/// A controller that acts as a simple mode would: the marker follows the mouse, a press sounds the note, a
/// placing press places it.
class ExploringListener : public RecordingListener {
public:
    void processMove(NoteZone* zone, NoteOcc* occ) override {
        RecordingListener::processMove(zone, occ);
        zone->modifyMouseNoteOcc(occ);
    }
    void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) override {
        RecordingListener::processDown(zone, occ, pressCode);
        if (pressCode == PressCode::PLACE)
            zone->addNoteOcc(occ);
        else
            zone->playNoteOcc(occ);
    }
};

TEST(VirtualGuitarModeTest, AModeDrivesTheDrawingThroughTheZone) {
    ExploringListener mode;
    QStringList drawing;
    QStringList sounds;
    RecordingGuitar guitar(mode, drawing, sounds);

    guitar.doMouseMove(2, 5);
    guitar.doMouseDown(2, 5, PressCode::PLACE);
    guitar.doMouseMove(1, 1);
    guitar.setMouseEquiv(false);
    guitar.doMouseMove(3, 10);
    guitar.doMouseDown(3, 10, PressCode::SOUND);

    EXPECT_EQ(mode.reports,
              lines({"move C4(60)(1)", "down 2 C4(60)(1)", "move C4(60)(0)", "move C4(60)(2)", "down 1 C4(60)(2)"}));
    EXPECT_EQ(drawing.filter(QRegularExpression(QStringLiteral("^(?!hit)"))),
              lines({"drawMouse C4(60)(1)[1.0/1]", "drawMouse C4(60)(1)[5.0/2]S", "drawMouse C4(60)(1)[10.0/3]",
                     "drawMouse C4(60)(1)[15.0/4]", "draw C4(60)(1)[5.0/2]",
                     // the move to string 1: the marker's own place changes, the placed note is drawn again on top
                     "eraseMouse C4(60)(1)[1.0/1]", "eraseMouse C4(60)(1)[5.0/2]S", "eraseMouse C4(60)(1)[10.0/3]",
                     "eraseMouse C4(60)(1)[15.0/4]", "draw C4(60)(1)[5.0/2]", "drawMouse C4(60)(0)[1.0/1]S",
                     "drawMouse C4(60)(0)[5.0/2]", "drawMouse C4(60)(0)[10.0/3]", "drawMouse C4(60)(0)[15.0/4]",
                     // only the mouse place from here on
                     "eraseMouse C4(60)(0)[1.0/1]S", "eraseMouse C4(60)(0)[5.0/2]", "eraseMouse C4(60)(0)[10.0/3]",
                     "eraseMouse C4(60)(0)[15.0/4]", "draw C4(60)(1)[5.0/2]", "drawMouse C4(60)(2)[10.0/3]S"}));
    EXPECT_EQ(sounds, lines({"load samples/Melkin/S460.au", "play S460"}));
}

TEST(VirtualGuitarControllerTest, ReportsReachTheModeInUseOnceInputIsAllowed) {
    ensureAppClass();
    FakeClock clock;
    CallLog log;
    StrumvalenMain control(std::make_unique<RecordingParts>(log, QSize(1024, 768)));
    control.go();
    QStringList drawing;
    QStringList sounds;
    RecordingGuitar guitar(control, drawing, sounds);
    log.calls.clear();

    guitar.doMouseDown(0, 0, PressCode::PLACE);
    EXPECT_TRUE(log.calls.isEmpty()) << "held back before the log-on";
    control.allowNoteEvents();
    guitar.doMouseEnter(0, 0);
    guitar.doMouseMove(1, 0);
    guitar.doMouseDown(1, 0, PressCode::PLACE);
    guitar.doMouseUp(1, 0);
    guitar.doMouseExit(1, 0);
    guitar.doAction(FretboardLabels::NATURAL_HARMONIC);
    EXPECT_EQ(log.calls, lines({"Explore Music: enter", "Explore Music: move", "Explore Music: down 2",
                                "Explore Music: up", "Explore Music: exit", "Explore Music: input 1"}));
}

} // namespace
