// Explore Chords on the real fretboard and staff: the first chord, roots and types from the menus, the fret window
// moved along the neck, the colours of a complete and an incomplete fingering, "Make Me Guess", "Play Notes" on
// the fake clock, and the show-me window. The fretboard records what it draws and sounds; pauses are logged.
#include "QuizRig.h"

#include "global/AppClass.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/common/RecordingDrawing.h"
#include "instruments/staff/ImageButton.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "modes/ExploreChordsMode.h"
#include "modes/ExploreMusicMode.h"
#include "modes/ShowMeModeFrame.h"
#include "modes/ShowMeModePanel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <random>

namespace {

using quiztest::QuizRig;

/// "4:3=C" for each fingered note: string, fret and spelling.
QStringList fingering(const std::vector<NoteOcc*>& notes) {
    // The order of the input is kept, so comparing two results also checks the order in which the
    // mode lists its notes.
    QStringList places;
    for (const NoteOcc* note : notes) {
        // The cast is used without a null check, so the notes passed in must be places on the
        // fretboard, as the mode's fingered notes are.
        const auto* place = dynamic_cast<const GuitarNoteOcc*>(note);
        // The fret is cut to a whole number and the name carries no octave: C3 on string 4 at fret
        // 3 gives "4:3=C", and the C on string 1 at fret 1 gives "1:1=C".
        places << QStringLiteral("%1:%2=%3")
                      .arg(place->getString())
                      .arg(static_cast<int>(place->getFret()))
                      .arg(QString::fromStdString(Note(place->getFn()).toString()));
    }
    return places;
}

// Starts every test from the mode's first use, on a fresh rig with its own sheet, guitar and log.
// Tests that need a clean log clear it themselves, since the setup already draws.
class ExploreChordsModeTest : public ::testing::Test {
protected:
    // The listener gets the mode before clear() and reinit() run, so it is in place for whatever
    // they set off. The fixed seed makes the mode's random picks the same in every run.
    ExploreChordsModeTest() {
        rig.listener.mode = &mode;
        mode.seedRandom(7);
        mode.clear();
        mode.reinit();
    }

    // The mode shows its chord as one note group, the first of the first measure.
    const NoteGroup& staffChord() const { return *rig.sheet->getMeasure(0)->getNG(0); }
    /// The window as "low-high", with the form name.
    QString window() const {
        return QStringLiteral("%1-%2 %3")
            .arg(mode.getPosition())
            .arg(mode.getEndPosition())
            .arg(QString::fromStdString(mode.getFormName().toString()));
    }
    // A null button fails the test, but ASSERT_NE returns from this helper alone: the calling test
    // carries on without the clicks.
    void press(ImageButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }
    ShowMeModePanel& panel() const { return *mode.getFrame()->getPanel(); }

