// Explore Music: the pointer followed on both instruments, sounding, placing and taking off notes, the chord
// buttons, the chord across mode switches and input-type changes, and the window's two sizes. Every mouse action
// goes from a zone through the controller to the mode, as in the program. The fretboard records what it draws
// and sounds (its test drawing reads canvas x as the string and y as the fret); the staff is the real one.
#include "catalogue/QuizCatalogue.h"
#include "instruments/common/RecordingDrawing.h"
#include "instruments/fretboard/FretboardLabels.h"

#include "app/ProgramParts.h"
#include "app/StrumvalenMain.h"
#include "app/StrumvalenParts.h"
#include "instruments/staff/ImageButton.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetLabels.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/CommandLabels.h"
#include "modes/ExploreMusicMode.h"
#include "modes/ExploreMusicModeCanvas.h"
#include "modes/ExploreMusicModeFrame.h"
#include "modes/ExploreMusicModePanel.h"
#include "modes/NoteCanvas.h"
#include "modes/StandInMode.h"
#include "support/FakeClock.h"
#include "support/Locator.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <map>
#include <utility>

namespace {

/// The program's own pictures (the banner, the buttons, the note names) in a private program folder; not its
/// samples, which the recording fretboard never loads.
void useProgramPictures() {
    ensureAppClass();
    static ProgramFolder folder;
    static const bool copied = [] {
        const QDir source(qEnvironmentVariable("STRUMVALEN_TEST_DATA"));
        QDirIterator it(source.filePath(QStringLiteral("images")), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile picture(it.next());
            if (picture.open(QIODevice::ReadOnly))
                folder.write(source.relativeFilePath(picture.fileName()), picture.readAll());
        }
        return true;
    }();
    (void)copied;
}

/// What the fretboard shows, replayed from its drawing log: the placed notes and the mouse markers, each as the
/// drawing last drew it ("C4(60)(0)[1.0/1]S" when selected), by string and then fret.
struct Board {
    using Places = std::map<std::pair<int, double>, QString>;
    Places placed;
    Places mouse;

    static QStringList shown(const Places& places) {
        QStringList texts;
        for (const auto& [place, text] : places)
            texts << text;
        return texts;
    }
};

Board boardFrom(const QStringList& drawing) {
    Board board;
    for (const QString& line : drawing) {
        const QString op = line.section(QLatin1Char(' '), 0, 0);
        const QString text = line.section(QLatin1Char(' '), 1, 1);
        // "[fret/string]"
        const QString where = text.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
        const std::pair<int, double> place{where.section(QLatin1Char('/'), 1).toInt(),
                                           where.section(QLatin1Char('/'), 0, 0).toDouble()};
        if (op == QStringLiteral("draw")) {
            board.placed[place] = text;
        } else if (op == QStringLiteral("drawMouse")) {
            board.mouse[place] = text;
        } else if (op == QStringLiteral("erase") || op == QStringLiteral("eraseMouse")) {
            // Erasing paints the photograph back over the spot, whatever was drawn there.
            board.placed.erase(place);
            board.mouse.erase(place);
        }
    }
    return board;
}

/// The samples sounding now, replayed from the clips' log: "S260" is string 2's C4.
QStringList sounding(const QStringList& sounds) {
    QStringList now;
    for (const QString& line : sounds) {
        const QString clip = line.section(QLatin1Char(' '), 1, 1); // "play S167 after 20 ms" sounds S167
        if (line.startsWith(QStringLiteral("play ")) && !now.contains(clip))
            now << clip;
        else if (line.startsWith(QStringLiteral("stop ")))
            now.removeAll(clip);
    }
    now.sort();
    return now;
}

/// The staff's placed notes in the order placed: "C4(60)(0)", with "S" when shown selected.
QStringList staffNotes(const SheetMusic& staff) {
    QStringList notes;
    for (const auto& note : staff.getCurrentNoteGroup()->notes)
        notes << occText(*note) + (note->getSelected() ? QStringLiteral("S") : QString());
    return notes;
}

/// Every other mode: it empties both zones and locks them to its own input type, as the quiz modes do.
class OtherMode : public StandInMode {
public:
    OtherMode(StrumvalenMain& control, const QString& label, NoteZoneSheetMusic& sheet, NoteZoneInstrument& guitar,
              const InputType& inputType)
        : StandInMode(control, label, QuizCatalogue::LEARN_NOTES), staff(sheet), fretboard(guitar), type(inputType) {}

