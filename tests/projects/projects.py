"""Real projects built with tov as their C compiler, as a user builds them:
their own build files, unmodified sources, make variables set on the
command line.

  projects.py BUILDDIR lua TARGET [--full]
                                     Lua 5.1.1: make CC=tov; the scripts in
                                     tests/lua must print what the same
                                     interpreter built by the target's
                                     oracle prints
  projects.py BUILDDIR zlib TARGET [--full]
                                     zlib 1.2.3, built by tov and by the
                                     oracle: example prints the same;
                                     minigzip round-trips files of several
                                     sizes both ways between the two builds
                                     (and gzip), writing the same bytes
  projects.py BUILDDIR matrix         both projects on every native target,
                                     every file (--full); what CI samples
  projects.py BUILDDIR ccache x86/linux
                                     make CC="ccache tov" builds Lua to the
                                     objects of make CC=tov; a second
                                     build is all cache hits
  projects.py BUILDDIR distcc x86/linux
                                     make CC="distcc tov", with a distccd
                                     this test starts on 127.0.0.1, builds
                                     Lua to the objects of make CC=tov
  projects.py BUILDDIR cmake x86/linux
                                     a CMake project with tov as its C
                                     compiler configures, builds and runs

TARGET is a native tov target: x86/linux, x86/win32 (run under wine),
mips/irix, alpha/osf, sparc/sun or sparc/solaris (under qemu-user).  The
oracles are those of the run tests (tests/run/runlib.py): gcc -m32;
mingw-w64's gcc, under wine like ours; clang for mips and sparc, its
objects linked by tov with our link line; gcc -m64 for alpha.  zlib's
round trips use a sample of the files unless --full is given (x86/linux
and mips/irix always use them all).

The sources are read from the corpus beside the checkout (../shared/corpus)
and built in a temporary copy.  A missing tool or corpus skips (status 77),
except under CI=true, where it fails.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "run"))
import runlib  # noqa: E402

SKIP = 77
TOP = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(os.path.dirname(TOP), "shared", "corpus")

# For each target: its key in the run tests (whose oracle, emulator and
# wine set-up are used here), the archiver and indexer for its objects,
# the suffix of its programs, and the make variables both of its builds
# of Lua take.  The x86/win32 builds have Lua's Windows configuration,
# whose loader of C modules is <windows.h>'s LoadLibrary.
TOOLS = {
    "x86/linux": ("x86linux", "ar", "ranlib", "", []),
    "x86/win32": ("x86win32", "i686-w64-mingw32-ar", "i686-w64-mingw32-ranlib",
                  ".exe", []),
    "mips/irix": ("mips", "mips-linux-gnu-ar", "mips-linux-gnu-ranlib", "", []),
    "alpha/osf": ("alpha", "alpha-linux-gnu-ar", "alpha-linux-gnu-ranlib", "",
                  []),
    "sparc/sun": ("sparcsun", "sparc64-linux-gnu-ar",
                  "sparc64-linux-gnu-ranlib", "", []),
    "sparc/solaris": ("sparcsolaris", "sparc64-linux-gnu-ar",
                      "sparc64-linux-gnu-ranlib", "", []),
}

# Targets whose round trips always use every file.
FULL = ("x86/linux", "mips/irix")


def missing(what):
    print("missing: " + what)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          stdin=subprocess.DEVNULL, timeout=600, **kw)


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


def toolvars(target, cc):
    _, ar, ranlib, _, _ = TOOLS[target]
    return [("CC", cc), ("AR", ar + " rc"), ("RANLIB", ranlib)]


def ourcc(target, tov):
    return "%s -target=%s" % (tov, target)


def oraclecc(target, tov, tmp):
    """The oracle as a make CC: the run tests' compiler; clang's objects are
    linked by tov, as in the run tests, through a small script."""
    cc = runlib.TARGETS[TOOLS[target][0]][2]
    if target == "x86/linux":
        cc = ["gcc", "-m32"]
    if cc[0] != "clang":
        return " ".join(cc)
    script = os.path.join(tmp, "oracle-cc")
    with open(script, "w") as f:
        f.write('#!/bin/sh\ncase " $* " in *" -c "*) exec %s -w "$@";; esac\n'
                'exec %s "$@"\n' % (" ".join(cc), ourcc(target, tov)))
    os.chmod(script, 0o755)
    return script


class Programs:
    """Runs the two builds' programs: ours under the target's emulator,
    the oracle's too when it is built for the target."""

    def __init__(self, target, tmp):
        self.key = TOOLS[target][0]
        self.runner = runlib.Runner(self.key, tmp)

    def run(self, exe, ours, cwd, args=()):
        prefix = (self.runner.prefix
                  if ours or self.key in runlib.CROSS_ORACLE else [])
        return run(prefix + [exe] + list(args), cwd=cwd, env=self.runner.env)

    def stop(self):
        self.runner.stop()


