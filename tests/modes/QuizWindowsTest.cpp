// The quiz window with the program's own pictures: which parts each kind of quiz gets and where, the commands
// its buttons send, the banner switched off and on, the display calls reaching the canvases that show them, the
// wrong-answer flash, and closing the window. Set STRUMVALEN_QUIZ_PREVIEW to a folder to keep pictures of a Learn
// Notes window and an interval window, with and without the banner.
#include "global/AppClass.h"
#include "global/DoActionIF.h"
#include "instruments/staff/ImageButton.h"
#include "modes/IntervalAnswerPanel.h"
#include "modes/IntervalCanvas.h"
#include "modes/NameCanvas.h"
#include "modes/NoteCanvas.h"
#include "modes/NoteQuizModeFrame.h"
#include "modes/NoteQuizModePanel.h"
#include "modes/ProgressCanvas.h"
#include "support/FakeClock.h"
#include "support/ImageBounds.h"
#include "support/Locator.h"
#include "support/ProgramFolder.h"
#include "theory/Interval.h"
#include "theory/Note.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Relative paths, handed to the window as they stand. Every window made here gets the same More
// Info picture; only the banner differs.
const QString MORE_LESS = QStringLiteral("images/modes/MoreLess.gif");
const QString LEARN_NOTES = QStringLiteral("images/modes/LearnNotes.gif");
const QString INTERVALS = QStringLiteral("images/modes/Intervals.gif");

// Stands in for the quiz mode. Each command is appended to the list first and then given to the
// hook, so a hook that looks at the list already finds the command it is called for.
class Recorder : public DoActionIF {
public:
    void doAction(const QString& command) override {
        commands << command;
        // Calling an empty std::function throws, and most tests leave the hook unset.
        if (onCommand)
            onCommand(command);
    }
    QStringList commands;
    // Runs inside the button's own sending of the command, so what it does to the window happens
    // while the mouse press is still being handled.
    std::function<void(const QString&)> onCommand;
};

// Makes whole lists comparable in one EXPECT_EQ, which then checks order and number as well as the
// words.
QStringList texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QLatin1String(item);
    return list;
}

// QColor::rgb() reports full opacity whatever the colour's alpha, so the result can be compared
// directly with the pixels of an opaque image.
QRgb rgb(const QColor& colour) {
    return colour.rgb();
}

// The flags the window is built with: the constructor's defaults fill in what is not given.
enum class Flags { None, One, Two, Three };

// One recorder and two lists serve every window a test makes, so entries from several windows run
// together unless the test clears them. The windows hold callbacks into this object; they are
// locals of the test body and so are gone before it is.
class QuizWindowsTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The variable is set first so that it is
    // already in place when ensureAppClass() runs; it then holds for the rest of the process.
    static void SetUpTestSuite() {
        qputenv("STRUMVALEN_CODEBASE", qgetenv("STRUMVALEN_TEST_DATA"));
        ensureAppClass();
    }

    // An argument counts only as far as `given` lets it through. With Flags::None all three
    // booleans are ignored, and with Flags::One only showLesson reaches the constructor, so
    // passing useIntervals = true there would change nothing.
    std::unique_ptr<NoteQuizModeFrame> make(const QString& banner, Flags given, bool showLesson = true,
                                            bool useIntervals = false, bool playAgain = true) {
        const auto answers = [this](const QString& label) {
            intervalAnswers << label;
        };
        // Receives the window's own commands, such as the "Quit" sent on closing, apart from the
        // button commands that go to the recorder.
        const auto quit = [this](const QString& command) {
            fileCommands << command;
        };
        const QString title = QStringLiteral("Quiz");
        // Each case calls the constructor with a different number of arguments instead of filling
        // in values here; that way the constructor's real defaults are what the tests see.
        switch (given) {
        case Flags::None:
            return std::make_unique<NoteQuizModeFrame>(mode, answers, title, 640, 130, banner, MORE_LESS, quit);
        case Flags::One:
            return std::make_unique<NoteQuizModeFrame>(mode, answers, title, 640, 130, banner, MORE_LESS, quit,
                                                       showLesson);
        case Flags::Two:
            return std::make_unique<NoteQuizModeFrame>(mode, answers, title, 640, 130, banner, MORE_LESS, quit,
                                                       showLesson, useIntervals);
        case Flags::Three:
            // Leaves the switch for the full call below it, which also gives the function a return
            // on every path.
            break;
        }
        return std::make_unique<NoteQuizModeFrame>(mode, answers, title, 640, 130, banner, MORE_LESS, quit, showLesson,
                                                   useIntervals, playAgain);
    }

    std::unique_ptr<NoteQuizModeFrame> learnNotes() { return make(LEARN_NOTES, Flags::None); }
    // Show Lesson off and the interval panel on. Play Again is left to the constructor's default,
    // which the button row test expects to be on.
    std::unique_ptr<NoteQuizModeFrame> intervals() { return make(INTERVALS, Flags::Two, false, true); }

    Recorder mode;
    QStringList intervalAnswers;
    QStringList fileCommands;
};

