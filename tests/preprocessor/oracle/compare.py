#!/usr/bin/env python3
"""gcc as the oracle: the tokens this preprocessor writes for each corpus
file must equal those of `gcc -E -undef`, line marks and whitespace aside.

usage: compare.py PREPROCESSOR CORPUSDIR [FILE.c...]

Both programs get the same include directories and the same predefined
names: gcc's own object-like predefined macros, passed with -D.  The
differences this preprocessor means to have are neutralised as listed in
INTENDED below, and the diagnostics it must give on glibc's headers are
listed in EXPECTED_DIAGNOSTICS; any other diagnostic fails the test.
"""
import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "lib"))
import pptokens  # noqa: E402

GCCINC = "/usr/lib/gcc/x86_64-linux-gnu/12/include"
# glibc's <limits.h> comes before gcc's own: see _GCC_LIMITS_H_ below.
INCLUDES = ["/usr/local/include", "/usr/include/x86_64-linux-gnu",
            "/usr/include", GCCINC]

# Differences the preprocessor intends, each with its reason and how the
# comparison neutralises it.
INTENDED = [
    # (names undefined in gcc, names defined for us, reason)
    (["__STDC_VERSION__", "__STDC_HOSTED__", "__STDC_UTF_16__",
      "__STDC_UTF_32__"], [],
     "the preprocessor is for ANSI C and defines no C99/C11 names"),
    ([], ["__STDC__=1"],
     "__STDC__ is not predefined here (only -D defines it); gcc always has"
     " it"),
    (["__has_include", "__has_include_next", "__has_attribute",
      "__has_cpp_attribute", "__has_builtin"], [],
     "gcc's own built-in operators; headers test them with #ifdef and"
     " fall back when absent"),
    ([], ["_GCC_LIMITS_H_"],
     "#include_next is no directive here, so gcc's <limits.h> chain"
     " (limits.h -> syslimits.h -> #include_next) cannot be followed; glibc's"
     " <limits.h> is found first and told that gcc's part is done"),
]
# __DATE__ and __TIME__ differ by the clock and __FILE__ by nothing: the
# corpus does not use the first two.

# Diagnostics this preprocessor may give on these headers: none.  (Unknown
# directives such as "# warning" appear only in groups that are not taken.)
EXPECTED_DIAGNOSTICS = []

SKIP_PREDEFINED = re.compile(r"^__(STDC\w*|DATE|TIME|FILE|LINE|COUNTER|"
                             r"INCLUDE_LEVEL|BASE_FILE|TIMESTAMP)__$")


def need(tool):
    path = shutil.which(tool)
    if path:
        return path
    if os.environ.get("CI") == "true":
        sys.exit("FAIL: %s not found (required under CI)" % tool)
    print("SKIP: %s not found" % tool)
    sys.exit(77)


def predefined(gcc):
    out = subprocess.run([gcc, "-dM", "-E", "-x", "c", os.devnull],
                         stdout=subprocess.PIPE, check=True,
                         universal_newlines=True).stdout
    defs = []
    for line in out.splitlines():
        m = re.match(r"#define (\w+)(\(?)(?: (.*))?$", line)
        if not m or m.group(2) or SKIP_PREDEFINED.match(m.group(1)) or \
                any(m.group(1) in rem for rem, _, _ in INTENDED):
            continue          # function-like ones cannot be given with -D
        defs.append("-D%s=%s" % (m.group(1), m.group(3) or ""))
    return defs


def first_difference(a, b):
    n = min(len(a), len(b))
    for i in range(n):
        if a[i] != b[i]:
            return i
    return n if len(a) != len(b) else -1


def check(pp, gcc, corpus, name, defs):
    incs = ["-I" + d for d in INCLUDES]
    ours_defs = [d for _, add, _ in INTENDED for d in ("-D" + x for x in add)]
    gcc_undefs = ["-U" + u for rem, _, _ in INTENDED for u in rem]
    gcc_defs = ["-D" + x for _, add, _ in INTENDED for x in add]
    ours = subprocess.run([pp] + defs + ours_defs + incs + [name],
                          cwd=corpus, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
    ref = subprocess.run([gcc, "-E", "-undef", "-nostdinc", "-w"] + defs +
                         gcc_defs + gcc_undefs + incs + [name],
                         cwd=corpus, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    faults = []
    if ref.returncode != 0:
        faults.append("gcc failed: " + ref.stderr.decode(errors="replace"))
    if ours.returncode != 0:
        faults.append("exit status %d" % ours.returncode)
    for line in ours.stderr.decode(errors="replace").splitlines():
        if not any(line.endswith(d) for d in EXPECTED_DIAGNOSTICS):
            faults.append("unexpected diagnostic: " + line)
    a = pptokens.stream(ours.stdout.decode("latin-1"))
    b = pptokens.stream(ref.stdout.decode("latin-1"))
    i = first_difference(a, b)
    if i >= 0:
        faults.append("token %d differs (%d vs %d tokens)\n  ours: %s\n"
                      "  gcc:  %s" % (i, len(a), len(b),
                                      " ".join(a[max(0, i - 8):i + 8]),
                                      " ".join(b[max(0, i - 8):i + 8])))
    return faults, len(a)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    pp = os.path.abspath(sys.argv[1])
    corpus = os.path.abspath(sys.argv[2])
    gcc = need("gcc")
    defs = predefined(gcc)
    names = sys.argv[3:] or sorted(f for f in os.listdir(corpus)
                                   if f.endswith(".c"))
    failed = 0
    for name in names:
        faults, ntok = check(pp, gcc, corpus, name, defs)
        if faults:
            failed += 1
            print("FAIL %s\n  %s" % (name, "\n  ".join(faults)))
        else:
            print("ok   %s (%d tokens)" % (name, ntok))
    print("%d passed, %d failed" % (len(names) - failed, failed))
    sys.exit(1 if failed or not names else 0)


if __name__ == "__main__":
    main()
