#include "modes/quizRules/QuestionPool.h"

#include <algorithm>

QuestionPool::QuestionPool(std::vector<NoteOcc> entries, const StringOf& stringOf) : m_entries(std::move(entries)) {
    m_strings.reserve(m_entries.size());
    for (const NoteOcc& entry : m_entries)
        m_strings.push_back(stringOf(entry));
}

std::vector<NoteOcc> QuestionPool::rewrite(const std::vector<NoteOcc>& raw, const Forms& forms, InputType type) {
    std::vector<NoteOcc> pool;
    // Another written form of the same place: the raw occurrence number keeps it pointing at that place.
    auto addForm = [&pool, type](const Note& form, const NoteOcc& place) {
        NoteOcc& entry = pool.emplace_back(form, 0, type, false);
        entry.setOccurrence(place.getOccurrence());
    };
    for (const NoteOcc& place : raw) {
        if (forms.rule == USE_7NAT_5ACC) {
            pool.emplace_back(place);
            continue;
        }
        const std::vector<Note> written =
            forms.rule == USE_NAT_SHARP_FLAT ? Note::getEnharmonicEquivs(place, 1) : Note::getEnharmonicEquivs(place);
        for (const Note& form : written) {
            const bool wanted =
                forms.rule == USE_NAT_SHARP_FLAT || forms.rule == USE_ALL_35 ||
                (forms.rule == USE_SPECIFIC_ACC ? form.getNumAccs() == forms.accidentals : form.inScale(forms.key));
            if (wanted)
                addForm(form, place);
        }
    }
    return pool;
}

std::pair<int, int> QuestionPool::sliceForStrings(int lo, int hi) const {
    auto firstOnString = [this](int s) {
        for (int i = 0; i < size(); ++i) {
            if (stringAt(i) == s)
                return i;
        }
        return -1;
    };
    const int first = std::max(firstOnString(hi), 0);
    const int below = firstOnString(lo - 1);
    const int last = below < 0 ? size() - 1 : below - 1;
    return {first, last};
}

std::vector<int> QuestionPool::intervalCandidates(const Note& question, const std::vector<Interval>& intervals) const {
    std::vector<int> candidates;
    const int q = question.getAn();
    int previous = -1;
    for (const Interval& interval : intervals) {
        const int d = interval.getSemitonesInInterval();
        // A size listed twice in a row (m3 and A2) would only double its candidates.
        if (d == previous)
            continue;
        previous = d;
        for (int i = 0; i < size(); ++i) {
            const int an = (*this)[i].getAn();
            if (an == q + d || an == q - d)
                candidates.push_back(i);
        }
    }
    return candidates;
}

int QuestionPool::workableQuestion(int i, const std::vector<Interval>& intervals) const {
    for (int tried = 0; tried < size(); ++tried, i = (i + 1) % size()) {
        if (!intervalCandidates((*this)[i], intervals).empty())
            return i;
    }
    return -1;
}
