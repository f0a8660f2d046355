// The fretboard's window on the offscreen platform: its title, menus and fixed size, the size changes through its
// Size menu, the mouse events that reach the controller from clicks at computed places, and its close control.
#include "FretboardBoard.h"

#include "instruments/fretboard/FretboardLabels.h"
#include "instruments/fretboard/GuitarFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace {

QStringList lines(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// Triggers the entry with this exact text in whichever menu holds it. Submenus are not searched,
// and an unknown label does nothing, so the caller's own checks must notice that. Every entry of
// the menu bar has to own a menu.
void choose(GuitarFrame& frame, QLatin1String label) {
    for (QAction* menu : frame.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == label)
                item->trigger();
}

class FretboardWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.show();
        // Fatal, so no test body runs with a window that was not yet laid out; geometry and mouse
        // positions depend on that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    QPoint spot(int string, int fret) const { return board.drawing->getRegSpot(string, fret); }

    // Must stay ahead of the two references: members are initialised in the order they are
    // declared, and both are taken from the board's drawing.
    FretboardBoard board;
    GuitarFrame& frame = board.drawing->getFrame();
    GuitarCanvas& canvas = board.drawing->getCanvas();
};

TEST_F(FretboardWindowTest, TheMenusSitAboveTheCanvasInAWindowOfFixedSize) {
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Strumvalen Guitar"));
    QStringList menus;
    for (QAction* menu : frame.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, lines({"&Notes", "&Mouse", "&Size", "H&and", "S&ound", "&Help"}));

    // The bar's height depends on style and font, so it is measured and the other sizes are
    // derived from it.
    const int barHeight = frame.menuBar()->height();
    EXPECT_GT(barHeight, 10);
    EXPECT_EQ(canvas.geometry(), QRect(0, barHeight, 1000, 230));
    EXPECT_EQ(frame.size(), QSize(1000, barHeight + 230));
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize()) << "not resizable";

    frame.hide();
    frame.show();
    EXPECT_EQ(frame.size(), QSize(1000, barHeight + 230)) << "showing again keeps the size";
}

TEST_F(FretboardWindowTest, SizeChangesResizeTheWindowAndCentreItAcrossTheScreen) {
    // Starts away from the centre: a size change may move the window sideways, but its y of 70
    // must stay.
    frame.move(40, 70);
    const int barHeight = frame.menuBar()->height();
    const int screenWidth = frame.screen()->geometry().width();
    const struct {
        QLatin1String label;
        QSize canvasSize;
    } steps[] = {{FretboardLabels::SMALL, {600, 138}},
                 {FretboardLabels::MEDIUM, {800, 184}},
                 {FretboardLabels::LARGE, {1000, 230}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(QString(step.label).toStdString());
        choose(frame, step.label);
        EXPECT_EQ(canvas.size(), step.canvasSize);
        EXPECT_EQ(canvas.buffer().size(), step.canvasSize);
        EXPECT_EQ(frame.size(), step.canvasSize + QSize(0, barHeight));
        EXPECT_EQ(frame.getDim(), frame.size());
        // Centred by the outer frame, borders included: on a screen 1600 wide, a frame of 600 goes
        // to x = 500.
        EXPECT_EQ(frame.pos(), QPoint((screenWidth - frame.frameGeometry().width()) / 2, 70));
        EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
    }
}

TEST_F(FretboardWindowTest, PressesReachTheControllerWithTheirPressCodes) {
    // Shift or the right button gives code 2, anything else code 1. The last number of a report
    // counts the places of that pitch on earlier strings: D4 on string 3 also lies on string 1 at
    // fret 3 and string 2 at fret 7, so it is 2.
    const struct {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int string, fret;
        const char* down;
    } presses[] = {
        {"plain press", Qt::LeftButton, Qt::NoModifier, 0, 0, "down 1 E4(64)(0)"},
        {"Shift press", Qt::LeftButton, Qt::ShiftModifier, 2, 5, "down 2 C4(60)(1)"},
        {"right button", Qt::RightButton, Qt::NoModifier, 5, 3, "down 2 G2(43)(0)"},
        {"Shift and the right button", Qt::RightButton, Qt::ShiftModifier, 1, 18, "down 2 F5(77)(1)"},
        {"other modifiers do not place", Qt::LeftButton, Qt::ControlModifier, 3, 12, "down 1 D4(62)(2)"},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        // Each press is judged alone, without the reports of the one before.
        board.listener->reports.clear();
        const QPoint at = spot(press.string, press.fret);
        QTest::mouseClick(&canvas, press.button, press.modifiers, at);
        // The release reports the same place without a code: splitting at blanks and keeping
        // everything from field 2 turns "down 2 C4(60)(1)" into "up C4(60)(1)".
        const QString up = QStringLiteral("up ") + QString::fromLatin1(press.down).section(QLatin1Char(' '), 2);
        EXPECT_EQ(board.listener->reports, QStringList({QString::fromLatin1(press.down), up}))
            << "one press and one release, nothing for the click";
    }
}

TEST_F(FretboardWindowTest, MovesDragsEnteringAndLeavingReachTheController) {
    QTest::mouseMove(&canvas, spot(4, 2)); // the pointer comes in from outside: it enters, and has not moved yet
    QTest::mouseMove(&canvas, spot(4, 3));
    QTest::mousePress(&canvas, Qt::LeftButton, {}, spot(4, 3));
    // The button is still held, so this same kind of event must arrive as a drag, not a move.
    QTest::mouseMove(&canvas, spot(3, 3));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, spot(3, 3));
    // Sent by hand. A Leave event carries no position, so the exit report names the last place the
    // mouse was on, F3.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&canvas, &leave);
    EXPECT_EQ(board.listener->reports, lines({"enter B2(47)(0)", "move C3(48)(0)", "down 1 C3(48)(0)", "drag F3(53)(0)",
                                              "up F3(53)(0)", "exit F3(53)(0)"}));
}

TEST_F(FretboardWindowTest, ClosingTheWindowIsQuit) {
    // The close is refused and passed on as the command Quit instead, which is why the window is
    // still visible afterwards.
    EXPECT_FALSE(frame.close()) << "the controller decides";
    EXPECT_EQ(board.commands, QStringList{QStringLiteral("Quit")});
    EXPECT_TRUE(frame.isVisible());
}

} // namespace
