"""What the csmith checks share: the option sets, making a program,
deciding whether it is valid, and comparing this project's build of it
with gcc's on one target.

A program is valid when gcc builds it at -O0 and at -O2 for the
target's data model, both print the same, a build with
-fsanitize=undefined,address runs silently, and it ends within TIMEOUT
seconds.  Checking that costs three gcc builds, so `check` does it only
when it has to decide something: when our program disagrees, times out
or when the caller asks for it (the campaign counts valid programs).

Each program includes csmith.h, this project's own runtime (runtime.py).
"""
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(TOP, "tests", "opgen"))
import runtime  # noqa: E402
import targets  # noqa: E402

# long long is 4 bytes here, so no 64-bit types or arithmetic; #pragma
# pack is no part of the dialect; main takes no arguments (the runtime
# needs no <string.h>); no inline.  Few functions keep programs small
# and fast.  Everything else (unions, volatiles, pointers, const, comma
# operators, jumps, embedded assignments) stays on.
OPTIONS = ["--no-longlong", "--no-math64", "--no-packed-struct",
           "--no-argc", "--no-inline-function", "--max-funcs", "4",
           "--concise"]
# The option sets: each adds to OPTIONS (a later option overrides).
SETS = {
    "default": ["--no-bitfields"],
    "bitfields": ["--bitfields"],
    "nopointers": ["--no-pointers", "--no-bitfields"],
    "deep": ["--no-bitfields", "--max-expr-complexity", "12",
             "--max-block-depth", "6"],
    "fields": ["--bitfields", "--no-pointers", "--max-struct-fields", "12",
               "--max-union-fields", "8", "--max-nested-struct-level", "3"],
    # Longer and deeper arrays, more functions to index them.
    "arrays": ["--no-bitfields", "--no-pointers", "--max-array-dim", "3",
               "--max-array-len-per-dim", "16", "--max-funcs", "8"],
    # Many functions, so more structures and unions pass and return by
    # value and more arguments go past the argument registers.
    "calls": ["--bitfields", "--no-pointers", "--max-funcs", "12",
              "--max-struct-fields", "6", "--max-union-fields", "6"],
    # Float variables and arithmetic (csmith's hexadecimal floating
    # constants are rewritten in decimal: C89 has none).
    "floats": ["--float", "--no-bitfields"],
    # Arrays of four dimensions, and deeper pointers to them.
    "arrayptrs": ["--no-bitfields", "--max-array-dim", "4",
                  "--max-array-len-per-dim", "12", "--max-pointer-depth", "3"],
}
TIMEOUT = 10
# qemu runs the cross targets' programs several times slower than gcc's.
SLOWDOWN = {"x86/linux": 3}
CRASH = ("Assertion", "AddressSanitizer", "LeakSanitizer", "runtime error:",
         "Segmentation fault", "internal error", "terminated by signal")
# What the assembler and the linker say when they refuse our output.
BUILD = ("Assembler messages", "undefined reference", "ld returned",
         "ld: ", "as failed", "link failed")
SANITIZE = ["-fsanitize=undefined,address,float-cast-overflow,"
            "float-divide-by-zero", "-fno-sanitize-recover=all",
            "-fno-omit-frame-pointer"]


def run(cmd, timeout=120, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=timeout, **kw)


def text(r):
    return r.stderr.decode(errors="replace")[-2000:]


def write_runtime(tmp):
    runtime.write(os.path.join(tmp, "csmith.h"))


HEXFLOAT = re.compile(r"\b0[xX][0-9A-Fa-f]*\.?[0-9A-Fa-f]*[pP][-+]?[0-9]+")


def decimal_floats(line):
    """line with each hexadecimal floating constant written in decimal,
    with enough digits to convert back to the same double."""
    return HEXFLOAT.sub(lambda m: repr(float.fromhex(m.group(0))), line)


def generate(seed, optset, tmp):
    """Writes seed's program of the option set without its // comment
    lines, its floating constants in decimal and without <float.h> (the
    runtime defines what the programs use of it); returns its path, or
    None when csmith fails."""
    source = os.path.join(tmp, "s%d.c" % seed)
    r = run(["csmith", "--seed", str(seed)] + OPTIONS + SETS[optset] +
            ["-o", source], cwd=tmp)  # csmith writes platform.info there
    if r.returncode != 0:
        return None
    with open(source) as f:
        lines = [decimal_floats(l) for l in f if not l.startswith("//") and
                 l.strip() != "#include <float.h>"]
    with open(source, "w") as f:
        f.writelines(lines)
    return source


