#!/usr/bin/env python3
"""Random differential tests of the x86/linux target with csmith.

Each seed makes one csmith program (OPTIONS below), which includes this
project's own runtime (runtime.py writes csmith.h beside it).  This
project compiles it first (tov -target=x86/linux -S, as --32,
gcc -m32 to link).  A crash fails; a rejected program fails only when it
is strict C89 (gcc -std=c89 -pedantic-errors accepts it), since csmith
often initializes automatic aggregates with non-constant values or mixes
pointers to differently signed or qualified types, and is skipped
otherwise.  gcc -m32 builds the oracle; a program whose gcc-built run
takes longer than TIMEOUT seconds is skipped, and so is one with a line
longer than the preprocessor's input buffer.  Both programs must print
the same checksum and exit alike.

usage: csmithtest.py BUILDDIR [--count N] [--first-seed S] [--seeds S,S,...]
                     [--keep DIR] [--extra "CSMITH OPTIONS"] [-j JOBS]

Without --count or --seeds the fixed list SEEDS runs.  --count N runs N
seeds from --first-seed on (default 1), skipped ones included.  --keep
copies each failing program (and the runtime) to DIR; --extra adds
csmith options after OPTIONS (a later option overrides an earlier one).
A missing tool (csmith, gcc with 32-bit support, as) skips the test with
status 77, except under CI=true, where it fails.
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "run"))
sys.path.insert(0, HERE)
import runlib  # noqa: E402
import runtime  # noqa: E402

# long long is 4 bytes here, so no 64-bit types or arithmetic; #pragma
# pack is no part of the dialect; main takes no arguments (the runtime
# needs no <string.h>); no inline.  No bit fields: this compiler gives an
# unsigned bit field the type unsigned int in expressions, where gcc
# promotes one narrower than int to int, so comparisons with negative
# values differ by design (--extra --bitfields brings them back).  Few
# functions keep programs small and fast.  Everything else (unions,
# volatiles, pointers, const, comma operators, jumps, embedded
# assignments) stays on.
OPTIONS = ["--no-longlong", "--no-math64", "--no-packed-struct",
           "--no-argc", "--no-inline-function", "--no-bitfields",
           "--max-funcs", "4", "--concise"]
TIMEOUT = 10
# Seeds whose programs are strict C89 and run within TIMEOUT under gcc.
SEEDS = [2, 3, 6, 13, 17, 22, 33, 49, 51, 52, 55, 64, 67, 76, 77, 87, 88,
         102, 103, 107, 109, 120, 130, 132, 135, 140, 144, 145, 148, 164,
         167, 169, 187, 189, 192, 201, 206, 211, 213, 219]


def run(cmd, timeout=60, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=timeout, **kw)


def text(r):
    return r.stderr.decode(errors="replace")[-2000:]


def generate(seed, tmp, extra):
    """Writes seed's program without its // comment lines; returns its path."""
    source = os.path.join(tmp, "s%d.c" % seed)
    r = run(["csmith", "--seed", str(seed)] + OPTIONS + extra +
            ["-o", source], cwd=tmp)  # csmith writes platform.info there
    if r.returncode != 0:
        return None
    with open(source) as f:
        lines = [l for l in f if not l.startswith("//")]
    with open(source, "w") as f:
        f.writelines(lines)
    return source


CRASH = ("Assertion", "AddressSanitizer", "LeakSanitizer", "runtime error:",
         "terminated by signal")


def compile_ours(build, source):
    """Compiles source to assembly; returns None, "reject" or "crash" text."""
    r = run([os.path.join(build, "driver", "tov"), "-target=x86/linux", "-S",
             source, "-o", source[:-2] + ".s"])
    err = r.stderr.decode(errors="replace")
    if r.returncode not in (0, 1) or any(m in err for m in CRASH):
        return "crash", err[-2000:]
    if r.returncode != 0:
        return "reject", err[-2000:]
    return None, ""