def lua(build, target, tov, tmp, full):
    src = os.path.join(CORPUS, "lua-5.1.1")
    suffix = TOOLS[target][3]
    # The makefile is the developers' one: drop its Linux extras (readline,
    # dlopen) and test library as a user without them would.
    plain = ([("MYCFLAGS", ""), ("MYLDFLAGS", ""), ("MYLIBS", "")] +
             TOOLS[target][4] + [("LUA_T", "lua" + suffix)])
    ours = make(src, toolvars(target, ourcc(target, tov)) + plain,
                "lua" + suffix, tmp)
    oracle = make(src, toolvars(target, oraclecc(target, tov, tmp)) + plain,
                  "lua" + suffix, tmp)
    scripts = sorted(f for f in os.listdir(os.path.join(TOP, "tests", "lua"))
                     if f.endswith(".lua"))
    failed = 0
    progs = Programs(target, tmp)
    try:
        for s in scripts:
            # The same relative path for both, since error messages name it.
            shutil.copy(os.path.join(TOP, "tests", "lua", s), os.path.join(tmp, s))
            want = progs.run(os.path.join(oracle, "lua" + suffix), False, tmp, [s])
            got = progs.run(os.path.join(ours, "lua" + suffix), True, tmp, [s])
            if (got.stdout, got.returncode) != (want.stdout, want.returncode):
                failed += 1
                print("FAIL %s (status %d, want %d)\n--- want\n%s--- got\n%s" % (
                    s, got.returncode, want.returncode,
                    want.stdout.decode(errors="replace"),
                    got.stdout.decode(errors="replace")))
            else:
                print("ok   %s" % s)
    finally:
        progs.stop()
    print("%d of %d failed" % (failed, len(scripts)))
    return 1 if failed else 0


def zlibfiles(full):
    """The files minigzip round-trips: name -> contents."""
    rnd = random.Random(1)
    files = {
        "empty.txt": b"",
        "small.txt": b"hello, hello!\n" * 40,
        "binary.dat": bytes(rnd.getrandbits(8) for _ in range(300000)),
    }
    if full:
        files["text.txt"] = "".join("line %d of some text %s\n" % (i, "x" * (i % 50))
                                    for i in range(60000)).encode()
        files["big.dat"] = (b"".join(bytes([i % 251]) * (i % 97) for i in range(60000)) +
                            bytes(rnd.getrandbits(8) for _ in range(1 << 20)))
    return files


def zlib(build, target, tov, tmp, full):
    src = os.path.join(CORPUS, "zlib-1.2.3")
    suffix = TOOLS[target][3]
    flags = [("CFLAGS", "-O"), ("EXE", suffix)]
    builds = {"ours": make(src, toolvars(target, ourcc(target, tov)) + flags,
                           "all", tmp),
              "oracle": make(src, toolvars(target, oraclecc(target, tov, tmp)) +
                             flags, "all", tmp)}
    failed = 0

    def check(what, ok, detail=""):
        nonlocal failed
        print(("ok   " if ok else "FAIL ") + what + ("" if ok else ": " + detail))
        failed += 0 if ok else 1

    progs = Programs(target, tmp)
    try:
        failed = zlibchecks(progs, builds, suffix, tmp, full or target in FULL,
                            check)
    finally:
        progs.stop()
    print("%d failed" % failed)
    return 1 if failed else 0


def zlibchecks(progs, builds, suffix, tmp, full, check):
    """example passes and prints what the oracle's prints; each file is
    compressed by one build's minigzip and decompressed by the other's and
    by gzip, and gzip's compression by ours."""
    out = {}
    for who, work in builds.items():
        # example writes foo.gz where it runs: one directory each.
        cwd = os.path.join(tmp, "example-" + who)
        os.makedirs(cwd)
        out[who] = progs.run(os.path.join(work, "example" + suffix),
                             who == "ours", cwd)
    text = out["ours"].stdout.decode(errors="replace")
    check("example", out["ours"].returncode == 0 and
          "large_inflate(): OK" in text and
          "inflate with dictionary: hello, hello!" in text, text)
    check("example prints what the oracle's prints",
          (out["ours"].stdout, out["ours"].returncode) ==
          (out["oracle"].stdout, out["oracle"].returncode),
          "--- want\n%s--- got\n%s" % (out["oracle"].stdout.decode(errors="replace"), text))
    mini = {who: os.path.join(work, "minigzip" + suffix)
            for who, work in builds.items()}
    for name, data in zlibfiles(full).items():
        roundtrip(progs, mini, tmp, name, data, check)
    return 0


