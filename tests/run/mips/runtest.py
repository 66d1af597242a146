#!/usr/bin/env python3
"""Run tests of the mips/irix target.

Each NAME.c here is compiled twice: by clang for mips-linux-gnu with its
integrated assembler against the cross C library's headers (the oracle,
linked like ours, so that byte order, long double and the C library's
types are the target's) and by this project (scripts/cc
-target=mips/irix).  Our
assembly goes through GNU as for o32 with position-independent code
(-KPIC, as the target's default calls through $25 and ".cpload" assume),
is linked statically against the cross C library by mips-linux-gnu-ld and runs under qemu-mips.  Standard output and
exit status must agree.  With --g the compiler also gets -g (".file" and
".loc" line records); with --nopic it gets -pic=0 (direct calls, absolute
jump tables) and the assembler no -KPIC.

The IRIX assembler accepts a few spellings GNU as does not; `gnuas`
rewrites them first:
  mtc1.d $r,$fN / mfc1.d $r,$fN   the register pair r, r+1 to or from the
                                  double in $fN/$fN+1 (high word in r: the
                                  target is big-endian, and $fN+1 holds the
                                  high half)
  .file N,"name"  .loc N,L        the same without the comma, as file 1
                                  (GNU as numbers the files of its line
                                  table from 1 and fails on a gap)

usage: runtest.py BUILDDIR [--g | --nopic] [NAME.c ...]

A missing tool skips the test with status 77, except under CI=true, where
it fails.
"""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import runlib  # noqa: E402
from runlib import missing, run  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "scripts"))
import hostc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = ("clang", "mips-linux-gnu-as", "mips-linux-gnu-ld", "qemu-mips")
CLANG = ["clang", "--target=mips-linux-gnu", "-integrated-as", "-w", "-O0",
         "-isystem", os.path.join(hostc.cross_root("mips"), "include")]

MOVEPAIR = re.compile(r"^(mtc1|mfc1)\.d \$(\d+),\$f(\d+)$")
DEBUGCOMMA = re.compile(r"^(\.file|\.loc) \d+,")


def have_tools(tmp):
    for tool in TOOLS:
        if not shutil.which(tool):
            missing(tool)
    for need, package in ((os.path.join(hostc.cross_root("mips"), "lib",
                                        "libc.a"), "libc6-dev-mips-cross"),
                          (os.path.join(hostc.cross_gcclib("mips"),
                                        "libgcc.a"),
                           "libgcc-12-dev-mips-cross")):
        if not os.path.exists(need):
            missing("%s (package %s)" % (need, package))


def gnuas(text):
    """Rewrites the IRIX-only spellings of the compiler's output."""
    out = []
    for line in text.splitlines():
        m = MOVEPAIR.match(line)
        if m:
            op, r, f = m.group(1), int(m.group(2)), int(m.group(3))
            out.append("%s $%d,$f%d" % (op, r, f + 1))
            out.append("%s $%d,$f%d" % (op, r + 1, f))
            continue
        out.append(DEBUGCOMMA.sub(r"\1 1 ", line))
    return "\n".join(out) + "\n"


def ours(build, source, out, tmp, flags):
    """Compiles source with this project; returns an error text or None."""
    asm = os.path.join(tmp, os.path.basename(source)[:-2] + ".s")
    err = runlib.compile_ours(build, "mips/irix", source, asm, flags)
    if err:
        return err
    gas = asm[:-2] + ".gas.s"
    with open(asm) as f, open(gas, "w") as g:
        g.write(gnuas(f.read()))
    obj = asm[:-2] + ".o"
    pic = [] if "-pic=0" in flags else ["-KPIC"]
    return runlib.steps(("as", ["mips-linux-gnu-as", "-32"] + pic +
                         [gas, "-o", obj]),
                        ("link", hostc.cross_link("mips", [obj], out)))


def oracle(source, out):
    """Builds clang's program for the same C library."""
    obj = out + ".o"
    return runlib.steps(("clang", CLANG + ["-c", source, "-o", obj]),
                        ("link", hostc.cross_link("mips", [obj], out)))


def check(build, source, tmp, flags):
    base = os.path.join(tmp, os.path.basename(source)[:-2])
    err = (oracle(source, base + ".ref") or
           ours(build, source, base + ".ours", tmp, flags))
    if err:
        return err
    return runlib.compare(["qemu-mips", base + ".ref"],
                          ["qemu-mips", base + ".ours"])


if __name__ == "__main__":
    sys.exit(runlib.main(__doc__, HERE, {"--g": ["-g"], "--nopic": ["-pic=0"]}, have_tools, check))
