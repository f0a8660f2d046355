/*
 * Runs a quiz answered on the fretboard: a note goes to the staff and sounds, a press is judged,
 * and the press after that asks again. Menu choices arrive as label text and pass through
 * checkThisAction, which updates the position, string or accidental option and then starts a fresh
 * run. Presses arrive in processDown, where `state` decides whether a press answers the question
 * or asks for the next one. The question note `qNO` is optional and shared by the asking, judging
 * and marking steps; processDown tests it before the judging helpers dereference it.
 */
#include "modes/LearnNotesMode.h"

#include "global/CommandText.h"
#include "global/Pause.h"
#include "global/WindowFront.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "instruments/staff/SheetLabels.h"
#include "modes/ModeHost.h"
#include "modes/NoteQuizModeFrame.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <array>

namespace {

/// Accidental items in menu order: the rule, and the accidentals asked for under `USE_SPECIFIC_ACC`.
struct AccidentalOption {
    AccidentalRule rule;
    int accidentals;
};
// Rows line up with `accNames`: chooseAccidentals finds a label's index there and reads the row at
// the same index, so index 4 gives USE_SPECIFIC_ACC with Note::SHARP. A label added, removed or
// moved there needs the same change here.
constexpr std::array<AccidentalOption, 8> accidentalOptions{{
    {NoteQuizMode::USE_IMPLIED_KEY, 0},
    {NoteQuizMode::USE_NAT_SHARP_FLAT, 0},
    {NoteQuizMode::USE_ALL_35, 0},
    {NoteQuizMode::USE_SPECIFIC_ACC, Note::DOUBLE_SHARP},
    {NoteQuizMode::USE_SPECIFIC_ACC, Note::SHARP},
    {NoteQuizMode::USE_SPECIFIC_ACC, Note::NATURAL},
    {NoteQuizMode::USE_SPECIFIC_ACC, Note::FLAT},
    {NoteQuizMode::USE_SPECIFIC_ACC, Note::DOUBLE_FLAT},
}};

/// The wrong-answer sequence: the wrong place shows, then the right note sounds.
constexpr int WRONG_PLACE_SHOWN = 500;
constexpr int RIGHT_NOTE_SOUNDS = 1000;

} // namespace

// The delegated constructor makes the window first, because createMenus adds to that window's menu
// bar. A virtual call made here resolves to this class's version even when a derived object is
// being built, so derived quizzes use the protected constructor and build their menus themselves.
LearnNotesMode::LearnNotesMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                               NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : LearnNotesMode(control, label, sheet, fretboard, intervals, chords, QStringLiteral("images/modes/LearnNotes.gif"),
                     true, true) {
    createMenus();
}

LearnNotesMode::LearnNotesMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                               NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords,
                               const QString& banner, bool showLesson, bool playAgain)
    : NoteQuizMode(control, label, sheet, fretboard, intervals, chords) {
    actionTaker = this;
    type = NoteOcc::REGULAR;
    // The callback holds a bare `this`, so the window must not deliver answers once the mode is
    // gone. Mode's destructor deletes the window.
    auto* window = new NoteQuizModeFrame(
        *this, [this](const QString& answer) { doIntervalAction(answer); }, label, width, height, banner,
        QStringLiteral("images/modes/MoreLess.gif"), control.fileCommands(), showLesson, false, playAgain);
    // Both pointers name the same window: `gfmf` reaches the frame's own operations, and
    // `modeWindow` is the one Mode searches for note canvases and deletes.
    gfmf = window;
    modeWindow = window;
    modeMenuBar = window->menuBar();
}

std::unique_ptr<Mode> LearnNotesMode::create(ModeHost& control, const QString& label, int, NoteZoneSheetMusic* sheet,
                                             NoteZoneInstrument* fretboard) {
    // The interval type is ignored here; the parameter exists because the factories in
    // ModeFactory's table share one function type.
    return std::make_unique<LearnNotesMode>(control, label, sheet, fretboard, nullptr, nullptr);
}

// ---- Menus ----

QAction* LearnNotesMode::addItem(QMenu* menu, QLatin1String label) {
    // The menu owns the action, so the pointers kept in the item vectors are never deleted here
    // and stay valid only as long as the menu does.
    QAction* item = menu->addAction(QString(label));
    item->setCheckable(true);
    // Only the student's choice is a command: check marks the program sets stay quiet.
    QObject::connect(item, &QAction::triggered, menu, [this, item] { itemStateChanged(commandText(item)); });
    return item;
}

