// Explore Scales on the real fretboard and staff: the tonic of each type in the staff's key, the form name, the
// window moved round the neck, the form written as a run with the spare place of a shared pitch, "Play Notes" on
// the fake clock and "Make Me Guess!". The fretboard records what it draws and sounds; pauses are logged.
#include "QuizRig.h"

#include "global/AppClass.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/common/RecordingDrawing.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "modes/ExploreScalesMode.h"
#include "modes/ShowMeModeFrame.h"
#include "modes/ShowMeModePanel.h"
#include "theory/KeySignature.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <random>
#include <set>

namespace {

using quiztest::QuizRig;

/// "Fs" for F sharp: the spelling without register.
QString spelling(const Note& note) {
    // The copy is built from the spelling number alone, so the register never reaches the text: C3
    // and C4 both give "C".
    return QString::fromStdString(Note(note.getFn()).toString());
}

/// "2:5" for a fretboard place: string and fret.
QString placeOf(const NoteOcc* note) {
    // The cast is used unchecked, so only fretboard places may be passed in. Strings count from 0
    // at the high E, so "2:5" is the G string's fret 5, which is C4.
    const auto* place = dynamic_cast<const GuitarNoteOcc*>(note);
    return QStringLiteral("%1:%2").arg(place->getString()).arg(static_cast<int>(place->getFret()));
}

// Each test gets a fresh rig and mode, so the key starts as C, the type as Major and the window at
// the nut unless the test changes them. The helpers below drive the mode through its menu actions
// and its key-change call, and read the results from the staff and the shared log.
class ExploreScalesModeTest : public ::testing::Test {
protected:
    // The fixed seed makes the random picks of "Make Me Guess!" repeatable from run to run.
    // clear() comes before reinit(), the same order the short-form test uses for its own mode.
    ExploreScalesModeTest() {
        rig.listener.mode = &mode;
        mode.seedRandom(5);
        mode.clear();
        mode.reinit();
    }

    /// Chooses a key as the key picker does.
    void chooseKey(int fn) {
        // The key is always passed as a major scale, because the type is chosen separately through
        // the menu. The object lives only until this call returns.
        Scale key(Note(fn), Scale::MAJOR);
        mode.processScaleChange(rig.sheet.get(), &key);
    }
    void chooseType(int scaleType) {
        // A type's index in menuTypes is also its index for scaleItem(), so this search turns a
        // scale number into a menu position. A type absent from menuTypes would give an index one
        // past the end.
        const auto found =
            std::find(ExploreScalesMode::menuTypes.begin(), ExploreScalesMode::menuTypes.end(), scaleType);
        mode.scaleItem(static_cast<int>(found - ExploreScalesMode::menuTypes.begin()))->trigger();
    }
    /// The staff's groups, one line per group: "C4(60)" when it holds one note.
    QStringList staffRun() const {
        // Groups without notes are skipped, so an index in the result matches the group's index
        // only while no empty group comes before it. A group with two notes would appear as
        // "C4(60)+E4(64)", which makes a pitch written twice in one group visible. Only the first
        // measure is read.
        QStringList run;
        const Measure* measure = rig.sheet->getMeasure(0);
        for (int g = 0; g < measure->getNumNoteGroups(); ++g) {
            const NoteGroup* group = measure->getNG(g);
            QStringList notes;
            for (int i = 0; i < group->getNumberNotes(); ++i)
                notes << QString::fromStdString(group->getNNOAt(i)->Note::toString());
            if (!notes.isEmpty())
                run << notes.join(QLatin1Char('+'));
        }
        return run;
    }
    /// "play", "stop" and "pause" lines of the log since it was cleared.
    QStringList sounds() const {
        // The log also holds drawing lines, so they are filtered out here; the order of the
        // remaining lines is kept, which lets the tests check that each note stops before the next
        // one starts.
        QStringList heard;
        for (const QString& line : rig.timeline()) {
            if (line.startsWith(QLatin1String("play ")) || line.startsWith(QLatin1String("stop ")) ||
                line.startsWith(QLatin1String("pause ")))
                heard << line;
        }
        return heard;
    }

