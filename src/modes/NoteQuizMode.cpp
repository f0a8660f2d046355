// The quiz engine's life cycle, mouse tracking, picture-button commands and scoring. The pool and the choice of
// questions are in NoteQuizModePool.cpp.
#include "modes/NoteQuizMode.h"

#include "global/AppClass.h"
#include "global/Pause.h"
#include "global/sound/AudioClip.h"
#include "instruments/common/NoteZoneInstrument.h"
#include "instruments/common/NoteZoneSheetMusic.h"
#include "modes/NoteQuizModeFrame.h"
#include "modes/NoteQuizModePanel.h"

#include <array>
#include <chrono>

namespace {

/// The placeholder occurrences start as middle C.
NoteOcc middleC() {
    return NoteOcc(Note(Note::C, 4), 0, NoteOcc::REGULAR, false);
}

} // namespace

// The clock seeds the question generator, so the questions differ from one start to the next
// unless seedRandom fixes them. C major stands only until reinit or processScaleChange sets the
// key.
NoteQuizMode::NoteQuizMode(ModeHost& control, const QString& label, NoteZoneSheetMusic* sheet,
                           NoteZoneInstrument* fretboard, NoteZone* intervals, NoteZone* chords)
    : Mode(control, label, sheet, fretboard, intervals, chords),
      run(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count())), mousyNoteOcc(middleC()),
      errorNoteOcc(middleC()), keyToUse(Note(Note::C), Scale::MAJOR) {}

NoteQuizMode::~NoteQuizMode() = default;

void NoteQuizMode::seedRandom(unsigned seed) {
    run.seed(seed);
}

bool NoteQuizMode::isFretboard(const NoteZone* zone) const {
    // Without the null test, a null zone would pass for the fretboard whenever the instrument is
    // null too.
    return zone != nullptr && zone == instrument;
}

// ---- Operations the concrete modes may refine ----

void NoteQuizMode::doIntervalAction(const QString&) {}

bool NoteQuizMode::notesOnSameString() {
    if (!qNO || !qTonicNO)
        return false;
    return instrument->getStringFromNO(&*qNO) == instrument->getStringFromNO(&*qTonicNO);
}

// The marker moves through one long-lived note: mousyNoteOcc is changed to match the note under
// the pointer and then handed to the instrument. processExit clears the marker by that same note.
void NoteQuizMode::modifyMousy(NoteOcc* note) {
    if (state != JUST_QUERIED || note == nullptr)
        return;
    mousyNoteOcc.mutate(*note);
    instrument->modifyMouseNoteOcc(&mousyNoteOcc);
}

// Stops only the notes flagged as playing and drops the flag with the sound, so a second call
// finds nothing to stop.
void NoteQuizMode::stopPlaying() {
    for (NoteOcc* note : {&mousyNoteOcc, qNO ? &*qNO : nullptr, &errorNoteOcc}) {
        if (note && note->getPlaying()) {
            instrument->stopNoteOcc(note);
            note->setPlaying(false);
        }
    }
}

// The old question's name is cleared while qNO still holds it, before newQuery can replace it. The
// run restarts last, so the bar is drawn with the length that belongs to the new pool.
void NoteQuizMode::freshQuery() {
    sheetMusic->clearAll();
    instrument->clearAll();
    if (gfmf && qNO)
        gfmf->clearMouseNoteOcc(*qNO);
    newQuery();
    restartRun();
}

void NoteQuizMode::endRunUnrecorded(bool showing) {
    // A hidden mode asks a new question anyway when it shows again; only its run must not carry over.
    if (showing)
        freshQuery();
    else
        restartRun();
}

void NoteQuizMode::playEm() {
    if (!qNO)
        return;
    instrument->playNoteOcc(&*qNO);
    // stopPlaying goes by this flag when it silences the question note.
    qNO->setPlaying(true);
}

void NoteQuizMode::stopEm() {
    if (!qNO)
        return;
    instrument->stopNoteOcc(&*qNO);
    qNO->setPlaying(false);
}

