"""The targets the differential checks run on, and how each builds and
runs a program: with this project, and with the target's oracle.

When the build has the tov driver and tests/run/runlib.py describes the
targets (TARGETS, build_ours, build_oracle, Runner), everything goes
through them: tov -target=NAME builds our program, the oracle is the
one the run tests use (gcc -m32, clang for the big-endian machines,
gcc -m64 for alpha, mingw-w64's gcc under wine), and programs run under
the target's emulator.  Without the driver, x86/linux, mips/irix and
alpha/osf are built by their run-test runners (compile, bridge the
assembler dialect, assemble, link) and compared with gcc (-m32, -m64)
or, for the big-endian mips, with clang compiling for it.

Each target also names its data model (what opgen.py generates for) and
the host gcc command for that model, with which the csmith checks decide
whether a program is valid.

usage from a checker:
    t = targets.get("mips/irix")
    err = t.tools(tmp, build)          # None, or what is missing
    err = t.oracle(build, source, exe) # None, or the failure's text
    err = t.ours(build, source, exe, tmp, flags)
    r = t.execute(exe, ours, timeout, cwd)   # a CompletedProcess
"""
import atexit
import importlib.util
import os
import shutil
import subprocess
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
RUN = os.path.join(TOP, "tests", "run")


def _module(path, name):
    spec = importlib.util.spec_from_file_location(name, path)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def _quiet(cmd, timeout=120, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, timeout=timeout, **kw)


_shared = []


def shared():
    """tests/run/runlib.py when it drives every target through tov."""
    if not _shared:
        mod = _module(os.path.join(RUN, "runlib.py"), "shared_runlib")
        ok = all(hasattr(mod, n) for n in ("TARGETS", "build_ours",
                                           "build_oracle", "Runner"))
        _shared.append(mod if ok else None)
    return _shared[0]


def driven(build):
    return shared() is not None and os.path.exists(
        os.path.join(build, "driver", "tov"))


class Target:
    def __init__(self, name, key, model, gcc, fallback=None):
        self.name, self.key, self.model, self.gcc = name, key, model, gcc
        self.exe = ".exe" if name == "x86/win32" else ""
        self._fallback, self._mod = fallback, None
        self._runner, self._lock = None, threading.Lock()
        self._driven = None

    def use(self, build):
        """Chooses the driver or the fallback runner for this build."""
        if self._driven is None:
            self._driven = driven(build)
        return self._driven

    def runner(self):
        if self._mod is None:
            self._mod = _module(os.path.join(RUN, *self._fallback),
                                "run_" + self.key)
        return self._mod

    def available(self, build):
        return self.use(build) or self._fallback is not None

    def tools(self, tmp, build):
        """None when everything this target needs is installed, else what
        is missing (the runners' checks exit; that is caught here)."""
        if not self.available(build):
            return "tov, which %s needs" % self.name
        try:
            if self.use(build):
                shared().have_tools(self.key, tmp, build)
            else:
                self.runner().have_tools(tmp)
        except SystemExit:
            return "the tools for %s" % self.name
        return None

    def oracle(self, build, source, exe):
        if self.use(build):
            return shared().build_oracle(build, self.key, source, exe)
        inc = "-I" + os.path.dirname(source)
        if self.name == "mips/irix":
            # Big-endian: clang compiles for the machine itself (csmith's
            # unions show the byte order), linked as ours is.
            hostc = _module(os.path.join(TOP, "scripts", "hostc.py"), "hostc")
            root = hostc.cross_root("mips")
            steps = [["clang", "--target=mips-linux-gnu", "-integrated-as",
                      "--sysroot=" + root, "-isystem", root + "/include",
                      "-w", "-O0", inc, "-c", source, "-o", exe + ".o"],
                     hostc.cross_link("mips", [exe + ".o"], exe)]
        else:
            steps = [self.gcc + ["-w", "-O0", inc, source, "-o", exe, "-lm"]]
        for cmd in steps:
            r = _quiet(cmd)
            if r.returncode != 0:
                return "oracle failed:\n" + r.stderr.decode(
                    errors="replace")[-2000:]
        return None

    def ours(self, build, source, exe, tmp, flags=()):
        if self.use(build):
            return shared().build_ours(build, self.key, source, exe,
                                       list(flags))
        return self.runner().ours(build, source, exe, tmp, [])

    def execute(self, exe, ours, timeout, cwd):
        """Runs a program built by ours or by the oracle."""
        if not self._driven:
            prefix = FALLBACK_RUN.get(self.name, []) if (
                ours or self.name == "mips/irix") else []
            return _quiet(prefix + [exe], timeout=timeout, cwd=cwd)
        with self._lock:
            if self._runner is None:
                tmp = tempfile.mkdtemp(prefix="difftest-")
                self._runner = shared().Runner(self.key, tmp)
                atexit.register(self.stop, tmp)
        r = self._runner
        cmd = (r.prefix if ours or self.key in shared().CROSS_ORACLE
               else []) + [exe]
        return _quiet(cmd, timeout=timeout, cwd=cwd, env=r.env)

    def stop(self, tmp):
        if self._runner is not None:
            self._runner.stop()
        shutil.rmtree(tmp, ignore_errors=True)


ALPHAROOT = "/usr/alpha-linux-gnu"
FALLBACK_RUN = {"mips/irix": ["qemu-mips"],
                "alpha/osf": ["qemu-alpha", "-L", ALPHAROOT]}

TARGETS = [
    Target("x86/linux", "x86linux", "ilp32", ["gcc", "-m32"], ("runtest.py",)),
    Target("x86/win32", "x86win32", "ilp32", ["gcc", "-m32"]),
    Target("mips/irix", "mips", "ilp32", ["gcc", "-m32"], ("mips", "runtest.py")),
    Target("alpha/osf", "alpha", "lp64", ["gcc", "-m64"],
           ("alpha", "runtest.py")),
    Target("sparc/sun", "sparcsun", "ilp32", ["gcc", "-m32"]),
    Target("sparc/solaris", "sparcsolaris", "ilp32", ["gcc", "-m32"]),
]
NAMES = [t.name for t in TARGETS]


def get(name):
    for t in TARGETS:
        if t.name == name:
            return t
    raise KeyError(name)


def running(build):
    """The targets that run with this build."""
    return [t.name for t in TARGETS if t.available(build)]
