/*
 * Runs the interval quizzes, from the menu options to the judged answer. Option commands change
 * the fret window or the interval list and start a fresh run; throwUpNotes then gives the pair in
 * the mode's own way. Panel clicks gather a quality and a number, and doGuess judges once both are
 * in, after which the pair is given in the remaining ways. The engine's `state` ties this
 * together: doGuess judges in JUST_QUERIED, moves on in NEED_CLICK and otherwise does nothing.
 */
#include "modes/IntervalMode.h"

#include "global/AppClass.h"
#include "global/CommandText.h"
#include "global/WindowFront.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "instruments/staff/SheetLabels.h"
#include "modes/ModeHost.h"
#include "modes/NoteQuizModeFrame.h"
#include "modes/NoteQuizModePanel.h"
#include "modes/quizRules/IntervalQuizzes.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

/// The index of `command` among `labels`, or -1.
template <std::size_t N> int indexOf(const std::array<QLatin1String, N>& labels, const QString& command) {
    const auto found = std::find(labels.begin(), labels.end(), command);
    return found == labels.end() ? -1 : static_cast<int>(found - labels.begin());
}

/// Each position is a five-fret window starting at a multiple of five.
constexpr int FRETS_PER_POSITION = 5;

/// The quality buttons in order, from diminished (`Interval::DIMINISHED`) up to augmented.
constexpr std::array<QLatin1String, 5> qualityLabels{QLatin1String("d"), QLatin1String("m"), QLatin1String("M"),
                                                     QLatin1String("P"), QLatin1String("A")};
// Matches the panel's highest number button; doIntervalAction ignores numbers above it.
constexpr int HIGHEST_NUMBER = 15;

/// The quizzes of the second octave need octave digits, which the names quiz leaves out.
constexpr int FIRST_SECOND_OCTAVE_QUIZ = 5;

} // namespace

// `ourTestID` counts on the catalogue listing the four interval quizzes in the order of the
// testing types: FRETS_TESTING (3) gives INTERVAL_NAMES + 2. The window must exist before
// createMenus, which fills its menu bar. The virtual calls made here run this class's own
// versions, even for a derived object.
IntervalMode::IntervalMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                           NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords, int testingType)
    : NoteQuizMode(control, label, sheet, fretboard, intervals, chords), typeOfTesting(testingType),
      ourTestID(QuizCatalogue::INTERVAL_NAMES + testingType - NAMES_TESTING) {
    rigFor(typeOfTesting);
    usingSpecificIntervals = true;
    type = NoteOcc::REGULAR;
    accAttack = USE_NAT_SHARP_FLAT;
    string = -1;
    testLength = 3;
    actionTaker = this;
    wereInTestMode = true;
    auto* window = new NoteQuizModeFrame(
        *this, [this](const QString& answer) { doIntervalAction(answer); }, label, width, height,
        QStringLiteral("images/modes/Intervals.gif"), QStringLiteral("images/modes/MoreLess.gif"),
        control.fileCommands(), false, true, true);
    gfmf = window;
    modeWindow = window;
    modeMenuBar = window->menuBar();
    if (typeOfTesting == NAMES_TESTING)
        gfmf->dontUseOctaveNums();
    createMenus();
}

std::unique_ptr<Mode> IntervalMode::create(ModeHost& control, const QString& label, int intervalType,
                                           NoteZoneSheetMusic* sheet, NoteZoneInstrument* fretboard) {
    return std::make_unique<IntervalMode>(control, label, sheet, fretboard, nullptr, nullptr, intervalType);
}

void IntervalMode::rigFor(int testingType) {
    // For types 1 to 4 exactly one flag ends up false, the way the question itself is given.
    // FRETS_TESTING clears only `doInstDisplayLast`, so the names, the staff and the sound wait
    // for the answer.
    doNamesDisplayLast = testingType != NAMES_TESTING;
    doSheetDisplayLast = testingType != NOTATION_TESTING;
    doInstDisplayLast = testingType != FRETS_TESTING;
    doSoundLast = testingType != EAR_TRAINING_TESTING;
}

// ---- Menus ----

QAction* IntervalMode::addItem(QMenu* menu, QLatin1String label) {
    QAction* item = menu->addAction(QString(label));
    item->setCheckable(true);
    // Only the student's choice is a command: check marks the program sets stay quiet.
    QObject::connect(item, &QAction::triggered, menu, [this, item] { itemStateChanged(commandText(item)); });
    return item;
}

