"""What the run tests of every native target share: running a command,
comparing our program's behaviour with gcc's, and the loop over the
programs of a folder with its command line.

A target's runner supplies have_tools(tmp), which calls missing() for
anything absent, and check(build, source, tmp, flags), which returns None
or the text of a failure.
"""
import os
import subprocess
import sys
import tempfile

SKIP = 77
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def missing(what):
    """A missing tool skips the test, except under CI=true."""
    print("missing tool: " + what)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=60, **kw)


def steps(*steps, **kw):
    """Runs (what, command) pairs in order; the first that fails gives the
    failure's text, and None means all succeeded."""
    for what, cmd in steps:
        r = run(cmd, **kw)
        if r.returncode != 0:
            return "%s failed:\n%s" % (what, r.stderr.decode(errors="replace"))
    return None


def compile_ours(build, target, source, asm, flags):
    """Compiles source to asm with this project's scripts/cc."""
    env = dict(os.environ, CCBUILD=build)
    return steps(("compiler", [sys.executable, os.path.join(TOP, "scripts", "cc"),
                               "-target=" + target] + flags +
                  [source, "-o", asm]), env=env)


def oracle(cmd, source, out):
    """Builds gcc's program from source with the gcc command cmd."""
    return steps(("gcc", cmd + ["-w", "-O0", source, "-o", out, "-lm"]))


def compare(want_cmd, got_cmd, **kw):
    """Runs gcc's program and ours; their output and status must agree."""
    want = run(want_cmd, **kw)
    try:
        got = run(got_cmd, **kw)
    except subprocess.TimeoutExpired:
        return "timed out"
    if (got.stdout, got.returncode) != (want.stdout, want.returncode):
        return "output differs (status %d, want %d):\n--- want\n%s--- got\n%s" % (
            got.returncode, want.returncode,
            want.stdout.decode(errors="replace"),
            got.stdout.decode(errors="replace"))
    return None


def main(doc, here, modes, have_tools, check):
    """usage: RUNNER BUILDDIR [MODE] [NAME.c ...]; modes maps an option to
    the compiler flags it adds."""
    args = sys.argv[1:]
    if not args:
        sys.exit(doc)
    build = os.path.abspath(args.pop(0))
    flags = []
    if args and args[0] in modes:
        flags = modes[args.pop(0)]
    sources = [os.path.abspath(a) for a in args] or sorted(
        os.path.join(here, f) for f in os.listdir(here) if f.endswith(".c"))
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        have_tools(tmp)
        for source in sources:
            err = check(build, source, tmp, flags)
            name = os.path.relpath(source, here)
            if err:
                failed += 1
                print("FAIL %s: %s" % (name, err))
            else:
                print("ok   %s" % name)
    print("%d of %d failed" % (failed, len(sources)))
    return 1 if failed else 0
