"""How the benchmarks time a program: with as little of the harness in the
measurement as possible.

Peak resident memory comes from a run under /usr/bin/time: the high water
mark of a process spawned by this script would start from the
interpreter's own size.  When that run takes 0.5 s or more, its wall time
is the time (the millisecond that /usr/bin/time adds is lost in it).  A
shorter program is timed again in 5 runs of its own, each the wall time
from os.posix_spawn of the program itself (no shell, no /usr/bin/time, no
Python code run in the child) to its os.waitpid, and the best of them is
taken (the best, not the median: a run can only be slowed by the rest of
the machine).  Standard output and error go to /dev/null.  With LIMIT
set, a run still going after LIMIT seconds is killed with every process
it started (it runs in a process group of its own), and stopped() tells
such a run from a crash.

The stack limit of this process is lifted once at import, and every
program inherits it, so deep nesting measures time rather than the stack.
"""
import os
import resource
import signal
import time

GNUTIME = "/usr/bin/time"
SHORT = 0.5  # seconds: a run shorter than this is repeated
REPEATS = 5
LIMIT = 0  # seconds after which a run is stopped (0: never); see stopped()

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
        # A group of its own, so that a run stopped at the limit is
        # stopped with every process it started.
        return os.posix_spawn(path, cmd, os.environ, file_actions=actions,
                              setpgroup=0)
    finally:
        os.chdir(here)


def _which(name):
    for d in os.environ.get("PATH", "/usr/bin:/bin").split(os.pathsep):
        p = os.path.join(d, name)
        if os.access(p, os.X_OK):
            return p
    raise FileNotFoundError(name)


def _stop(group):
    try:
        os.killpg(group, signal.SIGKILL)
    except ProcessLookupError:  # it ended as the alarm rang
        pass


def _wait(pid):
    """The exit status of pid, which is killed once it has run LIMIT
    seconds (an alarm, so that waiting adds nothing to a run's time)."""
    if LIMIT:
        signal.signal(signal.SIGALRM, lambda *_: _stop(pid))
        signal.setitimer(signal.ITIMER_REAL, LIMIT)
    try:
        _, status = os.waitpid(pid, 0)
    finally:
        if LIMIT:
            signal.setitimer(signal.ITIMER_REAL, 0)
    return os.waitstatus_to_exitcode(status)


def stopped(seconds, status):
    """Whether a run was stopped at the limit: its time is then only a
    lower bound."""
    return LIMIT and status == -signal.SIGKILL and seconds >= LIMIT


def once(cmd, cwd):
    """(seconds, exit status) of one run of cmd."""
    start = time.perf_counter()
    pid = _spawn(cmd, cwd)
    status = _wait(pid)
    elapsed = time.perf_counter() - start
    return elapsed, status


def peak_kib(cmd, cwd):
    """(seconds, peak resident KiB, exit status) of one run of cmd under
    /usr/bin/time."""
    report = os.path.join(cwd, "peak.%d" % os.getpid())
    start = time.perf_counter()
    pid = _spawn([GNUTIME, "-f", "%M", "-o", report] + list(cmd), cwd)
    status = _wait(pid)
    elapsed = time.perf_counter() - start
    if stopped(elapsed, status):  # time itself was stopped with the program
        if os.path.exists(report):
            os.unlink(report)
        return elapsed, 0, status
    with open(report) as f:
        # GNU time reports a failing program's status on a line before.
        lines = f.read().split()
    os.unlink(report)
    return elapsed, int(lines[-1]), status


def measure(cmd, cwd):
    """(best seconds, peak KiB, exit status) of cmd."""
    t, peak, status = peak_kib(cmd, cwd)
    if t < SHORT:
        t = min(once(cmd, cwd)[0] for _ in range(REPEATS))
    return t, peak, status
