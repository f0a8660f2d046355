// Chord and scale forms on the fretboard: the fingering fitted into a fret window (as the forms tool writes it),
// the invariants every fingering keeps over all chords, roots and windows, and what lighting, cutting, barres,
// muted strings and five-fret blocks leave on the board. The fretboard records what it draws.
#include "instruments/common/RecordingDrawing.h"

#include "FormsCommand.h"
#include "global/AppClass.h"
#include "theory/Chord.h"
#include "theory/KeySignature.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {

/// The open strings' pitches, string 0 (first) to 5, in standard tuning.
constexpr std::array<int, 6> openAn{64, 59, 55, 50, 45, 40};

struct ToolCase {
    const char* why;
    const char* command;
    const char* answer;
};

// Each row: why it matters, the command, the answer. "S:F=NAME(AN)" is string:fret=spelling(absolute number).
const ToolCase toolCases[] = {
    {"the worked example: root C3 on string 4, three fingers, two open strings, no barre, no mute", "chordform C 0 0 3",
     "4:3=C(48) 3:2=E(52) 2:0=G(55) 1:1=C(60) 0:0=E(64) | complete=1 good=1 | barre=none | mutes=none"},
    {"a barre at the window's first fret, from the first string to the sixth", "chordform A 0 5 8",
     "5:5=A(45) 4:7=E(52) 3:7=A(57) 2:6=Cs(61) 1:5=E(64) 0:5=A(69) | complete=1 good=1 | barre=0-5@5 | mutes=none"},
    {"D major at the nut: the sixth string is muted; the fifth's open A is a chord place", "chordform D 0 0 4",
     "3:0=D(50) 2:2=A(57) 1:3=D(62) 0:2=Fs(66) | complete=1 good=1 | barre=none | mutes=5:0"},
    {"spelled as the chord spells it: D flat major lights D flat, F and A flat", "chordform Df 0 1 4",
     "4:4=Df(49) 3:3=F(53) 2:1=Af(56) 1:2=Df(61) 0:1=F(65) | complete=1 good=1 | barre=0-2@1 | mutes=none"},
    // One case for each reduction, found by sweeping every chord type, root and window: each needed that one alone.
    {"reduction A: five fingers; the doubled E on string 1 above the lowest fret goes", "chordform C 0 2 5",
     "4:3=C(48) 3:2=E(52) 2:5=C(60) 0:3=G(67) | complete=1 good=0 | barre=none | mutes=5:2,1:2"},
    {"reduction B: C diminished doubles its root and G flat; B drops string by string from the first",
     "chordform C 3 5 8", "5:8=C(48) 4:6=Ef(51) 2:5=C(60) 1:7=Gf(66) | complete=1 good=0 | barre=none | mutes=3:5,0:5"},
    {"reduction C: C minor ninth cannot hold its ninth; the E flat moves down to the barre fret, which also mutes "
     "the sixth string in the incomplete colour",
     "chordform C 16 1 4",
     "4:3=C(48) 3:1=Ef(51) 2:3=Bf(58) 1:1=C(60) 0:3=G(67) | complete=0 good=0 | barre=1-3@1 | mutes=5:1"},
    {"reduction D: C ninth in frets 1-4; notes above the lowest fret go from the sixth string up", "chordform C 14 1 4",
     "4:3=C(48) 3:2=E(52) 1:3=D(62) 0:3=G(67) | complete=0 good=0 | barre=none | mutes=5:2,2:2"},
    {"a four-tone chord whose root lies only on string 2 in the window: no bass root, not recommended; the muted "
     "strings lie outside the barre, which stays",
     "chordform C 5 4 7", "3:5=G(55) 2:5=C(60) 1:5=E(64) 0:6=Bf(70) | complete=1 good=0 | barre=1-3@5 | mutes=5:5,4:5"},
    {"a barre would press the muted second string and sound F4, outside B flat diminished: no barre, not "
     "recommended",
     "chordform Bf 3 6 9",
     "5:6=Bf(46) 4:7=Ff(52) 3:8=Bf(58) 2:6=Df(61) 0:6=Bf(70) | complete=1 good=0 | barre=none | mutes=1:6"},
    {"scale form: the third string's B at the window's last fret is the second string's open B, and goes",
     "scaleform C 0 0 4",
     "5:0=E(40) 5:1=F(41) 5:3=G(43) 4:0=A(45) 4:2=B(47) 4:3=C(48) 3:0=D(50) 3:2=E(52) 3:3=F(53) 2:0=G(55) "
     "2:2=A(57) 1:0=B(59) 1:1=C(60) 1:3=D(62) 0:0=E(64) 0:1=F(65) 0:3=G(67)"},
    {"scale form: with all six strings at the last fret, the second string's F at the first fret goes instead",
     "scaleform C 0 6 10",
     "5:7=B(47) 5:8=C(48) 5:10=D(50) 4:7=E(52) 4:8=F(53) 4:10=G(55) 3:7=A(57) 3:9=B(59) 3:10=C(60) 2:7=D(62) "
     "2:9=E(64) 2:10=F(65) 1:8=G(67) 1:10=A(69) 0:7=B(71) 0:8=C(72) 0:10=D(74)"},
    {"a scale needing three accidentals", "scaleform Es 9 0 4", "error: needs three accidentals"},
    {"a root that is no chord root", "chordform Es 0 0 4",
     "error: not a chord root: 'Es' (C Cs Df D Ds Ef E F Fs Gf G Gs Af A As Bf B)"},
    {"a window beyond the neck", "chordform C 0 0 20", "error: HIGH must be 0..19, not '20'"},
    {"a window upside down", "chordform C 0 5 4", "error: LOW must not be above HIGH: 5 4"},
    {"a chord type past the last", "chordform C 22 0 4", "error: chord TYPE must be 0..21, not '22'"},
    {"a tonic with an octave", "scaleform C4 0 0 4",
     "error: not a note name: 'C4' (a name such as C, Cs, Bf, Bff, without octave)"},
    {"too few words", "chordform C 0 0", "error: usage: chordform ROOT TYPE LOW HIGH"},
    {"an unknown command", "fingering C", "error: unknown command 'fingering' (commands: chordform, scaleform)"},
    {"an empty line", "", "error: empty line (commands: chordform, scaleform)"},
    {"a terminal escape where a root belongs is shown, not obeyed", "chordform \x1b[31m 0 0 4",
     "error: not a chord root: '\\x1b[31m' (C Cs Df D Ds Ef E F Fs Gf G Gs Af A As Bf B)"},
};

