#!/usr/bin/env python3
"""Extreme inputs and a hostile environment: every run ends with correct
output, or with its diagnostic and exit status 1, never with a crash, a
blow-up or a false success.

usage: robust.py PREPROCESSOR [--limits]

--limits adds the checks that depend on address-space limits (a memory
ceiling for a long macro chain, running out of memory); sanitizer builds
reserve too much address space for them and run without it.
"""
import os
import resource
import signal
import subprocess
import sys
import tempfile

FAULTS = []


def check(what, cond, detail=""):
    print("%s %s" % ("ok  " if cond else "FAIL", what))
    if not cond:
        FAULTS.append(what)
        if detail:
            print("    " + detail.replace("\n", "\n    "))


def run(pp, args, cwd, stdout=subprocess.PIPE, limit=None, **kw):
    def child():
        if limit:
            resource.setrlimit(limit[0], (limit[1], limit[1]))
    return subprocess.run([pp] + args, cwd=cwd, stdout=stdout,
                          stderr=subprocess.PIPE, preexec_fn=child,
                          timeout=120, **kw)


def chain(d, n):
    """#define A1 A0 ... #define An An-1, then An used once."""
    path = os.path.join(d, "chain.c")
    with open(path, "w") as f:
        f.write("#define A0 end\n")
        for i in range(1, n + 1):
            f.write("#define A%d A%d\n" % (i, i - 1))
        f.write("int x = A%d;\n" % n)
    return "chain.c"


