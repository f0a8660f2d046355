// Strumvalen Guitar - the labels of the common menu entries. Commands travel as these texts, so menus, buttons
// and handlers share them from here.
#pragma once

#include <QLatin1String>

#include <array>

namespace CommandLabels {

inline constexpr QLatin1String ABOUT{"About Strumvalen Guitar..."};
inline constexpr QLatin1String LUTHIER{"Luthier..."};
inline constexpr QLatin1String NEW_USER{"New User..."};
inline constexpr QLatin1String LOGON{"Logon/Change User..."};
inline constexpr QLatin1String CHANGE_PASSWORD{"Change Password..."};
inline constexpr QLatin1String STARTUP_PREFERENCES{"Startup Preferences..."};
inline constexpr QLatin1String SETUP_EMAIL{"Setup Email..."};
inline constexpr QLatin1String PROGRESS_REPORT{"Progress Report..."};
inline constexpr QLatin1String CLOSE{"Close"};
inline constexpr QLatin1String QUIT{"Quit"};
inline constexpr QLatin1String SHOW_POSITION{"Show Position"};

/// The Mode-menu labels, indexed by mode identifier.
inline constexpr std::array<QLatin1String, 12> MODES{
    QLatin1String("Explore Music"),     QLatin1String("Explore Chords"),        QLatin1String("Explore Scales"),
    QLatin1String("Learn Notes"),       QLatin1String("Learn Harmonics"),       QLatin1String("Perfect Pitch"),
    QLatin1String("Relative Pitch"),    QLatin1String("Interval Names"),        QLatin1String("Interval Notation"),
    QLatin1String("Interval Frets"),    QLatin1String("Interval Ear Training"), QLatin1String("Play Tunes Anywhere")};

} // namespace CommandLabels
