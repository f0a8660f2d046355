// Strumvalen Guitar - where a quiz stands in its question cycle.
#pragma once

/// The state of a quiz's question cycle.
enum class QuizState {
    NOT_INITED = 0,   // no question shown
    JUST_QUERIED = 1, // a question is open: the next click is an answer
    NEED_CLICK = 2,   // the answer was judged: the next click asks the next question
};
