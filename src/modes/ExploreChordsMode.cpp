/*
 * Keeps one chord, built from a root and a chord type, and shows it as lit places on the fretboard
 * and as a single chord on the staff. Menu commands arrive as label texts; they change the root or
 * type and call newNotes, which relights the whole chord and calls newForm for the current fret
 * window. The row's arrows move only the window and call newForm directly. newForm leaves its
 * fingering in fingeredNotes for playNotes, and the whole form in formNotes for its own next call
 * to repaint.
 */
#include "modes/ExploreChordsMode.h"

#include "global/AppClass.h"
#include "global/CommandText.h"
#include "global/Pause.h"
#include "instruments/common/NoteZone.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/SheetLabels.h"
#include "modes/ModeFrame.h"
#include "modes/ModeHost.h"
#include "modes/ShowMeModeFrame.h"
#include "modes/ShowMeModePanel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cstdlib>

namespace {

/// The chord types of each "Make Me Guess" command: fifths, sevenths, ninths, any.
struct TypeGroup {
    int first;
    int count;
};
// Runs parallel to testyName, so entry i belongs to label i. The ranges are types 0-4, 5-13, 14-20
// and 0-21, so type 21 can be drawn only by the last command.
constexpr std::array<TypeGroup, 4> guessGroups{{{0, 5}, {5, 9}, {14, 7}, {0, 22}}};

/// The Chord menu's separators come before these types; the Root menu's before these roots (a new pitch class).
constexpr std::array<int, 3> chordGroupStarts{5, 14, 21};

constexpr int SEMITONES = 12;

int endOf(int position) {
    // The nut window holds the open strings and frets 1-4; every other window holds four frets.
    return position == 0 ? 4 : position + 3;
}

} // namespace

ExploreChordsMode::ExploreChordsMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                                     NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : ShowMeMode(control, label, QuizCatalogue::EXPLORE_CHORDS, sheet, fretboard, intervals, chords),
      formArray{Chord::C,  Chord::B, Chord::Bf, Chord::A,  Chord::Af, Chord::G,
                Chord::Gf, Chord::F, Chord::E,  Chord::Ef, Chord::D,  Chord::Df},
      transArray{Chord::C,  Chord::Df, Chord::Df, Chord::D,  Chord::Ef, Chord::Ef, Chord::E,  Chord::F, Chord::Gf,
                 Chord::Gf, Chord::G,  Chord::Af, Chord::Af, Chord::A,  Chord::Bf, Chord::Bf, Chord::B},
      theRoot(Chord::C), theChord(Chord::C, Chord::MAJOR) {
    actionTaker = this;
    type = NoteOcc::REGULAR;
    position = 0;
    endPosition = endOf(position);
    // The window must exist before createMenus, which takes its menu bar from smmf.
    smmf = new ShowMeModeFrame(*this, label, width, height, QStringLiteral("images/modes/ExploreChords.gif"),
                               QStringLiteral("images/modes/MoreLess.gif"), control.fileCommands(), true);
    modeWindow = smmf;
    createMenus();
}

ExploreChordsMode::~ExploreChordsMode() = default;

std::unique_ptr<Mode> ExploreChordsMode::create(ModeHost& control, const QString& label, int, NoteZoneSheetMusic* sheet,
                                                NoteZoneInstrument* fretboard) {
    return std::make_unique<ExploreChordsMode>(control, label, sheet, fretboard, nullptr, nullptr);
}

// ---- Menus ----

QAction* ExploreChordsMode::addCheckItem(QMenu* menu, const QString& label) {
    QAction* item = menu->addAction(label);
    item->setCheckable(true);
    // Only the student's choice is a command: check marks the program sets stay quiet.
    QObject::connect(item, &QAction::triggered, menu, [this, item] { itemStateChanged(commandText(item)); });
    return item;
}

