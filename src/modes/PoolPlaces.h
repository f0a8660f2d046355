// Strumvalen Guitar - the instrument places of a quiz's question pool.
#pragma once

#include "instruments/common/InputType.h"
#include "instruments/common/NoteOcc.h"
#include "modes/quizRules/WrittenForms.h"

#include <vector>

/// Pins the written forms the quiz rules choose back to the instrument places they were chosen for.
class PoolPlaces {
public:
    /// `raw` places rewritten into `forms`: each place gives its wanted forms in the order the note spells them,
    /// each of type `type` and keeping the place's occurrence number, so it still names that place. A rule that
    /// keeps places as given takes each place itself.
    static std::vector<NoteOcc> rewrite(const std::vector<NoteOcc>& raw, const WrittenForms& forms, InputType type);
};
