#!/usr/bin/env python3
"""Random differential tests with csmith, on one target.

Each seed makes one csmith program of an option set (csmithlib.SETS),
which includes this project's own runtime (runtime.py writes csmith.h
beside it).  This project builds it for the target (targets.py: compile,
assemble, link against the target's C library); gcc builds the oracle
for the target's data model.  A compiler crash fails; a rejected
program fails only when it is strict C89 (gcc -std=c89
-pedantic-errors accepts it), since csmith often initializes automatic
aggregates with non-constant values, and is skipped otherwise.  Both
programs must print the same checksum and exit alike.  A disagreement
counts only when the program is valid (csmithlib.validate: gcc -O0 and
-O2 agree, the sanitizers are silent, it ends in time); an invalid one
is skipped.

usage: csmithtest.py BUILDDIR [--target T] [--sets S,S] [--sample K]
                     [--seeds S,S,... | --count N [--first-seed S]]
                     [--keep DIR] [-j JOBS]

Without --count or --seeds the fixed lists of seeds.txt run (seeds
whose programs a campaign found valid and accepted for the target or
its data model), every K-th of them with --sample K, and those that
found a fault on the target.  --keep copies each failing
program (and the runtime) to DIR.  A failure names the target, option
set and seed; the program is remade with
    csmith --seed SEED <csmithlib.OPTIONS> <the set's options>
A missing tool (csmith, gcc for the model, the target's tools) skips
the test with status 77, except under CI=true, where it fails.
"""
import concurrent.futures
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import csmithlib  # noqa: E402
import targets  # noqa: E402

SKIP = 77


def missing(what):
    print("missing tool: " + what)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


def fixed_seeds(target, sets, sample=1):
    """The seeds.txt lists: lines "KEY SET SEED SEED ...", where KEY is a
    target's name or a data model; a target's own line for a set takes
    the place of its model's, and every sample-th seed of them runs.
    Lines "TARGET+ SET SEED ..." name seeds that found a fault on that
    target: they always run there, whatever the sample."""
    lists = {}
    with open(os.path.join(HERE, "seeds.txt")) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) > 2:
                lists[(words[0], words[1])] = [int(s) for s in words[2:]]
    out = []
    for s in sets:
        seeds = lists.get((target.name, s), lists.get((target.model, s), []))
        out += [(s, x) for x in seeds]
    out = out[::sample]
    for s in sets:
        out += [(s, x) for x in lists.get((target.name + "+", s), [])
                if (s, x) not in out]
    return out


def one(build, target, optset, seed, keep):
    with tempfile.TemporaryDirectory() as tmp:
        csmithlib.write_runtime(tmp)
        try:
            status, detail, source = csmithlib.check(build, target, seed,
                                                     optset, tmp)
        except Exception as e:  # a tool that hangs is a failure
            status, detail, source = "FAIL", "%s: %s" % (type(e).__name__,
                                                         e), None
        if status == "FAIL" and keep and source:
            csmithlib.keep(source, keep, "%s-s%d" % (optset, seed))
    return optset, seed, status, detail


def options(args):
    opts = {"--target": "x86/linux", "--sets": ",".join(csmithlib.SETS),
            "--sample": "1", "--count": None, "--first-seed": "1",
            "--seeds": None, "--keep": None,
            "-j": str(min(os.cpu_count() or 2, 8))}
    while args:
        name = args.pop(0)
        if name not in opts or not args:
            sys.exit(__doc__)
        opts[name] = args.pop(0)
    return opts


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    build = os.path.abspath(args.pop(0))
    opts = options(args)
    target = targets.get(opts["--target"])
    sets = opts["--sets"].split(",")
    if opts["--seeds"]:
        work = [(s, int(x)) for s in sets for x in opts["--seeds"].split(",")]
    elif opts["--count"]:
        first = int(opts["--first-seed"])
        work = [(s, x) for s in sets
                for x in range(first, first + int(opts["--count"]))]
    else:
        work = fixed_seeds(target, sets, int(opts["--sample"]))
    if not shutil.which("csmith"):
        missing("csmith")
    with tempfile.TemporaryDirectory() as tmp:
        err = target.tools(tmp, build)
        if err:
            missing(err)
    counts = {"ok": 0, "skip": 0, "FAIL": 0}
    per = {}
    with concurrent.futures.ThreadPoolExecutor(int(opts["-j"])) as pool:
        jobs = [pool.submit(one, build, target.name, s, x, opts["--keep"])
                for s, x in work]
        for job in jobs:
            optset, seed, status, detail = job.result()
            counts[status] += 1
            per.setdefault(optset, [0, 0])[status == "FAIL"] += status != "skip"
            if status == "FAIL" or (status == "skip" and len(work) <= 50):
                print("%-4s %s %s seed %d%s" % (
                    status, target.name, optset, seed,
                    ": " + detail if detail else ""))
    for optset, (ok, bad) in sorted(per.items()):
        print("%-12s %-11s %d ran, %d disagreed" % (target.name, optset,
                                                    ok + bad, bad))
    print("%d passed, %d failed, %d skipped" % (
        counts["ok"], counts["FAIL"], counts["skip"]))
    return 1 if counts["FAIL"] or not counts["ok"] else 0


if __name__ == "__main__":
    sys.exit(main())
