#!/usr/bin/env python3
"""Runs a sanitizer build of the preprocessor over the corpus, its own
cases, the run-test programs and a file of trigraphs, under option sets
that stress the command line: -D and -U in every order, values of 120 KB,
a function-like -D of 2,500 parameters, malformed definitions, more -I
directories than there are slots, -N, -M, -V, predefined names redefined.
Any exit status other than 0 or 1, a sanitizer report, an assertion or a
timeout is a fault.

usage: ppsweep.py BUILD [-j N]
BUILD is a build tree made with -DSANITIZE=ON.
"""
import argparse
import concurrent.futures
import glob
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
T = os.path.join(TOP, "tests")
TRIGRAPHS = ("??=define TRI(x) x ??/\n  + 1\nint a??(3??) = ??< TRI(1), 2 ??>;\n"
             "char *s = \"??!??'??-??=??/\"\";\n??=if 1 ??! 0\nint b;\n??=endif\n"
             "int c = 1 ??!??! 2 ??' 3;\n%:define D <: :>\n")
FAULTS = ("Sanitizer", "runtime error", "Assertion")


def option_sets():
    params = ",".join("a%d" % i for i in range(2500))
    long_fn = "f(" + params + ")=" + "+".join("a%d" % i for i in range(2500))
    return [
        ["-DA", "-UA", "-DA=1", "-UA"],
        ["-UA", "-DA=2", "-I.", "-I/nonexistent", "-I" + TOP + "/include",
         "-I/usr/include"],
        ["-DLONG=" + "x" * 120000], ["-D" + "x" * 120000], ["-D" + long_fn],
        ["-U" + "x" * 120000],
        ["-Df(x)=x", "-Dg(=", "-D=", "-D", "-D1x", "-U", "-DA B", "-Df(x",
         "-Df(x)", "-Dh(a,b)=a##b", "-Dq(a)=#a", "-Dr(a)=#", "-Ds(a)=##a",
         "-Dt(...)=x"],
        ["-I/tmp/nonexistent%d" % i for i in range(40)],
        ["-N", "-I/usr/include", "-N"], ["-M"], ["-MM", "-V"], ["-V", "-V"],
        ["-D??=x", "-DA=??/", "-DB=\"unterminated", "-DC='x", "-D/*", "-D*/",
         "-DD=\\"],
        ["-D__LINE__=1", "-U__FILE__", "-Ddefined=1", "-D__STDC__=0",
         "-U__DATE__", "-D__TIME__", "-Dinclude=1", "-Dif=2"],
        ["-v", "-O", "-l", "-g", "-F", "x", "-+"],
        ["-Dx=y", "-Dy=x", "-Dz=z", "-DEOF=EOF"],
        ["-DA=B", "-DB=A", "-I" + T + "/run/common", "-UA", "-DA=C"],
        ["-DNULL=0", "-Dint=long", "-Dchar=int", "-Dvoid=int",
         "-Dstruct=union"],
        ["-I"], ["-D"], ["--", "-DA"], ["-Dx=\xfe\xff", "-D\xfe"],
    ]


def inputs(tmp):
    tri = os.path.join(tmp, "trigraphs.c")
    with open(tri, "w") as f:
        f.write(TRIGRAPHS)
    return ([tri] + sorted(glob.glob(T + "/corpus/*.c")) +
            sorted(glob.glob(T + "/preprocessor/**/*.c", recursive=True)) +
            sorted(glob.glob(T + "/run/**/*.c", recursive=True)))


def run_one(pp, opts, path):
    env = dict(os.environ, ASAN_OPTIONS="abort_on_error=1:detect_leaks=1",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    argv = [pp] + [o.encode("latin-1") for o in opts] + [path]
    try:
        p = subprocess.run(argv, cwd=os.path.dirname(path), env=env,
                           timeout=60, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except subprocess.TimeoutExpired:
        return "timeout"
    err = p.stderr.decode(errors="replace")
    if p.returncode not in (0, 1) or any(f in err for f in FAULTS):
        return "status %d\n%s" % (p.returncode, err[-1500:])
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("-j", type=int, default=4)
    a = ap.parse_args()
    pp = os.path.join(os.path.abspath(a.build), "preprocessor", "preprocessor")
    bad = 0
    with tempfile.TemporaryDirectory() as tmp:
        jobs = [(o, f) for o in option_sets() for f in inputs(tmp)]
        with concurrent.futures.ThreadPoolExecutor(a.j) as ex:
            futs = {ex.submit(run_one, pp, o, f): (o, f) for o, f in jobs}
            for fut in concurrent.futures.as_completed(futs):
                what = fut.result()
                if what:
                    o, f = futs[fut]
                    bad += 1
                    print("FAULT: %s %s: %s" % (" ".join(o)[:100], f, what),
                          flush=True)
    print("%d runs, %d faults" % (len(jobs), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
