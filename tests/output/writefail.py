#!/usr/bin/env python3
"""Write failures of the compiler: each loses output, so each must be
reported as "error writing FILE: REASON" with exit status 1, and a named
output file must not be left behind truncated.  Also checks how
diagnostics are written: a line at a time where a terminal shows them or
they share the output's file, in large writes elsewhere.

usage: writefail.py COMPILER
"""
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

failures = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
        print("     " + str(detail)[:2000])


def main():
    cc = os.path.abspath(sys.argv[1])
    d = tempfile.mkdtemp()
    try:
        run_all(cc, d)
    finally:
        shutil.rmtree(d)
    sys.exit(1 if failures else 0)


def run_all(cc, d):
    src = os.path.join(d, "w.c")
    with open(src, "w") as f:
        for i in range(3000):
            f.write("int f%d(int a) { return a * %d + 1; }\n" % (i, i))
    args = [cc, "-target=x86/linux", "w.c"]
    full = subprocess.run(args, cwd=d, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=120)
    check("the whole output is written", full.returncode == 0 and
          full.stdout.count(b"\n") > 30000 and not full.stderr,
          full.stderr)
    want = "compiler: error writing <stdout>: "

    def failed(what, p, name, errnum):
        err = p.stderr.decode()
        expect = "compiler: error writing %s: %s\n" % (name,
                                                       os.strerror(errnum))
        check(what, p.returncode == 1 and err == expect,
              "status %d, stderr %r" % (p.returncode, err))

    with open("/dev/full", "wb") as dev:
        p = subprocess.run(["compiler"] + args[1:], executable=cc, cwd=d,
                           stdout=dev, stderr=subprocess.PIPE, timeout=120)
    failed("standard output to /dev/full", p, "<stdout>", 28)

    p = subprocess.run(["compiler"] + args[1:], executable=cc, cwd=d,
                       stderr=subprocess.PIPE, preexec_fn=lambda: os.close(1),
                       timeout=120)
    failed("closed standard output", p, "<stdout>", 9)

    # With SIGPIPE ignored a write to a pipe nobody reads fails with EPIPE.
    proc = subprocess.Popen(["compiler"] + args[1:], executable=cc, cwd=d,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            restore_signals=False,
                            preexec_fn=lambda: signal.signal(
                                signal.SIGPIPE, signal.SIG_IGN))
    proc.stdout.close()
    err = proc.stderr.read()
    proc.wait(timeout=120)
    proc.stderr.close()
    proc.stderr = err
    failed("broken pipe", proc, "<stdout>", 32)

    out = os.path.join(d, "out.s")
    limit = len(full.stdout) // 2

    def setlimit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    p = subprocess.run(["compiler"] + args[1:] + ["out.s"], executable=cc,
                       cwd=d, stderr=subprocess.PIPE, preexec_fn=setlimit,
                       timeout=120)
    failed("named output cut by a file-size limit", p, "out.s", 27)
    check("the truncated output file is removed", not os.path.exists(out))

    p = subprocess.run(["compiler"] + args[1:] + ["/dev/full"],
                       executable=cc, cwd=d, stderr=subprocess.PIPE,
                       timeout=120)
    failed("named output /dev/full", p, "/dev/full", 28)
    check("a device named as output stays", os.path.exists("/dev/full"))

    p = subprocess.run(["compiler"] + args[1:] + ["out.s"], executable=cc,
                       cwd=d, stderr=subprocess.PIPE, timeout=120)
    with open(out, "rb") as f:
        kept = f.read()
    check("a complete named output is kept", p.returncode == 0 and
          kept == full.stdout, p.stderr)
    diagnostics(cc, d)


