#!/usr/bin/env python3
"""The installed TOV: cmake --install into a fresh prefix puts tov, the
compiler, the preprocessor, tov-prof, the headers, the run-time and the
man page there; the installed tov then builds and runs programs for
x86/linux and mips/irix (under qemu), -b programs among them, reading
nothing from the checkout or the build tree: every command it runs (-v)
names only the prefix and system paths.

usage: installtest.py SOURCEDIR BUILDDIR

A missing tool skips (status 77), except under CI=true, where it fails.
"""
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77

HELLO = r"""#include <stdio.h>
#include <stdarg.h>
static int sum(int n, ...) {
  va_list ap;
  int s = 0;
  va_start(ap, n);
  while (n-- > 0)
    s += va_arg(ap, int);
  va_end(ap);
  return s;
}
int main(void) {
  printf("hello, world %d\n", sum(3, 1, 2, 3));
  return 0;
}
"""

INSTALLED = ["bin/tov", "bin/compiler", "bin/preprocessor", "bin/tov-prof",
             "share/man/man1/tov.1", "lib/tov/include/stddef.h",
             "lib/tov/include/x86/stdarg.h", "lib/tov/include/mips/stdarg.h",
             "lib/tov/include/alpha/stdarg.h", "lib/tov/include/sparc/stdarg.h",
             "lib/tov/include/glibc/bits/types.h",
             "lib/tov/include/win32/vadefs.h",
             "lib/tov/shadow/mips-linux-gnu/sys/cdefs.h",
             "lib/tov/runtime/x86-linux/prof.o",
             "lib/tov/runtime/mips-irix/nullcheck.o"]

# What the man page must show: the options, the targets, the files.
MAN_WORDS = ["-target=", "-E", "-S", "-c", "-o", "-I", "-D", "-U", "-M",
             "-L", "-l", "-static", "-v", "-###", "-A", "-w", "-g", "-p",
             "-b", "-C", "-a", "-t", "-n", "-P", "-e", "-html", "x86/linux",
             "x86/win32", "mips/irix", "alpha/osf", "sparc/sun",
             "sparc/solaris", "symbolic", "bytecode", "prof.out", "tov-prof",
             "TMPDIR", "EXAMPLES"]

TARGETS = [("x86/linux", [], ["as", "gcc"]),
           ("mips/irix", ["qemu-mips", "-L", "/usr/mips-linux-gnu"],
            ["mips-linux-gnu-as", "mips-linux-gnu-ld", "qemu-mips"])]


def run(cmd, cwd):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                          timeout=300, universal_newlines=True)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    source, build = (os.path.realpath(a) for a in argv)
    for _, _, tools in TARGETS:
        for t in tools:
            if not shutil.which(t):
                print("missing tool: " + t)
                return 1 if os.environ.get("CI") == "true" else SKIP
    errors = []
    top = tempfile.mkdtemp(prefix="tovinst-")
    prefix, work = os.path.join(top, "prefix"), os.path.join(top, "work")
    os.mkdir(work)
    r = run(["cmake", "--install", build, "--prefix", prefix], top)
    if r.returncode != 0:
        errors.append("cmake --install failed:\n" + r.stderr)
    for f in INSTALLED:
        if not os.path.exists(os.path.join(prefix, f)):
            errors.append("not installed: " + f)
    with open(os.path.join(work, "hello.c"), "w") as f:
        f.write(HELLO)
    tov = os.path.join(prefix, "bin", "tov")
    for target, emulator, _ in TARGETS:
        for flags in ([], ["-b"]):
            cmd = [tov, "-v", "-target=" + target] + flags + ["hello.c", "-o",
                                                              "hello"]
            r = run(cmd, work)
            if r.returncode != 0:
                errors.append("%s failed:\n%s" % (" ".join(cmd), r.stderr))
                continue
            if source in r.stderr or build in r.stderr:
                errors.append("%s used the checkout or build tree:\n%s" %
                              (" ".join(cmd), r.stderr))
            got = run(emulator + ["./hello"], work)
            if (got.stdout, got.returncode) != ("hello, world 6\n", 0):
                errors.append("%s %s printed %r, status %d" % (
                    target, flags, got.stdout, got.returncode))
        prof = run([os.path.join(prefix, "bin", "tov-prof"), "-s"], work)
        if "function sum (hello.c:3) called 1 time\n" not in prof.stdout:
            errors.append("%s: tov-prof -s printed %r" % (target, prof.stdout))
        os.unlink(os.path.join(work, "prof.out"))
    page = os.path.join(prefix, "share", "man", "man1", "tov.1")
    if shutil.which("man"):
        text = run(["man", "-l", "-P", "cat", page], work).stdout
    else:
        with open(page) as f:
            text = f.read().replace("\\-", "-")
    for word in MAN_WORDS:
        if word not in text:
            errors.append("the man page does not show %r" % word)
    shutil.rmtree(top)
    for e in errors:
        print(e)
    print("%d failures" % len(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
