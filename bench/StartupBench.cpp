// Strumvalen Guitar - from starting the program's process to its first window on the screen.
// Runs on the X display named by DISPLAY (an Xvfb is fine); each iteration starts and kills one process.
#include <benchmark/benchmark.h>

#include "XWindows.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child
// inherits the variables set below.
extern char** environ;

namespace {

// Polls for a viewable window that was absent before the start. A new window of any process ends
// the wait, so the display should be otherwise idle.
void processStartToFirstWindow(benchmark::State& state) {
    const XDisplay display;
    if (!display.ok()) {
        state.SkipWithError("needs an X display (DISPLAY)");
        return;
    }
    // These must be set before the spawn, since the child gets its environment at that moment; the
    // 1 overwrites values already there.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char program[] = STRUMVALEN_PROGRAM;
    char* argv[] = {program, nullptr};

    for (auto _ : state) {
        const std::set<xcb_window_t> before = display.viewableWindows();
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        bool shown = false;
        while (!shown && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            // Once true, `shown` stays true for the rest of the scan, whichever windows follow.
            for (xcb_window_t window : display.viewableWindows())
                shown = shown || !before.count(window);
            if (!shown)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // The time is already taken, so the cleanup is not counted. Reaping the child leaves no
        // zombie, and doing both before the check below covers the timeout too.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!shown) {
            state.SkipWithError("no window appeared within 20 s");
            break;
        }
        state.SetIterationTime(elapsed.count());
    }
}

} // namespace

BENCHMARK(processStartToFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
