// Sound engine speed: the mixer's cost per buffer, how soon a played clip reaches the device, how long a
// closed device takes to sound again, and what an idle program costs with its device open or closed.
//
// Runs on SDL's disk driver into a temporary file unless SDL_AUDIODRIVER names another (pulseaudio, alsa).
// On the disk driver the recording is read back and the frames between each `play` and its first output
// sample are counted. The idle measurement takes 25 s: leave it out with --benchmark_filter=-IdleCpu.
#include "global/sound/AudioClip.h"
#include "global/sound/Mixer.h"
#include "global/sound/SampleFile.h"
#include "global/sound/SoundEngine.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A 16-bit PCM .au file of a sine tone that starts at its peak, written by hand.
QByteArray toneFile(int rate, double frequency, double seconds) {
    const int frames = static_cast<int>(seconds * rate);
    QByteArray bytes(24 + 2 * frames, '\0');
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    const quint32 header[] = {0x2e736e64, 24, static_cast<quint32>(2 * frames), 3, static_cast<quint32>(rate), 1};
    for (int i = 0; i < 6; ++i)
        qToBigEndian(header[i], out + 4 * i);
    for (int i = 0; i < frames; ++i) {
        const double v = 0.5 * std::cos(2.0 * std::numbers::pi * frequency * i / rate);
        qToBigEndian(static_cast<qint16>(std::lround(v * 32767.0)), out + 24 + 2 * i);
    }
    return bytes;
}

/// A temporary folder with the tone file, and the disk driver's recording in it unless another driver is named.
struct Scratch {
    Scratch() {
        QFile file(tone());
        file.open(QIODevice::WriteOnly);
        file.write(toneFile(22050, 440.0, 0.05));
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(recording()));
    }
    QString tone() const { return dir.filePath(QStringLiteral("tone.au")); }
    QString recording() const { return dir.filePath(QStringLiteral("out.raw")); }
    static bool onDisk() { return qgetenv("SDL_AUDIODRIVER") == "disk"; }

    QTemporaryDir dir;
};

