#!/usr/bin/env python3
"""Tests of the sparc/sun and sparc/solaris targets.

usage: sparctest.py assemble BUILDDIR
       sparctest.py run BUILDDIR [NAME.c ...]

assemble: every program of tests/corpus and of tests/sparc/run is compiled
for both rows, plain, with -g (stabs) and with -p (profiling prologues),
and the output must assemble with the sparc cross assembler in 32-bit
mode.  GNU as takes the ELF form of ".common" and ".reserve" only, with a
"bss" argument; sparc/sun output is given that argument before it is
assembled (the SunOS assembler reads the two-operand form).

run: each program of tests/sparc/run uses no C library but putchar.  It is
compiled by gcc -m32 (the oracle, with the host's putchar) and by this
project for both rows; ours is assembled, linked with a start file that
provides putchar and exit through Linux system calls, and run under qemu.
Standard output and exit status must agree.

A missing tool skips the test (status 77), except under CI=true, where it
fails.
"""
import glob
import os
import re
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "scripts"))
sys.path.insert(0, os.path.join(TOP, "tests", "run"))
from runlib import missing, run  # noqa: E402
import hostc  # noqa: E402

AS = "sparc64-linux-gnu-as"
LD = "sparc64-linux-gnu-ld"
QEMU = ("qemu-sparc", "qemu-sparc32plus")
ROWS = ("sparc/sun", "sparc/solaris")

# The start file: calls main, exits with its value; putchar writes one
# byte.  Linux sparc32 system calls: number in %g1, trap 0x10.
START = """\
\t.section ".text"
\t.align 4
\t.global _start
_start:
\tcall {p}main
\tnop
\tmov 1,%g1
\tta 0x10
\t.align 4
\t.global {p}putchar
{p}putchar:
\tsave %sp,-96,%sp
\tstb %i0,[%fp-1]
\tmov 1,%o0
\tadd %fp,-1,%o1
\tmov 1,%o2
\tmov 4,%g1
\tta 0x10
\tret
\trestore
"""

SUNDATA = re.compile(r'^(\.(?:common|reserve) [^,\n]+,\d+)$', re.M)


def text(r):
    return (r.stdout + r.stderr).decode(errors="replace")


def compile_sparc(build, ppflags, source, row, flags, tmp):
    """Preprocesses and compiles source; returns (assembly path, error)."""
    base = os.path.join(tmp, os.path.basename(source)[:-2])
    pre = base + ".i"
    r = run([os.path.join(build, "preprocessor", "preprocessor")] + ppflags +
            [source, pre])
    if r.returncode != 0:
        return None, "preprocessor failed:\n" + text(r)
    asm = "%s.%s%s.s" % (base, row[6:], "".join(flags))
    r = run([os.path.join(build, "src", "compiler"), "-target=" + row] +
            flags + [pre, asm])
    if r.returncode != 0 or r.stderr:
        return None, "compiler failed:\n" + text(r)
    if row == "sparc/sun":
        with open(asm) as f:
            code = f.read()
        with open(asm, "w") as f:
            f.write(SUNDATA.sub(r'\1,"bss"', code))
    return asm, None


# In 32-bit mode GNU as warns about "set" with a negative number (frame
# sizes and offsets, negative constants) but encodes it right, as the run
# tests show; any other message is a failure.
BENIGN = re.compile(r"Assembler messages:$|Warning: set: number not in "
                    r"0\.\.4294967295 range$")


def assemble(asm):
    r = run([AS, "-32", "-o", asm[:-2] + ".o", asm])
    msgs = [l for l in r.stderr.decode(errors="replace").splitlines()
            if not BENIGN.search(l)]
    if r.returncode != 0 or msgs:
        return "assembler: " + text(r)
    return None


def do_assemble(build):
    if not shutil.which(AS):
        missing(AS + " (package binutils-sparc64-linux-gnu)")
    ppflags = hostc.preprocessor_flags()
    sources = sorted(glob.glob(os.path.join(TOP, "tests", "corpus", "*.c")) +
                     glob.glob(os.path.join(HERE, "run", "*.c")) +
                     glob.glob(os.path.join(HERE, "asm", "*.c")))
    fails = 0
    with tempfile.TemporaryDirectory() as tmp:
        for source in sources:
            for row in ROWS:
                for flags in ([], ["-g"], ["-p"]):
                    asm, err = compile_sparc(build, ppflags, source, row,
                                             flags, tmp)
                    err = err or assemble(asm)
                    if err:
                        fails += 1
                        print("%s %s %s: %s" % (os.path.basename(source), row,
                                                " ".join(flags), err))
    print("%d programs, %d failures" % (len(sources), fails))
    return 1 if fails else 0


def expected(source, tmp):
    exe = os.path.join(tmp, "ref")
    r = run(["gcc", "-m32", "-msse2", "-mfpmath=sse", "-w", "-O0", source,
             "-o", exe])
    if r.returncode != 0:
        return None, "gcc failed:\n" + text(r)
    return run([exe]), None


def ours(build, source, row, tmp, qemu):
    asm, err = compile_sparc(build, hostc.own_include("sparc"), source, row,
                             [], tmp)
    if err:
        return None, err
    err = assemble(asm)
    if err:
        return None, err
    start = os.path.join(tmp, "start.%s.s" % row[6:])
    with open(start, "w") as f:
        f.write(START.format(p="_" if row == "sparc/sun" else ""))
    err = assemble(start)
    if err:
        return None, err
    exe = asm[:-2] + ".exe"
    r = run([LD, "-m", "elf32_sparc", "-o", exe, start[:-2] + ".o",
             asm[:-2] + ".o"])
    if r.returncode != 0:
        return None, "link failed:\n" + text(r)
    return run([qemu, exe]), None


def do_run(build, names):
    for tool in (AS, LD, "gcc"):
        if not shutil.which(tool):
            missing(tool)
    qemu = next((q for q in QEMU if shutil.which(q)), None)
    if qemu is None:
        missing("qemu-sparc (package qemu-user)")
    sources = sorted(glob.glob(os.path.join(HERE, "run", "*.c")))
    if names:
        sources = [s for s in sources if os.path.basename(s) in names]
    fails = 0
    with tempfile.TemporaryDirectory() as tmp:
        for source in sources:
            name = os.path.basename(source)
            want, err = expected(source, tmp)
            if err:
                missing("gcc -m32 (package gcc-multilib): " + err)
            for row in ROWS:
                got, err = ours(build, source, row, tmp, qemu)
                if not err and got.stdout != want.stdout:
                    err = "output differs:\n--- gcc\n%s\n--- ours\n%s" % (
                        want.stdout.decode(errors="replace"),
                        text(got))
                elif not err and got.returncode != want.returncode:
                    err = "exit status %d, gcc's %d" % (got.returncode,
                                                        want.returncode)
                if err:
                    fails += 1
                    print("%s %s: %s" % (name, row, err))
    print("%d programs, %d failures" % (len(sources), fails))
    return 1 if fails else 0


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("assemble", "run"):
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[2])
    if sys.argv[1] == "assemble":
        return do_assemble(build)
    return do_run(build, sys.argv[3:])


if __name__ == "__main__":
    sys.exit(main())