TEST(ChordFormsTest, TheFormsToolAnswersFingeringsFormsAndMistakes) {
    for (const ToolCase& row : toolCases) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(FormsCommand::answer(row.command), row.answer) << row.command;
    }
}

// ---- What the fretboard shows ----

class ChordFormsBoardTest : public ::testing::Test {
protected:
    /// Lights the chord, cuts its form out of frets low..high and fits it; answers the fingering.
    std::vector<NoteOcc*> finger(const NotePtr& root, int type, int low, int high) {
        const Chord chord(root, type);
        guitar.doAllChordNotes(chord, AppClass::NOT_IN_FORM_FRET);
        return guitar.fitToHand(guitar.getChordForm(low, high), chord, low, high);
    }
    /// The places on the board, as the drawing last showed them, with colour and "mute".
    QStringList board() const {
        QStringList shown;
        for (const GuitarNoteOcc* placed : guitar.getPlacedNotes())
            shown << placeText(*placed);
        return shown;
    }

    RecordingListener listener;
    QStringList drawing;
    QStringList sounds;
    RecordingGuitar guitar{listener, drawing, sounds};
};

TEST_F(ChordFormsBoardTest, LightingPlacesEveryPlaceSpelledAsTheChordWithoutTouchingSharedNotes) {
    const Chord dFlat(Chord::Df, Chord::MAJOR);
    const std::vector<NoteOcc*> lit = guitar.doAllChordNotes(dFlat, AppClass::NOT_IN_FORM_FRET);
    ASSERT_FALSE(lit.empty());
    int previousString = 5;
    for (const NoteOcc* note : lit) {
        const auto* place = dynamic_cast<const GuitarNoteOcc*>(note);
        ASSERT_NE(place, nullptr);
        EXPECT_TRUE(place->getFn() == Note::Df || place->getFn() == Note::F || place->getFn() == Note::Af)
            << place->toString();
        EXPECT_EQ(place->getCustomColor(), AppClass::NOT_IN_FORM_FRET);
        EXPECT_LE(place->getString(), previousString) << "the sixth string first";
        previousString = place->getString();
    }
    EXPECT_EQ(lit.front()->Note::toString(), "F2(41)") << "the sixth string's first place of the chord";
    EXPECT_EQ(static_cast<int>(lit.size()), static_cast<int>(guitar.getPlacedNotes().size()));
    // The chord's notes and the catalogue's root are shared tables: they keep no register.
    EXPECT_EQ(Chord::Df->getAn(), 0);
    for (const NotePtr& tone : dFlat.getNotesInChord())
        EXPECT_EQ(tone->getAn(), 0) << tone->toString();
}

