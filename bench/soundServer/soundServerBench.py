#!/usr/bin/python3
"""What the running program costs and how soon it sounds, measured from outside on a sound server of its own.

Starts, in a runtime folder of its own (its own XDG_RUNTIME_DIR, HOME and session bus, so nothing else on the
machine is touched): a private X display (Xvfb), a sound server with a null sink as its only output (PulseAudio,
or PipeWire with its PulseAudio service and WirePlumber), and a fresh copy of the built program folder. Then, for
each run of the program:

  rss      resident memory 3 s after the program's three windows show (the splash tune is over by then);
  idle     processor time of the program and of the sound server's processes over 30 s, from the moment the
           program's stream leaves the server (the idle close), with the pointer resting on the fretboard;
  parked   a press after the pointer has rested 60 s on the fretboard: the device is closed by then (checked on
           the server), so the press itself opens it. Time from the press to the note's first sample at the
           server, and where in the sample file the heard note starts (0 ms: from its beginning);
  entered  the pointer comes onto the fretboard from outside after the device has closed and presses a place
           `--reach` ms later: time from the press to the note's first sample at the server;
  open     presses while the device is open (the pointer moved onto a new place `--reach` ms before each).

How a press is timed: the press is a synthetic X button event (XTest) stamped with CLOCK_MONOTONIC just before it
is sent, so it includes the X server, Qt's event delivery, the program and the sound path. The sound is what the
server mixes out of the null sink, recorded from its monitor with parec at 1 ms fragments; each recorded frame
gets the time of the earliest delivery seen over the whole recording (the lower envelope of arrival time minus
frames / rate), so the figure includes the recorder's own smallest delivery delay and is an upper bound on the
time the server took the note's first sample. "First sample": the first frame after the press above -80 dBFS,
with the recording silent for 50 ms before the press. The sample files' own lead before that level is under
0.5 ms.

Usage: bench/soundServer/soundServerBench.py [--server pulseaudio|pipewire|both] [--runs N] [--program DIR]
Needs: Xvfb, xdotool, pulseaudio and pulseaudio-utils, pipewire, pipewire-pulse and wireplumber,
dbus-daemon, python3-numpy.
"""

import argparse
import ctypes
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import numpy

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
SPOTS_HEADER = os.path.join(REPO, "src", "instruments", "fretboard", "FretboardSpots.h")

OPEN_STRINGS = [64, 59, 55, 50, 45, 40]  # MIDI numbers of the open strings, first string first
SILENCE = 1e-4  # -80 dBFS
IDLE_SECONDS = 30.0
PARKED_SECONDS = 60.0


def log(*words):
    print(*words, file=sys.stderr, flush=True)


class Processes:
    """Everything this benchmark starts, ended by process id, newest first."""

    def __init__(self):
        self.started = []

    def start(self, name, argv, env, **kwargs):
        log_file = open(os.path.join(env["XDG_RUNTIME_DIR"], name + ".log"), "wb")
        process = subprocess.Popen(argv, env=env, stdout=kwargs.pop("stdout", log_file), stderr=log_file,
                                   stdin=subprocess.DEVNULL, **kwargs)
        self.started.append((name, process))
        return process

    def stop(self, process):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.started = [(n, p) for n, p in self.started if p is not process]

    def stop_all(self):
        for _, process in reversed(list(self.started)):
            self.stop(process)


def free_display():
    for number in range(90, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % number) and not os.path.exists("/tmp/.X%d-lock" % number):
            return ":%d" % number
    raise RuntimeError("no free X display number")


