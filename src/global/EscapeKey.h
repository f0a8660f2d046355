// Strumvalen Guitar - whether the student is pressing Escape while input is held.
#pragma once

/// Asks the X server whether Escape is down right now, while one of the program's windows has the keyboard.
/// A pause holds every key press until it ends; this lets a long sequence be stopped without letting any
/// other input through. Without an X display (the offscreen tests, another platform) it always answers false.
class EscapeKey {
public:
    static bool isDown();
};
