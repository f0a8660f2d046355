// The common File and Mode menus every mode window carries, and the text check used for names.
#include "operationModes/Mode.h"
#include "global/AppClass.h"
#include "noteZone/RecordingDrawing.h"
#include "operationModes/ProgramParts.h"
#include "operationModes/SplashFrame.h"
#include "operationModes/StrumvalenMain.h"
#include "support/FakeClock.h"
#include "support/Locator.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace {

// Drives mode windows through their menus, by triggering actions or passing labels to
// checkModeAction(), and compares what is checked, enabled or visible afterwards. The fixture runs
// the program on a fixed screen of 1024 by 768, so window positions can be compared as exact
// numbers. Choosing a mode can change which Mode object is in use, so a test asks inUse() again
// after a switch. The name check and the fret window toggle stand apart and do without the
// fixture.
class FixedScreenParts : public ProgramParts {
public:
    QSize screenSize() override { return {1024, 768}; }
};

QStringList texts(std::initializer_list<const char*> latin1) {
    QStringList list;
    for (const char* text : latin1)
        list << QString::fromLatin1(text);
    return list;
}

// Separators become "-", so the grouping of a menu is compared along with its labels.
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
    // googletest runs this before it builds the suite's first fixture, so ensureAppClass() has run
    // by the time the control member is constructed.
    static void SetUpTestSuite() { ensureAppClass(); }
    void SetUp() override {
        control.go();
        // Handling an event can post further ones, so several passes run before a test looks at
        // the windows.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    Mode& inUse() { return *control.getModeInUse(); }

    // Declared before control, so the fake clock exists before the program is built and until
    // after it is destroyed.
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
    // Kept to show further down that going back finds this same object and not a new one.
    Mode* exploreMusic = &inUse();

    exploreMusic->modeMenuItem(Mode::LEARN_NOTES_ID)->trigger();
    Mode* learnNotes = &inUse();
    ASSERT_NE(learnNotes, exploreMusic);
    EXPECT_EQ(learnNotes->getLabel(), QStringLiteral("Learn Notes"));
    EXPECT_EQ(checkedIn(learnNotes), texts({"Learn Notes"}));

    // Choosing the mode in use shows it again and keeps its mark.
    learnNotes->modeMenuItem(Mode::LEARN_NOTES_ID)->trigger();
    EXPECT_EQ(&inUse(), learnNotes);
    EXPECT_TRUE(learnNotes->padre->isVisible());
    EXPECT_EQ(checkedIn(learnNotes), texts({"Learn Notes"}));

    learnNotes->modeMenuItem(Mode::EXPLORE_MUSIC_ID)->trigger();
    EXPECT_EQ(&inUse(), exploreMusic);
    EXPECT_EQ(checkedIn(exploreMusic), texts({"Explore Music"}));
    EXPECT_FALSE(learnNotes->padre->isVisible());
}

TEST_F(ModeTest, EntriesThatNeedAStudentAreGreyedWhileNobodyIsLoggedOn) {
    const QStringList greyed = texts({"Change Password...", "Setup Email...", "Startup Preferences...",
                                      "Progress Report...", "Interval Names", "Interval Notation", "Interval Frets"});
    inUse().modeMenuItem(Mode::PERFECT_PITCH_ID)->trigger();
    Mode& mode = inUse();
    for (QMenu* menu : {mode.fileMenu(), mode.modeMenu()}) {
        for (const QAction* action : menu->actions()) {
            if (greyed.contains(action->text())) {
                EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
            }
        }
    }
    // Ear training stays open to everybody, unlike the three other Interval entries in the list
    // above.
    EXPECT_TRUE(mode.modeMenuItem(Mode::INTERVAL_EAR_TRAINING_ID)->isEnabled());

    mode.userMenuOptionsEnable(true);
    EXPECT_TRUE(mode.modeMenuItem(Mode::INTERVAL_FRETS_ID)->isEnabled());
}

TEST_F(ModeTest, LuthierReusesOneWindowAndCentresItEachTime) {
    inUse().checkModeAction(QStringLiteral("Luthier..."));
    SplashFrame* luthier = &control.getLuthierFrame();
    EXPECT_TRUE(luthier->isVisible());
    // (1024 - 200) / 2 = 412 and (768 - 200) / 2 = 284, the centred corner for a window of 200 by
    // 200.
    EXPECT_EQ(luthier->pos(), QPoint(412, 284));
    // Place and visibility are both spoiled, so the second request has to restore them on the same
    // window object.
    luthier->move(10, 10);
    luthier->setVisible(false);
    inUse().checkModeAction(QStringLiteral("Luthier..."));
    EXPECT_EQ(&control.getLuthierFrame(), luthier);
    EXPECT_EQ(luthier->pos(), QPoint(412, 284));
    EXPECT_TRUE(luthier->isVisible());
}

TEST_F(ModeTest, AboutShowsTheSplashAgain) {
    // The splash has to be hidden at this point, or the last check would pass without the menu
    // entry doing anything.
    EXPECT_FALSE(control.getSplashFrame()->isVisible());
    EXPECT_TRUE(inUse().checkModeAction(QStringLiteral("About Strumvalen Guitar...")));
    EXPECT_TRUE(control.getSplashFrame()->isVisible());
}

TEST_F(ModeTest, CloseFromTheFileMenuLeavesOnlyTheIcon) {
    Mode& mode = inUse();
    // The index counts separators too: About is 0, the separators sit at 2, 4, 8 and 11, and Close
    // is 12.
    mode.fileMenu()->actions().at(12)->trigger();
    EXPECT_TRUE(control.getIconFrame()->isVisible());
    EXPECT_FALSE(mode.padre->isVisible());
    EXPECT_FALSE(mode.checkModeAction(QStringLiteral("Juggle")));
}

TEST(CheckLetterDigitTest, LettersAndDigitsOfAnyScript) {
    // Letters and decimal digits of any script pass, other number characters such as ² and ½ do
    // not. The empty string holds nothing to reject and passes, so a caller that needs a name has
    // to check for emptiness itself.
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
        // Set in the body, because a constructor's initialiser list cannot name inherited members.
        position = 5;
        endPosition = 7;
    }
};

TEST(ShowPositionTest, TogglesTheFretWindowOnTheFretboard) {
    StrumvalenMain control{std::make_unique<FixedScreenParts>()};
    QStringList drawing, sounds;
    RecordingGuitar guitar(control, drawing, sounds);
    PositionMode mode(control, &guitar);
    // Drops whatever building the guitar and the mode may have recorded, so the list compared
    // below holds the toggles alone.
    drawing.clear();
    EXPECT_TRUE(mode.checkModeShowPosition(QStringLiteral("Show Position")));
    EXPECT_TRUE(mode.checkModeShowPosition(QStringLiteral("Show Position")));
    EXPECT_FALSE(mode.checkModeShowPosition(QStringLiteral("Show Lesson")));
    EXPECT_EQ(drawing, (QStringList{QStringLiteral("drawRange 5 7"), QStringLiteral("eraseDisplayedRange")}));
}

} // namespace