    void clear() override {
        staff.clearAll();
        fretboard.clearAll();
    }
    void reinit() override {
        staff.lockNotes(type);
        fretboard.lockNotes(type);
    }

private:
    NoteZoneSheetMusic& staff;
    NoteZoneInstrument& fretboard;
    const InputType& type;
};

/// The program's staff and Explore Music, around the recording fretboard.
class ExploreParts : public StrumvalenParts {
public:
    ExploreParts(QStringList& drawingLog, QStringList& soundLog, const InputType& otherModeType)
        : drawing(drawingLog), sounds(soundLog), otherType(otherModeType) {}

    QSize screenSize() override { return {1024, 768}; }
    std::unique_ptr<ControlledFretboard> makeFretboard(StrumvalenMain& control, int, int, Hand) override {
        auto made = std::make_unique<RecordingGuitar>(control, drawing, sounds);
        guitar = made.get();
        return made;
    }
    std::unique_ptr<ControlledStaff> makeStaff(StrumvalenMain& control) override {
        const Note c(Note::C);
        auto made = std::make_unique<SheetMusic>(
            control, [](const QString&) {}, 640, 210, Clef(Clef::TREBLE8), Staff(Staff::STANDARD), KeySignature(c),
            TimeSignature(4, 4), Scale(c, Scale::MAJOR), 1, guitar->getMaxSimultaneousNotes(),
            guitar->getInstrumentHistogram(), Note(Note::C, 6), Note(Note::B, 1));
        staff = made.get();
        return made;
    }
    std::unique_ptr<Mode> makeMode(StrumvalenMain& control, QuizCatalogue::ModeId id) override {
        const QString label(QuizCatalogue::menuLabel(id));
        if (id == QuizCatalogue::EXPLORE_MUSIC)
            return ExploreMusicMode::create(control, label, 0, staff, guitar);
        return std::make_unique<OtherMode>(control, label, *staff, *guitar, otherType);
    }

    RecordingGuitar* guitar = nullptr;
    SheetMusic* staff = nullptr;

private:
    QStringList& drawing;
    QStringList& sounds;
    const InputType& otherType;
};

class ExploreMusicTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useProgramPictures(); }

    void SetUp() override {
        control.go();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // The test fretboard has no window, so the start-up never gets as far as letting input through.
        control.allowNoteEvents();
        mode = dynamic_cast<ExploreMusicMode*>(control.getModeInUse());
        ASSERT_NE(mode, nullptr);
        mode->setVisible(true);
        guitar().doMouseEnter(0, 0);
    }

    RecordingGuitar& guitar() { return *parts->guitar; }
    SheetMusic& staff() { return *parts->staff; }
    ExploreMusicModePanel& panel() { return *mode->getFrame()->getPanel(); }
    Board board() const { return boardFrom(drawing); }
    QStringList placed() const { return Board::shown(board().placed); }
    QStringList mouseMarkers() const { return Board::shown(board().mouse); }
    /// The mouse marker on a string at a fret, or nothing.
    QString mouseAt(int string, int fret) const { return board().mouse[{string, fret}]; }
    QStringList soundingNow() const { return sounding(sounds); }

    // The pointer on the fretboard, at a string and a fret (or harmonic number).
    void moveTo(int string, int fret) { guitar().doMouseMove(string, fret); }
    void placingPress(int string, int fret) {
        moveTo(string, fret);
        guitar().doMouseDown(string, fret, PressCode::PLACE);
        guitar().doMouseUp(string, fret);
    }

    bool playAndClearEnabled() {
        return !panel().getPlayAllButton()->getDisabled() && !panel().getClearAllButton()->getDisabled();
    }
    bool playAndClearDisabled() {
        return panel().getPlayAllButton()->getDisabled() && panel().getClearAllButton()->getDisabled();
    }
    /// The note-name display shows no name.
    bool noteNameEmpty() { return panel().getNoteCanvas()->buffer() == NoteCanvas(60, 28).buffer(); }

    void switchTo(const char* label) { control.processModeChange(QString::fromLatin1(label)); }

    FakeClock clock;
    QStringList drawing;
    QStringList sounds;
    InputType otherModeType = NoteOcc::REGULAR;
    ExploreParts* parts = new ExploreParts(drawing, sounds, otherModeType); // the controller owns it
    StrumvalenMain control{std::unique_ptr<StrumvalenParts>(parts)};
    ExploreMusicMode* mode = nullptr;
};