def assemble(source):
    """Assembles and links the compiler's output; returns an error or None."""
    base = source[:-2]
    r = run(["as", "--32", base + ".s", "-o", base + ".o"])
    if r.returncode != 0:
        return "as failed:\n" + text(r)
    r = run(["gcc", "-m32", "-no-pie", "-z", "noexecstack", base + ".o",
             "-o", base + ".ours"])
    if r.returncode != 0:
        return "link failed:\n" + text(r)
    return None


def strict_c89(source):
    r = run(["gcc", "-m32", "-std=c89", "-pedantic-errors", "-fsyntax-only",
             source])
    return r.returncode == 0


def check(build, seed, tmp, extra):
    """Returns ("ok" | "skip" | "FAIL", detail) for one seed."""
    source = generate(seed, tmp, extra)
    if not source:
        return "skip", "csmith failed"
    base = source[:-2]
    try:
        failure, err = compile_ours(build, source)
    except subprocess.TimeoutExpired:
        return "FAIL", "compiler timed out"
    if failure == "crash":
        return "FAIL", "compiler crashed:\n" + err
    if failure == "reject":
        # The preprocessor's input buffer holds 32 KiB of one line; csmith
        # writes longer initializer lines (C89 promises only 509 bytes).
        if "Input buffer overflow" in err:
            return "skip", "line longer than the preprocessor's buffer"
        if not strict_c89(source):
            return "skip", "not strict C89"
        return "FAIL", "compiler rejected a strict C89 program:\n" + err
    try:
        r = run(["gcc", "-m32", "-w", "-O0", source, "-o", base + ".ref"])
        if r.returncode != 0:
            return "FAIL", "gcc failed:\n" + text(r)
        want = run([base + ".ref"], timeout=TIMEOUT, cwd=tmp)
    except subprocess.TimeoutExpired:
        return "skip", "gcc's program timed out"
    err = assemble(source)
    if err:
        return "FAIL", err
    try:
        got = run([base + ".ours"], timeout=TIMEOUT, cwd=tmp)
    except subprocess.TimeoutExpired:
        return "FAIL", "timed out"
    if (got.stdout, got.returncode) != (want.stdout, want.returncode):
        return "FAIL", "output differs (status %d, want %d): want %r got %r" % (
            got.returncode, want.returncode, want.stdout[-200:],
            got.stdout[-200:])
    return "ok", ""


def one(build, seed, keep, extra):
    with tempfile.TemporaryDirectory() as tmp:
        runtime.write(os.path.join(tmp, "csmith.h"))
        status, detail = check(build, seed, tmp, extra)
        if status == "FAIL" and keep:
            os.makedirs(keep, exist_ok=True)
            for name in ("s%d.c" % seed, "csmith.h"):
                shutil.copy(os.path.join(tmp, name), keep)
    return seed, status, detail


def options(args):
    opts = {"--count": None, "--first-seed": "1", "--seeds": None,
            "--keep": None, "--extra": "", "-j": str(os.cpu_count() or 2)}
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
    if opts["--seeds"]:
        seeds = [int(s) for s in opts["--seeds"].split(",")]
    elif opts["--count"]:
        first = int(opts["--first-seed"])
        seeds = list(range(first, first + int(opts["--count"])))
    else:
        seeds = SEEDS
    if not shutil.which("csmith"):
        runlib.missing("csmith")
    with tempfile.TemporaryDirectory() as tmp:
        runlib.have_tools("x86linux", tmp, build)
    counts = {"ok": 0, "skip": 0, "FAIL": 0}
    with concurrent.futures.ThreadPoolExecutor(int(opts["-j"])) as pool:
        jobs = [pool.submit(one, build, s, opts["--keep"],
                            opts["--extra"].split()) for s in seeds]
        for job in jobs:
            seed, status, detail = job.result()
            counts[status] += 1
            if status != "skip" or len(seeds) <= 50:
                print("%-4s seed %d%s" % (status, seed,
                                          ": " + detail if detail else ""))
    print("%d passed, %d failed, %d skipped" % (
        counts["ok"], counts["FAIL"], counts["skip"]))
    return 1 if counts["FAIL"] or not counts["ok"] else 0


if __name__ == "__main__":
    sys.exit(main())
