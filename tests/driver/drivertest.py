#!/usr/bin/env python3
"""Tests of tov, the driver, as a user sees it: what the programs it builds
print, which files it writes, its messages and exit status.

usage: drivertest.py BUILDDIR

Each check runs in a fresh directory with its own TMPDIR, which must be
empty again afterwards (tov's temporary files are removed).  Programs are
built for x86/linux, and one for mips/irix to show that assembly written
with -S goes through the target's bridge when handed back to tov.

A missing tool skips (status 77), except under CI=true, where it fails.
"""
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

SKIP = 77

PROGRAM = r"""
#include <stdio.h>
#include "conf.h"
#ifndef X
#define X 100
#endif
int twice(int);
int main(void) { printf("%d %d %s\n", X, twice(X), NAME); return 0; }
"""
TWICE = "int twice(int v) { return 2 * v; }\n"
MATH = r"""
#include <stdio.h>
#include <math.h>
int main(void) { printf("%.4f\n", sqrt(2.0)); return 4; }
"""
BAD = "int main(void) { return 1 +; }\n"


class Check:
    def __init__(self, build, name):
        self.tov = os.path.join(build, "driver", "tov")
        self.build = build
        self.name = name
        self.dir = tempfile.mkdtemp(prefix="tovtest-")
        self.tmp = os.path.join(self.dir, "tmp")
        os.mkdir(self.tmp)
        self.errors = []
        self.write("p.c", PROGRAM)
        self.write("twice.c", TWICE)
        self.write("math.c", MATH)
        self.write("bad.c", BAD)
        os.mkdir(self.path("inc"))
        self.write("inc/conf.h", '#define NAME "from-inc"\n')

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, text):
        with open(self.path(name), "w") as f:
            f.write(text)

    def read(self, name):
        with open(self.path(name), errors="replace") as f:
            return f.read()

    def run(self, args, prog=None, env=None):
        cmd = [prog or self.tov] + args
        env = dict(env or os.environ, TMPDIR=self.tmp)
        return subprocess.run(cmd, cwd=self.dir, env=env, timeout=120,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, universal_newlines=True)

    def tov_ok(self, args):
        r = self.run(args)
        if r.returncode != 0:
            self.fail("tov %s failed (%d): %s" % (" ".join(args), r.returncode,
                                                  r.stderr))
        return r

    def output(self, exe, want, status=0, prefix=()):
        """The program exe must print want and exit with status."""
        if not os.path.exists(self.path(exe)):
            self.fail("%s was not written" % exe)
            return
        r = subprocess.run(list(prefix) + [self.path(exe)], cwd=self.dir,
                           stdout=subprocess.PIPE, universal_newlines=True,
                           timeout=60)
        if (r.stdout, r.returncode) != (want, status):
            self.fail("%s printed %r, status %d; want %r, status %d" %
                      (exe, r.stdout, r.returncode, want, status))

    def exists(self, name, want=True):
        if os.path.exists(self.path(name)) != want:
            self.fail("%s %s" % (name, "missing" if want else
                                 "should not exist"))

    def fail(self, text):
        self.errors.append(text)

    def finish(self):
        left = os.listdir(self.tmp)
        if left:
            self.fail("temporary files left behind: %s" % left)
        shutil.rmtree(self.dir)
        return self.errors


def options_reach_stages(c):
    """-I finds a header, -D and -U change what the program prints, -O and
    -std=c89 are accepted; several sources link into one program."""
    c.tov_ok(["-Iinc", "p.c", "twice.c", "-o", "p1"])
    c.output("p1", "100 200 from-inc\n")
    c.tov_ok(["-I", "inc", "-DX=21", "-O2", "-std=c89", "-ansi", "p.c",
              "twice.c", "-o", "p2"])
    c.output("p2", "21 42 from-inc\n")
    c.tov_ok(["-Iinc", "-D", "X=5", "-UX", "-O0", "p.c", "twice.c", "-o",
              "p3"])
    c.output("p3", "100 200 from-inc\n")
    # What build files pass: warning and tuning options are accepted, -Wp,
    # reaches the preprocessor, -Wl, the linker.
    c.tov_ok(["-Iinc", "-Wall", "-Wextra", "-pedantic", "-fPIC", "-pipe",
              "-march=native", "-mtune=generic", "-Og", "-Ofast",
              "-Wp,-DX=7", "-Wl,-Map,p5.map", "p.c", "twice.c", "-o", "p5"])
    c.output("p5", "7 14 from-inc\n")
    c.exists("p5.map")
    # Without -I the header is not found: the preprocessor fails.
    r = c.run(["p.c", "twice.c", "-o", "p4"])
    if r.returncode == 0 or "conf.h" not in r.stderr:
        c.fail("a missing header gave status %d: %s" % (r.returncode,
                                                         r.stderr))
    c.exists("p4", False)


