#!/usr/bin/env python3
"""The layering check on a copy of the real source tree: it passes as the tree stands, and each forbidden include
planted in a real file (upward, or sideways between libraries of one level) makes it fail, naming that file."""
import os
import shutil
import subprocess
import sys
import tempfile

CHECK, SRC = sys.argv[1], sys.argv[2]

# (what the plant shows, the file it goes into, the header it includes)
PLANTS = [
    ("the quiz rules reach up to the staff window", "modes/quizRules/QuizRun.h", "instruments/staff/SheetMusic.h"),
    ("the quiz rules reach up to the controller", "modes/quizRules/QuizRun.h", "app/StrumvalenMain.h"),
    ("the quiz rules pin notes to an instrument", "modes/quizRules/QuestionPool.h", "instruments/common/NoteOcc.h"),
    ("the quiz rules reach up to the modes", "modes/quizRules/QuizRun.h", "modes/Mode.h"),
    ("one instrument includes the other", "instruments/fretboard/VirtualGuitar.h", "instruments/staff/SheetMusic.h"),
    ("the session reaches up to the modes", "session/StudentSession.h", "modes/Mode.h"),
    ("a dialog reaches up to the controller", "dialogs/SelectName.cpp", "app/StrumvalenMain.h"),
    ("the store reaches up to the session", "store/ProfileStore.h", "session/StudentSession.h"),
]


def run_check(tree):
    result = subprocess.run([sys.executable, CHECK, tree], capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        tree = os.path.join(scratch, "src")
        shutil.copytree(SRC, tree)
        code, output = run_check(tree)
        if code != 0:
            print(f"FAILED: the tree as it stands does not pass:\n{output}")
            failures += 1
        for what, file, header in PLANTS:
            path = os.path.join(tree, file)
            with open(path, encoding="utf-8") as source:
                original = source.read()
            with open(path, "w", encoding="utf-8") as planted:
                planted.write(original + f'#include "{header}"\n')
            code, output = run_check(tree)
            if code == 0 or file not in output:
                print(f"FAILED: {what}: exit {code}, expected a failure naming {file}\n{output}")
                failures += 1
            with open(path, "w", encoding="utf-8") as restored:
                restored.write(original)
    if failures:
        sys.exit(1)
    print(f"the tree passes; all {len(PLANTS)} planted includes are caught")


if __name__ == "__main__":
    main()
