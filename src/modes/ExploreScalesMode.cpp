/*
 * Lights one scale of the staff's key along the neck and cuts a five-fret form out of it for the
 * staff. A menu choice or a random draw sets the type in `doScaleItem`, then `newNotes` lights the
 * scale and calls `newForm` for the window. The arrows move the window and call `newForm` alone,
 * as the scale itself stays the same. `newForm` leaves `formNotes`, `skipperIndex` and the marks
 * on the fretboard in step, and `playNotes` depends on all three.
 */
#include "modes/ExploreScalesMode.h"

#include "global/AppClass.h"
#include "global/CommandText.h"
#include "global/Pause.h"
#include "instruments/common/NoteZone.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/SheetLabels.h"
#include "modes/ModeHost.h"
#include "modes/ShowMeModeFrame.h"
#include "modes/ShowMeModePanel.h"
#include "theory/KeySignature.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cstdlib>

namespace {

/// The Scale menu has a separator after each of these positions.
constexpr std::array<int, 3> separatorsAfter{3, 5, 10};

constexpr int SEMITONES = 12;

} // namespace

ExploreScalesMode::ExploreScalesMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                                     NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : ShowMeMode(control, label, QuizCatalogue::EXPLORE_SCALES, sheet, fretboard, intervals, chords),
      // Parallel to the picker's keys Cb .. C#; Cb, F# and C# are replaced by the key of the same pitch.
      transArray{KeySignature::keyB,  KeySignature::keyGf, KeySignature::keyDf, KeySignature::keyAf,
                 KeySignature::keyEf, KeySignature::keyBf, KeySignature::keyF,  KeySignature::keyC,
                 KeySignature::keyG,  KeySignature::keyD,  KeySignature::keyA,  KeySignature::keyE,
                 KeySignature::keyB,  KeySignature::keyGf, KeySignature::keyDf},
      formArray{KeySignature::keyG,  KeySignature::keyGf, KeySignature::keyF,  KeySignature::keyE,
                KeySignature::keyEf, KeySignature::keyD,  KeySignature::keyDf, KeySignature::keyC,
                KeySignature::keyB,  KeySignature::keyBf, KeySignature::keyA,  KeySignature::keyAf},
      theTonic(Note::C), theScale(Note(Note::C), Scale::MAJOR) {
    actionTaker = this;
    type = NoteOcc::REGULAR;
    position = 0;
    endPosition = position + WINDOW_FRETS - 1;
    smmf = new ShowMeModeFrame(*this, label, width, height, QStringLiteral("images/modes/ExploreScales.gif"),
                               QStringLiteral("images/modes/MoreLess.gif"), control.fileCommands());
    modeWindow = smmf;
    // The window must exist by now, because the menus go on its menu bar. Although `createMenus`
    // is virtual, a call from this constructor runs this class's version, even when a derived
    // object is being built.
    createMenus();
}

ExploreScalesMode::~ExploreScalesMode() = default;

std::unique_ptr<Mode> ExploreScalesMode::create(ModeHost& control, const QString& label, int, NoteZoneSheetMusic* sheet,
                                                NoteZoneInstrument* fretboard) {
    return std::make_unique<ExploreScalesMode>(control, label, sheet, fretboard, nullptr, nullptr);
}

// ---- Menus ----