def naming(c):
    """-c and -S name their outputs after the sources, -o renames, a.out is
    the default program, and objects and libraries go to the linker."""
    c.tov_ok(["-c", "-Iinc", "-DX=3", "p.c", "twice.c"])
    c.exists("p.o")
    c.exists("twice.o")
    c.tov_ok(["p.o", "twice.o"])
    c.output("a.out", "3 6 from-inc\n")
    c.tov_ok(["-c", "math.c", "-o", "m.o"])
    c.exists("m.o")
    c.exists("math.o", False)
    c.tov_ok(["m.o", "-lm", "-o", "m"])
    c.output("m", "1.4142\n", 4)
    c.tov_ok(["-S", "twice.c"])
    if "twice" not in c.read("twice.s"):
        c.fail("twice.s holds no code for twice")
    # Assembly and objects mixed with a source in one command.
    c.tov_ok(["twice.s", "-Iinc", "p.c", "-o", "mixed"])
    c.output("mixed", "100 200 from-inc\n")
    r = c.run(["-c", "p.c", "twice.c", "-o", "both.o"])
    if r.returncode == 0 or "-o" not in r.stderr:
        c.fail("-c with -o and two sources: status %d, %s" % (r.returncode,
                                                              r.stderr))


def languages(c):
    """-x c, -x cpp-output and -x assembler take the files after them as
    that kind whatever their suffix, until -x none; a -x that names no
    language is still the compiler's cross-reference option."""
    c.write("twice.txt", TWICE)
    c.tov_ok(["-x", "c", "twice.txt", "-x", "none", "-Iinc", "p.c", "-o",
              "x1"])
    c.output("x1", "100 200 from-inc\n")
    c.tov_ok(["-xc", "-c", "twice.txt"])
    c.exists("twice.o")
    c.tov_ok(["-E", "twice.c", "-o", "twice.pp"])
    c.tov_ok(["-S", "-x", "cpp-output", "twice.pp", "-o", "twice.asm1"])
    c.tov_ok(["-x", "assembler", "twice.asm1", "-x", "none", "-Iinc", "p.c",
              "-o", "x2"])
    c.output("x2", "100 200 from-inc\n")
    # Without -x the .txt file is the linker's, which cannot read it.
    r = c.run(["twice.txt", "-Iinc", "p.c", "-o", "x3"])
    if r.returncode == 0:
        c.fail("twice.txt without -x was linked")
    c.tov_ok(["-x", "-Iinc", "p.c", "twice.c", "-o", "x4"])
    c.output("x4", "100 200 from-inc\n")


ALIGN = r"""
#include <stdio.h>
#include <stddef.h>
struct s { char c; long double d; };
int main(void) { printf("%d\n", (int)offsetof(struct s, d)); return 0; }
"""


def compiler_options_starting_with_l(c):
    """-longdoublemetric= and its like go to the compiler, not the linker:
    the alignment the program prints changes."""
    c.write("align.c", ALIGN)
    c.tov_ok(["align.c", "-o", "a4"])
    c.output("a4", "4\n")
    c.tov_ok(["-longdoublemetric=8,8,1", "-little_endian=1", "align.c", "-o",
              "a8"])
    c.output("a8", "8\n")


def preprocess_only(c):
    """-E writes the preprocessed source to the standard output or to -o;
    a .i file is compiled as it is."""
    r = c.tov_ok(["-E", "-Iinc", "-DX=77", "p.c"])
    if 'printf("%d%d%s\\n",77,twice(77),"from-inc")' not in "".join(
            r.stdout.split()):
        c.fail("-E output lacks the expanded call:\n" + r.stdout[-500:])
    c.tov_ok(["-E", "-Iinc", "-DX=8", "p.c", "-o", "p.i"])
    if "twice(8)" not in c.read("p.i"):
        c.fail("-E -o p.i lacks the expansion")
    c.tov_ok(["-c", "p.i"])
    c.tov_ok(["p.o", "twice.c", "-o", "fromi"])
    c.output("fromi", "8 16 from-inc\n")


