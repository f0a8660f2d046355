#include "modes/quizRules/WrittenForms.h"

std::vector<Note> WrittenForms::of(const Note& place) const {
    using enum AccidentalRule;
    // At most one accidental: the note spells no more than that, so every form it gives is wanted.
    const std::vector<Note> spelled =
        rule == USE_NAT_SHARP_FLAT ? Note::getEnharmonicEquivs(place, 1) : Note::getEnharmonicEquivs(place);
    std::vector<Note> wanted;
    for (const Note& form : spelled) {
        const bool asked = rule == USE_NAT_SHARP_FLAT || rule == USE_ALL_35 ||
                           (rule == USE_SPECIFIC_ACC ? form.getNumAccs() == accidentals : form.inScale(key));
        if (asked)
            wanted.push_back(form);
    }
    return wanted;
}