// Returns only when the sounds are over: 500 ms of tonic, 500 ms of question note and 750 ms of
// both, 1750 ms together. On one string it ends after the first 1000 ms.
void NoteQuizMode::playBoth() {
    if (!qTonicNO || !qNO)
        return;
    NoteOcc* tonic = &*qTonicNO;
    NoteOcc* question = &*qNO;
    instrument->playNoteOcc(tonic);
    Pause::pause(BOTH_NOTE);
    instrument->stopNoteOcc(tonic);
    instrument->playNoteOcc(question);
    Pause::pause(BOTH_NOTE);
    instrument->stopNoteOcc(question);
    // One string cannot sound two notes at once.
    if (notesOnSameString())
        return;
    const std::array<NoteOcc*, 2> both{tonic, question};
    instrument->strumNoteOccs(both);
    Pause::pause(BOTH_TOGETHER);
    instrument->stopNoteOcc(tonic);
    instrument->stopNoteOcc(question);
}

void NoteQuizMode::stopBoth() {
    if (!qTonicNO || !qNO)
        return;
    instrument->stopNoteOcc(&*qTonicNO);
    instrument->stopNoteOcc(&*qNO);
}

void NoteQuizMode::hide() {
    if (gfmf)
        gfmf->hide();
}

// ---- Picture buttons ----

void NoteQuizMode::doAction(const QString& command) {
    checkImageButtons(command);
}

bool NoteQuizMode::checkImageButtons(const QString& command) {
    using Panel = NoteQuizModePanel;
    if (command == ModeFrame::MORE_INFO) {
        showMoreInfo();
    } else if (command == Panel::SHOW_LESSON) {
        showLesson();
    } else if (command == Panel::PLAY_AGAIN) {
        if (usingSpecificIntervals || modeThatWantsBoth)
            playBoth();
        else
            playEm();
    } else if (command == Panel::STOP_THAT) {
        if (usingSpecificIntervals)
            stopBoth();
        else
            stopEm();
    }
    return true;
}

void NoteQuizMode::showMoreInfo() {
    if (gfmf)
        moreInfoApplied(gfmf->applyMoreInfo());
}

void NoteQuizMode::showLesson() {
    sheetMusic->clearAll();
    instrument->clearAll();
    // Walk a copy: the pool must not change under the lesson while it pauses.
    std::vector<NoteOcc> lesson(quizNotes.entries());
    // Five notes get 1000 ms each, six get 500 ms each: the six-note lesson takes 3 seconds and
    // then the closing 1500 ms.
    const int perNote = lesson.size() > 5 ? LESSON_NOTE_SHORT : LESSON_NOTE_LONG;
    // Escape ends the lesson early (a whole pool can take most of a minute); all other input waits for its end.
    bool escaped = false;
    for (NoteOcc& note : lesson) {
        sheetMusic->addNoteOcc(&note);
        instrument->setMouseNoteOcc(&note);
        instrument->playNoteOcc(&note);
        note.setPlaying(true);
        escaped = Pause::pauseUnlessEscaped(perNote);
        // The note is taken off the staff and the fretboard before Escape is acted on, so an early
        // end leaves nothing of it behind. The zones were given pointers into the local copy,
        // which is gone when this method returns.
        sheetMusic->deleteNoteOcc(&note);
        instrument->stopNoteOcc(&note);
        note.setPlaying(false);
        instrument->clearMouseNoteOcc(&note);
        if (escaped)
            break;
    }
    if (!escaped)
        Pause::pauseUnlessEscaped(LESSON_END);
    // With no question to go back to, the staff and the fretboard stay cleared.
    if (state == NOT_INITED || !qNO || !actionTaker)
        return;
    // The question is shown again, but the lesson is no answer: a judged question stays judged, so it cannot be
    // scored twice, and the prompt to click on stays.
    const QuizState judged = state;
    actionTaker->throwUpNotes();
    state = judged;
    if (state == NEED_CLICK) {
        needClick = true;
        instrument->setNeedClick(true);
    }
}

void NoteQuizMode::prefMoreInfo(bool moreInfo) {
    // The toggle is set before the command runs, because applyMoreInfo reads it back to decide
    // whether the banner shows.
    if (gfmf)
        gfmf->setMoreInfo(moreInfo);
    doAction(QString(ModeFrame::MORE_INFO));
}

// ---- Mode events ----

void NoteQuizMode::processDrag(NoteZone*, NoteOcc*) {}

void NoteQuizMode::processUp(NoteZone* zone, NoteOcc*) {
    // Once an answer is judged, releasing the mouse on the fretboard ends the sound; while the
    // question is still open, a release does nothing here.
    if (isFretboard(zone) && state == NEED_CLICK)
        stopPlaying();
}

