#!/usr/bin/env python3
"""Line marks: follows the output the way the compiler's input layer does
and checks that every marker token lands on its line.

usage: check.py PREPROCESSOR DIR

A marker mN belongs on line N of main.c, hN on line N of lm.h, gN on line
N of lmg.h (a guarded header, read once however often it is included);
the line after a row that spans lines must carry its true number again.
"""
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "lib"))
import pptokens  # noqa: E402

FILES = {"m": "main.c", "h": "./lm.h", "g": "./lmg.h"}
MARKER = re.compile(r"^([mhg])(\d+)$")
EXPECTED_MARKERS = 36


def main():
    pp, d = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    proc = subprocess.run([pp, "main.c"], cwd=d, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, universal_newlines=True)
    faults = []
    if proc.returncode or proc.stderr:
        faults.append("status %d, stderr: %s" % (proc.returncode,
                                                  proc.stderr))
    seen = 0
    for name, line, tok in pptokens.positioned(proc.stdout, "main.c"):
        m = MARKER.match(tok)
        if not m:
            continue
        seen += 1
        want = (FILES[m.group(1)], int(m.group(2)))
        if (name, line) != want:
            faults.append("%s placed at %s:%d, belongs at %s:%d"
                          % (tok, name, line, want[0], want[1]))
    if seen != EXPECTED_MARKERS:
        faults.append("%d markers written, expected %d"
                      % (seen, EXPECTED_MARKERS))
    for f in faults:
        print("FAIL " + f)
    print("%d markers checked" % seen)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
