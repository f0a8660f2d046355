// Strumvalen Guitar - the commands of the forms tool, one line in, one line out.
#pragma once

#include <string>

/// Answers one command line of the forms tool with exactly one line of text. Each command starts from the
/// fretboard's start state (standard tuning, C major, fretted notes, nothing placed):
///
///   chordform ROOT TYPE LOW HIGH   the chord's fingering in frets LOW..HIGH, with its facts, barre and mutes:
///                                  "4:3=C(48) 3:2=E(52) ... | complete=1 good=1 | barre=none | mutes=none"
///   scaleform TONIC TYPE LOW HIGH  the scale's form in frets LOW..HIGH: "5:0=E(40) 5:1=F(41) ..."
///
/// A place is written string:fret=name(an), strings 0 (first) to 5, names as the theory tool writes them (C, Cs,
/// Bf, Bff). ROOT is one of the seventeen chord roots, TONIC any spelling, TYPE the chord (0..21) or scale
/// (0..15) type, 0 <= LOW <= HIGH <= 19. A malformed command answers a line starting "error: ".
class FormsCommand {
public:
    /// Needs a QApplication (the fretboard has menus); draws nothing.
    static std::string answer(const std::string& line);
};