def gcc_model(target):
    return targets.get(target).gcc


def gcc_run(target, source, exe, opt, extra=()):
    """Builds source with gcc for target's model and runs it; returns
    (None, result) or (failure text, None)."""
    inc = "-I" + os.path.dirname(source)
    r = run(gcc_model(target) + ["-w", opt, inc] + list(extra) +
            [source, "-o", exe])
    if r.returncode != 0:
        return "gcc %s failed:\n%s" % (opt, text(r)), None
    try:
        p = run([exe], timeout=TIMEOUT * (3 if extra else 1),
                cwd=os.path.dirname(exe))
    except subprocess.TimeoutExpired:
        return "gcc %s's program timed out" % opt, None
    return None, p


def validate(target, source, o0=None):
    """None when the program is valid for target's model, else why not;
    o0 is the result of gcc -O0's program when it already ran."""
    base = source[:-2]
    if o0 is None:
        err, o0 = gcc_run(target, source, base + ".v0", "-O0")
        if err:
            return err
    err, o2 = gcc_run(target, source, base + ".v2", "-O2")
    if err:
        return err
    if (o0.stdout, o0.returncode) != (o2.stdout, o2.returncode):
        return "gcc -O0 and -O2 disagree"
    err, san = gcc_run(target, source, base + ".vs", "-O0", SANITIZE)
    if err:
        return err
    if san.returncode != 0 or san.stderr or san.stdout != o0.stdout:
        return "sanitizers report:\n" + text(san)
    return None


def compile_ours(build, target, source, exe, tmp, flags=()):
    """Builds our program (with tov's extra flags); returns None,
    ("reject", text) or ("crash", text) or ("build", text) for a failure
    after the compiler."""
    t = targets.get(target)
    try:
        err = t.ours(build, source, exe, ["-I" + tmp] + list(flags))
    except subprocess.TimeoutExpired:
        return "crash", "compiler timed out"
    if not err:
        return None
    if any(m in err for m in CRASH):
        return "crash", err[-2000:]
    if "Input buffer overflow" in err:
        return "reject", err[-2000:]
    if ("compiler failed" not in err and "tov failed" not in err) or any(
            m in err for m in BUILD):
        return "build", err[-2000:]
    # A rejection says where; a compiler that dies says nothing.
    if not re.search(r"^\S+:\d+: ", err, re.M):
        return "crash", err[-2000:] or "no message"
    return "reject", err[-2000:]


def strict_c89(target, source):
    r = run(gcc_model(target) + ["-std=c89", "-pedantic-errors",
                                 "-fsyntax-only", "-I" + os.path.dirname(source),
                                 source])
    return r.returncode == 0


