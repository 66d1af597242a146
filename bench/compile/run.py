#!/usr/bin/env python3
"""Benchmark: the compiler alone against gcc, clang and tcc.

usage: bench/compile/run.py [BUILDDIR] [--sizes 1000,10000,100000]
                            [--only real,functions,...] [--limit SECONDS]

Every program compiles the same preprocessed inputs (the project's
driver's tov -E for x86/linux): Lua 5.1.1 and zlib 1.2.3 from ../shared/corpus (all their files;
times are summed, memory is the largest file's), a large csmith program
with warnings on, and the generated inputs of inputs.py at each size.
This compiler writes x86/linux assembly, gcc and clang run with
-m32 -O0 -S, and tcc (which writes no assembly) with -m32 -c when it
offers -m32, else as i386-tcc -c; the output says which.  Each time is
the wall time from posix_spawn of the program itself to its exit, the
best of 5 runs when a run takes under 0.5 s; memory is the peak resident
size, from a run under /usr/bin/time, whose time is the one taken for a
run of 0.5 s or more (bench/timing.py says why).  The stack limit is lifted for every program, so deep nesting
measures time rather than the stack.  A program that exits with status 1
(errors: clang limits bracket nesting to 256, csmith programs have some
this compiler rejects) is marked "rejected"; other failures "crashed".
A run still going after --limit seconds (default 60: gcc and clang take
minutes on some inputs at 100k) is stopped and shown as ">N s (stopped)",
with the time ratio as an upper bound.

The end-to-end build (make CC=tov of Lua and zlib against tcc and gcc)
is bench/build/run.py.

Prints per input and program the time and peak memory, the ratios
ours/peer (below 1: this compiler is faster or smaller), and for each
scaling input the growth exponent of time and memory between sizes
(log of the ratio over log of the size ratio; 1 is linear).
"""
import glob
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(TOP, "scripts"))
sys.path.insert(0, os.path.join(TOP, "tests", "csmith"))
sys.path.insert(0, os.path.dirname(HERE))
import inputs  # noqa: E402
import runtime  # noqa: E402
import timing  # noqa: E402

SHARED = "/work/shared/corpus"
if not os.path.isdir(SHARED):
    SHARED = os.path.join(TOP, "..", "shared", "corpus")
CSMITH = ["--no-longlong", "--no-math64", "--no-packed-struct", "--no-argc",
          "--no-inline-function", "--no-bitfields", "--max-funcs", "60",
          "--seed", "11"]


def best(cmd, cwd):
    """(seconds, peak KiB, status): see timing.py for how they are taken."""
    return timing.measure(cmd, cwd)


def programs(build, tmp):
    ours = os.path.join(build, "src", "compiler")
    # No error limit, so that a file with errors is compiled to its end
    # (csmith programs have some this compiler rejects), as the peers do.
    progs = [("ours", lambda i: [ours, "-target=x86/linux", "-e1000000", i,
                                  os.path.join(tmp, "out.s")])]
    if shutil.which("gcc"):
        progs.append(("gcc", lambda i: ["gcc", "-m32", "-O0", "-S", i, "-o",
                                        os.path.join(tmp, "out.s")]))
    if shutil.which("clang"):
        progs.append(("clang", lambda i: ["clang", "-m32", "-O0", "-S", i,
                                          "-o", os.path.join(tmp, "out.s")]))
    tcc = None
    probe = os.path.join(tmp, "probe.c")
    with open(probe, "w") as f:
        f.write("int x;\n")
    if shutil.which("tcc") and subprocess.run(
            ["tcc", "-m32", "-c", probe, "-o", os.path.join(tmp, "probe.o")],
            stderr=subprocess.DEVNULL).returncode == 0:
        tcc, note = ["tcc", "-m32"], "tcc -m32 -c"
    elif shutil.which("i386-tcc"):
        tcc, note = ["i386-tcc"], "i386-tcc -c (tcc offers no -m32)"
    if tcc:
        progs.append(("tcc", lambda i: tcc + ["-c", i, "-o",
                                              os.path.join(tmp, "out.o")]))
        print("tcc runs as: " + note + "; it writes an object, not assembly")
    return progs


# The C library's headers declare the _FloatN types for a compiler that
# lacks them; gcc and clang have them built in and reject the
# declarations, so every program reads them under other names.
FLOATN = ["-D%s=tov%s" % (t, t) for t in ("_Float32", "_Float64", "_Float32x",
                                          "_Float64x", "_Float128")]


def preprocess(build, source, out, extra=()):
    tov = os.path.join(build, "driver", "tov")
    r = subprocess.run([tov, "-target=x86/linux", "-E"] + FLOATN +
                       list(extra) +
                       [source, "-o", out], stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE)
    return r.returncode == 0


