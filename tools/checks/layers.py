#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it does not build on.

Usage: layers.py [SRC_DIR]   (default: the src/ folder beside tools/)

The program's libraries and sub-libraries, lowest first, and what each one builds on directly (a library may
include its own headers and those of every library it builds on, directly or through another). This table is the
one statement of the order: the README's layout table and the link targets in src/ follow it.

    theory                 nothing (no Qt)
    catalogue              nothing (the table of modes and quizzes, on Qt Core's strings)
    global                 nothing (global/sound/, the sound engine, is part of it)
    instruments/glyphs     global
    instruments/common     theory, global, instruments/glyphs   (what both instruments share)
    instruments/fretboard  instruments/common
    instruments/staff      instruments/common                   (the two instruments never include each other)
    store                  catalogue                            (the profile store, on Qt Core)
    session                store, theory                        (the student's session, on Qt Core)
    modes/quizRules        theory                               (the quiz rules: plain values, no instruments)
    modes                  instruments/fretboard, instruments/staff, session, modes/quizRules
    dialogs                modes, session
    app                    dialogs                              (the controller and the entry point)

A folder belongs to the deepest library whose folder holds it. Every source file must lie in a library, so a new
folder is either inside one or added to LIBRARIES here and to the README's table.
"""
import os
import re
import sys

LIBRARIES = {
    "theory": [],
    "catalogue": [],
    "global": [],
    "instruments/glyphs": ["global"],
    "instruments/common": ["theory", "global", "instruments/glyphs"],
    "instruments/fretboard": ["instruments/common"],
    "instruments/staff": ["instruments/common"],
    "store": ["catalogue"],
    "session": ["store", "theory"],
    "modes/quizRules": ["theory"],
    "modes": ["instruments/fretboard", "instruments/staff", "session", "modes/quizRules"],
    "dialogs": ["modes", "session"],
    "app": ["dialogs"],
}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def library_of(relative_path):
    """The library whose folder holds the path (the deepest one), or None for a folder no library claims."""
    folder = os.path.dirname(relative_path)
    claims = [library for library in LIBRARIES if folder == library or folder.startswith(library + "/")]
    return max(claims, key=len, default=None)


def reachable(library):
    """The library itself and every library it builds on."""
    seen = {library}
    stack = [library]
    while stack:
        for lower in LIBRARIES[stack.pop()]:
            if lower not in seen:
                seen.add(lower)
                stack.append(lower)
    return seen


def problems_of(src_dir, relative):
    """What is wrong with the includes of one source file."""
    own = library_of(relative)
    if own is None:
        return [f"{relative}: lies in no library; add its folder to LIBRARIES in {sys.argv[0]}"]
    allowed = reachable(own)
    problems = []
    with open(os.path.join(src_dir, relative), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match or not os.path.isfile(os.path.join(src_dir, match.group(1))):
                continue  # a system or third-party header
            target = library_of(match.group(1))
            if target not in allowed:
                problems.append(f"{relative}:{number}: includes {match.group(1)} of library '{target}', "
                                f"which library '{own}' does not build on")
    return problems


def check(src_dir):
    problems = []
    for root, _, files in os.walk(src_dir):
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                problems += problems_of(src_dir, os.path.relpath(os.path.join(root, name), src_dir))
    return problems


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    src_dir = sys.argv[1] if len(sys.argv) > 1 else default
    if not os.path.isdir(src_dir):
        print(f"layers.py: no folder {src_dir}", file=sys.stderr)
        return 2
    problems = check(src_dir)
    for problem in problems:
        print(problem)
    if problems:
        print(f"layers.py: {len(problems)} include(s) against the library order (see the top of this script)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
