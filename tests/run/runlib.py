"""The run tests of every native target: each program is built twice, by
this project (tov -target=NAME) and by the target's oracle compiler; both
programs run (ours under the target's emulator) and their standard output
and exit status must agree.  A program marked "Two units:" is also built
from halves compiled one by each compiler (see MIXED).

Every target runs the portable programs of common/ (and a few kept
elsewhere, ELSEWHERE) and those of its own folder, which holds what only
that target can run.  The -g, -p and -pic=0 variants run the target's own
programs and a sample of the common ones.  A program that shows a fault
not mended yet is left out of that target's run by name (KNOWN), and the
run says so.

The oracles: gcc -m32 for x86/linux; clang for mips and sparc, compiling
for the same machine and C library (its object is linked by tov with our
link line, and runs under the same emulator); gcc -m64 for alpha, whose
type sizes it shares (clang has no alpha back end); and mingw-w64's gcc
for x86/win32, run under wine like ours so that both use msvcrt.  x86/win32
programs run in a throw-away WINEPREFIX made once per test run, with one wineserver kept up for the run and
stopped at its end.

A missing tool skips the test (status 77), except under CI=true, where
it fails.
"""
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))

def clang(triple, root):
    return ["clang", "--target=" + triple, "-integrated-as", "--sysroot=" + root,
            "-isystem", root + "/include"]


# key: (target, folder of programs, oracle, emulator, tools, files)
TARGETS = {
    "x86linux": ("x86/linux", "x86linux", ["gcc", "-m32"], [],
                 ["gcc", "as"], []),
    # mingw-w64's gcc would otherwise print through its own formatted
    # output (two-digit exponents, other rounding) instead of msvcrt's.
    "x86win32": ("x86/win32", "x86win32",
                 ["i686-w64-mingw32-gcc", "-D__USE_MINGW_ANSI_STDIO=0"],
                 ["wine"], ["i686-w64-mingw32-gcc", "i686-w64-mingw32-as",
                            "wine", "wineserver"], []),
    "mips": ("mips/irix", "mips", clang("mips-linux-gnu", "/usr/mips-linux-gnu"),
             ["qemu-mips", "-L", "/usr/mips-linux-gnu"],
             ["clang", "mips-linux-gnu-as", "mips-linux-gnu-ld", "qemu-mips"],
             [("/usr/mips-linux-gnu/lib/libc.a", "libc6-dev-mips-cross")]),
    "alpha": ("alpha/osf", "alpha", ["gcc"],
              ["qemu-alpha", "-L", "/usr/alpha-linux-gnu"],
              ["gcc", "alpha-linux-gnu-as", "alpha-linux-gnu-ld",
               "qemu-alpha"],
              [("/usr/alpha-linux-gnu/lib/libc.so.6.1",
                "libc6.1-dev-alpha-cross")]),
    "sparcsun": ("sparc/sun", "sparc",
                 clang("sparc-linux-gnu", "/usr/sparc64-linux-gnu"),
                 ["qemu-sparc32plus", "-L", "/usr/sparc64-linux-gnu"],
                 ["clang", "sparc64-linux-gnu-as", "sparc64-linux-gnu-ld",
                  "qemu-sparc32plus"],
                 [("/usr/sparc64-linux-gnu/lib32/crt1.o",
                   "libc6-dev-sparc-sparc64-cross")]),
    "sparcsolaris": ("sparc/solaris", "sparc",
                     clang("sparc-linux-gnu", "/usr/sparc64-linux-gnu"),
                     ["qemu-sparc32plus", "-L", "/usr/sparc64-linux-gnu"],
                     ["clang", "sparc64-linux-gnu-as", "sparc64-linux-gnu-ld",
                      "qemu-sparc32plus"],
                     [("/usr/sparc64-linux-gnu/lib32/crt1.o",
                       "libc6-dev-sparc-sparc64-cross")]),
}

# The alpha's oracle, gcc -m64, has the alpha's type sizes but the host C
# library's structures.  A program that prints the C library's layout and
# calls nothing but printf is compiled by it with the alpha C library's
# headers instead (the alpha's predefined macros for the host's), so that
# it prints the alpha's layout with the host's printf.
def gcc_with_headers(root, undefine, define):
    inc = subprocess.run(["gcc", "-print-file-name=include"],
                         stdout=subprocess.PIPE,
                         universal_newlines=True).stdout.strip()
    return (["gcc", "-nostdinc", "-isystem", inc, "-isystem", root + "/include"]
            + ["-U" + m for m in undefine] + ["-D" + m for m in define])