TEST_F(ChordFormsBoardTest, TheReductionCasesEachNeedOneReduction) {
    const struct {
        NotePtr root;
        int type;
        int low;
        int high;
        const char* reductions;
    } cases[] = {
        {Chord::C, Chord::MAJOR, 0, 3, ""},       {Chord::C, Chord::MAJOR, 2, 5, "A"},
        {Chord::C, Chord::DIMINISHED, 5, 8, "B"}, {Chord::C, Chord::MINOR_NINTH, 1, 4, "C"},
        {Chord::C, Chord::NINTH, 1, 4, "D"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string("reductions ") + row.reductions);
        finger(row.root, row.type, row.low, row.high);
        EXPECT_EQ(guitar.getLastReductions(), row.reductions);
    }
}

TEST_F(ChordFormsBoardTest, BarreAndMutedStringsAreDrawnThenErasedOnce) {
    // C minor ninth in frets 1-4 cannot hold its ninth: a barre across strings 1-3 at fret 1, the sixth string
    // muted there in the colour of an incomplete chord.
    const std::vector<NoteOcc*> fingered = finger(Chord::C, Chord::MINOR_NINTH, 1, 4);
    ASSERT_EQ(fingered.size(), 5u);
    ASSERT_FALSE(guitar.getChordComplete());
    ASSERT_NE(guitar.getBarreTop(), nullptr);
    EXPECT_EQ(guitar.getBarreTop()->getString(), 1);
    EXPECT_EQ(guitar.getBarreBottom()->getString(), 3);
    EXPECT_EQ(guitar.getBarreTop()->getOtherGNO(), guitar.getBarreBottom());
    EXPECT_EQ(drawing.filter(QStringLiteral("drawBetween")).size(), 1);
    EXPECT_TRUE(board().contains(QStringLiteral("F2(41)(0)[1.0/5] #808080 mute")))
        << board().join(QLatin1Char(' ')).toStdString();

    drawing.clear();
    guitar.eraseChordBar();
    EXPECT_EQ(drawing.filter(QStringLiteral("eraseBetween")).size(), 1);
    EXPECT_EQ(drawing.filter(QStringLiteral("erase F2(41)(0)[1.0/5]")).size(), 1);
    EXPECT_EQ(guitar.getBarreTop(), nullptr);
    EXPECT_FALSE(board().join(QLatin1Char(' ')).contains(QStringLiteral("mute")));

    drawing.clear();
    guitar.eraseChordBar();
    EXPECT_EQ(drawing, QStringList()) << "the second time there is nothing left to erase";
}

TEST_F(ChordFormsBoardTest, PlacesUnderTheBarreAreDrawnAgainOverIt) {
    // C major seventh in frets 11-14: the barre at fret 12 crosses the second string's B, which is not played.
    finger(Chord::C, Chord::MAJOR_SEVENTH, 11, 14);
    const auto bar = drawing.indexOf(QRegularExpression(QStringLiteral("drawBetween .*")));
    const auto under = drawing.lastIndexOf(QRegularExpression(QStringLiteral("draw B4\\(71\\)\\(1\\)\\[12.0/1\\].*")));
    ASSERT_GE(bar, 0);
    EXPECT_GT(under, bar);
}

TEST_F(ChordFormsBoardTest, MutesGoOnlyWhereTheWindowHasNoChordPlace) {
    // D major at the nut leaves both low strings free; the fifth string's open A is a chord place, so only the
    // sixth is muted, in the form colour while the chord is complete.
    finger(Chord::D, Chord::MAJOR, 0, 4);
    ASSERT_TRUE(guitar.getChordComplete());
    EXPECT_TRUE(board().contains(QStringLiteral("E2(40)(0)[0.0/5] #2cb3d4 mute")));
    EXPECT_TRUE(board().contains(QStringLiteral("A2(45)(0)[0.0/4] #f00000")));
}

