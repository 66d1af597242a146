#!/usr/bin/env python3
"""Bytecode text of every program of the front-end corpus.

Each tests/corpus/*.c is preprocessed by the project's driver (tov -E,
the host's headers in their ISO C form), then compiled
with -target=bytecode, once plain and once with -g (position lines) and
8-byte doubles (two-word floating data).  A run passes when it exits with
status 0, writes nothing to the standard error stream and every line of
its output is one the bytecode format allows.

usage: corpus.py COMPILER TOV
Without gcc (which locates the host's headers) the test fails when CI=true
and is skipped otherwise (status 77).
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))

ROWS = [["-target=bytecode"],
        ["-target=bytecode", "-g", "-doublemetric=8,8,1"]]

NAME = r"[^\s]+"
OPERATOR = r"[A-Z]+[FIUPVB]\d*"
LINE = re.compile(
    r"(code|bss|data|lit|pop"
    r"|skip \d+|align [124]|byte [124] -?\d+"
    r"|(import|export|address|LABELV) %(n)s"
    r"|(proc|endproc) %(n)s \d+ \d+"
    r"|file \".*\"|line \d+"
    r"|%(op)s( -?\d+| %(n)s)?)$" % {"n": NAME, "op": OPERATOR})


def badlines(text):
    return [line for line in text.decode(errors="replace").splitlines()
            if not LINE.match(line)]


def compile_one(compiler, args, path):
    proc = subprocess.run([compiler] + args + [path], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=60)
    name = "%s %s" % (os.path.basename(path), " ".join(args))
    if proc.returncode or proc.stderr:
        return ["%s: status %d\n%s" %
                (name, proc.returncode,
                 proc.stderr.decode(errors="replace")[:2000])]
    bad = badlines(proc.stdout)
    if bad:
        return ["%s: %d malformed lines, first: %r" % (name, len(bad), bad[0])]
    return []


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    compiler, tov = map(os.path.abspath, sys.argv[1:3])
    if shutil.which("gcc") is None:
        if os.environ.get("CI") == "true":
            print("gcc is required to preprocess the corpus")
            return 1
        print("gcc not found: corpus skipped")
        return 77
    fails = []
    sources = sorted(glob.glob(os.path.join(TOP, "tests", "corpus", "*.c")))
    with tempfile.TemporaryDirectory() as tmpdir:
        for src in sources:
            pre = os.path.join(tmpdir, os.path.basename(src)[:-2] + ".i")
            subprocess.run([tov, "-E", src, "-o", pre], check=True)
            for args in ROWS:
                fails += compile_one(compiler, args, pre)
    for f in fails:
        print(f)
    print("%d programs, %d failures" % (len(sources), len(fails)))
    return 1 if fails or not sources else 0


if __name__ == "__main__":
    sys.exit(main())
