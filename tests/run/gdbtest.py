#!/usr/bin/env python3
"""The debugger reads the stabs output of x86/linux.

gdb/break.c is compiled with -g, assembled and linked; gdb -batch breaks on
the line marked BREAK and must stop there, in the function around it, and
the program must then run to its end.

usage: gdbtest.py BUILDDIR

A missing tool skips (status 77), except under CI=true, where it fails.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
import runlib  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    build = os.path.abspath(sys.argv[1])
    source = os.path.join(HERE, "gdb", "break.c")
    with open(source) as f:
        line = next(i for i, text in enumerate(f, 1) if "BREAK" in text)
    with tempfile.TemporaryDirectory() as tmp:
        runlib.have_tools("x86linux", tmp, build)
        if not shutil.which("gdb"):
            runlib.missing("gdb")
        prog = os.path.join(tmp, "break")
        err = runlib.build_ours(build, "x86linux", source, prog, ["-g"])
        if err:
            print(err)
            return 1
        r = subprocess.run(
            ["gdb", "-batch", "-nx", "-ex", "break break.c:%d" % line,
             "-ex", "run", "-ex", "continue", prog],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60,
            universal_newlines=True)
        out = r.stdout
        want = ["Breakpoint 1 at", "file %s, line %d." % (source, line),
                "Breakpoint 1, scale (", "%d\t  k = k + 1;" % line, "43\n",
                "exited normally"]
        missing = [w for w in want if w not in out]
        if missing:
            print("gdb output lacks %r:\n%s" % (missing, out))
            return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