void NoteQuizMode::processMove(NoteZone* zone, NoteOcc* occ) {
    if (isFretboard(zone))
        modifyMousy(occ);
}

// Shows the marker for the note entered and brings mousyNoteOcc to the same note, so the moves
// that follow and the final exit work on matching values.
void NoteQuizMode::processEnter(NoteZone* zone, NoteOcc* occ) {
    if (!isFretboard(zone) || state != JUST_QUERIED || occ == nullptr)
        return;
    instrument->setMouseNoteOcc(occ);
    mousyNoteOcc.mutate(*occ);
}

void NoteQuizMode::processExit(NoteZone* zone, NoteOcc*) {
    if (isFretboard(zone) && state == JUST_QUERIED)
        instrument->clearMouseNoteOcc(&mousyNoteOcc);
}

void NoteQuizMode::clear() {
    instrument->clearAll();
    sheetMusic->clearAll();
}

// The key is read from the sheet before newQuery, so the first question is asked in the key the
// student sees.
void NoteQuizMode::reinit() {
    instrument->setMouseEquiv(false);
    sheetMusic->lockNotes(type);
    sheetMusic->allowSnapping(false);
    instrument->lockNotes(type);
    keyToUse = sheetMusic->getScale();
    setRequiredSheetSize();
    newQuery();
    // A finished run starts over when the mode is set up again; an unfinished one is not reset by
    // this step.
    if (run.isComplete())
        restartRun();
    setRequiredSheetSize();
    if (showPosition)
        instrument->drawRange(position, endPosition);
    else
        instrument->eraseDisplayedRange();
}

// The instrument and keyToUse take the new key before freshQuery, so the new pool and question
// find it in place. A null scale leaves the quiz as it was.
void NoteQuizMode::processScaleChange(NoteZone*, Scale* scale) {
    if (scale == nullptr)
        return;
    instrument->setScale(*scale);
    keyToUse = *scale;
    freshQuery();
}

void NoteQuizMode::setRequiredSheetSize() {
    sheetMusic->setSheetMusicWidth(NoteZoneSheetMusic::SHEET_SMALL_WIDTH);
}

// ---- Scoring ----

void NoteQuizMode::showProgress() {
    // The run keeps its own count, so nothing is lost while there is no window to draw the bar in.
    if (gfmf)
        gfmf->setProgress(run.getProgress(), run.getMaxProgress());
}

void NoteQuizMode::scoreRight() {
    // This closes the question: the marker follows the pointer only in JUST_QUERIED, so it stays
    // put until the next question is presented.
    state = NEED_CLICK;
    run.scoreRight(wereInTestMode);
    showProgress();
}

// The bar is not redrawn, since a wrong answer leaves the progress where it is.
void NoteQuizMode::scoreWrong() {
    state = NEED_CLICK;
    run.scoreWrong(wereInTestMode);
}

// The summary goes up first and the answer rings on for 750 ms; then 500 ms of silence sets it
// apart from the victory sound. Outside test mode the method ends there and no pass is recorded.
void NoteQuizMode::complete(NoteOcc& answer) {
    if (gfmf) {
        const QuizRun::Counts answered = run.getRunCounts();
        gfmf->showRunSummary(answered.right, answered.wrong);
    }
    Pause::pause(VICTORY_WAIT);
    instrument->stopNoteOcc(&answer);
    answer.setPlaying(false);
    Pause::pause(VICTORY_SILENCE);
    getVictoryClip()->play();
    if (!wereInTestMode)
        return;
    const QuizRun::Counts counts = run.takeCounts();
    recordPass(currentTestIndex, sheetMusic->getKeySignature(), counts.right, counts.wrong);
}

void NoteQuizMode::restartRun() {
    run.restart();
    showProgress();
    if (gfmf)
        gfmf->clearRunSummary();
}

void NoteQuizMode::restartIfComplete() {
    // The run answers whether it restarted. If it did not, the bar and the summary stay as they
    // are, so this can be called before any question.
    if (!run.restartIfComplete())
        return;
    showProgress();
    if (gfmf)
        gfmf->clearRunSummary();
}

std::shared_ptr<AudioClip> NoteQuizMode::getVictoryClip() {
    return AppClass::getAudioClip(QStringLiteral("samples/Melkin/victory.au"));
}
