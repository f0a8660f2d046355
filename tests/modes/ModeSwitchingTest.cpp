// The quizzes on the Learn Notes base in the controller: each made on first use with its quiz records, and
// switching between every two modes that are built, in both orders: each mode finds the zones in its own input
// type, showing only what it shows itself, with nothing left over from the mode before.
#include "QuizRig.h"
#include "catalogue/QuizCatalogue.h"

#include "instruments/common/NotationNoteOcc.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetMusic.h"
#include "modes/CommandLabels.h"
#include "modes/ExploreMusicMode.h"
#include "modes/IntervalMode.h"
#include "modes/LearnNotesMode.h"
#include "modes/NoteQuizMode.h"
#include "modes/NoteQuizModeFrame.h"
#include "modes/PlayTunesAnywhereMode.h"
#include "modes/StandInMode.h"

#include <gtest/gtest.h>

#include <QAction>

#include <map>
#include <optional>
#include <vector>

namespace {

/// What a mode shows when it is entered.
enum class Shows {
    CHORD,    // its own placed notes, on both instruments, in their input type
    QUESTION, // the question note, written on the staff
    NOTHING,  // the question is only heard
    TONIC,    // the tonic, written on the staff and placed on the fretboard
    PAIR,     // some of the question note and its tonic, on the staff or the fretboard
    SAME,     // the same view each time it is entered (its options are not changed here)
    ROW,      // a row of notes to play, written on the staff, nothing on the fretboard
};

struct Expected {
    Shows shows;
    InputType inputType; // for CHORD: the chord's type, or the type the zones were left in when it has no notes
};

/// Every mode the controller builds; a mode that is built without a row here fails the test until it has one.
const std::map<int, Expected>& expectations() {
    static const std::map<int, Expected> rows{
        {QuizCatalogue::EXPLORE_MUSIC, {Shows::CHORD, NoteOcc::REGULAR}},
        {QuizCatalogue::EXPLORE_CHORDS, {Shows::SAME, NoteOcc::REGULAR}},
        {QuizCatalogue::LEARN_NOTES, {Shows::QUESTION, NoteOcc::REGULAR}},
        {QuizCatalogue::LEARN_HARMONICS, {Shows::QUESTION, NoteOcc::HARMONIC}},
        {QuizCatalogue::PERFECT_PITCH, {Shows::NOTHING, NoteOcc::REGULAR}},
        {QuizCatalogue::RELATIVE_PITCH, {Shows::TONIC, NoteOcc::REGULAR}},
        {QuizCatalogue::INTERVAL_NAMES, {Shows::PAIR, NoteOcc::REGULAR}},
        {QuizCatalogue::INTERVAL_NOTATION, {Shows::PAIR, NoteOcc::REGULAR}},
        {QuizCatalogue::INTERVAL_FRETS, {Shows::PAIR, NoteOcc::REGULAR}},
        {QuizCatalogue::INTERVAL_EAR_TRAINING, {Shows::PAIR, NoteOcc::REGULAR}},
        {QuizCatalogue::EXPLORE_SCALES, {Shows::SAME, NoteOcc::REGULAR}},
        {QuizCatalogue::PLAY_TUNES_ANYWHERE, {Shows::ROW, NoteOcc::REGULAR}},
    };
    return rows;
}

/// A note as written: "F3(53)", without the place an instrument adds.
QString text(const NoteOcc& note) {
    return QString::fromStdString(note.Note::toString());
}

class ModeSwitchingTest : public ::testing::Test {
protected:
    ModeSwitchingTest() {
        sheettest::useProgramPictures();
        control.go();
    }

    VirtualGuitar& guitar() { return dynamic_cast<VirtualGuitar&>(*control.getVirtualGuitar()); }
    SheetMusic& staff() { return dynamic_cast<SheetMusic&>(*control.getSheetMusic()); }

    void switchTo(int id) {
        control.processModeChange(QString(QuizCatalogue::menuLabel(static_cast<QuizCatalogue::ModeId>(id))));
    }

