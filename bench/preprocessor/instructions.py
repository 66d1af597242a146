#!/usr/bin/env python3
"""Instructions the preprocessor executes on the files of a real build.

usage: instructions.py BUILDDIR [FILE.c ...]

Runs `make -n` with CC=tov for Lua 5.1.1 (goal a) and zlib 1.2.3 (goal
libz.a) from the shared corpus to learn which files the build compiles and
with which options, asks the driver (tov -v -E) for the preprocessor
command it runs for each, and counts that command's instructions under
valgrind's callgrind tool (a count, unlike a time, does not depend on the
load of the machine).  Prints one line per file and the total; with FILE
names (lvm.c, deflate.c, ...) only those files are measured.
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(os.path.dirname(TOP), "shared", "corpus")
if not os.path.isdir(CORPUS):
    CORPUS = "/work/shared/corpus"

# project: (source folder, make goal, variables besides CC)
PROJECTS = [
    ("lua-5.1.1", "a", ["MYCFLAGS=", "MYLDFLAGS=", "MYLIBS="]),
    ("zlib-1.2.3", "libz.a", ["CFLAGS=-O"]),
]


def compile_jobs(tmp):
    """(folder, options, source) for every file the builds compile."""
    for folder, goal, extra in PROJECTS:
        work = os.path.join(tmp, folder)
        shutil.copytree(os.path.join(CORPUS, folder), work)
        for f in os.listdir(work):
            if f.endswith((".o", ".a")):
                os.unlink(os.path.join(work, f))
        out = subprocess.run(["make", "-n", "CC=TOVCC"] + extra + [goal],
                             cwd=work, stdout=subprocess.PIPE, check=True,
                             universal_newlines=True).stdout
        for line in out.splitlines():
            words = shlex.split(line)
            if not words or words[0] != "TOVCC" or "-c" not in words:
                continue
            src = [w for w in words if w.endswith(".c")][-1]
            opts = []
            skip = False
            for w in words[1:]:
                if skip:
                    skip = False
                elif w == "-o":
                    skip = True
                elif w not in ("-c", src):
                    opts.append(w)
            yield work, opts, src


def pp_command(tov, work, opts, src):
    """The preprocessor command line the driver runs for the file."""
    p = subprocess.run([tov, "-v", "-E"] + opts + [src, "-o", os.devnull],
                       cwd=work, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, universal_newlines=True)
    for line in p.stderr.splitlines():
        words = shlex.split(line)
        if words and os.path.basename(words[0]) == "preprocessor":
            return words
    sys.exit("tov -v -E %s printed no preprocessor command" % src)


def count(cmd, work, tmp):
    out = os.path.join(tmp, "callgrind.out")
    p = subprocess.run(["valgrind", "--tool=callgrind",
                        "--callgrind-out-file=" + out] + cmd, cwd=work,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                       universal_newlines=True)
    m = re.search(r"Collected : (\d+)", p.stderr)
    if p.returncode or not m:
        sys.exit("callgrind failed on %s:\n%s" % (cmd[-2], p.stderr[-2000:]))
    return int(m.group(1))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    tov = os.path.join(os.path.abspath(sys.argv[1]), "driver", "tov")
    only = set(sys.argv[2:])
    if not shutil.which("valgrind"):
        sys.exit("valgrind is needed")
    total, n = 0, 0
    with tempfile.TemporaryDirectory() as tmp:
        for work, opts, src in list(compile_jobs(tmp)):
            if only and src not in only:
                continue
            cmd = pp_command(tov, work, opts, src)
            c = count(cmd, work, tmp)
            print("%-12s %12d" % (src, c))
            sys.stdout.flush()
            total += c
            n += 1
    print("%-12s %12d  (%d files)" % ("total", total, n))


if __name__ == "__main__":
    main()
