#!/usr/bin/env python3
"""Differential runs of opgen.py's programs: this project against gcc.

For each target and seed, opgen.py writes a program for the target's
data model; gcc builds the oracle (targets.py), this project builds
ours, both run, and every line must agree.  A failure names the seed,
the first cases whose lines differ (with the case's comment: operator,
types, context) and the command that writes the case alone.

usage: opgentest.py BUILDDIR [--targets T,T,...] [--seeds A-B | S,S,...]
                    [--count N] [-j JOBS] [--keep DIR] [--selfcheck]
                    [--all]

Default: every target of targets.py, the fixed seeds of SEEDS, COUNT
cases each.  --keep copies each failing program and its two outputs to
DIR.  The cases known.txt lists for a target (a known fault, still
open) are left out of its programs, except with --all.  --selfcheck builds the programs for both data models with gcc
alone, under -fsanitize=undefined (with float-cast-overflow), at -O0 and
-O2: the sanitizer must stay silent and both builds must print the same,
which shows the generated programs are defined C.

A missing tool fails under CI=true and skips (status 77) otherwise.
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import targets  # noqa: E402

COUNT = 100
SEEDS = list(range(1, 9))
TIMEOUT = 30
SKIP = 77


def run(cmd, timeout=TIMEOUT, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=timeout, **kw)


def generate(seed, count, model, path, only=None, exclude=()):
    cmd = [sys.executable, os.path.join(HERE, "opgen.py"), "--seed",
           str(seed), "--count", str(count), "--model", model, "-o", path]
    if only is not None:
        cmd += ["--only", str(only)]
    if exclude:
        cmd += ["--exclude", ",".join(str(n) for n in sorted(exclude))]
    subprocess.run(cmd, check=True)


def describe(source, want, got):
    """The first differing case lines, each with its case's comment."""
    with open(source) as f:
        comments = dict(re.findall(r"/\* case (\d+): (.*?) \*/", f.read()))
    w = want.decode(errors="replace").splitlines()
    g = got.decode(errors="replace").splitlines()
    out, cases = [], []
    for i in range(max(len(w), len(g))):
        a = w[i] if i < len(w) else "(nothing)"
        b = g[i] if i < len(g) else "(nothing)"
        if a != b:
            # The case's number, from our line when gcc's program ended
            # before it.
            n = (b if a == "(nothing)" else a).split(":")[0]
            cases.append(n)
            if len(out) < 4:
                out.append("  case %s (%s):\n    gcc:  %s\n    ours: %s" % (
                    n, comments.get(n, "?"), a, b))
    return "\n".join(out), cases


def known_faults():
    """known.txt: cases left out of the runs on a target, because they
    show a fault that is known and still open ("TARGET CASE ... # why")."""
    out = {}
    with open(os.path.join(HERE, "known.txt")) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) > 1:
                out.setdefault(words[0], set()).update(int(n)
                                                       for n in words[1:])
    return out


KNOWN = {}