def gunzip(path):
    return subprocess.run(["gzip", "-dc", path], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)


def roundtrip(progs, mini, tmp, name, data, check):
    made = {}
    for who in ("ours", "oracle"):
        d = os.path.join(tmp, "%s-%s" % (who, name))
        os.makedirs(d)
        with open(os.path.join(d, name), "wb") as f:
            f.write(data)
        r = progs.run(mini[who], who == "ours", d, [name])
        gz = os.path.join(d, name + ".gz")
        made[who] = open(gz, "rb").read() if os.path.exists(gz) else None
        if who == "ours":
            g = gunzip(gz)
            check("minigzip %s | gzip -d" % name,
                  r.returncode == 0 and g.returncode == 0 and g.stdout == data,
                  r.stdout.decode(errors="replace") + g.stderr.decode(errors="replace"))
    check("minigzip %s: the same bytes as the oracle's" % name,
          made["ours"] is not None and made["ours"] == made["oracle"])
    # Each build decompresses what the other compressed, and ours what gzip
    # compressed.
    sources = (("oracle", "ours", made["oracle"]), ("ours", "oracle", made["ours"]),
               ("gzip", "ours", subprocess.run(["gzip", "-9c"], input=data,
                                               stdout=subprocess.PIPE).stdout))
    for by, who, gz in sources:
        d = os.path.join(tmp, "%s-from-%s-%s" % (who, by, name))
        os.makedirs(d)
        with open(os.path.join(d, name + ".gz"), "wb") as f:
            f.write(gz or b"")
        r = progs.run(mini[who], who == "ours", d, ["-d", name + ".gz"])
        path = os.path.join(d, name)
        back = open(path, "rb").read() if os.path.exists(path) else None
        check("%s %s | %s minigzip -d" % (by, name, who),
              r.returncode == 0 and back == data, r.stdout.decode(errors="replace"))


LUA_PLAIN = [("MYCFLAGS", ""), ("MYLDFLAGS", ""), ("MYLIBS", "")]


def objects(work):
    return {f: open(os.path.join(work, f), "rb").read()
            for f in sorted(os.listdir(work)) if f.endswith(".o")}


def sameobjects(what, want, got):
    bad = [f for f in want if want[f] != got.get(f)]
    print(("ok   " if not bad and want else "FAIL ") + what +
          (": differ: " + " ".join(bad) if bad else ""))
    return 0 if not bad and want else 1


def ccache(build, target, tov, tmp):
    src = os.path.join(CORPUS, "lua-5.1.1")
    plain = objects(make(src, toolvars(target, tov) + LUA_PLAIN, "lua", tmp))
    env = dict(os.environ, CCACHE_DIR=os.path.join(tmp, "cache"),
               CCACHE_NOHASHDIR="1")
    os.environ.update(env)
    cc = [("CC", "ccache %s -target=%s" % (tov, target))]
    failed = sameobjects("ccache, first build",
                         plain, objects(make(src, cc + LUA_PLAIN, "lua", tmp)))
    run(["ccache", "-z"])
    failed += sameobjects("ccache, second build",
                          plain, objects(make(src, cc + LUA_PLAIN, "lua", tmp)))
    stats = run(["ccache", "--print-stats"]).stdout.decode()
    counts = dict(line.split("\t", 1) for line in stats.splitlines() if "\t" in line)
    hits = int(counts.get("direct_cache_hit", 0)) + int(counts.get("preprocessed_cache_hit", 0))
    misses = int(counts.get("cache_miss", 0))
    ok = hits == len(plain) and misses == 0
    print(("ok   " if ok else "FAIL ") + "second build: %d hits, %d misses for %d objects"
          % (hits, misses, len(plain)))
    return 1 if failed or not ok else 0