def save_temps(c):
    """-save-temps keeps each source's preprocessed text, assembly and
    object in the working folder, named after the source; the program is
    the same."""
    c.tov_ok(["-save-temps", "-Iinc", "-DX=3", "p.c", "twice.c", "-o", "st"])
    c.output("st", "3 6 from-inc\n")
    for name in ("p.i", "p.s", "p.o", "twice.i", "twice.s", "twice.o"):
        c.exists(name)
    if '"from-inc"' not in c.read("p.i") or "twice" not in c.read("p.s"):
        c.fail("-save-temps kept %r and %r" % (c.read("p.i")[-200:],
                                               c.read("p.s")[:200]))


def forced_include(c):
    """-include FILE is read before the source's first line, in the order
    given; it is looked for in the working directory, then through -I.
    One that is nowhere fails the build and is named."""
    c.write("force.h", "#define X 5\n")
    c.write("later.h", "#undef X\n#define X 6\n")
    c.tov_ok(["-include", "force.h", "-include", "conf.h", "-includelater.h",
              "-Iinc", "p.c", "twice.c", "-o", "forced"])
    c.output("forced", "6 12 from-inc\n")
    c.write("undef.c", "int main(void) { return Q; }\n")
    r = c.run(["-include", "force.h", "-c", "undef.c"])
    if "undef.c:1: undeclared identifier `Q'" not in r.stderr.splitlines():
        c.fail("an error after -include: %r" % r.stderr)
    r = c.run(["-include", "nothere.h", "-c", "p.c", "-Iinc"])
    if r.returncode != 1 or "nothere.h" not in r.stderr:
        c.fail("-include of a missing file: status %d, %r"
               % (r.returncode, r.stderr))
    c.exists("p.o", False)


THREADS = r"""
#include <stdio.h>
#include <pthread.h>
static int counter;
static void *work(void *arg) { counter += *(int *)arg; return arg; }
int main(void) {
  pthread_t t;
  int v = 41;
  void *r;
#ifdef _REENTRANT
  v++;
#endif
  if (pthread_create(&t, 0, work, &v) != 0)
    return 1;
  pthread_join(t, &r);
  printf("%d %d\n", counter, *(int *)r);
  return 0;
}
"""


def threads(c):
    """-pthread defines _REENTRANT and links the threads library: a
    thread runs and is joined, on x86/linux and on a cross target."""
    c.write("th.c", THREADS)
    for target, prefix in [("x86/linux", []),
                           ("mips/irix", ["qemu-mips", "-L",
                                          "/usr/mips-linux-gnu"])]:
        if prefix and not shutil.which(prefix[0]):
            return "missing tool: " + prefix[0]
        c.tov_ok(["-target=" + target, "-pthread", "th.c", "-o", "th"])
        c.output("th", "42 42\n", 0, prefix)
    return None


OWNSTART = r"""
#include <stdio.h>
#include <stdlib.h>
int main(void);
void _start(void) { exit(main()); }
int main(void) { printf("own start %d\n", 6 * 7); fflush(stdout); return 3; }
"""


def without_default_files(c):
    """-nostartfiles links no start files: the program's own _start runs.
    -nodefaultlibs (and -nostdlib, both) links no C library unless the
    user names it; on a cross target as on x86/linux."""
    c.write("own.c", OWNSTART)
    c.tov_ok(["-nostartfiles", "own.c", "-o", "own"])
    c.output("own", "own start 42\n", 3)
    for target, prefix in [("x86/linux", []),
                           ("mips/irix", ["qemu-mips", "-L",
                                          "/usr/mips-linux-gnu"])]:
        if prefix and not shutil.which(prefix[0]):
            return "missing tool: " + prefix[0]
        t = "-target=" + target
        for option in ("-nodefaultlibs", "-nostdlib"):
            r = c.run([t, option, "math.c", "-o", "nolibs"])
            if r.returncode != 1 or "sqrt" not in r.stderr:
                c.fail("%s %s linked a C library: %d %r"
                       % (target, option, r.returncode, r.stderr[-300:]))
        c.tov_ok([t, "-nodefaultlibs", "math.c", "-o", "libs", "-lm", "-lc",
                  "-lgcc"])
        c.output("libs", "1.4142\n", 4, prefix)
    return None


