// Strumvalen Guitar tests - the resource locator, made once per test process.
#pragma once

#include "global/AppClass.h"

/// Makes the process's resource locator on first use, as the program's start does; it lives until exit.
inline void ensureAppClass() {
    static AppClass locator(nullptr, false);
}