    /// Leaves marks behind: a quiz's question is answered (its right places marked, the staff showing the
    /// answer where it hid it); Explore Music gets a placed note, once.
    void leaveMarks() {
        Mode* mode = control.getModeInUse();
        if (auto* tunes = dynamic_cast<PlayTunesAnywhereMode*>(mode)) {
            // A wrong press leaves the right place marked; a right one colours its note on the staff.
            NoteOcc wrong = guitar().getTestNotes(NoteOcc::REGULAR, 0, 0, 0).at(0);
            tunes->processDown(&guitar(), &wrong, PressCode::SOUND);
            NoteOcc right(*tunes->getAskedNote());
            tunes->processDown(&guitar(), &right, PressCode::SOUND);
            EXPECT_EQ(tunes->getProgress(), 2);
        } else if (auto* quiz = dynamic_cast<NoteQuizMode*>(mode)) {
            if (quiz->getQuestion() == nullptr)
                return;
            if (dynamic_cast<LearnNotesMode*>(quiz)) {
                NoteOcc answer(*quiz->getQuestion());
                quiz->processDown(&guitar(), &answer, PressCode::SOUND);
            } else if (auto* intervals = dynamic_cast<IntervalMode*>(quiz)) {
                // An interval quiz is answered with its quality and number buttons: "M" then "3".
                const QString name = QString::fromStdString(intervals->getQuestionInterval()->toString());
                quiz->doIntervalAction(name.left(1));
                quiz->doIntervalAction(name.mid(1));
            }
            EXPECT_EQ(quiz->getState(), NoteQuizMode::NEED_CLICK);
        } else if (dynamic_cast<ExploreMusicMode*>(mode) && !chordType) {
            // A placing press on the third fret of the first string, as the fretboard reports it.
            NoteOcc place = guitar().getTestNotes(NoteOcc::REGULAR, 3, 3, 0).at(0);
            mode->processDown(&guitar(), &place, PressCode::PLACE);
            ASSERT_EQ(guitar().getPlacedNotes().size(), 1u);
            chordType = staff().getInputMode();
            chord = text(*guitar().getPlacedNotes().front());
        }
    }

    QStringList staffNotes() {
        QStringList notes;
        const Measure* measure = staff().getMeasure(0);
        for (int g = 0; g < measure->getNumNoteGroups(); ++g) {
            for (int i = 0; i < measure->getNG(g)->getNumberNotes(); ++i)
                notes << text(*measure->getNG(g)->getNNOAt(i));
        }
        return notes;
    }
    QStringList mouseMarks() {
        QStringList notes;
        for (const GuitarNoteOcc* place : guitar().getMouseMarks())
            notes << text(*place);
        return notes;
    }
    QStringList placedNotes() {
        QStringList notes;
        for (const GuitarNoteOcc* place : guitar().getPlacedNotes())
            notes << text(*place);
        return notes;
    }

    /// Checks what the mode `id`, just entered from zones left in `typeBefore`, shows.
    void expectFreshView(int id, InputType typeBefore) {
        const Expected& expected = expectations().at(id);
        InputType type = expected.inputType;
        QStringList onStaff;
        QStringList onFretboard;
        auto* quiz = dynamic_cast<NoteQuizMode*>(control.getModeInUse());
        switch (expected.shows) {
        case Shows::CHORD:
            type = chordType.value_or(typeBefore);
            if (chordType)
                onStaff = onFretboard = QStringList{chord};
            break;
        case Shows::QUESTION:
            ASSERT_NE(quiz->getQuestion(), nullptr);
            onStaff << text(*quiz->getQuestion());
            break;
        case Shows::NOTHING:
            ASSERT_NE(quiz->getQuestion(), nullptr);
            break;
        case Shows::TONIC:
            ASSERT_NE(quiz->getTonic(), nullptr);
            onStaff = onFretboard = QStringList{text(*quiz->getTonic())};
            break;
        case Shows::PAIR: {
            ASSERT_NE(quiz->getTonic(), nullptr);
            const QStringList pair{text(*quiz->getTonic()), text(*quiz->getQuestion())};
            for (const QString& note : staffNotes() + placedNotes())
                EXPECT_TRUE(pair.contains(note)) << note.toStdString();
            onStaff = staffNotes();
            onFretboard = placedNotes();
            break;
        }
        case Shows::ROW: {
            auto* tunes = dynamic_cast<PlayTunesAnywhereMode*>(quiz);
            ASSERT_NE(tunes, nullptr);
            ASSERT_FALSE(tunes->getCurrentBlock().empty());
            for (const NoteOcc& note : tunes->getCurrentBlock())
                onStaff << text(note);
            EXPECT_EQ(tunes->getProgress(), 0);
            break;
        }
        case Shows::SAME: {
            const QStringList view = staffNotes() + QStringList{QStringLiteral("|")} + placedNotes() +
                                     QStringList{QStringLiteral("|")} + mouseMarks();
            const auto known = firstViews.emplace(id, view).first;
            EXPECT_EQ(view, known->second);
            EXPECT_EQ(staff().getInputMode(), type);
            EXPECT_EQ(guitar().getInputMode(), type);
            return;
        }
        }
        EXPECT_EQ(staff().getInputMode(), type);
        EXPECT_EQ(guitar().getInputMode(), type);
        EXPECT_EQ(staffNotes(), onStaff);
        EXPECT_EQ(placedNotes(), onFretboard);
        EXPECT_EQ(staff().getMouseNNO(), nullptr);
        EXPECT_TRUE(guitar().getMouseMarks().empty());
        if (quiz) {
            EXPECT_EQ(quiz->getState(), NoteQuizMode::JUST_QUERIED);
        }
    }

