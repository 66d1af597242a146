#!/usr/bin/env python3
"""Real projects built with tov as their C compiler, as a user builds them:
their own build files, unmodified sources, make variables set on the
command line.

  projects.py BUILDDIR lua TARGET    Lua 5.1.1: make CC=tov; the scripts in
                                     tests/lua must print what the same
                                     interpreter built by gcc -m32 prints
  projects.py BUILDDIR zlib TARGET   zlib 1.2.3: example passes; minigzip
                                     round-trips text, binary, empty and
                                     multi-megabyte files with gzip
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

TARGET is a tov target (x86/linux, mips/irix, ...).  The sources are read
from the corpus beside the checkout (../shared/corpus) and built in a
temporary copy.  A missing tool or corpus skips (status 77), except under
CI=true, where it fails.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(os.path.dirname(TOP), "shared", "corpus")

# For each target: the archiver and indexer for its objects, and how its
# programs run here.
TOOLS = {
    "x86/linux": ("ar", "ranlib", []),
    "mips/irix": ("mips-linux-gnu-ar", "mips-linux-gnu-ranlib",
                  ["qemu-mips", "-L", "/usr/mips-linux-gnu"]),
    "alpha/osf": ("alpha-linux-gnu-ar", "alpha-linux-gnu-ranlib",
                  ["qemu-alpha", "-L", "/usr/alpha-linux-gnu"]),
    "sparc/solaris": ("sparc64-linux-gnu-ar", "sparc64-linux-gnu-ranlib",
                      ["qemu-sparc32plus", "-L", "/usr/sparc64-linux-gnu"]),
}


def missing(what):
    print("missing: " + what)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          timeout=600, **kw)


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


def toolvars(target, tov):
    ar, ranlib, _ = TOOLS[target]
    return [("CC", "%s -target=%s" % (tov, target)), ("AR", ar + " rc"),
            ("RANLIB", ranlib)]


def lua(build, target, tov, tmp):
    src = os.path.join(CORPUS, "lua-5.1.1")
    # The makefile is the developers' one: drop its Linux extras (readline,
    # dlopen) and test library as a user without them would.
    plain = [("MYCFLAGS", ""), ("MYLDFLAGS", ""), ("MYLIBS", "")]
    ours = make(src, toolvars(target, tov) + plain, "lua", tmp)
    oracle = make(src, [("CC", "gcc -m32")] + plain, "lua", tmp)
    emulator = TOOLS[target][2]
    scripts = sorted(f for f in os.listdir(os.path.join(TOP, "tests", "lua"))
                     if f.endswith(".lua"))
    failed = 0
    for s in scripts:
        # The same relative path for both, since error messages name it.
        shutil.copy(os.path.join(TOP, "tests", "lua", s), os.path.join(tmp, s))
        want = run([os.path.join(oracle, "lua"), s], cwd=tmp)
        got = run(emulator + [os.path.join(ours, "lua"), s], cwd=tmp)
        if (got.stdout, got.returncode) != (want.stdout, want.returncode):
            failed += 1
            print("FAIL %s (status %d, want %d)\n--- want\n%s--- got\n%s" % (
                s, got.returncode, want.returncode,
                want.stdout.decode(errors="replace"),
                got.stdout.decode(errors="replace")))
        else:
            print("ok   %s" % s)
    print("%d of %d failed" % (failed, len(scripts)))
    return 1 if failed else 0


def zlib(build, target, tov, tmp):
    src = os.path.join(CORPUS, "zlib-1.2.3")
    ours = make(src, toolvars(target, tov) + [("CFLAGS", "-O")], "all", tmp)
    emulator = TOOLS[target][2]
    failed = 0

    def check(what, ok, detail=""):
        nonlocal failed
        print(("ok   " if ok else "FAIL ") + what + ("" if ok else ": " + detail))
        failed += 0 if ok else 1

    r = run(emulator + [os.path.join(ours, "example")], cwd=tmp)
    out = r.stdout.decode(errors="replace")
    check("example", r.returncode == 0 and "large_inflate(): OK" in out and
          "inflate with dictionary: hello, hello!" in out, out)
    rnd = random.Random(1)
    files = {
        "text.txt": "".join("line %d of some text %s\n" % (i, "x" * (i % 50))
                            for i in range(60000)).encode(),
        "binary.dat": bytes(rnd.getrandbits(8) for _ in range(300000)),
        "empty.txt": b"",
        "big.dat": b"".join(bytes([i % 251]) * (i % 97) for i in range(60000)) +
                   bytes(rnd.getrandbits(8) for _ in range(1 << 20)),
    }
    minigzip = emulator + [os.path.join(ours, "minigzip")]
    for name, data in files.items():
        path = os.path.join(tmp, name)
        with open(path, "wb") as f:
            f.write(data)
        # Ours compresses, gzip decompresses.
        r = run(minigzip + [name], cwd=tmp)
        g = subprocess.run(["gzip", "-dc", name + ".gz"], cwd=tmp,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        check("minigzip %s | gzip -d" % name,
              r.returncode == 0 and g.returncode == 0 and g.stdout == data,
              r.stdout.decode(errors="replace") + g.stderr.decode(errors="replace"))
        # gzip compresses, ours decompresses.
        with open(path + ".gz", "wb") as f:
            f.write(subprocess.run(["gzip", "-9c"], input=data,
                                   stdout=subprocess.PIPE).stdout)
        if os.path.exists(path):
            os.remove(path)
        r = run(minigzip + ["-d", name + ".gz"], cwd=tmp)
        back = open(path, "rb").read() if os.path.exists(path) else None
        check("gzip %s | minigzip -d" % name, r.returncode == 0 and back == data,
              r.stdout.decode(errors="replace"))
    print("%d failed" % failed)
    return 1 if failed else 0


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


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in MODES:
        sys.exit(__doc__)
    build, project, target = sys.argv[1:]
    tov = os.path.join(os.path.abspath(build), "driver", "tov")
    if not os.path.isdir(CORPUS):
        missing("the corpus at " + CORPUS)
    need = ["make", "gcc", "gzip"] + list(TOOLS[target][:2])
    if project == "cmake":
        need.append("cmake")
    if project in ("ccache", "distcc"):
        need += [project, "distccd"] if project == "distcc" else [project]
    need += TOOLS[target][2][:1]
    for tool in need:
        if not shutil.which(tool):
            missing(tool)
    with tempfile.TemporaryDirectory() as tmp:
        work = MODES[project] or (lua if project == "lua" else zlib)
        # distccd runs as nobody when started by root: let it read the build.
        os.chmod(tmp, 0o755)
        return work(build, target, tov, tmp)


if __name__ == "__main__":
    sys.exit(main())
