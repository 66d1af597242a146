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


def missing(what):
    """A missing tool skips the test, except under CI=true."""
    print("missing tool: " + what)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=60, **kw)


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