def peak_kb(pp, args, cwd):
    """Peak resident memory of one run, from a fresh accounting child."""
    code = ("import resource,subprocess,sys;"
            "p=subprocess.run(sys.argv[1:],stdout=subprocess.DEVNULL,"
            "stderr=subprocess.PIPE);"
            "print(p.returncode,"
            "resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
    out = subprocess.run([sys.executable, "-c", code, pp] + args, cwd=cwd,
                         stdout=subprocess.PIPE, universal_newlines=True,
                         check=True).stdout.split()
    return int(out[0]), int(out[1])


def test_chain(pp, d, limits):
    name = chain(d, 16000)
    p = run(pp, [name], d)
    last = p.stdout.decode().rstrip("\n").split("\n")[-1]
    check("16000-macro chain expands", p.returncode == 0 and
          "".join(last.split()) == "intx=end;", last[:200])
    if limits:
        # gcc -E needs about 90 MB here; allow some room above that.
        status, kb = peak_kb(pp, [name], d)
        check("16000-macro chain peaks at %d KB (under 100 MB)" % kb,
              status == 0 and kb < 100 * 1024)


def test_out_of_memory(pp, d):
    # Each level doubles the text: the row cannot be held in 64 MB.
    path = os.path.join(d, "double.c")
    with open(path, "w") as f:
        f.write("#define D0 x x\n")
        for i in range(1, 40):
            f.write("#define D%d D%d D%d\n" % (i, i - 1, i - 1))
        f.write("D39\n")
    p = run(pp, ["double.c"], d, stdout=subprocess.DEVNULL,
            limit=(resource.RLIMIT_AS, 64 << 20))
    err = p.stderr.decode()
    check("running out of memory is reported",
          p.returncode == 1 and "Out of memory from" in err and
          err.count("\n") == 1, "status %d, stderr %r" % (p.returncode, err))


def test_write_failures(pp, d):
    with open(os.path.join(d, "w.c"), "w") as f:
        for i in range(20000):
            f.write("int v%d = %d;\n" % (i, i))
    want = "error writing <stdout>: "

    with open("/dev/full", "wb") as full:
        p = run(pp, ["w.c"], d, stdout=full)
    err = p.stderr.decode()
    check("output to /dev/full fails", p.returncode == 1 and
          want + os.strerror(28) in err, err)

    p = run(pp, ["w.c", "/dev/full"], d, stdout=subprocess.DEVNULL)
    err = p.stderr.decode()
    check("named output /dev/full fails (and the device stays)",
          p.returncode == 1 and "error writing /dev/full: " in err and
          os.path.exists("/dev/full"), err)

    p = subprocess.run("exec %s w.c >&-" % pp, shell=True, cwd=d,
                       stderr=subprocess.PIPE, timeout=60)
    err = p.stderr.decode()
    check("closed standard output fails", p.returncode == 1 and
          want in err, err)

    # With SIGPIPE ignored the write returns EPIPE, which must be reported.
    proc = subprocess.Popen([pp, "w.c"], cwd=d, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, restore_signals=False,
                            preexec_fn=lambda: signal.signal(
                                signal.SIGPIPE, signal.SIG_IGN))
    proc.stdout.close()
    err = proc.stderr.read().decode()
    proc.wait(timeout=60)
    check("broken pipe fails", proc.returncode == 1 and
          want + os.strerror(32) in err, err)

    out = os.path.join(d, "out.i")
    p = run(pp, ["w.c", "out.i"], d, limit=(resource.RLIMIT_FSIZE, 65536))
    err = p.stderr.decode()
    check("file-size limit fails and removes the output",
          p.returncode == 1 and "error writing out.i: " +
          os.strerror(27) in err and not os.path.exists(out), err)

    p = run(pp, ["w.c", "out.i"], d)
    size = os.path.getsize(out) if os.path.exists(out) else -1
    check("a complete output is kept", p.returncode == 0 and size > 300000)


def large_input(n):
    """About n bytes of C: macro calls, comments over lines, splices inside
    names and blanks, and carriage returns before half the newlines."""
    parts = ["#define ADD(a, b) ((a) + (b))\n", "#define NAME(x) x ## _v\n"]
    size, i = 0, 0
    while size < n:
        nl = "\r\n" if i % 2 else "\n"
        line = ("int NAME(v%d) = ADD(%d, sp\\%slit); /* a comment%s"
                "over two lines */ int w%d \\%s  = 0;%s"
                % (i, i, nl, nl, i, nl, nl))
        parts.append(line)
        size += len(line)
        i += 1
    return "".join(parts)


def test_large_input(pp, d):
    """A file larger than the largest input buffer reads the same as the
    same text arriving through a pipe, a block at a time."""
    path = os.path.join(d, "large.c")
    with open(path, "w", newline="") as f:
        f.write(large_input(3 << 19))
    fromfile = run(pp, ["large.c"], d)
    with open(path, "rb") as f:
        frompipe = subprocess.run([pp], cwd=d,
                                  stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=120,
                                  input=f.read())
    same = fromfile.stdout.replace(b'"large.c"', b'"<stdin>"') == frompipe.stdout
    check("a 1.5 MiB file reads as the same text through a pipe",
          fromfile.returncode == 0 and frompipe.returncode == 0 and same and
          fromfile.stdout.count(b"((0) + (sp") == 1)


def test_sizeless_file(pp, d):
    """A regular file that tells no size (those of /proc) is read to its
    end, not taken as empty."""
    path = os.path.join(d, "proc.c")
    with open(path, "w") as f:
        f.write('#include "/proc/self/status"\nint after;\n')
    p = run(pp, ["proc.c"], d)
    check("a file of /proc is read whole", p.returncode == 0 and
          b"Name:" in p.stdout and b"VmPeak" in p.stdout and
          p.stdout.rstrip().endswith(b"int after;"), p.stdout[-300:])


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    pp = os.path.abspath(sys.argv[1])
    limits = "--limits" in sys.argv
    with tempfile.TemporaryDirectory() as d:
        test_chain(pp, d, limits)
        if limits:
            test_out_of_memory(pp, d)
        test_write_failures(pp, d)
        test_large_input(pp, d)
        test_sizeless_file(pp, d)
    print("%d faults" % len(FAULTS))
    sys.exit(1 if FAULTS else 0)


if __name__ == "__main__":
    main()
