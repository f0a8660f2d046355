// Strumvalen Guitar - a question pool of one kind of entry.
#pragma once

#include "modes/quizRules/QuestionPool.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

/// A question pool holding its entries themselves: notes, or what a mode pins a note to (a place on an
/// instrument). The entries stay in the pool, so a zone can mark them in place and find them again there.
template <class Entry>
requires std::derived_from<Entry, Note>
class QuestionPoolOf final : public QuestionPool {
public:
    /// The string an entry lies on.
    using StringOf = std::function<int(const Entry&)>;

    QuestionPoolOf() = default;
    /// The pool of `entries`, each asked for its string once.
    QuestionPoolOf(std::vector<Entry> entries, const StringOf& stringOf)
        : QuestionPool(stringsOf(entries, stringOf)), m_entries(std::move(entries)) {}

    const Note& noteAt(int i) const override { return (*this)[i]; }
    const std::vector<Entry>& entries() const { return m_entries; }
    const Entry& operator[](int i) const { return m_entries[static_cast<std::size_t>(i)]; }
    typename std::vector<Entry>::iterator begin() { return m_entries.begin(); }
    typename std::vector<Entry>::iterator end() { return m_entries.end(); }
    typename std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    static std::vector<int> stringsOf(const std::vector<Entry>& entries, const StringOf& stringOf) {
        std::vector<int> strings;
        strings.reserve(entries.size());
        for (const Entry& entry : entries)
            strings.push_back(stringOf(entry));
        return strings;
    }

    std::vector<Entry> m_entries;
};