void ExploreChordsMode::createMenus() {
    modeMenuBar = smmf->menuBar();
    createModeMenu(modeMenuBar);

    QMenu* chordMenu = modeMenuBar->addMenu(QString(CHORD_MENU));
    for (std::size_t i = 0; i < mmgMi.size(); ++i) {
        QAction* item = chordMenu->addAction(QString(testyName[i]));
        QObject::connect(item, &QAction::triggered, chordMenu, [this, item] { actionPerformed(commandText(item)); });
        mmgMi[i] = item;
    }
    chordMenu->addSeparator();
    for (int t = 0; t < Chord::getNumChords(); ++t) {
        if (std::find(chordGroupStarts.begin(), chordGroupStarts.end(), t) != chordGroupStarts.end())
            chordMenu->addSeparator();
        // The index is not checked against the array's 22 places, nor is the root index below
        // against its 17, so a longer Chord table needs larger arrays.
        chordCbmi[static_cast<std::size_t>(t)] =
            addCheckItem(chordMenu, QString::fromStdString(Chord::getChordName(t)));
    }

    QMenu* rootMenu = modeMenuBar->addMenu(QString(ROOT_MENU));
    for (int i = 0; i < Chord::getNumRoots(); ++i) {
        // C | C Sharp, D Flat | D | ...: one group per pitch class.
        if (i > 0 && Chord::getRoot(i)->getRn() != Chord::getRoot(i - 1)->getRn())
            rootMenu->addSeparator();
        rootCbmi[static_cast<std::size_t>(i)] = addCheckItem(rootMenu, QString::fromStdString(Chord::getRootName(i)));
    }

    QMenu* keyMenu = modeMenuBar->addMenu(QString(SheetLabels::KEY_SIGNATURE));
    QAction* choose = keyMenu->addAction(QString(SheetLabels::CHOOSE_KEY_SIGNATURE));
    QObject::connect(choose, &QAction::triggered, keyMenu, [this, choose] { actionPerformed(commandText(choose)); });

    NoteZone::leaveOnly(chordCbmi, Chord::MAJOR);
    NoteZone::leaveOnly(rootCbmi, 0);
    theRoot = Chord::C;
    theChordType = Chord::MAJOR;
    theChord = Chord(theRoot, theChordType);
}

// ---- Commands ----

void ExploreChordsMode::checkOwnAction(const QString& command) {
    // Each check also does the work when the text matches, so the first match wins; text that fits
    // none of the three is ignored.
    if (checkChordName(command) || checkRootName(command))
        return;
    makeMeGuess(command);
}

bool ExploreChordsMode::checkChordName(const QString& text) {
    for (int t = 0; t < Chord::getNumChords(); ++t) {
        if (text == QString::fromStdString(Chord::getChordName(t))) {
            doChordItem(t, Chord::getChordType(t));
            return true;
        }
    }
    return false;
}

bool ExploreChordsMode::checkRootName(const QString& text) {
    for (int i = 0; i < Chord::getNumRoots(); ++i) {
        if (text == QString::fromStdString(Chord::getRootName(i))) {
            doRootItem(i, Chord::getRoot(i));
            return true;
        }
    }
    return false;
}

void ExploreChordsMode::doChordItem(int index, int chordType) {
    // Qt has already flipped the clicked item's mark when triggered fires, while a random choice
    // flips none, so the marks are set again from the index.
    NoteZone::leaveOnly(chordCbmi, index);
    theChord = Chord(theRoot, chordType);
    theChordType = chordType;
    newNotes(true);
}

void ExploreChordsMode::doRootItem(int index, const NotePtr& root) {
    NoteZone::leaveOnly(rootCbmi, index);
    theChord = Chord(root, theChordType);
    // theRoot must still hold the old root here, since the window moves by the distance between
    // the two. It is replaced afterwards, but before newNotes, which builds the chord from it.
    mod12Position(*theRoot, *root);
    instrument->drawRange(position, endPosition);
    theRoot = root;
    newNotes(true);
}

