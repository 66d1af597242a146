#!/usr/bin/env python3
"""The run-time of instrumented programs, as a user sees it, on each native
target that runs here: a program built with tov -b and run twice appends
its counts to prof.out, and tov-prof prints every line's count and each
function's calls by call site, the two runs added up; tov -C counts calls
only; tov -a reads the profile back silently, and warns when it is
missing or malformed; a program built with tov -n stops at a null
pointer with the file and line; one built with tov -t prints its calls
with their arguments and results.

usage: runtimetest.py BUILDDIR

A missing tool skips (status 77), except under CI=true, where it fails.
"""
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77

MAIN = r"""#include <stdio.h>
int sq(int);
int main(void) {
  int i, s = 0;
  for (i = 0; i < 10; i++)
    s += sq(i);
  if (s > 1000)
    printf("big\n");
  printf("%d\n", s);
  return 0;
}
"""
SQ = r"""int sq(int x) {
  if (x < 3)
    return x;
  return x * x;
}
"""
NULLDEREF = r"""#include <stdio.h>
struct node { int value; struct node *next; };
int second(struct node *n) {
  return n->next->value;
}
int main(void) {
  struct node last = {2, 0}, first = {1, 0};
  first.next = &last;
  printf("%d\n", second(&first));
  printf("%d\n", second(&last));
  return 0;
}
"""
# The arms of a choice are counted apart; a null pointer constant arm keeps
# its meaning under -b (it was taken for an int once counted).
CHOICE = r"""#include <stdio.h>
char *pick(int c, char *p) {
  return c
    ? 0
    : p;
}
int main(void) {
  char s[] = "x";
  int i, n = 0;
  for (i = 0; i < 5; i++)
    if (pick(i & 1, s))
      n++;
  printf("%d\n", n);
  return 0;
}
"""
CHOICE_PROFILE = """\
        -:    0:Source:choice.c
        -:    1:#include <stdio.h>
        5:    2:char *pick(int c, char *p) {
        5:    3:  return c
        2:    4:    ? 0
        3:    5:    : p;
        -:    6:}
        1:    7:int main(void) {
        1:    8:  char s[] = "x";
        1:    9:  int i, n = 0;
        5:   10:  for (i = 0; i < 5; i++)
        5:   11:    if (pick(i & 1, s))
        3:   12:      n++;
        1:   13:  printf("%d\\n", n);
        1:   14:  return 0;
        -:   15:}
function main (choice.c:7) called 1 time
function pick (choice.c:2) called 5 times
        5 from main (choice.c:11)
"""

# Two runs: main twice, sq twenty times (six of them with x < 3).
PROFILE = """\
        -:    0:Source:main.c
        -:    1:#include <stdio.h>
        -:    2:int sq(int);
        2:    3:int main(void) {
        2:    4:  int i, s = 0;
       20:    5:  for (i = 0; i < 10; i++)
       20:    6:    s += sq(i);
        2:    7:  if (s > 1000)
    #####:    8:    printf("big\\n");
        2:    9:  printf("%d\\n", s);
        2:   10:  return 0;
        -:   11:}
function main (main.c:3) called 2 times

        -:    0:Source:sq.c
       20:    1:int sq(int x) {
       20:    2:  if (x < 3)
        6:    3:    return x;
       14:    4:  return x * x;
        -:    5:}
function sq (sq.c:1) called 20 times
       20 from main (main.c:6)
"""
CALLS_ONLY = """\
function main (main.c:3) called 1 time

function sq (sq.c:1) called 10 times
"""

# Traced calls print every floating argument and result, long double too,
# as the C library's printf reads it.
TRACED = r"""long double scale(long double x, double y, float z, int n) {
  return x * n + y + z;
}
int main(void) {
  scale(1.5L, -0.25, 0.5f, 3);
  return 0;
}
"""
TRACE = """\
main#0x1() called
scale#0x1(x=1.5,y=-0.25,z=0.5,n=0x3) called
scale#0x1 returned 4.75
main#0x1 returned 0x0
"""

# name: (tov target, emulator, tools)
TARGETS = {
    "x86linux": ("x86/linux", [], ["gcc", "as"]),
    "mips": ("mips/irix", ["qemu-mips", "-L", "/usr/mips-linux-gnu"],
             ["mips-linux-gnu-as", "mips-linux-gnu-ld", "qemu-mips"]),
    "alpha": ("alpha/osf", ["qemu-alpha", "-L", "/usr/alpha-linux-gnu"],
              ["alpha-linux-gnu-as", "alpha-linux-gnu-ld", "qemu-alpha"]),
    "sparc": ("sparc/sun", ["qemu-sparc32plus", "-L", "/usr/sparc64-linux-gnu"],
              ["sparc64-linux-gnu-as", "sparc64-linux-gnu-ld",
               "qemu-sparc32plus"]),
    "x86win32": ("x86/win32", ["wine"],
                 ["i686-w64-mingw32-as", "i686-w64-mingw32-gcc", "wine",
                  "wineserver"]),
}
ENV = None  # the environment the programs run in (wine's prefix)


def run(cmd, cwd):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, env=ENV,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                          timeout=300, universal_newlines=True)


