#!/usr/bin/env python3
"""End to end: make CC=tov of Lua 5.1.1 and zlib 1.2.3 (to objects, one job
at a time) against the same make with tcc and with gcc -m32 -O0, measured
in the same run; prints each median time and the ratios (tov over the
peer: below 1 is faster).

usage: bench/build/run.py BUILDDIR [RUNS]

tcc builds i386 objects as i386-tcc (its x86-64 driver is used only when
i386-tcc is missing, and the output says so).  A build's time is the wall
time from posix_spawn of make to its exit (bench/timing.py), so that
nothing of this script is in it.  The sources are read from
the corpus beside the checkout and copied to a temporary directory.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(HERE))
import timing  # noqa: E402
CORPUS = os.path.join(os.path.dirname(TOP), "shared", "corpus")

# project: (source folder, make goal, variables besides CC)
PROJECTS = {
    "lua": ("lua-5.1.1", "a", ["MYCFLAGS=", "MYLDFLAGS=", "MYLIBS="]),
    "zlib": ("zlib-1.2.3", "libz.a", ["CFLAGS=-O"]),
}


def build_once(project, cc, tmp):
    folder, goal, extra = PROJECTS[project]
    work = os.path.join(tmp, "w")
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(os.path.join(CORPUS, folder), work)
    cmd = ["make", "-j1", "CC=" + cc] + extra + [goal]
    elapsed, status = timing.once(cmd, work)
    if status != 0:
        # Again from a clean copy, to show why.
        shutil.rmtree(work)
        shutil.copytree(os.path.join(CORPUS, folder), work)
        r = subprocess.run(cmd, cwd=work, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE)
        sys.exit("make CC=%s %s failed:\n%s" % (cc, project,
                                                r.stderr.decode()[-2000:]))
    return elapsed


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    tov = os.path.join(build, "driver", "tov")
    tcc = shutil.which("i386-tcc")
    note = "i386-tcc"
    if not tcc:
        tcc, note = shutil.which("tcc"), "tcc (x86-64: no i386-tcc here)"
    peers = [("tov", tov), ("gcc -m32 -O0", "gcc -m32 -O0")]
    if tcc:
        peers.insert(1, (note, tcc))
    else:
        print("tcc: not installed, no tcc row")
    with tempfile.TemporaryDirectory() as tmp:
        for project in PROJECTS:
            times = {}
            for name, cc in peers:
                build_once(project, cc, tmp)  # warm the page cache
                times[name] = statistics.median(
                    build_once(project, cc, tmp) for _ in range(runs))
            line = "%-5s" % project + "".join(
                "  %s %.3fs" % (n, t) for n, t in times.items())
            ratios = "".join("  tov/%s %.2f" % (n, times["tov"] / t)
                             for n, t in times.items() if n != "tov")
            print(line + "\n     " + ratios)


if __name__ == "__main__":
    main()
