#!/usr/bin/env python3
"""Runs every input the fuzzing campaigns kept (their queues, crashes and
hangs) through a build, so that a change made since is checked against
all of them.  An exit status other than 0 or 1, a sanitizer report, an
assertion, a timeout, a compiler exit 0 after an error message or an
exit 1 without a word is a fault.

usage: recheck.py BUILD FUZZDIR <CONFIGS
CONFIGS holds lines NAME|PROGRAM|ARGUMENTS as scripts/fuzz lists them
(@@ is the input file).
"""
import concurrent.futures
import glob
import os
import subprocess
import sys

FAULTS = ("Sanitizer", "runtime error", "Assertion")


def check(prog, args, path):
    argv = [prog] + [path if a == "@@" else a for a in args]
    env = dict(os.environ, ASAN_OPTIONS="abort_on_error=1:detect_leaks=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    try:
        p = subprocess.run(argv, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           timeout=30, cwd=os.path.dirname(path), env=env)
    except subprocess.TimeoutExpired:
        return "timeout"
    err = p.stderr.decode(errors="replace")
    if p.returncode not in (0, 1) or any(f in err for f in FAULTS):
        return "status %d: %s" % (p.returncode, err[-300:])
    errors = [l for l in err.splitlines() if "warning" not in l]
    # The preprocessor's #error is a warning that exits 0.
    if p.returncode == 0 and errors and prog.endswith("compiler"):
        return "exit 0 after: " + errors[0][:200]
    if p.returncode == 1 and not err.strip():
        return "exit 1 without a message"
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, fuzzdir = sys.argv[1], sys.argv[2]
    jobs = []
    for line in sys.stdin:
        name, prog, args = line.rstrip("\n").split("|")
        # This campaign and the earlier ones kept beside it as NAME.TIME.
        for run in [name] + glob.glob(os.path.join(fuzzdir, name + ".*")):
            for kind in ("queue", "crashes", "hangs"):
                for f in glob.glob(os.path.join(fuzzdir, run, "default", kind,
                                                "id*")):
                    jobs.append((name, os.path.join(build, prog), args.split(),
                                 f))
    bad = 0
    with concurrent.futures.ThreadPoolExecutor(4) as ex:
        futs = {ex.submit(check, p, a, f): (n, f) for n, p, a, f in jobs}
        for fut in concurrent.futures.as_completed(futs):
            what = fut.result()
            if what:
                bad += 1
                print("%s %s: %s" % (futs[fut] + (what,)), flush=True)
    print("%d inputs, %d faults" % (len(jobs), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