def real_inputs(build, tmp):
    """(title, [preprocessed files]) for Lua, zlib and the csmith file."""
    groups = []
    for title, pattern in [("lua-5.1.1", "lua-5.1.1/*.c"),
                           ("zlib-1.2.3", "zlib-1.2.3/*.c")]:
        files = []
        for src in sorted(glob.glob(os.path.join(SHARED, pattern))):
            out = os.path.join(tmp, title + "-" + os.path.basename(src)[:-2] +
                               ".c")
            if preprocess(build, src, out):
                files.append(out)
        groups.append(("%s (%d files)" % (title, len(files)), files))
    if shutil.which("csmith"):
        src = os.path.join(tmp, "big.c")
        runtime.write(os.path.join(tmp, "csmith.h"))
        subprocess.run(["csmith"] + CSMITH + ["-o", src], cwd=tmp,
                       stdout=subprocess.DEVNULL, check=True)
        out = os.path.join(tmp, "csmith-big.c")
        if preprocess(build, src, out, ["-I" + tmp]):
            groups.append(("csmith %d KB, warnings on"
                           % (os.path.getsize(out) // 1024), [out]))
    return groups


def run_group(progs, files, tmp):
    """{program: (total seconds, peak KiB, (crashes, rejections, stops))}"""
    result = {}
    for name, cmd in progs:
        total, peak, crashed, rejected, stopped = 0.0, 0, 0, 0, 0
        for f in files:
            t, m, status = best(cmd(f), tmp)
            total += t
            peak = max(peak, m)
            if timing.stopped(t, status):
                stopped += 1
            else:
                crashed += status not in (0, 1)
                rejected += status == 1
        result[name] = (total, peak, (crashed, rejected, stopped))
    return result


def report(title, result):
    ours = result["ours"]
    cells = []
    for name, (t, m, bad) in result.items():
        cell = "%s %.3fs %dMB" % (name, t, (m + 1023) // 1024)
        if bad[0]:
            cell += " (%d crashed)" % bad[0]
        if bad[1]:
            cell += " (%d rejected)" % bad[1]
        if bad[2]:
            # Stopped at the limit: its time is a lower bound, the time
            # ratio an upper one, and its memory unknown.
            cell = "%s >%gs (stopped) [time <%.3f]" % (name, timing.LIMIT,
                                                        ours[0] / t)
        elif name != "ours" and t > 0:
            cell += " [time %.2f mem %.2f]" % (ours[0] / t, ours[1] / m)
        cells.append(cell)
    print("%-34s %s" % (title, "  ".join(cells)))
    sys.stdout.flush()


def exponent(a, b, na, nb):
    return math.log(b / a) / math.log(nb / na) if a > 0 and b > 0 else 0


def growth(name, ra, rb, na, nb):
    """The growth exponents of each program between two sizes; "?" where a
    run was stopped at the limit."""
    cells = []
    for p in ra:
        if ra[p][2][2] or rb[p][2][2]:
            cells.append("%s time ? mem ?" % p)
            continue
        cells.append("%s time %.2f mem %.2f" % (
            p, exponent(ra[p][0], rb[p][0], na, nb),
            exponent(ra[p][1], rb[p][1], na, nb)))
    print("  growth %s %d..%d: " % (name, na, nb) + "  ".join(cells))


def main():
    args = sys.argv[1:]
    build = os.path.join(TOP, "build")
    sizes, only = [1000, 10000, 100000], None
    timing.LIMIT = 60
    while args:
        a = args.pop(0)
        if a == "--sizes":
            sizes = [int(s) for s in args.pop(0).split(",")]
        elif a == "--only":
            only = args.pop(0).split(",")
        elif a == "--limit":
            timing.LIMIT = float(args.pop(0))
        else:
            build = os.path.abspath(a)
    print("ratios are ours/peer: below 1 this compiler is faster (time) "
          "or smaller (mem)")
    print("times: wall time from posix_spawn to exit, best of %d under "
          "%.1f s; memory: a run under /usr/bin/time; a run is stopped "
          "after %g s" % (timing.REPEATS, timing.SHORT, timing.LIMIT))
    with tempfile.TemporaryDirectory() as tmp:
        progs = programs(build, tmp)
        if only is None or "real" in only:
            for title, files in real_inputs(build, tmp):
                report(title, run_group(progs, files, tmp))
        for name, gen in inputs.SCALING:
            if only and name not in only:
                continue
            rows = []
            for n in sizes:
                path = os.path.join(tmp, "%s%d.c" % (name, n))
                with open(path, "w") as f:
                    f.write(gen(n))
                r = run_group(progs, [path], tmp)
                report("%s N=%d" % (name, n), r)
                rows.append((n, r))
            for (na, ra), (nb, rb) in zip(rows, rows[1:]):
                growth(name, ra, rb, na, nb)
            if len(rows) > 2:
                (na, ra), (nb, rb) = rows[0], rows[-1]
                growth(name, ra, rb, na, nb)


if __name__ == "__main__":
    main()
