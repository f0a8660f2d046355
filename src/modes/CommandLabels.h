// Strumvalen Guitar - the labels of the common menu entries. Commands travel as these texts, so menus, buttons
// and handlers share them from here.
#pragma once

#include "global/WindowMenus.h"
#include "instruments/common/ZoneLabels.h"

#include <QLatin1String>

#include <array>

namespace CommandLabels {

inline constexpr QLatin1String ABOUT = WindowMenus::ABOUT;
inline constexpr QLatin1String HELP = WindowMenus::HELP;
inline constexpr QLatin1String LUTHIER{"Luthier..."};
inline constexpr QLatin1String NEW_USER{"New User..."};
inline constexpr QLatin1String LOGON{"Logon/Change User..."};
inline constexpr QLatin1String CHANGE_PASSWORD{"Change Password..."};
inline constexpr QLatin1String STARTUP_PREFERENCES{"Startup Preferences..."};
inline constexpr QLatin1String SETUP_EMAIL{"Setup Email..."};
inline constexpr QLatin1String PROGRESS_REPORT{"Progress Report..."};
inline constexpr QLatin1String CLOSE{"Close"};
inline constexpr QLatin1String QUIT = ZoneLabels::QUIT;
inline constexpr QLatin1String SHOW_POSITION{"Show Position"};
// The Explore Music buttons ("More Info" and "Do Nada" are every mode window's: see ModeFrame).
inline constexpr QLatin1String PLAY_ALL{"Play All"};
inline constexpr QLatin1String STOP_ALL{"Stop All"};
inline constexpr QLatin1String CLEAR_ALL{"Clear All"};

// Learn Notes: its menus, and the items of each (an item's index is its option).
inline constexpr QLatin1String POSITION_MENU{"&Position"};
inline constexpr QLatin1String STRING_MENU{"&String"};
inline constexpr QLatin1String ACCIDENTALS_MENU{"&Accidentals"};
/// The last string item: every string, and the run is a recorded quiz.
inline constexpr QLatin1String QUIZ_ON_ALL_STRINGS{"QUIZ...on All Strings"};
inline constexpr std::array<QLatin1String, 7> LEARN_NOTES_STRINGS{
    QLatin1String("String 1"), QLatin1String("String 2"), QLatin1String("String 3"), QLatin1String("String 4"),
    QLatin1String("String 5"), QLatin1String("String 6"), QUIZ_ON_ALL_STRINGS};
/// Also the names of the mode's four quizzes.
inline constexpr std::array<QLatin1String, 4> LEARN_NOTES_POSITIONS{
    QLatin1String("Open Position"), QLatin1String("Position V"), QLatin1String("Position X"),
    QLatin1String("Position XV")};
inline constexpr std::array<QLatin1String, 8> LEARN_NOTES_ACCIDENTALS{
    QLatin1String("Use Key"),
    QLatin1String("Naturals, Sharps, Flats"),
    QLatin1String("Also Double Sharps, Double Flats"),
    QLatin1String("Only Double Sharps"),
    QLatin1String("Only Sharps"),
    QLatin1String("Only Naturals"),
    QLatin1String("Only Flats"),
    QLatin1String("Only Double Flats"),
};

/// The accidental item of the quizzes that ask each fretboard place once, as the fretboard spells it in the key.
inline constexpr QLatin1String CHROMATIC_IN_KEY{"Chromatic in Key"};

// Learn Harmonics: its positions (also the names of its four quizzes) and accidental items. Its String menu has
// Learn Notes' items.
inline constexpr std::array<QLatin1String, 4> LEARN_HARMONICS_POSITIONS{
    QLatin1String("Open Position to V"), QLatin1String("Position VII to XII"), QLatin1String("Position XII to XIX"),
    QLatin1String("Whole Fretboard")};
inline constexpr std::array<QLatin1String, 3> LEARN_HARMONICS_ACCIDENTALS{CHROMATIC_IN_KEY, LEARN_NOTES_ACCIDENTALS[1],
                                                                          LEARN_NOTES_ACCIDENTALS[2]};

// Perfect Pitch: its positions (also the names of its five quizzes) and accidental items. Its String menu has
// Learn Notes' items.
inline constexpr QLatin1String OPEN_STRINGS{"Open Strings"};
inline constexpr std::array<QLatin1String, 5> PERFECT_PITCH_POSITIONS{
    OPEN_STRINGS, LEARN_NOTES_POSITIONS[0], LEARN_NOTES_POSITIONS[1], LEARN_NOTES_POSITIONS[2],
    LEARN_NOTES_POSITIONS[3]};
/// Also Relative Pitch's.
inline constexpr std::array<QLatin1String, 2> EAR_ACCIDENTALS{LEARN_NOTES_ACCIDENTALS[0], CHROMATIC_IN_KEY};

// Relative Pitch: its Position menu has Learn Notes' items; its String menu holds its six quizzes, an item's
// index being how many strings the tonic may lie from the question note (5: any string).
inline constexpr std::array<QLatin1String, 6> RELATIVE_PITCH_QUIZZES{
    QLatin1String("QUIZ...On Same String"),      QLatin1String("QUIZ...Within One String"),
    QLatin1String("QUIZ...Within Two Strings"),  QLatin1String("QUIZ...Within Three Strings"),
    QLatin1String("QUIZ...Within Four Strings"), QUIZ_ON_ALL_STRINGS};

// The interval quizzes: the Interval menu, and its items (an item's index is its quiz). Their Position menu has
// Learn Notes' items.
inline constexpr QLatin1String INTERVAL_MENU{"&Interval"};
inline constexpr std::array<QLatin1String, 7> INTERVAL_QUIZZES{
    QLatin1String("QUIZ...M2, M3, P4, P5, P8"),
    QLatin1String("QUIZ...m2, M2, m3, M3, P4, P5"),
    QLatin1String("QUIZ...P4, A4, d5, P5, M6, m7"),
    QLatin1String("QUIZ...m6, M6, m7, M7"),
    QLatin1String("QUIZ...All Intervals in Octave"),
    QLatin1String("QUIZ...All Intervals in Second Octave"),
    QLatin1String("QUIZ...All Intervals in Either Octave"),
};

} // namespace CommandLabels