bool ExploreChordsMode::makeMeGuess(const QString& command) {
    const auto found = std::find(testyName.begin(), testyName.end(), command);
    if (found == testyName.end())
        return false;
    const TypeGroup group = guessGroups[static_cast<std::size_t>(found - testyName.begin())];
    // A signed 32-bit draw; its remainder keeps the draw's sign, so its size is what counts.
    const auto x = static_cast<qint32>(randomGen.generate());
    // The remainder is taken before abs, because abs of the smallest 32-bit value would overflow.
    // For ninths, x = -9 gives -9 % 7 = -2, and 2 + 14 = 16.
    int r = std::abs(x % group.count) + group.first;
    // A repeat moves on to the next type of the group and wraps at its end: a second 20 in the
    // ninths becomes (20 - 14 + 1) % 7 + 14 = 14. Only random picks are remembered, so a type just
    // chosen from the menu can still come up.
    if (r == lastChordIndex)
        r = (r - group.first + 1) % group.count + group.first;
    lastChordIndex = r;
    doChordItem(r, Chord::getChordType(r));
    return true;
}

void ExploreChordsMode::doAction(const QString& command) {
    using Panel = ShowMeModePanel;
    if (command == Panel::UP_ONE || command == Panel::DOWN_ONE) {
        shiftPosition(command == Panel::UP_ONE ? 1 : -1);
        instrument->drawRange(position, endPosition);
        newForm(true);
    } else if (command == Panel::UP_MANY || command == Panel::DOWN_MANY) {
        moveToGoodPosition(command == Panel::UP_MANY ? 1 : -1);
    } else if (command == Panel::PLAY_NOTES) {
        playNotes();
    } else {
        checkImageButtons(command);
    }
}

void ExploreChordsMode::moveToGoodPosition(int direction) {
    // Seventeen windows go once round the neck: with no good one the window is back where it started.
    for (int tries = 0; tries <= LAST_POSITION; ++tries) {
        // The window moves before the first test, so even a good starting window is left.
        shiftPosition(direction);
        instrument->drawRange(position, endPosition);
        newForm(true);
        if (instrument->getGoodPosition())
            return;
    }
}

// Index i names the same note in fingeredNotes and in the staff's note group 0, because newForm
// adds them in that order. The pauses add up: six notes take 6 x 300 + 1000 = 2800 ms.
void ExploreChordsMode::playNotes() {
    for (std::size_t i = 0; i < fingeredNotes.size(); ++i) {
        NoteOcc* note = fingeredNotes[i];
        const int index = static_cast<int>(i);
        // Both setters hand back the colour they replace, so a root note gets its own colour again
        // after the highlight.
        const QColor fretColour = instrument->setNoteOccColor(note, AppClass::PLAYING_FRET);
        const QColor staffColour = sheetMusic->setNoteInNoteGroupColor(0, index, AppClass::PLAYING_NOTE, true);
        instrument->playNoteOcc(note);
        note->setPlaying(true);
        Pause::pause(NOTE_MS);
        instrument->setNoteOccColor(note, fretColour);
        sheetMusic->setNoteInNoteGroupColor(0, index, staffColour, true);
        instrument->stopNoteOcc(note);
        note->setPlaying(false);
        sheetMusic->drawStaff();
    }
    instrument->strumNoteOccs(fingeredNotes);
    for (NoteOcc* note : fingeredNotes)
        note->setPlaying(true);
    Pause::pause(CHORD_MS);
    for (NoteOcc* note : fingeredNotes) {
        instrument->stopNoteOcc(note);
        note->setPlaying(false);
    }
}

// ---- The chord and its form ----

void ExploreChordsMode::newNotes(bool fresh) {
    if (!fresh)
        return;
    theChord = Chord(theRoot, theChordType);
    instrument->doAllChordNotes(theChord, AppClass::NOT_IN_FORM_FRET);
    // The old form belonged to the previous chord. With it forgotten, newForm skips the repainting
    // that would mark its places as tones of the new one.
    formNotes.reset();
    newForm(fresh);
    smmf->setTonic(*theRoot);
}

