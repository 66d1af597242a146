#!/usr/bin/env python3
"""Compares two builds of the compiler: every input compiled by each, for
every target, must give the same output file, the same standard output and
error and the same exit status, byte for byte.

usage: bench/compile/sameoutput.py OLD_BUILD NEW_BUILD [-j JOBS]
                                   [--csmith N] [--size N]

Inputs: the .c files of the compiler's case tests (each one compiled for
every target, whatever its own test asks), Lua 5.1.1 and zlib 1.2.3 from
the shared corpus and N csmith programs (default 10; with warnings on),
each preprocessed for each target by the old build's driver (tov -E), and
the generated inputs of inputs.py at size N (default 2000).  Each runs
plainly, with -g and with -w.  The error limit is lifted, so that a file
with errors is compared to its end.  Prints a count per target and every
difference; exit status 1 when any output differs.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "csmith"))
import comparelib  # noqa: E402
import inputs  # noqa: E402
import runtime  # noqa: E402

SHARED = "/work/shared/corpus"
if not os.path.isdir(SHARED):
    SHARED = os.path.join(TOP, "..", "shared", "corpus")
CSMITH = ["--no-longlong", "--no-math64", "--no-packed-struct", "--no-argc",
          "--no-inline-function", "--no-bitfields", "--max-funcs", "20"]
VARIANTS = [[], ["-g"], ["-w"]]
FLOATN = ["-D%s=tov%s" % (t, t) for t in ("_Float32", "_Float64", "_Float32x",
                                          "_Float64x", "_Float128")]


def targets(compiler):
    r = subprocess.run([compiler, "-target=list"], stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, text=True)
    return [w[len("-target="):] for w in r.stdout.split()
            if w.startswith("-target=")]


def preprocess(tov, target, src, out, extra=()):
    r = subprocess.run([tov, "-target=" + target, "-E"] + FLOATN +
                       list(extra) + [src, "-o", out],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return r.returncode == 0


def compile_one(compiler, target, flags, src, out):
    """Status, standard output and error, and output file of one run, in
    the input's folder."""
    cmd = [compiler, "-target=" + target, "-e1000000"] + flags + \
        [os.path.basename(src), out]
    r = subprocess.run(cmd, cwd=os.path.dirname(src), stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=300)
    data = b""
    if os.path.exists(out):
        with open(out, "rb") as f:
            data = f.read()
        os.unlink(out)
    return r.returncode, r.stdout, r.stderr, data


def compare(job):
    old, new, target, flags, src, outdir = job
    out = os.path.join(outdir, "%s%s-%s-%s.s" % (
        target.replace("/", "-"), "".join(flags),
        os.path.basename(os.path.dirname(src)), os.path.basename(src)))
    a = compile_one(old, target, flags, src, out)
    b = compile_one(new, target, flags, src, out)
    if a == b:
        return None
    what = [n for n, x, y in zip(("status", "stdout", "stderr", "output"),
                                 a, b) if x != y]
    return "%s %s %s: %s differ" % (target, " ".join(flags) or "-", src,
                                    ", ".join(what))


def sources(tov, tlist, tmp, ncsmith, size):
    """{target: [inputs]}: the shared ones and the preprocessed ones."""
    shared = sorted(glob.glob(os.path.join(TOP, "tests", "cases", "*",
                                           "*.c")))
    gen = os.path.join(tmp, "gen")
    os.mkdir(gen)
    for name, make in inputs.SCALING:
        path = os.path.join(gen, "%s%d.c" % (name, size))
        with open(path, "w") as f:
            f.write(make(size))
        shared.append(path)
    real = sorted(glob.glob(os.path.join(SHARED, "lua-5.1.1", "*.c")) +
                  glob.glob(os.path.join(SHARED, "zlib-1.2.3", "*.c")))
    smith = os.path.join(tmp, "csmith")
    os.mkdir(smith)
    runtime.write(os.path.join(smith, "csmith.h"))
    csmiths = []
    if ncsmith and not shutil.which("csmith"):
        sys.exit("csmith is not installed")
    for seed in range(1, ncsmith + 1):
        src = os.path.join(smith, "p%d.c" % seed)
        subprocess.run(["csmith"] + CSMITH + ["--seed", str(seed), "-o", src],
                       cwd=smith, stdout=subprocess.DEVNULL, check=True)
        csmiths.append(src)
    result = {}
    for target in tlist:
        folder = os.path.join(tmp, target.replace("/", "-"))
        os.mkdir(folder)
        mine = list(shared)
        for src in real + csmiths:
            out = os.path.join(folder, "%s-%s" % (
                os.path.basename(os.path.dirname(src)), os.path.basename(src)))
            extra = ["-I" + os.path.dirname(src)]
            if preprocess(tov, target, src, out, extra):
                mine.append(out)
        result[target] = mine
    return result


def main():
    args = sys.argv[1:]
    jobs, ncsmith, size = 3, 10, 2000
    for flag in ("-j", "--csmith", "--size"):
        if flag in args:
            k = args.index(flag)
            value = int(args[k + 1])
            del args[k:k + 2]
            if flag == "-j":
                jobs = value
            elif flag == "--csmith":
                ncsmith = value
            else:
                size = value
    if len(args) != 2:
        sys.exit(__doc__)
    old, new = (os.path.join(os.path.abspath(b), "src", "compiler")
                for b in args)
    tov = os.path.join(os.path.abspath(args[0]), "driver", "tov")
    tlist = targets(new)
    if tlist != targets(old):
        sys.exit("the builds have different targets")
    with tempfile.TemporaryDirectory() as tmp:
        work = []
        outdir = os.path.join(tmp, "out")
        os.mkdir(outdir)
        for target, files in sources(tov, tlist, tmp, ncsmith, size).items():
            for flags in VARIANTS:
                work += [(old, new, target, flags, s, outdir) for s in files]
        return comparelib.run_comparisons(work, compare, jobs)


if __name__ == "__main__":
    sys.exit(main())
