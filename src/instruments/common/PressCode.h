// Strumvalen Guitar - what a press on a note zone asks for.
#pragma once

/// The kind of press a zone reports with `processDown`: a plain press sounds the note, a placing press (Shift
/// held, or the right button) places it or takes it off again. The values are the codes the modes were written
/// against.
enum class PressCode {
    SOUND = 1,
    PLACE = 2,
};