def locate(build, t, seed, count, tmp):
    """The first case our build fails on (a program that does not build
    names no case by its output), found by halving the cases built."""
    first = seed * count
    every = set(range(first, first + count))
    cases = sorted(every - KNOWN.get(t.name, set()))
    source = os.path.join(tmp, "part.c")

    def fails(part):
        generate(seed, count, t.model, source, None, every - set(part))
        return bool(t.ours(build, source, source[:-2] + ".exe"))

    if not cases or not fails(cases):
        return []
    while len(cases) > 1:
        half = cases[:len(cases) // 2]
        cases = half if fails(half) else cases[len(cases) // 2:]
    return [str(cases[0])]


def check(build, target, seed, count, tmp, only=None):
    """Returns ("ok" | "FAIL", detail, failing case numbers)."""
    t = targets.get(target)
    base = os.path.join(tmp, "g%d" % seed)
    source = base + ".c"
    generate(seed, count, t.model, source, only, KNOWN.get(target, ()))
    ref, exe = base + ".ref" + t.exe, base + ".ours" + t.exe
    err = t.oracle(build, source, ref)
    if err:
        return "FAIL", err, [], source
    try:
        want = t.execute(ref, False, TIMEOUT, tmp)
    except subprocess.TimeoutExpired:
        return "FAIL", "the oracle's program timed out", [], source
    err = t.ours(build, source, exe)
    if err:
        cases = locate(build, t, seed, count, tmp)
        return "FAIL", err[-2000:] + ("\n  the first case that fails: %s" %
                                      " ".join(cases) if cases else ""), \
            cases, source
    try:
        got = t.execute(exe, True, TIMEOUT, tmp)
    except subprocess.TimeoutExpired:
        return "FAIL", "timed out", [], source
    if (got.stdout, got.returncode) == (want.stdout, want.returncode):
        return "ok", "", [], source
    text, cases = describe(source, want.stdout, got.stdout)
    if got.returncode != want.returncode:
        text = "status %d, want %d\n%s" % (got.returncode, want.returncode,
                                           text)
    with open(base + ".want", "wb") as f:
        f.write(want.stdout)
    with open(base + ".got", "wb") as f:
        f.write(got.stdout)
    return "FAIL", text, cases, source


def one(build, target, seed, count, keep):
    with tempfile.TemporaryDirectory() as tmp:
        status, detail, cases, source = check(build, target, seed, count, tmp)
        if status == "FAIL" and keep:
            dest = os.path.join(keep, target.replace("/", "-"))
            os.makedirs(dest, exist_ok=True)
            for ext in (".c", ".want", ".got"):
                if os.path.exists(source[:-2] + ext):
                    shutil.copy(source[:-2] + ext, dest)
    if cases:
        model = targets.get(target).model
        detail += "\n  differing cases: " + " ".join(cases)
        detail += "\n  one case alone: tests/opgen/opgen.py --seed %d " \
                  "--model %s --only %s" % (seed, model, cases[0])
    return target, seed, status, detail, cases


SANITIZE = ["-fsanitize=undefined,float-cast-overflow,float-divide-by-zero",
            "-fno-sanitize-recover=all"]


def selfcheck_one(seed, count, model):
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "g.c")
        generate(seed, count, model, source)
        m = ["-m32"] if model == "ilp32" else ["-m64"]
        outs = []
        for opt in ("-O0", "-O2"):
            exe = os.path.join(tmp, "g" + opt)
            r = run(["gcc"] + m + [opt, "-std=c89", "-pedantic-errors", "-w"] +
                    SANITIZE + [source, "-o", exe, "-lm"], timeout=120)
            if r.returncode != 0:
                return seed, model, "gcc %s failed:\n%s" % (
                    opt, r.stderr.decode(errors="replace")[-1500:])
            p = run([exe])
            if p.returncode != 0 or p.stderr:
                return seed, model, "sanitized run %s: status %d\n%s" % (
                    opt, p.returncode, p.stderr.decode(errors="replace")[-1500:])
            outs.append(p.stdout)
        if outs[0] != outs[1]:
            return seed, model, "gcc -O0 and -O2 differ"
    return seed, model, None


def seeds_of(text):
    if "-" in text:
        a, b = text.split("-")
        return list(range(int(a), int(b) + 1))
    return [int(s) for s in text.split(",")]


def options(args):
    opts = {"--targets": None, "--seeds": None,
            "--count": str(COUNT), "-j": str(min(os.cpu_count() or 2, 8)),
            "--keep": None, "--selfcheck": False, "--all": False}
    while args:
        a = args.pop(0)
        if a in ("--selfcheck", "--all"):
            opts[a] = True
        elif a in opts and args:
            opts[a] = args.pop(0)
        else:
            sys.exit(__doc__)
    return opts


def missing(what):
    print("missing tool: " + what)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


def selfcheck(seeds, count, jobs):
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        work = [pool.submit(selfcheck_one, s, count, m)
                for s in seeds for m in ("ilp32", "lp64")]
        for w in work:
            seed, model, err = w.result()
            if err:
                failed += 1
                print("FAIL seed %d %s: %s" % (seed, model, err))
    print("selfcheck: %d passed, %d failed" % (len(work) - failed, failed))
    return 1 if failed else 0


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    build = os.path.abspath(args.pop(0))
    opts = options(args)
    seeds = seeds_of(opts["--seeds"]) if opts["--seeds"] else SEEDS
    count, jobs = int(opts["--count"]), int(opts["-j"])
    if not shutil.which("gcc"):
        missing("gcc")
    if opts["--selfcheck"]:
        return selfcheck(seeds, count, jobs)
    names = (opts["--targets"].split(",") if opts["--targets"] else
             targets.NAMES)
    if not opts["--all"]:
        KNOWN.update(known_faults())
    with tempfile.TemporaryDirectory() as tmp:
        for name in names:
            err = targets.get(name).tools(tmp, build)
            if err:
                missing(err)
    counts = {n: [0, 0] for n in names}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        work = [pool.submit(one, build, n, s, count, opts["--keep"])
                for n in names for s in seeds]
        for w in work:
            target, seed, status, detail, _ = w.result()
            counts[target][status == "FAIL"] += 1
            if status == "FAIL":
                print("FAIL %s seed %d:\n%s" % (target, seed, detail))
    for n in names:
        print("%-12s %d programs of %d cases, %d disagreed" % (
            n, sum(counts[n]), count, counts[n][1]))
    ok = sum(c[0] for c in counts.values())
    bad = sum(c[1] for c in counts.values())
    print("%d passed, %d failed" % (ok, bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
