#!/usr/bin/env python3
"""Random macro programs, gcc as the oracle: definitions that use their
parameters plainly, stringized and pasted, call each other and
themselves; uses that nest calls, spread them over lines, pass empty and
parenthesised arguments, strings and comments.  The tokens this
preprocessor writes (string literals made by # compared byte for byte)
must equal those of `gcc -E`.

usage: macrogen.py PREPROCESSOR [COUNT [FIRSTSEED]] [--keep DIR]

Programs gcc rejects (an argument count that a rescan happens to get
wrong, say) are not counted; at least half of them must be valid.  With
--keep, every program that differs is written to DIR.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import pptokens  # noqa: E402

PLAIN = ["x", "y", "1", "2", "+", "-", "*", "(", ")", ",", "[", "]", ";",
         "->", ".", "'c'", '"s"', '"a\\"b"', "'\\\\'", "<", ">"]
# (no L or L-prefixed literals: gcc writes a name right before an L'c' or
# L"s" without the space that keeps the two tokens apart)


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.macros = []  # (name, params or None)

    def body(self, idx, params):
        r, out = self.r, []
        for _ in range(r.randrange(0, 7)):
            k = r.random()
            if params and k < 0.25:
                out.append(r.choice(params))
            elif params and k < 0.32:
                out.append("#" + r.choice(["", " "]) + r.choice(params))
            elif k < 0.42:
                left = r.choice((params or []) + ["p", "q1", "9"])
                right = r.choice((params or []) + ["r", "2", "s"])
                out.append(left + r.choice(["##", " ## "]) + right)
            elif k < 0.72 and self.macros:
                # mostly earlier macros; now and then itself or a later one
                j = idx if r.random() < 0.15 else r.randrange(len(self.macros))
                name, ps = self.macros[j] if j < len(self.macros) else \
                    (self.macros[-1])
                out.append(self.call(name, ps, 1) if ps is not None and
                           r.random() < 0.7 else name)
            else:
                out.append(r.choice(PLAIN + ["(", ")"]))
        return " ".join(out)

    def arg(self, depth):
        r, out = self.r, []
        for _ in range(r.randrange(0, 4)):
            k = r.random()
            if k < 0.35 and self.macros and depth < 3:
                name, ps = r.choice(self.macros)
                out.append(self.call(name, ps, depth + 1) if ps is not None
                           else name)
            elif k < 0.45 and depth < 3:
                out.append("(" + self.arg(depth + 1).replace(",", " ") +
                           " , " + self.arg(depth + 1) + ")")
            elif k < 0.5:
                out.append(r.choice(["/* c */", "  ", "\t"]))
            else:
                out.append(r.choice([t for t in PLAIN if t not in "(),"]))
        return r.choice(["", " "]).join(out)

    def call(self, name, params, depth):
        r = self.r
        args = [self.arg(depth) for _ in params] if params else []
        sep = r.choice([", ", ",", " ,\n  "]) if r.random() < 0.1 else ", "
        gap = "\n" if r.random() < 0.05 else r.choice(["", " "])
        return "%s%s(%s)" % (name, gap, sep.join(args))

    def program(self):
        r, lines = self.r, []
        n = r.randrange(2, 9)
        for i in range(n):
            name = "M%d" % i
            if r.random() < 0.6:
                params = ["a", "b", "c"][:r.randrange(0, 4)]
                self.macros.append((name, params))
                lines.append("#define %s(%s) %s" % (name, ", ".join(params),
                                                   self.body(i, params)))
            else:
                self.macros.append((name, None))
                lines.append("#define %s %s" % (name, self.body(i, None)))
        for _ in range(r.randrange(2, 8)):
            name, ps = r.choice(self.macros)
            use = self.call(name, ps, 0) if ps is not None else name
            lines.append("%s %s ;" % (use, self.arg(1)))
        return "\n".join(lines) + "\n"


def first_difference(a, b):
    n = min(len(a), len(b))
    for i in range(n):
        if a[i] != b[i]:
            return i
    return n if len(a) != len(b) else -1


def run(cmd, cwd):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=60)


def main():
    argv = sys.argv[1:]
    keep = None
    if "--keep" in argv:
        i = argv.index("--keep")
        keep = argv[i + 1]
        del argv[i:i + 2]
    if not argv:
        sys.exit(__doc__)
    pp = os.path.abspath(argv[0])
    count = int(argv[1]) if len(argv) > 1 else 200
    first = int(argv[2]) if len(argv) > 2 else 1
    gcc = shutil.which("gcc")
    if not gcc:
        if os.environ.get("CI") == "true":
            sys.exit("FAIL: gcc not found (required under CI)")
        print("SKIP: gcc not found")
        sys.exit(77)
    valid = failed = 0
    with tempfile.TemporaryDirectory() as d:
        src = os.path.join(d, "m.c")
        for seed in range(first, first + count):
            text = Gen(seed).program()
            with open(src, "w") as f:
                f.write(text)
            ref = run([gcc, "-E", "-P", "-undef", "-nostdinc", "-w", "m.c"], d)
            if ref.returncode:
                continue
            valid += 1
            ours = run([pp, "m.c"], d)
            a = pptokens.stream(ours.stdout.decode("latin-1"))
            b = pptokens.stream(ref.stdout.decode("latin-1"))
            i = first_difference(a, b)
            faults = []
            if ours.returncode:
                faults.append("exit status %d: %s" % (
                    ours.returncode, ours.stderr.decode(errors="replace")))
            if i >= 0:
                faults.append("token %d differs\n    ours: %s\n    gcc:  %s"
                              % (i, " ".join(a[max(0, i - 6):i + 6]),
                                 " ".join(b[max(0, i - 6):i + 6])))
            if faults:
                failed += 1
                print("FAIL seed %d\n  %s\n%s" % (seed, "\n  ".join(faults),
                                                   text))
                if keep:
                    os.makedirs(keep, exist_ok=True)
                    with open(os.path.join(keep, "seed%d.c" % seed),
                              "w") as f:
                        f.write(text)
    print("%d programs, %d valid, %d differ" % (count, valid, failed))
    sys.exit(1 if failed or valid * 2 < count else 0)


if __name__ == "__main__":
    main()
