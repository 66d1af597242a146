#!/usr/bin/env python3
"""Benchmark: this preprocessor against `gcc -E` on large inputs.

usage: run.py PREPROCESSOR [SCALE]

Three inputs, each run by both programs with the oracle test's predefined
names and include directories:
  code     the glibc headers of the oracle corpus once, then SCALE*100
           functions that call the headers' macros;
  headers  the headers included SCALE*2 times over (guarded: every
           inclusion after the first yields nothing, and neither program
           reopens a guarded header; limits.h and assert.h are not guarded
           and are read each time);
  mixed    both together.
Prints each program's best time of three runs and the ratio gcc / ours
(above 1: this preprocessor is faster).
"""
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "preprocessor",
                                "oracle"))
import compare  # noqa: E402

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


def best(cmd, cwd, n=3):
    t = None
    for _ in range(n):
        start = time.perf_counter()
        subprocess.run(cmd, cwd=cwd, stdout=subprocess.DEVNULL, check=True,
                       stderr=subprocess.DEVNULL)
        e = time.perf_counter() - start
        t = e if t is None else min(t, e)
    return t


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    pp = os.path.abspath(sys.argv[1])
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    gcc = compare.need("gcc")
    defs = compare.predefined(gcc)
    incs = ["-I" + d for d in compare.INCLUDES]
    ours_extra = ["-D__STDC__=1", "-D_GCC_LIMITS_H_"]
    gcc_extra = ["-D_GCC_LIMITS_H_"] + ["-U" + u for rem, _, _ in
                                        compare.INTENDED for u in rem]
    inputs = [("code", 1, repeats * 100), ("headers", repeats * 2, 0),
              ("mixed", repeats, repeats * 20)]
    with tempfile.TemporaryDirectory() as d:
        for title, nhead, nfunc in inputs:
            with open(os.path.join(d, "big.c"), "w") as f:
                for _ in range(nhead):
                    for h in HEADERS:
                        f.write("#include <%s>\n" % h)
                for i in range(nfunc):
                    f.write(BODY % i)
            ours = best([pp] + defs + ours_extra + incs + ["big.c"], d)
            ref = best([gcc, "-E", "-undef", "-nostdinc", "-w"] + defs +
                       gcc_extra + incs + ["big.c"], d)
            print("%-8s %5d header inclusions, %6d functions: "
                  "preprocessor %.3f s, gcc -E %.3f s, ratio gcc/ours %.2f"
                  % (title, nhead * len(HEADERS), nfunc, ours, ref,
                     ref / ours))


if __name__ == "__main__":
    main()
