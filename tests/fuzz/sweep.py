#!/usr/bin/env python3
"""Compiles every run-test program, the corpus and the csmith programs of
the CI list with a sanitizer build of tov, on every target, with and
without -g, and reports each compile that does not end in order.

In order means: exit 0 with no error message, or exit 1 with one.  A
signal, another status, a sanitizer report, an assertion, a timeout, an
exit 0 after an error or an exit 1 without a word is a fault.  Compiles
that are refused in order are listed too, since a program the oracle
builds should compile on every target it is meant for.

usage: sweep.py BUILD [-j N] [--targets T,...] [--no-csmith]
BUILD is a build tree made with -DSANITIZE=ON.
"""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "csmith"))

TARGETS = ["x86/win32", "x86/linux", "sparc/sun", "sparc/solaris",
           "mips/irix", "alpha/osf", "symbolic", "symbolic/osf",
           "symbolic/irix", "bytecode", "null"]
LP64 = {"alpha/osf", "symbolic/osf"}
FAULTS = ("Sanitizer", "runtime error:", "Assertion", "internal error",
          "Out of memory")
TIMEOUT = 120


def sources(tmp, with_csmith):
    """(path, targets it is meant for) of every program to compile."""
    out = []
    run = os.path.join(TOP, "tests", "run")
    for d in sorted(os.listdir(run)):
        full = os.path.join(run, d)
        if not os.path.isdir(full):
            continue
        # A target's own folder holds programs for that target only.
        mine = {"common": TARGETS, "alpha": ["alpha/osf", "symbolic/osf"],
                "mips": ["mips/irix", "symbolic/irix"],
                "x86win32": ["x86/win32"]}.get(d, TARGETS)
        for f in sorted(os.listdir(full)):
            if f.endswith(".c"):
                out.append((os.path.join(full, f), mine))
    corpus = os.path.join(TOP, "tests", "corpus")
    for f in sorted(os.listdir(corpus)):
        if f.endswith(".c"):
            out.append((os.path.join(corpus, f), TARGETS))
    if with_csmith:
        out += csmith_sources(tmp)
    return out


def csmith_sources(tmp):
    import csmithlib
    csmithlib.write_runtime(tmp)
    out = []
    for line in open(os.path.join(TOP, "tests", "csmith", "seeds.txt")):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        model, optset = words[0], words[1]
        if model == "ilp32":
            mine = [t for t in TARGETS if t not in LP64]
        elif model == "lp64":
            mine = sorted(LP64)
        else:
            mine = [words[0]]
        for seed in words[2:]:
            d = os.path.join(tmp, "%s-%s-%s" % (model, optset, seed))
            os.makedirs(d)
            shutil.copy(os.path.join(tmp, "csmith.h"), d)
            path = csmithlib.generate(int(seed), optset, d)
            if path:
                out.append((path, mine))
    return out


def compile_one(tov, src, target, debug, tmp):
    # Each compile writes its own file: a failed compile removes it.
    out = tempfile.NamedTemporaryFile(dir=tmp, suffix=".s", delete=False).name
    cmd = [tov, "-S", "-target=" + target, "-I" + os.path.dirname(src),
           "-o", out]
    if debug:
        cmd.append("-g")
    cmd.append(src)
    env = dict(os.environ,
               ASAN_OPTIONS="abort_on_error=1:detect_leaks=1",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    try:
        p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=TIMEOUT, cwd=tmp, env=env)
    except subprocess.TimeoutExpired:
        return "timeout", ""
    finally:
        if os.path.exists(out):
            os.remove(out)
    err = p.stderr.decode(errors="replace")
    if any(f in err for f in FAULTS) or p.returncode not in (0, 1):
        return "fault %d" % p.returncode, err
    errors = [l for l in err.splitlines() if "warning:" not in l]
    if p.returncode == 0 and errors:
        return "exit 0 after an error", err
    if p.returncode == 1 and not err.strip():
        return "exit 1 without a message", err
    if p.returncode == 1:
        return "refused", err
    return None, err


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("-j", type=int, default=4)
    ap.add_argument("--targets", default=",".join(TARGETS))
    ap.add_argument("--no-csmith", action="store_true")
    a = ap.parse_args()
    tov = os.path.join(os.path.abspath(a.build), "driver", "tov")
    wanted = a.targets.split(",")
    tmp = tempfile.mkdtemp(prefix="sweep")
    jobs = [(src, t, g) for src, mine in sources(tmp, not a.no_csmith)
            for t in mine if t in wanted for g in (False, True)]
    counts, bad = {}, 0
    with concurrent.futures.ThreadPoolExecutor(a.j) as ex:
        futs = {ex.submit(compile_one, tov, s, t, g, tmp): (s, t, g)
                for s, t, g in jobs}
        for fut in concurrent.futures.as_completed(futs):
            s, t, g = futs[fut]
            what, err = fut.result()
            key = t + (" -g" if g else "")
            c = counts.setdefault(key, [0, 0, 0])
            c[0] += 1
            if what == "refused":
                c[1] += 1
                print("refused: %s %s\n%s" % (key, s, err[-600:]), flush=True)
            elif what:
                c[2] += 1
                bad += 1
                print("FAULT (%s): %s %s\n%s" % (what, key, s, err[-3000:]),
                      flush=True)
    for key in sorted(counts):
        print("%-18s %5d compiles %4d refused %4d faults" %
              ((key,) + tuple(counts[key])))
    shutil.rmtree(tmp, ignore_errors=True)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
