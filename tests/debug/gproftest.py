#!/usr/bin/env python3
"""The call graph gprof reports for a program built with -p.

prog.c is built by this project (tov -p, whose link starts the C library's
profiler and writes gmon.out at exit; and tov -p -g) and by the target's
reference compiler with -pg: gcc -m32 on x86/linux, clang on mips and sparc (linked
by tov -p as ours is); alpha has none here (see gdbtest.py), so there ours
alone is checked.  Both run, the cross targets under qemu-user, and are
read back with the target's gprof.  Every function's callers with their
call counts ("1/1  middle") must be those prog.c makes, in both reports:
the counts come from the C library's mcount, which finds the caller and
the callee from the return addresses the profiling prologue leaves it.

usage: gproftest.py BUILDDIR [TARGET]   (TARGET: one of TARGETS, x86linux
                                         by default)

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
        "top": {("main", "1/1")}, "corner": {("main", "1/1")}}


def gcc_pg(build, out):
    return runlib.steps(("gcc -m32 (package gcc-multilib)",
                         ["gcc", "-m32", "-pg", "-O0", "-no-pie", SOURCE,
                          "-o", out]))


def clang_pg(key):
    """clang -pg compiles for the target, tov -p links."""
    def build(build, out):
        return runlib.steps(
            ("clang", runlib.TARGETS[key][2] + ["-pg", "-O0", "-c", SOURCE,
                                                "-o", out + ".o"]),
            ("link", [runlib.tov(build), "-target=" + runlib.TARGETS[key][0],
                      "-p", out + ".o", "-o", out]))
    return build


# key of the run tests' targets: (gprof, the reference build or None)
TARGETS = {
    "x86linux": ("gprof", gcc_pg),
    "mips": ("mips-linux-gnu-gprof", clang_pg("mips")),
    "sparcsun": ("sparc64-linux-gnu-gprof", clang_pg("sparcsun")),
    "sparcsolaris": ("sparc64-linux-gnu-gprof", clang_pg("sparcsolaris")),
    "alpha": ("alpha-linux-gnu-gprof", None),
}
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


def profile(key, exe, tmp):
    """Runs exe in its own directory (under the target's emulator) and
    returns gprof's call graph."""
    where = os.path.join(tmp, os.path.basename(exe) + ".run")
    os.mkdir(where)
    err = runlib.steps(("run", runlib.TARGETS[key][3] + [exe]), cwd=where)
    if err:
        return None, err
    r = runlib.run([TARGETS[key][0], "-b", "-q", exe,
                    os.path.join(where, "gmon.out")])
    if r.returncode != 0:
        return None, "gprof failed:\n" + r.stderr.decode(errors="replace")
    return callers(r.stdout.decode(errors="replace")), None


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and
                                       sys.argv[2] not in TARGETS):
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    key = sys.argv[2] if len(sys.argv) == 3 else "x86linux"
    gprof, reference = TARGETS[key]
    if not shutil.which(gprof):
        missing(gprof)
    with tempfile.TemporaryDirectory() as tmp:
        runlib.have_tools(key, tmp, build)
        ref, ours = os.path.join(tmp, "ref"), os.path.join(tmp, "ours")
        err = reference(build, ref) if reference else None
        if err:
            missing(err)
        err = runlib.build_ours(build, key, SOURCE, ours, ["-p"])
        want, err = (None, err) if err or not reference else profile(key, ref,
                                                                     tmp)
        got, err = (None, err) if err else profile(key, ours, tmp)
        # Profiled and debugged at once: the debugging output's own labels
        # must not be taken for functions.
        err = err or runlib.build_ours(build, key, SOURCE, ours + "g",
                                       ["-p", "-g"])
        gotg, err = (None, err) if err else profile(key, ours + "g", tmp)
    if err:
        print(err)
        return 1
    failed = 0
    reports = ([("ours", got), ("ours with -g", gotg)] +
               ([("the reference", want)] if reference else []))
    for name, pairs in sorted(WANT.items()):
        for who, graph in reports:
            if graph.get(name) != pairs:
                print("%s report: %s called by %s, want %s" %
                      (who, name, sorted(graph.get(name, ())), sorted(pairs)))
                failed += 1
    print("%d of %d call graph entries wrong" % (failed,
                                                 len(reports) * len(WANT)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