def check(build, target, seed, optset, tmp, validate_first=False,
          flags=()):
    """Returns (status, detail, source) for one seed on one target, our
    program built with tov's extra flags;
    status is "ok", "skip" (no verdict: csmith failed, the program is not
    strict C89, times out or is invalid) or "FAIL"."""
    source = generate(seed, optset, tmp)
    if not source:
        return "skip", "csmith failed", None
    base = source[:-2]
    exe = base + ".ours" + targets.get(target).exe
    failure = compile_ours(build, target, source, exe, tmp, flags)
    if failure and failure[0] == "crash":
        return "FAIL", "compiler crashed:\n" + failure[1], source
    if failure and failure[0] == "reject":
        # The preprocessor's input buffer holds 32 KiB of one line; csmith
        # writes longer initializer lines (C89 promises only 509 bytes).
        if "Input buffer overflow" in failure[1]:
            return "skip", "line longer than the preprocessor's buffer", source
        if not strict_c89(target, source):
            return "skip", "not strict C89", source
        return "FAIL", "compiler rejected a strict C89 program:\n" + \
            failure[1], source
    # Deciding validity first, on the host, spares the emulator the
    # programs that run too long or do not agree with themselves.
    if validate_first:
        why = validate(target, source)
        if why:
            return "skip", "invalid: " + why, source
    t = targets.get(target)
    ref, exe = base + ".ref" + t.exe, base + ".ours" + t.exe
    err = t.oracle(build, source, ref)
    if err:
        return "skip", err, source
    slow = TIMEOUT * SLOWDOWN.get(target, 6)
    try:
        want = t.execute(ref, False, slow, tmp)
    except subprocess.TimeoutExpired:
        return "skip", "the oracle's program timed out", source
    # A valid program that the oracle's build dies of gives no verdict
    # (clang's mips code takes a bus error on some packed bit fields).
    if want.returncode < 0:
        return "skip", "the oracle's program died of signal %d" % (
            -want.returncode), source
    # The oracle of x86/linux and alpha is the host's gcc -O0 build.
    host0 = want if t.gcc_oracle else None
    if failure:
        return "FAIL", failure[1], source
    try:
        got = t.execute(exe, True, slow, tmp)
    except subprocess.TimeoutExpired:
        got = None
    if got and (got.stdout, got.returncode) == (want.stdout, want.returncode):
        return "ok", "", source
    if not validate_first:
        why = validate(target, source, host0)
        if why:
            return "skip", "invalid: " + why, source
    if got is None:
        return "FAIL", "timed out", source
    return "FAIL", "output differs (status %d, want %d): want %r got %r" % (
        got.returncode, want.returncode, want.stdout[-120:],
        got.stdout[-120:]), source


def keep(source, dest, name):
    """Copies a failing program and the runtime to dest/name.c."""
    os.makedirs(dest, exist_ok=True)
    shutil.copy(source, os.path.join(dest, name + ".c"))
    shutil.copy(os.path.join(os.path.dirname(source), "csmith.h"), dest)


# Warnings of gcc that mark a reduced program as no longer meaningful
# (reducers readily produce uninitialized reads and missing returns).
SUSPECT = ("uninitialized", "no return statement", "control reaches end",
           "incompatible pointer", "excess elements", "makes pointer from",
           "makes integer from", "division by zero", "array subscript",
           "address of local", "implicit declaration", "too few arguments",
           "too many arguments", "discards", "incompatible type",
           "is out of the bounds", "overflow in", "shift count")


def interesting(build, target, kind, source, sig=""):
    """Whether source still shows the failure: it is valid C for gcc,
    and our compiler crashes (kind "crash", with sig in its message) or
    our program prints something else than the oracle's (kind
    "differs").  The cheap checks come first: most candidates a reducer
    tries no longer build or no longer differ."""
    source = os.path.abspath(source)
    tmp = os.path.dirname(source)
    if not os.path.exists(os.path.join(tmp, "csmith.h")):
        write_runtime(tmp)
    t = targets.get(target)
    base = source[:-2]
    exe, ref = base + ".ours" + t.exe, base + ".ref" + t.exe
    flags = os.environ.get("TOV_FLAGS", "").split()
    failure = compile_ours(build, target, source, exe, tmp, flags)
    if kind == "crash":
        if not (failure and failure[0] == "crash" and sig in failure[1]):
            return False
        return strict_c89(target, source)
    if failure or t.oracle(build, source, ref):
        return False
    slow = TIMEOUT * SLOWDOWN.get(target, 6)
    try:
        want = t.execute(ref, False, slow, tmp)
        got = t.execute(exe, True, slow, tmp)
    except subprocess.TimeoutExpired:
        return False
    if (got.stdout, got.returncode) == (want.stdout, want.returncode):
        return False
    r = run(gcc_model(target) + ["-O1", "-Wall", "-Wextra", "-fsyntax-only",
                                 "-I" + tmp, source])
    if r.returncode != 0 or any(w in text(r) for w in SUSPECT):
        return False
    return validate(target, source, want if t.gcc_oracle else None) is None


def main():
    """csmithlib.py interesting BUILD TARGET KIND FILE.c [SIGNATURE]:
    exit status 0 when FILE.c is interesting (the reducers' test); tov
    builds it with the flags of the environment's TOV_FLAGS."""
    a = sys.argv[1:]
    if len(a) < 5 or a[0] != "interesting":
        sys.exit(main.__doc__)
    ok = interesting(a[1], a[2], a[3], a[4], a[5] if len(a) > 5 else "")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
