"""How the benchmarks time a program: with as little of the harness in the
measurement as possible.

A time is the wall time from os.posix_spawn of the program itself (no
shell, no /usr/bin/time, no Python code run in the child) to its
os.waitpid, with its standard output and error going to /dev/null.  A run
under 0.5 s is repeated and the best of 5 runs is taken (the best, not
the median: a run can only be slowed by the rest of the machine).  Peak
resident memory comes from one separate run under /usr/bin/time: the high
water mark of a process spawned by this script would start from the
interpreter's own size.

The stack limit of this process is lifted once at import, and every
program inherits it, so deep nesting measures time rather than the stack.
"""
import os
import resource
import time

GNUTIME = "/usr/bin/time"
SHORT = 0.5  # seconds: a run shorter than this is repeated
REPEATS = 5

resource.setrlimit(resource.RLIMIT_STACK,
                   (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def _spawn(cmd, cwd, out=os.devnull):
    """Starts cmd in cwd with stdin, stdout and stderr redirected: its pid.
    posix_spawn has no working-directory action before Python 3.13's
    chdir, so the change of directory happens around the call."""
    actions = [(os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, out, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, out, os.O_WRONLY, 0)]
    here = os.getcwd()
    os.chdir(cwd)
    try:
        path = cmd[0]
        if os.sep not in path:
            path = _which(path)
        return os.posix_spawn(path, cmd, os.environ, file_actions=actions)
    finally:
        os.chdir(here)


def _which(name):
    for d in os.environ.get("PATH", "/usr/bin:/bin").split(os.pathsep):
        p = os.path.join(d, name)
        if os.access(p, os.X_OK):
            return p
    raise FileNotFoundError(name)


def once(cmd, cwd):
    """(seconds, exit status) of one run of cmd."""
    start = time.perf_counter()
    pid = _spawn(cmd, cwd)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    return elapsed, os.waitstatus_to_exitcode(status)


def seconds(cmd, cwd):
    """(best seconds, exit status of the first run) of cmd."""
    t, status = once(cmd, cwd)
    if t < SHORT:
        for _ in range(REPEATS - 1):
            t = min(t, once(cmd, cwd)[0])
    return t, status


def peak_kib(cmd, cwd):
    """Peak resident KiB of one run of cmd, as /usr/bin/time reports it."""
    report = os.path.join(cwd, "peak.%d" % os.getpid())
    pid = _spawn([GNUTIME, "-f", "%M", "-o", report] + list(cmd), cwd)
    os.waitpid(pid, 0)
    with open(report) as f:
        peak = int(f.read().split()[-1])
    os.unlink(report)
    return peak


def measure(cmd, cwd):
    """(best seconds, peak KiB, exit status) of cmd."""
    t, status = seconds(cmd, cwd)
    return t, peak_kib(cmd, cwd), status