LAYOUT_PROGRAMS = ("layout.c",)
LAYOUT_ORACLE = {
    "alpha": lambda: gcc_with_headers(
        "/usr/alpha-linux-gnu", ["__x86_64__", "__x86_64", "__amd64__",
                                 "__amd64"],
        ["__alpha__", "__alpha", "__LONG_DOUBLE_128__=1"]),
}

# Programs whose oracle is built optimized for a target: clang's code for
# mips at -O0 loads a bit field that straddles bytes at an odd offset as
# an unaligned halfword, which the MIPS kernel emulates and qemu-user
# faults on.  mingw-w64's gcc has a 12-byte long double that msvcrt's
# printf does not read: its oracle is built with the 8-byte one of msvcrt
# (and of this compiler).  {program: {target key: options}}
ORACLE_OPTIONS = {"cf_bitlayout.c": {"mips": ["-O1"]},
                  "ld_stdio.c": {"x86win32": ["-O0", "-mlong-double-64"]}}

# Targets whose oracle's programs run under the emulator too.
CROSS_ORACLE = ("x86win32", "mips", "sparcsun", "sparcsolaris")

# Variants of a run: the options they add to our compiler.
MODES = {"--debug": ["-g"], "--profile": ["-p"], "--nopic": ["-pic=0"]}


def missing(what):
    """A missing tool skips the test, except under CI=true."""
    print("missing tool: " + what)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


def run(cmd, timeout=60, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, timeout=timeout, **kw)


def steps(*steps, **kw):
    """Runs (what, command) pairs in order; the first that fails gives the
    failure's text, and None means all succeeded."""
    for what, cmd in steps:
        r = run(cmd, **kw)
        if r.returncode != 0:
            return "%s failed:\n%s" % (what, r.stderr.decode(errors="replace"))
    return None


# Building is not what the run tests time: clang takes half a minute over
# cf_hugestruct.c on a quiet machine, and several times that under load.
# A compiler that hangs is still caught.
BUILD_TIMEOUT = 300


def tov(build):
    return os.path.join(build, "driver", "tov")


def build_ours(build, key, source, out, flags=()):
    """Builds source into the program out with tov; an error text or None."""
    return steps(("tov", [tov(build), "-target=" + TARGETS[key][0]] +
                  list(flags) + [source, "-o", out, "-lm"]),
                 timeout=BUILD_TIMEOUT)


def build_oracle(build, key, source, out):
    cc = TARGETS[key][2]
    if key in LAYOUT_ORACLE and os.path.basename(source) in LAYOUT_PROGRAMS:
        cc = LAYOUT_ORACLE[key]()
    opt = ORACLE_OPTIONS.get(os.path.basename(source), {}).get(key, ["-O0"])
    if cc[0] != "clang":
        return steps(("oracle", cc + ["-w"] + opt + [source, "-o", out, "-lm"]),
                     timeout=BUILD_TIMEOUT)
    # clang compiles for the target; tov links with the target's C library.
    return steps(("oracle", cc + ["-w"] + opt + ["-c", source, "-o", out + ".o"]),
                 ("oracle link", [tov(build), "-target=" + TARGETS[key][0],
                                  out + ".o", "-lm", "-o", out]),
                 timeout=BUILD_TIMEOUT)


