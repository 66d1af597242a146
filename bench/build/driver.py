#!/usr/bin/env python3
"""The driver's own cost per file: tov -c of a one-line file, of zlib's
deflate.c and of Lua's lvm.c against i386-tcc -c of the same file,
measured in the same run (medians; below 1 is faster), and the
instructions tov itself executes on each (valgrind's callgrind tool
counts the driver's process alone, its integrated assembler included,
not the preprocessor and the compiler it runs: a count, unlike a time,
does not depend on the load of the machine).

usage: bench/build/driver.py BUILDDIR [RUNS]

Times come from hyperfine (-N, no shell) when it is installed, else from
this script's own loop, which adds its start-up cost to both sides and
says so.  A missing i386-tcc or valgrind leaves its column out.
"""
import json
import os
import re
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(os.path.dirname(TOP), "shared", "corpus")

# name: (source, include folder or None)
INPUTS = [
    ("one-line", None, None),
    ("deflate.c", "zlib-1.2.3/deflate.c", "zlib-1.2.3"),
    ("lvm.c", "lua-5.1.1/lvm.c", "lua-5.1.1"),
]


def median_hyperfine(cmd, runs, tmp):
    out = os.path.join(tmp, "hf.json")
    subprocess.run(["hyperfine", "-N", "-w", "5", "-r", str(runs),
                    "--export-json", out, shlex.join(cmd)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    with open(out) as f:
        return json.load(f)["results"][0]["median"]


def median_loop(cmd, runs, tmp):
    times = []
    for k in range(runs + 5):
        start = time.perf_counter()
        subprocess.run(cmd, cwd=tmp, check=True)
        if k >= 5:
            times.append(time.perf_counter() - start)
    return statistics.median(times)


def instructions(cmd, tmp):
    """What callgrind counts for cmd's own process, or None."""
    r = subprocess.run(["valgrind", "--tool=callgrind",
                        "--callgrind-out-file=" + os.path.join(tmp, "cg.out")]
                       + cmd, cwd=tmp, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, universal_newlines=True)
    m = re.search(r"Collected : (\d+)", r.stderr)
    return int(m.group(1)) if r.returncode == 0 and m else None


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    tov = os.path.join(os.path.abspath(sys.argv[1]), "driver", "tov")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    tcc = shutil.which("i386-tcc")
    grind = shutil.which("valgrind")
    timer = median_hyperfine if shutil.which("hyperfine") else median_loop
    print("times: %s; tcc: %s" % (
        "hyperfine -N, median of %d" % runs if timer is median_hyperfine else
        "this script's loop (its start-up in every run), median of %d" % runs,
        "i386-tcc" if tcc else "not installed, no tcc column"))
    with tempfile.TemporaryDirectory() as tmp:
        for name, source, include in INPUTS:
            if source is None:
                path = os.path.join(tmp, "one.c")
                with open(path, "w") as f:
                    f.write("int f(void) { return 1; }\n")
                flags = []
            else:
                path = os.path.join(CORPUS, source)
                flags = ["-I" + os.path.join(CORPUS, include)]
            out = os.path.join(tmp, "out.o")
            ours = [tov, "-c"] + flags + [path, "-o", out]
            mine = timer(ours, runs, tmp)
            line = "%-9s tov %7.2f ms" % (name, 1000 * mine)
            if tcc:
                t = timer([tcc, "-c"] + flags + [path, "-o", out], runs, tmp)
                line += "  i386-tcc %7.2f ms  tov/tcc %.2f" % (1000 * t, mine / t)
            if grind:
                n = instructions(ours, tmp)
                line += "  tov's own instructions %s" % (
                    "%.2fM" % (n / 1e6) if n else "(not counted)")
            print(line)


if __name__ == "__main__":
    main()
