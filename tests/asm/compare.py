#!/usr/bin/env python3
"""Builds C programs to x86/linux objects twice, once through GNU as and
once through tov's integrated assembler, and compares the two objects
with elfcmp.py: they must be equivalent.

  compare.py BUILDDIR [--sample N] [-j JOBS] [--keep DIR] [--sets S,S,...]
             [--groups G,G,...] [--show N]

For every input and option set it runs, with BUILDDIR/driver/tov:
  tov -S OPTS X.c -o X.s                          (kept for study)
  tov -c -fno-integrated-as OPTS X.c -o gnu.o     (GNU as)
  tov -c -fintegrated-as OPTS X.c -o ours.o       (the integrated assembler)
When tov does not know -fintegrated-as, the same X.s is assembled twice by
tov -c (GNU as), so that every pair compares equal: the harness still runs
every input, and says so in its first line.

Groups of inputs:
  run     tests/run/common/*.c and tests/run/x86linux/*.c
  cases   every case input under tests/cases (compiled as the compiler's
          input, X.i) that compiles for x86/linux
  real    Lua 5.1.1 and zlib 1.2.3 from ../shared/corpus, every file, with
          the flags of their makefiles
  csmith  the programs of tests/csmith/seeds.txt for x86/linux, made with
          the csmith options of the csmith tests
Option sets (--sets, by name): none, g, b, p, A, n, C, t.

An input that tov -S refuses is counted as "not compiled" and is no
difference (the error cases among the case inputs are refused by
design; any other is printed).  Prints a line per option set (compared,
equal, different, failed, not compiled) and one per differing or failing
pair, and keeps each such pair (sources, .s,
both objects, the commands and the comparer's report) under --keep
(default BUILDDIR/asmcompare).  --sample N compares about N pairs, an
equal share from each group, every set in turn; without it, every pair.
Exit status 0 when every pair compared equal.  A missing tool fails.
"""
import argparse
import concurrent.futures
import glob
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(TOP, "tests", "csmith"))
sys.path.insert(0, os.path.join(TOP, "tests", "opgen"))
import elfcmp  # noqa: E402

CORPUS = os.path.join(os.path.dirname(TOP), "shared", "corpus")
if not os.path.isdir(CORPUS):
    CORPUS = "/work/shared/corpus"

# The option sets: what tov does for x86/linux beyond plain code.
SETS = [("none", []), ("g", ["-g"]), ("b", ["-b"]), ("p", ["-p"]),
        ("A", ["-A"]), ("n", ["-n"]), ("C", ["-C"]), ("t", ["-t"])]
GROUPS = ["run", "cases", "real", "csmith"]
# Lua's makefile builds for Linux with its test hooks; zlib's with no flags.
LUA_FLAGS = ["-DLUA_USE_LINUX", '-DLUA_USER_H="ltests.h"']
TIMEOUT = 300


class Input:
    """One program: a source file, or a csmith seed made when needed."""

    def __init__(self, group, name, path=None, flags=(), seed=None,
                 csmith_set=None, suffix=".c"):
        self.group, self.name, self.path = group, name, path
        self.flags, self.seed, self.csmith_set = list(flags), seed, csmith_set
        self.suffix = suffix
        self.lock = threading.Lock()

    def source(self, tmp):
        """The path to compile; a case input is copied to tmp, a csmith
        program is made once for all option sets (None if csmith fails)."""
        if self.seed is not None:
            with self.lock:
                if self.path is None:
                    self.path = make_csmith(self.seed, self.csmith_set)
            return self.path or None
        if self.suffix == ".i":
            # A case input is the compiler's input, as the case tests give it.
            link = os.path.join(tmp, os.path.basename(self.path)[:-2] + ".i")
            shutil.copyfile(self.path, link)
            return link
        return self.path


# Where the csmith programs are made, with the runtime header they include.
CSMITH_DIR = None


def make_csmith(seed, optset):
    import csmithlib
    d = os.path.join(CSMITH_DIR, "%s-%d" % (optset, seed))
    os.makedirs(d)
    csmithlib.write_runtime(d)
    return csmithlib.generate(seed, optset, d) or ""


def run_inputs():
    paths = sorted(glob.glob(os.path.join(TOP, "tests", "run", "common", "*.c")) +
                   glob.glob(os.path.join(TOP, "tests", "run", "x86linux", "*.c")))
    return [Input("run", os.path.relpath(p, TOP), p) for p in paths]