TEST_F(ChordFormsBoardTest, ANewChordForgetsTheLastFingeringsMarkers) {
    // D major at the nut mutes the open sixth string; C major then plays E2 there. Erasing C's barre and markers
    // must leave C's own E2 alone.
    finger(Chord::D, Chord::MAJOR, 0, 4);
    finger(Chord::C, Chord::MAJOR, 0, 3);
    guitar.eraseChordBar();
    EXPECT_TRUE(board().contains(QStringLiteral("E2(40)(0)[0.0/5] #f00000")))
        << board().join(QLatin1Char(' ')).toStdString();
}

TEST_F(ChordFormsBoardTest, FiveFretBlocksLeaveOutTheSharedPitchAndTagItsTwin) {
    EXPECT_TRUE(guitar.getNoteRange(NoteOcc::HARMONIC, 2, 40, 83, 0).empty());
    // Past the nineteenth fret there are no places: a block there is empty rather than naming wrong places.
    const std::vector<std::vector<NoteOcc>> pastTheNeck = guitar.getNoteRange(NoteOcc::REGULAR, 4, 40, 83, 5);
    ASSERT_EQ(pastTheNeck.size(), 4u);
    EXPECT_TRUE(pastTheNeck[3].empty());

    const std::vector<std::vector<NoteOcc>> blocks = guitar.getNoteRange(NoteOcc::REGULAR, 2, 40, 83, 0);
    ASSERT_EQ(blocks.size(), 2u);
    struct Expected {
        int first;
        int twinOccurrence; // of the third string's note at the block's last fret
    };
    const Expected expected[] = {{0, 1}, {5, 2}};
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        SCOPED_TRACE("block " + std::to_string(b));
        const int first = expected[b].first;
        EXPECT_EQ(blocks[b].size(), 29u) << "six strings of five frets, less the shared pitch";
        for (const NoteOcc& note : blocks[b]) {
            NoteOcc copy(note);
            const int s = guitar.getStringFromNO(&copy);
            const int fret = note.getAn() - openAn[static_cast<std::size_t>(s)];
            EXPECT_GE(fret, first);
            EXPECT_LE(fret, first + 4);
            EXPECT_FALSE(s == 2 && fret == first + 4) << "the third string's last fret is left out";
            EXPECT_EQ(note.getPolyWand(), s == 1 && fret == first ? expected[b].twinOccurrence : 0) << note.toString();
        }
    }
}

// ---- Over every chord type, root and window ----

/// The fret windows Explore Chords offers: the nut window 0-4, then 1-4 up to 16-19.
std::vector<std::pair<int, int>> chordWindows() {
    std::vector<std::pair<int, int>> windows{{0, 4}};
    for (int low = 1; low <= 16; ++low)
        windows.emplace_back(low, low + 3);
    return windows;
}

/// Fingers by the count the fitting uses: at the nut the open strings need none; elsewhere (or with no open
/// string) everything at the lowest fret is one barre finger.
int fingersNeeded(const std::vector<const GuitarNoteOcc*>& notes, int low) {
    std::map<int, int> perFret;
    for (const GuitarNoteOcc* note : notes)
        ++perFret[static_cast<int>(note->getFret())];
    const int n = static_cast<int>(notes.size());
    if (n == 0)
        return 0;
    if (low == 0 && perFret.count(0))
        return n - perFret[0];
    return n - perFret.begin()->second + 1;
}

/// The guitar as the program builds it, drawing nothing, for sweeps.
struct QuietGuitar {
    RecordingListener listener;
    VirtualGuitar guitar{listener,
                         VirtualGuitar::LARGE_WIDTH,
                         VirtualGuitar::LARGE_HEIGHT,
                         6,
                         19,
                         VirtualGuitar::STANDARD_TUNING,
                         Scale(Note(Note::C), Scale::MAJOR),
                         VirtualGuitar::RIGHT_HANDED,
                         QStringLiteral("samples/Melkin"),
                         QStringLiteral(".au"),
                         SoundMode::OFF,
                         VirtualGuitar::DrawingFactory()};
};

/// The strings that carry a muted-string marker.
std::vector<int> mutedStrings(const VirtualGuitar& guitar) {
    std::vector<int> strings;
    for (const GuitarNoteOcc* placed : guitar.getPlacedNotes()) {
        if (placed->getMuteIt())
            strings.push_back(placed->getString());
    }
    return strings;
}

