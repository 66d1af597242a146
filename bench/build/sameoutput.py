#!/usr/bin/env python3
"""Compares two builds of the driver end to end: every C file of Lua 5.1.1
and zlib 1.2.3 compiled by each, on every target, must give the same
object (-c, where the target assembles), the same assembly or listing
(-S), the same -E text, the same diagnostics and the same exit status,
byte for byte.  A few failing inputs (a missing header, a compile error)
check that failures look the same too.

usage: bench/build/sameoutput.py OLD_BUILD NEW_BUILD [-j JOBS]

The builds' own folders and checkouts (where the headers are) are the
one thing allowed to differ in what the line marks name.  Prints a count per target and every difference; exit status 1 when any
output differs.
"""
import concurrent.futures
import glob
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(os.path.dirname(TOP), "shared", "corpus")
if not os.path.isdir(CORPUS):
    CORPUS = "/work/shared/corpus"

FAILING = {
    "noheader.c": '#include "nonexistent.h"\nint x;\n',
    "undeclared.c": "#warning here\nint f(void) { return y; }\n",
    "syntax.c": "int f(void) { return 1 +; }\nint g;\n",
}


def targets(tov):
    r = subprocess.run([tov, "-target=list"], stdout=subprocess.PIPE,
                       text=True, check=True)
    return r.stdout.split()


def compile_one(tov, target, flag, src, out):
    """One run of tov in the source's folder: its status, its diagnostics
    and the bytes it wrote."""
    cmd = [tov, "-target=" + target, flag, os.path.basename(src)]
    if flag != "-E":
        cmd += ["-o", out]
    r = subprocess.run(cmd, cwd=os.path.dirname(src), stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE)
    data = r.stdout
    if flag != "-E" and os.path.exists(out):
        with open(out, "rb") as f:
            data += f.read()
        os.unlink(out)
    return r.returncode, r.stderr, data


def folders(tov):
    """The build folder and the checkout of the build a driver is from,
    longer first: the line marks name headers in each."""
    build = os.path.dirname(os.path.dirname(tov))
    source = build
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                source = line.split("=", 1)[1].strip()
    pairs = [(build, b"BUILD"), (source, b"SOURCE")]
    return sorted(pairs, key=lambda p: -len(p[0]))


def folders_named(tov, result):
    """result with its build's folders written as BUILD and SOURCE."""
    def named(x):
        if isinstance(x, bytes):
            for path, name in folders(tov):
                x = x.replace(path.encode(), name)
        return x
    return tuple(named(x) for x in result)


def compare(job):
    old, new, target, flag, src, tmp = job
    base = "%s-%s-%s" % (target.replace("/", "-"), flag[1:],
                         os.path.basename(src))
    # One output name for both: a listing shows the command line.
    a = compile_one(old, target, flag, src, os.path.join(tmp, base))
    b = compile_one(new, target, flag, src, os.path.join(tmp, base))
    a, b = folders_named(old, a), folders_named(new, b)
    if a == b:
        return None
    what = [n for n, x, y in zip(("status", "stderr", "output"), a, b)
            if x != y]
    return "%s %s %s: %s differ" % (target, flag, src, ", ".join(what))


def main():
    args = sys.argv[1:]
    jobs = 4
    if "-j" in args:
        k = args.index("-j")
        jobs = int(args[k + 1])
        del args[k:k + 2]
    if len(args) != 2:
        sys.exit(__doc__)
    old, new = (os.path.join(os.path.abspath(b), "driver", "tov")
                for b in args)
    with tempfile.TemporaryDirectory() as tmp:
        sources = []
        for folder in ("lua-5.1.1", "zlib-1.2.3"):
            work = os.path.join(tmp, folder)
            shutil.copytree(os.path.join(CORPUS, folder), work)
            sources += sorted(glob.glob(os.path.join(work, "*.c")))
        bad = os.path.join(tmp, "bad")
        os.mkdir(bad)
        for name, text in FAILING.items():
            with open(os.path.join(bad, name), "w") as f:
                f.write(text)
            sources.append(os.path.join(bad, name))
        out = os.path.join(tmp, "out")
        os.mkdir(out)
        work = []
        for target in targets(new):
            for flag in ("-E", "-S", "-c"):
                work += [(old, new, target, flag, s, out) for s in sources]
        counts, diffs = {}, []
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for job, d in zip(work, pool.map(compare, work)):
                counts[job[2]] = counts.get(job[2], 0) + 1
                if d:
                    diffs.append(d)
        for target, n in counts.items():
            print("%-14s %d runs" % (target, n))
        for d in diffs:
            print(d)
        print("%d runs, %d differ" % (len(work), len(diffs)))
        return 1 if diffs else 0


if __name__ == "__main__":
    sys.exit(main())