// Standard tuning, string: 0 E4, 1 B3, 2 G3, 3 D3, 4 A2, 5 E2. A sample is "S" + (string + 1) + pitch.

TEST_F(ExploreMusicTest, PlainPressSoundsUntilReleaseAndDraggingSoundsEachNewNote) {
    moveTo(0, 0);
    guitar().doMouseDown(0, 0, PressCode::SOUND);
    EXPECT_EQ(soundingNow(), lines({"S164"}));
    guitar().doMouseDrag(0, 1);
    EXPECT_EQ(soundingNow(), lines({"S165"}));
    guitar().doMouseDrag(1, 1);
    EXPECT_EQ(soundingNow(), lines({"S260"}));
    guitar().doMouseUp(1, 1);
    EXPECT_EQ(soundingNow(), QStringList());

    EXPECT_EQ(placed(), QStringList());
    EXPECT_EQ(staffNotes(staff()), QStringList());
    EXPECT_TRUE(mode->getPlacedNotes().empty());
    EXPECT_TRUE(playAndClearDisabled());
}

TEST_F(ExploreMusicTest, PointerNoteIsShownOnBothInstrumentsAndNamed) {
    EXPECT_FALSE(noteNameEmpty()) << "entering the fretboard names the note";
    moveTo(1, 1);
    EXPECT_EQ(occText(mode->getMousyNoteOcc()), QStringLiteral("C4(60)(0)"));
    ASSERT_NE(staff().getMouseNNO(), nullptr);
    EXPECT_EQ(occText(*staff().getMouseNNO()), QStringLiteral("C4(60)(0)"));
    // Every place of C4 is marked; the pointer's own place is the selected one.
    EXPECT_EQ(mouseMarkers(),
              lines({"C4(60)(0)[1.0/1]S", "C4(60)(0)[5.0/2]", "C4(60)(0)[10.0/3]", "C4(60)(0)[15.0/4]"}));

    // From the staff: G3's second place (8 pixels to the right) is string 3's fret 5.
    guitar().doMouseExit(1, 1);
    const int g3 = staff().spToY(Note(Note::G, 3).getSP());
    staff().doMouseEnter(8, g3);
    staff().doMouseMove(8, g3);
    EXPECT_EQ(occText(mode->getMousyNoteOcc()), QStringLiteral("G3(55)(1)"));
    EXPECT_EQ(mouseAt(3, 5), QStringLiteral("G3(55)(1)[5.0/3]S"));
    EXPECT_EQ(board().mouse.size(), 4u);
    EXPECT_FALSE(noteNameEmpty());
}

