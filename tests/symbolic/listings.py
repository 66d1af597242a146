#!/usr/bin/env python3
"""Symbolic listings of whole programs.

1. Every program of the front-end corpus (tests/corpus/*.c, preprocessed
   by the project's driver with the host's headers, as the corpus
   test does) and every NAME.c of this directory is listed on "symbolic",
   "symbolic/irix", "symbolic/osf", on "symbolic" with -wants_dag=0, and
   as an HTML page.  A run passes when it exits with status 0 and writes
   nothing to the standard error stream: the listing checks every forest's
   shape and sizes and stops on the first bad one.
2. This directory's own programs are also listed with the flag options
   that change the forests' shape (struct calls, struct arguments, argument
   order, library multiplies) on targets that want trees.
3. NAME.c with NAME.args has the golden listing NAME.expected made with
   those arguments (--update writes it); node addresses ("u.t.cse=") and
   the date line of a page differ from run to run and are masked before
   comparing.

usage: listings.py COMPILER TOV [--update]
Without gcc (which locates the host's headers) the corpus part fails when
CI=true and is skipped otherwise (status 77 once everything else passed).
"""
import glob
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(os.path.dirname(HERE), "corpus")

ROWS = [["-target=symbolic"], ["-target=symbolic/irix"],
        ["-target=symbolic/osf"], ["-target=symbolic", "-wants_dag=0"],
        ["-target=symbolic", "-html"]]
# The checks of a target that wants DAGs reject library multiplies listed
# as roots, so the flag variations run on targets that want trees.
SHAPES = [["-target=symbolic", "-wants_dag=0", "-mulops_calls=1"],
          ["-target=symbolic", "-wants_dag=0", "-wants_callb=1"],
          ["-target=symbolic/osf", "-wants_dag=0", "-wants_argb=0"],
          ["-target=symbolic/osf", "-left_to_right=0"],
          ["-target=symbolic/irix", "-wants_dag=0", "-left_to_right=0",
           "-wants_argb=0", "-mulops_calls=1", "-wants_callb=1"]]

MASKS = [(re.compile(rb"u\.t\.cse=0x[0-9a-f]+"), b"u.t.cse=ADDRESS"),
         (re.compile(rb"<hr><address>[^<]*</address>"),
          b"<hr><address>DATE</address>")]


def run(compiler, args, path):
    """Runs the compiler in path's directory; returns (status, out, err)."""
    proc = subprocess.run([compiler] + args + [os.path.basename(path)],
                          cwd=os.path.dirname(path), stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=60)
    return proc.returncode, proc.stdout, proc.stderr


def clean(compiler, args, path, name):
    status, _, err = run(compiler, args, path)
    if status == 0 and not err:
        return []
    return ["%s %s: status %d\n%s" % (name, " ".join(args), status,
                                      err.decode(errors="replace")[:2000])]


def mask(text):
    for pattern, repl in MASKS:
        text = pattern.sub(repl, text)
    return text


def golden(compiler, path, update):
    base = path[:-2]
    with open(base + ".args") as f:
        args = shlex.split(f.read())
    status, out, err = run(compiler, args, path)
    name = os.path.basename(path)
    if status or err:
        return ["%s: status %d\n%s" % (name, status, err.decode())]
    out = mask(out)
    if update:
        with open(base + ".expected", "wb") as f:
            f.write(out)
        return []
    with open(base + ".expected", "rb") as f:
        want = f.read()
    if out == want:
        return []
    got, exp = out.decode().splitlines(), want.decode().splitlines()
    for i, (g, e) in enumerate(zip(got, exp)):
        if g != e:
            return ["%s line %d:\n  expected %s\n  got      %s" %
                    (name, i + 1, e, g)]
    return ["%s: %d lines, expected %d" % (name, len(got), len(exp))]


def preprocessed(tov, tmpdir):
    """The corpus programs preprocessed once for every row: in the LP64
    view of the host's headers, whose size_t (unsigned long) holds a
    pointer on the 32-bit rows and on symbolic/osf alike."""
    paths = []
    for src in sorted(glob.glob(os.path.join(CORPUS, "*.c"))):
        pre = os.path.join(tmpdir, os.path.basename(src)[:-2] + ".i")
        subprocess.run([tov, "-target=symbolic/osf", "-E", src, "-o", pre],
                       check=True)
        paths.append(pre)
    return paths


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    compiler = os.path.abspath(sys.argv[1])
    tov = os.path.abspath(sys.argv[2])
    update = "--update" in sys.argv[3:]
    own = sorted(glob.glob(os.path.join(HERE, "*.c")))
    fails = []
    for path in own:
        if os.path.exists(path[:-2] + ".args"):
            fails += golden(compiler, path, update)
        for args in ROWS + SHAPES:
            fails += clean(compiler, args, path, os.path.basename(path))
    skipped = False
    count = len(own)
    if shutil.which("gcc") is None:
        if os.environ.get("CI") == "true":
            fails.append("gcc is required to preprocess the corpus")
        skipped = True
    elif os.path.isdir(CORPUS):
        with tempfile.TemporaryDirectory() as tmpdir:
            for path in preprocessed(tov, tmpdir):
                count += 1
                for args in ROWS:
                    fails += clean(compiler, args, path,
                                   os.path.basename(path))
    for f in fails:
        print(f)
    print("%d programs, %d failures" % (count, len(fails)))
    if fails:
        return 1
    if skipped:
        print("gcc not found: corpus skipped")
        return 77
    return 0


if __name__ == "__main__":
    sys.exit(main())
