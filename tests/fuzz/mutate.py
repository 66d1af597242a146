#!/usr/bin/env python3
"""Feeds damaged C programs to a program and fails on any crash.

Seeds are the C inputs of the given directories; a failing input is kept
in the working directory.  Each is damaged in a
few fixed-seed ways (spans deleted, repeated or moved, punctuation and
stray bytes inserted, the text cut short) and run through the program;
exit statuses 0 and 1 are orderly, anything else (a signal, a sanitizer
report, a hang) is a failure.  The run is the same every time.

usage: mutate.py [--count N] PROGRAM ARG... -- DIR...
ARG may contain {in} for the input file (run in the input's directory);
without it the input name is appended.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

PIECES = [b"(", b")", b"{", b"}", b"[", b"]", b";", b",", b"*", b"&", b"=",
          b"\"", b"'", b"/*", b"*/", b"\\", b"\n", b"#", b"##", b"#define",
          b"#if", b"#endif", b"L\"", b"0x", b"1e", b"...", b"struct",
          b"int", b"typedef", b"sizeof", b"(int)", b"->", b"?", b":",
          b"\x00", b"\xff", b"\r", b"@"]


def mutants(text, rng, count):
    for _ in range(count):
        t = bytearray(text)
        for _ in range(rng.randint(1, 4)):
            n = len(t)
            kind = rng.randrange(6)
            i = rng.randrange(n + 1)
            j = min(n, i + rng.randint(1, 40))
            if kind == 0:
                del t[i:j]
            elif kind == 1:
                t[i:i] = t[i:j] * rng.randint(1, 3)
            elif kind == 2:
                t[i:i] = rng.choice(PIECES)
            elif kind == 3:
                t[i:i] = bytes(rng.randrange(256) for _ in range(3))
            elif kind == 4:
                del t[i:]
            else:
                k = rng.randrange(n + 1)
                piece = t[i:j]
                del t[i:j]
                t[k:k] = piece
        yield bytes(t)


def main():
    argv = sys.argv[1:]
    count = 12
    if argv[:1] == ["--count"]:
        count = int(argv[1])
        argv = argv[2:]
    if "--" not in argv:
        sys.exit(__doc__)
    cut = argv.index("--")
    command, dirs = argv[:cut], argv[cut + 1:]
    seeds = []
    for d in dirs:
        for root, _, files in os.walk(d):
            seeds += [os.path.join(root, f) for f in sorted(files)
                      if f.endswith(".c")]
    seeds.sort()
    rng = random.Random(20261222)
    runs = failures = 0
    # Mutants are run inside a copy of their seed's directory, so that
    # headers they include are found and the source tree is left alone.
    scratch = tempfile.TemporaryDirectory()
    copies = {}
    for seed in seeds:
        with open(seed, "rb") as f:
            text = f.read()
        origin = os.path.dirname(seed)
        if origin not in copies:
            copies[origin] = os.path.join(scratch.name, str(len(copies)))
            shutil.copytree(origin, copies[origin])
        where = copies[origin]
        for k, mutant in enumerate(mutants(text, rng, count)):
            with tempfile.NamedTemporaryFile(suffix=".c", dir=where) as tmp:
                tmp.write(mutant)
                tmp.flush()
                name = os.path.basename(tmp.name)
                args = [a.replace("{in}", name) for a in command]
                if not any("{in}" in a for a in command):
                    args.append(name)
                runs += 1
                try:
                    proc = subprocess.run(args, cwd=where,
                                          stdout=subprocess.DEVNULL,
                                          stderr=subprocess.PIPE, timeout=20)
                    bad = proc.returncode not in (0, 1) or \
                        b"Sanitizer" in proc.stderr or \
                        b"runtime error" in proc.stderr
                    why = "status %d" % proc.returncode
                except subprocess.TimeoutExpired:
                    bad, why = True, "hung"
                if bad:
                    failures += 1
                    keep = "%s.crash%d.c" % (os.path.basename(seed)[:-2], k)
                    with open(keep, "wb") as f:
                        f.write(mutant)
                    print("FAIL %s: %s (input kept as %s)" % (seed, why, keep))
                    if proc.stderr:
                        print(proc.stderr.decode(errors="replace")[-2000:])
    print("%d passed, %d failed" % (runs - failures, failures))
    return 1 if failures or runs == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