def make_rules(c):
    """-M and -MM write a make rule naming the headers a source reads (-MM
    only those included with quotes); -MD writes it beside the object."""
    r = c.tov_ok(["-MM", "-Iinc", "p.c"])
    words = r.stdout.replace("\\\n", " ").split()
    if words[:3] != ["p.o:", "p.c", "inc/conf.h"] or len(words) != 3:
        c.fail("-MM gave %r" % r.stdout)
    r = c.tov_ok(["-M", "-Iinc", "-MT", "obj/p.o", "p.c"])
    if not r.stdout.startswith("obj/p.o: p.c") or "stdio.h" not in r.stdout:
        c.fail("-M -MT gave %r" % r.stdout)
    c.tov_ok(["-MMD", "-c", "-Iinc", "p.c", "-o", "q.o"])
    c.exists("q.o")
    if "q.o: p.c" not in c.read("q.d") or "conf.h" not in c.read("q.d"):
        c.fail("-MMD wrote %r" % c.read("q.d"))
    # -MP adds a rule with nothing to do per header; -isystem is searched
    # like -I, after the -I folders.
    c.tov_ok(["-MMD", "-MP", "-c", "-isystem", "inc", "p.c", "-o", "r.o"])
    c.exists("r.o")
    if c.read("r.d") != "r.o: p.c \\\n  inc/conf.h\n\ninc/conf.h:\n":
        c.fail("-MMD -MP -isystem wrote %r" % c.read("r.d"))
    # -MQ quotes the target for make; -MT takes it as it is.
    for option, want in [("-MQ", "$$(OBJ)/a\\ b.o: p.c"),
                         ("-MT", "$(OBJ)/a b.o: p.c")]:
        r = c.tov_ok(["-MM", "-Iinc", option, "$(OBJ)/a b.o", "p.c"])
        if not r.stdout.startswith(want + " "):
            c.fail("%s gave %r" % (option, r.stdout))


def failures(c):
    """A failing stage stops tov with a non-zero status and leaves no output
    file; an unknown option is named in the error."""
    r = c.run(["-c", "bad.c"])
    if r.returncode == 0:
        c.fail("a syntax error gave status 0")
    c.exists("bad.o", False)
    r = c.run(["-Iinc", "bad.c", "p.c", "twice.c", "-o", "never"])
    if r.returncode == 0:
        c.fail("a failed compilation before linking gave status 0")
    c.exists("never", False)
    r = c.run(["-S", "bad.c", "-o", "bad.s"])
    if r.returncode == 0:
        c.fail("-S of a syntax error gave status 0")
    c.exists("bad.s", False)
    for opt in ("-frobnicate", "-qwerty", "-save-tmps"):
        r = c.run([opt, "-Iinc", "p.c", "twice.c", "-o", "frob"])
        if r.returncode == 0 or "'%s'" % opt not in r.stderr:
            c.fail("unknown option %s: status %d, %r" % (opt, r.returncode,
                                                        r.stderr))
        c.exists("frob", False)
    r = c.run(["twice.c", "-o", "nomain"])
    if r.returncode == 0:
        c.fail("a link without main gave status 0")
    c.exists("nomain", False)
    # A failed stage removes its output only when that is a regular file:
    # never a device reached through -o (here through a link to /dev/null).
    os.symlink("/dev/null", c.path("null.i"))
    r = c.run(["-E", "nosuch.c", "-o", "null.i"])
    if r.returncode == 0:
        c.fail("-E of a missing source gave status 0")
    if not os.path.islink(c.path("null.i")) or \
            not stat.S_ISCHR(os.stat("/dev/null").st_mode):
        c.fail("a failed stage removed a device output")
    r = c.run(["-target=nosuch", "p.c"])
    if r.returncode == 0 or "nosuch" not in r.stderr:
        c.fail("unknown target: status %d, %r" % (r.returncode, r.stderr))
    r = c.run(["-target=null", "-c", "p.c"])
    if r.returncode == 0:
        c.fail("a listing target with -c gave status 0")


# Diagnostics of both the preprocessor and the compiler, with and without
# an error; and a preprocessor that fails.
WARNS = "#foo\nstatic int h;\nint main(void) { return 7; }\n"
WARN_LINES = ["preprocessor: warns.c:1 Unknown preprocessor control foo",
              "warns.c:1: warning: unrecognized control line",
              "warns.c:2: warning: static `int h' is not referenced"]
ERRS = "#foo\nint main(void) { return y; }\n"
ERR_LINES = ["preprocessor: errs.c:1 Unknown preprocessor control foo",
             "errs.c:1: warning: unrecognized control line",
             "errs.c:2: undeclared identifier `y'"]
NOHEADER = '#include "nosuch.h"\nint main(void) { return y; }\n'
NOHEADER_LINES = ['preprocessor: noheader.c:1 Could not find include file '
                  '"nosuch.h"']


