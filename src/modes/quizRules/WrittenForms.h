// Strumvalen Guitar - the written forms a quiz asks for.
#pragma once

#include "modes/quizRules/AccidentalRule.h"
#include "theory/Note.h"
#include "theory/Scale.h"

#include <vector>

/// The written forms of each instrument place a quiz's question pool holds: the accidental rule and what it
/// needs. Plain values: which place a form stands for is the mode's business.
struct WrittenForms {
    AccidentalRule rule = AccidentalRule::USE_IMPLIED_KEY;
    int accidentals = 0;                    // for USE_SPECIFIC_ACC: -2 double flat .. 2 double sharp
    Scale key{Note(Note::C), Scale::MAJOR}; // for USE_IMPLIED_KEY

    /// Under USE_7NAT_5ACC a pool holds each place once, as the instrument spells and types it, not rewritten.
    bool keepsPlacesAsGiven() const { return rule == AccidentalRule::USE_7NAT_5ACC; }
    /// The forms of `place`'s pitch the rule asks for, in the order the note spells them; any rule not known is
    /// the key's. Not for a rule that keeps places as given.
    std::vector<Note> of(const Note& place) const;
};
