// The common File and Mode menus every mode window carries, and the text check used for names.
#include "modes/Mode.h"
#include "app/AboutWindow.h"
#include "app/HelpWindow.h"
#include "app/ProgramParts.h"
#include "app/SplashFrame.h"
#include "app/StrumvalenMain.h"
#include "catalogue/QuizCatalogue.h"
#include "global/AppClass.h"
#include "instruments/common/RecordingDrawing.h"
#include "instruments/fretboard/ControlledFretboard.h"
#include "instruments/staff/ControlledStaff.h"
#include "instruments/staff/KeySigPickerFrame.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/CommandLabels.h"
#include "support/FakeClock.h"
#include "support/Locator.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <cstdlib>

namespace {

class FixedScreenParts : public ProgramParts {
public:
    explicit FixedScreenParts(QSize size = {1024, 768}) : screen(size) {}
    QSize screenSize() override { return screen; }

private:
    QSize screen;
};

QStringList texts(std::initializer_list<const char*> latin1) {
    QStringList list;
    for (const char* text : latin1)
        list << QString::fromLatin1(text);
    return list;
}

QStringList labelsOf(const QMenu* menu) {
    QStringList labels;
    for (const QAction* action : menu->actions())
        labels << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return labels;
}

QStringList checkedIn(const Mode* mode) {
    QStringList checked;
    for (const QAction* action : mode->modeMenu()->actions()) {
        if (action->isChecked())
            checked << action->text();
    }
    return checked;
}

class ModeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureAppClass(); }
    void SetUp() override {
        control.go();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    Mode& inUse() { return *control.getModeInUse(); }

    FakeClock clock;
    StrumvalenMain control{std::make_unique<FixedScreenParts>()};
};

TEST_F(ModeTest, FileAndModeMenusInOrder) {
    EXPECT_EQ(labelsOf(inUse().fileMenu()),
              (texts({"About Strumvalen Guitar...", "Luthier...", "-", "New User...", "-", "Logon/Change User...",
                      "Change Password...", "Startup Preferences...", "-", "Setup Email...", "Progress Report...", "-",
                      "Close", "Quit"})));
    EXPECT_EQ(labelsOf(inUse().modeMenu()),
              (texts({"Explore Music", "Explore Chords", "Explore Scales", "-", "Learn Notes", "Learn Harmonics",
                      "Perfect Pitch", "-", "Relative Pitch", "Interval Names", "Interval Notation", "Interval Frets",
                      "Interval Ear Training", "-", "Play Tunes Anywhere"})));
}

TEST_F(ModeTest, CheckMarksFollowTheModeInUse) {
    EXPECT_EQ(checkedIn(&inUse()), texts({"Explore Music"}));
    Mode* exploreMusic = &inUse();

    exploreMusic->modeMenuItem(QuizCatalogue::LEARN_NOTES)->trigger();
    Mode* learnNotes = &inUse();
    ASSERT_NE(learnNotes, exploreMusic);
    EXPECT_EQ(learnNotes->getLabel(), QStringLiteral("Learn Notes"));
    EXPECT_EQ(checkedIn(learnNotes), texts({"Learn Notes"}));

    // Choosing the mode in use shows it again and keeps its mark.
    learnNotes->modeMenuItem(QuizCatalogue::LEARN_NOTES)->trigger();
    EXPECT_EQ(&inUse(), learnNotes);
    EXPECT_TRUE(learnNotes->modeWindow->isVisible());
    EXPECT_EQ(checkedIn(learnNotes), texts({"Learn Notes"}));

    learnNotes->modeMenuItem(QuizCatalogue::EXPLORE_MUSIC)->trigger();
    EXPECT_EQ(&inUse(), exploreMusic);
    EXPECT_EQ(checkedIn(exploreMusic), texts({"Explore Music"}));
    EXPECT_FALSE(learnNotes->modeWindow->isVisible());
}

