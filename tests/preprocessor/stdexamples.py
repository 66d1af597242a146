#!/usr/bin/env python3
"""The C standard's macro-replacement examples, checked token by token.

One result differs from the standard's on purpose and is marked so below.
usage: stdexamples.py PREPROCESSOR

Each example is run through the preprocessor; the tokens it writes (line
marks dropped) must equal the standard's stated result.  Variadic macros
are not part of this preprocessor's language, so that example is left out.
"""
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import pptokens  # noqa: E402

EXAMPLES = [
    ("rescanning", r"""
#define x 3
#define f(a) f(x * (a))
#undef x
#define x 2
#define g f
#define z z[0]
#define h g(~
#define m(a) a(w)
#define w 0,1
#define t(a) a
#define p() int
#define q(x) x
#define r(x,y) x ## y
#define str(x) # x
f(y+1) + f(f(z)) % t(t(g)(0) + t)(1);
g(x+(3,4)-w) | h 5) & m
(f)^m(m);
p() i[q()] = { q(1), r(2,3), r(4,), r(,5), r(,) };
char c[2][6] = { str(hello), str() };
""", r"""
f(2 * (y+1)) + f(2 * (f(2 * (z[0])))) % f(2 * (0)) + t(1);
f(2 * (2+(3,4)-0,1)) | f(2 * (~ 5)) & f(2 * (0,1))^m(0,1);
int i[] = { 1, 23, 4, 5, };
char c[2][6] = { "hello", "" };
""", ""),
    ("stringizing and pasting", r"""
#define str(s) # s
#define xstr(s) str(s)
#define debug(s, t) printf("x" # s "= %d, x" # t "= %s", \
 x ## s, x ## t)
#define INCFILE(n) vers ## n
#define glue(a, b) a ## b
#define xglue(a, b) glue(a, b)
#define HIGHLOW "hello"
#define LOW LOW ", world"
debug(1, 2);
fputs(str(strncmp("abc\0d", "abc", '\4') // this goes away
 == 0) str(: @\n), s);
#include xstr(INCFILE(2).h)
glue(HIGH, LOW);
xglue(HIGH, LOW)
""", r"""
printf("x" "1" "= %d, x" "2" "= %s", x1, x2);
fputs("strncmp(\"abc\\0d\", \"abc\", '\\4') == 0" ": @\n", s);
contents_of_vers2
"hello";
"hello" ", world"
""", ""),
    ("placemarkers", r"""
#define t(x,y,z) x ## y ## z
int j[] = { t(1,2,3), t(,4,5), t(6,,7), t(8,9,),
 t(10,,), t(,11,), t(,,12), t(,,) };
""", r"""
int j[] = { 123, 45, 67, 89,
 10, 11, 12, };
""", ""),
    # The ## that pasting makes is no operator when it is rescanned or
    # substituted into another replacement.
    ("## made by pasting", r"""
#define hash_hash # ## #
#define mkstr(a) # a
#define in_between(a) mkstr(a)
#define join(c, d) in_between(c hash_hash d)
char p[] = join(x, y);
""", r"""
char p[] = "x ## y";
""", ""),
    ("redefinition", r"""
#define OBJ_LIKE (1-1)
#define OBJ_LIKE /* white space */ (1-1) /* other */
#define FUNC_LIKE(a) ( a )
#define FUNC_LIKE( a )( /* note the white space */ \
 a /* other stuff on this line
 */ )
#define OBJ_LIKE (0)
#define OBJ_LIKE (1 - 1)
#define FUNC_LIKE(b) ( a )
#define FUNC_LIKE(b) ( b )
""", "", "\n".join("preprocessor: ex.c:%d Macro redefinition of %s" % p
                   for p in [(7, "OBJ_LIKE"), (8, "OBJ_LIKE"),
                             (9, "FUNC_LIKE"), (10, "FUNC_LIKE")]) + "\n"),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    pp = os.path.abspath(sys.argv[1])
    failed = 0
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "vers2.h"), "w") as f:
            f.write("contents_of_vers2\n")
        for title, src, want, want_err in EXAMPLES:
            with open(os.path.join(d, "ex.c"), "w") as f:
                f.write(src.lstrip("\n"))
            proc = subprocess.run([pp, "ex.c"], cwd=d, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE,
                                  universal_newlines=True)
            got = pptokens.stream(proc.stdout)
            exp = pptokens.stream(want)
            faults = []
            if got != exp:
                faults.append("tokens\n    got:  %s\n    want: %s"
                              % (" ".join(got), " ".join(exp)))
            if proc.stderr != want_err:
                faults.append("diagnostics\n" + proc.stderr)
            if faults:
                failed += 1
                print("FAIL %s: %s" % (title, "\n  ".join(faults)))
            else:
                print("ok   %s (%d tokens)" % (title, len(got)))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
