#!/usr/bin/env python3
"""Run tests of the alpha/osf target.

Each NAME.c here is compiled twice: by the host's gcc (the oracle; the
programs print nothing whose value depends on sizes that LP64 x86-64 and
the alpha do not share) and by this project (scripts/cc -target=alpha/osf).
The project's assembly goes through GNU as for the alpha, is linked
against the cross C library by alpha-linux-gnu-ld and runs under qemu-alpha with the
cross library's root as its prefix.  (Static linking would be simpler, but
statically linked alpha programs, gcc's own included, crash at start-up
under qemu-alpha 7.2.)  Standard output and exit status must agree.

usage: runtest.py BUILDDIR [--debug] [NAME.c ...]

With --debug the project's compiler also gets -g: the line records must
assemble and the programs must behave the same.

The compiler writes the dialect of the OSF assembler; GNU as differs in a
few points, which gnuas() below bridges with a text filter:
  - ".sdata" and ".rdata" are OSF section directives: they become ".data"
    and ".section .rodata";
  - a memory operand without displacement, "($5)", needs an explicit 0;
  - the OSF assembler widens an operate instruction's literal outside
    0..255 itself ("addl $1,1000,$2"), and GNU as's division macros take
    no literal at all ("divq $1,4,$2"); such a literal is loaded into $at
    first;
  - ".file 2,"f"" and ".loc 2,N" become ".file 1 "f"" and ".loc 1 N":
    GNU as wants no comma and insists that file number 1 exists.
The byte and word loads and stores need the BWX extension: -mev56.  The
linker's relaxation of literal loads drops the index of an indexed global
address ("stl $1,g($2)" becomes a store to g itself), so it is turned off
with --no-relax.

A missing tool skips the test with status 77, except under CI=true, where
it fails.
"""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import runlib  # noqa: E402
from runlib import missing  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "scripts"))
import hostc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = {
    "gcc": "gcc",
    "alpha-linux-gnu-as": "binutils-alpha-linux-gnu",
    "alpha-linux-gnu-ld": "binutils-alpha-linux-gnu",
    "qemu-alpha": "qemu-user",
}
CROSSROOT = "/usr/alpha-linux-gnu"
CROSSLIBC = CROSSROOT + "/lib/libc.so.6.1"

MEMOP = re.compile(r"^((?:ld|st|uld|ust)\w*|lda) (\$f?\w+),\(")
OPERATE = re.compile(r"^(\w+) (\$\w+),([^$][^,]*),(\$\w+)$")
MEMORY_OR_BRANCH = re.compile(r"^(ld|st|uld|ust|lda|br|b\w\w$|fb)")
DIVISION = re.compile(r"^(div|rem)[lq]u?$")


def have_tools(tmp):
    for tool, package in TOOLS.items():
        if not shutil.which(tool):
            missing("%s (package %s)" % (tool, package))
    if not os.path.exists(CROSSLIBC):
        missing("the alpha C library (package libc6.1-dev-alpha-cross)")
    if not os.path.exists(os.path.join(hostc.cross_gcclib("alpha"),
                                       "libgcc.a")):
        missing("the alpha libgcc (package libgcc-12-dev-alpha-cross)")


def literal(text):
    """The value of an operate instruction's literal operand, or None."""
    if not re.match(r"^[-+*()<>0-9a-fA-FxX ]+$", text):
        return None
    try:
        return int(eval(text, {"__builtins__": {}}))
    except Exception:
        return None


def gnuas(text):
    """Rewrites the OSF-dialect assembly for GNU as (see the docstring)."""
    out = []
    for line in text.split("\n"):
        if line == ".sdata":
            line = ".data"
        elif line == ".rdata":
            line = ".section .rodata"
        elif line.startswith(".file 2,") or line.startswith(".loc 2,"):
            line = line.replace(" 2,", " 1 ", 1)
        line = MEMOP.sub(r"\1 \2,0(", line)
        m = OPERATE.match(line)
        if m and not MEMORY_OR_BRANCH.match(m.group(1)):
            v = literal(m.group(3))
            if v is not None and (DIVISION.match(m.group(1)) or
                                  not 0 <= v <= 255):
                out += [".set noat", "lda $at,%s" % m.group(3),
                        "%s %s,$at,%s" % (m.group(1), m.group(2), m.group(4)),
                        ".set at"]
                continue
        out.append(line)
    return "\n".join(out)


def ours(build, source, out, tmp, flags):
    """Compiles source with this project; returns an error text or None."""
    asm = os.path.join(tmp, os.path.basename(source)[:-2] + ".s")
    err = runlib.compile_ours(build, "alpha/osf", source, asm, flags)
    if err:
        return err
    gas = asm[:-2] + ".gas.s"
    with open(asm) as f, open(gas, "w") as g:
        g.write(gnuas(f.read()))
    obj = asm[:-2] + ".o"
    return runlib.steps(
        ("as", ["alpha-linux-gnu-as", "-mev56", gas, "-o", obj]),
        ("link", hostc.cross_link("alpha", [obj], out, static=False,
                                  extra=["--no-relax", "-z", "noexecstack"])))


def check(build, source, tmp, flags):
    base = os.path.join(tmp, os.path.basename(source)[:-2])
    err = (runlib.oracle(["gcc"], source, base + ".ref") or
           ours(build, source, base + ".ours", tmp, flags))
    if err:
        return err
    return runlib.compare([base + ".ref"],
                          ["qemu-alpha", "-L", CROSSROOT, base + ".ours"])


if __name__ == "__main__":
    sys.exit(runlib.main(__doc__, HERE, {"--debug": ["-g"]}, have_tools, check))