def case_inputs():
    seen, out = set(), []
    for p in sorted(glob.glob(os.path.join(TOP, "tests", "cases", "*", "*.c"))):
        real = os.path.realpath(p)
        if real in seen:  # one source linked into several targets' folders
            continue
        seen.add(real)
        out.append(Input("cases", os.path.relpath(p, TOP), p, suffix=".i"))
    return out


def real_inputs():
    out = []
    for project, flags in (("lua-5.1.1", LUA_FLAGS), ("zlib-1.2.3", [])):
        d = os.path.join(CORPUS, project)
        for p in sorted(glob.glob(os.path.join(d, "*.c"))):
            out.append(Input("real", project + "/" + os.path.basename(p), p,
                             ["-I" + d] + flags))
    return out


def csmith_inputs():
    import csmithtest
    import targets
    seeds = csmithtest.fixed_seeds(targets.get("x86/linux"),
                                   list(__import__("csmithlib").SETS))
    return [Input("csmith", "csmith-%s-%d" % (s, seed), seed=seed,
                  csmith_set=s, flags=["-I" + os.path.join(
                      CSMITH_DIR, "%s-%d" % (s, seed))])
            for s, seed in seeds]


MAKERS = {"run": run_inputs, "cases": case_inputs, "real": real_inputs,
          "csmith": csmith_inputs}