void ExploreScalesMode::createMenus() {
    modeMenuBar = smmf->menuBar();
    createModeMenu(modeMenuBar);

    QMenu* scaleMenu = modeMenuBar->addMenu(QString(SCALE_MENU));
    QAction* guess = scaleMenu->addAction(QString(testyName[0]));
    QObject::connect(guess, &QAction::triggered, scaleMenu, [this, guess] { actionPerformed(commandText(guess)); });
    mmgMi[0] = guess;
    scaleMenu->addSeparator();
    // `i` is the menu position and `menuTypes[i]` the scale type there; the two are different
    // numberings. Position 1, for example, holds NATURAL_MINOR.
    for (std::size_t i = 0; i < scaleCbmi.size(); ++i) {
        QAction* item =
            scaleMenu->addAction(QString::fromUtf8(Scale::scaleLabels[static_cast<std::size_t>(menuTypes[i])]));
        item->setCheckable(true);
        // Only the student's choice is a command: check marks the program sets stay quiet.
        QObject::connect(item, &QAction::triggered, scaleMenu, [this, item] { itemStateChanged(commandText(item)); });
        scaleCbmi[i] = item;
        if (std::find(separatorsAfter.begin(), separatorsAfter.end(), static_cast<int>(i)) != separatorsAfter.end())
            scaleMenu->addSeparator();
    }

    QMenu* keyMenu = modeMenuBar->addMenu(QString(SheetLabels::KEY_SIGNATURE));
    QAction* choose = keyMenu->addAction(QString(SheetLabels::CHOOSE_KEY_SIGNATURE));
    QObject::connect(choose, &QAction::triggered, keyMenu, [this, choose] { actionPerformed(commandText(choose)); });

    // Position 0 is MAJOR, which agrees with the initial `theScaleType` and with the scale built
    // below.
    NoteZone::leaveOnly(scaleCbmi, 0);
    keyToUse = sheetMusic->getScale();
    theTonic = *keyToUse.getTonic();
    theScale = Scale(theTonic, Scale::MAJOR);
}

// ---- Commands ----

void ExploreScalesMode::processDown(NoteZone*, NoteOcc*, PressCode) {}

// Commands are recognised by their text, so the menu items and these comparisons must draw on the
// same labels. A match sets the type first and then rebuilds the notes from it; text that matches
// nothing changes nothing.
void ExploreScalesMode::checkOwnAction(const QString& command) {
    if (command == testyName[0]) {
        makeMeGuess();
        newNotes(true);
        return;
    }
    for (std::size_t i = 0; i < menuTypes.size(); ++i) {
        if (command == QString::fromUtf8(Scale::scaleLabels[static_cast<std::size_t>(menuTypes[i])])) {
            doScaleItem(static_cast<int>(i), menuTypes[i]);
            newNotes(true);
            return;
        }
    }
}

void ExploreScalesMode::makeMeGuess() {
    // A signed 32-bit draw; its remainder keeps the draw's sign, so its size is what counts.
    const auto x = static_cast<qint32>(randomGen.generate());
    const int count = static_cast<int>(menuTypes.size());
    // The size is taken after the remainder, which lies between -15 and 15, because `abs` of the
    // lowest 32-bit value would overflow. A draw of -37 gives -5 and so 5.
    int r = std::abs(x % count);
    // The same type never comes twice running from this method: a repeat moves on by one, and 15
    // wraps to 0.
    if (r == lastScaleIndex)
        r = (r + 1) % count;
    lastScaleIndex = r;
    // `r` is a scale type, not a menu position, so its place in the menu has to be looked up. This
    // relies on `menuTypes` holding each value from 0 to 15.
    const int menuPosition = static_cast<int>(std::find(menuTypes.begin(), menuTypes.end(), r) - menuTypes.begin());
    doScaleItem(menuPosition, r);
}

// Moves the check mark and records the type, but draws nothing; callers follow it with `newNotes`.
bool ExploreScalesMode::doScaleItem(int menuPosition, int scaleType) {
    NoteZone::leaveOnly(scaleCbmi, menuPosition);
    theTonic = keyToUse.getTrueTonic(scaleType);
    theScale = Scale(theTonic, scaleType);
    theScaleType = scaleType;
    return true;
}

void ExploreScalesMode::doAction(const QString& command) {
    using Panel = ShowMeModePanel;
    if (command == Panel::UP_ONE || command == Panel::DOWN_ONE) {
        // Only the window moves, so the lit scale is kept and just the form is cut again.
        shiftPosition(command == Panel::UP_ONE ? 1 : -1);
        instrument->drawRange(position, endPosition);
        newForm(true);
    } else if (command == Panel::PLAY_NOTES) {
        playNotes();
    } else {
        checkImageButtons(command);
    }
}