def wait_for(what, test, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = test()
        if result:
            return result
        time.sleep(0.05)
    raise RuntimeError("timed out waiting for " + what)


def thread_cpu(pid):
    """Time on a processor of each of a process's threads, in seconds, by thread id and name. The scheduler's
    own count, in nanoseconds: the clock ticks of /proc/PID/stat are 10 ms, a third of 0.1 % over 30 s."""
    threads = {}
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as schedstat:
                ran = int(schedstat.read().split()[0]) / 1e9
            with open("/proc/%d/task/%s/comm" % (pid, task)) as comm:
                threads[task] = (comm.read().strip(), ran)
        except OSError:
            pass  # the thread ended meanwhile
    return threads


def cpu_seconds(pid):
    return sum(ran for _, ran in thread_cpu(pid).values())


def busiest_threads(before, after):
    """The threads that ran between two `thread_cpu` readings, busiest first, as "name tid: ms"."""
    ran = [(after[task][1] - before.get(task, (None, 0.0))[1], after[task][0], task) for task in after]
    return ", ".join("%s %s: %.1f ms" % (name, task, 1000 * seconds)
                     for seconds, name, task in sorted(ran, reverse=True) if seconds > 0)


def sound_libraries(pid):
    """Resident memory of the sound output's libraries mapped into a process, in MiB, and which are there."""
    resident, names, current = 0, set(), None
    with open("/proc/%d/smaps" % pid) as smaps:
        for line in smaps:
            fields = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+$", fields[0]):
                path = fields[5] if len(fields) > 5 else ""
                current = path if re.search(r"pipewire|libspa|spa-0\.2|pulse|SDL2|asound", path) else None
                if current:
                    names.add(os.path.basename(path).split(".so")[0])
            elif current and fields[0] == "Rss:":
                resident += int(fields[1])
    return resident / 1024.0, sorted(names)


def resident_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def load_average():
    with open("/proc/loadavg") as loadavg:
        return float(loadavg.read().split()[0])


class Pointer:
    """Synthetic pointer input through the XTest extension, timed on CLOCK_MONOTONIC."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)

    def move(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, -1, int(x), int(y), 0)
        self.x11.XSync(self.display, 0)

    def button(self, down):
        """Presses or releases the left button; returns the time just before the event was sent."""
        sent = time.monotonic()
        self.xtest.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        self.x11.XSync(self.display, 0)
        return sent

    def close(self):
        self.x11.XCloseDisplay(self.display)


class Recorder:
    """The null sink's monitor, recorded with parec; every read stamped with its arrival time."""

    def __init__(self, processes, env, rate):
        self.rate = rate
        self.chunks = []
        self.stamps = []  # (arrival time, frames received so far)
        self.frames = 0
        self.process = processes.start("parec", ["parec", "--device=bench.monitor", "--raw",
                                                 "--format=float32le", "--channels=2", "--rate=%d" % rate,
                                                 "--latency-msec=1", "--process-time-msec=1"],
                                       env, stdout=subprocess.PIPE, bufsize=0)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        pending = b""
        stream = self.process.stdout.fileno()
        while True:
            data = os.read(stream, 1 << 16)
            arrived = time.monotonic()
            if not data:
                return
            data = pending + data
            whole = len(data) - len(data) % 8
            pending = data[whole:]
            self.chunks.append(data[:whole])
            self.frames += whole // 8
            self.stamps.append((arrived, self.frames))

    def finish(self, processes):
        processes.stop(self.process)
        self.reader.join(5)
        samples = numpy.frombuffer(b"".join(self.chunks), dtype="<f4").reshape(-1, 2)
        self.level = numpy.abs(samples).max(axis=1)
        self.mono = samples.mean(axis=1)
        stamps = numpy.array(self.stamps)
        self.arrivals, self.received = stamps[:, 0], stamps[:, 1]
        sizes = numpy.diff(numpy.concatenate(([0], self.received)))
        self.fragment_ms = 1000.0 * float(numpy.median(sizes)) / self.rate

    def time_of(self, frame):
        """When the server mixed `frame`: the earliest delivery of the frames within 0.25 s of it, counted back
        at the stream's rate. Local, because a null sink's clock runs a little fast (up to 0.1 %: it rounds
        each small block's duration down), so one offset for a whole minute would be off by tens of ms."""
        near = numpy.abs(self.received - frame) <= 0.25 * self.rate
        if not near.any():
            near = numpy.abs(self.received - frame) == numpy.abs(self.received - frame).min()
        return float((self.arrivals[near] - self.received[near] / self.rate).min()) + frame / self.rate

    def frame_at(self, moment):
        """The frame the server mixed at `moment` (CLOCK_MONOTONIC)."""
        frame = int(numpy.interp(moment, self.arrivals, self.received))
        for _ in range(3):
            frame += int(round((moment - self.time_of(frame)) * self.rate))
        return frame

    def onset_after(self, pressed):
        """Milliseconds from `pressed` to the first sample above the silence level, and its frame; None when the
        recording was not silent just before the press or nothing sounded within 2 s."""
        first = self.frame_at(pressed)
        quiet_from = first - int(0.05 * self.rate)
        if quiet_from < 0 or first >= len(self.level):
            return None
        if self.level[quiet_from:first].max(initial=0.0) > SILENCE:
            return None
        loud = numpy.nonzero(self.level[first:first + int(2 * self.rate)] > SILENCE)[0]
        if len(loud) == 0:
            return None
        frame = first + int(loud[0])
        return 1000.0 * (self.time_of(frame) - pressed), frame

    def longest_gap(self, frame):
        """The longest run of exact silence within the first 300 ms of the note heard from `frame`, in ms. A
        ringing note never holds one: it is a cycle the server played without the program's sound (an xrun)."""
        silent = numpy.concatenate(([0], (self.level[frame:frame + int(0.3 * self.rate)] == 0).astype(int), [0]))
        edges = numpy.diff(silent)
        runs = numpy.flatnonzero(edges == -1) - numpy.flatnonzero(edges == 1)
        return 1000.0 * (int(runs.max()) if len(runs) else 0) / self.rate

    def start_in_file(self, frame, sample_file):
        """Where in `sample_file` the note heard from `frame` starts, in ms (0: from its beginning), and how well
        the two agree (normalized correlation)."""
        source, source_rate = read_au(sample_file)
        source = numpy.interp(numpy.arange(0, len(source) * self.rate / source_rate) * source_rate / self.rate,
                              numpy.arange(len(source)), source)
        # The note's first 10 ms: a gap the server leaves later in the note does not spoil the comparison.
        window = int(0.01 * self.rate)
        heard = self.mono[frame:frame + window]
        if len(heard) < window:
            return None
        lags = int(0.05 * self.rate)
        best = (-2.0, 0)
        for lag in range(0, lags):
            part = source[lag:lag + window]
            norm = numpy.linalg.norm(part) * numpy.linalg.norm(heard)
            if norm > 0:
                best = max(best, (float(numpy.dot(part, heard) / norm), lag))
        return 1000.0 * best[1] / self.rate, best[0]


def read_au(path):
    """Samples of a mono .au file (mu-law or 16-bit PCM) as floats, and its rate."""
    with open(path, "rb") as au:
        data = au.read()
    offset, _, encoding, rate = (int.from_bytes(data[4 * i:4 * i + 4], "big") for i in range(1, 5))
    body = data[offset:]
    if encoding == 1:
        codes = (~numpy.frombuffer(body, dtype=numpy.uint8)).astype(numpy.int32) & 0xFF
        magnitude = (((codes & 0x0F) << 3) + 0x84) << ((codes >> 4) & 7)
        values = numpy.where(codes & 0x80, -(magnitude - 0x84), magnitude - 0x84) / 32768.0
    else:
        values = numpy.frombuffer(body, dtype=">i2") / 32768.0
    return values.astype(numpy.float64), rate


def fretboard_spots():
    """The places of the fretboard at width 1000, string by string, as the program has them."""
    with open(SPOTS_HEADER) as header:
        text = header.read()
    table = text[text.index("REGULAR{{"):text.index("}};")]
    pairs = [(int(x), int(y)) for x, y in re.findall(r"\{(\d+),\s*(\d+)\}", table)]
    return [pairs[string * 20:string * 20 + 20] for string in range(6)]


class Session:
    """One private X display and sound server, torn down on exit."""

    def __init__(self, server, program, display):
        self.server = server
        self.processes = Processes()
        self.folder = tempfile.mkdtemp(prefix="strumvalen-bench-")
        os.chmod(self.folder, 0o700)
        home = os.path.join(self.folder, "home")
        os.mkdir(home)
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("PULSE_SERVER", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR", "SDL_AUDIODRIVER",
                                   "STRUMVALEN_CODEBASE", "STRUMVALEN_DOCBASE", "QT_QPA_PLATFORM")}
        self.env.update(XDG_RUNTIME_DIR=self.folder, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_STATE_HOME=os.path.join(home, ".state"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(self.folder, "bus"),
                        DISPLAY=display, QT_QPA_PLATFORM="xcb")
        self.display = display
        self.program_folder = program
        self.server_processes = []

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        self.processes.stop_all()
        shutil.rmtree(self.folder, ignore_errors=True)

    def _start(self):
        self.processes.start("xvfb", ["Xvfb", self.display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                             self.env)
        wait_for("the X display", lambda: os.path.exists("/tmp/.X11-unix/X" + self.display[1:]), 10)
        self.processes.start("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                      "--address=" + self.env["DBUS_SESSION_BUS_ADDRESS"]], self.env)
        wait_for("the session bus", lambda: os.path.exists(os.path.join(self.folder, "bus")), 10)
        native = os.path.join(self.folder, "pulse", "native")
        if self.server == "pulseaudio":
            # A desktop's usual setup, with a null sink for the sound card.
            script = os.path.join(self.folder, "server.pa")
            with open(script, "w") as out:
                out.write("load-module module-native-protocol-unix\n"
                          "load-module module-null-sink sink_name=bench\n"
                          "load-module module-suspend-on-idle\n"
                          "set-default-sink bench\n")
            self.server_processes.append(self.processes.start(
                "pulseaudio", ["pulseaudio", "-n", "-F", script, "--daemonize=no", "--exit-idle-time=-1",
                               "--use-pid-file=no"], self.env))
            wait_for("PulseAudio", lambda: os.path.exists(native), 10)
        else:
            self.server_processes.append(self.processes.start("pipewire", ["pipewire"], self.env))
            wait_for("PipeWire", lambda: os.path.exists(os.path.join(self.folder, "pipewire-0")), 10)
            self.server_processes.append(self.processes.start("wireplumber", ["wireplumber"], self.env))
            self.server_processes.append(self.processes.start("pipewire-pulse", ["pipewire-pulse"], self.env))
            wait_for("pipewire-pulse", lambda: os.path.exists(native), 10)
            wait_for("WirePlumber", lambda: "WirePlumber" in self.run(["pw-cli", "ls", "Client"]), 10)
            self.run(["pactl", "load-module", "module-null-sink", "sink_name=bench"])
            self.run(["pactl", "set-default-sink", "bench"])
        wait_for("the null sink", lambda: "bench" in self.run(["pactl", "list", "short", "sinks"]), 10)
        sink = self.run(["pactl", "list", "short", "sinks"]).split("\n")[0].split("\t")
        self.rate = int(re.search(r"(\d+)Hz", sink[3]).group(1))
        self.pointer = Pointer(self.display)

    def run(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=10).stdout

    def playing_streams(self):
        return [line for line in self.run(["pactl", "list", "short", "sink-inputs"]).split("\n") if line.strip()]

    def server_cpu_each(self):
        return {os.path.basename(process.args[0]): cpu_seconds(process.pid) for process in self.server_processes}

    def start_program(self):
        folder = os.path.join(self.folder, "program")
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(self.program_folder, folder)
        process = self.processes.start("strumvalen", [os.path.join(folder, "strumvalen")], self.env, cwd=folder)
        # Nobody is logged on: the log-on dialog opens over the windows; Cancel goes on without a student.
        logon = wait_for("the log-on dialog", lambda: self.window("^Logon$"), 60)
        self.pointer.move(logon["X"] + logon["WIDTH"] / 2, logon["Y"] + logon["HEIGHT"] - 23)
        self.pointer.button(True)
        self.pointer.button(False)
        wait_for("the log-on dialog to close", lambda: not self.window("^Logon$"), 10)
        return process, self.window("^Strumvalen Guitar$")

    def window(self, title):
        """Where the shown window of `title` (a pattern) lies on the screen; None when none shows."""
        found = self.run(["xdotool", "search", "--onlyvisible", "--name", title]).split()
        if not found:
            return None
        geometry = dict(line.split("=", 1) for line in
                        self.run(["xdotool", "getwindowgeometry", "--shell", found[0]]).split() if "=" in line)
        if not all(key in geometry for key in ("X", "Y", "WIDTH", "HEIGHT")):
            return None  # it closed meanwhile
        return {key: int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT")}


def place_on_screen(window, spot):
    """A place of the fretboard at width 1000 on the screen: the photograph (1000 by 230, or smaller in
    proportion) fills the window below its menu bar."""
    scale = window["WIDTH"] / 1000.0
    top = window["Y"] + window["HEIGHT"] - round(window["WIDTH"] * 0.23)
    return window["X"] + spot[0] * scale, top + spot[1] * scale


def summary(values, unit, digits=1):
    values = [v for v in values if v is not None]
    if not values:
        return "no figure"
    text = "median %.*f %s, min %.*f, max %.*f, n=%d" % (digits, statistics.median(values), unit, digits,
                                                         min(values), digits, max(values), len(values))
    return text


def idle_and_parked(session, results, program, parked_at, park_spot):
    """The idle spell and the press after the pointer has rested 60 s; returns the recorder, running, and the
    press."""
    pointer = session.pointer
    # The idle close: the program's stream leaves the server.
    closed = None
    while time.monotonic() - parked_at < 40:
        if not session.playing_streams():
            closed = time.monotonic()
            break
        time.sleep(0.25)
    if closed is None:
        log("  the device did not close within 40 s of the pointer coming to rest")
        results["idle_program"].append(None)
        results["idle_server"].append(None)
    else:
        results["close_after_rest"].append(closed - parked_at)
        program_before, server_before = thread_cpu(program.pid), session.server_cpu_each()
        time.sleep(IDLE_SECONDS)
        program_after, server_after = thread_cpu(program.pid), session.server_cpu_each()
        ran = sum(seconds for _, seconds in program_after.values()) - sum(
            seconds for _, seconds in program_before.values())
        results["idle_program"].append(100.0 * ran / IDLE_SECONDS)
        results["idle_server"].append(100.0 * (sum(server_after.values()) - sum(server_before.values())) / IDLE_SECONDS)
        log("  idle: the sound server's processes: " + ", ".join(
            "%s %.1f ms" % (name, 1000 * (server_after[name] - server_before[name])) for name in server_after))
        log("  idle: the program's threads that ran: " + (busiest_threads(program_before, program_after) or "none"))
        if session.playing_streams():
            log("  a stream came back during the idle spell")

    # The parked press, recorded from the monitor.
    recorder = Recorder(session.processes, session.env, session.rate)
    time.sleep(max(2.0, parked_at + PARKED_SECONDS - time.monotonic()))
    device_was_closed = not session.playing_streams()
    presses = [("parked", park_spot, pointer.button(True), device_was_closed)]
    time.sleep(0.3)
    pointer.button(False)
    time.sleep(3.0)
    return recorder, presses


def one_run(session, args, results, run):
    spots = fretboard_spots()
    log("[%s run %d] starting the program" % (session.server, run))
    program, window = session.start_program()
    pointer = session.pointer
    park_spot = (2, 5)
    park = place_on_screen(window, spots[park_spot[0]][park_spot[1]])
    away = (1020, 764)  # a corner of the screen no window of the program covers
    pointer.move(*park)
    parked_at = time.monotonic()
    time.sleep(3.0)
    results["rss"].append(resident_mib(program.pid))
    libraries, names = sound_libraries(program.pid)
    results["rss_sound_libraries"].append(libraries)
    results["libraries"] = names

    if args.presses_only:
        recorder = Recorder(session.processes, session.env, session.rate)
        time.sleep(2.0)
        presses = []
    else:
        recorder, presses = idle_and_parked(session, results, program, parked_at, park_spot)

    # Entered: the pointer leaves, the device closes, the pointer comes onto a place and presses it.
    for i in range(args.entries):
        pointer.move(*away)
        left = time.monotonic()
        while session.playing_streams() and time.monotonic() - left < 20:
            time.sleep(0.25)
        time.sleep(0.5)
        device_was_closed = not session.playing_streams()
        spot = (i % 6, 3 + (2 * i) % 9)
        pointer.move(*place_on_screen(window, spots[spot[0]][spot[1]]))
        time.sleep(args.reach / 1000.0)
        presses.append(("entered", spot, pointer.button(True), device_was_closed))
        time.sleep(0.3)
        pointer.button(False)
        time.sleep(2.8)  # the note dies away

    # Open: the device stays open; each press follows the pointer's arrival on a new place.
    for i in range(args.presses):
        spot = ((i * 5) % 6, (i * 7) % 12)
        pointer.move(*place_on_screen(window, spots[spot[0]][spot[1]]))
        time.sleep(args.reach / 1000.0 + (i % 7) / 1000.0)  # the odd part keeps presses off the period
        presses.append(("open", spot, pointer.button(True), None))
        time.sleep(0.3)
        pointer.button(False)
        time.sleep(2.8)
    time.sleep(0.5)
    recorder.finish(session.processes)
    results["fragment_ms"].append(recorder.fragment_ms)
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        numpy.savez(os.path.join(args.keep, "%s-run%d.npz" % (session.server, run)), level=recorder.level,
                    mono=recorder.mono, stamps=numpy.array(recorder.stamps), rate=recorder.rate,
                    presses=numpy.array([pressed for _, _, pressed, _ in presses]))

    samples = os.path.join(session.folder, "program", "samples", "Melkin")
    for kind, spot, pressed, was_closed in presses:
        found = recorder.onset_after(pressed)
        if found is None:
            log("  %s press on string %d fret %d: no clean onset" % (kind, spot[0] + 1, spot[1]))
            results[kind].append(None)
            continue
        latency, frame = found
        results[kind].append(latency)
        gap = recorder.longest_gap(frame)
        results["gaps"].append(gap >= 1.0)
        start = None
        if was_closed is not None:
            results[kind + "_closed"].append(was_closed)
        if kind != "open":
            start = recorder.start_in_file(frame, os.path.join(samples, "S%d%d.au" % (
                spot[0] + 1, OPEN_STRINGS[spot[0]] + spot[1])))
            if start is not None:
                results[kind + "_start_ms"].append(start[0])
                results[kind + "_match"].append(start[1])
        log("  %s press on string %d fret %d: %.1f ms%s%s" % (
            kind, spot[0] + 1, spot[1], latency, "" if start is None else
            ", starting %.1f ms into its file (correlation %.3f)" % start,
            ", a gap of %.1f ms in its first 300 ms" % gap if gap >= 1.0 else ""))
    session.processes.stop(program)


def bench(server, args):
    results = {key: [] for key in ("rss", "rss_sound_libraries", "close_after_rest", "idle_program", "idle_server", "parked",
                                   "parked_closed", "parked_start_ms", "parked_match", "entered", "entered_closed",
                                   "entered_start_ms", "entered_match", "open", "fragment_ms", "gaps")}
    loads = []
    with Session(server, args.program, args.display or free_display()) as session:
        for run in range(1, args.runs + 1):
            loads.append(load_average())
            one_run(session, args, results, run)
            loads.append(load_average())
        print("== %s (null sink at %d Hz; the program's sound libraries: %s)" % (
            server, session.rate, " ".join(results.get("libraries", []))))
    print("  RSS 3 s after start-up:          %s" % summary(results["rss"], "MiB"))
    print("      of it the sound output's libraries and shared buffers: %s" % summary(results["rss_sound_libraries"], "MiB"))
    print("  idle close after the pointer rests: %s" % summary(results["close_after_rest"], "s"))
    print("  idle CPU over 30 s, program:     %s" % summary(results["idle_program"], "% of a core", 2))
    print("  idle CPU over 30 s, sound server: %s" % summary(results["idle_server"], "% of a core", 2))
    print("  press after the pointer entered (%d ms before): %s" % (args.reach, summary(results["entered"], "ms")))
    print("      device closed before the entry: %d of %d; note starts %s into its file (correlation %s)" % (
        sum(results["entered_closed"]), len(results["entered_closed"]), summary(results["entered_start_ms"], "ms"),
        summary(results["parked_match"] + results["entered_match"], "", 3)))
    print("  press with the device open:      %s" % summary(results["open"], "ms"))
    print("  press after 60 s parked:         %s" % summary(results["parked"], "ms"))
    print("      device closed before the press: %d of %d; note starts %s into its file" % (
        sum(results["parked_closed"]), len(results["parked_closed"]), summary(results["parked_start_ms"], "ms")))
    print("  notes with a gap of silence (an xrun) in their first 300 ms: %d of %d" % (
        sum(results["gaps"]), len(results["gaps"])))
    print("  recorder fragment: %s; load average during the runs: %s" % (
        summary(results["fragment_ms"], "ms", 2), summary(loads, "", 2)))
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--server", choices=["pulseaudio", "pipewire", "both"], default="both")
    parser.add_argument("--runs", type=int, default=3, help="program starts per server")
    parser.add_argument("--entries", type=int, default=3, help="entered presses per run")
    parser.add_argument("--presses", type=int, default=8, help="presses with the device open per run")
    parser.add_argument("--reach", type=int, default=150, help="ms from the pointer's arrival to the press")
    parser.add_argument("--program", default=os.path.join(REPO, "build-bench", "program"),
                        help="the built program folder (copied for each run)")
    parser.add_argument("--presses-only", action="store_true",
                        help="leave out the idle spell and the parked press (about 90 s per run)")
    parser.add_argument("--keep", help="a folder to keep each run's recording in (.npz), to look at later")
    parser.add_argument("--display", help="X display to start (default: the first free from :90)")
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.program, "strumvalen")):
        sys.exit("no program at %s: build it first (see the README's benchmarks)" % args.program)
    for server in (["pulseaudio", "pipewire"] if args.server == "both" else [args.server]):
        bench(server, args)


if __name__ == "__main__":
    main()