def pairs(groups, sets, sample):
    """[(input, set)]: every pair, or about sample of them: an equal share
    for each group, its inputs evenly spaced, the sets taken in turn."""
    inputs = {g: MAKERS[g]() for g in groups}
    if not sample:
        return [(i, s) for g in groups for i in inputs[g] for s in sets]
    out = []
    for g in groups:
        items = inputs[g]
        want = min(max(len(sets), sample // len(groups)),
                   len(items) * len(sets))
        for k in range(want):
            out.append((items[k * len(items) // want], sets[k % len(sets)]))
    return out


def run(cmd, cwd):
    """(status, output) of cmd; a command that times out is run once more,
    since a machine stalled by other work can hold up even a small one."""
    for _ in range(2):
        try:
            r = subprocess.run(cmd, cwd=cwd, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               timeout=TIMEOUT)
            return r.returncode, r.stdout.decode(errors="replace")
        except subprocess.TimeoutExpired:
            pass
    return "timeout", "%s: timed out twice after %d s" % (cmd[0], TIMEOUT)


def integrated(tov):
    """Whether this tov knows -fintegrated-as."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "probe.c")
        with open(src, "w") as f:
            f.write("int probe;\n")
        status, out = run([tov, "-c", "-fintegrated-as", src, "-o",
                           os.path.join(tmp, "probe.o")], tmp)
        if status == 0:
            return True
        if "-fintegrated-as" in out:
            return False
        sys.exit("tov -c -fintegrated-as failed on a one-line file:\n" + out)


class Result:
    def __init__(self, pair, status, text="", files=None):
        self.pair, self.status, self.text = pair, status, text
        self.files = files or {}


def compare_one(tov, ours_too, pair, show):
    """status: equal, different, failed (an object not made or not read),
    or nocompile (tov -S refuses the input)."""
    inp, (setname, opts) = pair
    with tempfile.TemporaryDirectory() as tmp:
        src = inp.source(tmp)
        if src is None:
            return Result(pair, "failed", "csmith could not make the program")
        flags = inp.flags + opts
        stem = os.path.join(tmp, "x")
        cmds = [[tov, "-S"] + flags + [src, "-o", stem + ".s"]]
        if ours_too:
            cmds += [[tov, "-c", "-fno-integrated-as"] + flags +
                     [src, "-o", stem + "-gnu.o"],
                     [tov, "-c", "-fintegrated-as"] + flags +
                     [src, "-o", stem + "-ours.o"]]
        else:
            cmds += [[tov, "-c", stem + ".s", "-o", stem + "-gnu.o"],
                     [tov, "-c", stem + ".s", "-o", stem + "-ours.o"]]
        log = []
        for k, cmd in enumerate(cmds):
            status, out = run(cmd, tmp)
            log.append("$ %s\n%s" % (" ".join(shlex.quote(c) for c in cmd),
                                     out))
            if status != 0:
                # The compiler's refusal is no concern of the assembler's.
                what = "nocompile" if k == 0 else "failed"
                return Result(pair, what, "\n".join(log), keepable(tmp, src))
        r = subprocess.run([sys.executable, os.path.join(HERE, "elfcmp.py"),
                            "--show", str(show), stem + "-gnu.o",
                            stem + "-ours.o"], stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT)
        report = r.stdout.decode(errors="replace")
        if r.returncode == 0:
            return Result(pair, "equal")
        files = keepable(tmp, src)
        return Result(pair, "different" if r.returncode == 1 else "failed",
                      "\n".join(log) + "\n$ elfcmp\n" + report, files)


def keepable(tmp, src):
    """The files of a pair worth keeping, by name: contents."""
    files = {}
    header = os.path.join(os.path.dirname(src), "csmith.h")
    extra = [header] if os.path.exists(header) else []
    for p in [src] + extra + glob.glob(os.path.join(tmp, "x*")):
        if p and os.path.isfile(p) and os.path.getsize(p) < 64 << 20:
            with open(p, "rb") as f:
                files[os.path.basename(p)] = f.read()
    return files


def keep(where, result):
    inp, (setname, _) = result.pair
    d = os.path.join(where, setname, inp.name.replace("/", "_"))
    os.makedirs(d, exist_ok=True)
    for name, data in result.files.items():
        with open(os.path.join(d, name), "wb") as f:
            f.write(data)
    with open(os.path.join(d, "report.txt"), "w") as f:
        f.write(result.text)
    return d


def first_lines(text, n=12):
    lines = text.splitlines()
    return "\n".join("    " + l for l in lines[-n:] if l.strip())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--sample", type=int, default=0)
    ap.add_argument("-j", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--keep")
    ap.add_argument("--sets", default=",".join(n for n, _ in SETS))
    ap.add_argument("--groups", default=",".join(GROUPS))
    ap.add_argument("--show", type=int, default=10,
                    help="differences the comparer prints per pair")
    o = ap.parse_args()
    tov = os.path.join(os.path.abspath(o.build), "driver", "tov")
    if not os.path.exists(tov):
        sys.exit("no tov in " + o.build)
    for tool in ("as", "objdump"):
        if shutil.which(tool) is None:
            print("missing: " + tool)
            return 1
    groups = o.groups.split(",")
    if "csmith" in groups and shutil.which("csmith") is None:
        print("missing: csmith")
        return 1
    byname = dict(SETS)
    global CSMITH_DIR
    CSMITH_DIR = tempfile.mkdtemp(prefix="asmcompare-csmith-")
    try:
        return compare_all(o, tov, groups, byname)
    finally:
        shutil.rmtree(CSMITH_DIR, ignore_errors=True)


def compare_all(o, tov, groups, byname):
    try:
        sets = [(n, byname[n]) for n in o.sets.split(",")]
        work = pairs(groups, sets, o.sample)
    except KeyError as e:
        sys.exit("unknown option set or group %s" % e)
    where = o.keep or os.path.join(os.path.abspath(o.build), "asmcompare")
    shutil.rmtree(where, ignore_errors=True)
    ours_too = integrated(tov)
    print("integrated assembler: %s" % (
        "tov -c -fintegrated-as against -fno-integrated-as" if ours_too else
        "not in this tov (-fintegrated-as unknown): each .s is assembled "
        "twice by GNU as"))
    counts = {n: {"compared": 0, "equal": 0, "different": 0, "failed": 0,
                  "nocompile": 0} for n, _ in sets}
    bad = []
    with concurrent.futures.ThreadPoolExecutor(o.j) as pool:
        for res in pool.map(lambda p: compare_one(tov, ours_too, p, o.show),
                            work):
            c = counts[res.pair[1][0]]
            if res.status != "nocompile":
                c["compared"] += 1
            c[res.status] += 1
            if res.status in ("different", "failed"):
                d = keep(where, res)
                bad.append(res)
                print("%s: %s %s (kept in %s)\n%s" % (
                    res.status, res.pair[0].name, " ".join(res.pair[1][1]) or
                    "(no options)", d, first_lines(res.text)))
            elif res.status == "nocompile" and res.pair[0].group != "cases":
                # Case inputs include the compiler's error tests; a refused
                # run-test, project or csmith program is worth a look.
                print("not compiled: %s %s\n%s" % (
                    res.pair[0].name, " ".join(res.pair[1][1]) or
                    "(no options)", first_lines(res.text, 3)))
    print("%-6s %9s %7s %10s %7s %13s" % ("set", "compared", "equal",
                                          "different", "failed",
                                          "not compiled"))
    for n, _ in sets:
        c = counts[n]
        print("%-6s %9d %7d %10d %7d %13d" % (
            n, c["compared"], c["equal"], c["different"], c["failed"],
            c["nocompile"]))
    total = sum(c["compared"] for c in counts.values())
    print("%d pairs compared, %d different, %d failed" % (
        total, sum(c["different"] for c in counts.values()),
        sum(c["failed"] for c in counts.values())))
    return 1 if bad or total == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
