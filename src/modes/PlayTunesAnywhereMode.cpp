#include "modes/PlayTunesAnywhereMode.h"

#include "global/AppClass.h"
#include "global/Pause.h"
#include "global/sound/AudioClip.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "modes/NoteQuizModeFrame.h"

#include <QAction>

#include <algorithm>

namespace {

/// What each Position item sets: the first window, the pitches of the tune and how many windows a run has.
struct PositionRow {
    int startPosition;
    int rangeLoAn;
    int rangeHiAn;
    int blocks;
};
constexpr std::array<PositionRow, 5> positionRows{{
    {0, 45, 54, 2},  // A2 - F#3 in 0-4, 5-9
    {0, 50, 59, 3},  // D3 - B3 in 0-4, 5-9, 10-14
    {0, 55, 68, 4},  // G3 - G#4 in 0-4 .. 15-19
    {5, 64, 73, 3},  // E4 - C#5 in 5-9, 10-14, 15-19
    {10, 69, 78, 2}, // A4 - F#5 in 10-14, 15-19
}};

/// What each order item sets: the written forms asked and the order of a row.
struct OrderRow {
    AccidentalRule accAttack;
    int orderAttack;
};
constexpr std::array<OrderRow, 3> orderRows{{
    {NoteQuizMode::USE_IMPLIED_KEY, PlayTunesAnywhereMode::ASCENDING_ORDER},
    {NoteQuizMode::USE_IMPLIED_KEY, PlayTunesAnywhereMode::RANDOM_ORDER},
    {NoteQuizMode::USE_7NAT_5ACC, PlayTunesAnywhereMode::RANDOM_ORDER},
}};

constexpr int WINDOW_FRETS = 5;
constexpr int LAST_FRET = 19;

const std::vector<NoteOcc> noBlock;

} // namespace

PlayTunesAnywhereMode::PlayTunesAnywhereMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                                             NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : LearnNotesMode(control, label, sheet, fretboard, intervals, chords,
                     QStringLiteral("images/modes/PlayTunesAny.gif"), false, false) {
    type = NoteOcc::REGULAR;
    createMenus();
    // Always asking: the fretboard's mouse marker follows the pointer throughout.
    state = JUST_QUERIED;
}

std::unique_ptr<Mode> PlayTunesAnywhereMode::create(ModeHost& control, const QString& label, int,
                                                    NoteZoneSheetMusic* sheet, NoteZoneInstrument* fretboard) {
    return std::make_unique<PlayTunesAnywhereMode>(control, label, sheet, fretboard, nullptr, nullptr);
}

// ---- Menus and options ----

void PlayTunesAnywhereMode::createMenus() {
    createModeMenu(modeMenuBar);
    addPositionMenu(testNames);
    addStringMenu(stringNames, false);
    addAccidentalsMenu(accNames, {}, ACCIDENTALS_ORDER_MENU);
    addKeySignatureMenu();

    choosePosition(QString(testNames[0]));
    startShowingPosition();
    // Every run is a recorded quiz on all strings: the one string item is ticked and cannot be changed.
    stringCbmi[0]->setChecked(true);
    stringCbmi[0]->setEnabled(false);
    string = -1;
    wereInTestMode = true;
    chooseAccidentals(QString(accNames[0]));
}

bool PlayTunesAnywhereMode::choosePosition(const QString& command) {
    const int index = pick(posCbmi, testNames, command);
    if (index < 0)
        return false;
    const PositionRow& row = positionRows[static_cast<std::size_t>(index)];
    startPosition = row.startPosition;
    position = startPosition;
    endPosition = startPosition + WINDOW_FRETS - 1;
    currentTestIndex = index;
    rangeLoAn = row.rangeLoAn;
    rangeHiAn = row.rangeHiAn;
    testNumOccs = row.blocks;
    return true;
}

bool PlayTunesAnywhereMode::chooseString(const QString&) {
    return false;
}

bool PlayTunesAnywhereMode::chooseAccidentals(const QString& command) {
    const int index = pick(accsCbmi, accNames, command);
    if (index < 0)
        return false;
    accAttack = orderRows[static_cast<std::size_t>(index)].accAttack;
    orderAttack = orderRows[static_cast<std::size_t>(index)].orderAttack;
    return true;
}

void PlayTunesAnywhereMode::setRequiredSheetSize() {
    sheetMusic->setSheetMusicWidth(NoteZoneSheetMusic::SHEET_LARGE_WIDTH);
}

// ---- Runs and blocks ----

const std::vector<NoteOcc>& PlayTunesAnywhereMode::getCurrentBlock() const {
    if (currentPosIndex < 0 || currentPosIndex >= static_cast<int>(multiQuizNotes.size()))
        return noBlock;
    return multiQuizNotes[static_cast<std::size_t>(currentPosIndex)];
}