def diagnostics(c):
    """The stages' messages appear once each, in stage order, whether the
    compile succeeds or fails; a failed preprocessor stops the compile
    before the compiler sees its partial output; a failure leaves no
    object, not even an older one."""
    c.write("warns.c", WARNS)
    c.write("errs.c", ERRS)
    c.write("noheader.c", NOHEADER)
    cases = [("warns.c", 0, WARN_LINES), ("errs.c", 1, ERR_LINES),
             ("noheader.c", 1, NOHEADER_LINES)]
    for src, status, lines in cases:
        for last in ("-c", "-S"):
            out = src[:-2] + (".o" if last == "-c" else ".s")
            c.write(out, "older\n")
            r = c.run(["-A", "-A", last, src, "-o", out])
            got = r.stderr.splitlines()
            if (r.returncode != 0) != bool(status) or got != lines:
                c.fail("tov -A -A %s %s: status %d, messages %r; want %r" %
                       (last, src, r.returncode, got, lines))
            c.exists(out, status == 0)
    c.tov_ok(["warns.o", "-o", "warns"])
    c.output("warns", "", 7)


def listing_target(c):
    """A listing target writes its listing with -S; the HTML listing is
    titled with the source's name and names no temporary file."""
    c.tov_ok(["-target=symbolic", "-S", "twice.c", "-o", "twice.lst"])
    if "twice" not in c.read("twice.lst"):
        c.fail("the symbolic listing does not name twice")
    c.tov_ok(["-target=symbolic", "-S", "-html", "twice.c", "-o", "t.html"])
    html = c.read("t.html")
    if "<title>twice.c</title>" not in html or "<h1>twice.c</h1>" not in html:
        c.fail("the HTML listing is not titled twice.c:\n" + html[:300])
    if c.tmp in html or "tov-" in html:
        c.fail("the HTML listing names a temporary file:\n" + html[:600])


def verbose(c):
    """-v shows each command as it runs; -### shows them and runs none."""
    # x86/linux assembles in the driver unless told otherwise: -v shows a
    # stand-in for that stage; -fno-integrated-as and -Wa, run GNU as.
    cases = [([], "| (integrated assembler) -o "),
             (["-fno-integrated-as"], "| as --32 --noexecstack -o "),
             (["-Wa,--warn"], "| as --32 --noexecstack --warn -o ")]
    for extra, assembler in cases:
        r = c.tov_ok(["-v"] + extra + ["-Iinc", "p.c", "twice.c", "-o", "pv"])
        c.output("pv", "100 200 from-inc\n")
        for what in ("preprocessor", "compiler -target=x86/linux", assembler,
                     "gcc -m32"):
            if what not in r.stderr:
                c.fail("-v %s does not show %r:\n%s" % (extra, what, r.stderr))
        if extra and "integrated" in r.stderr:
            c.fail("-v %s shows the integrated assembler:\n%s" % (extra, r.stderr))
    for extra, assembler in [([], "(integrated assembler) -o "),
                             (["-fno-integrated-as"], "as --32")]:
        r = c.tov_ok(["-###"] + extra + ["-Iinc", "p.c", "-o", "pdry"])
        c.exists("pdry", False)
        for what in ("preprocessor", "compiler", assembler, "gcc -m32"):
            if what not in r.stderr:
                c.fail("-### %s does not show %r:\n%s" % (extra, what, r.stderr))


def help_and_version(c):
    """--help and --version on the three programs: status 0, no input or
    target needed, and one version naming TOV; tov -dumpversion gives
    that version alone."""
    versions = set()
    for prog in (c.tov, os.path.join(c.build, "src", "compiler"),
                 os.path.join(c.build, "preprocessor", "preprocessor")):
        for opt in ("--help", "--version"):
            r = c.run([opt], prog)
            if r.returncode != 0 or not r.stdout:
                c.fail("%s %s: status %d, %r" % (prog, opt, r.returncode,
                                                  r.stdout))
            if opt == "--help" and "usage" not in r.stdout:
                c.fail("%s --help shows no usage" % prog)
            if opt == "--version":
                if "TOV" not in r.stdout:
                    c.fail("%s --version does not name TOV" % prog)
                versions.add(r.stdout.split()[-1])
    if len(versions) != 1:
        c.fail("the programs give different versions: %s" % versions)
    # -dumpversion, which configure scripts and make files probe: the
    # number alone.
    r = c.run(["-dumpversion"])
    if r.returncode != 0 or r.stdout.split() != list(versions)[:1]:
        c.fail("tov -dumpversion: status %d, %r" % (r.returncode, r.stdout))