// The row's parts from left to right, named by what they are.
QStringList rowParts(NoteQuizModePanel& row) {
    // Qt normally lays a widget out only when it is shown or its events are handled. Without this
    // the parts of an unshown row would not yet have their final x, and the sort below would be
    // meaningless.
    row.layout()->activate();
    std::vector<QWidget*> parts;
    for (QWidget* part : row.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        parts.push_back(part);
    // findChildren() does not report children by their place on screen, so the left-to-right order
    // has to come from x.
    std::sort(parts.begin(), parts.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QStringList names;
    for (QWidget* part : parts) {
        // The known parts are matched by pointer first, and only the rest by class. A getter for a
        // part the row lacks gives null, which no real child equals. A child nobody knows becomes
        // "?", so an unexpected widget makes the list comparison fail.
        if (part == row.getMoreInfoButton())
            names << QStringLiteral("more info");
        else if (part == row.getShowButton())
            names << QStringLiteral("show lesson");
        else if (part == row.getReplayButton())
            names << QStringLiteral("play again");
        else if (part == row.getNextButton())
            names << QStringLiteral("next");
        else if (part == row.getNoteCanvas())
            names << QStringLiteral("note");
        else if (part == row.getProgressCanvas())
            names << QStringLiteral("bar");
        else if (qobject_cast<NameCanvas*>(part))
            names << QStringLiteral("done");
        else if (qobject_cast<QLabel*>(part))
            names << QStringLiteral("summary");
        else
            names << QStringLiteral("?");
    }
    return names;
}

TEST_F(QuizWindowsTest, EachKindOfQuizGetsItsButtonRow) {
    struct Case {
        const char* name;
        const QString& banner;
        Flags given;
        // Both input and expectation. Where `given` keeps a flag from the constructor, the value
        // here only states what the default should be.
        bool showLesson, useIntervals, playAgain;
        QStringList parts;
    };
    // The note display and the interval panel exclude each other: rows with useIntervals have
    // "next" at the end and no "note", the others have "note" and no "next".
    const Case cases[] = {
        {"Learn Notes: no flags", LEARN_NOTES, Flags::None, true, false, true,
         texts({"more info", "show lesson", "play again", "note", "bar", "done", "summary"})},
        {"Relative Pitch: one flag", LEARN_NOTES, Flags::One, false, false, true,
         texts({"more info", "play again", "note", "bar", "done", "summary"})},
        {"interval modes: two flags", INTERVALS, Flags::Two, false, true, true,
         texts({"more info", "play again", "bar", "done", "summary", "next"})},
        {"Play Tunes Anywhere: three flags", LEARN_NOTES, Flags::Three, false, false, false,
         texts({"more info", "note", "bar", "done", "summary"})},
        {"every button with the interval panel", INTERVALS, Flags::Three, true, true, true,
         texts({"more info", "show lesson", "play again", "bar", "done", "summary", "next"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = make(c.banner, c.given, c.showLesson, c.useIntervals, c.playAgain);
        NoteQuizModePanel& row = *frame->getPanel();
        EXPECT_EQ(rowParts(row), c.parts);
        // For the cases with no flag or one flag, useIntervals never reached the constructor, so
        // this checks that the default leaves the interval panel out.
        EXPECT_EQ(frame->getAnswerPanel() != nullptr, c.useIntervals);
        EXPECT_EQ(frame->getUseIntervals(), c.useIntervals);

        // A centred row: as much room left of the first part as right of the last.
        const auto parts = row.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Start values from the opposite ends, so the first part replaces both. QRect::right() is
        // the last column inside the rectangle, hence the + 1 to get the first free column after
        // it.
        int left = row.width(), right = 0;
        for (const QWidget* part : parts) {
            left = std::min(left, part->x());
            right = std::max(right, part->geometry().right() + 1);
        }
        // One pixel of difference is allowed because an odd remainder cannot be halved: 101 spare
        // pixels split into 50 and 51.
        EXPECT_LE(std::abs(left - (row.width() - right)), 1);
        // The expected x is the bar's own, so only y, width and height are really checked; x moves
        // with the number of buttons in the row.
        EXPECT_EQ(row.getProgressCanvas()->geometry(), QRect(row.getProgressCanvas()->x(), 14, 75, 10));
        // The condition only protects the pointer. Every case lists "more info", so a missing
        // button has already failed the comparison of parts.
        if (ImageButton* more = row.getMoreInfoButton()) {
            EXPECT_EQ(more->geometry().size(), QSize(134, 28));
            EXPECT_EQ(more->y(), 5);
            EXPECT_TRUE(more->getState()) << "More Info starts set";
        }
    }
}

TEST_F(QuizWindowsTest, FirstShowingTakesMenuBannerPanelsAndRowLaterShowingsKeepTheSize) {
    struct Case {
        const char* name;
        bool useIntervals;
        int contentHeight; // banner, interval panel, button row
    };
    // make() asks for a height of 130 for both kinds, which is the banner's 90 plus the row's 40.
    // The interval window comes out at 210, so its 80-pixel panel is added on top of the height
    // asked for, as is the menu bar.
    const Case cases[] = {{"Learn Notes", false, 90 + 40}, {"interval window", true, 90 + 80 + 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = c.useIntervals ? intervals() : learnNotes();
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Quiz"));
        // The mode fills the menu bar after building the window.
        frame->menuBar()->addMenu(QStringLiteral("File"));
        frame->menuBar()->addMenu(QStringLiteral("Mode"));
        frame->setVisible(true);
        // The bar's height depends on font and style, so it is measured rather than written down,
        // and only after the menus are in. The check that it is above 0 keeps the sums below from
        // passing with an empty bar.
        const int bar = frame->menuBar()->sizeHint().height();
        EXPECT_GT(bar, 0);
        EXPECT_EQ(frame->size(), QSize(640, bar + c.contentHeight));
        EXPECT_EQ(frame->getDim(), frame->size());
        EXPECT_EQ(frame->getBanner()->geometry(), QRect(0, bar, 640, 90));
        EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "the student cannot resize it";

        frame->allowResizing(true);
        EXPECT_NE(frame->minimumSize(), frame->maximumSize());
        // A width the window would not choose itself. If a later showing repeated the sizing of
        // the first, the width would fall back to 640.
        frame->resize(700, frame->height());
        frame->allowResizing(false);
        frame->setVisible(false);
        frame->setVisible(true);
        EXPECT_EQ(frame->size(), QSize(700, bar + c.contentHeight));
    }
}

TEST_F(QuizWindowsTest, ButtonsSendTheirCommandsOnPressAndRelease) {
    auto notes = learnNotes();
    auto interval = intervals();
    struct Case {
        const char* name;
        ImageButton* button;
        QStringList sent;
    };
    // The buttons belong to the two windows above, which therefore have to outlive this table.
    // Each list holds what press and release send together, in order: Play Again sends its command
    // and then "Stop That", while More Info sends just one command for the pair.
    const Case cases[] = {
        {"More Info", notes->getPanel()->getMoreInfoButton(), texts({"More Info"})},
        {"Show Lesson", notes->getPanel()->getShowButton(), texts({"Do Nada", "Show Lesson"})},
        {"Play Again", notes->getPanel()->getReplayButton(), texts({"Play Again", "Stop That"})},
        {"Next", interval->getPanel()->getNextButton(), texts({"Next", "Do Nada"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An ASSERT rather than an EXPECT, since the mouse events below need a real widget.
        ASSERT_NE(c.button, nullptr);
        // Both windows report to the same recorder, so what the previous button sent has to go
        // first.
        mode.commands.clear();
        QTest::mousePress(c.button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(c.button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(mode.commands, c.sent);
    }
    // The row's buttons, even those of the interval window, do not use the callback for interval
    // answers.
    EXPECT_TRUE(intervalAnswers.isEmpty());
}

TEST_F(QuizWindowsTest, MoreInfoTogglesAndIsSetFromTheMode) {
    auto frame = learnNotes();
    ImageButton* more = frame->getPanel()->getMoreInfoButton();
    EXPECT_TRUE(frame->getMoreInfo());
    QTest::mousePress(more, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(more, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(frame->getMoreInfo());
    EXPECT_FALSE(more->getState());
    frame->setMoreInfo(true);
    EXPECT_TRUE(more->getState());
    // The single entry comes from the mouse press and release above; a command sent by
    // setMoreInfo() would have made it two.
    EXPECT_EQ(mode.commands, texts({"More Info"})) << "setting it from the mode sends nothing";
}

TEST_F(QuizWindowsTest, NextDisabledWhileHeldIsShownReleasedWhenEnabledAgain) {
    auto frame = intervals();
    ImageButton* next = frame->getPanel()->getNextButton();
    // The interval modes take "Next" away as soon as the question is asked.
    mode.onCommand = [&](const QString& command) {
        // Disables the button in the middle of its own press, before the release arrives.
        if (command == QLatin1String("Next"))
            frame->disableNext();
    };
    QTest::mousePress(next, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(5, 5));
    // An undisturbed click sends "Next" and then "Do Nada". Here the release finds the button
    // disabled, so it sends nothing and does not lift the button either.
    EXPECT_EQ(mode.commands, texts({"Next"}));
    EXPECT_TRUE(next->getDisabled());
    EXPECT_TRUE(next->getState()) << "still pressed in";

    QTest::mousePress(next, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(mode.commands, texts({"Next"})) << "a disabled button sends nothing";

    // Enabling has to reset the pressed state too: the release that would normally do so was
    // ignored, and the button would otherwise come back looking held down.
    frame->enableNext();
    EXPECT_FALSE(next->getDisabled());
    EXPECT_FALSE(next->getState());
}

TEST_F(QuizWindowsTest, IntervalPanelButtonsSitAtTheirPlacesAndSendTheirLabels) {
    auto frame = intervals();
    IntervalAnswerPanel& answerPanel = *frame->getAnswerPanel();
    EXPECT_EQ(answerPanel.size(), QSize(640, 80));
    struct Case {
        const char* label;
        QRect bounds;
    };
    // The upper row steps by 41 pixels, 35 of button and 6 of gap; the number rows step by 25, 22
    // and 3. The last row starts at 460 instead of 435, which puts each number under the one seven
    // lower: 9 under 2, 15 under 8.
    const Case cases[] = {
        {"d", {435, 5, 35, 25}},   {"m", {476, 5, 35, 25}},   {"M", {517, 5, 35, 25}},   {"P", {558, 5, 35, 25}},
        {"A", {599, 5, 35, 25}},   {"1", {435, 35, 22, 18}},  {"2", {460, 35, 22, 18}},  {"3", {485, 35, 22, 18}},
        {"4", {510, 35, 22, 18}},  {"5", {535, 35, 22, 18}},  {"6", {560, 35, 22, 18}},  {"7", {585, 35, 22, 18}},
        {"8", {610, 35, 22, 18}},  {"9", {460, 57, 22, 18}},  {"10", {485, 57, 22, 18}}, {"11", {510, 57, 22, 18}},
        {"12", {535, 57, 22, 18}}, {"13", {560, 57, 22, 18}}, {"14", {585, 57, 22, 18}}, {"15", {610, 57, 22, 18}},
    };
    // Ties the table to the panel, so the loop can neither run past the table nor leave a button
    // unchecked.
    static_assert(std::size(cases) == IntervalAnswerPanel::NUM_BUTTONS);
    const QFont panelFont = answerPanel.font();
    for (int i = 0; i < IntervalAnswerPanel::NUM_BUTTONS; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        QPushButton* button = answerPanel.getButton(i);
        EXPECT_EQ(button->text(), QLatin1String(c.label));
        EXPECT_EQ(button->geometry(), c.bounds);
        // The first five entries, the letters, keep the panel's font; the numbers from index 5 on
        // have a small font of their own.
        if (i < 5) {
            EXPECT_EQ(button->font(), panelFont);
        } else {
            EXPECT_EQ(button->font().family(), QStringLiteral("DejaVu Sans"));
            EXPECT_EQ(button->font().pixelSize(), 10);
        }
        intervalAnswers.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(intervalAnswers, QStringList{QLatin1String(c.label)});
    }
    // Interval answers go to their own callback and never show up among the mode's commands.
    EXPECT_TRUE(mode.commands.isEmpty());

    EXPECT_EQ(answerPanel.getNoteHiCanvas()->geometry(), QRect(80, 4, 60, 28));
    EXPECT_EQ(answerPanel.getNoteLoCanvas()->geometry(), QRect(80, 40, 60, 28));
    EXPECT_EQ(answerPanel.getIntervalCanvas()->geometry(), QRect(222, 18, 111, 40));
}

// The interval window's middle panel is not part of the banner: More Info off then on once took the panel's
// height for the banner's and left the window 80 pixels too tall.
TEST_F(QuizWindowsTest, MoreInfoOffAndOnReturnsTheWindowToItsHeight) {
    // Three ways to switch the banner, all of which have to end at the same window size.
    enum class Way { MoreInfoCommand, BannerHeight, BannerHeightSizeFixed };
    struct Case {
        const char* name;
        bool useIntervals;
        Way way;
    };
    const Case cases[] = {{"Learn Notes, the More Info command", false, Way::MoreInfoCommand},
                          {"interval window, the More Info command", true, Way::MoreInfoCommand},
                          {"Learn Notes, the banner's height", false, Way::BannerHeight},
                          {"interval window, the banner's height", true, Way::BannerHeight},
                          {"Learn Notes, size fixed throughout", false, Way::BannerHeightSizeFixed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = c.useIntervals ? intervals() : learnNotes();
        frame->setVisible(true);
        const QSize shown = frame->size();
        const auto info = [&](bool on) {
            switch (c.way) {
            case Way::MoreInfoCommand:
                frame->setMoreInfo(on);
                // applyMoreInfo() returns the setting it has just applied, so the result must
                // agree with the value set one line earlier.
                EXPECT_EQ(frame->applyMoreInfo(), on);
                break;
            case Way::BannerHeight: // as the quiz engine once did
                frame->allowResizing(true);
                frame->setInfoHeight(on ? 90 : 0);
                frame->allowResizing(false);
                break;
            case Way::BannerHeightSizeFixed:
                // The window is still fixed here, with equal minimum and maximum sizes. Qt keeps a
                // resize within those limits, so setInfoHeight() has to move them itself for the
                // height to change at all.
                frame->setInfoHeight(on ? 90 : 0);
                break;
            }
        };
        const QWidget& banner = *frame->getBanner();

        info(false);
        // Only the banner's 90 pixels may go. The interval panel's 80 stay, whichever way the
        // banner was switched off.
        EXPECT_EQ(frame->size(), QSize(640, shown.height() - 90));
        EXPECT_EQ(frame->getDim().height(), shown.height() - 90);
        EXPECT_EQ(banner.height(), 0);
        // QRect::bottom() is the last line inside the rectangle, so a row touching the window's
        // lower edge ends at height - 1.
        EXPECT_EQ(frame->getPanel()->geometry().bottom(), frame->height() - 1) << "the row stays at the bottom";

        info(true);
        EXPECT_EQ(frame->size(), shown);
        EXPECT_EQ(frame->getDim().height(), shown.height());
        EXPECT_EQ(banner.size(), QSize(640, 90));
        EXPECT_EQ(frame->getPanel()->geometry().bottom(), frame->height() - 1);
        EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    }
}

// Applying the student's stored choice on top of what the window already shows must not move the window's
// edge: asked twice for the same banner height, the window keeps its size.
TEST_F(QuizWindowsTest, SameBannerHeightTwiceLeavesTheWindowAlone) {
    auto frame = learnNotes();
    frame->setVisible(true);
    const QSize shown = frame->size();
    frame->setInfoHeight(90);
    EXPECT_EQ(frame->size(), shown);
    frame->setInfoHeight(0);
    // The second call has no banner left to take away. Subtracting 90 each time would leave the
    // window 180 pixels shorter than it was shown.
    frame->setInfoHeight(0);
    EXPECT_EQ(frame->size(), QSize(640, shown.height() - 90));
    EXPECT_EQ(frame->getBanner()->height(), 0);
}

// The student's stored choice may switch the banner off before the window is first shown.
TEST_F(QuizWindowsTest, BannerSwitchedOffBeforeTheFirstShowingStaysOff) {
    auto frame = intervals();
    // Set while the window has no size from a first showing yet, so that showing has to respect
    // the choice instead of making room for the banner.
    frame->setInfoHeight(0);
    frame->menuBar()->addMenu(QStringLiteral("File"));
    frame->setVisible(true);
    EXPECT_EQ(frame->size(), QSize(640, frame->menuBar()->sizeHint().height() + 80 + 40));
    // The full 90 pixels must come back, although the window has never been shown with its banner.
    frame->setInfoHeight(90);
    EXPECT_EQ(frame->size(), QSize(640, frame->menuBar()->sizeHint().height() + 90 + 80 + 40));
}

TEST_F(QuizWindowsTest, ProgressReachesTheBar) {
    struct Case {
        int progress, maximum;
        int bar; // filled width of the 75-pixel bar
    };
    // The filled width is progress * 75 / maximum, rounded down: 7 of 20 gives 26.25, so 26.
    // Progress beyond the maximum stops at the full 75, and a maximum of 0 must still draw a bar.
    // All cases run on one window, so a shorter bar also has to wipe out the longer one before it,
    // as 0 of 5 does after 7 of 20.
    const Case cases[] = {{7, 20, 26}, {0, 5, 0}, {1, 3, 25}, {20, 20, 75}, {3, 0, 56}, {9, 4, 75}};
    for (bool useIntervals : {false, true}) {
        auto frame = useIntervals ? intervals() : learnNotes();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.progress << " of " << c.maximum << (useIntervals ? ", intervals" : ""));
            frame->setProgress(c.progress, c.maximum);
            const QImage& shown = frame->getPanel()->getProgressCanvas()->buffer();
            ASSERT_EQ(shown.size(), QSize(75, 10));
            // The black outline covers the edge pixels, over the bar's first and (when full) last column.
            const QRect filled = c.bar < 2 ? QRect() : QRect(QPoint(1, 1), QPoint(std::min(c.bar, 74) - 1, 8));
            // Both corners of the expected rectangle are inclusive. A bar of 26 shows columns 1 to
            // 25, as column 0 lies under the outline; a full bar of 75 shows 1 to 73, losing
            // column 74 as well. A bar narrower than 2 has nothing visible, which is the empty
            // rectangle.
            EXPECT_EQ(boundsOf(shown, rgb(AppClass::PROGRESS_BAR)), filled);
        }
    }
}

TEST_F(QuizWindowsTest, NotesReachTheNoteDisplays) {
    const Note cs4(Note::Cs, 4);
    const Note bf2(Note::Bf, 2);
    // Canvases filled directly serve as the expected pictures, so no pixel values or fonts need to
    // be known. They have the size of the window's own note displays, because images of different
    // sizes never compare equal.
    NoteCanvas blank(60, 28);
    NoteCanvas showsCs4(60, 28);
    showsCs4.setMouseNoteOcc(cs4);
    NoteCanvas showsBf2(60, 28);
    showsBf2.setMouseNoteOcc(bf2);
    NoteCanvas showsCsWithoutOctave(60, 28);
    showsCsWithoutOctave.dontUseOctaveNums();
    showsCsWithoutOctave.setMouseNoteOcc(cs4);
    // Without these two checks the comparisons below could pass even if nothing, or never an
    // octave number, were drawn.
    ASSERT_NE(showsCs4.buffer(), blank.buffer());
    ASSERT_NE(showsCs4.buffer(), showsCsWithoutOctave.buffer());

    auto notes = learnNotes();
    const NoteCanvas& answered = *notes->getPanel()->getNoteCanvas();
    notes->setMouseNoteOcc(cs4);
    EXPECT_EQ(answered.buffer(), showsCs4.buffer());
    notes->clearMouseNoteOcc(cs4);
    EXPECT_EQ(answered.buffer(), blank.buffer());

    auto interval = intervals();
    const IntervalAnswerPanel& answerPanel = *interval->getAnswerPanel();
    interval->setNoteHi(cs4);
    interval->setNoteLo(bf2);
    EXPECT_EQ(answerPanel.getNoteHiCanvas()->buffer(), showsCs4.buffer());
    EXPECT_EQ(answerPanel.getNoteLoCanvas()->buffer(), showsBf2.buffer());
    interval->clearNoteHi();
    EXPECT_EQ(answerPanel.getNoteHiCanvas()->buffer(), blank.buffer());
    // Clearing one note must leave the other standing, so the lower display is checked again
    // before it is cleared itself.
    EXPECT_EQ(answerPanel.getNoteLoCanvas()->buffer(), showsBf2.buffer());
    interval->clearNoteLo();
    EXPECT_EQ(answerPanel.getNoteLoCanvas()->buffer(), blank.buffer());

    // One call has to reach both displays; giving them the same note lets a single expected
    // picture serve for the two.
    interval->dontUseOctaveNums();
    interval->setNoteHi(cs4);
    interval->setNoteLo(cs4);
    EXPECT_EQ(answerPanel.getNoteHiCanvas()->buffer(), showsCsWithoutOctave.buffer());
    EXPECT_EQ(answerPanel.getNoteLoCanvas()->buffer(), showsCsWithoutOctave.buffer());

    // The window without the interval panel ignores the panel's calls, and the other way round.
    notes->setNoteHi(cs4);
    // Nothing to compare here: these calls have no display to act on, and the test only needs them
    // to return without harm.
    notes->setInterval(Interval::sM10);
    notes->splashColor(AppClass::ERROR_COLOR);
    interval->setMouseNoteOcc(cs4);
    EXPECT_EQ(interval->getPanel()->getNoteCanvas(), nullptr);
}

TEST_F(QuizWindowsTest, IntervalsReachTheIntervalDisplay) {
    IntervalCanvas blank(111, 40);
    IntervalCanvas showsM10(111, 40);
    showsM10.setInterval(Interval::sM10);
    // Makes sure the interval leaves a mark at all, otherwise the comparisons below would prove
    // nothing.
    ASSERT_NE(showsM10.buffer(), blank.buffer());

    auto frame = intervals();
    const IntervalCanvas& shown = *frame->getAnswerPanel()->getIntervalCanvas();
    frame->setInterval(Interval::sM10);
    EXPECT_EQ(shown.buffer(), showsM10.buffer());
    frame->clearInterval();
    EXPECT_EQ(shown.buffer(), blank.buffer());
}

// Reads the interval display at the moment each pause begins.
class WatchingClock : public FakeClock {
public:
    explicit WatchingClock(const IntervalCanvas& watched) : canvas(watched) {}
    void sleep(int ms) override {
        // Read before the pause is passed on, so the value is what the student would see for its
        // whole length. The point (50, 20) lies inside the 111 by 40 display, away from its
        // outline.
        seen.push_back(canvas.buffer().pixel(50, 20));
        FakeClock::sleep(ms);
    }
    // Only a reference, so the canvas has to outlive the clock. In the test below the window is
    // declared first and therefore destroyed last.
    const IntervalCanvas& canvas;
    std::vector<QRgb> seen;
};

TEST_F(QuizWindowsTest, WrongAnswerFlashesTheIntervalDisplayRedForAQuarterSecond) {
    auto frame = intervals();
    frame->setVisible(true);
    const IntervalCanvas& shown = *frame->getAnswerPanel()->getIntervalCanvas();
    // splashColor() is not told about this clock, yet its pause ends up here: a fake clock takes
    // over the program's pauses by being created.
    WatchingClock clock(shown);

    frame->splashColor(AppClass::ERROR_COLOR);
    EXPECT_EQ(clock.pauses, std::vector<int>{250});
    EXPECT_EQ(clock.seen, std::vector<QRgb>{rgb(AppClass::ERROR_COLOR)});
    // After the flash the inside is white again, and the black corner pixel shows that the outline
    // is back too.
    EXPECT_EQ(shown.buffer().pixel(50, 20), rgb(AppClass::WHITE));
    EXPECT_EQ(shown.buffer().pixel(0, 0), rgb(AppClass::BLACK));

    // The window without the interval panel has nothing to flash and does not pause.
    auto notes = learnNotes();
    notes->splashColor(AppClass::ERROR_COLOR);
    // Still the one pause from the interval window, as the count runs on over both windows.
    EXPECT_EQ(clock.pauses.size(), 1u);
}

TEST_F(QuizWindowsTest, ClosingTheWindowIsQuit) {
    auto frame = learnNotes();
    frame->setVisible(true);
    // QWidget::close() hides the window only if the close event is accepted. Here the event is
    // turned into a command for the quit callback and the window stays open.
    frame->close();
    EXPECT_EQ(fileCommands, texts({"Quit"}));
    EXPECT_TRUE(frame->isVisible()) << "the program decides whether to end";
}

TEST_F(QuizWindowsTest, ButtonsWhosePicturesDoNotLoadAreLeftOut) {
    // Created before the windows, so that they look for their pictures in a folder that has none.
    ProgramFolder empty;
    for (bool useIntervals : {false, true}) {
        SCOPED_TRACE(useIntervals ? "intervals" : "Learn Notes");
        // Every button is asked for, so one missing from the row is missing because of its picture
        // and not because of a flag.
        auto frame = make(LEARN_NOTES, Flags::Three, true, useIntervals, true);
        NoteQuizModePanel& row = *frame->getPanel();
        EXPECT_EQ(rowParts(row),
                  useIntervals ? texts({"bar", "done", "summary"}) : texts({"note", "bar", "done", "summary"}));
        // With its picture the button starts set; without a button the answer is false. The calls
        // that follow find no button to change and must simply do nothing.
        EXPECT_FALSE(frame->getMoreInfo());
        frame->setMoreInfo(true);
        frame->disableNext();
        frame->enableNext();
        frame->setVisible(true);
        EXPECT_EQ(frame->getBanner()->height(), 90) << "a blank banner keeps its place";
    }
}

TEST_F(QuizWindowsTest, Preview) {
    const QString keep = qEnvironmentVariable("STRUMVALEN_QUIZ_PREVIEW");
    // The pictures are for looking at by eye, so an ordinary run skips the test and writes no
    // files.
    if (keep.isEmpty())
        GTEST_SKIP() << "set STRUMVALEN_QUIZ_PREVIEW to a folder to keep the pictures";
    auto notes = learnNotes();
    auto interval = intervals();
    notes->setMouseNoteOcc(Note(Note::Cs, 4));
    notes->setProgress(7, 20);
    interval->setNoteHi(Note(Note::E, 4));
    interval->setNoteLo(Note(Note::C, 3));
    interval->setInterval(Interval::sM10);
    interval->setProgress(3, 10);
    // The menus go in before the first showing, because that is when the window takes the bar's
    // height into account.
    for (auto* frame : {notes.get(), interval.get()}) {
        frame->menuBar()->addMenu(QStringLiteral("File"));
        frame->menuBar()->addMenu(QStringLiteral("Mode"));
        frame->setVisible(true);
    }
    // Saving a picture does not create folders, so the whole path has to exist beforehand.
    QDir().mkpath(keep);
    // The banner's height becomes part of the file name: learnNotes90.png has the banner and
    // learnNotes0.png does not.
    for (int h : {90, 0}) {
        notes->setInfoHeight(h);
        interval->setInfoHeight(h);
        EXPECT_TRUE(notes->grab().save(keep + QStringLiteral("/learnNotes%1.png").arg(h)));
        EXPECT_TRUE(interval->grab().save(keep + QStringLiteral("/intervals%1.png").arg(h)));
    }
}

} // namespace