def freeport():
    import socket
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def distcc(build, target, tov, tmp):
    src = os.path.join(CORPUS, "lua-5.1.1")
    plain = objects(make(src, toolvars(target, tov) + LUA_PLAIN, "lua", tmp))
    port = freeport()
    log = os.path.join(tmp, "distccd.log")
    # Loopback only; the daemon runs tov by its path, which distccd allows
    # only with --enable-tcp-insecure (it is not in distcc's masquerade
    # directory).
    cmd = ["distccd", "--daemon", "--no-detach", "--listen", "127.0.0.1",
           "--port", str(port), "--allow", "127.0.0.1", "--jobs", "4",
           "--enable-tcp-insecure", "--log-file", log, "--log-level", "info"]
    if os.getuid() == 0:
        cmd += ["--user", "nobody"]
    open(log, "w").close()
    os.chmod(log, 0o666)
    os.makedirs(os.path.join(tmp, "distcc"))
    daemon = subprocess.Popen(cmd, stdin=subprocess.DEVNULL)
    try:
        import time
        for _ in range(50):
            try:
                import socket
                socket.create_connection(("127.0.0.1", port), 0.2).close()
                break
            except OSError:
                time.sleep(0.1)
        os.environ.update(DISTCC_HOSTS="127.0.0.1:%d/4" % port,
                          DISTCC_FALLBACK="0", DISTCC_DIR=os.path.join(tmp, "distcc"))
        cc = [("CC", "distcc %s -target=%s" % (tov, target))]
        failed = sameobjects("distcc build",
                             plain, objects(make(src, cc + LUA_PLAIN, "lua", tmp)))
    finally:
        daemon.terminate()
        daemon.wait(timeout=10)
    remote = open(log, errors="replace").read().count("COMPILE_OK") if os.path.exists(log) else 0
    ok = remote >= len(plain)
    print(("ok   " if ok else "FAIL ") + "%d of %d objects compiled by distccd"
          % (remote, len(plain)))
    return 1 if failed or not ok else 0


CMAKELISTS = """cmake_minimum_required(VERSION 3.13)
project(tiny C)
add_library(sq STATIC sq.c)
add_executable(tiny main.c)
target_link_libraries(tiny sq m)
"""
MAIN = """#include <stdio.h>
#include <math.h>
int sq(int);
int main(void) { printf("%d %.3f\\n", sq(7), sqrt(2.0)); return 0; }
"""


def cmake(build, target, tov, tmp):
    src = os.path.join(tmp, "src")
    os.makedirs(src)
    for name, text in (("CMakeLists.txt", CMAKELISTS), ("main.c", MAIN),
                       ("sq.c", "int sq(int x) { return x * x; }\n")):
        with open(os.path.join(src, name), "w") as f:
            f.write(text)
    b = os.path.join(tmp, "b")
    for cmd in (["cmake", "-S", src, "-B", b, "-DCMAKE_C_COMPILER=" + tov],
                ["cmake", "--build", b]):
        r = run(cmd)
        if r.returncode != 0:
            print("FAIL %s:\n%s" % (" ".join(cmd), r.stdout.decode(errors="replace")))
            return 1
    r = run([os.path.join(b, "tiny")])
    ok = r.stdout == b"49 1.414\n" and r.returncode == 0
    print(("ok   " if ok else "FAIL ") + "CMake project with tov: %r" % r.stdout)
    return 0 if ok else 1


MODES = {"lua": None, "zlib": None, "ccache": ccache, "distcc": distcc,
         "cmake": cmake}


def matrix(build):
    """Both projects on every target with every file, one after another."""
    failed = []
    for target in TOOLS:
        for project in ("lua", "zlib"):
            r = subprocess.run([sys.executable, os.path.abspath(__file__), build,
                                project, target, "--full"])
            print("%s %s %s" % ("ok  " if r.returncode == 0 else "FAIL",
                                project, target), flush=True)
            if r.returncode != 0:
                failed.append("%s %s" % (project, target))
    print("%d of %d failed%s" % (len(failed), 2 * len(TOOLS),
                                 ": " + ", ".join(failed) if failed else ""))
    return 1 if failed else 0


def main():
    args = sys.argv[1:]
    if len(args) == 2 and args[1] == "matrix":
        return matrix(os.path.abspath(args[0]))
    full = "--full" in args
    args = [a for a in args if a != "--full"]
    if len(args) != 3 or args[1] not in MODES or args[2] not in TOOLS:
        sys.exit(__doc__)
    build, project, target = args
    build = os.path.abspath(build)
    tov = os.path.join(build, "driver", "tov")
    if not os.path.isdir(CORPUS):
        missing("the corpus at " + CORPUS)
    need = ["make", "gcc", "gzip"] + list(TOOLS[target][1:3])
    if project == "cmake":
        need.append("cmake")
    if project in ("ccache", "distcc"):
        need += [project, "distccd"] if project == "distcc" else [project]
    for tool in need:
        if not shutil.which(tool):
            missing(tool)
    with tempfile.TemporaryDirectory() as tmp:
        # The target's emulator, C library and oracle, as the run tests
        # need them.
        runlib.have_tools(TOOLS[target][0], tmp, build)
        if MODES[project]:
            work = lambda *a: MODES[project](*a[:4])
        else:
            work = lua if project == "lua" else zlib
        # distccd runs as nobody when started by root: let it read the build.
        os.chmod(tmp, 0o755)
        return work(build, target, tov, tmp, full)


if __name__ == "__main__":
    sys.exit(main())
