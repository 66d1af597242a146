#!/usr/bin/env python3
"""Compiles every C89 program of the corpus on the null target.

Each NAME.c is first checked by gcc as valid C89, then preprocessed by the
project's driver (tov -E, the host's headers in their ISO C form as
x86/linux reads them) and compiled by the compiler with -target=null; the
compiler must print nothing and exit with status 0.  The validity check
uses -fshort-wchar so that wide literals have the compiler's default wide
character type, unsigned short.

usage: corpus.py COMPILER TOV CORPUSDIR [NAME...]
Without gcc the test fails when CI=true and is skipped (status 77)
otherwise.
"""
import glob
import os
import subprocess
import sys
import shutil
import tempfile


def check(compiler, tov, path, tmpdir):
    name = os.path.basename(path)
    proc = subprocess.run(["gcc", "-std=c89", "-pedantic-errors",
                           "-fshort-wchar", "-fsyntax-only", "-w", path],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        return ["%s: not valid C89 for gcc:\n%s" %
                (name, proc.stderr.decode(errors="replace"))]
    pre = os.path.join(tmpdir, name[:-2] + ".i")
    proc = subprocess.run([tov, "-E", path, "-o", pre],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0 or proc.stderr:
        return ["%s: preprocessor failed:\n%s" %
                (name, proc.stderr.decode(errors="replace"))]
    proc = subprocess.run([compiler, "-target=null", pre],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=60)
    fails = []
    if proc.returncode != 0:
        fails.append("%s: exit status %d" % (name, proc.returncode))
    if proc.stdout or proc.stderr:
        fails.append("%s: output:\n%s%s" %
                     (name, proc.stdout.decode(errors="replace"),
                      proc.stderr.decode(errors="replace")))
    return fails


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    compiler, tov, corpus = sys.argv[1:4]
    if shutil.which("gcc") is None:
        if os.environ.get("CI") == "true":
            print("gcc is required to check the corpus")
            return 1
        print("gcc not found: corpus skipped")
        return 77
    names = sys.argv[4:]
    paths = sorted(glob.glob(os.path.join(corpus, "*.c")))
    if names:
        paths = [p for p in paths if os.path.basename(p)[:-2] in names]
    fails = []
    with tempfile.TemporaryDirectory() as tmpdir:
        for path in paths:
            fails += check(compiler, tov, path, tmpdir)
    for f in fails:
        print(f)
    print("%d programs, %d failures" % (len(paths), len(fails)))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