    FakeClock clock;
    StrumvalenMain control{std::make_unique<quiztest::FixedScreenParts>()};
    std::optional<InputType> chordType;
    QString chord;
    std::map<int, QStringList> firstViews;
};

TEST_F(ModeSwitchingTest, EachQuizIsMadeOnFirstUseWithItsQuizRecordsAndWindow) {
    struct Case {
        QuizCatalogue::ModeId id;
        std::vector<int> records;
    };
    const Case cases[] = {
        {QuizCatalogue::LEARN_HARMONICS, {200, 201, 202, 203}},
        {QuizCatalogue::PERFECT_PITCH, {300, 301, 302, 303, 304}},
        {QuizCatalogue::RELATIVE_PITCH, {400, 401, 402, 403, 404, 405}},
        {QuizCatalogue::PLAY_TUNES_ANYWHERE, {900, 901, 902, 903, 904}},
    };
    for (const Case& c : cases) {
        const QString label(QuizCatalogue::menuLabel(c.id));
        SCOPED_TRACE(label.toStdString());
        switchTo(c.id);
        auto* quiz = dynamic_cast<LearnNotesMode*>(control.getModeInUse());
        ASSERT_NE(quiz, nullptr);
        std::vector<int> ids;
        for (int index = 0; quiz->quizNumber(index) >= 0; ++index)
            ids.push_back(quiz->quizNumber(index));
        EXPECT_EQ(ids, c.records);
        EXPECT_TRUE(quiz->getFrame()->isVisible());
        EXPECT_EQ(quiz->getFrame()->windowTitle(), label);
        EXPECT_EQ(quiz->getState(), NoteQuizMode::JUST_QUERIED);
        // Its own item is the one ticked in its Mode menu.
        QStringList ticked;
        for (const QAction* item : quiz->modeMenu()->actions()) {
            if (item->isChecked())
                ticked << item->text();
        }
        EXPECT_EQ(ticked, QStringList{label});
        switchTo(QuizCatalogue::EXPLORE_MUSIC);
        EXPECT_EQ(control.getModeInUse()->getLabel(), QString(QuizCatalogue::menuLabel(QuizCatalogue::EXPLORE_MUSIC)));
        switchTo(c.id);
        EXPECT_EQ(control.getModeInUse(), quiz) << "made once, then kept";
    }
}

TEST_F(ModeSwitchingTest, EveryPairOfBuiltModesLeavesTheZonesToTheNewMode) {
    std::vector<int> built;
    for (const QuizCatalogue::Mode& entry : QuizCatalogue::modes) {
        const int id = entry.id;
        switchTo(id);
        if (dynamic_cast<StandInMode*>(control.getModeInUse()) == nullptr) {
            built.push_back(id);
            EXPECT_TRUE(expectations().count(id)) << "mode " << id << " is built: add what it shows when entered";
        }
    }
    ASSERT_GE(built.size(), expectations().size());

    for (int from : built) {
        for (int to : built) {
            if (from == to)
                continue;
            SCOPED_TRACE(QStringLiteral("from %1 to %2")
                             .arg(QuizCatalogue::menuLabel(static_cast<QuizCatalogue::ModeId>(from)),
                                  QuizCatalogue::menuLabel(static_cast<QuizCatalogue::ModeId>(to)))
                             .toStdString());
            switchTo(from);
            leaveMarks();
            const InputType typeBefore = staff().getInputMode();
            switchTo(to);
            expectFreshView(to, typeBefore);
        }
    }
}

} // namespace