void ExploreChordsMode::newForm(bool draw) {
    const std::vector<NoteOcc*> form = instrument->getChordForm(position, endPosition);
    // The last form goes back to plain chord tones before the new one is coloured. Neighbouring
    // windows overlap (3-6 and 4-7), so doing this later would wipe colours just set.
    if (formNotes) {
        instrument->eraseChordBar();
        for (NoteOcc* note : *formNotes) {
            instrument->setNoteOccColor(note, AppClass::NOT_IN_FORM_FRET);
            instrument->setNoteOccSpecific(note, VirtualGuitar::GNO_NORM);
        }
    }
    sheetMusic->clearAll();
    formNotes = form;

    fingeredNotes = instrument->fitToHand(form, theChord, position, endPosition);
    const bool complete = instrument->getChordComplete();
    // When the chord is not complete both colours are the same, so the root no longer stands out
    // by colour, though it still gets its GNO_TONIC mark.
    const QColor& rootColour = complete ? AppClass::TONIC_FRET : AppClass::INCOMPLETE_CHORD;
    const QColor& otherColour = complete ? AppClass::IN_FORM_FRET : AppClass::INCOMPLETE_CHORD;
    for (std::size_t i = 0; i < fingeredNotes.size(); ++i) {
        NoteOcc* note = fingeredNotes[i];
        // One note group: the staff shows the fingering as one chord.
        sheetMusic->addNoteOccToNoteGroup(note);
        if (note->getFn() == theRoot->getFn()) {
            instrument->setNoteOccColor(note, rootColour);
            instrument->setNoteOccSpecific(note, VirtualGuitar::GNO_TONIC);
            sheetMusic->setNoteInNoteGroupColor(0, static_cast<int>(i), rootColour, false);
        } else {
            instrument->setNoteOccColor(note, otherColour);
            instrument->setNoteOccSpecific(note, VirtualGuitar::GNO_NORM);
        }
    }
    sheetMusic->positionAllNoteGroups(draw);

    // The form name is the note `position` semitones below the root, spelled as `formArray` spells it.
    int r = 0;
    while (r + 1 < Chord::getNumRoots() && Chord::getRoot(r)->getFn() != theRoot->getFn())
        ++r;
    const int t = transArray[static_cast<std::size_t>(r)]->getFn();
    int k = 0;
    while (k + 1 < SEMITONES && formArray[static_cast<std::size_t>(k)]->getFn() != t)
        ++k;
    // k is the root's place in the falling list. For C, k = 0, and position 3 gives formArray[3],
    // A: the A shape moved up three frets sounds C. For G, k = 5, and 5 + 3 = 8 gives E.
    formNameIndex = (position + k) % SEMITONES;
    smmf->setMouseNoteOcc(*formArray[static_cast<std::size_t>(formNameIndex)]);
}

const Note& ExploreChordsMode::getFormName() const {
    return *formArray[static_cast<std::size_t>(formNameIndex)];
}

void ExploreChordsMode::shiftPosition(int direction) {
    if (direction > 0)
        position = position < LAST_POSITION ? position + 1 : 0;
    else if (direction < 0)
        position = position > 0 ? position - 1 : LAST_POSITION;
    // The window's size depends on where it starts, so its end is worked out after every move:
    // positions 0 and 1 both end at 4, and 16 ends at 19.
    endPosition = endOf(position);
}

void ExploreChordsMode::mod12Position(const Note& oldRoot, const Note& newRoot) {
    int d = newRoot.getRn() - oldRoot.getRn();
    if (d < 0)
        d += SEMITONES;
    // From C to A in window 5, 5 + 9 = 14 folds to 2. The result is 0-11, so windows 12-16 come
    // down an octave even when the root stays the same.
    position = (position + d) % SEMITONES;
    endPosition = endOf(position);
}
