// Strumvalen Guitar - the notes a quiz asks about.
#pragma once

#include "instruments/common/NoteOcc.h"
#include "modes/quizRules/AccidentalRule.h"
#include "theory/Interval.h"
#include "theory/Scale.h"

#include <functional>
#include <utility>
#include <vector>

/// A quiz's question pool: instrument places, each written in one of the forms the quiz asks for, with the
/// string each lies on. Entries keep the order of the places they came from, grouped by string from the highest
/// string index down, so the entries of neighbouring strings form one slice. Plain values: no zone, no window.
class QuestionPool {
public:
    using enum AccidentalRule;

    /// The written forms a quiz asks for.
    struct Forms {
        AccidentalRule rule = USE_IMPLIED_KEY;
        int accidentals = 0;                    // for USE_SPECIFIC_ACC: -2 double flat .. 2 double sharp
        Scale key{Note(Note::C), Scale::MAJOR}; // for USE_IMPLIED_KEY
    };

    /// The string index of a place on the instrument.
    using StringOf = std::function<int(const NoteOcc&)>;

    QuestionPool() = default;
    /// The pool of `entries`, each asked for its string once.
    QuestionPool(std::vector<NoteOcc> entries, const StringOf& stringOf);

    /// `raw` places rewritten into `forms`: each place gives its wanted forms in the order the note spells them,
    /// each of type `type` and keeping the place's occurrence number, so it still names that place.
    static std::vector<NoteOcc> rewrite(const std::vector<NoteOcc>& raw, const Forms& forms, InputType type);

    const std::vector<NoteOcc>& entries() const { return m_entries; }
    int size() const { return static_cast<int>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    const NoteOcc& operator[](int i) const { return m_entries[static_cast<std::size_t>(i)]; }
    /// The entries themselves, so a zone can mark them in place while they stay in the pool.
    std::vector<NoteOcc>::iterator begin() { return m_entries.begin(); }
    std::vector<NoteOcc>::iterator end() { return m_entries.end(); }
    std::vector<NoteOcc>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<NoteOcc>::const_iterator end() const { return m_entries.end(); }
    int stringAt(int i) const { return m_strings[static_cast<std::size_t>(i)]; }

    /// The slice [first, last] of entries on strings lo..hi (lo <= hi), by the pool's order: first is the first
    /// entry on string hi (0 when none is), last the entry just before the first on string lo - 1 (the last entry
    /// when none is). Empty (last < first) when the pool is.
    std::pair<int, int> sliceForStrings(int lo, int hi) const;

    /// The entries at one of `intervals` (by size in semitones, above or below) from `question`, in the order a
    /// tonic is drawn from: by interval, then pool order. A size listed twice in a row counts once; an entry
    /// that fits several sizes appears once for each.
    std::vector<int> intervalCandidates(const Note& question, const std::vector<Interval>& intervals) const;
    /// From entry `i` on, cyclically, the first entry that has a candidate at one of `intervals`; -1 when none has.
    int workableQuestion(int i, const std::vector<Interval>& intervals) const;

private:
    std::vector<NoteOcc> m_entries;
    std::vector<int> m_strings;
};