void LearnNotesMode::addPositionMenu(std::span<const QLatin1String> labels) {
    QMenu* positions = modeMenuBar->addMenu(QString(CommandLabels::POSITION_MENU));
    // Filled in label order, because pick uses a label's index as the item's index. "Show
    // Position" stays out of this vector so that choosing a position does not untick it.
    posCbmi.clear();
    for (QLatin1String label : labels)
        posCbmi.push_back(addItem(positions, label));
    positions->addSeparator();
    showPositionItem = addItem(positions, CommandLabels::SHOW_POSITION);
}

void LearnNotesMode::addStringMenu(std::span<const QLatin1String> labels, bool lastApart) {
    QMenu* strings = modeMenuBar->addMenu(QString(CommandLabels::STRING_MENU));
    stringCbmi.clear();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // With seven labels the separator goes in before index 6.
        if (lastApart && i + 1 == labels.size())
            strings->addSeparator();
        stringCbmi.push_back(addItem(strings, labels[i]));
    }
}

void LearnNotesMode::addAccidentalsMenu(std::span<const QLatin1String> labels, std::span<const int> apart,
                                        QLatin1String title) {
    QMenu* accidentals = modeMenuBar->addMenu(QString(title));
    accsCbmi.clear();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (std::find(apart.begin(), apart.end(), static_cast<int>(i)) != apart.end())
            accidentals->addSeparator();
        accsCbmi.push_back(addItem(accidentals, labels[i]));
    }
}

void LearnNotesMode::addKeySignatureMenu() {
    QMenu* key = modeMenuBar->addMenu(QString(SheetLabels::KEY_SIGNATURE));
    QAction* choose = key->addAction(QString(SheetLabels::CHOOSE_KEY_SIGNATURE));
    // This item opens a picker and carries no check mark, so it reports through actionPerformed;
    // both routes end in checkThisAction.
    QObject::connect(choose, &QAction::triggered, key, [this, choose] { actionPerformed(commandText(choose)); });
}

// Needs addPositionMenu to have run, since that creates the item. Setting the check mark does not
// emit `triggered`, so the command does not come back through checkModeShowPosition, which would
// flip the flag off again.
void LearnNotesMode::startShowingPosition() {
    showPosition = true;
    showPositionItem->setChecked(true);
}

// An unknown label and a disabled item both give -1 and leave the check marks as they were.
// `items` must hold an item for each label at the same index, because the span access is not
// range-checked.
int LearnNotesMode::pick(std::span<QAction* const> items, std::span<const QLatin1String> labels,
                         const QString& command) {
    const auto found = std::find(labels.begin(), labels.end(), command);
    if (found == labels.end())
        return -1;
    const int index = static_cast<int>(found - labels.begin());
    // A greyed item is no choice, whoever sends its label.
    if (!items[static_cast<std::size_t>(index)]->isEnabled())
        return -1;
    NoteZone::leaveOnly(items, index);
    return index;
}

void LearnNotesMode::createMenus() {
    createModeMenu(modeMenuBar);
    addPositionMenu(testNames);
    addStringMenu(stringNames, true);
    // "Use Key" | naturals, sharps, flats | all forms | the five single-accidental choices.
    constexpr std::array<int, 3> apart{1, 2, 3};
    addAccidentalsMenu(accNames, apart);
    addKeySignatureMenu();

    // The defaults come after the menus because each choice ticks an item in a vector the menu
    // builders fill. Calling the choose methods directly, and not checkThisAction, sets the
    // options without starting a run.
    choosePosition(QString(testNames[0]));
    startShowingPosition();
    chooseString(QString(stringNames[0]));
    chooseAccidentals(QString(accNames[0]));
}

// ---- Commands ----

void LearnNotesMode::actionPerformed(const QString& command) {
    checkThisAction(command);
}

void LearnNotesMode::itemStateChanged(const QString& command) {
    checkThisAction(command);
}

void LearnNotesMode::doAction(const QString& command) {
    checkImageButtons(command);
}

