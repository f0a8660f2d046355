// The quiz engine's question pool and the choice of each question note and tonic.
#include "operationModes/virtualGuitarOpModes/GuessFretMode.h"

#include "noteZone/NoteZoneInstrument.h"

#include <algorithm>

namespace {

/// A run asks `testLength` questions per pool entry, within these bounds.
constexpr int MIN_PROGRESS = 6;
constexpr int MAX_PROGRESS = 20;

} // namespace

// Rebuilds the pool from the current range before asking; queryUser on its own draws from the pool
// already there.
void GuessFretMode::newQuery() {
    quizNotes = convertRaw(instrument->getTestNotes(type, position, endPosition, string));
    queryUser();
}

// Turns each raw place into the written forms the accidental setting allows. A place with no
// fitting form adds nothing, so the pool can end up smaller than raw, or empty, which queryUser
// handles.
std::vector<NoteOcc> GuessFretMode::convertRaw(const std::vector<NoteOcc>& raw) {
    std::vector<NoteOcc> pool;
    // Another written form of the same place: the raw occurrence number keeps it pointing at that place.
    auto addForm = [&pool, this](const Note& form, const NoteOcc& place) {
        NoteOcc& entry = pool.emplace_back(form, 0, type, false);
        entry.setOccurrence(place.getOccurrence());
    };
    for (const NoteOcc& place : raw) {
        if (accAttack == USE_7NAT_5ACC) {
            pool.emplace_back(place);
            continue;
        }
        const std::vector<Note> forms =
            accAttack == USE_NAT_SHARP_FLAT ? Note::getEnharmonicEquivs(place, 1) : Note::getEnharmonicEquivs(place);
        for (const Note& form : forms) {
            const bool wanted =
                accAttack == USE_NAT_SHARP_FLAT || accAttack == USE_ALL_35 ||
                (accAttack == USE_SPECIFIC_ACC ? form.getNumAccs() == accToUse : form.inScale(keyToUse));
            if (wanted)
                addForm(form, place);
        }
    }
    // With testLength 2, a pool of 5 gives 10 questions, a pool of 2 is raised from 4 to 6, and a
    // pool of 30 is cut from 60 to 20.
    maxProgress = std::clamp(testLength * static_cast<int>(pool.size()), MIN_PROGRESS, MAX_PROGRESS);
    return pool;
}

void GuessFretMode::queryUser() {
    if (quizNotes.empty()) {
        presentNothing();
        return;
    }
    const int n = static_cast<int>(quizNotes.size());
    int i = randomIndex(n);
    // Steps on from the random start while the pitch repeats the last question. The step limit
    // ends the walk when the whole pool has one pitch, and the repeat is then accepted.
    for (int step = 0; step < MAX_REPEAT_STEPS && quizNotes[static_cast<size_t>(i)].getAn() == lastAn; ++step)
        i = (i + 1) % n;
    if (usingSpecificIntervals && !usingTonic) {
        // Moves to a question that has at least one partner at a wanted interval, so
        // doSpecificIntervals finds a candidate.
        i = workableQuestion(i);
        if (i < 0) {
            presentNothing();
            return;
        }
    }
    qNO.emplace(quizNotes[static_cast<size_t>(i)]);
    // Set before the tonic is chosen, because doTonicProcessing compares against lastAn to avoid a
    // tonic of the question's own pitch.
    lastAn = qNO->getAn();
    qTonicNO.reset();
    if (usingTonic)
        doTonicProcessing();
    else if (usingSpecificIntervals)
        doSpecificIntervals();
    if (actionTaker)
        actionTaker->throwUpNotes();
}

// Reached when the pool is empty or no note in it has a partner at a wanted interval; clearing the
// notes keeps the previous question from lingering.
void GuessFretMode::presentNothing() {
    state = NOT_INITED;
    // No prompt to click on either: clicks are ignored until a question is shown.
    needClick = false;
    instrument->setNeedClick(false);
    qNO.reset();
    qTonicNO.reset();
    qInterval.reset();
}

int GuessFretMode::workableQuestion(int i) const {
    const int n = static_cast<int>(quizNotes.size());
    for (int tried = 0; tried < n; ++tried, i = (i + 1) % n) {
        if (!intervalCandidates(quizNotes[static_cast<size_t>(i)]).empty())
            return i;
    }
    return -1;
}

