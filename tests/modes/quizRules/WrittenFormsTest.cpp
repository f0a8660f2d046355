// The written forms each accidental rule asks for, on two places' pitches.
#include "modes/quizRules/WrittenForms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum AccidentalRule;

/// The forms of each place without register, place after place: "Cs Df | E Ff"; "-" for a place with none.
std::string formsOf(const WrittenForms& forms, const std::vector<Note>& places) {
    std::string joined;
    for (const Note& place : places) {
        std::string ofPlace;
        for (const Note& form : forms.of(place))
            ofPlace += (ofPlace.empty() ? "" : " ") + Note(form.getFn()).toString();
        joined += (joined.empty() ? "" : " | ") + (ofPlace.empty() ? "-" : ofPlace);
    }
    return joined;
}

TEST(WrittenFormsTest, EachRuleKeepsTheFormsItAsksForInTheNotesOrder) {
    const std::vector<Note> places{Note(Note::Cs, 4), Note(Note::E, 4)};
    const Scale cMajor(Note(Note::C), Scale::MAJOR);
    const Scale dMajor(Note(Note::D), Scale::MAJOR);
    struct Case {
        const char* rule;
        WrittenForms forms;
        const char* expected;
    };
    const Case cases[] = {
        {"key of C: the sharp has no form in it", {USE_IMPLIED_KEY, 0, cMajor}, "- | E"},
        {"key of D", {USE_IMPLIED_KEY, 0, dMajor}, "Cs | E"},
        {"an unknown rule is the key's", {static_cast<AccidentalRule>(7), 0, dMajor}, "Cs | E"},
        {"at most one accidental", {USE_NAT_SHARP_FLAT, 0, cMajor}, "Cs Df | E Ff"},
        {"every form", {USE_ALL_35, 0, cMajor}, "Cs Df Bss | Dss E Ff"},
        {"only double sharps", {USE_SPECIFIC_ACC, Note::DOUBLE_SHARP, cMajor}, "Bss | Dss"},
        {"only flats", {USE_SPECIFIC_ACC, Note::FLAT, cMajor}, "Df | Ff"},
        {"only double flats: none of these pitches", {USE_SPECIFIC_ACC, Note::DOUBLE_FLAT, cMajor}, "- | -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(formsOf(c.forms, places), c.expected);
        // Every form sounds its place's pitch: B##3 for C#4, not B##4.
        for (const Note& place : places) {
            for (const Note& form : c.forms.of(place))
                EXPECT_EQ(form.getAn(), place.getAn()) << form.toString();
        }
    }
}

} // namespace
