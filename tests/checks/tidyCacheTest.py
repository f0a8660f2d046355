#!/usr/bin/env python3
"""The clang-tidy runner's stored results, on a one-file project: what makes a passing file be checked again, and
that a file with findings fails every run.

Usage: tidyCacheTest.py TIDY_PY CLANG_TIDY CLANG
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

TIDY_PY, CLANG_TIDY, CLANG = sys.argv[1:4]

# A check that flags a macro definition even when nothing uses it, so the finding is absent from the preprocessed
# text: only the files' own bytes show it. The source's branches that repeat each other pass until a check that
# flags them is turned on.
FLAGGED_MACRO = "#define TWICE(x) x * 2\n"
CONFIG = "Checks: '-*,bugprone-macro-parentheses'\nWarningsAsErrors: '*'\nHeaderFilterRegex: '.*'\n"
PROJECT = {
    ".clang-tidy": CONFIG,
    "src/a.cpp": '#include "a.h"\n#ifdef STRICT\n' + FLAGGED_MACRO + "#endif\nint twice(int x) { return x * 2; }\n"
                 "int one(int x) { if (x > 0) { return 1; } else { return 1; } }\n",
    "second/a.h": "int twice(int x);\n",
}
COMMAND = "c++ -std=c++17 -Ifirst -Isecond -c src/a.cpp -o a.o"


def append(path, text):
    return lambda root: open(os.path.join(root, path), "a").write(text)


def write(path, text):
    def change(root):
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        open(os.path.join(root, path), "w").write(text)
    return change


def compile_command(command):
    return lambda root: write_database(root, command)


# (what changes after a passing run, the change, whether the next run passes). Every change makes the file be
# checked again; one that adds a finding fails that run and the one after it.
CASES = [
    ("a comment in the source", append("src/a.cpp", "// a note\n"), True),
    ("an unused flagged macro in the source", append("src/a.cpp", FLAGGED_MACRO), False),
    ("an unused flagged macro in a header", append("second/a.h", FLAGGED_MACRO), False),
    ("a header that now shadows the one included", write("first/a.h", FLAGGED_MACRO), False),
    ("a compile flag that reaches the flagged macro", compile_command(COMMAND + " -DSTRICT"), False),
    ("a check turned on in the configuration", write(".clang-tidy", CONFIG.replace("parentheses'", "parentheses,"
                                                                                 "bugprone-branch-clone'")), False),
]


def write_database(root, command):
    with open(os.path.join(root, "compile_commands.json"), "w") as database:
        json.dump([{"directory": root, "command": command, "file": "src/a.cpp"}], database)


def make_project(root):
    for path, text in PROJECT.items():
        write(path, text)(root)
    write_database(root, COMMAND)


def tidy(root, environment=None, tidy_binary=CLANG_TIDY):
    """(passed, number of files checked rather than replayed, output)."""
    result = subprocess.run([sys.executable, TIDY_PY, "--clang-tidy", tidy_binary, "--clang", CLANG, "-p", root,
                             "--cache", os.path.join(root, "cache"), "-extra-arg=-Wno-error", r"/src/.*\.cpp$"],
                            capture_output=True, text=True, env={**os.environ, **(environment or {})})
    summary = re.search(r"tidy: 1 files, (\d+) checked", result.stdout)
    return result.returncode == 0, int(summary.group(1)) if summary else None, result.stdout + result.stderr


def expect(failures, what, outcome, passed, checked):
    if outcome[:2] != (passed, checked):
        failures.append(f"{what}: passed={outcome[0]} checked={outcome[1]}, expected passed={passed} "
                        f"checked={checked}\n{outcome[2]}")


def run_case(failures, what, change, passes):
    with tempfile.TemporaryDirectory() as root:
        make_project(root)
        expect(failures, what + ": first run", tidy(root), True, 1)
        expect(failures, what + ": nothing changed", tidy(root), True, 0)
        change(root)
        expect(failures, what, tidy(root), passes, 1)
        # A pass is stored and replayed; findings are never stored, so they fail again.
        expect(failures, what + ": run again", tidy(root), passes, 0 if passes else 1)


# clang-tidy that, the first time it checks a file, first removes the source's finding, as an edit made while the
# run is on its way would.
EDITING_TIDY = """#!{python}
import os, sys
marker = sys.argv[0] + ".edited"
if "--version" not in sys.argv and not os.path.exists(marker):
    open(marker, "w").close()
    open({source!r}, "w").write({clean!r})
os.execv({tidy!r}, [{tidy!r}] + sys.argv[1:])
"""


def run_with_edit_during_check(failures):
    """A pass seen after the source changed under the check belongs to the new source, not to the one keyed."""
    with tempfile.TemporaryDirectory() as root:
        make_project(root)
        source = os.path.join(root, "src/a.cpp")
        clean = open(source).read()
        append("src/a.cpp", FLAGGED_MACRO)(root)
        flagged = open(source).read()
        editing_tidy = os.path.join(root, "editing-tidy")
        write("editing-tidy", EDITING_TIDY.format(python=sys.executable, source=source, clean=clean,
                                                  tidy=shutil.which(CLANG_TIDY)))(root)
        os.chmod(editing_tidy, 0o755)
        expect(failures, "edited during the check", tidy(root, tidy_binary=editing_tidy), True, 1)
        write("src/a.cpp", flagged)(root)
        expect(failures, "edited during the check: the flagged source again", tidy(root, tidy_binary=editing_tidy),
               False, 1)


def run_without_cache(failures):
    with tempfile.TemporaryDirectory() as root:
        make_project(root)
        tidy(root)
        expect(failures, "STRUMVALEN_NO_CACHE=1", tidy(root, {"STRUMVALEN_NO_CACHE": "1"}), True, 1)


failures = []
for what, change, passes in CASES:
    run_case(failures, what, change, passes)
run_with_edit_during_check(failures)
run_without_cache(failures)
for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
