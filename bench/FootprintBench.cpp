// Strumvalen Guitar - what the running program costs: its memory once started, and the processor time it and
// the sound server use while the student does nothing for 30 s, once the sound device has closed after its
// idle time (5 s after the splash tune ends, with the pointer away from the program's windows).
// Runs on the X display named by DISPLAY (an Xvfb is fine) with the machine's own sound output.
#include <benchmark/benchmark.h>

#include "XWindows.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

/// Resident memory of a process, in MiB.
double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

/// Processor time a process has used (user and system), in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t afterName = text.rfind(')');
    if (afterName == std::string::npos)
        return 0.0;
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15)
            ticks += std::stol(field);
    }
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The sound server's processes (PulseAudio, or PipeWire with its PulseAudio service and session manager).
std::vector<pid_t> soundServer() {
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (!proc)
        return found;
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0)
            continue;
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::string name;
        std::getline(comm, name);
        if (name == "pulseaudio" || name == "pipewire-pulse" || name == "pipewire" || name == "wireplumber")
            found.push_back(pid);
    }
    closedir(proc);
    return found;
}

/// Processor time the sound server's processes have used, in seconds.
double serverCpuSeconds(const std::vector<pid_t>& server) {
    double sum = 0.0;
    for (const pid_t pid : server)
        sum += cpuSeconds(pid);
    return sum;
}

/// Starts the program and waits for its three main windows; 0 when they did not come within 30 s.
pid_t startProgram(const XDisplay& display) {
    char program[] = STRUMVALEN_PROGRAM;
    char* argv[] = {program, nullptr};
    const std::set<xcb_window_t> before = display.viewableWindows();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return 0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 30s) {
        size_t added = 0;
        for (xcb_window_t window : display.viewableWindows())
            added += before.count(window) ? 0 : 1;
        if (added >= 3)
            return pid;
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 0;
}

void idleProgram(benchmark::State& state) {
    const XDisplay display;
    if (!display.ok()) {
        state.SkipWithError("needs an X display (DISPLAY)");
        return;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const std::vector<pid_t> server = soundServer();

    for (auto _ : state) {
        const pid_t pid = startProgram(display);
        if (pid == 0) {
            state.SkipWithError("the program's windows did not appear within 30 s");
            break;
        }
        std::this_thread::sleep_for(3s); // the splash tune ends; nothing else is going on
        state.counters["rss_MiB"] = residentMiB(pid);
        std::this_thread::sleep_for(7s); // the device closes 5 s after the last sound
        const double programBefore = cpuSeconds(pid);
        const double serverBefore = serverCpuSeconds(server);
        std::this_thread::sleep_for(30s);
        state.counters["idle30s_program_cpu_s"] = cpuSeconds(pid) - programBefore;
        state.counters["idle30s_server_cpu_s"] = serverCpuSeconds(server) - serverBefore;
        state.counters["sound_server_processes"] = static_cast<double>(server.size());
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace

BENCHMARK(idleProgram)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