TEST_F(ExploreMusicTest, TheStudentsOctavePreferenceReachesTheNoteName) {
    const auto named = [](bool octaveNumbers) {
        NoteCanvas reference(60, 28);
        reference.setOctaveNumbersWanted(octaveNumbers);
        reference.setMouseNoteOcc(Note(Note::C, 4));
        return reference.buffer();
    };
    ASSERT_NE(named(true), named(false));
    for (const bool octaveNumbers : {false, true}) {
        control.applyPreferences(1, 1, octaveNumbers);
        moveTo(0, 0);
        moveTo(1, 1); // C4
        EXPECT_EQ(panel().getNoteCanvas()->buffer(), named(octaveNumbers)) << "octave numbers " << octaveNumbers;
    }
}

TEST_F(ExploreMusicTest, PlacingPressPlacesReplacesAndTakesOffOneNotePerString) {
    moveTo(1, 1);
    guitar().doMouseDown(1, 1, PressCode::PLACE);
    EXPECT_EQ(placed(), lines({"C4(60)(0)[1.0/1]S"}));
    EXPECT_EQ(staffNotes(staff()), lines({"C4(60)(0)S"}));
    EXPECT_EQ(soundingNow(), lines({"S260"})) << "a placed note sounds until the release";
    EXPECT_TRUE(playAndClearEnabled());
    guitar().doMouseUp(1, 1);
    EXPECT_EQ(soundingNow(), QStringList());

    // Another string: a second note, and the first is no longer under the pointer.
    placingPress(3, 2);
    EXPECT_EQ(placed(), lines({"C4(60)(0)[1.0/1]", "E3(52)(0)[2.0/3]S"}));
    EXPECT_EQ(staffNotes(staff()), lines({"C4(60)(0)", "E3(52)(0)S"}));

    // Back on string 1, another fret: the note there is selected, then replaced.
    moveTo(1, 3);
    EXPECT_EQ(placed(), lines({"C4(60)(0)[1.0/1]S", "E3(52)(0)[2.0/3]"}));
    EXPECT_EQ(staffNotes(staff()), lines({"C4(60)(0)S", "E3(52)(0)"}));
    placingPress(1, 3);
    EXPECT_EQ(placed(), lines({"D4(62)(0)[3.0/1]S", "E3(52)(0)[2.0/3]"}));
    EXPECT_EQ(staffNotes(staff()), lines({"E3(52)(0)", "D4(62)(0)S"}));
    EXPECT_EQ(mode->getPlacedNotes().size(), 2u);

    // On the note itself: taken off; the pointer's marker is back on its place.
    placingPress(1, 3);
    EXPECT_EQ(placed(), lines({"E3(52)(0)[2.0/3]"}));
    EXPECT_EQ(staffNotes(staff()), lines({"E3(52)(0)"}));
    EXPECT_EQ(mouseAt(1, 3), QStringLiteral("D4(62)(0)[3.0/1]S"));
    EXPECT_TRUE(playAndClearEnabled());

    placingPress(3, 2);
    EXPECT_EQ(placed(), QStringList());
    EXPECT_EQ(staffNotes(staff()), QStringList());
    EXPECT_TRUE(mode->getPlacedNotes().empty());
    EXPECT_TRUE(playAndClearDisabled());
    EXPECT_EQ(soundingNow(), QStringList());
}

TEST_F(ExploreMusicTest, LeavingTheZoneUnselectsAndClearsThePointerNoteEverywhere) {
    placingPress(2, 5); // C4 on string 2
    ASSERT_EQ(staffNotes(staff()), lines({"C4(60)(1)S"}));

    guitar().doMouseExit(2, 5);
    EXPECT_EQ(placed(), lines({"C4(60)(1)[5.0/2]"}));
    EXPECT_EQ(staffNotes(staff()), lines({"C4(60)(1)"}));
    EXPECT_EQ(mouseMarkers(), QStringList());
    EXPECT_EQ(staff().getMouseNNO(), nullptr);
    EXPECT_TRUE(noteNameEmpty());

    // Coming back onto the same string selects the note again.
    guitar().doMouseEnter(2, 7);
    EXPECT_EQ(placed(), lines({"C4(60)(1)[5.0/2]S"}));
    EXPECT_EQ(staffNotes(staff()), lines({"C4(60)(1)S"}));
    EXPECT_FALSE(noteNameEmpty());
}