// Going up from 15 wraps to 0 (frets 0-4), and going down from 0 wraps to 15 (frets 15-19).
// `endPosition` is inclusive, hence the -1.
void ExploreScalesMode::shiftPosition(int direction) {
    if (direction > 0)
        position = position < LAST_POSITION ? position + 1 : 0;
    else
        position = position > 0 ? position - 1 : LAST_POSITION;
    endPosition = position + WINDOW_FRETS - 1;
}

void ExploreScalesMode::playNotes() {
    if (!formNotes)
        return;
    // Copied: the form must not change under the sequence while it pauses.
    const std::vector<NoteOcc*> form = *formNotes;
    const std::vector<int> groups = skipperIndex;
    // From the first tonic place to the second; with fewer than two, index 0 stands in for the missing ones.
    std::vector<int> tonics;
    // A tonic that lies on two strings is counted once, since its spare place carries GNO_ON_OTHER
    // instead of GNO_TONIC.
    for (std::size_t i = 0; i < form.size() && tonics.size() < 2; ++i) {
        if (instrument->getNoteOccSpecific(form[i]) == VirtualGuitar::GNO_TONIC)
            tonics.push_back(static_cast<int>(i));
    }
    tonics.resize(2, 0);
    const int perNote = form.size() > SHORT_FORM ? NOTE_MS : SHORT_FORM_NOTE_MS;
    // Both ends are included: tonics at 2 and 9 play entries 2 to 9, less any spare places.
    for (int i = tonics[0]; i <= tonics[1]; ++i) {
        NoteOcc* note = form[static_cast<std::size_t>(i)];
        // The spare place of a pitch on two strings is never played: its twin is.
        if (instrument->getNoteOccSpecific(note) == VirtualGuitar::GNO_ON_OTHER)
            continue;
        // Form entries and staff groups number differently once a pitch has two places, so the
        // group is looked up.
        const int group = groups[static_cast<std::size_t>(i)];
        // Setting a colour hands back the earlier one, kept here so that tonic and ordinary places
        // each regain their own after the pause.
        const QColor fretColour = instrument->setNoteOccColor(note, AppClass::PLAYING_FRET);
        const QColor staffColour = sheetMusic->setNoteInNoteGroupColor(group, 0, AppClass::PLAYING_NOTE, true);
        instrument->playNoteOcc(note);
        note->setPlaying(true);
        Pause::pause(perNote);
        instrument->setNoteOccColor(note, fretColour);
        sheetMusic->setNoteInNoteGroupColor(group, 0, staffColour, true);
        instrument->stopNoteOcc(note);
        note->setPlaying(false);
        sheetMusic->drawStaff();
    }
}

// ---- The scale and its form ----

void ExploreScalesMode::newNotes(bool fresh) {
    // Worked out afresh from the key and the stored type, so the scale follows a change of either.
    theTonic = keyToUse.getTrueTonic(theScaleType);
    theScale = Scale(theTonic, theScaleType);
    instrument->doAllScaleNotes(theScale, AppClass::NOT_IN_FORM_FRET);
    // The whole scale has just been given its out-of-form colour, so the old form is dropped and
    // `newForm` finds no earlier places to reset.
    formNotes.reset();
    newForm(fresh);
    smmf->setTonic(theTonic);
}

// The staff group must already hold its note, as a tonic's note is coloured here too. The mark
// left on the place is what `playNotes` later searches for.
void ExploreScalesMode::markFormPlace(NoteOcc* place, int group, bool isTonic) {
    if (isTonic) {
        instrument->setNoteOccColor(place, AppClass::TONIC_FRET);
        instrument->setNoteOccSpecific(place, VirtualGuitar::GNO_TONIC);
        sheetMusic->setNoteInNoteGroupColor(group, 0, AppClass::TONIC_FRET, false);
    } else {
        instrument->setNoteOccColor(place, AppClass::IN_FORM_FRET);
        instrument->setNoteOccSpecific(place, VirtualGuitar::GNO_NORM);
    }
}