void IntervalMode::createMenus() {
    createModeMenu(modeMenuBar);

    QMenu* positions = modeMenuBar->addMenu(QString(CommandLabels::POSITION_MENU));
    for (std::size_t i = 0; i < posCbmi.size(); ++i)
        posCbmi[i] = addItem(positions, positionNames[i]);
    positions->addSeparator();
    showPositionItem = addItem(positions, CommandLabels::SHOW_POSITION);

    // The quizzes within one octave, then those that reach into the second.
    QMenu* quizzes = modeMenuBar->addMenu(QString(CommandLabels::INTERVAL_MENU));
    for (std::size_t i = 0; i < intervalCbmi.size(); ++i) {
        if (i == 4)
            quizzes->addSeparator();
        intervalCbmi[i] = addItem(quizzes, testNames[i]);
    }

    QMenu* key = modeMenuBar->addMenu(QString(SheetLabels::KEY_SIGNATURE));
    QAction* choose = key->addAction(QString(SheetLabels::CHOOSE_KEY_SIGNATURE));
    QObject::connect(choose, &QAction::triggered, key, [this, choose] { actionPerformed(commandText(choose)); });

    // The starting choices need the items made above, as each choice ticks one of them. They call
    // the choosers directly and not checkThisAction, so no question is asked while the mode is
    // still being built.
    choosePosition(QString(positionNames[0]));
    showPosition = true;
    showPositionItem->setChecked(true);
    chooseQuiz(QString(testNames[0]));
    wereInTestMode = true;
    // Without octave digits a second-octave interval cannot be told from its first-octave twin.
    if (typeOfTesting == NAMES_TESTING) {
        for (std::size_t i = FIRST_SECOND_OCTAVE_QUIZ; i < intervalCbmi.size(); ++i)
            intervalCbmi[i]->setEnabled(false);
    }
}

// ---- Commands ----

void IntervalMode::actionPerformed(const QString& command) {
    checkThisAction(command);
}

void IntervalMode::itemStateChanged(const QString& command) {
    checkThisAction(command);
}

void IntervalMode::doAction(const QString& command) {
    if (command == NoteQuizModePanel::NEXT) {
        // "Next" is disabled while a pair waits for its answer; only a judged pair moves on.
        if (state != JUST_QUERIED)
            doGuess();
        return;
    }
    checkImageButtons(command);
}

void IntervalMode::checkThisAction(const QString& command) {
    if (checkModeAction(command))
        return;
    if (checkModeShowPosition(command)) {
        showPositionItem->setChecked(showPosition);
        return;
    }
    // A label is tried as a quiz only if it is no position. Choosing the key signature matches
    // neither, so `changed` stays false and the current pair remains while the picker is open.
    const bool changed = choosePosition(command) || chooseQuiz(command);
    if (command == SheetLabels::CHOOSE_KEY_SIGNATURE) {
        // The key chosen there comes back through processScaleChange, which starts a fresh run.
        sheetMusic->showKeySigPicker();
    }
    checkChangesTest(changed);
}

// Returns false and changes nothing when the label is not a position. Index 2 gives frets 10 to
// 14, both ends included.
bool IntervalMode::choosePosition(const QString& command) {
    const int index = indexOf(positionNames, command);
    if (index < 0)
        return false;
    NoteZone::leaveOnly(posCbmi, index);
    position = index * FRETS_PER_POSITION;
    endPosition = position + FRETS_PER_POSITION - 1;
    return true;
}

bool IntervalMode::chooseQuiz(const QString& command) {
    const int index = indexOf(testNames, command);
    if (index < 0)
        return false;
    NoteZone::leaveOnly(intervalCbmi, index);
    // The mode keeps its own copy of the quiz's intervals. Which list it gets depends on the
    // testing type as well as on the quiz, through allSpellings.
    const std::span<const Interval> intervals = IntervalQuizzes::forQuiz(index, allSpellings());
    intervalsToUse.assign(intervals.begin(), intervals.end());
    currentTestIndex = index;
    return true;
}

// Without a change the run in progress goes on untouched. The fret range is redrawn only while the
// position is being shown.
void IntervalMode::checkChangesTest(bool changed) {
    if (!changed)
        return;
    if (showPosition)
        instrument->drawRange(position, endPosition);
    freshQuery();
}

void IntervalMode::freshQuery() {
    // The new pair is sought first, because `state` afterwards tells whether the old one still has
    // to be cleared away.
    newQuery();
    // Without a new pair nothing would take the last one away.
    if (state == NOT_INITED)
        clearOut();
    restartRun();
}

// ---- Window ----

void IntervalMode::setVisible(bool visible) {
    if (!visible) {
        gfmf->setVisible(false);
        return;
    }
    WindowFront::show(gfmf);
    leaveOnly(modeItems, ourTestID);
}

// ---- The instruments take no part in answering ----

void IntervalMode::processDown(NoteZone*, NoteOcc*, PressCode) {}
void IntervalMode::processDrag(NoteZone*, NoteOcc*) {}
void IntervalMode::processUp(NoteZone*, NoteOcc*) {}
void IntervalMode::processMove(NoteZone*, NoteOcc*) {}
void IntervalMode::processEnter(NoteZone*, NoteOcc*) {}
void IntervalMode::processExit(NoteZone*, NoteOcc*) {}

// ---- Questions ----

