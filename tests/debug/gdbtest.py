#!/usr/bin/env python3
"""Debugger sessions on a program built with -g.

prog.c is built twice, with -g: by this project (tov) and by the reference
compiler of the target's run tests (gcc -m32 for x86/linux, clang for
mips and sparc, linked by tov as ours is).  gdb drives both through the
same commands: breakpoints on functions and on lines, run, step into a
call, print of parameters, locals of several types, a static local and
globals, info args and locals, bt, up and down, a register variable of a
caller, a watchpoint, next over a return to the closing brace and a
breakpoint on it, and finish with the value returned.  The cross targets
run under qemu-user's gdb stub, which listens on a Unix socket in the
test's own directory, so nothing is reachable from the network.

The two transcripts, with addresses, paths and numbers blanked,
must be equal, command by command, and ours must show the values the
program computes (EXPECT).  Where the reference build prints "<optimized
out>" (clang does for a struct that sparc passes by address), and for the
types without a tag (gdb names them after their typedef in stabs, not in
DWARF), only ours is checked.
Under qemu gdb cannot unwind sparc's register windows, even for clang's
build, so there the session checks frame 0 only.  No compiler here builds
a reference for the alpha (clang has no such target; Debian's alpha cross
gcc conflicts with gcc-multilib), so its whole session, finish from a
function returning a struct included, is checked against EXPECT alone.
sparc/sun runs the sparc/solaris session: its ".stabd" line records reach
gdb through the bridge as records relative to the function, as
sparc/solaris writes them.

usage: gdbtest.py BUILDDIR TARGET     (TARGET: one of TARGETS below)

A missing tool skips the test (status 77), except under CI=true, where it
fails.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "run"))
import runlib  # noqa: E402
from runlib import missing  # noqa: E402

SOURCE = os.path.join(HERE, "prog.c")
TIMEOUT = 60


def marked(word):
    """The line of prog.c whose comment holds word."""
    with open(SOURCE) as f:
        return next(i for i, text in enumerate(f, 1) if "/* %s */" % word in text)


CALL, LOOK, FIRST, INTOP, MAIN, CORNER, END = (marked(w) for w in (
    "CALL", "LOOK", "FIRST", "TOP", "MAIN", "CORNER", "END"))
LEAF = FIRST - 2  # the line that names leaf
CALLTEXT = "%d\t  r = leaf(a + 1, 2.5, p); /* CALL */" % CALL

# What prog.c holds at the line marked LOOK, printed by gdb.
VALUES = [
    ("n", "11"), ("d", "2.5"), ("p", "{x = 40, y = 0.25, tag = 109 'm'}"),
    ("k", "33"), ("half", "1.25"), ("c", "113 'q'"), ("*ptr", "33"),
    ("ptr == &k", "1"), ("arr", "{1, 11, 33, 40}"),
    ("fl", "{lo = 5, hi = 17, sign = -3}"), ("fl.sign", "-3"),
    ("mx", "{c = 119 'w', b = -7, s = -2, u = 300}"),
    ("gmix", "{c = 120 'x', b = -3, s = 300, u = 257}"), ("gmix.u", "257"),
    ("calls", "6"), ("inited", "7"), ("uninit", "11"),
    ("gpt", "{x = 4, y = -1.5, tag = 103 'g'}"), ("gname", '"tov"'),
    ("p.tag", "109 'm'"), ("wide", "{1, -2, 3}"), ("uwide", "4000000000"),
    ("gmove", "{h = EAST, steps = 3}"),
]

# Types without a tag take their typedef's name (gcc's and clang's builds
# print them as gdb prints DWARF's, so these are checked in ours alone).
TYPES = [
    ("ptype gmove", "type = struct move {\n    enum heading h;\n    int steps;\n}"),
    ("whatis gmove.h", "type = enum heading"),
    ("ptype heading", "type = enum heading {NORTH, EAST = 5, SOUTH}"),
]
OWN = {command for command, _ in TYPES}


def prints():
    return ["print " + what for what, _ in VALUES] + [c for c, _ in TYPES]


def printed():
    """Each print command with the value it shows (value numbers are
    blanked), then the types."""
    return ([">>> print %s\n$? = %s\n" % pair for pair in VALUES] +
            [">>> %s\n%s\n" % pair for pair in TYPES])


# From the return to the closing brace, where the epilogue is: next over
# the return stops there, and a breakpoint on it is in leaf, not in the
# function after it.
TOEND = ["next", "break prog.c:%d" % END]
TOEND_EXPECT = [">>> next\n%d\t} /* END */\n" % END]

# At LOOK, a watchpoint on k stops where LOOK has stored its new value (a
# software watchpoint: qemu's stub has no hardware ones).
WATCH = ["watch k", "continue", "delete"]
WATCH_EXPECT = [
    ">>> continue\nWatchpoint %d: k\nOld value = 33\nNew value = 105\n"
    "leaf (n=11, d=2.5, p=...) at prog.c:%d\n%d\t  return k;\n" %
    (n, LOOK + 1, LOOK + 1) for n in (6, 4)]

# The whole session: every frame can be unwound.
FULL = (["break corner", "break top", "break prog.c:%d" % CALL, "RUN",
         "finish", "continue", "continue", "step", "break leaf",
         "break prog.c:%d" % LOOK, "continue"] + prints() +
        ["info args", "info locals", "bt", "up", "print a", "print twice",
         "down"] + WATCH + TOEND +
        ["finish", "finish", "continue"])
FULL_EXPECT = [
    "Breakpoint 1 at 0x?: file prog.c, line %d." % CORNER,
    "Breakpoint 2 at 0x?: file prog.c, line %d." % INTOP,
    "Breakpoint 1, corner (x=4, tag=103 'g') at prog.c:%d" % CORNER,
    "Breakpoint 2, top (v=5) at prog.c:%d" % INTOP,
    "Breakpoint 3, middle (a=10) at prog.c:%d" % CALL,
    ">>> step\nleaf (n=11, d=2.5, p=...) at prog.c:%d\n"
    "%d\t  int k = n * 3; /* FIRST */" % (FIRST, FIRST),
    "Breakpoint 4 at 0x?: file prog.c, line %d." % FIRST,
    "Breakpoint 5, leaf (n=11, d=2.5, p=...) at prog.c:%d" % LOOK,
] + printed() + [
    "#0  leaf (n=11, d=2.5, p=...) at prog.c:%d\n"
    "#1  0x? in middle (a=10) at prog.c:%d\n"
    "#2  0x? in top (v=5) at prog.c:%d\n"
    "#3  0x? in main () at prog.c:%d\n" % (LOOK, CALL, INTOP, MAIN),
    "#1  0x? in middle (a=10) at prog.c:%d" % CALL,
    ">>> print a\n$? = 10\n",
    # In a register the callee saved and reused: read from where it saved it.
    ">>> print twice\n$? = 20\n",
    "0x? in middle (a=10) at prog.c:%d\n%s\nValue returned is $? = 105" %
    (CALL, CALLTEXT),
    "Value returned is $? = 106",
    "exited normally",
]
# info args and info locals in leaf, in the order of the declarations.
INFO_EXPECT = [
    ">>> info args\nn = 11\nd = 2.5\np = {x = 40, y = 0.25, tag = 109 'm'}\n",
    ">>> info locals\ncalls = 6\nk = 33\nhalf = 1.25\nc = 113 'q'\n"
    "ptr = 0x?\narr = {1, 11, 33, 40}\nfl = {lo = 5, hi = 17, sign = -3}\n",
]
FULL_EXPECT += INFO_EXPECT + WATCH_EXPECT[:1] + TOEND_EXPECT + [
    "Breakpoint 7 at 0x?: file prog.c, line %d." % END]

# finish from a function returning a struct, where the calling convention
# lets gdb find the value.
STRUCT_EXPECT = ["Value returned is $? = {x = 4, y = -1.5, tag = 103 'g'}"]

# Frame 0 only: break on functions and lines, values, the innermost frame.
FRAME0 = (["break top", "break leaf", "break prog.c:%d" % LOOK, "RUN",
           "print v", "continue", "continue"] + prints() +
          ["info args", "info locals", "bt 1"] + WATCH + TOEND)
FRAME0_EXPECT = [
    "Breakpoint 1 at 0x?: file prog.c, line %d." % INTOP,
    "Breakpoint 2 at 0x?: file prog.c, line %d." % FIRST,
    "Breakpoint 1, top (v=5) at prog.c:%d" % INTOP,
    ">>> print v\n$? = 5\n",
    "Breakpoint 2, leaf (n=11, d=2.5, p=...) at prog.c:%d" % FIRST,
    "Breakpoint 3, leaf (n=11, d=2.5, p=...) at prog.c:%d" % LOOK,
    "#0  leaf (n=11, d=2.5, p=...) at prog.c:%d" % LOOK,
] + printed() + INFO_EXPECT + WATCH_EXPECT[1:] + TOEND_EXPECT + [
    "Breakpoint 5 at 0x?: file prog.c, line %d." % END]


def check_tools(*tools):
    for tool in tools:
        if not shutil.which(tool):
            missing(tool)


# ----- building -----

def reference(build, key, out):
    """Builds prog.c with -g by the target's reference compiler: gcc -m32,
    or clang compiling for the target with tov linking as for ours."""
    cc = runlib.TARGETS[key][2]
    if cc[0] != "clang":
        return runlib.steps(("gcc", cc + ["-g", "-O0", SOURCE, "-o", out]))
    return runlib.steps(
        ("clang", cc + ["-g", "-O0", "-c", SOURCE, "-o", out + ".o"]),
        ("link", [runlib.tov(build), "-target=" + runlib.TARGETS[key][0],
                  out + ".o", "-o", out]))


def builder(key, gdb, with_reference=True):
    """build(BUILDDIR, tmp) for the run tests' target key: (error text or
    None, the reference program or None, ours)."""
    def build(build, tmp):
        runlib.have_tools(key, tmp, build)
        check_tools(gdb)
        ref, ours = os.path.join(tmp, "ref"), os.path.join(tmp, "ours")
        err = runlib.build_ours(build, key, SOURCE, ours, ["-g"])
        if with_reference:
            err = err or reference(build, key, ref)
        return err, ref if with_reference else None, ours
    return build


def emulator(key):
    """The emulator's command line (qemu-user with -L ROOT) and the gdb
    command that points gdb at the same C library."""
    qemu = runlib.TARGETS[key][3]
    root = qemu[qemu.index("-L") + 1] if "-L" in qemu else None
    return dict(qemu=qemu, setup=["set sysroot " + root] if root else [])


# build(BUILDDIR, tmp) gives (error, reference program or None, ours);
# qemu is the emulator's command line, or None for a native program.
TARGETS = {
    "x86linux": dict(build=builder("x86linux", "gdb"), qemu=None, plan=FULL,
                     expect=FULL_EXPECT + STRUCT_EXPECT),
    # clang's mips and sparc builds have no line record for leaf's closing
    # brace (the epilogue is in the return's line): from TOEND on the two
    # sessions part, and only ours is checked, against EXPECT.
    "mips": dict(build=builder("mips", "gdb-multiarch"), plan=FULL,
                 expect=FULL_EXPECT, compared=FULL.index(TOEND[0]),
                 **emulator("mips")),
    "sparcsolaris": dict(build=builder("sparcsolaris", "gdb-multiarch"),
                         plan=FRAME0, expect=FRAME0_EXPECT,
                         compared=FRAME0.index(TOEND[0]), **emulator("sparcsolaris")),
    "sparcsun": dict(build=builder("sparcsun", "gdb-multiarch"),
                     plan=FRAME0, expect=FRAME0_EXPECT,
                     compared=FRAME0.index(TOEND[0]), **emulator("sparcsun")),
    "alpha": dict(build=builder("alpha", "gdb-multiarch", False), plan=FULL,
                  expect=FULL_EXPECT + STRUCT_EXPECT, **emulator("alpha")),
}


# ----- the session -----

def gdb_command(prog, plan, remote, setup):
    """gdb -batch with one -ex per command, each announced by an echo so a
    difference shows which command gave it.  A failing command does not
    stop the later ones."""
    gdb = "gdb-multiarch" if remote else "gdb"
    cmd = [gdb, "-batch", "-nx", "-ex", "set confirm off",
           "-ex", "set pagination off", "-ex", "set width 0",
           "-ex", "set can-use-hw-watchpoints 0"]
    for step in setup:
        cmd += ["-ex", step]
    if remote:
        cmd += ["-ex", "target remote " + remote]
    for step in plan:
        step = ("continue" if remote else "run") if step == "RUN" else step
        cmd += ["-ex", "echo >>> %s\\n" % step, "-ex", step]
    return cmd + [prog]


def session(prog, plan, qemu, tmp, setup=()):
    """Runs gdb on prog (under qemu's stub when qemu is given) and returns
    its transcript."""
    if qemu is None:
        r = subprocess.run(gdb_command(prog, plan, None, setup),
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=TIMEOUT,
                           universal_newlines=True, cwd=tmp)
        return r.stdout
    sock = os.path.join(tmp, os.path.basename(prog) + ".sock")
    stub = subprocess.Popen(qemu + ["-g", sock, prog], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.time() + 10
        while not os.path.exists(sock) and time.time() < deadline:
            time.sleep(0.05)
        time.sleep(0.1)  # the stub binds the socket, then listens on it
        r = subprocess.run(gdb_command(prog, plan, sock, setup),
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=TIMEOUT,
                           universal_newlines=True, cwd=tmp)
        return r.stdout
    finally:
        if stub.poll() is None:
            stub.kill()
        stub.wait(timeout=10)


NOISE = re.compile(r"\[Thread debugging|Using host libthread_db|"
                   r"^warning: |^Remote debugging using|^\[Inferior 1 \(process"
                   r" \d+\) killed\]")


def normalize(text):
    """Blanks what differs between two correct builds: addresses, source
    paths, process numbers, value numbers; drops gdb's notes about threads."""
    out = []
    for line in text.splitlines():
        if not line.strip() or NOISE.search(line):
            continue
        line = re.sub(r"0x[0-9a-f]+", "0x?", line)
        line = re.sub(r"\S*/prog\.c", "prog.c", line)
        line = re.sub(r"process \d+", "process N", line)
        line = re.sub(r"\$\d+ = ", "$? = ", line)
        out.append(line)
    return "\n".join(out) + "\n"


# What a reference build may print where it fails to describe a variable
# (clang at -O0 for a struct that sparc passes by address); ours must still
# print the value, which EXPECT checks.
GAP = re.compile(r"= <optimized out>$", re.M)


def blocks(transcript):
    """The transcript cut at the echo of each command."""
    return re.split(r"(?m)^(?=>>> )", transcript)


def command(block):
    """The command a transcript block answers ("" for gdb's preamble)."""
    return block[4:].split("\n")[0] if block.startswith(">>> ") else ""


def compare(want, got):
    """The number of commands whose output differs from the reference's."""
    failed = 0
    for i, (w, g) in enumerate(zip(want, got)):
        if w != g and not GAP.search(w) and command(w) not in OWN:
            print("after %d commands:\n--- reference\n%s--- ours\n%s" %
                  (i, w, g))
            failed += 1
    if len(want) != len(got):
        print("%d commands ran, the reference %d" % (len(got), len(want)))
        failed += 1
    return failed


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in TARGETS:
        sys.exit(__doc__)
    build, target = os.path.abspath(sys.argv[1]), TARGETS[sys.argv[2]]
    with tempfile.TemporaryDirectory() as tmp:
        err, ref, ours = target["build"](build, tmp)
        if err:
            print(err)
            return 1
        qemu = target["qemu"]
        setup = target.get("setup", [])
        got = normalize(session(ours, target["plan"], qemu, tmp, setup))
        want = ref and normalize(session(ref, target["plan"], qemu, tmp,
                                         setup))
    failed = 0
    for text in target["expect"]:
        if text not in got:
            print("ours lacks %r" % text)
            failed += 1
    ncommands = len(blocks(got)) - 1
    if want is not None:
        # Block 0 is what gdb prints before the first command.
        upto = target.get("compared", len(target["plan"])) + 1
        failed += compare(blocks(want)[:upto], blocks(got)[:upto])
    if failed:
        print("--- ours\n" + got)
        return 1
    print(got)
    print("%d expectations met, %d commands%s" % (
        len(target["expect"]), ncommands,
        " agree with the reference" if want is not None else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
