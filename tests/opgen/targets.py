"""The targets the differential checks run on, and how each builds and
runs a program: with this project, and with the target's oracle.

Everything goes through the run tests' shared runner
(tests/run/runlib.py): tov -target=NAME builds our program, the oracle
is the one the run tests use (gcc -m32; clang for the big-endian mips
and sparc, linked by tov like ours; gcc -m64 for alpha, whose type sizes
it shares; mingw-w64's gcc for x86/win32), and programs run under the
target's emulator (qemu, or wine in a throw-away prefix).

Each target also names its data model (what opgen.py generates for) and
the host gcc command for that model, with which the csmith checks decide
whether a program is valid.

usage from a checker:
    t = targets.get("mips/irix")
    err = t.tools(tmp, build)          # None, or what is missing
    err = t.oracle(build, source, exe) # None, or the failure's text
    err = t.ours(build, source, exe, flags)
    r = t.execute(exe, ours, timeout, cwd)   # a CompletedProcess
"""
import atexit
import importlib.machinery
import os
import shutil
import subprocess
import tempfile
import threading
import types

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
RUN = os.path.join(TOP, "tests", "run")


def _module(path, name):
    mod = types.ModuleType(name)
    mod.__file__ = path
    importlib.machinery.SourceFileLoader(name, path).exec_module(mod)
    return mod


runlib = _module(os.path.join(RUN, "runlib.py"), "shared_runlib")


def _quiet(cmd, timeout, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, timeout=timeout, **kw)


class Target:
    def __init__(self, name, key, model, gcc):
        self.name, self.key, self.model, self.gcc = name, key, model, gcc
        self.exe = ".exe" if name == "x86/win32" else ""
        # The oracle is the host's gcc for the model, as csmith's checks
        # of validity build it.
        self.gcc_oracle = key in ("x86linux", "alpha")
        self._runner, self._lock = None, threading.Lock()

    def tools(self, tmp, build):
        """None when everything this target needs is installed, else what
        is missing (the shared runner's check exits; that is caught)."""
        if not os.path.exists(os.path.join(build, "driver", "tov")):
            return "tov in " + build
        try:
            runlib.have_tools(self.key, tmp, build)
        except SystemExit:
            return "the tools for %s" % self.name
        return None

    def oracle(self, build, source, exe):
        return runlib.build_oracle(build, self.key, source, exe)

    def ours(self, build, source, exe, flags=()):
        return runlib.build_ours(build, self.key, source, exe, list(flags))

    def execute(self, exe, ours, timeout, cwd):
        """Runs a program built by ours or by the oracle; one runner (and
        for wine one prefix and server) serves the whole process."""
        with self._lock:
            if self._runner is None:
                tmp = tempfile.mkdtemp(prefix="difftest-")
                self._runner = runlib.Runner(self.key, tmp)
                atexit.register(self._stop, tmp)
        r = self._runner
        cmd = (r.prefix if ours or self.key in runlib.CROSS_ORACLE
               else []) + [exe]
        return _quiet(cmd, timeout, cwd=cwd, env=r.env)

    def _stop(self, tmp):
        self._runner.stop()
        shutil.rmtree(tmp, ignore_errors=True)


TARGETS = [
    Target("x86/linux", "x86linux", "ilp32", ["gcc", "-m32"]),
    Target("x86/win32", "x86win32", "ilp32", ["gcc", "-m32"]),
    Target("mips/irix", "mips", "ilp32", ["gcc", "-m32"]),
    Target("alpha/osf", "alpha", "lp64", ["gcc", "-m64"]),
    Target("sparc/sun", "sparcsun", "ilp32", ["gcc", "-m32"]),
    Target("sparc/solaris", "sparcsolaris", "ilp32", ["gcc", "-m32"]),
]
NAMES = [t.name for t in TARGETS]


def get(name):
    for t in TARGETS:
        if t.name == name:
            return t
    raise KeyError(name)
