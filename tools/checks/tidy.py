#!/usr/bin/env python3
"""clang-tidy over the sources of a compile database, in parallel, reusing the passing results of earlier runs.

Usage: tidy.py --clang-tidy BIN -p BUILD_DIR [-j N] [--clang BIN --cache DIR] [-extra-arg=ARG ...] REGEX...

As run-clang-tidy does: every file of BUILD_DIR/compile_commands.json whose path matches one of the regular
expressions is checked by `BIN -extra-arg=ARG... -p=BUILD_DIR -quiet FILE`, N at a time, and the run fails when any
of them fails.

With --cache (and --clang, the clang of the same version), a file that passed is not checked again while nothing
the check reads has changed. The result is stored under a hash of:
  - the clang-tidy binary (its version, size and time) and the exact command that checks the file;
  - every .clang-tidy in the file's folder and the folders above it, which is where clang-tidy finds its
    configuration;
  - for each compile command of the file in the database: the command, the translation unit as clang preprocesses
    it with that command plus the extra arguments (clang -E: what every include resolved to, the macros expanded),
    and the bytes of every file the preprocessor read. The bytes cover what the expanded text leaves out and a check
    still reads: comments (NOLINT), macro definitions, the spelling of the code.
Only passing results are stored, so a file with findings is checked, and fails the run, every time; and only when
the key is the same after the check as before it, so a file edited during the run is checked again next time. The
environment variable STRUMVALEN_NO_CACHE=1 turns the cache off. Standard library only.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading

# Part of every key: a change to how keys are made or results stored makes the old entries unreachable.
KEY_FORMAT = b"strumvalen tidy cache 1"
# Bound on the number of stored results (a few hundred bytes each): about thirty generations of every source
# file. Beyond it the least recently used go.
MAX_ENTRIES = 4000
# clang-tidy's count of the warnings it did not show (from headers outside the filter, from checks that are off):
# noise on a passing file, left out of what is printed.
GENERATED_LINE = re.compile(r"^\d+ warnings? generated\.\n?", re.MULTILINE)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--clang-tidy", required=True, help="the clang-tidy binary")
    parser.add_argument("--clang", help="clang++ of the same version, which preprocesses for the cache keys")
    parser.add_argument("-p", dest="build_dir", required=True, help="folder of compile_commands.json")
    parser.add_argument("-j", dest="jobs", type=int, default=os.cpu_count() or 1, help="checks run at once")
    parser.add_argument("--cache", help="folder of the stored results (none: every file is checked)")
    parser.add_argument("-extra-arg", dest="extra_args", action="append", default=[],
                        help="argument added to each compile command, as clang-tidy's -extra-arg")
    parser.add_argument("patterns", nargs="+", help="regular expressions; the files whose path matches are checked")
    return parser.parse_args()


def tool_identity(binary):
    """The binary's version and file details: a rebuilt or upgraded tool may judge differently."""
    path = os.path.realpath(shutil.which(binary) or binary)
    info = os.stat(path)
    version = subprocess.run([binary, "--version"], capture_output=True, check=True).stdout
    return f"{path} {info.st_size} {info.st_mtime_ns}\n".encode() + version


def selected_files(build_dir, patterns):
    """{source path: [its compile commands]} for the sources matching a pattern, in the database's order.

    clang-tidy checks a file once under each of its compile commands, so all of them belong to its key.
    """
    with open(os.path.join(build_dir, "compile_commands.json")) as database:
        entries = json.load(database)
    matcher = re.compile("|".join(patterns))
    files = {}
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if matcher.search(path):
            files.setdefault(path, []).append(entry)
    return files