def cross_assembly(c):
    """Assembly written with -S for mips/irix is in the target's dialect;
    handed back to tov it goes through the bridge, and the program runs."""
    for tool in ("mips-linux-gnu-as", "mips-linux-gnu-ld", "qemu-mips"):
        if not shutil.which(tool):
            return "missing tool: " + tool
    c.tov_ok(["-target=mips/irix", "-S", "math.c", "-o", "math.s"])
    c.tov_ok(["-target=mips/irix", "math.s", "-lm", "-o", "mm"])
    c.output("mm", "1.4142\n", 4, ["qemu-mips", "-L", "/usr/mips-linux-gnu"])
    return None


def deep_system_headers(c):
    """mingw-w64's <windows.h> nests its headers eleven files deep and
    <shlobj.h> fourteen (some include each other before their guards are
    defined): both preprocess for x86/win32 and declare what they should."""
    if not os.path.exists("/usr/share/mingw-w64/include/windows.h"):
        return "missing: mingw-w64's headers (package mingw-w64-common)"
    c.write("win.c", "#include <windows.h>\n#include <shlobj.h>\n")
    r = c.tov_ok(["-target=x86/win32", "-E", "win.c"])
    for name in ("lstrlenA", "SHGetFolderPathA", "IUnknownVtbl"):
        if name not in r.stdout:
            c.fail("-E of <windows.h> and <shlobj.h> lacks " + name)
    return None


def tools_missing(c):
    """A program tov runs that is not there (an empty PATH: no GNU as, no
    gcc to link with) is named with the system's reason, status 1, and
    leaves no output; the pipelined and the one-at-a-time stages alike."""
    env = {"PATH": c.path("nothing-here")}
    cases = [(["-fno-integrated-as", "-c", "twice.c", "-o", "t.o"], "t.o",
              "tov: error: cannot run as: No such file or directory\n"),
             (["-c", "twice.c", "-o", "t.o"], None, ""),
             (["t.o", "-o", "tlinked"], "tlinked",
              "tov: error: cannot run gcc: No such file or directory\n")]
    for args, out, want in cases:
        r = c.run(args, env=env)
        if (r.returncode != 0) != bool(want) or r.stderr != want:
            c.fail("tov %s with no PATH: status %d, %r; want %r" %
                   (" ".join(args), r.returncode, r.stderr, want))
        if out:
            c.exists(out, False)


# Stands in for the mips assembler: says where it got to, which signals it
# started with blocked (a shell would unblock them) and ignored, and its
# pid, then waits to be interrupted.
SLOW_AS = """#!/usr/bin/env python3
import os, time
with open("/proc/self/status") as f:
    masks = [l.split()[1] for l in f if l.startswith(("SigBlk:", "SigIgn:"))]
with open(os.environ["ASLOG"] + ".tmp", "w") as f:
    f.write(" ".join(masks + [str(os.getpid())]))
os.rename(os.environ["ASLOG"] + ".tmp", os.environ["ASLOG"])
time.sleep(60)
"""


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


