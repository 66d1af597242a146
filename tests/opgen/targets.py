"""The targets the differential checks run on, and how each builds and
runs a program: with this project, and with gcc as the oracle.

Each target names its data model (what opgen.py generates for), the gcc
command that builds the oracle (gcc -m32 shares the type sizes of the
32-bit targets, gcc -m64 those of alpha), how our program is built (the
target's run-test runner: compile, bridge the assembler dialect,
assemble, link against the target's C library) and the command that
runs it (natively or under qemu).

usage from a checker:
    t = targets.get("mips/irix")
    err = t.tools(tmp)              # None, or what is missing
    err = t.oracle(source, exe)     # None, or the failure's text
    err = t.ours(build, source, exe, tmp, flags)
    cmd = t.run(exe)
"""
import importlib.util
import os
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
RUN = os.path.join(TOP, "tests", "run")


def _module(path, name):
    spec = importlib.util.spec_from_file_location(name, path)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def _quiet(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=120, **kw)


class Target:
    def __init__(self, name, model, gcc, runner, run):
        self.name, self.model, self.gcc = name, model, gcc
        self._runner, self._run = runner, run
        self._mod = None

    def runner(self):
        if self._mod is None:
            self._mod = _module(os.path.join(RUN, *self._runner),
                                "run_" + self.name.replace("/", "_"))
        return self._mod

    def tools(self, tmp):
        """None when everything this target needs is installed, else what
        is missing (the runner's check exits; it is caught here)."""
        try:
            self.runner().have_tools(tmp)
        except SystemExit:
            return "tools for %s" % self.name
        return None

    def oracle(self, source, exe, flags=()):
        r = _quiet(self.gcc + ["-w", "-O0"] + list(flags) +
                   [source, "-o", exe, "-lm"])
        if r.returncode != 0:
            return "gcc failed:\n" + r.stderr.decode(errors="replace")[-2000:]
        return None

    def ours(self, build, source, exe, tmp, flags=()):
        return self.runner().ours(build, source, exe, tmp, list(flags))

    def run(self, exe):
        return self._run(exe)


ALPHAROOT = "/usr/alpha-linux-gnu"

TARGETS = [
    Target("x86/linux", "ilp32", ["gcc", "-m32"], ("runtest.py",),
           lambda exe: [exe]),
    Target("mips/irix", "ilp32", ["gcc", "-m32"], ("mips", "runtest.py"),
           lambda exe: ["qemu-mips", exe]),
    Target("alpha/osf", "lp64", ["gcc", "-m64"], ("alpha", "runtest.py"),
           lambda exe: ["qemu-alpha", "-L", ALPHAROOT, exe]),
]
NAMES = [t.name for t in TARGETS]


def get(name):
    for t in TARGETS:
        if t.name == name:
            return t
    raise KeyError(name)


def have(tool):
    return shutil.which(tool) is not None
