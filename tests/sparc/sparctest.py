#!/usr/bin/env python3
"""Every program of tests/corpus and of tests/run/sparc, compiled for
sparc/sun and sparc/solaris, plain, with -g (stabs) and with -p
(profiling prologues), must assemble with GNU as (tov -c) without a
message.

usage: sparctest.py BUILDDIR

In 32-bit mode GNU as warns about "set" with a negative number (frame
sizes and offsets, negative constants) but encodes it right, as the run
tests show; any other message is a failure.

A missing tool skips the test (status 77), except under CI=true, where it
fails.
"""
import glob
import os
import re
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(TOP, "tests", "run"))
from runlib import missing, run, tov  # noqa: E402

ROWS = ("sparc/sun", "sparc/solaris")
BENIGN = re.compile(r"Assembler messages:$|Warning: set: number not in "
                    r"0\.\.4294967295 range$")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    if not shutil.which("sparc64-linux-gnu-as"):
        missing("sparc64-linux-gnu-as (package binutils-sparc64-linux-gnu)")
    corpus = os.path.join(TOP, "tests", "corpus")

    def widechars(source):
        # The corpus is written for the compiler's default wide character
        # type, unsigned short, not the C library's 4-byte wchar_t.
        return (["-wchar_t=unsigned_short"]
                if os.path.dirname(source) == corpus else [])

    sources = sorted(glob.glob(os.path.join(TOP, "tests", "corpus", "*.c")) +
                     glob.glob(os.path.join(TOP, "tests", "run", "sparc",
                                            "*.c")))
    fails = 0
    with tempfile.TemporaryDirectory() as tmp:
        for source in sources:
            for row in ROWS:
                for flags in ([], ["-g"], ["-p"]):
                    obj = os.path.join(tmp, "out.o")
                    r = run([tov(build), "-target=" + row] + flags +
                            widechars(source) + ["-c", source, "-o", obj])
                    err = r.stderr.decode(errors="replace")
                    msgs = [l for l in err.splitlines()
                            if not BENIGN.search(l)]
                    if r.returncode != 0 or msgs or not os.path.exists(obj):
                        fails += 1
                        print("%s %s %s: %s" % (os.path.basename(source), row,
                                                " ".join(flags), err))
    print("%d programs, %d failures" % (len(sources), fails))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