    // Declared before the mode because the mode's constructor takes the rig's controller, staff
    // and fretboard. Members are destroyed in reverse order, so the mode also goes before the
    // instruments it points to.
    QuizRig rig;
    ExploreScalesMode mode{rig.control, QStringLiteral("Explore Scales"), rig.sheet.get(), &rig.guitar, nullptr,
                           nullptr};
};

// The tonic is the degree of the major key on which the type starts: Dorian on the second, so B
// flat gives C; natural minor on the sixth, so G gives E. The spelling stays in the key too: F
// sharp gives D sharp, not E flat.
TEST_F(ExploreScalesModeTest, TheTonicIsTheTypesTonicInTheKeyAndTheFormNameFollowsTheKey) {
    const struct {
        int key;
        int scaleType;
        const char* tonic;
    } cases[] = {
        {Note::C, Scale::MAJOR, "C"},           {Note::C, Scale::NATURAL_MINOR, "A"},
        {Note::C, Scale::DORIAN, "D"},          {Note::C, Scale::PHRYGIAN, "E"},
        {Note::C, Scale::LYDIAN, "F"},          {Note::C, Scale::MIXOLYDIAN, "G"},
        {Note::C, Scale::LOCRIAN, "B"},         {Note::C, Scale::PENTATONIC_MINOR, "A"},
        {Note::C, Scale::HUNGARIAN_MINOR, "A"}, {Note::G, Scale::NATURAL_MINOR, "E"},
        {Note::Bf, Scale::DORIAN, "C"},         {Note::Fs, Scale::NATURAL_MINOR, "Ds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("key %1, type %2").arg(spelling(Note(c.key))).arg(c.scaleType).toStdString());
        chooseKey(c.key);
        chooseType(c.scaleType);
        EXPECT_EQ(spelling(mode.getTonic()), QString::fromLatin1(c.tonic));
        EXPECT_EQ(mode.getScaleType(), c.scaleType);
        // The form name is the key's, whatever the type: at the nut, the key's own tonic (F# is named Gb).
        EXPECT_EQ(spelling(mode.getFormName()), c.key == Note::Fs ? QStringLiteral("Gf") : spelling(Note(c.key)));
    }
    // The tonic follows a key chosen while a type is chosen.
    chooseKey(Note::C);
    // The order of the two choices is reversed here. With natural minor chosen, the tonic is A in
    // C and has to move to E when the key becomes G, without the type being chosen again.
    chooseType(Scale::NATURAL_MINOR);
    chooseKey(Note::G);
    EXPECT_EQ(spelling(mode.getTonic()), QStringLiteral("E"));
}

// The window starts at frets 0 to 15 and spans five frets. Its form name is the key note lowered
// by one semitone per fret: at 2, C becomes B flat; at 15, fifteen semitones down is three below C
// once the octave is dropped, hence A.
TEST_F(ExploreScalesModeTest, ArrowsWalkFiveFretWindowsRoundTheNeck) {
    auto press = [this](QLatin1String command, int times) {
        for (int i = 0; i < times; ++i)
            mode.doAction(QString(command));
    };
    const struct {
        const char* why;
        QLatin1String command;
        int times;
        int position;
        const char* formName;
    } steps[] = {
        {"down from the nut wraps to the top", ShowMeModePanel::DOWN_ONE, 1, 15, "A"},
        {"up from the top wraps to the nut", ShowMeModePanel::UP_ONE, 1, 0, "C"},
        {"two frets up: the key note two semitones below C", ShowMeModePanel::UP_ONE, 2, 2, "Bf"},
        {"to the last window", ShowMeModePanel::UP_ONE, 13, 15, "A"},
    };
    // The steps share one mode and each starts where the last ended: 0, 15, 0, 2, 15. Reordering
    // them or taking one out changes the positions expected after it.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        press(step.command, step.times);
        EXPECT_EQ(mode.getPosition(), step.position);
        EXPECT_EQ(mode.getEndPosition(), step.position + 4);
        EXPECT_EQ(spelling(mode.getFormName()), QString::fromLatin1(step.formName));
        // A step of several presses can log several ranges, so only the last one is compared with
        // the final window.
        EXPECT_EQ(rig.log.filter(QStringLiteral("drawRange")).last(),
                  QStringLiteral("drawRange %1 %2").arg(step.position).arg(step.position + 4));
        // Open strings count as fret 0, so they belong to the form only while the window is at the
        // nut; at position 2 an open string would fail this check.
        for (const NoteOcc* note : mode.getFormNotes()) {
            const int fret = static_cast<int>(dynamic_cast<const GuitarNoteOcc*>(note)->getFret());
            EXPECT_TRUE(fret >= step.position && fret <= step.position + 4) << placeOf(note).toStdString();
        }
    }
}

TEST_F(ExploreScalesModeTest, APitchOnTwoStringsIsWrittenOnceAndItsSparePlaceIsGrey) {
    // C major at frets 1-5: C4 lies on the third string at fret 5 and on the second at fret 1.
    mode.doAction(QString(ShowMeModePanel::UP_ONE));
    // The form runs from the lowest string to the highest, with frets rising on each. Here every
    // string has three places, so six strings give 18, and indexes 9 to 11 are the G string's A3,
    // B3 and C4.
    const std::vector<NoteOcc*> form = mode.getFormNotes();
    ASSERT_EQ(form.size(), 18u);
    EXPECT_EQ(placeOf(form[11]), QStringLiteral("2:5"));
    EXPECT_EQ(placeOf(form[12]), QStringLiteral("1:1"));
    EXPECT_EQ(staffRun(),
              lines({"F2(41)", "G2(43)", "A2(45)", "B2(47)", "C3(48)", "D3(50)", "E3(52)", "F3(53)", "G3(55)", "A3(57)",
                     "B3(59)", "C4(60)", "D4(62)", "E4(64)", "F4(65)", "G4(67)", "A4(69)"}))
        << "one note per pitch, rising";

    const auto* spare = dynamic_cast<const GuitarNoteOcc*>(form[11]);
    EXPECT_EQ(spare->getCustomColor(), AppClass::ON_OTHER_STRING_FRET);
    EXPECT_EQ(spare->getSpecific(), VirtualGuitar::GNO_ON_OTHER);
    const auto* played = dynamic_cast<const GuitarNoteOcc*>(form[12]);
    EXPECT_EQ(played->getCustomColor(), AppClass::TONIC_FRET) << "the tonic's place on the higher string";
    EXPECT_EQ(played->getSpecific(), VirtualGuitar::GNO_TONIC);
    // The staff group of each place: the spare place has none of its own.
    EXPECT_EQ(mode.getSkipperIndex()[12], 11);
    // After the spare place the group index is one less than the form index: D4 is form[13] but
    // staff group 12. Without this shift, a lookup by form index would land one note too high.
    EXPECT_EQ(mode.getSkipperIndex()[13], 12);
    const Measure* measure = rig.sheet->getMeasure(0);
    // Group 4 is C3 because F2, G2, A2 and B2 come before it; group 11 is C4. The group between
    // them that is checked last, D3, is no tonic and has no colour of its own.
    EXPECT_EQ(measure->getNG(4)->getNNOAt(0)->getCustomColor(), AppClass::TONIC_FRET) << "C3 on the staff";
    EXPECT_EQ(measure->getNG(11)->getNNOAt(0)->getCustomColor(), AppClass::TONIC_FRET) << "C4 on the staff";
    EXPECT_EQ(measure->getNG(5)->getNNOAt(0)->getCustomColor(), QColor());

    // Play Notes: C3 up to C4, the spare place left out: eight notes.
    rig.log.clear();
    mode.doAction(QString(ShowMeModePanel::PLAY_NOTES));
    // Eight notes with three lines each. The sample number gives the place as well as the pitch:
    // S548 is string 4's C3, and the run ends on S260, string 1's C4.
    EXPECT_EQ(sounds(), lines({"play S548", "pause 500", "stop S548", "play S550", "pause 500", "stop S550",
                               "play S452", "pause 500", "stop S452", "play S453", "pause 500", "stop S453",
                               "play S455", "pause 500", "stop S455", "play S357", "pause 500", "stop S357",
                               "play S359", "pause 500", "stop S359", "play S260", "pause 500", "stop S260"}));
    // S360 would be the same C4 on string 2, the spare place; hearing it would mean the pitch was
    // played twice.
    EXPECT_FALSE(rig.log.contains(QStringLiteral("play S360")));
    // This reads the note through the pointer taken before playing, so it relies on the run
    // leaving the form's objects in place.
    EXPECT_EQ(played->getCustomColor(), AppClass::TONIC_FRET) << "its colour back after playing";
}

TEST_F(ExploreScalesModeTest, ThePlayedTwinOfASparePlaceIsNotGrey) {
    // E major at the nut: B3 lies on the third string at fret 4 and on the open second string; B is no tonic,
    // so the played place shows the form's colour.
    chooseKey(Note::E);
    // Fetched after the key is chosen, since the form depends on the key.
    const std::vector<NoteOcc*> form = mode.getFormNotes();
    // Finds a note by place instead of index, so the test does not depend on how many places come
    // before it. A place outside the form gives null, which the assertions below catch before it
    // is used.
    const auto at = [&form](const char* place) -> const GuitarNoteOcc* {
        const auto found = std::find_if(form.begin(), form.end(),
                                        [place](const NoteOcc* note) { return placeOf(note) == QLatin1String(place); });
        return found == form.end() ? nullptr : dynamic_cast<const GuitarNoteOcc*>(*found);
    };
    // The two places share pitch 59: the G string's 55 plus four frets, and the open B string.
    const GuitarNoteOcc* spare = at("2:4");
    const GuitarNoteOcc* played = at("1:0");
    ASSERT_NE(spare, nullptr);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(spare->getCustomColor(), AppClass::ON_OTHER_STRING_FRET);
    EXPECT_EQ(spare->getSpecific(), VirtualGuitar::GNO_ON_OTHER);
    EXPECT_EQ(played->getCustomColor(), AppClass::IN_FORM_FRET);
    EXPECT_EQ(played->getSpecific(), VirtualGuitar::GNO_NORM);
}

/// A fretboard whose window holds at most `kept` places of a scale.
class ShortFormGuitar : public RecordingGuitar {
public:
    using RecordingGuitar::RecordingGuitar;
    // Trims the real form from its end, so the places on the lowest strings remain. At the nut in
    // C major, five kept places are E2, F2, G2, A2 and B2. The minimum keeps the erase range valid
    // when the form is already shorter than the limit.
    std::vector<NoteOcc*> getScaleForm(int lowFret, int highFret) override {
        std::vector<NoteOcc*> form = RecordingGuitar::getScaleForm(lowFret, highFret);
        form.erase(form.begin() + std::min<std::ptrdiff_t>(kept, static_cast<std::ptrdiff_t>(form.size())), form.end());
        return form;
    }
    // Read on every call, so it has to be set before the mode asks for the form.
    std::size_t kept = 5;
};

TEST_F(ExploreScalesModeTest, PlayNotesGoesFromTheFirstTonicPlaceToTheSecond) {
    // C major at the nut: C3 on the fifth string up to C4 on the second, one note each 500 ms.
    rig.log.clear();
    mode.doAction(QString(ShowMeModePanel::PLAY_NOTES));
    const QStringList heard = sounds();
    // C3 to C4 is eight notes of three lines each, although B3 has two places in this window;
    // sounding both would give 27 lines. Index 21 opens the eighth group of three.
    ASSERT_EQ(heard.size(), 24);
    EXPECT_EQ(heard.first(), QStringLiteral("play S548"));
    EXPECT_EQ(heard.filter(QStringLiteral("pause 500")).size(), 8);
    EXPECT_EQ(heard.at(21), QStringLiteral("play S260"));

    // A form of five places or fewer goes slower; with one tonic place, not the first, nothing sounds.
    const struct {
        const char* why;
        int scaleType;
        std::size_t kept;
        const char* heard;
    } cases[] = {
        {"E2 F2 G2 A2 B2 in E Phrygian: the tonic is the first place and the only one", Scale::PHRYGIAN, 5,
         "play S640,pause 750,stop S640"},
        {"the same five places in A minor: the only tonic place is not the first", Scale::NATURAL_MINOR, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Declared before the mode that uses it, so it outlives that mode. It records both drawing
        // and sound in the rig's log, which is where sounds() looks.
        ShortFormGuitar shortForm{rig.listener, rig.log, rig.log};
        shortForm.kept = c.kept;
        ExploreScalesMode other(rig.control, QStringLiteral("Explore Scales"), rig.sheet.get(), &shortForm, nullptr,
                                nullptr);
        // The fixture's chooseType() acts on the fixture's own mode, so the menu search is
        // repeated here. The type is chosen before clear() and reinit(), and the log is emptied
        // after them, leaving only what "Play Notes" adds.
        other
            .scaleItem(static_cast<int>(
                std::find(ExploreScalesMode::menuTypes.begin(), ExploreScalesMode::menuTypes.end(), c.scaleType) -
                ExploreScalesMode::menuTypes.begin()))
            ->trigger();
        other.clear();
        other.reinit();
        rig.log.clear();
        other.doAction(QString(ShowMeModePanel::PLAY_NOTES));
        EXPECT_EQ(sounds().join(QLatin1Char(',')), QString::fromLatin1(c.heard));
    }
}

TEST_F(ExploreScalesModeTest, MakeMeGuessNeverRepeatsAndTicksTheChosenType) {
    // No type has the number -1, so the first pick passes whatever it is; from then on each pick
    // is compared with the one before.
    int last = -1;
    std::set<int> seen;
    for (int press = 0; press < 200; ++press) {
        mode.makeMeGuessItem()->trigger();
        const int picked = mode.getScaleType();
        SCOPED_TRACE("press " + std::to_string(press));
        EXPECT_NE(picked, last);
        EXPECT_EQ(mode.getLastScaleIndex(), picked);
        QStringList ticked;
        // All 16 items are read, not just the picked one, so a tick left behind on the previous
        // type would show up as a second label.
        for (int i = 0; i < 16; ++i) {
            if (mode.scaleItem(i)->isChecked())
                ticked << mode.scaleItem(i)->text();
        }
        // scaleLabels is indexed by type number while scaleItem() goes by menu position; comparing
        // the texts avoids mixing up the two orders.
        EXPECT_EQ(ticked, QStringList{QString::fromUtf8(Scale::scaleLabels[static_cast<std::size_t>(picked)])});
        seen.insert(picked);
        last = picked;
    }
    EXPECT_EQ(seen.size(), 16u);
}

TEST_F(ExploreScalesModeTest, TheScaleMenuListsTheTypesInItsOrder) {
    QStringList labels;
    for (const QAction* menu : mode.getFrame()->menuBar()->actions()) {
        // The ampersand that marks a menu's shortcut letter is dropped before comparing. If no
        // menu matches, the list stays empty and the comparison below fails.
        if (menu->text().remove(QLatin1Char('&')) != QLatin1String("Scale"))
            continue;
        for (const QAction* item : menu->menu()->actions())
            labels << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    EXPECT_EQ(labels, lines({"Make Me Guess!",
                             "-",
                             "Major",
                             "Natural Minor",
                             "Ascending Minor",
                             "Harmonic Minor",
                             "-",
                             "Pentatonic Major",
                             "Pentatonic Minor",
                             "-",
                             "Dorian",
                             "Phrygian",
                             "Lydian",
                             "Mixolydian",
                             "Locrian",
                             "-",
                             "Whole Tone",
                             "Enigmatic",
                             "Neapolitan",
                             "Neapolitan Minor",
                             "Hungarian Minor"}));
    // Position 0 is Major: the guess entry and the separators are not counted in scaleItem()
    // positions.
    EXPECT_TRUE(mode.scaleItem(0)->isChecked());
}

TEST_F(ExploreScalesModeTest, EveryTypeInEveryKeyIsWrittenAsARisingRunOfItsOwnNotes) {
    for (const NotePtr& key : KeySignature::keyNotes) {
        chooseKey(key->getFn());
        for (int position = 0; position < 16; ++position) {
            SCOPED_TRACE(QStringLiteral("key %1, menu position %2").arg(spelling(*key)).arg(position).toStdString());
            chooseType(ExploreScalesMode::menuTypes[static_cast<std::size_t>(position)]);
            // The expected notes come from a separately built scale, using the tonic and type the
            // mode reports. They are compared by spelling, so G flat written where the scale has F
            // sharp fails even though the pitch is equal.
            const Scale scale(mode.getTonic(), mode.getScaleType());
            std::set<int> names;
            for (const NotePtr& note : scale.getNotesInScale())
                names.insert(note->getFn());
            // Starting at 0 serves two checks: the first written note has to exceed it, and a
            // staff with no notes leaves it at 0 for the final check to catch.
            int previous = 0;
            const Measure* measure = rig.sheet->getMeasure(0);
            for (int g = 0; g < measure->getNumNoteGroups(); ++g) {
                const NoteGroup* group = measure->getNG(g);
                if (group->getNumberNotes() == 0)
                    continue;
                ASSERT_EQ(group->getNumberNotes(), 1);
                const NotationNoteOcc* note = group->getNNOAt(0);
                EXPECT_TRUE(names.count(note->getFn())) << note->toString();
                // Strictly greater, so a pitch written twice fails just as a falling one does.
                EXPECT_GT(note->getAn(), previous) << note->toString();
                previous = note->getAn();
            }
            EXPECT_GT(previous, 0) << "something is written";
        }
    }
}

} // namespace
