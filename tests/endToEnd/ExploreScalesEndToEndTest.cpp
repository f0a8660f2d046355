// Exploring a scale as a student does: Explore Scales, then Dorian chosen from the Scale menu with the pointer and
// the window moved up two frets with the arrow button; the form shows on the fretboard and as a run on the staff,
// and "Play Notes" is heard as a rising run from one tonic to the next.
#include "endToEnd/RunningProgram.h"
#include "endToEnd/XInput.h"
#include "global/AppClass.h"
#include "instruments/common/GuitarNoteOcc.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/ImageButton.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/ExploreScalesMode.h"
#include "modes/ShowMeModeFrame.h"
#include "modes/ShowMeModePanel.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace {

QMenu* menuOf(const ExploreScalesMode& mode, const QString& title) {
    for (QAction* action : mode.getFrame()->menuBar()->actions()) {
        if (action->text().remove(QLatin1Char('&')) == title)
            return action->menu();
    }
    return nullptr;
}

bool pressButton(const ImageButton* button) {
    return button != nullptr && XInput::moveTo(button->mapToGlobal(button->rect().center())) && XInput::click();
}

TEST(ExploreScalesEndToEndTest, DorianFromTheMenuMovedUpTheNeckIsWrittenAndHeardAsARisingRun) {
    RunningProgram program;
    ASSERT_TRUE(program.waitForMainWindows());
    ASSERT_TRUE(RunningProgram::chooseMenuItem(program.mode().modeMenu(), QStringLiteral("Explore Scales")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return program.mode().getLabel() == QStringLiteral("Explore Scales") &&
                   program.mode().modeWindow->isVisible();
        },
        5000));
    auto& scales = dynamic_cast<ExploreScalesMode&>(program.mode());
    ASSERT_TRUE(RunningProgram::chooseMenuItem(menuOf(scales, QStringLiteral("Scale")), QStringLiteral("Dorian")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scales.getScaleType() == Scale::DORIAN; }, 3000));
    EXPECT_EQ(scales.getTonic().getFn(), Note::D) << "Dorian in the key of C";

    const ShowMeModePanel& panel = *scales.getFrame()->getPanel();
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(pressButton(panel.getUpOneButton()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scales.getPosition() == 2; }, 3000)) << "once a press";
    QTest::qWait(300);
    EXPECT_EQ(scales.getPosition(), 2);
    EXPECT_EQ(scales.getFormName().getFn(), Note::Bf);

    // The form in frets 2-6, each pitch once on the staff, rising.
    const std::vector<NoteOcc*> form = scales.getFormNotes();
    ASSERT_FALSE(form.empty());
    for (const NoteOcc* note : form) {
        const int fret = static_cast<int>(dynamic_cast<const GuitarNoteOcc*>(note)->getFret());
        EXPECT_TRUE(fret >= 2 && fret <= 6) << note->toString();
    }
    const Measure& measure = *program.staff().getMeasure(0);
    int previous = 0;
    int written = 0;
    for (int g = 0; g < measure.getNumNoteGroups(); ++g) {
        const NoteGroup& group = *measure.getNG(g);
        if (group.getNumberNotes() == 0)
            continue;
        ASSERT_EQ(group.getNumberNotes(), 1);
        EXPECT_GT(group.getNNOAt(0)->getAn(), previous);
        previous = group.getNNOAt(0)->getAn();
        ++written;
    }
    EXPECT_EQ(written, static_cast<int>(form.size()));

    // Play Notes: a timer notes the frame at which each place turns the playing colour.
    ASSERT_TRUE(program.waitForQuiet());
    std::vector<std::pair<std::size_t, int>> heard; // frame, an
    const NoteOcc* playing = nullptr;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (const NoteOcc* note : form) {
            if (dynamic_cast<const GuitarNoteOcc*>(note)->getCustomColor() == AppClass::PLAYING_FRET) {
                if (note != playing)
                    heard.emplace_back(program.framesRendered(), note->getAn());
                playing = note;
                return;
            }
        }
    });
    watch.start(2);
    ASSERT_TRUE(pressButton(panel.getPlayButton()));
    QTest::qWait(8 * ExploreScalesMode::NOTE_MS + 1500);
    watch.stop();

    // D3 up to D4: eight notes, each at its pitch, each higher than the one before.
    ASSERT_EQ(heard.size(), 8u);
    EXPECT_EQ(heard.front().second, 50);
    EXPECT_EQ(heard.back().second, 62);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE("note " + std::to_string(i));
        if (i > 0) {
            EXPECT_GT(heard[i].second, heard[i - 1].second);
        }
        EXPECT_NEAR(program.centsFrom(heard[i].first, 0.1, heard[i].second), 0.0, 30.0);
    }
}

} // namespace