    // Must be declared before the mode, which is built from its control, sheet and guitar. Members
    // are destroyed in reverse order, so the mode goes while those still exist.
    QuizRig rig;
    ExploreChordsMode mode{rig.control, QStringLiteral("Explore Chords"), rig.sheet.get(), &rig.guitar, nullptr,
                           nullptr};
};

TEST_F(ExploreChordsModeTest, FirstUseShowsCMajorAtTheNutOnBothInstruments) {
    // At the nut the window takes in the open strings and four frets, 0 to 4. The windows further
    // up in these tests hold four frets, such as 3-6.
    EXPECT_EQ(window(), QStringLiteral("0-4 C"));
    EXPECT_EQ(mode.getRoot().getFn(), Note::C);
    EXPECT_TRUE(mode.chordItem(Chord::MAJOR)->isChecked());
    EXPECT_TRUE(mode.rootItem(0)->isChecked());
    // Strings count from 0, the highest, to 5, the lowest. String 5 is missing here, so the chord
    // has five notes, listed from the lowest up.
    EXPECT_EQ(fingering(mode.getFingeredNotes()), lines({"4:3=C", "3:2=E", "2:0=G", "1:1=C", "0:0=E"}));

    // The roots in the root colour, the rest in the form colour; on the staff one chord, its roots coloured.
    const NoteGroup& chord = staffChord();
    ASSERT_EQ(chord.getNumberNotes(), 5);
    // Fingered notes and staff notes share one order, so index i names the same pitch on both
    // instruments.
    for (int i = 0; i < 5; ++i) {
        const auto* place = dynamic_cast<const GuitarNoteOcc*>(mode.getFingeredNotes()[static_cast<std::size_t>(i)]);
        const bool root = place->getFn() == Note::C;
        SCOPED_TRACE(place->toString());
        EXPECT_EQ(place->getCustomColor(), root ? AppClass::TONIC_FRET : AppClass::IN_FORM_FRET);
        EXPECT_EQ(place->getSpecific(), root ? VirtualGuitar::GNO_TONIC : VirtualGuitar::GNO_NORM);
        EXPECT_EQ(chord.getNNOAt(i)->getAn(), place->getAn());
        // A default QColor is invalid and stands for no colour of its own: on the staff the roots
        // alone are coloured.
        EXPECT_EQ(chord.getNNOAt(i)->getCustomColor(), root ? AppClass::TONIC_FRET : QColor());
    }
    // The other places of the chord stay lit in the colour of notes outside the form.
    int outside = 0;
    // The comparison adds 1 for each match. The placed notes include the chord's places outside
    // the current fingering, and those are the ones counted.
    for (const GuitarNoteOcc* placed : rig.guitar.getPlacedNotes())
        outside += placed->getCustomColor() == AppClass::NOT_IN_FORM_FRET;
    EXPECT_GT(outside, 20);
}

TEST_F(ExploreChordsModeTest, ANewRootKeepsTheShapeAndTheFormName) {
    // Menu positions are not semitones: D is item 3 although it lies two semitones above C, item
    // 0.
    mode.rootItem(3)->trigger(); // D
    EXPECT_EQ(mode.getRoot().getFn(), Note::D);
    EXPECT_EQ(window(), QStringLiteral("2-5 C")) << "the C shape moved up two frets";
    EXPECT_TRUE(mode.rootItem(3)->isChecked());
    EXPECT_FALSE(mode.rootItem(0)->isChecked());
    // Each fret of the C shape is two higher, so 4:3 becomes 4:5 and the open strings 2 and 0 are
    // now stopped at fret 2, the low end of the window.
    EXPECT_EQ(fingering(mode.getFingeredNotes()), lines({"4:5=D", "3:4=Fs", "2:2=A", "1:3=D", "0:2=Fs"}));

    mode.rootItem(0)->trigger(); // back to C: ten semitones on, the window wraps within the octave
    // Low fret 2 plus ten semitones is 12, an octave above 0, so the shape lands at the nut again.
    EXPECT_EQ(window(), QStringLiteral("0-4 C"));
}

TEST_F(ExploreChordsModeTest, ArrowsMoveTheWindowOnceAPressAndWrapAtBothEnds) {
    // The rows depend on their order, because each starts from the window the one before it left:
    // 0-4, 16-19, 0-4, 3-6, 5-8.
    const struct {
        const char* why;
        // A pointer to the panel's getter, so that a row can name its button before any panel is
        // at hand.
        ImageButton* (ShowMeModePanel::*button)() const;
        int presses;
        const char* window;
    } steps[] = {
        {"down from the nut wraps to the top", &ShowMeModePanel::getDownOneButton, 1, "16-19 Af"},
        {"up from the top wraps to the nut", &ShowMeModePanel::getUpOneButton, 1, "0-4 C"},
        {"up three: a four-fret window on fret 3 is an A form", &ShowMeModePanel::getUpOneButton, 3, "3-6 A"},
        {"up two more: a G form", &ShowMeModePanel::getUpOneButton, 2, "5-8 G"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        for (int i = 0; i < step.presses; ++i)
            press((panel().*step.button)());
        EXPECT_EQ(window(), QString::fromLatin1(step.window));
        // The fretboard logs the range it is told to draw, which ties the mode's own numbers to
        // what the instrument shows.
        EXPECT_TRUE(
            rig.log.contains(QStringLiteral("drawRange %1 %2").arg(mode.getPosition()).arg(mode.getEndPosition())));
    }
}

/// A fretboard on which no fingering is ever a recommended shape.
class NeverGoodGuitar : public RecordingGuitar {
public:
    using RecordingGuitar::RecordingGuitar;
    // The search for a recommended shape stops on true, so a constant false forces it through the
    // whole neck.
    bool getGoodPosition() override { return false; }
};

TEST_F(ExploreChordsModeTest, ManyMovesToTheNextRecommendedShapeOrBackWhereItStarted) {
    // C major: 1-4 and 2-5 leave out the fifth or double badly; 3-6 is the A shape with a barre.
    press(panel().getUpManyButton());
    EXPECT_EQ(window(), QStringLiteral("3-6 A"));
    EXPECT_TRUE(rig.guitar.getGoodPosition());
    press(panel().getDownManyButton());
    EXPECT_EQ(window(), QStringLiteral("0-4 C"));

    // With no recommended shape anywhere the window goes once round the neck and ends where it started.
    NeverGoodGuitar never{rig.listener, rig.log, rig.log};
    // A second mode on the same sheet but with the other fretboard. That fretboard was given the
    // rig's log for both drawing and sounds, so its drawRange lines can be counted there.
    ExploreChordsMode other(rig.control, QStringLiteral("Explore Chords"), rig.sheet.get(), &never, nullptr, nullptr);
    other.clear();
    other.reinit();
    // Clearing after reinit() leaves out the range drawn by the setup, so the count below covers
    // the search alone.
    rig.log.clear();
    other.doAction(QString(ShowMeModePanel::UP_MANY));
    EXPECT_EQ(other.getPosition(), 0);
    EXPECT_EQ(other.getEndPosition(), 4);
    // Windows start at frets 0 to 16, which makes 17. From 0 the search passes 1 to 16 and its
    // seventeenth step is back at 0.
    EXPECT_EQ(rig.log.filter(QStringLiteral("drawRange")).size(), 17) << "every window tried once";
}

TEST_F(ExploreChordsModeTest, AnIncompleteFingeringShowsEverythingInTheIncompleteColour) {
    // C seventh minor ninth at the nut has no room for its D flat.
    mode.chordItem(Chord::SEVENTH_MINOR_NINTH)->trigger();
    // Root, third, fifth and seventh are there, with E doubled. The missing Df is what makes
    // getChordComplete() false.
    EXPECT_EQ(fingering(mode.getFingeredNotes()), lines({"4:1=Bf", "3:2=E", "2:0=G", "1:1=C", "0:0=E"}));
    ASSERT_FALSE(rig.guitar.getChordComplete());
    const NoteGroup& chord = staffChord();
    // On the fretboard all the notes take the incomplete colour, while on the staff the roots
    // alone take it and the others stay uncoloured.
    for (std::size_t i = 0; i < mode.getFingeredNotes().size(); ++i) {
        const auto* place = dynamic_cast<const GuitarNoteOcc*>(mode.getFingeredNotes()[i]);
        SCOPED_TRACE(place->toString());
        EXPECT_EQ(place->getCustomColor(), AppClass::INCOMPLETE_CHORD);
        const bool root = place->getFn() == Note::C;
        EXPECT_EQ(chord.getNNOAt(static_cast<int>(i))->getCustomColor(), root ? AppClass::INCOMPLETE_CHORD : QColor());
    }
}

TEST_F(ExploreChordsModeTest, MakeMeGuessNeverRepeatsTheLastPickAndKeepsToItsGroup) {
    struct Group {
        int first;
        int count;
    };
    // First chord type and number of types for each of the four commands, in menu order. {5, 9}
    // allows types 5 to 13, and the last row spans all 22, so it overlaps the other three.
    const Group groups[] = {{0, 5}, {5, 9}, {14, 7}, {0, 22}};
    // A separate generator picks the commands, so it takes no numbers from the mode's own. With a
    // fixed seed and a plain remainder the sequence is the same on every platform.
    std::mt19937 order(11);
    // No chord type is -1, so the first pick passes the check against repeats.
    int last = -1;
    for (int press = 0; press < 200; ++press) {
        const std::size_t command = order() % 4;
        mode.makeMeGuessItem(static_cast<int>(command))->trigger();
        const int picked = mode.getChordType();
        SCOPED_TRACE("press " + std::to_string(press) + " of command " + std::to_string(command));
        EXPECT_GE(picked, groups[command].first);
        EXPECT_LT(picked, groups[command].first + groups[command].count);
        EXPECT_NE(picked, last) << "the last pick is shared by the four commands";
        EXPECT_EQ(mode.getLastChordIndex(), picked);
        EXPECT_TRUE(mode.chordItem(picked)->isChecked());
        EXPECT_EQ(mode.getRoot().getFn(), Note::C) << "the root stays";
        last = picked;
    }
}

TEST_F(ExploreChordsModeTest, PlayNotesSoundsEachNoteThenTheChord) {
    // Drops what the setup logged, so the timeline starts with this press.
    rig.log.clear();
    press(panel().getPlayButton());
    QStringList sounds;
    for (const QString& line : rig.timeline()) {
        if (line.startsWith(QLatin1String("play ")) || line.startsWith(QLatin1String("stop ")) ||
            line.startsWith(QLatin1String("pause ")))
            sounds << line;
    }
    // The five notes sound one at a time for 300 ms, each stopped before the next. Then all five
    // are started 20 ms apart, the last after 80 ms, and are stopped together once the 1000 ms
    // pause is over.
    EXPECT_EQ(sounds, lines({"play S548",
                             "pause 300",
                             "stop S548",
                             "play S452",
                             "pause 300",
                             "stop S452",
                             "play S355",
                             "pause 300",
                             "stop S355",
                             "play S260",
                             "pause 300",
                             "stop S260",
                             "play S164",
                             "pause 300",
                             "stop S164",
                             "play S548",
                             "play S452 after 20 ms",
                             "play S355 after 40 ms",
                             "play S260 after 60 ms",
                             "play S164 after 80 ms",
                             "pause 1000",
                             "stop S548",
                             "stop S452",
                             "stop S355",
                             "stop S260",
                             "stop S164"}));
    // Each note shows in the playing colour while it sounds, then gets its colour back.
    const QStringList before = rig.log.mid(0, rig.log.indexOf(QStringLiteral("pause 300")));
    // Everything logged before the first pause belongs to the first note: C3 at fret 3 of string
    // 4, the same place as "4:3=C".
    EXPECT_TRUE(before.contains(QStringLiteral("draw C3(48)(0)[3.0/4] #00f000")));
    for (const NoteOcc* note : mode.getFingeredNotes())
        EXPECT_NE(dynamic_cast<const GuitarNoteOcc*>(note)->getCustomColor(), AppClass::PLAYING_FRET);
}

TEST_F(ExploreChordsModeTest, BothInstrumentsAreHeldAtFundamentalsUntilExploreMusic) {
    // True if at least one item is enabled, so the false results below mean that every item is
    // disabled.
    const auto enabled = [](const auto& items) {
        return std::any_of(items.begin(), items.end(), [](const QAction* item) { return item->isEnabled(); });
    };
    EXPECT_FALSE(enabled(rig.guitar.getMenus()[0]->actions()));
    EXPECT_FALSE(enabled(rig.sheet->getNotesItems()));

    // This mode takes over the same sheet and guitar. Its clear() and reinit() are what must lift
    // the hold on both menus.
    ExploreMusicMode explore(rig.control, QStringLiteral("Explore Music"), rig.sheet.get(), &rig.guitar, nullptr,
                             nullptr);
    explore.clear();
    explore.reinit();
    EXPECT_TRUE(enabled(rig.guitar.getMenus()[0]->actions()));
    EXPECT_TRUE(enabled(rig.sheet->getNotesItems()));
}

TEST_F(ExploreChordsModeTest, AKeyChosenOnTheStaffRespellsTheFretboardButKeepsTheChord) {
    // Kept as strings, so later changes to the note objects cannot alter what is compared.
    const QStringList before = fingering(mode.getFingeredNotes());
    Scale dMajor(Note(Note::D), Scale::MAJOR);
    // Called directly with the sheet as the source, in place of choosing the key from a menu. C, E
    // and G keep their names in D major, so the fingering must read the same.
    mode.processScaleChange(rig.sheet.get(), &dMajor);
    EXPECT_EQ(mode.getKeyToUse().getTonic()->getFn(), Note::D);
    EXPECT_EQ(fingering(mode.getFingeredNotes()), before);
}

TEST_F(ExploreChordsModeTest, MoreInfoTwiceRestoresTheWindowAndChordStyleHasTheManyArrows) {
    ShowMeModeFrame& frame = *mode.getFrame();
    frame.setVisible(true);
    // Measured once the window is shown, as the size that the second press has to bring back.
    const QSize start = frame.size();
    press(panel().getMoreInfoButton());
    EXPECT_EQ(frame.size().height(), start.height() - 90);
    press(panel().getMoreInfoButton());
    EXPECT_EQ(frame.size(), start);
    frame.setVisible(false);

    EXPECT_NE(panel().getUpManyButton(), nullptr);
    EXPECT_NE(panel().getDownManyButton(), nullptr);
    // A window built for another style, without the arrows that search for recommended shapes.
    // Their getters then return null, while the one-step arrows exist in both styles.
    ShowMeModeFrame scales(mode, QStringLiteral("Explore Scales"), 640, 130,
                           QStringLiteral("images/modes/ExploreScales.gif"),
                           QStringLiteral("images/modes/MoreLess.gif"), {});
    EXPECT_EQ(scales.getPanel()->getUpManyButton(), nullptr);
    EXPECT_EQ(scales.getPanel()->getDownManyButton(), nullptr);
    EXPECT_NE(scales.getPanel()->getUpOneButton(), nullptr);
}

} // namespace