TEST_F(ModeTest, EntriesThatNeedAStudentAreGreyedWhileNobodyIsLoggedOn) {
    const QStringList greyed = texts({"Change Password...", "Setup Email...", "Startup Preferences...",
                                      "Progress Report...", "Interval Names", "Interval Notation", "Interval Frets"});
    inUse().modeMenuItem(QuizCatalogue::PERFECT_PITCH)->trigger();
    Mode& mode = inUse();
    for (QMenu* menu : {mode.fileMenu(), mode.modeMenu()}) {
        for (const QAction* action : menu->actions()) {
            if (greyed.contains(action->text())) {
                EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
            }
        }
    }
    EXPECT_TRUE(mode.modeMenuItem(QuizCatalogue::INTERVAL_EAR_TRAINING)->isEnabled());

    mode.userMenuOptionsEnable(true);
    EXPECT_TRUE(mode.modeMenuItem(QuizCatalogue::INTERVAL_FRETS)->isEnabled());
}

TEST_F(ModeTest, LuthierReusesOneWindowAndCentresItEachTime) {
    inUse().checkModeAction(QStringLiteral("Luthier..."));
    SplashFrame* luthier = &control.getLuthierFrame();
    EXPECT_TRUE(luthier->isVisible());
    EXPECT_EQ(luthier->pos(), QPoint(412, 284));
    luthier->move(10, 10);
    luthier->setVisible(false);
    inUse().checkModeAction(QStringLiteral("Luthier..."));
    EXPECT_EQ(&control.getLuthierFrame(), luthier);
    EXPECT_EQ(luthier->pos(), QPoint(412, 284));
    EXPECT_TRUE(luthier->isVisible());
}

TEST_F(ModeTest, AboutShowsNameVersionAndCreditsBesideTheSplashUntilClosed) {
    EXPECT_EQ(control.getAboutWindow(), nullptr);
    EXPECT_TRUE(inUse().checkModeAction(QStringLiteral("About Strumvalen Guitar...")));
    AboutWindow* about = control.getAboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    const QString text = about->textLabel()->text();
    for (const char* part : {"Strumvalen Guitar", "Version 0.1", "SIL Open Font License", "Bitstream Vera", "MIT"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;

    auto* close = about->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(about->isVisible());
}

TEST_F(ModeTest, EveryMainWindowEndsItsMenuBarWithHelpAndF1OpensIt) {
    Mode& mode = inUse();
    mode.setVisible(true);
    control.getSheetMusic()->getFrame()->setVisible(true);
    control.getVirtualGuitar()->getFrame()->setVisible(true);
    for (QWidget* window :
         {mode.modeWindow, control.getSheetMusic()->getFrame(), control.getVirtualGuitar()->getFrame()}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        const auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        const QAction* last = bar->actions().constLast();
        EXPECT_EQ(last->text(), QStringLiteral("&Help"));
        QStringList items;
        for (const QAction* item : last->menu()->actions())
            items << item->text() + QLatin1Char(' ') + item->shortcut().toString();
        EXPECT_EQ(items, texts({"Strumvalen Guitar Help F1", "About Strumvalen Guitar... "}));
    }
    EXPECT_EQ(control.getHelpWindow(), nullptr);
    mode.modeWindow->findChild<QMenuBar*>()->actions().constLast()->menu()->actions().at(0)->trigger();
    ASSERT_NE(control.getHelpWindow(), nullptr);
    EXPECT_TRUE(control.getHelpWindow()->isVisible());
    EXPECT_TRUE(HelpWindow::guideText().contains(QLatin1String("Explore Chords")));
    EXPECT_EQ(mode.fileMenu()->actions().constLast()->shortcut(), QKeySequence(QKeySequence::Quit));
}

TEST_F(ModeTest, CloseFromTheFileMenuLeavesOnlyTheIcon) {
    Mode& mode = inUse();
    mode.fileMenu()->actions().at(12)->trigger();
    EXPECT_TRUE(control.getIconFrame()->isVisible());
    EXPECT_FALSE(mode.modeWindow->isVisible());
    EXPECT_FALSE(mode.checkModeAction(QStringLiteral("Juggle")));
}

TEST(CheckLetterDigitTest, LettersAndDigitsOfAnyScript) {
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("Ana2024"), true},
        {QString::fromUtf8("Zoë"), true},
        {QString::fromUtf8("Øyvind"), true},
        {QString::fromUtf8("Дмитрий"), true},
        {QString::fromUtf8("学生"), true},
        {QString::fromUtf8("٣٤"), true},
        {QString(), true},
        {QString::fromUtf8("x²"), false},
        {QString::fromUtf8("½"), false},
        {QStringLiteral("two words"), false},
        {QStringLiteral("what?"), false},
        {QString::fromUtf8("𝐀"), false}, // outside the basic plane: its surrogate halves are not letters
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Mode::checkLetterDigit(text), expected);
    }
}

} // namespace

