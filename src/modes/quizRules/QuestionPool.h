// Strumvalen Guitar - the notes a quiz asks about.
#pragma once

#include "theory/Interval.h"
#include "theory/Note.h"

#include <utility>
#include <vector>

/// A quiz's question pool as its rules see it: entries, each a spelled note lying on one string. Entries keep the
/// order of the places they came from, grouped by string from the highest string index down, so the entries of
/// neighbouring strings form one slice. The rules read only notes and strings; what else an entry is (a place on
/// an instrument) is `QuestionPoolOf`'s, so the rules need no instrument.
class QuestionPool {
public:
    virtual ~QuestionPool() = default;

    int size() const { return static_cast<int>(m_strings.size()); }
    bool empty() const { return m_strings.empty(); }
    /// The spelled note of entry `i`.
    virtual const Note& noteAt(int i) const = 0;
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

protected:
    QuestionPool() = default;
    /// A pool whose entry i lies on `strings[i]`; the derived pool holds the entries in the same order.
    explicit QuestionPool(std::vector<int> strings) : m_strings(std::move(strings)) {}
    // Copied and moved only along with the entries, never on its own.
    QuestionPool(const QuestionPool&) = default;
    QuestionPool(QuestionPool&&) noexcept = default;
    QuestionPool& operator=(const QuestionPool&) = default;
    QuestionPool& operator=(QuestionPool&&) noexcept = default;

private:
    std::vector<int> m_strings;
};