def signals(c):
    """tov interrupted while a stage runs (SIGINT, SIGTERM, SIGHUP), the
    signal sent to it alone as make or a timeout sends it, ends the stage,
    removes its temporary files and dies of that signal; the stage it
    started has no signal blocked."""
    os.mkdir(c.path("bin"))
    c.write("bin/mips-linux-gnu-as", SLOW_AS)
    os.chmod(c.path("bin/mips-linux-gnu-as"), 0o755)
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        log = c.path("as-%d.log" % sig)
        env = dict(os.environ, TMPDIR=c.tmp, ASLOG=log,
                   PATH=c.path("bin") + os.pathsep + os.environ["PATH"])
        p = subprocess.Popen([c.tov, "-target=mips/irix", "-c", "twice.c"],
                             cwd=c.dir, env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            for _ in range(600):
                if os.path.exists(log) or p.poll() is not None:
                    break
                time.sleep(0.1)
            if not os.listdir(c.tmp):
                c.fail("no temporary file while the assembler ran")
            p.send_signal(sig)
            status = p.wait(timeout=60)
            fields = open(log).read().split() if os.path.exists(log) else []
            if len(fields) == 3 and alive(int(fields[2])):
                c.fail("signal %d left the assembler running" % sig)
        except subprocess.TimeoutExpired:
            status = "still running after 60 s"
        finally:
            try:
                os.killpg(p.pid, signal.SIGKILL)  # the stand-in, if still there
            except ProcessLookupError:
                pass
            p.wait()
        if status != -sig:
            c.fail("tov sent signal %d ended with status %s" % (sig, status))
        left = os.listdir(c.tmp)
        if left:
            c.fail("signal %d left temporary files: %s" % (sig, left))
        got = open(log).read() if os.path.exists(log) else "(no log)"
        if got.split()[:1] != ["0" * 16]:
            c.fail("the assembler started with signals blocked: %s" % got)
    nohup(c)


def nohup(c):
    """Under nohup (SIGHUP ignored when tov starts) a hangup neither ends
    tov nor the stage it started, which starts with SIGHUP ignored."""
    log = c.path("as-nohup.log")
    env = dict(os.environ, TMPDIR=c.tmp, ASLOG=log,
               PATH=c.path("bin") + os.pathsep + os.environ["PATH"])
    p = subprocess.Popen([c.tov, "-target=mips/irix", "-c", "twice.c"],
                         cwd=c.dir, env=env, stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         start_new_session=True, preexec_fn=lambda:
                         signal.signal(signal.SIGHUP, signal.SIG_IGN))
    try:
        for _ in range(600):
            if os.path.exists(log) or p.poll() is not None:
                break
            time.sleep(0.1)
        os.killpg(p.pid, signal.SIGHUP)
        time.sleep(0.5)
        if p.poll() is not None:
            c.fail("tov under nohup ended on a hangup: %s" % p.returncode)
        p.send_signal(signal.SIGTERM)  # which removes its temporary files
        p.wait(timeout=60)
    finally:
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        p.wait()
    got = open(log).read().split() if os.path.exists(log) else []
    hup = 1 << (signal.SIGHUP - 1)
    if len(got) != 3 or not int(got[1], 16) & hup:
        c.fail("the stage under nohup does not ignore SIGHUP: %s" % got)


def object_replaced(c):
    """An object already there is replaced, not written through: a hard
    link to it keeps the old contents, with GNU as and with the integrated
    assembler alike."""
    for extra in ([], ["-fno-integrated-as"]):
        c.write("old.o", "old contents\n")
        if os.path.exists(c.path("new.o")):
            os.unlink(c.path("new.o"))
        os.link(c.path("old.o"), c.path("new.o"))
        c.tov_ok(extra + ["-c", "twice.c", "-o", "new.o"])
        if c.read("old.o") != "old contents\n":
            c.fail("tov -c %s wrote through a link to the object" % extra)
        with open(c.path("new.o"), "rb") as f:
            if f.read(4) != b"\x7fELF":
                c.fail("tov -c %s wrote no object" % extra)


# A function declared without a storage class, then defined static, as
# <windows.h> does with its inline helpers: each unit keeps its own.
UNIT = """
int which(void);
static int which(void) { return %d; }
int unit%d(void) { return which(); }
"""
UNITS_MAIN = r"""
#include <stdio.h>
int unit1(void), unit2(void);
int main(void) { printf("%d %d\n", unit1(), unit2()); return 0; }
"""


NEGATIVE_BYTES = r"""
#include <stdio.h>
char c = -98;
signed char s[] = {-1, -128, 127, 5};
unsigned char u = 200;
short h = -2;
int main(void) {
  printf("%d %d %d %d %d %u %d\n", c, s[0], s[1], s[2], s[3], u, h);
  return 0;
}
"""


def quiet_alpha_bytes(c):
    """An alpha/osf build of negative byte initializers says nothing (the
    assembler is given the bytes it keeps) and the program has them."""
    for tool in ("alpha-linux-gnu-as", "qemu-alpha"):
        if not shutil.which(tool):
            return "missing tool: " + tool
    c.write("neg.c", NEGATIVE_BYTES)
    r = c.tov_ok(["-target=alpha/osf", "neg.c", "-o", "neg"])
    if r.stderr:
        c.fail("the alpha build printed %r" % r.stderr)
    c.output("neg", "-98 -1 -128 127 5 200 -2\n", 0,
             ["qemu-alpha", "-L", "/usr/alpha-linux-gnu"])
    return None


def static_after_prototype(c):
    """Two units that each declare a function and then define it static
    link into one program, each unit calling its own; so do two units that
    include <windows.h> and <time.h> (which declares the C library's data)
    for x86/win32."""
    for n in (1, 2):
        c.write("u%d.c" % n, UNIT % (10 * n, n))
    c.write("um.c", UNITS_MAIN)
    c.tov_ok(["-w", "-c", "u1.c", "u2.c"])
    c.tov_ok(["u1.o", "u2.o", "um.c", "-o", "units"])
    c.output("units", "10 20\n")
    if not os.path.exists("/usr/share/mingw-w64/include/windows.h"):
        return "missing: mingw-w64's headers (package mingw-w64-common)"
    if not shutil.which("i686-w64-mingw32-gcc"):
        return "missing tool: i686-w64-mingw32-gcc"
    c.write("w1.c", "#include <windows.h>\n#include <time.h>\n"
            "int one(void) { return 1; }\n")
    c.write("w2.c", "#include <windows.h>\n#include <time.h>\nint one(void);\n"
            "int main(void) { return one(); }\n")
    c.tov_ok(["-target=x86/win32", "-w", "w1.c", "w2.c", "-o", "w.exe"])
    c.exists("w.exe")
    return None


SHARED_LIB = """int counter = 10;
static int calls;
int bump(int n, int (*twice)(int)) { calls++; counter += twice(n); return calls; }
"""
SHARED_MAIN = """#include <stdio.h>
extern int counter;
int bump(int, int (*)(int));
static int dbl(int v) { return 2 * v; }
int main(void) {
    int k = bump(3, dbl);
    k = bump(4, dbl);
    printf("%d %d\\n", counter, k);
    return 0;
}
"""


def shared_library(c):
    """-shared links a shared library that a program built by tov links
    with -L and -l and runs with: the program reads the library's global
    and the library calls back into the program."""
    c.write("shlib.c", SHARED_LIB)
    c.write("shmain.c", SHARED_MAIN)
    runs = [("x86/linux", [], ["env"])]
    for target, tools, emulator in (
            ("mips/irix", ("mips-linux-gnu-ld", "qemu-mips"),
             ["qemu-mips", "-L", "/usr/mips-linux-gnu"]),
            ("sparc/solaris", ("sparc64-linux-gnu-ld", "qemu-sparc32plus"),
             ["qemu-sparc32plus", "-L", "/usr/sparc64-linux-gnu"]),
            ("alpha/osf", ("alpha-linux-gnu-ld", "qemu-alpha"),
             ["qemu-alpha", "-L", "/usr/alpha-linux-gnu"])):
        for tool in tools:
            if not shutil.which(tool):
                return "missing tool: " + tool
        runs.append((target, tools, emulator + ["-E"]))
    for target, _, prefix in runs:
        folder = target.replace("/", "-")
        os.mkdir(c.path(folder))
        c.tov_ok(["-target=" + target, "-shared", "-fPIC", "shlib.c", "-o",
                  folder + "/libsh.so"])
        c.tov_ok(["-target=" + target, "shmain.c", "-L" + folder, "-lsh",
                  "-o", folder + "/prog"])
        c.output(folder + "/prog", "24 2\n", 0,
                 prefix + ["LD_LIBRARY_PATH=" + c.path(folder)])
    return None


def strip(c):
    """-s, as make files pass it to a cc when linking, leaves the symbol
    table out of the program, which still runs; -s with digits is still
    the compiler's switch-table density."""
    c.tov_ok(["-Iinc", "p.c", "twice.c", "-o", "full"])
    c.tov_ok(["-Iinc", "-s", "p.c", "twice.c", "-o", "stripped"])
    c.output("stripped", "100 200 from-inc\n")
    for exe, want in (("full", True), ("stripped", False)):
        r = subprocess.run(["nm", c.path(exe)], stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, universal_newlines=True)
        if ("twice" in r.stdout) != want:
            c.fail("nm %s: %s" % (exe, r.stdout[-200:]))
    c.tov_ok(["-s0.9", "-c", "twice.c", "-o", "dense.o"])
    c.exists("dense.o")


CHECKS = [options_reach_stages, naming, compiler_options_starting_with_l,
          preprocess_only, save_temps, forced_include, without_default_files, threads,
          make_rules, failures, diagnostics,
          listing_target, verbose, help_and_version, cross_assembly,
          deep_system_headers, tools_missing, signals, object_replaced,
          languages, shared_library,
          static_after_prototype, strip, quiet_alpha_bytes]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    for tool in ("gcc", "as"):
        if not shutil.which(tool):
            print("missing tool: " + tool)
            return 1 if os.environ.get("CI") == "true" else SKIP
    failed = 0
    for check in CHECKS:
        c = Check(build, check.__name__)
        missing = check(c)
        if missing:
            print(missing)
            if os.environ.get("CI") == "true":
                return 1
            return SKIP
        errors = c.finish()
        print("%s %s" % ("FAIL" if errors else "ok  ", check.__name__))
        for e in errors:
            print("    " + e)
        failed += bool(errors)
    print("%d of %d failed" % (failed, len(CHECKS)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