void ExploreScalesMode::newForm(bool draw) {
    const std::vector<NoteOcc*> form = instrument->getScaleForm(position, endPosition);
    // The entry of a spare place stays 0 and is not read, because `playNotes` skips such places
    // first.
    skipperIndex.assign(form.size(), 0);
    if (formNotes) {
        // Places that leave the window must lose their form colours; those still inside are marked
        // again below.
        for (NoteOcc* note : *formNotes) {
            instrument->setNoteOccColor(note, AppClass::NOT_IN_FORM_FRET);
            instrument->setNoteOccSpecific(note, VirtualGuitar::GNO_NORM);
        }
    }
    sheetMusic->clearAll();
    formNotes = form;

    // One staff group per pitch: a pitch that lies on two neighbouring strings in the window is written once,
    // from its place on the higher string; the place on the lower string is the spare one, never played.
    const std::size_t last = form.size() - 1;
    int g = 0;
    // `g` rises by one per pitch while `j` rises by one or two. Four places with pitches A, B, B,
    // C give groups 0, 1 and 2 and a `skipperIndex` of 0, 0, 1, 2, where the second 0 belongs to
    // the spare B.
    for (std::size_t j = 0; j < form.size(); ++g) {
        const bool isTonic = form[j]->getFn() == theTonic.getFn();
        if (j != last && form[j]->getAn() == form[j + 1]->getAn()) {
            instrument->setNoteOccColor(form[j], AppClass::ON_OTHER_STRING_FRET);
            instrument->setNoteOccSpecific(form[j], VirtualGuitar::GNO_ON_OTHER);
            sheetMusic->addNoteOccToNoteGroup(form[j + 1]);
            sheetMusic->addNoteGroup(0);
            skipperIndex[j + 1] = g;
            // Only the spare place is grey: its twin is written and played like any other place.
            markFormPlace(form[j + 1], g, isTonic);
            j += 2;
        } else {
            sheetMusic->addNoteOccToNoteGroup(form[j]);
            if (j != last)
                sheetMusic->addNoteGroup(0);
            skipperIndex[j] = g;
            markFormPlace(form[j], g, isTonic);
            j += 1;
        }
    }
    sheetMusic->positionAllNoteGroups(draw);

    // The form name is the key note `position` semitones below the key's tonic, spelled as `formArray` spells it.
    const std::vector<NotePtr>& keys = KeySignature::keyNotes;
    const NotePtr& keyTonic = keyToUse.getTonic();
    const auto found = std::find_if(keys.begin(), keys.end(), [&keyTonic](const NotePtr& key) {
        return key == keyTonic || key->getFn() == keyTonic->getFn();
    });
    // A key missing from the list leaves the form name as it was.
    if (found == keys.end())
        return;
    // `transArray` is read at the index found in `keyNotes`, so both must keep the same order.
    const int t = transArray[static_cast<std::size_t>(found - keys.begin())]->getFn();
    int k = 0;
    // Stops at 11 at the latest, so `k` is a valid index even without a match.
    while (k + 1 < SEMITONES && formArray[static_cast<std::size_t>(k)]->getFn() != t)
        ++k;
    // `formArray` falls a semitone per step, so adding the position goes down from the tonic. In
    // C, `k` is 7; position 3 gives 10, which is A, and position 15 gives 22 % 12, again 10.
    formNameIndex = (position + k) % SEMITONES;
    smmf->setMouseNoteOcc(*formArray[static_cast<std::size_t>(formNameIndex)]);
}

// The index is kept within 0 to 11, and names G until a form sets it.
const Note& ExploreScalesMode::getFormName() const {
    return *formArray[static_cast<std::size_t>(formNameIndex)];
}
