#!/usr/bin/env python3
"""The integrated assembler of x86/linux against GNU as, its oracle.

usage: integratedas.py SOURCEDIR BUILDDIR

Each source is compiled to an object twice, by `tov -c` (assembled in the
driver) and by `tov -c -fno-integrated-as` (GNU as), with each option set
that changes what the compiler writes (-g stabs, -b, -p, -n, -A), and the
two objects must be equal byte for byte.  The integrated runs have no `as`
on their PATH, so an object that silently came from GNU as cannot pass.
The sources: a sample of the run tests, all of zlib, part of Lua, and
generated functions whose branches straddle the reach of a short jump, so
that relaxation picks each size and alignment pads every length.  The
generated program is also built and run against gcc -m32.

A missing tool skips (status 77), except under CI=true, where it fails.
"""
import concurrent.futures
import glob
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
OPTION_SETS = [[], ["-g"], ["-b"], ["-p"], ["-n"], ["-A"]]


def relaxation_program():
    """Functions whose if-bodies grow a statement at a time across the
    128-byte reach of a short jump, forward and back (loops), each ending
    at a different offset so the next function's alignment pads differ."""
    out = ["#include <stdio.h>", "int g[64];"]
    for n in range(6, 20):
        body = "".join("      g[%d] = g[%d] + %d;\n" % (k % 64, (k + 1) % 64, k)
                       for k in range(n))
        out.append("int f%d(int x) {\n  int i;\n  for (i = 0; i < x; i++) {\n"
                   "    if (i & 1) {\n%s    } else g[0]++;\n  }\n"
                   "  return g[0] + g[%d];\n}" % (n, body, n % 64))
    calls = "".join('  printf("%%d\\n", f%d(%d));\n' % (n, n) for n in range(6, 20))
    out.append("int main(void) {\n%s  return 0;\n}" % calls)
    return "\n".join(out) + "\n"


def sources(top, tmp):
    run = sorted(glob.glob(os.path.join(top, "tests", "run", "common", "*.c")))
    corpus = os.path.join(os.path.dirname(top), "shared", "corpus")
    zlib = sorted(glob.glob(os.path.join(corpus, "zlib-1.2.3", "*.c")))
    lua = sorted(glob.glob(os.path.join(corpus, "lua-5.1.1", "src", "l*.c")))
    gen = os.path.join(tmp, "relax.c")
    with open(gen, "w") as f:
        f.write(relaxation_program())
    return run[::2] + zlib + lua[::2] + [gen], gen


def compare(tov, src, opts, tmp, noas):
    base = os.path.join(tmp, "%s-%s" % (os.path.basename(src),
                                        "".join(opts) or "plain"))
    inc = ["-I" + os.path.dirname(src)]
    gnu = subprocess.run([tov, "-c", "-fno-integrated-as"] + opts + inc +
                         [src, "-o", base + ".gnu.o"], capture_output=True,
                         text=True)
    if gnu.returncode != 0:
        return None  # not a unit that compiles alone with these options
    env = dict(os.environ, PATH=noas)
    ours = subprocess.run([tov, "-c"] + opts + inc + [src, "-o", base + ".o"],
                          capture_output=True, text=True, env=env)
    what = "%s %s" % (src, " ".join(opts))
    if ours.returncode != 0:
        return "%s: the integrated assembler did not assemble it:\n%s" % (
            what, ours.stderr[-1500:])
    with open(base + ".o", "rb") as a, open(base + ".gnu.o", "rb") as b:
        if a.read() != b.read():
            diff = subprocess.run(
                "diff <(readelf -SsrW %s.gnu.o; objdump -d %s.gnu.o | tail -n +4)"
                " <(readelf -SsrW %s.o; objdump -d %s.o | tail -n +4) | head -40"
                % (base, base, base, base), shell=True, executable="/bin/bash",
                capture_output=True, text=True).stdout
            return "%s: the objects differ:\n%s" % (what, diff)
    return ""


def run_program(tov, gen, tmp, noas):
    """The generated program built with tov prints what gcc's prints."""
    exe, ref = os.path.join(tmp, "relax"), os.path.join(tmp, "relax.gcc")
    obj = os.path.join(tmp, "relax.o")
    r = subprocess.run([tov, "-c", gen, "-o", obj], capture_output=True,
                       text=True, env=dict(os.environ, PATH=noas))
    if r.returncode == 0:
        r = subprocess.run([tov, obj, "-o", exe], capture_output=True, text=True)
    if r.returncode != 0:
        return "building the relaxation program failed:\n" + r.stderr
    r = subprocess.run(["gcc", "-m32", "-w", gen, "-o", ref], capture_output=True,
                       text=True)
    if r.returncode != 0:
        return "gcc -m32 failed:\n" + r.stderr
    a = subprocess.run([exe], capture_output=True, text=True).stdout
    b = subprocess.run([ref], capture_output=True, text=True).stdout
    return "" if a == b and b else "tov's program printed\n%s\ngcc's\n%s" % (a, b)


def main():
    top, build = sys.argv[1], sys.argv[2]
    tov = os.path.join(build, "driver", "tov")
    for tool in ("as", "gcc", "readelf", "objdump"):
        if not shutil.which(tool):
            print("missing %s" % tool)
            return 1 if os.environ.get("CI") == "true" else SKIP
    tmp = tempfile.mkdtemp(prefix="tovias-")
    noas = os.path.join(tmp, "empty-path")
    os.mkdir(noas)
    try:
        files, gen = sources(top, tmp)
        jobs = [(f, o) for f in files for o in OPTION_SETS]
        failures, compared = [], 0
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            for r in pool.map(lambda j: compare(tov, j[0], j[1], tmp, noas), jobs):
                if r is None:
                    continue
                compared += 1
                if r:
                    failures.append(r)
        err = run_program(tov, gen, tmp, noas)
        if err:
            failures.append(err)
        for f in failures[:10]:
            print("FAIL " + f)
        print("%d objects compared, %d failures" % (compared, len(failures)))
        if compared < len(files) * len(OPTION_SETS) // 2:
            print("FAIL too few sources compiled")
            return 1
        return 1 if failures else 0
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