def command_of(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


# Options of a compile command that name an output; the preprocessing run names its own.
OUTPUT_OPTIONS = {"-o", "-MF", "-MT", "-MQ"}
OUTPUT_FLAGS = {"-c", "-MD", "-MMD"}


def preprocess_command(clang, entry, extra_args, depfile):
    """The entry's compile command as clang preprocessing to stdout, writing the files it read to depfile."""
    arguments = command_of(entry)[1:]
    kept = []
    skip_next = False
    for argument in arguments:
        if skip_next:
            skip_next = False
        elif argument in OUTPUT_OPTIONS:
            skip_next = True
        elif argument not in OUTPUT_FLAGS and not any(argument.startswith(option) and argument != option
                                                      for option in OUTPUT_OPTIONS):
            kept.append(argument)
    return [clang] + kept + extra_args + ["-E", "-o", "-", "-MD", "-MF", depfile]


def read_depfile(text, directory):
    """The files a make-style dependency file lists after its target, as absolute paths."""
    _, _, prerequisites = text.replace("\\\n", " ").partition(": ")
    paths = [name.replace("\\ ", " ") for name in re.findall(r"(?:\\ |\S)+", prerequisites)]
    return [os.path.normpath(os.path.join(directory, path)) for path in paths]


class FileDigests:
    """The hash of each file's bytes, read once while the file's time and size stay the same: the Qt and standard
    headers are shared by every source, and a file edited during the run is read again."""

    def __init__(self):
        self._digests = {}
        self._lock = threading.Lock()

    def of(self, path):
        info = os.stat(path)
        version = (path, info.st_mtime_ns, info.st_size)
        with self._lock:
            known = self._digests.get(version)
        if known is None:
            with open(path, "rb") as source:
                known = hashlib.sha256(source.read()).digest()
            with self._lock:
                self._digests[version] = known
        return known


class KeyHash:
    """A sha256 over labelled fields; each field is length-prefixed so that no two field lists hash alike."""

    def __init__(self):
        self._hash = hashlib.sha256(KEY_FORMAT)

    def add(self, label, data):
        if isinstance(data, str):
            data = data.encode()
        self._hash.update(f"\n{label} {len(data)}\n".encode())
        self._hash.update(data)

    def hexdigest(self):
        return self._hash.hexdigest()


def add_configuration(key, path):
    """Every .clang-tidy from the file's folder up to the root: clang-tidy takes the nearest, which may inherit."""
    folder = os.path.dirname(path)
    while True:
        config = os.path.join(folder, ".clang-tidy")
        if os.path.isfile(config):
            with open(config, "rb") as text:
                key.add("config " + config, text.read())
        parent = os.path.dirname(folder)
        if parent == folder:
            return
        folder = parent


def add_translation_unit(key, clang, entry, extra_args, digests):
    """The compile command, the preprocessed unit and the bytes of every file it read. False when clang fails."""
    key.add("directory", entry["directory"])
    key.add("command", json.dumps(command_of(entry)))
    handle, depfile = tempfile.mkstemp(suffix=".d")
    os.close(handle)
    try:
        result = subprocess.run(preprocess_command(clang, entry, extra_args, depfile), cwd=entry["directory"],
                                capture_output=True)
        if result.returncode != 0:
            return False
        key.add("preprocessed", hashlib.sha256(result.stdout).digest())
        with open(depfile) as dependencies:
            for path in read_depfile(dependencies.read(), entry["directory"]):
                key.add("read " + path, digests.of(path))
        return True
    except OSError:
        return False
    finally:
        os.unlink(depfile)


class ResultCache:
    """Passing results in DIR/<first two hex digits>/<key>.json; a hit refreshes the entry's time for pruning."""

    def __init__(self, folder):
        self.folder = folder
        self._warned = False

    def _path(self, key):
        return os.path.join(self.folder, key[:2], key + ".json")

    def load(self, key):
        try:
            with open(self._path(key)) as entry:
                output = json.load(entry)["output"]
            os.utime(self._path(key))
            return output
        except (OSError, ValueError, KeyError):
            return None

    def store(self, key, path, output):
        """Written aside and renamed, so a concurrent run never reads half an entry."""
        target = self._path(key)
        try:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            handle, temporary = tempfile.mkstemp(dir=os.path.dirname(target), suffix=".tmp")
            with os.fdopen(handle, "w") as entry:
                json.dump({"file": path, "output": output}, entry)
            os.replace(temporary, target)
        except OSError as error:
            if not self._warned:
                self._warned = True
                print(f"tidy: cannot store results in {self.folder}: {error}", file=sys.stderr)

    def prune(self, keep=MAX_ENTRIES):
        """Drops the least recently used entries beyond `keep`."""
        entries = []
        for root, _, names in os.walk(self.folder):
            for name in names:
                path = os.path.join(root, name)
                try:
                    entries.append((os.stat(path).st_mtime_ns, path))
                except OSError:
                    pass
        entries.sort()
        for _, path in entries[:max(0, len(entries) - keep)]:
            try:
                os.unlink(path)
            except OSError:
                pass


class Checker:
    """Checks one file, or replays its stored passing result."""

    def __init__(self, args, cache):
        self.args = args
        self.cache = cache
        self.digests = FileDigests()
        self.tidy_identity = tool_identity(args.clang_tidy)
        self.clang_identity = tool_identity(args.clang) if cache else b""

    def invocation(self, path):
        """The same command run-clang-tidy gives each file."""
        extra = [f"-extra-arg={argument}" for argument in self.args.extra_args]
        return [self.args.clang_tidy] + extra + [f"-p={self.args.build_dir}", "-quiet", path]

    def key(self, path, entries):
        """The file's cache key, or None when it cannot be made (then the file is simply checked)."""
        key = KeyHash()
        key.add("clang-tidy", self.tidy_identity)
        key.add("clang", self.clang_identity)
        key.add("invocation", json.dumps(self.invocation(path)))
        add_configuration(key, path)
        for entry in entries:
            if not add_translation_unit(key, self.args.clang, entry, self.args.extra_args, self.digests):
                return None
        return key.hexdigest()

    def check(self, path, entries):
        """(path, passed, output, reused)."""
        key = self.key(path, entries) if self.cache else None
        if key:
            output = self.cache.load(key)
            if output is not None:
                return path, True, output, True
        result = subprocess.run(self.invocation(path), capture_output=True, text=True, errors="replace")
        output = result.stdout + GENERATED_LINE.sub("", result.stderr)
        if result.returncode < 0:
            output += f"{path}: clang-tidy ended by signal {-result.returncode}\n"
        passed = result.returncode == 0
        # Stored only when nothing changed while clang-tidy ran: the result must belong to the key's sources.
        if passed and key and self.key(path, entries) == key:
            self.cache.store(key, path, output)
        return path, passed, output, False


def open_cache(args):
    if not args.cache or not args.clang or os.environ.get("STRUMVALEN_NO_CACHE", "") not in ("", "0"):
        return None
    return ResultCache(args.cache)


def report(checker, path, passed, output, was_reused):
    """A failing file names its command, as run-clang-tidy does; a file checked now is named, so a long first run
    shows its progress; a stored result is replayed only when it printed something."""
    if not passed:
        print(" ".join(shlex.quote(part) for part in checker.invocation(path)))
    elif not was_reused:
        print(f"tidy: passed {path}")
    if output.strip():
        print(output, end="" if output.endswith("\n") else "\n")
    sys.stdout.flush()


def main():
    args = parse_arguments()
    cache = open_cache(args)
    try:
        checker = Checker(args, cache)
    except (OSError, subprocess.CalledProcessError) as error:
        print(f"tidy: unable to run clang-tidy or clang: {error}", file=sys.stderr)
        return 1
    files = selected_files(args.build_dir, args.patterns)
    failed, reused = [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        checks = [pool.submit(checker.check, path, entries) for path, entries in files.items()]
        for done in concurrent.futures.as_completed(checks):
            path, passed, output, was_reused = done.result()
            reused += was_reused
            if not passed:
                failed.append(path)
            report(checker, path, passed, output, was_reused)
    if cache:
        cache.prune()
    where = f" (stored results: {args.cache})" if cache else " (no stored results)"
    print(f"tidy: {len(files)} files, {len(files) - reused} checked, {reused} unchanged since they passed, "
          f"{len(failed)} failed{where}")
    for path in sorted(failed):
        print(f"tidy: failed: {path}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
