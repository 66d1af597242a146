#!/usr/bin/env python3
"""Run tests of the x86/linux target.

Each NAME.c here is compiled twice: by gcc -m32 (the oracle) and by this
project (scripts/cc -target=x86/linux, then as --32 and gcc -m32 to link).
Both programs run; their standard output and exit status must agree.  With
--debug the project's compiler also gets -g: the stabs directives must
assemble and the program must behave the same.  With --profile it gets -p
and the program is linked with gcc's -pg, so the prologues call mcount.

usage: runtest.py BUILDDIR [--debug | --profile] [NAME.c ...]

A missing tool (gcc with 32-bit support, as) skips the test with status
77, except under CI=true, where it fails.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import runlib  # noqa: E402
from runlib import missing  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def have_tools(tmp):
    for tool in ("gcc", "as"):
        if not shutil.which(tool):
            missing(tool)
    probe = os.path.join(tmp, "probe.c")
    with open(probe, "w") as f:
        f.write("int main(void) { return 0; }\n")
    r = subprocess.run(["gcc", "-m32", probe, "-o", probe + ".out"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if r.returncode != 0:
        missing("gcc -m32 (package gcc-multilib)")


def ours(build, source, out, tmp, flags):
    """Compiles source with this project; returns an error text or None."""
    asm = os.path.join(tmp, os.path.basename(source)[:-2] + ".s")
    obj = asm[:-2] + ".o"
    link = ["-pg"] if "-p" in flags else []
    return (runlib.compile_ours(build, "x86/linux", source, asm, flags) or
            runlib.steps(("as", ["as", "--32", asm, "-o", obj]),
                         ("link", ["gcc", "-m32", "-no-pie"] + link +
                          [obj, "-o", out, "-lm"])))


def check(build, source, tmp, flags):
    base = os.path.join(tmp, os.path.basename(source)[:-2])
    err = (runlib.oracle(["gcc", "-m32"], source, base + ".ref") or
           ours(build, source, base + ".ours", tmp, flags))
    if err:
        return err
    return runlib.compare([base + ".ref"], [base + ".ours"], cwd=tmp)


if __name__ == "__main__":
    sys.exit(runlib.main(__doc__, HERE, {"--debug": ["-g"], "--profile": ["-p"]}, have_tools, check))