void IntervalMode::throwUpNotes() {
    // All three are dereferenced while the pair is shown or judged, so if one is missing the
    // display and `state` stay as they were.
    if (!qNO || !qTonicNO || !qInterval)
        return;
    // Clearing comes first, or the last answer's name and notes would stand beside the new pair.
    // Next stays disabled until doGuess enables it.
    clearOut();
    showEquivsIf(false);
    state = JUST_QUERIED;
    gfmf->disableNext();
    needClick = false;
    instrument->setNeedClick(false);
}

void IntervalMode::clearOut() {
    gfmf->clearNoteHi();
    gfmf->clearNoteLo();
    sheetMusic->clearAll();
    instrument->clearAll();
    gfmf->clearInterval();
    stopBoth();
}

// Runs twice for a question: with false when it is asked and with true once it is judged, so each
// way is used once. In ear training the first call only plays the pair, and the second adds names,
// staff and fretboard.
void IntervalMode::showEquivsIf(bool last) {
    if (doNamesDisplayLast == last)
        showNames();
    if (doSheetDisplayLast == last)
        doNotesOnSM();
    if (doInstDisplayLast == last) {
        instrument->addNoteOcc(&*qTonicNO);
        instrument->addNoteOcc(&*qNO);
    }
    if (doSoundLast == last)
        playBoth();
}

// The question note may lie below the tonic, so the two are compared before they go to the upper
// and lower displays.
void IntervalMode::showNames() {
    const NoteOcc& question = *qNO;
    const NoteOcc& tonic = *qTonicNO;
    // Higher on the staff is higher; on one staff position (C# over Cb) the higher pitch is.
    const bool questionHigher =
        question.getSP() != tonic.getSP() ? question.getSP() > tonic.getSP() : question.getAn() > tonic.getAn();
    gfmf->setNoteHi(questionHigher ? question : tonic);
    gfmf->setNoteLo(questionHigher ? tonic : question);
}

void IntervalMode::doNotesOnSM() {
    if (notesOnSameString()) {
        // One string cannot sound both: the question note follows the tonic in a group of its own.
        sheetMusic->addNoteOccToNoteGroup(&*qTonicNO);
        sheetMusic->addNoteGroup(0);
        sheetMusic->addNoteOccToNoteGroup(&*qNO);
        sheetMusic->positionAllNoteGroups(true);
    } else {
        sheetMusic->addNoteOcc(&*qTonicNO);
        sheetMusic->addNoteOcc(&*qNO);
    }
}

// ---- Answers ----

void IntervalMode::doIntervalAction(const QString& label) {
    // The halves may come in either order, and a second click on the same kind replaces the first.
    // "M" has index 2 and becomes DIMINISHED + 2, which relies on the Interval constants running
    // in the order of `qualityLabels`; "10" becomes the number 10.
    const int quality = indexOf(qualityLabels, label);
    bool isNumber = false;
    const int number = label.toInt(&isNumber);
    if (quality >= 0) {
        guessSpec = Interval::DIMINISHED + quality;
        gotSpecGuess = true;
    } else if (isNumber && number >= 1 && number <= HIGHEST_NUMBER) {
        guessGen = number;
        gotGenGuess = true;
    } else {
        return;
    }
    if (gotSpecGuess && gotGenGuess)
        doGuess();
}

void IntervalMode::doGuess() {
    // Both flags drop before any return, so half an answer never carries over to the next pair.
    gotSpecGuess = false;
    gotGenGuess = false;
    // With no pair shown there is nothing to judge and nowhere to move on to.
    if (state != JUST_QUERIED && state != NEED_CLICK)
        return;
    gfmf->enableNext();
    // Reached through Next, but also when a full answer is clicked on the panel in this state: it
    // moves on and is not judged. A completed run is restarted before the next pair is asked, and
    // Next is disabled again for that pair.
    if (state == NEED_CLICK) {
        restartIfComplete();
        queryUser();
        gfmf->disableNext();
        return;
    }
    if (!qInterval)
        return;
    // An augmented fourth and a diminished fifth both span six semitones. On the fretboard or by
    // ear no spelling is given to tell them apart, so these two types pass true; names and staff
    // show the spelling.
    const bool eitherTritone = typeOfTesting == FRETS_TESTING || typeOfTesting == EAR_TRAINING_TESTING;
    if (IntervalQuizzes::isRightAnswer(*qInterval, guessSpec, guessGen, eitherTritone))
        judgeRight();
    else
        judgeWrong();
}

void IntervalMode::judgeRight() {
    gfmf->setInterval(*qInterval);
    showEquivsIf(true);
    scoreRight();
    // Asked after scoreRight, so that the check can take this answer into account.
    if (runComplete())
        complete(*qNO);
}

void IntervalMode::judgeWrong() {
    scoreWrong();
    // The flash comes before the name is set. clearOut left the interval display blank, so the
    // right name appears only once the error colour is gone. Unlike judgeRight, this path does not
    // check for a completed run.
    gfmf->splashColor(AppClass::ERROR_COLOR);
    gfmf->setInterval(*qInterval);
    showEquivsIf(true);
}
