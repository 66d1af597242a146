#!/usr/bin/env python3
"""Every floating instruction with software completion (/s, /su, /svc)
that the compiler writes for alpha/osf must keep the rules that let the
operating system's trap handler complete it on real hardware, where
qemu, which runs the tests, checks none of them:

- the instruction is followed at once by trapb, so its trap shadow holds
  nothing else;
- its destination is none of its operands: the handler redoes the
  instruction from them after the trap.

The programs are those of tests/run/common, tests/run/alpha and
tests/corpus, plain and with -g, compiled to assembly (tov -S), and a
generated one that assigns every operation's result to one of its own
operands, in register and memory variables.

usage: trapshadow.py BUILDDIR
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))

INSTR = re.compile(r"^\s*([a-z]+)/s[a-z]*\s+(\S+)")

# Results assigned to an operand: x = x op y, x = y op x, x = x op x.
GENERATED = """
double d(double a, double b) {
  register double x = a, y = b;
  x = x + y; y = x - y; x = x * x; y = y / x; x = y + x;
  a = a * b; b = a / b; a = a - a; b = b + a;
  return x + y + a + b;
}
float f(float a, float b) {
  register float x = a, y = b;
  x = x + y; y = x - y; x = x * x; y = y / x; x = y + x;
  a = a * b; b = a / b;
  return x + y + a + b;
}
float narrow(double a) { register float x; x = a; return x; }
double widen(float a) { register double x; x = a; x = x + a; return x; }
int trunc(double a) { register int i = a; return i; }
int less(double a, double b) { return a < b && a == b + 1 && b != a; }
"""


def check(asm, name):
    faults = []
    lines = asm.splitlines()
    for k, line in enumerate(lines):
        m = INSTR.match(line)
        if not m:
            continue
        regs = m.group(2).split(",")
        following = lines[k + 1].strip() if k + 1 < len(lines) else ""
        if following != "trapb":
            faults.append("%s:%d: %s: not followed by trapb" %
                          (name, k + 1, line.strip()))
        if regs[-1] in regs[:-1]:
            faults.append("%s:%d: %s: destination is an operand" %
                          (name, k + 1, line.strip()))
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tov = os.path.join(os.path.abspath(sys.argv[1]), "driver", "tov")
    sources = sorted(glob.glob(os.path.join(TOP, "tests", "run", "common", "*.c")) +
                     glob.glob(os.path.join(TOP, "tests", "run", "alpha", "*.c")) +
                     glob.glob(os.path.join(TOP, "tests", "corpus", "*.c")))
    faults, checked, instrs = [], 0, 0
    with tempfile.TemporaryDirectory() as tmp:
        gen = os.path.join(tmp, "operands.c")
        with open(gen, "w") as f:
            f.write(GENERATED)
        for src in [gen] + sources:
            for flags in ([], ["-g"]):
                r = subprocess.run([tov, "-target=alpha/osf", "-S", "-w"] +
                                   flags + [src, "-o", "-"], cwd=tmp,
                                   stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
                if r.returncode != 0:
                    continue  # programs for other targets, rejected ones
                checked += 1
                instrs += sum(1 for l in r.stdout.splitlines() if INSTR.match(l))
                faults += check(r.stdout, os.path.basename(src))
        if checked < len(sources):
            sys.exit("only %d of %d compiles succeeded" % (checked, 2 * len(sources)))
    for f in faults[:40]:
        print(f)
    print("%d compiles, %d instructions with software completion, %d faults"
          % (checked, instrs, len(faults)))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