void LearnNotesMode::checkThisAction(const QString& command) {
    if (checkModeAction(command))
        return;
    // The base call flips `showPosition` itself, and the check mark is then copied from the flag,
    // so the two agree even when the command did not come from a click. Returning here keeps the
    // toggle from restarting the run.
    if (checkModeShowPosition(command)) {
        showPositionItem->setChecked(showPosition);
        return;
    }
    // The first list that accepts the label ends the search, so labels must differ between the
    // three menus. Choosing the option already in force also counts as a change and starts a fresh
    // run.
    const bool changed = choosePosition(command) || chooseString(command) || chooseAccidentals(command);
    if (!changed && command == SheetLabels::CHOOSE_KEY_SIGNATURE) {
        // The key chosen there comes back through processScaleChange, which starts a fresh run.
        sheetMusic->showKeySigPicker();
    }
    checkChangesTest(changed);
}

bool LearnNotesMode::choosePosition(const QString& command) {
    const int index = pick(posCbmi, testNames, command);
    if (index < 0)
        return false;
    // Index 2 gives position 10 and endPosition 14; both ends belong to the window.
    position = index * FRETS_PER_POSITION;
    endPosition = position + FRETS_PER_POSITION - 1;
    currentTestIndex = index;
    return true;
}

bool LearnNotesMode::chooseString(const QString& command) {
    const int index = pick(stringCbmi, stringNames, command);
    if (index < 0)
        return false;
    // -1 stands for all strings and is what checkChangesTest reads as test mode; otherwise the
    // value is the zero-based place of the label in the menu.
    string = command == CommandLabels::QUIZ_ON_ALL_STRINGS ? -1 : index;
    return true;
}

bool LearnNotesMode::chooseAccidentals(const QString& command) {
    const int index = pick(accsCbmi, accNames, command);
    if (index < 0)
        return false;
    accAttack = accidentalOptions[static_cast<std::size_t>(index)].rule;
    // Under the other rules `accToUse` keeps its earlier value, so it has meaning only together
    // with USE_SPECIFIC_ACC.
    if (accAttack == USE_SPECIFIC_ACC)
        accToUse = accidentalOptions[static_cast<std::size_t>(index)].accidentals;
    return true;
}

void LearnNotesMode::checkChangesTest(bool changed) {
    if (!changed)
        return;
    // The flag and the displayed range are brought up to date before freshQuery, so the new run
    // starts with the new options in place.
    wereInTestMode = string == -1;
    if (showPosition)
        instrument->drawRange(position, endPosition);
    freshQuery();
}

// ---- Window ----

void LearnNotesMode::setVisible(bool visible) {
    if (!visible) {
        gfmf->setVisible(false);
        return;
    }
    WindowFront::show(gfmf);
    // Clicking another mode's checkable item ticks it in this window's menu, so the mark is put
    // back on this mode whenever the window is shown. getModeId is virtual, which lets derived
    // quizzes tick their own item.
    leaveOnly(modeItems, getModeId());
}

void LearnNotesMode::show() {}

// ---- Questions and answers ----

void LearnNotesMode::throwUpNotes() {
    if (!qNO)
        return;
    sheetMusic->addNoteOcc(&*qNO);
    instrument->playNoteOcc(&*qNO);
    qNO->setPlaying(true);
    // From here processDown takes the next fretboard press as the answer. The mode and the
    // instrument each hold a needClick flag, and the two are changed together.
    state = JUST_QUERIED;
    needClick = false;
    instrument->setNeedClick(false);
}

void LearnNotesMode::doNotesOnSM() {
    if (!qNO)
        return;
    if (notesOnSameString()) {
        // The group has to exist before the note can join it, and positioning runs last so that it
        // takes in the new note.
        sheetMusic->addNoteGroup(0);
        sheetMusic->addNoteOccToNoteGroup(&*qNO);
        sheetMusic->positionAllNoteGroups(true);
    } else {
        sheetMusic->addNoteOcc(&*qNO);
    }
}

void LearnNotesMode::processDown(NoteZone* zone, NoteOcc* occ, PressCode) {
    if (!isFretboard(zone) || occ == nullptr)
        return;
    // The press that moves on to the next question is not judged as an answer, wherever it lands.
    if (state == NEED_CLICK) {
        askNext(occ);
        return;
    }
    if (state != JUST_QUERIED || !qNO)
        return;
    // Judge the pressed place itself: a press need not follow a move onto it.
    mousyNoteOcc.mutate(*occ);
    needClick = true;
    instrument->setNeedClick(true);
    instrument->playNoteOcc(&mousyNoteOcc);
    mousyNoteOcc.setPlaying(true);
    if (isRightAnswer())
        judgeRight();
    else
        judgeWrong();
}