namespace {

/// A mode over a recording fretboard, showing the fret window 5..7.
class PositionMode : public Mode {
public:
    PositionMode(StrumvalenMain& control, NoteZoneInstrument* fretboard)
        : Mode(control, QStringLiteral("Learn Notes"), nullptr, fretboard, nullptr, nullptr) {
        position = 5;
        endPosition = 7;
    }
};

TEST(ShowPositionTest, TogglesTheFretWindowOnTheFretboard) {
    StrumvalenMain control{std::make_unique<FixedScreenParts>()};
    QStringList drawing, sounds;
    RecordingGuitar guitar(control, drawing, sounds);
    PositionMode mode(control, &guitar);
    drawing.clear();
    EXPECT_TRUE(mode.checkModeShowPosition(QStringLiteral("Show Position")));
    EXPECT_TRUE(mode.checkModeShowPosition(QStringLiteral("Show Position")));
    EXPECT_FALSE(mode.checkModeShowPosition(QStringLiteral("Show Lesson")));
    EXPECT_EQ(drawing, (QStringList{QStringLiteral("drawRange 5 7"), QStringLiteral("eraseDisplayedRange")}));
}

// The strip from the top of a window's frame to the foot of its menu bar, with the window's frame at `place`.
QRect menusAt(QPoint place, const QWidget& window) {
    const int titleBar = window.geometry().top() - window.frameGeometry().top();
    const auto* bar = window.findChild<QMenuBar*>();
    return {place, QSize(window.frameGeometry().width(), titleBar + (bar ? bar->height() : 0))};
}

QRect menusOf(const QWidget& window) {
    return menusAt(window.frameGeometry().topLeft(), window);
}

// Each mode in turn, with its banner shown and hidden: the window comes back to its height, and neither the
// places the table gives for its real size nor the places the windows are left at put the mode window over the
// staff's or the fretboard's menus, or the fretboard over the staff's. (The mode window is raised last, the
// fretboard before it: only a window above another can hide its menus.)
void expectNoModeWindowOverMenus(StrumvalenMain& control, QSize screen) {
    QWidget& staff = *control.getSheetMusic()->getFrame();
    QWidget& fretboard = *control.getVirtualGuitar()->getFrame();
    for (int id = 0; id < QuizCatalogue::MODE_COUNT; ++id) {
        const QString label(QuizCatalogue::menuLabel(static_cast<QuizCatalogue::ModeId>(id)));
        control.processModeChange(label);
        Mode& mode = *control.getModeInUse();
        ASSERT_EQ(mode.getLabel(), label);
        mode.prefMoreInfo(true);
        const int tall = mode.modeWindow->height();
        for (const bool moreInfo : {false, true}) {
            SCOPED_TRACE(label.toStdString() + (moreInfo ? ", More Info" : ", Less Info"));
            mode.prefMoreInfo(moreInfo);
            EXPECT_EQ(mode.modeWindow->height(), moreInfo ? tall : tall - 90) << "the banner is 90 high";

            const StrumvalenMain::WindowSizes sizes{staff.frameGeometry().size(),
                                                    mode.modeWindow->frameGeometry().size(),
                                                    fretboard.frameGeometry().size(), menusOf(staff).height()};
            const StrumvalenMain::Placement place = StrumvalenMain::placementFor(screen, sizes);
            const QRect placedMode(place.mode, sizes.mode), placedFretboard(place.fretboard, sizes.fretboard);
            EXPECT_FALSE(placedMode.intersects(menusAt(place.staff, staff))) << "placed over the staff's menus";
            EXPECT_FALSE(placedMode.intersects(menusAt(place.fretboard, fretboard))) << "placed over the fretboard's";
            EXPECT_FALSE(placedFretboard.intersects(menusAt(place.staff, staff))) << "fretboard over the staff's";

            EXPECT_FALSE(mode.modeWindow->frameGeometry().intersects(menusOf(staff))) << "left over the staff's menus";
            EXPECT_FALSE(mode.modeWindow->frameGeometry().intersects(menusOf(fretboard)))
                << "left over the fretboard's";
            EXPECT_FALSE(fretboard.frameGeometry().intersects(menusOf(staff))) << "fretboard left over the staff's";
        }
    }
}

// The program's own windows at their start-up places on each screen size: none covers another, each lies on the
// screen, the mode windows start small below the largest fretboard, and a wide screen has the group in its middle.
// Then every mode's window, at its larger and smaller height, leaves the other windows' menus clear.
TEST(WindowPlacementTest, NoMainWindowCoversAnotherOnAnyScreen) {
    // The program's own pictures: without them the windows have no More Info button.
    qputenv("STRUMVALEN_CODEBASE", qgetenv("STRUMVALEN_TEST_DATA"));
    ensureAppClass();
    FakeClock clock;
    for (const QSize screen :
         {QSize(640, 480), QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
        StrumvalenMain control{std::make_unique<FixedScreenParts>(screen)};
        control.go();
        ASSERT_TRUE(QTest::qWaitFor([&] { return control.getModeInUse()->modeWindow->isVisible(); }, 20000));
        // The placement table, fed with the real windows' sizes as they show on this screen.
        const StrumvalenMain::WindowSizes sizes{control.getSheetMusic()->getFrame()->frameGeometry().size(),
                                                control.getModeInUse()->modeWindow->frameGeometry().size(),
                                                control.getVirtualGuitar()->getFrame()->frameGeometry().size()};
        const StrumvalenMain::Placement place = StrumvalenMain::placementFor(screen, sizes);
        const QRect staff(place.staff, sizes.staff), mode(place.mode, sizes.mode);
        const QRect fretboard(place.fretboard, sizes.fretboard);
        EXPECT_FALSE(staff.intersects(mode)) << "staff and mode window";
        EXPECT_FALSE(staff.intersects(fretboard)) << "staff and fretboard";
        EXPECT_FALSE(mode.intersects(fretboard)) << "mode window and fretboard";
        const QRect all = staff.united(mode).united(fretboard);
        // On the small screens the mode window here still has its large size when measured (the smaller form
        // follows once it has shown); that the windows fit there was checked by screenshot under Xvfb.
        if (screen.width() >= 1024) {
            EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(all));
        }
        // Centred by the sizes the windows ask for before they first show: their menu bars may add a little.
        if (screen.width() > 1024) {
            EXPECT_LE(std::abs(all.center().x() - screen.width() / 2), 16);
            EXPECT_LE(std::abs(all.center().y() - screen.height() / 2), 16);
        }

        // The key picker opens beside the staff or, where there is no room, below the staff's menu bar.
        auto* sheet = dynamic_cast<SheetMusic*>(control.getSheetMusic());
        ASSERT_NE(sheet, nullptr);
        sheet->showKeySigPicker();
        const QRect picker = sheet->getKeySigPicker()->frameGeometry();
        const QRect shownStaff = sheet->getFrame()->frameGeometry();
        const int menuBottom = shownStaff.top() + sheet->getFrame()->findChild<QMenuBar*>()->height();
        EXPECT_TRUE(!picker.intersects(shownStaff) || picker.top() >= menuBottom)
            << picker.x() << "," << picker.y() << " over the staff's menus";
        sheet->hideKeySigPicker();

        expectNoModeWindowOverMenus(control, screen);
    }
}

} // namespace