class Check:
    def __init__(self, build, key):
        self.tov = os.path.join(build, "driver", "tov")
        self.prof = os.path.join(build, "driver", "tov-prof")
        self.target, self.emulator, _ = TARGETS[key]
        self.key = key
        self.exe = ".exe" if key == "x86win32" else ""
        self.dir = tempfile.mkdtemp(prefix="tovrt-")
        self.errors = []
        for name, text in (("main.c", MAIN), ("sq.c", SQ),
                           ("null.c", NULLDEREF), ("choice.c", CHOICE),
                           ("traced.c", TRACED)):
            with open(os.path.join(self.dir, name), "w") as f:
                f.write(text)

    def fail(self, what, r=None):
        detail = "" if r is None else "\n--- stdout\n%s--- stderr\n%s" % (
            r.stdout, r.stderr)
        self.errors.append("%s: %s%s" % (self.key, what, detail))

    def ok(self, what, cmd, stdout=None, stderr=None, status=0):
        r = run(cmd, self.dir)
        if (status is not None and r.returncode != status) or \
           (status is None and r.returncode == 0) or \
           (stdout is not None and r.stdout != stdout) or \
           (stderr is not None and stderr not in r.stderr):
            self.fail(what + " (status %d)" % r.returncode, r)
            return False
        return True

    def tovcmd(self, *args):
        return [self.tov, "-target=" + self.target] + list(args)

    def profiled(self):
        if not self.ok("tov -b", self.tovcmd("-b", "main.c", "sq.c", "-o",
                                                 "p" + self.exe)):
            return
        for _ in range(2):
            self.ok("the -b program", self.emulator + ["./p" + self.exe], "283\n")
        # x86/win32's headers hold functions of their own, counted too.
        self.ok("tov-prof", [self.prof, "main.c", "sq.c"], PROFILE)
        self.ok("tov -a with the profile", self.tovcmd("-a", "-c", "main.c"),
                stdout="")
        r = run(self.tovcmd("-a", "-c", "main.c"), self.dir)
        if r.stderr:
            self.fail("tov -a warned with a sound profile", r)
        os.rename(os.path.join(self.dir, "prof.out"),
                  os.path.join(self.dir, "kept.out"))
        self.ok("tov -a without a profile", self.tovcmd("-a", "-c", "main.c"),
                stderr="warning: can't read profile file `prof.out'")
        self.ok("tov -aFILE", self.tovcmd("-akept.out", "-c", "sq.c"),
                stdout="")
        with open(os.path.join(self.dir, "prof.out"), "w") as f:
            f.write("1 main.c\n2\nmain 1 x\n")
        self.ok("tov -a with a malformed profile",
                self.tovcmd("-a", "-c", "main.c"),
                stderr="warning: malformed profile file `prof.out'")
        self.ok("tov-prof on a malformed profile", [self.prof], "",
                "tov-prof: malformed profile file `prof.out'", 1)
        os.unlink(os.path.join(self.dir, "prof.out"))

    def choice(self):
        if self.ok("tov -b of a choice", self.tovcmd("-b", "choice.c", "-o",
                                                     "q" + self.exe)):
            self.ok("the choice program", self.emulator + ["./q" + self.exe],
                    "3\n")
            self.ok("tov-prof of a choice", [self.prof, "choice.c"],
                    CHOICE_PROFILE)
            os.unlink(os.path.join(self.dir, "prof.out"))

    def calls(self):
        if self.ok("tov -C", self.tovcmd("-C", "main.c", "sq.c", "-o",
                                                  "c" + self.exe)):
            self.ok("the -C program", self.emulator + ["./c" + self.exe], "283\n")
            self.ok("tov-prof -s", [self.prof, "-s", "main.c", "sq.c"],
                    CALLS_ONLY)

    def nullcheck(self):
        if self.ok("tov -n", self.tovcmd("-n", "null.c", "-o", "n" + self.exe)):
            self.ok("the -n program", self.emulator + ["./n" + self.exe], "2\n",
                    "null.c:4: null pointer dereference", None)

    def traced(self):
        if self.ok("tov -t", self.tovcmd("-t", "traced.c", "-o",
                                         "t" + self.exe)):
            self.ok("the -t program", self.emulator + ["./t" + self.exe],
                    TRACE)

    def finish(self):
        shutil.rmtree(self.dir)
        return self.errors


def startwine(top):
    """A throw-away wine prefix, its server kept up for the run."""
    global ENV
    ENV = dict(os.environ, WINEDEBUG="-all",
               WINEPREFIX=os.path.join(top, "wine"),
               WINEDLLOVERRIDES="mscoree,mshtml=")
    os.makedirs(ENV["WINEPREFIX"])
    subprocess.run(["wineserver", "-p"], env=ENV, stdin=subprocess.DEVNULL)
    # Made on the first start (slow); its helpers outlive the command, so
    # they get no pipes to hold open.
    subprocess.run(["wine", "cmd", "/c", "exit"], env=ENV, cwd=top,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   stdin=subprocess.DEVNULL, timeout=300)


def main(argv):
    if len(argv) != 1:
        sys.exit(__doc__)
    build = os.path.abspath(argv[0])
    errors = []
    top = tempfile.mkdtemp(prefix="tovrtwine-")
    try:
        return runall(build, errors, top)
    finally:
        if ENV:
            subprocess.run(["wineserver", "-k"], env=ENV,
                           stdin=subprocess.DEVNULL)
        shutil.rmtree(top, ignore_errors=True)


def runall(build, errors, top):
    for key in TARGETS:
        missing = [t for t in TARGETS[key][2] if not shutil.which(t)]
        if missing:
            print("missing tool: " + ", ".join(missing))
            return 1 if os.environ.get("CI") == "true" else SKIP
        if key == "x86win32":
            startwine(top)
        c = Check(build, key)
        c.profiled()
        c.choice()
        c.calls()
        c.nullcheck()
        c.traced()
        errors += c.finish()
        print("%s %s" % ("FAIL" if c.errors else "ok  ", key))
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
