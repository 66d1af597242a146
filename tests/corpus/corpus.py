#!/usr/bin/env python3
"""Compiles every C89 program of the corpus on the null target.

Each NAME.c is first checked by gcc as valid C89, then preprocessed by gcc
and compiled by the compiler with -target=null; the compiler must print
nothing and exit with status 0.

The project's preprocessor is not used yet; gcc preprocesses with the
system headers made to parse as C89 by these choices:
  -std=c89 -undef          no GNU or system predefined macros, so the
                           headers take their portable, non-GNU paths
  -nostdinc -I<dirs>       gcc's own include directories, listed by gcc
  -D__x86_64__ -D__linux__ -D__unix__
                           the machine and system the headers describe
  -D__STRICT_ANSI__        only the ISO C declarations (no long long,
                           inline or C11 anonymous members)
  -I include               the corpus's own <stdarg.h> (gcc's names gcc
                           builtins), searched before the system's
  -D<limit macros>         gcc's own predefined limits (__INT_MAX__,
                           __DBL_DIG__ ...), which -undef removes but
                           gcc's <limits.h> and <float.h> are built on
  -D__builtin_offsetof(T,m)=...
                           offsetof as the classic null-pointer form
The validity check uses -fshort-wchar so that wide literals have the
compiler's default wide character type, unsigned short.

usage: corpus.py COMPILER CORPUSDIR [NAME...]
Without gcc the test fails when CI=true and is skipped (status 77)
otherwise.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

DEFINES = ["-D__x86_64__", "-D__linux__", "-D__unix__", "-D__STRICT_ANSI__"]


# gcc's predefined macros that its <limits.h> and <float.h> are built on.
LIMITS = re.compile(r"#define (__(?:SCHAR|SHRT|INT|LONG|LONG_LONG|WCHAR|"
                    r"FLT|DBL|LDBL)_\w*__|__CHAR_BIT__|__DECIMAL_DIG__|"
                    r"__FLT_EVAL_METHOD__) (.*)")


def limitdefines(gcc):
    proc = subprocess.run([gcc, "-dM", "-E", "-x", "c", os.devnull],
                          stdout=subprocess.PIPE, universal_newlines=True)
    defs = []
    for line in proc.stdout.splitlines():
        m = LIMITS.match(line)
        if m:
            defs.append("-D%s=%s" % (m.group(1), m.group(2)))
    return defs


def includedirs(gcc):
    proc = subprocess.run([gcc, "-E", "-Wp,-v", "-x", "c", os.devnull],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)
    dirs = []
    for line in proc.stderr.splitlines():
        if line.startswith(" /"):
            dirs.append("-I" + line.strip())
    return dirs


def check(compiler, gcc, incs, path, tmpdir):
    name = os.path.basename(path)
    proc = subprocess.run([gcc, "-std=c89", "-pedantic-errors",
                           "-fshort-wchar", "-fsyntax-only", "-w", path],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        return ["%s: not valid C89 for gcc:\n%s" %
                (name, proc.stderr.decode(errors="replace"))]
    pre = os.path.join(tmpdir, name[:-2] + ".i")
    own = "-I" + os.path.join(os.path.dirname(path), "include")
    proc = subprocess.run([gcc, "-E", "-std=c89", "-undef", "-nostdinc", own] +
                          incs + DEFINES + [path, "-o", pre],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        return ["%s: gcc -E failed:\n%s" %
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
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    compiler, corpus = sys.argv[1], sys.argv[2]
    gcc = shutil.which("gcc")
    if gcc is None:
        if os.environ.get("CI") == "true":
            print("gcc is required to preprocess the corpus")
            return 1
        print("gcc not found: corpus skipped")
        return 77
    names = sys.argv[3:]
    paths = sorted(glob.glob(os.path.join(corpus, "*.c")))
    if names:
        paths = [p for p in paths if os.path.basename(p)[:-2] in names]
    incs = includedirs(gcc) + limitdefines(gcc) + [
        "-D__builtin_offsetof(T,m)=((unsigned long)&((T *)0)->m)"]
    fails = []
    with tempfile.TemporaryDirectory() as tmpdir:
        for path in paths:
            fails += check(compiler, gcc, incs, path, tmpdir)
    for f in fails:
        print(f)
    print("%d programs, %d failures" % (len(paths), len(fails)))
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