class Runner:
    """Runs the programs of one target, ours and the oracle's."""

    def __init__(self, key, tmp):
        self.key, self.tmp = key, tmp
        self.prefix = TARGETS[key][3]
        self.env = None
        if key == "x86win32":
            self.env = dict(os.environ, WINEDEBUG="-all",
                            WINEPREFIX=os.path.join(tmp, "wine"),
                            WINEDLLOVERRIDES="mscoree,mshtml=")
            # The first start makes the prefix (slow); the server stays up
            # until stop() so that every later start is quick.
            os.makedirs(self.env["WINEPREFIX"])
            subprocess.run(["wineserver", "-p"], env=self.env,
                           stdin=subprocess.DEVNULL)
            subprocess.run(["wine", "cmd", "/c", "exit"], env=self.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           stdin=subprocess.DEVNULL, timeout=300)

    def run(self, exe, ours):
        cmd = (self.prefix if ours or self.key in CROSS_ORACLE else []) + [exe]
        try:
            return run(cmd, cwd=self.tmp, env=self.env)
        except subprocess.TimeoutExpired:
            if self.key != "x86win32":
                raise
            # Under a heavily loaded machine wine has been seen to stall a
            # program that runs in milliseconds: one more try tells a stall
            # from a program that does not end.
            return run(cmd, cwd=self.tmp, env=self.env)

    def stop(self):
        if self.env:
            subprocess.run(["wineserver", "-k"], env=self.env,
                           stdin=subprocess.DEVNULL)


def have_tools(key, tmp, build):
    for tool in TARGETS[key][4]:
        if not shutil.which(tool):
            missing(tool)
    for path, package in TARGETS[key][5]:
        if not os.path.exists(path):
            missing("%s (package %s)" % (path, package))
    probe = os.path.join(tmp, "probe.c")
    with open(probe, "w") as f:
        f.write("int main(void) { return 0; }\n")
    if build_oracle(build, key, probe, probe + ".exe"):
        missing("a working oracle: " + " ".join(TARGETS[key][2]))


def compare(runner, want_exe, got_exe):
    """Runs gcc's program and ours; their output and status must agree."""
    want = runner.run(want_exe, False)
    try:
        got = runner.run(got_exe, True)
    except subprocess.TimeoutExpired:
        return "timed out"
    if (got.stdout, got.returncode) != (want.stdout, want.returncode):
        return "output differs (status %d, want %d):\n--- want\n%s--- got\n%s" % (
            got.returncode, want.returncode,
            want.stdout.decode(errors="replace"),
            got.stdout.decode(errors="replace"))
    return None


# A program with a line "Two units:" in its text is built whole as usual,
# and also as two halves, compiled with -DUNIT=1 and -DUNIT=2, each half by
# the other compiler in turn and the two linked by tov into one program:
# the oracle's first half with our second, and ours with the oracle's.
# Both must print what the oracle's whole program prints, so that each
# compiler's calls reach the other's functions the way the C library and
# every other compiler on the machine expect.  The targets whose oracle
# makes objects for the target (alpha's gcc is the host's; it runs the
# whole programs only):
MIXED = ("x86linux", "x86win32", "mips", "sparcsun", "sparcsolaris")


def two_units(path):
    with open(path, errors="replace") as f:
        return any(line.startswith("Two units:") for line in f)


def build_mixed(build, key, source, out, flags, oracle_unit):
    """Builds out from the two halves of source, the half oracle_unit by
    the oracle and the other by tov; an error text or None."""
    objs, cmds = [], []
    for unit in (1, 2):
        obj = "%s.%d.o" % (out, unit)
        define = "-DUNIT=%d" % unit
        if unit == oracle_unit:
            cmd = TARGETS[key][2] + ["-w", "-O0", define, "-c", source]
        else:
            cmd = ([tov(build), "-target=" + TARGETS[key][0]] + list(flags) +
                   [define, "-c", source])
        cmds.append(("unit %d (%s)" % (unit, "oracle" if unit == oracle_unit
                                       else "tov"), cmd + ["-o", obj]))
        objs.append(obj)
    cmds.append(("link", [tov(build), "-target=" + TARGETS[key][0]] +
                 list(flags) + objs + ["-lm", "-o", out]))
    return steps(*cmds, timeout=BUILD_TIMEOUT)


def check_mixed(build, key, runner, source, flags, ref):
    base = os.path.join(runner.tmp, os.path.basename(source)[:-2])
    exe = ".exe" if key == "x86win32" else ""
    for oracle_unit in (1, 2):
        out = "%s.mixed%d%s" % (base, oracle_unit, exe)
        err = (build_mixed(build, key, source, out, flags, oracle_unit) or
               compare(runner, ref, out))
        if err:
            return "oracle's unit %d with our unit %d: %s" % (
                oracle_unit, 3 - oracle_unit, err)
    return None


