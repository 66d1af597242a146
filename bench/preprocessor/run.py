#!/usr/bin/env python3
"""Benchmark: this preprocessor against `gcc -E` on large inputs.

usage: run.py PREPROCESSOR [SCALE]

Inputs, each run by both programs with the oracle test's predefined
names and include directories:
  code     the glibc headers of the oracle corpus once, then SCALE*100
           functions that call the headers' macros;
  headers  the headers included SCALE*2 times over (guarded: every
           inclusion after the first yields nothing, and neither program
           reopens a guarded header; limits.h and assert.h are not guarded
           and are read each time);
  mixed    both together;
  args     SCALE*100 lines of nested calls of function-like macros (the
           time goes to argument collection, substitution and rescanning);
  line     one line of SCALE*100 calls (every replacement in a long row);
  chain    #define A1 A0 ... #define AN AN-1 with N = SCALE*80, AN used
           once (hide sets grow with every step).
Prints each program's time (from posix_spawn to exit, the best of 5
runs when one takes under 0.5 s) and its peak resident memory (from a
separate run under /usr/bin/time), and the ratios gcc / ours (above 1: this preprocessor is faster
or smaller).
"""
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "preprocessor",
                                "oracle"))
import compare  # noqa: E402
sys.path.insert(0, os.path.join(HERE, ".."))
import timing  # noqa: E402

HEADERS = ["stdio.h", "stdlib.h", "string.h", "ctype.h", "math.h",
           "limits.h", "errno.h", "signal.h", "setjmp.h", "time.h",
           "assert.h", "fcntl.h", "unistd.h", "sys/stat.h"]

BODY = """int f%d(int c, char *s, struct stat *st) {
  assert(c > 0 && s != NULL);
  if (isdigit(c) || isalpha(c) || isspace(s[0])) errno = EINVAL;
  if (S_ISDIR(st->st_mode) || S_ISREG(st->st_mode)) return EXIT_FAILURE;
  return toupper(c) + (int)sizeof(FILE) + EOF + SIGINT + O_RDONLY + R_OK
       + (isnan(1.0) ? 1 : 0) + (int)strlen(s) + BUFSIZ;
}
"""


ARGS_MACROS = """#define ADD(a, b) ((a) + (b))
#define MUL(a, b) ((a) * (b))
#define SQ(x) MUL(x, x)
#define CAT(a, b) a ## b
#define STR(x) #x
#define XSTR(x) STR(x)
#define FIELD(s, n) ((s)->CAT(f, n))
"""
ARGS_LINE = ("v%d = ADD(MUL(ADD(i, 1), SQ(j + 2)), FIELD(p, 3)) + "
             "SQ(ADD(k, MUL(l, 3))) + sizeof XSTR(ADD(m, n));\n")


GNUTIME = timing.GNUTIME


def best(cmd, cwd):
    """Best time and peak resident memory (KB): see timing.py for how
    they are taken."""
    t, peak, status = timing.measure(cmd, cwd)
    if status:
        sys.exit("%s failed with status %d" % (cmd[0], status))
    return t, peak


def write_input(path, title, nhead, nfunc):
    with open(path, "w") as f:
        if title == "chain":
            f.write("#define A0 x\n")
            for i in range(1, nfunc + 1):
                f.write("#define A%d A%d\n" % (i, i - 1))
            f.write("int y = A%d;\n" % nfunc)
            return
        if title == "line":
            f.write(ARGS_MACROS)
            f.write(" ".join("ADD(x%d, SQ(y))" % i for i in range(nfunc)))
            f.write("\n")
            return
        if title == "args":
            f.write(ARGS_MACROS)
            for i in range(nfunc):
                f.write(ARGS_LINE % i)
            return
        for _ in range(nhead):
            for h in HEADERS:
                f.write("#include <%s>\n" % h)
        for i in range(nfunc):
            f.write(BODY % i)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    pp = os.path.abspath(sys.argv[1])
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    gcc = compare.need("gcc")
    if not os.path.exists(GNUTIME):
        sys.exit("%s (the Debian package time) is needed" % GNUTIME)
    defs = compare.predefined(gcc)
    incs = ["-I" + d for d in compare.INCLUDES]
    ours_extra = ["-D__STDC__=1", "-D_GCC_LIMITS_H_"]
    gcc_extra = ["-D_GCC_LIMITS_H_"] + ["-U" + u for rem, _, _ in
                                        compare.INTENDED for u in rem]
    inputs = [("code", 1, repeats * 100), ("headers", repeats * 2, 0),
              ("mixed", repeats, repeats * 20), ("args", 0, repeats * 100),
              ("line", 0, repeats * 100), ("chain", 0, repeats * 80)]
    with tempfile.TemporaryDirectory() as d:
        for title, nhead, nfunc in inputs:
            write_input(os.path.join(d, "big.c"), title, nhead, nfunc)
            ours, ourmem = best([pp] + defs + ours_extra + incs + ["big.c"],
                                d)
            ref, refmem = best([gcc, "-E", "-undef", "-nostdinc", "-w"] +
                               defs + gcc_extra + incs + ["big.c"], d)
            size = ("%5d header inclusions, %6d functions" %
                    (nhead * len(HEADERS), nfunc) if title in
                    ("code", "headers", "mixed") else
                    "%6d %s" % (nfunc, {"args": "lines", "line": "calls"}
                                .get(title, "macros")))
            print("%-8s %-40s preprocessor %.3f s %7d KB, gcc -E %.3f s "
                  "%7d KB, ratio gcc/ours: time %.2f, memory %.2f"
                  % (title, size, ours, ourmem, ref, refmem, ref / ours,
                     refmem / ourmem))
            sys.stdout.flush()

if __name__ == "__main__":
    main()
