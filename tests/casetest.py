#!/usr/bin/env python3
"""Data-driven case runner.

A case is a file NAME.c in a case directory, with optional companions:
  NAME.args    command-line arguments (one line, shell-style quoting); the
               word {in} stands for the input file name, which is appended
               at the end when {in} does not appear; the word {noinput}
               means no input name is passed at all
  NAME.stdin   text fed to the standard input (empty otherwise)
  NAME.stdout  expected standard output   (missing: must be empty)
  NAME.stderr  expected standard error    (missing: must be empty)
  NAME.status  expected exit status       (missing: 0)
Other files in the directory (headers, data) are fixtures.  Every case runs
with the case directory as working directory and argv[0] set to the base name
of the program, so messages that quote argv[0] are stable; the directory's
absolute path (which -g writes as the compilation directory) reads as
{casedir} in the expected output, so a checkout anywhere gives the same text.

usage: casetest.py PROGRAM CASEDIR [--update] [NAME...]
"""
import os
import shlex
import subprocess
import sys


def read(path, default=b""):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return default


def write(path, data):
    if data:
        with open(path, "wb") as f:
            f.write(data)
    elif os.path.exists(path):
        os.remove(path)


def run_case(prog, casedir, name, update):
    base = os.path.join(casedir, name)
    args = shlex.split(read(base + ".args").decode())
    inp = name + ".c"
    if "{noinput}" in args:
        args = [a for a in args if a != "{noinput}"]
    elif "{in}" in args:
        args = [inp if a == "{in}" else a for a in args]
    else:
        args.append(inp)
    argv0 = os.path.basename(prog)
    try:
        proc = subprocess.run([argv0] + args, executable=prog, cwd=casedir,
                              input=read(base + ".stdin"),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=60)
    except subprocess.TimeoutExpired:
        return ["timed out"]
    where = os.path.abspath(casedir).encode()
    proc.stdout = proc.stdout.replace(where, b"{casedir}")
    proc.stderr = proc.stderr.replace(where, b"{casedir}")
    if update:
        write(base + ".stdout", proc.stdout)
        write(base + ".stderr", proc.stderr)
        write(base + ".status", b"" if proc.returncode == 0
              else b"%d\n" % proc.returncode)
        return []
    faults = []
    want_status = int(read(base + ".status", b"0").strip() or b"0")
    if proc.returncode != want_status:
        faults.append("exit status %d, expected %d"
                      % (proc.returncode, want_status))
    for stream, got in (("stdout", proc.stdout), ("stderr", proc.stderr)):
        want = read(base + "." + stream)
        if got != want:
            faults.append("%s differs\n--- expected\n%s\n--- got\n%s"
                          % (stream, want.decode(errors="replace"),
                             got.decode(errors="replace")))
    return faults


def main():
    argv = sys.argv[1:]
    update = "--update" in argv
    argv = [a for a in argv if a != "--update"]
    if len(argv) < 2:
        sys.exit(__doc__)
    prog, casedir = os.path.abspath(argv[0]), os.path.abspath(argv[1])
    names = argv[2:] or sorted(f[:-2] for f in os.listdir(casedir)
                               if f.endswith(".c"))
    passed = failed = 0
    for name in names:
        faults = run_case(prog, casedir, name, update)
        if faults:
            failed += 1
            print("FAIL %s\n  %s" % (name, "\n  ".join(faults)))
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed or not passed else 0)


if __name__ == "__main__":
    main()