def check(build, key, runner, source, flags):
    base = os.path.join(runner.tmp, os.path.basename(source)[:-2])
    exe = ".exe" if key == "x86win32" else ""
    err = (build_oracle(build, key, source, base + ".ref" + exe) or
           build_ours(build, key, source, base + ".ours" + exe, flags))
    err = err or compare(runner, base + ".ref" + exe, base + ".ours" + exe)
    if err or key not in MIXED or not two_units(source):
        return err
    return check_mixed(build, key, runner, source, flags, base + ".ref" + exe)


# Programs kept elsewhere that every target runs too: the corpus programs
# that print, and the program the debugger sessions step through.
ELSEWHERE = ("corpus/libc.c", "corpus/varargs.c", "debug/prog.c")

# The programs the -g, -p and -pic=0 variants run, besides the target's own
# folder: calls of every shape, large frames, data of every kind, floating
# point, jump tables, the C library's own objects, initialized data of
# mixed alignments, which -g puts debugging records between, and long
# double through the C library's formatted input and output.
VARIANT_SAMPLE = ("argregs.c", "argwords.c", "bigframe.c", "bss.c",
                  "callconv.c", "dataalign.c", "floatops.c", "ld_stdio.c",
                  "spill.c", "streams.c", "structs.c", "switches.c")

# Programs left out of one target's run until the fault they show is
# mended: {program, from tests/: {target key: the fault}}.
KNOWN = {}


# Programs of common/ that call the POSIX part of the glibc targets' C
# library (x86/win32's folder has its own for msvcrt).
POSIX_ONLY = ("layout.c", "ld_headers.c", "sockets.c", "statfile.c")


def held_back(key, path):
    """A program held back from some targets by a known fault says so in a
    line "Not run on: KEY ... (why)" of its text: the reason, or None."""
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("Not run on:"):
                keys, _, why = line[len("Not run on:"):].partition("(")
                if key in keys.split():
                    return why.rstrip().rstrip(")") or "a known fault"
    return None


def left_out(key, source):
    """Why source is left out of the target's run, or None."""
    why = held_back(key, source)
    if why:
        return why
    rel = os.path.relpath(source, os.path.dirname(HERE))
    if (key == "x86win32" and rel.startswith("run/common/") and
            os.path.basename(source) in POSIX_ONLY):
        return "POSIX calls, which msvcrt has not"
    return KNOWN.get(rel, {}).get(key)


def programs(key, variant):
    """The programs of the target's folder and those every target runs
    (in a variant, a sample of them), with those left out for a known
    fault: ([programs], [(program, fault)])."""
    own = os.path.join(HERE, TARGETS[key][1])
    common = os.path.join(HERE, "common")
    sources = [os.path.join(own, f) for f in sorted(os.listdir(own))
               if f.endswith(".c")] if os.path.isdir(own) else []
    shared = sorted(os.path.join(common, f) for f in os.listdir(common)
                    if f.endswith(".c"))
    shared += [os.path.join(TOP, "tests", p) for p in ELSEWHERE]
    if variant:
        shared = [p for p in shared
                  if os.path.basename(p) in VARIANT_SAMPLE]
    sources += shared
    out = [(p, left_out(key, p)) for p in sources]
    return [p for p, r in out if not r], [(p, r) for p, r in out if r]


def main(argv):
    """usage: runtest.py TARGET BUILDDIR [--debug|--profile|--nopic]
    [NAME.c ...]; TARGET is one of the keys of TARGETS."""
    if len(argv) < 2 or argv[0] not in TARGETS:
        sys.exit(main.__doc__)
    key, build = argv[0], os.path.abspath(argv[1])
    args = argv[2:]
    flags = MODES[args.pop(0)] if args and args[0] in MODES else []
    if args:
        sources, skipped = [os.path.abspath(a) for a in args], []
    else:
        sources, skipped = programs(key, bool(flags))
    for source, reason in skipped:
        print("left out %s: %s" % (os.path.relpath(source, HERE), reason))
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        have_tools(key, tmp, build)
        runner = Runner(key, tmp)
        try:
            for source in sources:
                err = check(build, key, runner, source, flags)
                name = os.path.relpath(source, HERE)
                if err:
                    failed += 1
                    print("FAIL %s: %s" % (name, err))
                else:
                    print("ok   %s" % name)
        finally:
            runner.stop()
    print("%d of %d failed" % (failed, len(sources)))
    return 1 if failed else 0