// Returns the first and last pool index, both inclusive, for strings lo to hi. It relies on the
// pool being grouped by string from the highest number down: for 2 to 4 it runs from the first
// entry on string 4 to the one before string 1 begins.
std::pair<int, int> GuessFretMode::sliceForStrings(int lo, int hi) {
    const int n = static_cast<int>(quizNotes.size());
    auto firstOnString = [this, n](int s) {
        for (int i = 0; i < n; ++i) {
            if (instrument->getStringFromNO(&quizNotes[static_cast<size_t>(i)]) == s)
                return i;
        }
        return -1;
    };
    const int first = std::max(firstOnString(hi), 0);
    const int below = firstOnString(lo - 1);
    // With lo = 0 no entry matches string -1, so the slice runs to the end of the pool.
    const int last = below < 0 ? n - 1 : below - 1;
    return {first, last};
}

// A jump of 0 keeps the tonic on the question's string, 1 to 4 allow that many strings either way,
// and 5 allows all. On 6 strings, s = 1 with jump 2 gives -1 to 3, clamped to 0 to 3.
void GuessFretMode::doTonicProcessing() {
    const int s = instrument->getStringFromNO(&*qNO);
    const int m = instrument->getMaxSimultaneousNotes();
    int lo = 0;
    int hi = 0;
    if (jump == 0) {
        lo = hi = s;
    } else if (jump >= 1 && jump <= 4) {
        lo = s - jump;
        hi = s + jump;
    } else if (jump == 5) {
        lo = 0;
        hi = m - 1;
    }
    lo = std::max(lo, 0);
    hi = std::min(hi, m - 1);
    const auto [first, last] = sliceForStrings(lo, hi);
    const int n = last - first + 1;
    // An empty slice leaves qTonicNO unset, as queryUser reset it just before.
    if (n <= 0)
        return;
    int k = randomIndex(n);
    auto tonicAn = [&] {
        return quizNotes[static_cast<size_t>(first + k)].getAn();
    };
    for (int step = 0; step < MAX_REPEAT_STEPS && (tonicAn() == lastTonicAn || tonicAn() == lastAn); ++step)
        k = (k + 1) % n;
    qTonicNO.emplace(quizNotes[static_cast<size_t>(first + k)]);
    lastTonicAn = qTonicNO->getAn();
}

// Collects pool indices whose pitch lies a wanted size above or below the question: for pitch 40
// and 3 semitones, 43 and 37. Testing both sides in one condition adds an index once even for size
// 0.
std::vector<int> GuessFretMode::intervalCandidates(const NoteOcc& question) const {
    std::vector<int> candidates;
    const int q = question.getAn();
    int previous = -1;
    for (const Interval& interval : intervalsToUse) {
        const int d = interval.getSemitonesInInterval();
        // A size listed twice in a row (m3 and A2) would only double its candidates.
        if (d == previous)
            continue;
        previous = d;
        for (int i = 0; i < static_cast<int>(quizNotes.size()); ++i) {
            const int an = quizNotes[static_cast<size_t>(i)].getAn();
            if (an == q + d || an == q - d)
                candidates.push_back(i);
        }
    }
    return candidates;
}

void GuessFretMode::doSpecificIntervals() {
    const std::vector<int> candidates = intervalCandidates(*qNO);
    const int n = static_cast<int>(candidates.size());
    if (n == 0)
        return;
    int k = randomIndex(n);
    // Candidates match by semitones only, so equals checks the spelling too. The step comes at the
    // start of a new attempt, which keeps k on the note qInterval was built from; if none fits
    // within the limit, the last one tried is used.
    for (int attempt = 0; attempt < MAX_REPEAT_STEPS; ++attempt) {
        if (attempt > 0)
            k = (k + 1) % n;
        const NoteOcc& tonic = quizNotes[static_cast<size_t>(candidates[static_cast<size_t>(k)])];
        qInterval.emplace(*qNO, tonic);
        const bool asked = std::any_of(intervalsToUse.begin(), intervalsToUse.end(),
                                       [this](const Interval& wanted) { return qInterval->equals(wanted); });
        if (asked)
            break;
    }
    qTonicNO.emplace(quizNotes[static_cast<size_t>(candidates[static_cast<size_t>(k)])]);
    lastTonicAn = qTonicNO->getAn();
}