def diagnostics(cc, d):
    """How diagnostics leave: where a terminal shows them or they share a
    file with the output, one write per line (so that the lines stand
    where they stood among the output's); anywhere else, gathered into
    few large writes.  Either way the text is the same."""
    src = os.path.join(d, "warn.c")
    with open(src, "w") as f:
        for i in range(2000):
            f.write("int g%d(void) { int unused%d; }\n" % (i, i))
    p = subprocess.run([cc, "-target=null", "-A", "warn.c"], cwd=d,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       timeout=120)
    text = p.stderr
    lines = text.decode().splitlines()
    check("warnings are printed", len(lines) >= 2000 and
          all("warning" in l for l in lines), text[:300])
    strace = shutil.which("strace")
    if strace is None:
        check("strace is installed", os.environ.get("CI") != "true")
        return
    trace = os.path.join(d, "trace")
    # The leak checker of a sanitized build cannot run under ptrace.
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    errfile = os.path.join(d, "err.txt")

    def writes(how):
        """Runs the compiler under strace with the shell redirections
        how; (writes to fd 2, the diagnostics' text)."""
        cmd = "%s -f -e trace=write -o %s %s -target=null -A warn.c %s" % (
            strace, trace, cc, how)
        subprocess.run(["sh", "-c", cmd], cwd=d, env=env, timeout=120)
        with open(trace) as f:
            n = sum(1 for l in f if "write(2," in l)
        with open(errfile, "rb") as f:
            return n, f.read()

    n, got = writes("> out.txt 2> err.txt")
    check("diagnostics to a file of their own are all there", got == text)
    check("diagnostics to a file of their own leave in large writes",
          0 < n <= len(text) // 30000 + 2, "%d writes for %d bytes"
          % (n, len(text)))
    # The output itself: large writes where it shares no file with the
    # diagnostics, the stream's usual blocks where it does.
    def outwrites(how):
        cmd = "%s -f -e trace=write -o %s %s -target=x86/linux w.c %s" % (
            strace, trace, cc, how)
        subprocess.run(["sh", "-c", cmd], cwd=d, env=env, timeout=120)
        with open(trace) as f:
            return sum(1 for l in f if "write(1," in l)
    n = outwrites("> out.s 2> err.txt")
    size = os.path.getsize(os.path.join(d, "out.s"))
    check("output to a file of its own leaves in large writes",
          0 < n <= size // 60000 + 2, "%d writes for %d bytes" % (n, size))
    n = outwrites("> out.s 2>&1")
    check("output sharing the diagnostics' file leaves in the usual blocks",
          n >= size // 8192, "%d writes for %d bytes" % (n, size))
    n, got = writes("> err.txt 2>&1")
    check("diagnostics sharing the output's file are all there",
          got == text)
    interleaved(cc, d)
    check("diagnostics sharing the output's file leave one line a write",
          n == len(lines), "%d writes for %d lines" % (n, len(lines)))
    # A terminal: the compiler on a pseudo-terminal, its text read back.
    import pty
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(d)
        os.execve(strace, [strace, "-f", "-e", "trace=write", "-o", trace,
                           cc, "-target=null", "-A", "warn.c"], env)
    shown = b""
    while True:
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        shown += chunk
    os.waitpid(pid, 0)
    with open(trace) as f:
        n = sum(1 for l in f if "write(2," in l)
    check("diagnostics on a terminal are all shown",
          shown.replace(b"\r\n", b"\n") == text)
    check("diagnostics on a terminal leave one line a write",
          n == len(lines), "%d writes for %d lines" % (n, len(lines)))


def interleaved(cc, d):
    """Output and diagnostics sharing one file: the output leaves in blocks
    and each diagnostic as one whole line between them, so taking the
    diagnostics' lines out must leave the whole output, and they must be
    every diagnostic, in order; the status is what it is apart."""
    src = os.path.join(d, "mixed.c")
    with open(src, "w") as f:
        f.write('# 1 "mixed.c"\n')
        for i in range(3000):
            f.write("int h%d(int a) { int u%d; a; return a * %d; }\n"
                    % (i, i, i))
    warning = re.compile(rb"mixed\.c:[0-9]+: warning: [^\n]*\n")
    for target in ("symbolic", "x86/linux"):
        args = [cc, "-target=" + target, "-A", "mixed.c"]
        apart = subprocess.run(args, cwd=d, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=120)
        with open(os.path.join(d, "both.txt"), "wb") as both:
            p = subprocess.run(args, cwd=d, stdout=both, stderr=both,
                               timeout=120)
        with open(os.path.join(d, "both.txt"), "rb") as f:
            text = f.read()
        warned = warning.findall(text)
        check("%s output and diagnostics in one file: the status" % target,
              p.returncode == apart.returncode, p.returncode)
        check("%s output and diagnostics in one file: every diagnostic, "
              "in order" % target, b"".join(warned) == apart.stderr and
              len(warned) >= 3000, len(warned))
        check("%s output and diagnostics in one file: the whole output, "
              "in order" % target, warning.sub(b"", text) == apart.stdout)


if __name__ == "__main__":
    main()
