#!/usr/bin/env python3
"""The layering check, run on small source trees: what it lets through and what it stops."""
import os
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]

# (what the case shows, files of the tree with their includes, whether the check passes)
CASES = [
    ("own layer, a lower layer, a system header", {
        "instruments/staff/SheetMusic.h": ['"instruments/common/NoteZone.h"', '"theory/Note.h"', "<QString>"],
        "instruments/common/NoteZone.h": [], "theory/Note.h": []}, True),
    ("a lower layer reached through another", {
        "modes/Mode.cpp": ['"global/AppClass.h"'], "global/AppClass.h": []}, True),
    ("the top reaches everything", {
        "app/MainClass.cpp": ['"dialogs/UserDialogs.h"', '"theory/Note.h"'],
        "dialogs/UserDialogs.h": [], "theory/Note.h": []}, True),
    ("a sound file is global", {
        "global/sound/Mixer.cpp": ['"global/AppClass.h"'], "global/AppClass.h": []}, True),
    ("an instrument includes the controller's header", {
        "instruments/fretboard/GuitarFrame.cpp": ['"modes/CommandLabels.h"'],
        "modes/CommandLabels.h": []}, False),
    ("one instrument includes the other", {
        "instruments/staff/SheetLabels.h": ['"instruments/fretboard/FretboardLabels.h"'],
        "instruments/fretboard/FretboardLabels.h": []}, False),
    ("the shared zone types include an instrument", {
        "instruments/common/NoteZone.cpp": ['"instruments/staff/ImageButton.h"'], "instruments/staff/ImageButton.h": []}, False),
    ("the modes include the dialogs above them", {
        "modes/Mode.cpp": ['"dialogs/UserDialogs.h"'], "dialogs/UserDialogs.h": []}, False),
    ("the profile store includes the controller", {
        "store/ProfileStore.cpp": ['"app/StrumvalenMain.h"'], "app/StrumvalenMain.h": []}, False),
    ("the theory reaches for Qt's side of the program", {
        "theory/Note.cpp": ['"global/AppClass.h"'], "global/AppClass.h": []}, False),
    ("a layer includes the entry point", {
        "global/AppClass.cpp": ['"app/MainClass.h"'], "app/MainClass.h": []}, False),
    ("a folder no layer claims", {"widgets/Thing.cpp": []}, False),
]


def run_case(files):
    with tempfile.TemporaryDirectory() as src:
        for path, includes in files.items():
            os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(src, path), "w") as out:
                out.writelines(f"#include {include}\n" for include in includes)
        result = subprocess.run([sys.executable, CHECK, src], capture_output=True, text=True)
        return result.returncode, result.stdout


failures = 0
for what, files, passes in CASES:
    code, output = run_case(files)
    if (code == 0) != passes or (not passes and not output.strip()):
        failures += 1
        print(f"FAILED: {what}: exit {code}, expected {'a pass' if passes else 'a failure with a message'}\n{output}")
if failures:
    sys.exit(1)
print(f"all {len(CASES)} trees judged as expected")
