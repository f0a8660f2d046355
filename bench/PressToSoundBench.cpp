// Strumvalen Guitar - from a press on the fretboard to the first sample of its note: the mouse event reaches the
// fretboard's canvas and passes through the controller to Explore Music, which starts the note; the time runs
// until the mixer has rendered the buffer that holds the note's first sample, the one the sound device plays
// next. Uses the machine's own sound output (SDL_AUDIODRIVER picks another) and the program's pictures and
// samples from STRUMVALEN_CODEBASE, or else from the build's program folder.
#include "global/AppClass.h"
#include "global/sound/SoundEngine.h"
#include "noteZone/fretboard/ControlledFretboard.h"
#include "noteZone/fretboard/FretboardSpots.h"
#include "noteZone/fretboard/GuitarCanvas.h"
#include "operationModes/ProgramParts.h"
#include "operationModes/StrumvalenMain.h"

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

/// Waits until the mixer has rendered past `frame`; false after a second without that.
bool renderedPast(std::uint64_t frame) {
    const auto start = std::chrono::steady_clock::now();
    while (SoundEngine::instance().framesRendered() <= frame) {
        if (std::chrono::steady_clock::now() - start > 1s)
            return false;
        std::this_thread::yield();
    }
    return true;
}

void pressToFirstSample(benchmark::State& state) {
    StrumvalenMain control(std::make_unique<ProgramParts>());
    control.go();
    control.allowProcessing();
    QWidget* canvas = control.getVirtualGuitar()->getFrame()->findChild<GuitarCanvas*>();
    const double scale = canvas->width() / 1000.0;
    auto spot = [scale](int string, int fret) {
        const FretboardSpots::Spot at = FretboardSpots::REGULAR[static_cast<size_t>(string)][static_cast<size_t>(fret)];
        return QPoint(static_cast<int>(at.x * scale), static_cast<int>(at.y * scale));
    };

    // The first sound opens the device; a sound server may hold a new stream back for a while (a PulseAudio null
    // sink for up to 2 s), so wait until the device takes buffers at its pace. What is measured is every press after.
    sendButton(canvas, QEvent::MouseButtonPress, spot(0, 0));
    sendButton(canvas, QEvent::MouseButtonRelease, spot(0, 0));
    const auto opened = std::chrono::steady_clock::now();
    while (SoundEngine::instance().framesRendered() <
               20 * static_cast<std::uint64_t>(SoundEngine::instance().bufferFrames()) &&
           std::chrono::steady_clock::now() - opened < 5s)
        std::this_thread::sleep_for(10ms);
    if (!SoundEngine::instance().deviceOpen()) {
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
        // The odd part keeps the presses from locking onto the device's period.
        std::this_thread::sleep_for(60ms + std::chrono::microseconds(jitter(random)));
    }
    state.counters["handling_ms"] = 1000.0 * handling.count() / std::max<double>(1, static_cast<double>(press));
    state.counters["buffer_ms"] =
        1000.0 * SoundEngine::instance().bufferFrames() / SoundEngine::instance().deviceRate();
}

} // namespace

BENCHMARK(pressToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
