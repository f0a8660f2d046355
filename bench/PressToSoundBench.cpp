// Strumvalen Guitar - from a press on the fretboard to the first sample of its note: the mouse event reaches the
// fretboard's canvas and passes through the controller to Explore Music, which starts the note; the time runs
// until the mixer has rendered the buffer that holds the note's first sample, the one the sound device plays
// next. Uses the machine's own sound output (SDL_AUDIODRIVER picks another) and the program's pictures and
// samples from STRUMVALEN_CODEBASE, or else from the build's program folder.
//
// pressToFirstSample: the pointer moves onto a place and presses there 60 ms later, as a student's hand does;
// the pointer's arrival has the sound device open by then. pressAfterParked/N: the pointer rests on the
// fretboard for N seconds without moving, so the device closes after its idle time, and then presses: the
// press itself has to open the device again.
#include "app/ProgramParts.h"
#include "app/StrumvalenMain.h"
#include "global/AppClass.h"
#include "global/sound/SoundEngine.h"
#include "instruments/fretboard/ControlledFretboard.h"
#include "instruments/fretboard/FretboardSpots.h"
#include "instruments/fretboard/GuitarCanvas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Sends a press or release of the left button at `at` on the canvas, as the window system would.
void sendButton(QWidget* canvas, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &event);
}

/// Sends a pointer movement to `at` on the canvas.
void sendMove(QWidget* canvas, QPoint at) {
    QMouseEvent event(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &event);
}

/// Waits until the mixer has rendered past `frame`; false after 5 s without that.
bool renderedPast(std::uint64_t frame) {
    const auto start = std::chrono::steady_clock::now();
    while (SoundEngine::instance().framesRendered() <= frame) {
        if (std::chrono::steady_clock::now() - start > 5s)
            return false;
        std::this_thread::yield();
    }
    return true;
}

/// The whole program, started, with its fretboard canvas and the places on it.
struct Program {
    Program() : control(std::make_unique<ProgramParts>()) {
        control.go();
        control.allowNoteEvents();
        canvas = control.getVirtualGuitar()->getFrame()->findChild<GuitarCanvas*>();
        SoundEngine::instance().settle(); // the samples are decoded
    }

    QPoint spot(int string, int fret) const {
        const double scale = canvas->width() / 1000.0;
        const FretboardSpots::Spot at = FretboardSpots::REGULAR[static_cast<size_t>(string)][static_cast<size_t>(fret)];
        return {static_cast<int>(at.x * scale), static_cast<int>(at.y * scale)};
    }

    /// Plays one note and waits until the device takes buffers at its pace: a sound server may hold a new stream
    /// back for a while (a PulseAudio null sink for up to 2 s). False when no device opened.
    bool warmUp() const {
        sendButton(canvas, QEvent::MouseButtonPress, spot(0, 0));
        sendButton(canvas, QEvent::MouseButtonRelease, spot(0, 0));
        const auto opened = std::chrono::steady_clock::now();
        const std::uint64_t from = SoundEngine::instance().framesRendered();
        while (SoundEngine::instance().framesRendered() <
                   from + 20 * static_cast<std::uint64_t>(std::max(1, SoundEngine::instance().bufferFrames())) &&
               std::chrono::steady_clock::now() - opened < 5s)
            std::this_thread::sleep_for(10ms);
        return SoundEngine::instance().deviceOpen();
    }

    StrumvalenMain control;
    QWidget* canvas = nullptr;
};

void pressToFirstSample(benchmark::State& state) {
    const Program program;
    QWidget* canvas = program.canvas;
    const auto spot = [&](int string, int fret) {
        return program.spot(string, fret);
    };
    if (!program.warmUp()) {
        state.SkipWithError("no sound device opened");
        return;
    }
    std::mt19937 random(7);
    std::uniform_int_distribution jitter(0, 6000);

    int press = 0;
    std::chrono::duration<double> handling{};
    for (auto _ : state) {
        const QPoint at = spot(press % 6, (press * 7) % 12);
        ++press;
        // The pointer arrives, and the press follows it; the odd part keeps the presses from locking onto the
        // device's period.
        sendMove(canvas, at);
        std::this_thread::sleep_for(60ms + std::chrono::microseconds(jitter(random)));
        const std::uint64_t before = SoundEngine::instance().framesRendered();
        const auto start = std::chrono::steady_clock::now();
        sendButton(canvas, QEvent::MouseButtonPress, at);
        handling += std::chrono::steady_clock::now() - start;
        const bool rendered = renderedPast(before);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        sendButton(canvas, QEvent::MouseButtonRelease, at);
        if (!rendered) {
            state.SkipWithError("the mixer stopped rendering");
            break;
        }
    }
    state.counters["handling_ms"] = 1000.0 * handling.count() / std::max<double>(1, static_cast<double>(press));
    state.counters["buffer_ms"] =
        1000.0 * SoundEngine::instance().bufferFrames() / SoundEngine::instance().deviceRate();
}

void pressAfterParked(benchmark::State& state) {
    const Program program;
    if (!program.warmUp()) {
        state.SkipWithError("no sound device opened");
        return;
    }
    int press = 0;
    int closed = 0;
    std::chrono::duration<double> handling{};
    for (auto _ : state) {
        const QPoint at = program.spot(press % 6, 3 + press % 5);
        ++press;
        sendMove(program.canvas, at);
        std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
        closed += SoundEngine::instance().deviceOpen() ? 0 : 1;
        const std::uint64_t before = SoundEngine::instance().framesRendered();
        const auto start = std::chrono::steady_clock::now();
        sendButton(program.canvas, QEvent::MouseButtonPress, at);
        handling += std::chrono::steady_clock::now() - start;
        const bool rendered = renderedPast(before);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        sendButton(program.canvas, QEvent::MouseButtonRelease, at);
        if (!rendered) {
            state.SkipWithError("the press did not sound");
            break;
        }
    }
    state.counters["handling_ms"] = 1000.0 * handling.count() / std::max<double>(1, static_cast<double>(press));
    state.counters["closed_before_press"] = closed;
}

} // namespace

BENCHMARK(pressToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(pressAfterParked)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