TEST(ChordFormsTest, EveryFingeringIsPlayableAndReportsItsCompletenessTruly) {
    QuietGuitar quiet;
    VirtualGuitar& guitar = quiet.guitar;
    std::set<char> reductionsSeen;
    int fitted = 0;
    for (int type = 0; type < Chord::getNumChords(); ++type) {
        for (const NotePtr& root : Chord::roots) {
            const Chord chord(root, type);
            std::set<int> tones;
            for (const NotePtr& tone : chord.getNotesInChord())
                tones.insert(tone->getFn());
            for (const auto& [low, high] : chordWindows()) {
                SCOPED_TRACE("chordform " + root->toString() + " " + std::to_string(type) + " " + std::to_string(low) +
                             " " + std::to_string(high));
                guitar.doAllChordNotes(chord, AppClass::NOT_IN_FORM_FRET);
                const std::vector<NoteOcc*> form = guitar.getChordForm(low, high);
                const std::vector<NoteOcc*> fingered = guitar.fitToHand(form, chord, low, high);
                ++fitted;

                std::vector<const GuitarNoteOcc*> notes;
                std::set<int> strings;
                std::set<int> heard;
                for (const NoteOcc* note : fingered) {
                    const auto* place = dynamic_cast<const GuitarNoteOcc*>(note);
                    ASSERT_NE(place, nullptr);
                    notes.push_back(place);
                    EXPECT_TRUE(tones.count(place->getFn())) << place->toString() << " is no chord tone";
                    EXPECT_TRUE(strings.insert(place->getString()).second)
                        << "two notes on string " << place->getString();
                    EXPECT_GE(place->getFret(), low);
                    EXPECT_LE(place->getFret(), high);
                    heard.insert(place->getFn());
                }
                EXPECT_LE(fingersNeeded(notes, low), 4);
                EXPECT_EQ(guitar.getChordComplete(), heard == tones);
                // A barre lies across the fingering's lowest fret, on notes it plays, and presses no muted string.
                if (const GuitarNoteOcc* top = guitar.getBarreTop()) {
                    const int bottom = guitar.getBarreBottom()->getString();
                    EXPECT_NE(std::find(notes.begin(), notes.end(), top), notes.end());
                    EXPECT_LT(top->getString(), bottom);
                    for (const int muted : mutedStrings(guitar))
                        EXPECT_FALSE(muted > top->getString() && muted < bottom) << "string " << muted;
                }
                for (const char which : guitar.getLastReductions())
                    reductionsSeen.insert(which);
            }
        }
    }
    EXPECT_EQ(fitted, 22 * 17 * 17);
    EXPECT_EQ(reductionsSeen, (std::set<char>{'A', 'B', 'C', 'D'})) << "the sweep exercises every reduction";
}

TEST(ChordFormsTest, EveryScaleFormLiesInItsWindowAndDropsAtMostOneNote) {
    QuietGuitar quiet;
    VirtualGuitar& guitar = quiet.guitar;
    // Explore Scales' scales: each type on its tonic in each of the fifteen keys.
    for (const NotePtr& key : KeySignature::keyNotes) {
        for (int type = 0; type < Scale::getNumScales(); ++type) {
            const Scale scale(Scale(key, Scale::MAJOR).getTrueTonic(type), type);
            std::set<int> spellings;
            for (const NotePtr& note : scale.getNotesInScale())
                spellings.insert(note->getFn());
            guitar.doAllScaleNotes(scale, AppClass::NOT_IN_FORM_FRET);
            for (int low = 0; low <= 15; ++low) {
                SCOPED_TRACE("scaleform " + scale.getTonic()->toString() + " " + std::to_string(type) + " " +
                             std::to_string(low) + " " + std::to_string(low + 4));
                const std::vector<NoteOcc*> form = guitar.getScaleForm(low, low + 4);
                int inWindow = 0;
                for (const GuitarNoteOcc* placed : guitar.getPlacedNotes())
                    inWindow += placed->getFret() >= low && placed->getFret() <= low + 4;
                EXPECT_GE(static_cast<int>(form.size()), inWindow - 1);
                for (const NoteOcc* note : form)
                    EXPECT_TRUE(spellings.count(note->getFn())) << note->toString();
            }
        }
    }
}

} // namespace
