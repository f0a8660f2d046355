// Exploring chords as a student does: Explore Chords, then the root D and the type Minor chosen from the menus with
// the pointer; the fingering shows on the fretboard and as one chord on the staff, and "Play Notes" sounds it note
// by note, then together.
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "global/AppClass.h"
#include "global/sound/SoundFixtures.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/ImageButton.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/ExploreChordsMode.h"
#include "modes/ShowMeModeFrame.h"
#include "modes/ShowMeModePanel.h"
#include "support/PitchMeter.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

/// The menu titled `title` on the mode window's menu bar.
QMenu* menuOf(const ExploreChordsMode& mode, const QString& title) {
    for (QAction* action : mode.getFrame()->menuBar()->actions()) {
        if (action->text().remove(QLatin1Char('&')) == title)
            return action->menu();
    }
    return nullptr;
}

/// The distance in cents of the pitch heard from `frame` on from `an`.
double centsFrom(const RunningProgram& program, std::size_t frame, int an) {
    const double hz = PitchMeter(program.recording(), frame, program.rate()).fundamentalHz();
    return 1200.0 * std::log2(hz / (440.0 * std::pow(2.0, (an - 69) / 12.0)));
}

TEST(ExploreChordsEndToEndTest, DMinorFromTheMenusIsFingeredShownAndPlayed) {
    RunningProgram program;
    ASSERT_TRUE(program.waitForMainWindows());
    ASSERT_TRUE(RunningProgram::chooseMenuItem(program.mode().modeMenu(), QStringLiteral("Explore Chords")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return program.mode().getLabel() == QStringLiteral("Explore Chords") &&
                   program.mode().modeWindow->isVisible();
        },
        5000));
    auto& chords = dynamic_cast<ExploreChordsMode&>(program.mode());
    ASSERT_TRUE(RunningProgram::chooseMenuItem(menuOf(chords, QStringLiteral("Root")), QStringLiteral("D")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chords.getRoot().getFn() == Note::D; }, 3000));
    ASSERT_TRUE(RunningProgram::chooseMenuItem(menuOf(chords, QStringLiteral("Chord")), QStringLiteral("Minor")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chords.getChordType() == Chord::MINOR; }, 3000));

    // The C shape moved up to frets 2-5: D minor from the fifth string, the root D on strings 4 and 1.
    const std::vector<NoteOcc*> fingered = chords.getFingeredNotes();
    QStringList places;
    for (const NoteOcc* note : fingered) {
        const auto& place = dynamic_cast<const GuitarNoteOcc&>(*note);
        places << QStringLiteral("%1:%2=%3")
                      .arg(place.getString())
                      .arg(static_cast<int>(place.getFret()))
                      .arg(QString::fromStdString(Note(place.getFn()).toString()));
        const bool root = place.getFn() == Note::D;
        EXPECT_EQ(place.getCustomColor(), root ? AppClass::TONIC_FRET : AppClass::IN_FORM_FRET) << place.toString();
    }
    EXPECT_EQ(places.join(QLatin1Char(' ')), QStringLiteral("4:5=D 3:3=F 2:2=A 1:3=D"));
    const NoteGroup& staffChord = *program.staff().getMeasure(0)->getNG(0);
    ASSERT_EQ(staffChord.getNumberNotes(), static_cast<int>(fingered.size()));
    for (int i = 0; i < staffChord.getNumberNotes(); ++i) {
        EXPECT_EQ(staffChord.getNNOAt(i)->getAn(), fingered[static_cast<std::size_t>(i)]->getAn());
        EXPECT_EQ(staffChord.getNNOAt(i)->getFn(), fingered[static_cast<std::size_t>(i)]->getFn());
    }

    // Play Notes: while the sequence pauses, a timer notes the frame at which each place turns the playing colour.
    QTest::qWait(2600); // let what sounded before die away
    // The chord's onset is when every note is marked playing at once.
    std::vector<std::size_t> onsets;
    std::size_t chordAt = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const std::size_t i = onsets.size();
        if (i < fingered.size() &&
            dynamic_cast<const GuitarNoteOcc*>(fingered[i])->getCustomColor() == AppClass::PLAYING_FRET)
            onsets.push_back(program.framesRendered());
        const bool together =
            std::all_of(fingered.begin(), fingered.end(), [](const NoteOcc* note) { return note->getPlaying(); });
        if (together && chordAt == 0)
            chordAt = program.framesRendered();
    });
    watch.start(2);
    const ImageButton* play = chords.getFrame()->getPanel()->getPlayButton();
    ASSERT_TRUE(XInput::moveTo(play->mapToGlobal(play->rect().center())));
    const std::size_t pressed = program.framesRendered();
    ASSERT_TRUE(XInput::click());
    const int total = static_cast<int>(fingered.size()) * ExploreChordsMode::NOTE_MS + ExploreChordsMode::CHORD_MS;
    QTest::qWait(total + 1500);
    watch.stop();

    ASSERT_EQ(onsets.size(), fingered.size()) << "each note showed in the playing colour in turn";
    for (std::size_t i = 0; i < fingered.size(); ++i) {
        SCOPED_TRACE("note " + std::to_string(i) + ": " + fingered[i]->toString());
        EXPECT_GT(onsets[i], pressed);
        EXPECT_NEAR(centsFrom(program, onsets[i] + static_cast<std::size_t>(program.rate() / 50), fingered[i]->getAn()),
                    0.0, 30.0);
    }
    // Then the chord, strummed: once its highest string has come in, every note's fundamental sounds together.
    ASSERT_GT(chordAt, onsets.back());
    const std::vector<float> heard = program.recording();
    const auto window = static_cast<std::size_t>(program.rate() / 5);
    const auto strummed = static_cast<std::size_t>((fingered.size() - 1) * VirtualGuitar::STRUM_MS *
                                                   static_cast<std::size_t>(program.rate()) / 1000);
    for (const NoteOcc* note : fingered) {
        const double hz = 440.0 * std::pow(2.0, (note->getAn() - 69) / 12.0);
        const double during = toneAmplitude(heard, chordAt + strummed + window / 4, window, hz, program.rate());
        const double afterwards = toneAmplitude(heard, heard.size() - window, window, hz, program.rate());
        EXPECT_GT(during, 0.002) << note->toString() << " sounds in the chord";
        EXPECT_GT(during, 4 * afterwards) << note->toString() << " stops with the chord";
    }
}

} // namespace
