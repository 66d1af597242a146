#!/usr/bin/env python3
"""Real projects built with tov as their C compiler, as a user builds them:
their own build files, unmodified sources, make variables set on the
command line.

  projects.py BUILDDIR lua TARGET    Lua 5.1.1: make CC=tov; the scripts in
                                     tests/lua must print what the same
                                     interpreter built by gcc -m32 prints
  projects.py BUILDDIR zlib TARGET   zlib 1.2.3: example passes; minigzip
                                     round-trips text, binary, empty and
                                     multi-megabyte files with gzip

TARGET is a tov target (x86/linux, mips/irix, ...).  The sources are read
from the corpus beside the checkout (../shared/corpus) and built in a
temporary copy.  A missing tool or corpus skips (status 77), except under
CI=true, where it fails.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(os.path.dirname(TOP), "shared", "corpus")

# For each target: the archiver and indexer for its objects, and how its
# programs run here.
TOOLS = {
    "x86/linux": ("ar", "ranlib", []),
    "mips/irix": ("mips-linux-gnu-ar", "mips-linux-gnu-ranlib",
                  ["qemu-mips", "-L", "/usr/mips-linux-gnu"]),
    "alpha/osf": ("alpha-linux-gnu-ar", "alpha-linux-gnu-ranlib",
                  ["qemu-alpha", "-L", "/usr/alpha-linux-gnu"]),
    "sparc/solaris": ("sparc64-linux-gnu-ar", "sparc64-linux-gnu-ranlib",
                      ["qemu-sparc32plus", "-L", "/usr/sparc64-linux-gnu"]),
}


def missing(what):
    print("missing: " + what)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          timeout=600, **kw)


def make(srcdir, variables, goal, tmp):
    """Runs make in a copy of srcdir; returns the copy's path."""
    work = os.path.join(tmp, os.path.basename(srcdir) + "-" +
                        str(len(os.listdir(tmp))))
    shutil.copytree(srcdir, work)
    r = run(["make", "-j%d" % min(8, os.cpu_count() or 2)] +
            ["%s=%s" % kv for kv in variables] + [goal], cwd=work)
    if r.returncode != 0:
        sys.exit("make %s failed:\n%s" % (goal, r.stdout.decode(errors="replace")[-4000:]))
    return work


def toolvars(target, tov):
    ar, ranlib, _ = TOOLS[target]
    return [("CC", "%s -target=%s" % (tov, target)), ("AR", ar + " rc"),
            ("RANLIB", ranlib)]


def lua(build, target, tov, tmp):
    src = os.path.join(CORPUS, "lua-5.1.1")
    # The makefile is the developers' one: drop its Linux extras (readline,
    # dlopen) and test library as a user without them would.
    plain = [("MYCFLAGS", ""), ("MYLDFLAGS", ""), ("MYLIBS", "")]
    ours = make(src, toolvars(target, tov) + plain, "lua", tmp)
    oracle = make(src, [("CC", "gcc -m32")] + plain, "lua", tmp)
    emulator = TOOLS[target][2]
    scripts = sorted(f for f in os.listdir(os.path.join(TOP, "tests", "lua"))
                     if f.endswith(".lua"))
    failed = 0
    for s in scripts:
        # The same relative path for both, since error messages name it.
        shutil.copy(os.path.join(TOP, "tests", "lua", s), os.path.join(tmp, s))
        want = run([os.path.join(oracle, "lua"), s], cwd=tmp)
        got = run(emulator + [os.path.join(ours, "lua"), s], cwd=tmp)
        if (got.stdout, got.returncode) != (want.stdout, want.returncode):
            failed += 1
            print("FAIL %s (status %d, want %d)\n--- want\n%s--- got\n%s" % (
                s, got.returncode, want.returncode,
                want.stdout.decode(errors="replace"),
                got.stdout.decode(errors="replace")))
        else:
            print("ok   %s" % s)
    print("%d of %d failed" % (failed, len(scripts)))
    return 1 if failed else 0


def zlib(build, target, tov, tmp):
    src = os.path.join(CORPUS, "zlib-1.2.3")
    ours = make(src, toolvars(target, tov) + [("CFLAGS", "-O")], "all", tmp)
    emulator = TOOLS[target][2]
    failed = 0

    def check(what, ok, detail=""):
        nonlocal failed
        print(("ok   " if ok else "FAIL ") + what + ("" if ok else ": " + detail))
        failed += 0 if ok else 1

    r = run(emulator + [os.path.join(ours, "example")], cwd=tmp)
    out = r.stdout.decode(errors="replace")
    check("example", r.returncode == 0 and "large_inflate(): OK" in out and
          "inflate with dictionary: hello, hello!" in out, out)
    rnd = random.Random(1)
    files = {
        "text.txt": "".join("line %d of some text %s\n" % (i, "x" * (i % 50))
                            for i in range(60000)).encode(),
        "binary.dat": bytes(rnd.getrandbits(8) for _ in range(300000)),
        "empty.txt": b"",
        "big.dat": b"".join(bytes([i % 251]) * (i % 97) for i in range(60000)) +
                   bytes(rnd.getrandbits(8) for _ in range(1 << 20)),
    }
    minigzip = emulator + [os.path.join(ours, "minigzip")]
    for name, data in files.items():
        path = os.path.join(tmp, name)
        with open(path, "wb") as f:
            f.write(data)
        # Ours compresses, gzip decompresses.
        r = run(minigzip + [name], cwd=tmp)
        g = subprocess.run(["gzip", "-dc", name + ".gz"], cwd=tmp,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        check("minigzip %s | gzip -d" % name,
              r.returncode == 0 and g.returncode == 0 and g.stdout == data,
              r.stdout.decode(errors="replace") + g.stderr.decode(errors="replace"))
        # gzip compresses, ours decompresses.
        with open(path + ".gz", "wb") as f:
            f.write(subprocess.run(["gzip", "-9c"], input=data,
                                   stdout=subprocess.PIPE).stdout)
        if os.path.exists(path):
            os.remove(path)
        r = run(minigzip + ["-d", name + ".gz"], cwd=tmp)
        back = open(path, "rb").read() if os.path.exists(path) else None
        check("gzip %s | minigzip -d" % name, r.returncode == 0 and back == data,
              r.stdout.decode(errors="replace"))
    print("%d failed" % failed)
    return 1 if failed else 0


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in ("lua", "zlib"):
        sys.exit(__doc__)
    build, project, target = sys.argv[1:]
    tov = os.path.join(os.path.abspath(build), "driver", "tov")
    if not os.path.isdir(CORPUS):
        missing("the corpus at " + CORPUS)
    need = ["make", "gcc", "gzip"] + list(TOOLS[target][:2])
    need += TOOLS[target][2][:1]
    for tool in need:
        if not shutil.which(tool):
            missing(tool)
    with tempfile.TemporaryDirectory() as tmp:
        return (lua if project == "lua" else zlib)(build, target, tov, tmp)


if __name__ == "__main__":
    sys.exit(main())