TEST_F(ExploreMusicTest, PlayAllHeldSoundsTheChordAndClearAllActsOnRelease) {
    EXPECT_TRUE(playAndClearDisabled());
    placingPress(0, 3); // G4
    placingPress(4, 3); // C3
    guitar().doMouseExit(4, 3);
    ASSERT_EQ(soundingNow(), QStringList());

    ImageButton* play = panel().getPlayAllButton();
    QTest::mousePress(play, Qt::LeftButton);
    EXPECT_EQ(soundingNow(), lines({"S167", "S548"}));
    EXPECT_EQ(sounds.mid(sounds.size() - 2), lines({"play S548", "play S167 after 20 ms"}))
        << "strummed from the lowest string up";
    QTest::mouseRelease(play, Qt::LeftButton);
    EXPECT_EQ(soundingNow(), QStringList());

    ImageButton* clear = panel().getClearAllButton();
    QTest::mousePress(clear, Qt::LeftButton);
    EXPECT_EQ(placed().size(), 2) << "nothing happens before the release";
    EXPECT_EQ(staffNotes(staff()).size(), 2);
    QTest::mouseRelease(clear, Qt::LeftButton);
    EXPECT_EQ(placed(), QStringList());
    EXPECT_EQ(staffNotes(staff()), QStringList());
    EXPECT_TRUE(mode->getPlacedNotes().empty());
    EXPECT_TRUE(playAndClearDisabled());
}

