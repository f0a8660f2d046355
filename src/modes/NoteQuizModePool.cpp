// The quiz engine's question pool and the choice of each question note and tonic, on the fretboard.
#include "modes/NoteQuizMode.h"

#include "instruments/common/NoteZoneInstrument.h"
#include "modes/PoolPlaces.h"

void NoteQuizMode::newQuery() {
    std::vector<NoteOcc> pool = convertRaw(instrument->getTestNotes(type, position, endPosition, string));
    quizNotes = QuestionPoolOf<NoteOcc>(std::move(pool), [this](const NoteOcc& entry) {
        NoteOcc place(entry);
        return instrument->getStringFromNO(&place);
    });
    queryUser();
}

std::vector<NoteOcc> NoteQuizMode::convertRaw(const std::vector<NoteOcc>& raw) {
    std::vector<NoteOcc> pool = PoolPlaces::rewrite(raw, {accAttack, accToUse, keyToUse}, type);
    run.setLength(static_cast<int>(pool.size()), testLength);
    return pool;
}

void NoteQuizMode::queryUser() {
    // An interval quiz asks only question notes that have a tonic at one of its intervals.
    const bool needsInterval = usingSpecificIntervals && !usingTonic;
    const int i = run.chooseQuestion(quizNotes, needsInterval ? &intervalsToUse : nullptr);
    if (i < 0) {
        presentNothing();
        return;
    }
    qNO.emplace(quizNotes[i]);
    qTonicNO.reset();
    if (usingTonic)
        doTonicProcessing();
    else if (usingSpecificIntervals)
        doSpecificIntervals();
    if (actionTaker)
        actionTaker->throwUpNotes();
}

void NoteQuizMode::presentNothing() {
    state = NOT_INITED;
    // No prompt to click on either: clicks are ignored until a question is shown.
    needClick = false;
    instrument->setNeedClick(false);
    qNO.reset();
    qTonicNO.reset();
    qInterval.reset();
}

void NoteQuizMode::doTonicProcessing() {
    const int tonic =
        run.chooseTonicNear(quizNotes, instrument->getStringFromNO(&*qNO), jump, instrument->getMaxSimultaneousNotes());
    if (tonic >= 0)
        qTonicNO.emplace(quizNotes[tonic]);
}

void NoteQuizMode::doSpecificIntervals() {
    const int tonic = run.chooseTonicAt(quizNotes, *qNO, intervalsToUse);
    if (tonic < 0)
        return;
    qTonicNO.emplace(quizNotes[tonic]);
    qInterval.emplace(*qNO, *qTonicNO);
}