bool waitFor(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + 10s;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// The mixer alone: `voices` looping 22.05 kHz voices resampled into one 256-frame stereo buffer at 48 kHz.
void BM_MixerRender(benchmark::State& state) {
    Sample sine;
    sine.rate = 22050;
    sine.channels = 1;
    for (int i = 0; i < 22050 * 2; ++i)
        sine.data.push_back(static_cast<float>(0.2 * std::sin(i * 0.05)));
    const auto sample = std::make_shared<SampleSlot>(std::move(sine));
    Mixer mixer(48000, 2);
    for (int v = 0; v < state.range(0); ++v)
        mixer.start({}, sample, true);
    std::vector<float> buffer(2 * 256);
    for (auto _ : state) {
        mixer.render(buffer.data(), 256);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["frames/s"] = benchmark::Counter(256.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixerRender)->Arg(1)->Arg(6)->Arg(32);

/// The same with the program's own kind of sound: 8-bit mu-law codes decoded through their table as they play.
void BM_MixerRenderMuLaw(benchmark::State& state) {
    Sample sine;
    sine.rate = 22050;
    sine.channels = 1;
    sine.table = SampleFile::muLawTable();
    for (int i = 0; i < 22050 * 2; ++i)
        sine.codes.push_back(static_cast<std::uint8_t>(128 + std::lround(100 * std::sin(i * 0.05))));
    const auto sample = std::make_shared<SampleSlot>(std::move(sine));
    Mixer mixer(48000, 2);
    for (int v = 0; v < state.range(0); ++v)
        mixer.start({}, sample, true);
    std::vector<float> buffer(2 * 256);
    for (auto _ : state) {
        mixer.render(buffer.data(), 256);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["frames/s"] = benchmark::Counter(256.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixerRenderMuLaw)->Arg(1)->Arg(6)->Arg(32);

/// From `play` until the mixer has rendered the buffer that holds the clip's first frame (manual time), and,
/// on the disk driver, the frames between the count rendered at `play` and the first sample in the recording.
void BM_PlayToFirstOutput(benchmark::State& state) {
    Scratch scratch;
    std::vector<std::uint64_t> playedAt;
    int buffer = 0;
    {
        SoundOptions options;
        options.idleClose = 0ms;
        SoundEngine engine(options);
        auto clip = engine.clipFor(scratch.tone());
        engine.settle();
        // Open the device and wait until it takes buffers at its pace: a sound server may hold a new stream
        // back for a while (a PulseAudio null sink for up to 2 s). What follows measures an open device.
        clip->play();
        waitFor([&] { return engine.framesRendered() >= 20 * static_cast<std::uint64_t>(engine.bufferFrames()); });
        std::mt19937 random(7);
        std::uniform_int_distribution jitter(0, 6000);
        for (auto _ : state) {
            const std::uint64_t before = engine.framesRendered();
            const auto start = Clock::now();
            clip->play();
            waitFor([&] { return engine.framesRendered() > before; });
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            playedAt.push_back(before);
            // Let the 50 ms clip end, so each onset stands alone; the odd part keeps the plays from locking
            // onto the device's period, which would always meet it just before or just after a buffer.
            std::this_thread::sleep_for(60ms + std::chrono::microseconds(jitter(random)));
        }
        buffer = engine.bufferFrames();
        state.counters["rate"] = engine.deviceRate();
    }
    state.counters["bufferFrames"] = buffer;
    if (!Scratch::onDisk())
        return;

    // The recording starts with the first play above, at frame 0 of the mixer plus whole silent buffers.
    QFile file(scratch.recording());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const auto* x = reinterpret_cast<const float*>(bytes.constData());
    const std::size_t frames = static_cast<std::size_t>(bytes.size()) / (2 * sizeof(float));
    const auto onsetFrom = [&](std::size_t from) {
        for (std::size_t f = from; f < frames; ++f) {
            if (std::fabs(x[2 * f]) > 0.1f)
                return static_cast<std::int64_t>(f);
        }
        return std::int64_t{-1};
    };
    const std::int64_t silence = onsetFrom(0);
    double sum = 0.0;
    std::int64_t worst = 0;
    for (const std::uint64_t played : playedAt) {
        const std::int64_t onset = onsetFrom(static_cast<std::size_t>(silence + static_cast<std::int64_t>(played)));
        const std::int64_t late = onset - silence - static_cast<std::int64_t>(played);
        sum += static_cast<double>(late);
        worst = std::max(worst, late);
    }
    state.counters["framesToOnsetMean"] = sum / static_cast<double>(playedAt.size());
    state.counters["framesToOnsetMax"] = static_cast<double>(worst);
}
BENCHMARK(BM_PlayToFirstOutput)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

/// From `play` on a closed device (closed after an idle spell) until the mixer has rendered its first buffer
/// (manual time): what reopening adds to the first note after a pause. A driver may take the first buffer at
/// once to fill its queue, so the time until the third buffer, once the device is really taking them, is
/// given too (about two buffers, 11 ms, more than the first on a device that runs at once).
void BM_PlayAfterIdleClose(benchmark::State& state) {
    Scratch scratch;
    SoundOptions options;
    options.idleClose = 20ms;
    options.idleCheckEvery = 5ms;
    SoundEngine engine(options);
    auto clip = engine.clipFor(scratch.tone());
    engine.settle();
    clip->play();
    double open = 0.0;
    double third = 0.0;
    double worstThird = 0.0;
    for (auto _ : state) {
        waitFor([&] { return !engine.deviceOpen(); });
        const std::uint64_t before = engine.framesRendered();
        const auto start = Clock::now();
        clip->play();
        open += milliseconds(Clock::now() - start);
        waitFor([&] { return engine.framesRendered() > before; });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        const auto buffer = static_cast<std::uint64_t>(engine.bufferFrames());
        waitFor([&] { return engine.framesRendered() >= before + 3 * buffer; });
        const double running = milliseconds(Clock::now() - start);
        third += running;
        worstThird = std::max(worstThird, running);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["openMs"] = open / n;
    state.counters["thirdBufferMs"] = third / n;
    state.counters["worstThirdBufferMs"] = worstThird;
}
BENCHMARK(BM_PlayAfterIdleClose)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

/// CPU time of a process in milliseconds, from /proc (user plus system).
double processCpuMs(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000.0 /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The sound server's process, if one runs.
pid_t soundServer() {
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        if (comm.open(QIODevice::ReadOnly)) {
            const QByteArray name = comm.readAll().trimmed();
            if (name == "pulseaudio" || name == "pipewire")
                return entry.toInt();
        }
    }
    return 0;
}

/// CPU spent by the program and the sound server in 10 s of silence after one note: Arg 0 keeps the device
/// open, Arg 1 closes it after 1 s idle (the measurement starts once it is closed).
void BM_IdleCpu(benchmark::State& state) {
    Scratch scratch;
    SoundOptions options;
    options.idleClose = state.range(0) ? std::chrono::milliseconds(1000) : 0ms;
    options.idleCheckEvery = 250ms;
    SoundEngine engine(options);
    auto clip = engine.clipFor(scratch.tone());
    engine.settle();
    const pid_t server = soundServer();
    for (auto _ : state) {
        clip->play();
        std::this_thread::sleep_for(options.idleClose + 2s);
        const double self0 = processCpuMs(getpid());
        const double server0 = server ? processCpuMs(server) : 0.0;
        std::this_thread::sleep_for(10s);
        state.counters["programCpuMsPer10s"] = processCpuMs(getpid()) - self0;
        state.counters["serverCpuMsPer10s"] = server ? processCpuMs(server) - server0 : -1.0;
        state.counters["deviceOpen"] = engine.deviceOpen();
    }
}
BENCHMARK(BM_IdleCpu)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
