#!/usr/bin/env python3
"""The call graph gprof reports for a program built with -p on x86/linux.

prog.c is built by this project (tov -p, which links with gcc's -pg) and by
gcc -m32 -pg; both run and are read back with gprof.  Every function's
callers with their call counts ("1/1  middle") must be the same in both
reports: the counts come from mcount, which finds the caller through the
frame the prologue sets up.

usage: gproftest.py BUILDDIR

A missing tool skips the test (status 77), except under CI=true, where it
fails.
"""
import os
import re
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "run"))
import runlib  # noqa: E402
from runlib import missing  # noqa: E402

SOURCE = os.path.join(HERE, "prog.c")
# What prog.c's calls give: each function is called once, by its caller.
WANT = {"leaf": {("middle", "1/1")}, "middle": {("top", "1/1")},
        "top": {("main", "1/1")}}
PRIMARY = re.compile(r"^\[\d+\]\s")
CALLER = re.compile(r"^\s+[\d.]+\s+[\d.]+\s+(\d+/\d+)\s+(\w+)")


def callers(report):
    """Maps each function of gprof's call graph to its (count, caller)
    pairs: the lines above the function's own [N] line in its block."""
    graph, above = {}, []
    for line in report.splitlines():
        if line.startswith("---"):
            above = []
        elif PRIMARY.match(line):
            name = line.split()[-2]
            graph[name] = {(m.group(2), m.group(1)) for m in above}
        else:
            m = CALLER.match(line)
            if m:
                above.append(m)
    return graph


def profile(exe, tmp):
    """Runs exe in its own directory and returns gprof's call graph."""
    where = os.path.join(tmp, os.path.basename(exe) + ".run")
    os.mkdir(where)
    err = runlib.steps(("run", [exe]), cwd=where)
    if err:
        return None, err
    r = runlib.run(["gprof", "-b", "-q", exe, os.path.join(where, "gmon.out")])
    if r.returncode != 0:
        return None, "gprof failed:\n" + r.stderr.decode(errors="replace")
    return callers(r.stdout.decode(errors="replace")), None


def main():
    build = os.path.abspath(sys.argv[1])
    for tool in ("gcc", "as", "gprof"):
        if not shutil.which(tool):
            missing(tool)
    with tempfile.TemporaryDirectory() as tmp:
        ref, ours = os.path.join(tmp, "ref"), os.path.join(tmp, "ours")
        err = runlib.steps(("gcc", ["gcc", "-m32", "-pg", "-O0", "-no-pie",
                                    SOURCE, "-o", ref]))
        if err:
            missing("gcc -m32 (package gcc-multilib): " + err)
        err = runlib.build_ours(build, "x86linux", SOURCE, ours, ["-p"])
        want, err = (None, err) if err else profile(ref, tmp)
        got, err = (None, err) if err else profile(ours, tmp)
    if err:
        print(err)
        return 1
    failed = 0
    for name, pairs in sorted(WANT.items()):
        for who, graph in (("gcc's", want), ("ours", got)):
            if graph.get(name) != pairs:
                print("%s report: %s called by %s, want %s" %
                      (who, name, sorted(graph.get(name, ())), sorted(pairs)))
                failed += 1
    print("%d of %d call graph entries wrong" % (failed, 2 * len(WANT)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
