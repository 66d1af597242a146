#!/usr/bin/env python3
"""Compares two builds of the preprocessor: the same inputs must give the
same standard output, standard error and exit status, byte for byte.

usage: sameoutput.py OLD NEW [--csmith N]

Inputs: the preprocessor's case tests (with their arguments), the gcc
oracle corpus, the compiler's case inputs, Lua and zlib from the shared
corpus, every top-level header of /usr/include included on its own, N csmith
programs (default 20) when csmith is installed, and generated lines of
thousands of macro calls.  Files are
preprocessed with the oracle test's predefined names and include
directories.  Prints the counts and every difference; exit status 1 when
any input differs.
"""
import glob
import os
import random
import shlex
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tests", "preprocessor", "oracle"))
sys.path.insert(0, os.path.join(ROOT, "tests", "csmith"))
import compare  # noqa: E402
import runtime  # noqa: E402

CORPUS = os.path.normpath(os.path.join(ROOT, "..", "..", "shared", "corpus"))
if not os.path.isdir(CORPUS):
    CORPUS = "/work/shared/corpus"


def run(pp, args, cwd):
    p = subprocess.run(["preprocessor"] + args, executable=pp, cwd=cwd,
                       stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=300)
    return p.returncode, p.stdout, p.stderr


def case_jobs():
    for c in sorted(glob.glob(os.path.join(ROOT, "tests", "preprocessor",
                                           "cases", "*", "*.c"))):
        d, name = os.path.split(c)
        argf = c[:-2] + ".args"
        args = shlex.split(open(argf).read()) if os.path.exists(argf) else []
        if "{noinput}" in args:
            args = [a for a in args if a != "{noinput}"]
        elif "{in}" in args:
            args = [name if a == "{in}" else a for a in args]
        else:
            args.append(name)
        yield "case", args, d


def file_jobs(flags, tmp, ncsmith):
    for f in sorted(glob.glob(os.path.join(ROOT, "tests", "preprocessor",
                                           "oracle", "corpus", "*.c"))):
        yield "oracle", flags + [f], tmp
    for f in sorted(glob.glob(os.path.join(ROOT, "tests", "cases", "**",
                                           "*.c"), recursive=True)):
        yield "compiler-case", flags + [f], os.path.dirname(f)
    for proj in ("lua-5.1.1", "zlib-1.2.3"):
        d = os.path.join(CORPUS, proj)
        for f in sorted(glob.glob(os.path.join(d, "*.c"))):
            yield proj, flags + ["-I" + d, f], d
    for h in sorted(glob.glob("/usr/include/*.h")):
        src = os.path.join(tmp, "h_" + os.path.basename(h)[:-2] + ".c")
        with open(src, "w") as f:
            f.write("#include <%s>\n" % os.path.basename(h))
        yield "header", flags + [src], tmp
    csmith = shutil.which("csmith")
    if csmith and ncsmith:
        runtime.write(os.path.join(tmp, "csmith.h"))
        for seed in range(1, ncsmith + 1):
            src = os.path.join(tmp, "cs%d.c" % seed)
            with open(src, "w") as f:
                # csmith writes platform.info in its working directory.
                subprocess.run([csmith, "--seed", str(seed)], stdout=f,
                               cwd=tmp, check=True)
            yield "csmith", flags + [src], tmp


LONG_MACROS = """#define ADD(a, b) ((a)+(b))
#define ID(x) x
#define OBJ ID(
#define PAIR(a, b) a b
#define CAT(a, b) a ## b
#define STR(x) #x
#define SELF SELF + 1
#define E
#define F(x) [x] F
"""
LONG_PIECES = ["ADD(x, y)", "ID(ID(z))", "OBJ w)", "PAIR(p,q)", "CAT(u, v)",
               "STR( a  b )", "SELF", "E", "F(1)(2)", "t", ",", "ID",
               "/* c */", "n;", "STR(ID(x) E y)"]
# Pieces that leave a call open or close one: rare, so that most lines
# hold many calls rather than one long argument list.
LONG_RARE = ["(", ")", "ADD(ID(1),", "3)", "ADD(\n1,\n2)", "ID\n(k)"]


def long_jobs(tmp, count):
    """Lines of thousands of macro calls, some spread over lines, so that
    calls fall across every boundary of the expansion window."""
    rnd = random.Random(1)
    for k in range(count):
        src = os.path.join(tmp, "long%d.c" % k)
        with open(src, "w") as f:
            f.write(LONG_MACROS)
            for _ in range(3):
                n = rnd.randrange(2000, 8000)
                f.write(" ".join(rnd.choice(LONG_RARE if rnd.random() < 0.02
                                            else LONG_PIECES)
                                 for _ in range(n)))
                f.write(")" * 20 + "\n")
        yield "long-lines", [src], tmp


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    old, new = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    ncsmith = 20
    if "--csmith" in sys.argv:
        ncsmith = int(sys.argv[sys.argv.index("--csmith") + 1])
    gcc = compare.need("gcc")
    flags = (compare.predefined(gcc) + ["-D__STDC__=1", "-D_GCC_LIMITS_H_"]
             + ["-I" + d for d in compare.INCLUDES])
    counts, differ = {}, []
    with tempfile.TemporaryDirectory() as tmp:
        jobs = (list(case_jobs()) + list(file_jobs(flags, tmp, ncsmith)) +
                list(long_jobs(tmp, 30)))
        for group, args, cwd in jobs:
            a, b = run(old, args, cwd), run(new, args, cwd)
            n = counts.setdefault(group, [0, 0])
            n[0] += 1
            if a != b:
                n[1] += 1
                differ.append((group, args[-1], a, b))
    for group, (n, d) in counts.items():
        print("%-14s %5d inputs, %d differ" % (group, n, d))
    for group, name, a, b in differ:
        what = [k for k, x, y in zip(("status", "stdout", "stderr"), a, b)
                if x != y]
        print("DIFF %s %s: %s" % (group, name, ", ".join(what)))
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