const NoteOcc* PlayTunesAnywhereMode::getAskedNote() const {
    const std::vector<NoteOcc>& block = getCurrentBlock();
    if (currentAnswerNum < 0 || currentAnswerNum >= static_cast<int>(block.size()))
        return nullptr;
    return &block[static_cast<std::size_t>(currentAnswerNum)];
}

void PlayTunesAnywhereMode::newQuery() {
    const std::vector<std::vector<NoteOcc>> ranges =
        instrument->getNoteRange(type, testNumOccs, rangeLoAn, rangeHiAn, startPosition);
    multiQuizNotes.clear();
    multiMaxProgress.assign(ranges.size(), 0);
    // Every run counts from zero: presses of a run abandoned by an option, a new key or a switch of mode are
    // never added to the next pass.
    run.restart();
    currentAnswerNum = 0;
    showProgress();
    currentPosIndex = 0;
    position = startPosition;
    endPosition = startPosition + WINDOW_FRETS - 1;
    instrument->drawRange(position, endPosition);
    for (const std::vector<NoteOcc>& block : ranges)
        multiQuizNotes.push_back(convertRaw(block));
    // The run's length is the blocks' notes, also when the first block has none to start with.
    calcProgressCrap();
    queryUser();
}

void PlayTunesAnywhereMode::queryUser() {
    const std::vector<NoteOcc>& block = getCurrentBlock();
    if (block.empty())
        return;
    if (orderAttack == RANDOM_ORDER) {
        std::vector<NoteOcc> reordered = shuffled(block);
        multiQuizNotes[static_cast<std::size_t>(currentPosIndex)] = std::move(reordered);
    }
    calcProgressCrap();
    throwUpNotes();
}

std::vector<NoteOcc> PlayTunesAnywhereMode::shuffled(const std::vector<NoteOcc>& block) {
    const int n = static_cast<int>(block.size());
    std::vector<NoteOcc> order;
    order.reserve(block.size());
    std::vector<bool> used(block.size(), false);
    for (int placed = 0; placed < n; ++placed) {
        // A random place; when it is taken, the nearest free place below it, wrapping to the top.
        int r = randomIndex(n);
        for (int tries = 0; tries < n; ++tries) {
            if (!used[static_cast<std::size_t>(r)]) {
                used[static_cast<std::size_t>(r)] = true;
                break;
            }
            r = r == 0 ? n - 1 : r - 1;
        }
        order.push_back(block[static_cast<std::size_t>(r)]);
    }
    if (accAttack == USE_IMPLIED_KEY)
        return order;
    // Chromatic: F3 and F#3 share a staff position, and a row holds one note per position; the shuffle decides
    // which of them is asked this time.
    std::vector<NoteOcc> kept;
    for (const NoteOcc& note : order) {
        const bool shared = std::any_of(kept.begin(), kept.end(),
                                        [&note](const NoteOcc& before) { return before.getSP() == note.getSP(); });
        if (!shared)
            kept.push_back(note);
    }
    return kept;
}

void PlayTunesAnywhereMode::calcProgressCrap() {
    int total = 0;
    int done = 0;
    for (std::size_t i = 0; i < multiQuizNotes.size(); ++i) {
        if (static_cast<int>(i) == currentPosIndex)
            done = total;
        total += static_cast<int>(multiQuizNotes[i].size());
        multiMaxProgress[i] = total;
    }
    run.setProgress(done, total);
    showProgress();
}

void PlayTunesAnywhereMode::throwUpNotes() {
    sheetMusic->clearAll();
    std::vector<NoteOcc>& block = multiQuizNotes[static_cast<std::size_t>(currentPosIndex)];
    // Note i stands alone in note group i, so the row reads left to right in playing order.
    for (std::size_t i = 0; i < block.size(); ++i) {
        sheetMusic->addNoteOccToNoteGroup(&block[i]);
        if (i + 1 < block.size())
            sheetMusic->addNoteGroup(0);
    }
    sheetMusic->positionAllNoteGroups(true);
    needClick = false;
    instrument->setNeedClick(false);
}

void PlayTunesAnywhereMode::bumpPosition() {
    position += WINDOW_FRETS;
    endPosition += WINDOW_FRETS;
    if (endPosition > LAST_FRET) {
        position = 0;
        endPosition = WINDOW_FRETS - 1;
    }
    instrument->drawRange(position, endPosition);
}

void PlayTunesAnywhereMode::skipEmptyBlock() {
    const int blocks = static_cast<int>(multiQuizNotes.size());
    // At most once round the blocks: when none holds a note there is nothing to ask.
    for (int tried = 0; tried < blocks && getAskedNote() == nullptr; ++tried)
        nextBlock();
}

// ---- Presses ----