// The other mode locks both zones to an input type; coming back restores the chord's own type, unlocked.
TEST_F(ExploreMusicTest, SwitchingAwayAndBackBringsTheChordBackInItsInputType) {
    struct Case {
        const char* name;
        InputType chordType;
        InputType otherType;
    };
    const Case cases[] = {{"fretted chord", NoteOcc::REGULAR, NoteOcc::HARMONIC},
                          {"harmonics chord", NoteOcc::HARMONIC, NoteOcc::REGULAR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode->clearAll();
        guitar().doAction(c.chordType == NoteOcc::REGULAR ? QString(FretboardLabels::FUNDAMENTAL)
                                                          : QString(FretboardLabels::NATURAL_HARMONIC));
        placingPress(0, 5);
        placingPress(3, 3);
        guitar().doMouseExit(3, 3);
        const QStringList chordOnBoard = placed();
        const QStringList chordOnStaff = staffNotes(staff());
        ASSERT_EQ(chordOnBoard.size(), 2);
        ASSERT_EQ(chordOnStaff.size(), 2);

        otherModeType = c.otherType;
        switchTo("Learn Notes");
        EXPECT_EQ(placed(), QStringList());
        EXPECT_EQ(staff().getInputMode(), c.otherType);

        switchTo("Explore Music");
        EXPECT_EQ(control.getModeInUse(), mode);
        EXPECT_EQ(placed(), chordOnBoard);
        EXPECT_EQ(staffNotes(staff()), chordOnStaff);
        EXPECT_EQ(staff().getInputMode(), c.chordType);
        EXPECT_TRUE(staff().getNotesItems()[0]->isEnabled()) << "the input type may be changed again";
        EXPECT_TRUE(playAndClearEnabled());
        guitar().doMouseEnter(1, 2);
        EXPECT_EQ(mode->getMousyNoteOcc().getType(), c.chordType) << "the fretboard picks the chord's type";
    }
}

TEST_F(ExploreMusicTest, InputTypeChangeInEitherZoneEmptiesTheChordAndReachesTheOther) {
    struct Case {
        const char* name;
        bool fromStaff;
    };
    for (const Case& c : {Case{"from the fretboard", false}, Case{"from the staff", true}}) {
        SCOPED_TRACE(c.name);
        guitar().doAction(QString(FretboardLabels::FUNDAMENTAL));
        placingPress(1, 1);
        placingPress(2, 2);
        ASSERT_EQ(mode->getPlacedNotes().size(), 2u);

        if (c.fromStaff)
            staff().doAction(QString(SheetLabels::NATURAL_HARMONIC));
        else
            guitar().doAction(QString(FretboardLabels::NATURAL_HARMONIC));
        EXPECT_EQ(staff().getInputMode(), NoteOcc::HARMONIC);
        guitar().doMouseMove(0, 5);
        EXPECT_EQ(mode->getMousyNoteOcc().getType(), NoteOcc::HARMONIC);
        EXPECT_TRUE(mode->getPlacedNotes().empty());
        EXPECT_EQ(placed(), QStringList());
        EXPECT_EQ(staffNotes(staff()), QStringList());
        EXPECT_TRUE(playAndClearDisabled());

        // The emptied chord stays empty across a switch.
        switchTo("Learn Notes");
        switchTo("Explore Music");
        EXPECT_EQ(placed(), QStringList());
        EXPECT_TRUE(playAndClearDisabled());
    }
}

TEST_F(ExploreMusicTest, MoreInfoTwiceReturnsTheWindowToItsSize) {
    ExploreMusicModeFrame& window = *mode->getFrame();
    const QSize before = window.size();
    EXPECT_TRUE(window.getMoreInfo());
    EXPECT_EQ(window.getCanvas()->height(), 90);

    ImageButton* moreInfo = panel().getMoreInfoButton();
    QTest::mousePress(moreInfo, Qt::LeftButton);
    EXPECT_FALSE(window.getMoreInfo());
    EXPECT_EQ(window.size(), QSize(before.width(), before.height() - 90));
    EXPECT_EQ(window.getCanvas()->height(), 0);

    QTest::mousePress(moreInfo, Qt::LeftButton);
    EXPECT_EQ(window.size(), before);
    EXPECT_EQ(window.getCanvas()->height(), 90);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the student cannot resize it";

    // The stored preference, applied at log-on, gives the same small form.
    mode->prefMoreInfo(false);
    EXPECT_EQ(window.size(), QSize(before.width(), before.height() - 90));
}

// The program's own parts: the start-up mode is Explore Music in its real window, on the real instruments.
TEST(ExploreMusicProgramTest, ExploreMusicIsTheStartUpModeOnTheRealInstruments) {
    useProgramPictures();
    class FixedScreenParts : public ProgramParts {
    public:
        QSize screenSize() override { return {1024, 768}; }
    };
    FakeClock clock;
    StrumvalenMain control{std::make_unique<FixedScreenParts>()};
    control.go();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    auto* mode = dynamic_cast<ExploreMusicMode*>(control.getModeInUse());
    ASSERT_NE(mode, nullptr);
    auto* window = dynamic_cast<ExploreMusicModeFrame*>(mode->modeWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Explore Music"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getCanvas()->size(), QSize(640, 90));
    EXPECT_EQ(window->getPanel()->size(), QSize(640, 40));

    auto* fretboard = dynamic_cast<VirtualGuitar*>(control.getVirtualGuitar());
    ASSERT_NE(fretboard, nullptr);
    NoteOcc c4 = noteOcc(Note::C, 4, 0);
    fretboard->getMouseNoteOcc()->mutate(c4);
    control.processEnter(fretboard, fretboard->getMouseNoteOcc());
    control.processDown(fretboard, fretboard->getMouseNoteOcc(), PressCode::PLACE);
    control.processUp(fretboard, fretboard->getMouseNoteOcc());
    ASSERT_EQ(mode->getPlacedNotes().size(), 1u);
    NoteOcc* onString = fretboard->calculateSelectedNote();
    ASSERT_NE(onString, nullptr);
    EXPECT_TRUE(onString->equals(c4));
    EXPECT_TRUE(onString->getSelected());
    EXPECT_FALSE(window->getPanel()->getPlayAllButton()->getDisabled());
}

} // namespace
