#!/usr/bin/env python3
"""Whole programs: every C file of Lua 5.1.1 and zlib 1.2.3 (the shared
corpus beside the checkout) preprocessed as `tov -E` does and by gcc -E,
both outputs compiled by gcc: the objects must be the same, byte for byte.

usage: programs.py TOV [TARGET]     (ctest runs it for x86/linux)

The token streams of the two outputs must be equal too (line marks and
blanks aside).  For a target other than x86/linux gcc may be unable to
compile the C library's headers of that target (its own stdarg.h among
them): a file that gcc compiles in neither output counts as compared by
its tokens only.

The preprocessor is run with the command line the driver gives it for the
target (x86/linux by default: its predefined names and include
directories); gcc -E gets the same -D and -I options, without its own
predefined names and directories.  Both outputs are compiled as C with
`gcc -m32 -O1 -c` (-m64 for a target whose long has 64 bits).  A missing
corpus or gcc skips (status 77), except under CI=true, where it fails.
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import pptokens  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
CORPUS = os.path.join(os.path.dirname(TOP), "shared", "corpus")
if not os.path.isdir(CORPUS):
    CORPUS = "/work/shared/corpus"
PROJECTS = ["lua-5.1.1", "zlib-1.2.3"]
# glibc declares these as typedefs for a compiler that is not gcc (the
# target's names define no __GNUC__); to gcc they are keywords, so both
# outputs are compiled with them renamed.
FLOATN = ["-D%s=tov%s" % (n, n) for n in
          ("_Float32", "_Float64", "_Float128", "_Float32x", "_Float64x")]


def missing(what):
    if os.environ.get("CI") == "true":
        sys.exit("FAIL: %s not found (required under CI)" % what)
    print("SKIP: %s not found" % what)
    sys.exit(77)


def run(cmd, cwd, out=None):
    with open(out, "wb") if out else open(os.devnull, "wb") as f:
        p = subprocess.run(cmd, cwd=cwd, stdout=f, stderr=subprocess.PIPE)
    return p.returncode, p.stderr.decode("latin-1")


def ppcommand(tov, target, src, cwd):
    """The preprocessor command the driver runs for the file."""
    p = subprocess.run([tov, "-v", "-E", "-target=" + target, src],
                       cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       universal_newlines=True)
    for line in p.stderr.splitlines():
        words = shlex.split(line)
        if words and os.path.basename(words[0]) == "preprocessor":
            return words
    sys.exit("tov -v -E printed no preprocessor command for " + src)


TOKENS = "compared by tokens"
# mingw-w64's headers save and restore macros with #pragma push_macro and
# pop_macro, which gcc carries out and drops; this preprocessor passes
# every #pragma through (to a compiler that ignores these), so those lines
# are left out of the comparison of tokens.
MACROPRAGMA = re.compile(r"\s*#\s*pragma\s+(push|pop)_macro\b")


def check(tov, target, gcc, work, src):
    cmd = ppcommand(tov, target, src, work)
    wide = "-L" in cmd
    opts = [w for w in cmd[1:-1] if w.startswith(("-D", "-I", "-U"))]
    # The two outputs have the same name, in two folders, as the object
    # names its source file.
    name = os.path.splitext(src)[0] + ".i"
    ours, ref = os.path.join("tov", name), os.path.join("gcc", name)
    for d in ("tov", "gcc"):
        os.makedirs(os.path.join(work, d), exist_ok=True)
    st, err = run(cmd + [ours], work)
    if st or err:
        return "tov -E: status %d\n%s" % (st, err)
    st, err = run([gcc, "-E", "-undef", "-nostdinc", "-std=c89", "-w"] +
                  opts + [src, "-o", ref], work)
    if st:
        return "gcc -E: status %d\n%s" % (st, err)
    streams = []
    for i in (ours, ref):
        with open(os.path.join(work, i), encoding="latin-1") as f:
            text = f.read()
        if i == ours:
            text = "\n".join(ln for ln in text.split("\n")
                             if not MACROPRAGMA.match(ln))
        streams.append(pptokens.stream(text))
    if streams[0] != streams[1]:
        k = next((k for k, (x, y) in enumerate(zip(*streams)) if x != y),
                 min(map(len, streams)))
        return "the tokens differ at %d:\n  tov: %s\n  gcc: %s" % (
            k, " ".join(streams[0][k:k + 12]), " ".join(streams[1][k:k + 12]))
    objs, errs = [], []
    for d in ("tov", "gcc"):
        st, err = run([gcc, "-x", "c", "-undef", "-nostdinc"] + FLOATN +
                      ["-m64" if wide else "-m32", "-O1", "-w", "-fno-ident",
                       "-c", name, "-o", "x.o"], os.path.join(work, d))
        errs.append("gcc -c %s/%s: status %d\n%s" % (d, name, st,
                                                     err[-1500:]) if st else "")
        if not st:
            with open(os.path.join(work, d, "x.o"), "rb") as f:
                objs.append(f.read())
    if errs[0] and errs[1] and target != "x86/linux":
        return TOKENS
    if errs[0] or errs[1]:
        return errs[0] or errs[1]
    if objs[0] != objs[1]:
        return "the objects differ (%s, %s)" % (ours, ref)
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    tov = os.path.abspath(sys.argv[1])
    target = sys.argv[2] if len(sys.argv) > 2 else "x86/linux"
    gcc = shutil.which("gcc")
    if not gcc:
        missing("gcc")
    if not all(os.path.isdir(os.path.join(CORPUS, p)) for p in PROJECTS):
        missing("the corpus " + CORPUS)
    failed = total = 0
    with tempfile.TemporaryDirectory() as tmp:
        for proj in PROJECTS:
            work = os.path.join(tmp, proj)
            shutil.copytree(os.path.join(CORPUS, proj), work)
            srcs = sorted(f for f in os.listdir(work) if f.endswith(".c"))
            bad = bytokens = 0
            for src in srcs:
                fault = check(tov, target, gcc, work, src)
                if fault == TOKENS:
                    bytokens += 1
                elif fault:
                    bad += 1
                    print("FAIL %s/%s: %s" % (proj, src, fault))
            print("%s [%s]: %d files, %d objects the same, %d files the same"
                  " tokens (not compiled by gcc), %d differ" %
                  (proj, target, len(srcs), len(srcs) - bad - bytokens,
                   bytokens, bad))
            failed += bad
            total += len(srcs)
    sys.exit(1 if failed or not total else 0)


if __name__ == "__main__":
    main()
