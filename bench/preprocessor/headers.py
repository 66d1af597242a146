#!/usr/bin/env python3
"""The preprocessor alone on files whose text is mostly system headers:
zlib's deflate.c, Lua's lvm.c and a file of three lines that include
<stdio.h>, <stdlib.h> and <string.h>, each run with the command line the
driver gives it (tov -### -E).  For each build named, prints the
instructions callgrind counts, the system calls strace counts (failed
ones apart) and the median time of hyperfine -N; with two builds, the
ratios NEW / OLD (below 1: NEW is cheaper).  Counts decide, as they do
not depend on the load of the machine; times are for the record.

usage: headers.py BUILDDIR [OLDBUILDDIR] [RUNS]
"""
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(os.path.dirname(TOP), "shared", "corpus")
if not os.path.isdir(CORPUS):
    CORPUS = "/work/shared/corpus"

THREE = "#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n"


def inputs(tmp):
    """(name, folder, file) of each input."""
    with open(os.path.join(tmp, "three.c"), "w") as f:
        f.write(THREE)
    yield "three-headers", tmp, "three.c"
    yield "deflate.c", os.path.join(CORPUS, "zlib-1.2.3"), "deflate.c"
    yield "lvm.c", os.path.join(CORPUS, "lua-5.1.1"), "lvm.c"


def ppcommand(build, folder, src):
    """The preprocessor command the build's driver runs for src."""
    r = subprocess.run([os.path.join(build, "driver", "tov"), "-###", "-E",
                        src], cwd=folder, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, universal_newlines=True,
                       check=True)
    return shlex.split(r.stdout.splitlines()[0])


def instructions(cmd, folder, tmp):
    r = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file="
                        + os.path.join(tmp, "cg.out")] + cmd, cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                       universal_newlines=True)
    m = re.search(r"Collected : (\d+)", r.stderr)
    return int(m.group(1)) if m else None


def syscalls(cmd, folder, tmp):
    """(calls, failed calls), or None without strace."""
    if not shutil.which("strace"):
        return None
    out = os.path.join(tmp, "st.txt")
    subprocess.run(["strace", "-c", "-o", out] + cmd, cwd=folder,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(out) as f:
        last = [l for l in f.read().splitlines() if l.strip()][-1].split()
    # "100.00  seconds  usecs/call  calls  [errors]  total"
    return int(last[3]), int(last[4]) if len(last) > 5 else 0


def median_time(cmd, folder, runs, tmp):
    if not shutil.which("hyperfine"):
        return None
    out = os.path.join(tmp, "hf.json")
    subprocess.run(["hyperfine", "-N", "-w", "10", "-r", str(runs),
                    "--output=pipe", "--export-json", out, shlex.join(cmd)],
                   cwd=folder, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    with open(out) as f:
        return json.load(f)["results"][0]["median"]


def measure(build, folder, src, runs, tmp):
    cmd = ppcommand(build, folder, src)
    return (instructions(cmd, folder, tmp), syscalls(cmd, folder, tmp),
            median_time(cmd, folder, runs, tmp))


def show(label, m):
    ins, sc, t = m
    text = "%-4s %8.2fM instructions" % (label, ins / 1e6) if ins else label
    if sc:
        text += "  %4d system calls (%d failed)" % sc
    if t:
        text += "  %6.2f ms" % (t * 1e3)
    return text


def ratio(new, old):
    return "%.3f" % (new / old) if new and old else "-"


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__.strip())
    runs = int(args.pop()) if len(args) > 1 and args[-1].isdigit() else 50
    new = os.path.abspath(args[0])
    old = os.path.abspath(args[1]) if len(args) > 1 else None
    with tempfile.TemporaryDirectory() as tmp:
        for name, folder, src in inputs(tmp):
            n = measure(new, folder, src, runs, tmp)
            print("%-14s %s" % (name, show("new" if old else "", n)))
            if not old:
                continue
            o = measure(old, folder, src, runs, tmp)
            print("%-14s %s" % ("", show("old", o)))
            print("%-14s new/old: instructions %s  system calls %s  time %s"
                  % ("", ratio(n[0], o[0]),
                     ratio(n[1][0] if n[1] else None,
                           o[1][0] if o[1] else None), ratio(n[2], o[2])))


main()