void LearnNotesMode::askNext(NoteOcc* pointer) {
    restartIfComplete();
    sheetMusic->clearAll();
    if (usingTonic || usingSpecificIntervals)
        instrument->clearAll();
    // Clears the marker of the old question while `qNO` still holds it, so this must stay ahead of
    // queryUser.
    if (qNO)
        gfmf->clearMouseNoteOcc(*qNO);
    needClick = false;
    instrument->setNeedClick(false);
    queryUser();
    modifyMousy(pointer);
}

// A pool note must match the question in getAn and getFn, and the press in getAn and
// getOccurrence. If the question has an 12 and the pool holds it at occurrences 0 and 1, a press
// with an 12 and occurrence 1 is right and occurrence 2 is wrong. The getFn of the press is not
// compared, and an empty pool makes every press wrong.
bool LearnNotesMode::isRightAnswer() const {
    return std::any_of(quizNotes.begin(), quizNotes.end(), [this](const NoteOcc& q) {
        return q.getAn() == qNO->getAn() && q.getFn() == qNO->getFn() && q.getAn() == mousyNoteOcc.getAn() &&
               q.getOccurrence() == mousyNoteOcc.getOccurrence();
    });
}

void LearnNotesMode::markRightPlaces(const NoteOcc* except) {
    for (NoteOcc& q : quizNotes) {
        if (q.getAn() != qNO->getAn() || q.getFn() != qNO->getFn())
            continue;
        // Occurrence alone identifies the place here, because the test above has already limited
        // the loop to the question's note and judgeRight passes a press of that same note.
        if (except && q.getOccurrence() == except->getOccurrence())
            continue;
        instrument->setMouseNoteOcc(&q);
    }
}

void LearnNotesMode::showAnswerOnStaff() {
    if (!doSheetDisplayLast)
        return;
    if (qTonicNO)
        doNotesOnSM();
    else
        sheetMusic->setMouseNoteOcc(&*qNO);
}

void LearnNotesMode::judgeRight() {
    markRightPlaces(&mousyNoteOcc);
    showAnswerOnStaff();
    gfmf->setMouseNoteOcc(*qNO);
    scoreRight();
    // Asked after scoreRight so that the answer just given is taken into account. Only a right
    // answer can complete the run from here; judgeWrong makes no such check.
    if (runComplete())
        complete(mousyNoteOcc);
}

void LearnNotesMode::judgeWrong() {
    // The tonic is already on display, so a press on it adds no wrong note and later only needs
    // its selection removed.
    const bool onTonic = qTonicNO && mousyNoteOcc.equals(*qTonicNO);
    if (!onTonic) {
        instrument->addNoteOcc(&mousyNoteOcc);
        instrument->selectNoteOcc(&mousyNoteOcc);
        if (doSheetDisplayLast) {
            sheetMusic->addNoteOcc(&mousyNoteOcc);
            sheetMusic->selectNoteOcc(&mousyNoteOcc);
        }
        // Keeps the wrong place apart from `mousyNoteOcc`, which processDown overwrites on a
        // judged press; the deletions after the pause use this one.
        errorNoteOcc.mutate(mousyNoteOcc);
    }
    Pause::pause(WRONG_PLACE_SHOWN);
    instrument->stopNoteOcc(&mousyNoteOcc);
    mousyNoteOcc.setPlaying(false);
    if (onTonic) {
        instrument->unSelectNoteOcc(&*qTonicNO);
    } else {
        instrument->deleteNoteOcc(&errorNoteOcc);
        // Uses the same condition as the addition above, so the staff loses the wrong note only if
        // it was given one.
        if (doSheetDisplayLast)
            sheetMusic->deleteNoteOcc(&errorNoteOcc);
    }
    markRightPlaces(nullptr);
    showAnswerOnStaff();
    instrument->playNoteOcc(&*qNO);
    gfmf->setMouseNoteOcc(*qNO);
    qNO->setPlaying(true);
    Pause::pause(RIGHT_NOTE_SOUNDS);
    instrument->stopNoteOcc(&*qNO);
    qNO->setPlaying(false);
    // Scoring comes after both pauses, 500 + 1000 = 1500 in the units of Pause::pause, once the
    // right note has been stopped.
    scoreWrong();
}