void PlayTunesAnywhereMode::processDown(NoteZone* zone, NoteOcc* occ, PressCode) {
    if (!isFretboard(zone) || occ == nullptr)
        return;
    const NoteOcc* asked = getAskedNote();
    if (asked == nullptr) {
        skipEmptyBlock();
        return;
    }
    // Judge the pressed place itself: a press need not follow a move onto it.
    mousyNoteOcc.mutate(*occ);
    instrument->playNoteOcc(&mousyNoteOcc);
    mousyNoteOcc.setPlaying(true);
    qNO.emplace(*asked);
    const bool right = isRightPress(mousyNoteOcc, *qNO);
    if (right)
        judgeRightPress();
    else
        judgeWrongPress();
    if (runComplete())
        completeRun(right);
    moveOn();
}

bool PlayTunesAnywhereMode::isRightPress(const NoteOcc& press, const NoteOcc& asked) const {
    const std::vector<NoteOcc>& block = getCurrentBlock();
    return std::any_of(block.begin(), block.end(), [&press, &asked](const NoteOcc& e) {
        const bool samePlace = e.getOccurrence() == press.getOccurrence();
        // The pitch that the second and third strings share in the window is listed once, tagged with the
        // other place's occurrence: either place plays it.
        const bool twinPlace = e.getPolyWand() > 0 && e.getPolyWand() == press.getOccurrence();
        return e.getAn() == asked.getAn() && e.getFn() == asked.getFn() && e.getAn() == press.getAn() &&
               (samePlace || twinPlace);
    });
}

void PlayTunesAnywhereMode::judgeRightPress() {
    gfmf->clearRunSummary();
    sheetMusic->setNoteInNoteGroupColor(currentAnswerNum, 0, AppClass::MOUSE_NOTE, true);
    gfmf->setMouseNoteOcc(*qNO);
    run.scoreRight(wereInTestMode);
    showProgress();
}

void PlayTunesAnywhereMode::judgeWrongPress() {
    gfmf->clearRunSummary();
    instrument->addNoteOcc(&mousyNoteOcc);
    instrument->selectNoteOcc(&mousyNoteOcc);
    sheetMusic->setNoteInNoteGroupColor(currentAnswerNum, 0, AppClass::ERROR_COLOR, true);
    errorNoteOcc.mutate(mousyNoteOcc);
    Pause::pause(WRONG_PRESS_SHOWN);
    instrument->stopNoteOcc(&mousyNoteOcc);
    mousyNoteOcc.setPlaying(false);
    instrument->deleteNoteOcc(&errorNoteOcc);
    instrument->clearAll();
    // The right place, marked; the missed note keeps its colour on the staff.
    for (const NoteOcc& e : getCurrentBlock()) {
        if (e.getAn() == qNO->getAn() && e.getFn() == qNO->getFn()) {
            NoteOcc mark(e);
            instrument->setMouseNoteOcc(&mark);
        }
    }
    instrument->playNoteOcc(&*qNO);
    gfmf->setMouseNoteOcc(*qNO);
    qNO->setPlaying(true);
    Pause::pause(RIGHT_NOTE_SOUNDS);
    instrument->stopNoteOcc(&*qNO);
    qNO->setPlaying(false);
    // No second try: the press used up the note. The bar catches up at the next right press or block.
    run.scoreWrongAndMoveOn(wereInTestMode);
}

void PlayTunesAnywhereMode::completeRun(bool lastPressRight) {
    if (lastPressRight) {
        Pause::pause(LAST_NOTE_RINGS);
        instrument->stopNoteOcc(&mousyNoteOcc);
        mousyNoteOcc.setPlaying(false);
        Pause::pause(BEFORE_VICTORY);
    }
    getVictoryClip()->play();
    // Every completed run is a pass, however many presses were wrong; its counts go with it.
    lastPassCounts = run.takeCounts();
    if (wereInTestMode)
        recordPass(currentTestIndex, sheetMusic->getKeySignature(), lastPassCounts.right, lastPassCounts.wrong);
    // The next run starts at once, so the summary of this one stays until the student's next press.
    gfmf->showRunSummary(lastPassCounts.right, lastPassCounts.wrong);
}

void PlayTunesAnywhereMode::moveOn() {
    if (getProgress() >= getMaxProgress()) {
        newQuery();
    } else if (getProgress() >= multiMaxProgress[static_cast<std::size_t>(currentPosIndex)]) {
        nextBlock();
    } else {
        ++currentAnswerNum;
    }
}

void PlayTunesAnywhereMode::nextBlock() {
    currentAnswerNum = 0;
    bumpPosition();
    currentPosIndex = (currentPosIndex + 1) % std::max(testNumOccs, 1);
    queryUser();
}

void PlayTunesAnywhereMode::processUp(NoteZone* zone, NoteOcc*) {
    if (!isFretboard(zone))
        return;
    stopPlaying();
    if (qNO)
        gfmf->clearMouseNoteOcc(*qNO);
}
