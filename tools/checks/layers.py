#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it does not build on.

Usage: layers.py [SRC_DIR]   (default: the src/ folder beside tools/)

The program's layers, lowest first, and what each one builds on directly (a layer may include its own headers
and those of every layer it builds on, directly or through another):

    musicTheory          nothing (no Qt)
    global               nothing (the sound engine is global/sound/)
    gifFont              global
    noteZone             musicTheory, global, gifFont  (the zone types both instruments share)
    noteZone/fretboard   noteZone
    noteZone/staff       noteZone                      (the fretboard and the staff never include each other)
    admin                nothing (the profile store, on QtCore alone)
    operationModes       noteZone/fretboard, noteZone/staff, admin
    admin/dialogs        operationModes                (the dialogs about students call the controller)
    top                  admin/dialogs                 (MainClass and main.cpp, directly in src/)

A folder below a layer's folder belongs to that layer unless it is a layer of its own. Every file must lie in a
layer, so a new folder is either inside one or added to LAYERS here and to the README's table.
"""
import os
import re
import sys

LAYERS = {
    "musicTheory": [],
    "global": [],
    "gifFont": ["global"],
    "noteZone": ["musicTheory", "global", "gifFont"],
    "noteZone/fretboard": ["noteZone"],
    "noteZone/staff": ["noteZone"],
    "admin": [],
    "operationModes": ["noteZone/fretboard", "noteZone/staff", "admin"],
    "admin/dialogs": ["operationModes"],
    "": ["admin/dialogs"],
}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def layer_of(relative_path):
    """The layer whose folder holds the path (the deepest one), or None for a folder no layer claims."""
    folder = os.path.dirname(relative_path)
    if folder == "":
        return ""
    claims = [layer for layer in LAYERS if layer and (folder == layer or folder.startswith(layer + "/"))]
    return max(claims, key=len, default=None)


def reachable(layer):
    """The layer itself and every layer it builds on."""
    seen = {layer}
    stack = [layer]
    while stack:
        for lower in LAYERS[stack.pop()]:
            if lower not in seen:
                seen.add(lower)
                stack.append(lower)
    return seen


def check(src_dir):
    problems = []
    for root, _, files in os.walk(src_dir):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            relative = os.path.relpath(path, src_dir)
            own = layer_of(relative)
            if own is None:
                problems.append(f"{relative}: lies in no layer; add its folder to LAYERS in {sys.argv[0]}")
                continue
            allowed = reachable(own)
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match or not os.path.isfile(os.path.join(src_dir, match.group(1))):
                        continue  # a system or third-party header
                    target = layer_of(match.group(1))
                    if target not in allowed:
                        problems.append(f"{relative}:{number}: includes {match.group(1)} of layer "
                                        f"'{target or 'top'}', which layer '{own or 'top'}' does not build on")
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
        print(f"layers.py: {len(problems)} include(s) against the layer order (see the top of this script)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
