#!/usr/bin/env python3
"""Differential check of the preprocessor against `gcc -E -std=c89 -P`.

usage: gccdiff.py TOV [--targets all|sample|T1,T2...] [--only NAME...] [-v]
       gccdiff.py --intended      (lists the cases that differ from gcc)

Each case of the table below is a small C file (with the headers it
includes) preprocessed by `tov -E -target=T` and by gcc.  The tokens of
the two outputs must be equal: whitespace between tokens does not count,
but the outputs are split into tokens again, so that two tokens written
without a blank between them that read back as one (- - against --)
differ, and string literals made by # are compared byte for byte.

Where gcc's result is an extension or differs from what C89 requires, the
case gives the C89 result itself (`want`, or `want32` and `want64` when
it depends on the target's long), with the reason (`why`); `gccargs`
replaces -std=c89 where gcc must be asked in another mode.  A case that must be
diagnosed names the text of the diagnostic this preprocessor gives
(`diag`); every other case must preprocess without any diagnostic.

Targets: every case runs for x86/linux; with `sample` (the default) each
case also runs for one other target, in turn; with `all` for every
target.  The preprocessor is the same program for all of them, but the
driver gives each its own predefined names, include directories and
width of #if arithmetic.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import pptokens  # noqa: E402

TARGETS = ["x86/linux", "x86/win32", "sparc/sun", "sparc/solaris",
           "mips/irix", "alpha/osf", "symbolic", "symbolic/osf",
           "symbolic/irix", "bytecode", "null"]


def case(cat, name, src, **kw):
    kw.update(cat=cat, name=name, src=src)
    return kw


# ---- the table
CASES = [
    # -- rescanning and recursion (the standard's examples first)
    case("rescan", "std rescanning", r"""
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
"""),
    case("rescan", "std placemarkers", r"""
#define t(x,y,z) x ## y ## z
int j[] = { t(1,2,3), t(,4,5), t(6,,7), t(8,9,),
 t(10,,), t(,11,), t(,,12), t(,,) };
"""),
    case("rescan", "object-like self reference", r"""
#define obj (obj + 1)
#define AA BB
#define BB AA
obj AA BB
"""),
    case("rescan", "function-like self reference", r"""
#define f(a) a f
#define g(a) g(a + 1)
f(1)(2) g(g(0))
"""),
    case("rescan", "name not followed by (", r"""
#define f(x) [x]
#define g f
f + f; g; g (1) f
"""),
    case("rescan", "macro name from an argument takes the rest", r"""
#define f(x) x
#define g(y) [y]
f(g)(1) f(f)(2)
"""),
    case("rescan", "call completed by text after the replacement", r"""
#define lp (
#define f(x) <x>
#define g f lp
#define h f
h(1) g 2) f lp 3)
"""),
    case("rescan", "nested replacement in an argument", r"""
#define NIL(xxx) xxx
#define G_0(arg) NIL(G_1)(arg)
#define G_1(arg) NIL(arg)
G_0(42)
"""),
    case("rescan", "the replacement of an argument is rescanned with the body",
         r"""
#define q(x) x
#define r(x) q(x)
#define AND &
r(q(1) AND q(q)(2))
"""),
    case("rescan", "recursion through arguments", r"""
#define q(x) x
#define AA(x) BB(x) x
#define BB(x) AA(x)
q(q)(1) q(q(q))(2) AA(1) BB(AA(2))
"""),
    # -- # and ##
    case("stringize", "std stringizing and pasting", r"""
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
fputs(str(strncmp("abc\0d", "abc", '\4') /* this goes away */
 == 0) str(: @\n), s);
#include xstr(INCFILE(2).h)
glue(HIGH, LOW);
xglue(HIGH, LOW)
""", files={"vers2.h": "contents_of_vers2\n"}),
    case("stringize", "strings and characters with escapes", r"""
#define s(x) #x
s("a\n" '\'' "\\" '"') s("\x41\t\0") s('\\') s("\\\"") s(L"w" L'c')
"""),
    case("stringize", "spacing of the text", r"""
#define s(x) #x
#define xs(x) s(x)
#define E
s(  lead  and   trail  ) s(a/**/b) s( /* c */ a /* c */ ) s(a
b) s(a	b) s(+ -) s(+-) s(()) s((,))
xs(E) xs( E a E ) xs(E a E b) s() xs() s(@ $ `)
"""),
    case("stringize", "an argument that is expanded first", r"""
#define s(x) #x
#define xs(x) s(x)
#define ONE 1
#define PAIR(a, b) a , b
xs(ONE) s(ONE) xs((PAIR(ONE, 2))) xs(s(ONE)) xs(__LINE__) s(__LINE__)
#define q(x) x
#define E
xs(E) xs(q(a)q(b)) xs(q(a) q(b)) xs(-E-) xs(+q()+) s(a "\n" b) s('\"')
"""),
    case("paste", "pasting and its order", r"""
#define cat(a,b) a ## b
#define xcat(a,b) cat(a,b)
#define cat3(a,b,c) a ## b ## c
cat(x, y) cat(1, 2) cat(1,e) cat(1e,+) cat(-,>) cat(<<,=) cat(%,=)
cat(L, "s") cat(L,'c') cat(,) cat(a,) cat(,b) cat3(a,,c) cat3(,,)
cat(., 5) cat(0x, 1p) cat(1, .) cat(+, =) cat(>>, =) cat(&, &) cat(|, |)
xcat(xcat(1,2),3) cat(x,cat(y,z)) xcat(x,cat(y,z))
"""),
    case("paste", "a name made by pasting is expanded, or not", r"""
#define AB done
#define cat(a,b) a ## b
#define xcat(a,b) cat(a,b)
#define A1 A
#define f(x) [x]
#define fg f
cat(A,B) cat(A1,B) xcat(A1,B) cat(f,g)(1) cat(c,at)(x,y) cat(f,)(2)
"""),
    case("paste", "## from an argument is no operator", r"""
#define hash_hash # ## #
#define mkstr(a) # a
#define in_between(a) mkstr(a)
#define join(c, d) in_between(c hash_hash d)
#define id(x) x
#define cat(a,b) a ## b
char p[] = join(x, y); id(a ## b)
"""),
    case("paste", "an invalid paste keeps both tokens", r"""
#define cat(a,b) a ## b
#define E
cat(+,-) cat(E,+)+ cat(cat,(1,2)) cat(.,.) [cat(/,/)]
""", diag="produced by ##",
         why="C89 leaves an invalid paste undefined; gcc diagnoses it and"
             " keeps the two tokens, and so do we"),
    # -- arguments
    case("args", "commas and parentheses in arguments", r"""
#define f(a, b) [a|b]
#define g(x) {x}
f((a,b), c) f((,),(,)) g((a,(b,c))) f(g((1,2)), 3) g(f((1),(2)))
"""),
    case("args", "empty arguments", r"""
#define f(a, b) [a|b]
#define g(x) {x}
#define h() H
#define k(a,b,c) <a|b|c>
f(,) f( , ) f(1,) f(,2) g() g( ) h() h( ) k(,,) k(1,,3)
"""),
    case("args", "arguments spanning lines", r"""
#define f(a, b) [a|b]
f(1,
  2) f
(3,
4
) f(
/* comment
 */ 5, 6)
"""),
    case("args", "strings and characters holding ( and ,", r"""
#define f(a, b) [a|b]
f("(,", ')') f(',', ",)") f('(', (","))
"""),
    case("args", "conditionals inside arguments", r"""
#define f(a, b) [a|b]
f(1,
#if 1
  2
#else
  3
#endif
) f(
#ifdef f
 4
#endif
, 5)
""", why="C89 leaves directives in arguments undefined; gcc processes"
          " them, and so do we"),
    case("args", "a macro defined inside arguments", r"""
#define f(x) [x]
f(1
#undef f
#define f 2
f) f
""", want="[1 # undef f # define f 2 f] f",
         why="C89 leaves directives in arguments undefined; gcc carries"
             " out a #define there, we carry out only conditionals: the"
             " texts of the definitions in use stay valid"),
    # -- spacing
    case("spacing", "tokens that must stay apart", r"""
#define P +
#define M -
#define E
#define ID(x) x
#define CAT(a,b) a##b
+P P+ a+P+b -M M- +E+ -E- ID(+)+ ID(+)ID(+) -ID(-) ID(-)ID(-)
<ID(<) <ID(=) ID(<)= .ID(.). ID(1)ID(2) ID(x)ID(y) ID(1)e ID(1)ID(.5)
x/ID(*)y*/ ID(/)ID(/) &ID(&) |ID(|) ID(#)ID(#) CAT(+,)+ +CAT(,+)
CAT(-,)- ID(ID(+))+ ID(E)+ ID(>)>= ID(-)> ID(.).. 1ID(+)2 1ID(e)
"""),
    # -- #if
    case("if", "unsigned promotion", r"""
#if -1 < 0u
wrong1
#endif
#if -1 > 0u && (0u - 1) > 0 && -1 / 2u > 0 && (-1 >> 1) == -1
right1
#endif
#if 0xffffffff > 0 && 037777777777 > 0 && 0xffffffffu == 4294967295
right2
#endif
#if 1 == 1L && 1 == 1U && 1 == 1lu && 10 / 3 == 3 && -7 % 3 == -1
right3
#endif
"""),
    case("if", "a decimal constant beyond long is unsigned long", r"""
#if 4294967295 > 0 && 2147483648 > 0
big
#endif
#if -2147483648 > 0
wraps
#endif
#if 0xFFFFFFFF + 1 == 0
wraps32
#endif
""", want32="big wraps wraps32", want64="big",
         why="#if arithmetic is that of long and unsigned long: a"
             " decimal constant that long cannot hold is unsigned long;"
             " gcc computes in 64 bits on every target"),
    case("if", "defined in its two forms", r"""
#define X
#define Y 0
#if defined X && defined(Y) && !defined Z && !defined(Z)
a
#endif
#if defined ( X ) + defined X == 2
b
#endif
#define D defined(X)
#undef X
#if !defined X && defined Y
c
#endif
"""),
    case("if", "character constants", r"""
#if 'a' == 97 && '\n' == 10 && '\0' == 0 && '\x41' == 65 && '\101' == 65
a
#endif
#if '\'' == 39 && '"' == 34 && '\\' == 92 && '\?' == 63
b
#endif
"""),
    case("if", "a character constant beyond 127", r"""
#if '\377' > 0 && '\xff' == 255
not_signed
#endif
""", want="not_signed", diag="Character constant taken as not signed",
         why="C89 leaves it to the implementation whether a character"
             " constant in #if may be negative: here it is not (with a"
             " warning); gcc gives it the value of a signed char, -1"),
    case("if", "?: and grouping", r"""
#if (1 ? 2 : 3) == 2 && (0 ? 2 : 3) == 3 && (1 ? 0 ? 5 : 6 : 7) == 6
a
#endif
#if 10 - 5 - 2 == 3 && 2 * 3 / 4 == 1 && (1 << 2 + 1) == 8 && (1 | 2 ^ 3 & 4) == 3
b
#endif
#if (0 ? 1u : -1) > 0
c
#endif
"""),
    case("if", "division by zero where it is not evaluated", r"""
#if 0 && 1/0
a
#endif
#if 1 || 1/0
b
#endif
#if 0 ? 1/0 : 2
c
#endif
#if 1 ? 3 : 1 % 0
d
#endif
#if 0
#if 1/0
#endif
#endif
"""),
    case("if", "#elif after a taken group is not evaluated", r"""
#if 1
a
#elif 1/0
b
#elif
c
#endif
#if 0
#elif 1
d
#elif 1/0
e
#else
f
#endif
"""),
    case("if", "macros in #if", r"""
#define ZERO 0
#define ONE 1
#define F(x) (x + 1)
#define AND &&
#if F(ONE) == 2 AND ZERO == 0 AND UNDEFINED == 0
a
#endif
#ifdef ONE
b
#endif
#ifndef ONE
c
#else
d
#endif
"""),
    case("if", "skipped groups are not diagnosed", r"""
#if 0
#if 1/0
#else garbage
#endif garbage
# unknown directive
#error not reached
don't stop in a group that is skipped
#include "nonexistent.h"
#endif
ok
""", why="C89 leaves a lone quote undefined; gcc accepts it in a skipped"
          " group, and so do we"),
    case("directives", "a # that a macro makes is no directive", r"""
#define EMPTY
#define HASH #
EMPTY # define X 1
HASH define Y 2
X Y
"""),
    case("lexing", "line comments", r"""
#define A 1 // a comment
#if A // here too
A // and here
#endif
a//**/b
""", gccargs=["-std=c99"],
         why="a // comment is always recognized, as in C99 (gcc -std=c89"
             " reads two slashes), so gcc is asked with -std=c99"),
    # -- #include
    case("include", "a macro-expanded name, both forms", r"""
#define HDR <a.h>
#define QH "inc/a.h"
#define xstr(x) #x
#define str(x) xstr(x)
#define mk(n) str(inc/n.h)
#define BRA <
#include HDR
#include QH
#include mk(a)
#include BRA a.h>
""", files={"inc/a.h": "in_a\n"}, args=["-Iinc"], want="in_a in_a in_a in_a",
         why="C89 leaves it to the implementation how the tokens between"
             " < and > form a name: we join their texts without blanks, gcc"
             " keeps the blank of < a.h> and finds no file"),
    case("include", "__FILE__ and __LINE__ in included files", r"""
__FILE__ __LINE__
#include "a.h"
__FILE__ __LINE__
""", files={"a.h": "__FILE__ __LINE__\n#include \"b.h\"\n__LINE__\n",
            "b.h": "\n__FILE__ __LINE__\n"},
         want='"t.c" 1 "./a.h" 1 "./b.h" 2 3 "t.c" 3',
         why="__FILE__ is the path by which the file was opened: the"
             " directory searched (here the input's, \".\") and the name"),
    case("include", "a quoted name is looked for beside the input file", r"""
#include "sub/b.h"
""", files={"sub/b.h": "in_b\n#include \"c.h\"\n", "sub/c.h": "in_sub_c\n",
            "c.h": "in_top_c\n"}, want="in_b in_top_c",
         why="C89 leaves the places searched for a quoted name to the"
             " implementation: here the input file's directory and then"
             " the -I ones; gcc looks beside the including file first"
             " (sub/c.h)"),
    case("include", "a quoted name found nowhere else is looked for beside"
         " the including file", r"""
#include "sub/b.h"
#include "inc/e.h"
#include "sub/b.h"
""", files={"sub/b.h": "in_b\n#include \"d.h\"\n",
            "sub/d.h": "in_sub_d\n#include \"deeper/f.h\"\n",
            "sub/deeper/f.h": "in_f\n#include \"g.h\"\n",
            "sub/deeper/g.h": "in_g\n",
            "inc/e.h": "in_e\n#include \"d.h\"\n",
            "inc/d.h": "in_inc_d\n"},
         want="in_b in_sub_d in_f in_g in_e in_inc_d in_b in_sub_d in_f"
              " in_g"),
    # -- lines
    case("lines", "#line with a macro", r"""
#define N 200
#define F "foo.c"
__LINE__
#line 100
__LINE__
#line N F
__LINE__ __FILE__
# 300 "bar.c"
__LINE__ __FILE__
#line N
__FILE__
"""),
    case("lines", "__LINE__ after a call spanning lines", r"""
#define f(a, b) [a|b]
#define g(x) x
#define L __LINE__
#define h h __LINE__
f(1,
2) __LINE__ L
g(
1
) L f
(3, 4) L h
g(h
) __LINE__
f
__LINE__ f(5,
6)
__LINE__
#if 1
#endif
__LINE__ g(1) __LINE__
"""),
    case("lines", "__LINE__ inside a call spanning lines", r"""
#define f(a, b) a b __LINE__
#define g(x) x
#define L __LINE__
f(__LINE__,
__LINE__
) __LINE__
g(
L
) L
f
(
L, L
) L
__LINE__
""", want="4 4 4 6 7 9 10 10 10 13 14",
         why="C89 leaves the line of a __LINE__ inside a call that spans"
             " lines to the implementation: we give that of the call's"
             " first line (gcc that of the macro name or the argument's"
             " own: 4 5 4 6 8 9 12 12 10 13 14); the text after the call"
             " has its own line in both"),
    # -- lexing
    case("lexing", "trigraphs everywhere", r"""
??=define TRI ??( ??) ??< ??> ??' ??! ??- "??/"" '??/''
TRI "??=" '??/n' ????= ???/
? "a??/
b" ??=??=
??=  define  S(x) ??=x
S(??<)
"""),
    case("lexing", "line splices everywhere", r"""
#def\
ine SP spl\
iced "str\
ing" 1\
2 +\
= /\
* comment *\
/ end
SP
#\
define T2 1
T2 .\
5e\
+3 L\
'x' -\
> .\
.\
.
#define SPS(x) #x
SPS(a \
b)
"""),
    case("lexing", "comments in directives", r"""
# /* c */ define /* c */ CMT /* c */ x /* c
*/ y
CMT
  #  /* c */ ifdef /* c */ CMT // line comment
yes
  # endif /* trailing */
#define CC(x) x/**/x
CC(1) a/**/b a/* */b
"""),
    # -- directives
    case("directives", "null directive, #undef and #pragma", r"""
#
# /* null */
  #
#undef NEVER_DEFINED
#pragma unknown_thing(1, 2) foo
#pragma STDC FP_CONTRACT ON
#define P x
#pragma P
after
"""),
    case("directives", "push_macro and pop_macro", r"""
#define snprintf my_snprintf
#define F(x) ((x) + 1)
#pragma push_macro("snprintf")
#undef snprintf
#pragma push_macro("F")
#undef F
#define F(x) ((x) * 100)
#pragma push_macro("NONE")
#define NONE 5
#pragma push_macro("F")
#undef F
a: snprintf F(2) NONE
#pragma pop_macro("F")
#pragma pop_macro("NONE")
b: F(2) NONE
#pragma pop_macro("F")
#pragma pop_macro("snprintf")
c: snprintf F(2) NONE
#pragma pop_macro("snprintf")
d: snprintf
""", want='#pragma push_macro("snprintf") #pragma push_macro("F")'
           ' #pragma push_macro("NONE") #pragma push_macro("F")'
           ' a: snprintf F(2) 5 #pragma pop_macro("F")'
           ' #pragma pop_macro("NONE") b: ((2) * 100) NONE'
           ' #pragma pop_macro("F") #pragma pop_macro("snprintf")'
           ' c: my_snprintf((2) + 1) NONE #pragma pop_macro("snprintf")'
           ' d: my_snprintf',
         why="gcc takes these pragmas out of its output; here they are"
             " passed on, as every other pragma line is"),
    case("directives", "identical redefinitions", r"""
#define OBJ_LIKE (1-1)
#define OBJ_LIKE /* white space */ (1-1) /* other */
#define FUNC_LIKE(a) ( a )
#define FUNC_LIKE( a )( /* note the white space */ \
 a /* other stuff on this line
 */ )
#define FN(a,b) a+b
#define FN( a , b ) a+b
#define FN(a, b) a+b
#define E
#define E /* */
OBJ_LIKE FUNC_LIKE(1) FN(1,2) E
"""),
    case("directives", "different redefinitions", r"""
#define OBJ_LIKE (1-1)
#define OBJ_LIKE (0)
#define OBJ_LIKE (1 - 1)
#define FUNC_LIKE(b) ( a )
#define FUNC_LIKE(b) ( b )
#define FUNC_LIKE(c) ( b )
#define FUNC_LIKE ( b )
OBJ_LIKE FUNC_LIKE
""", diag="Macro redefinition of"),
    case("directives", "#error", r"""
a
#error this is   an "error" 'x'  text
b
""", diag='#error directive: this is an "error" \'x\' text',
         why="C89 asks for a diagnostic with the tokens: a warning here,"
             " so the run goes on and succeeds; gcc makes it an error"),
]


def need(tool):
    path = shutil.which(tool)
    if path:
        return path
    if os.environ.get("CI") == "true":
        sys.exit("FAIL: %s not found (required under CI)" % tool)
    print("SKIP: %s not found" % tool)
    sys.exit(77)


def run(cmd, cwd):
    p = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE)
    return p.returncode, p.stdout.decode("latin-1"), \
        p.stderr.decode("latin-1")


def nulldirectives(text):
    """The output without the lines of null directives: this preprocessor
    writes such a line through (the compiler reads it as nothing), gcc
    writes an empty line."""
    return "\n".join(ln for ln in text.split("\n") if ln.strip() != "#")


def widelong(tov, target, d):
    """Whether the target's long has 64 bits (its #if arithmetic does)."""
    _, _, err = run([tov, "-v", "-E", "-target=" + target, "t.c"], d)
    first = err.splitlines()[0].split() if err.strip() else []
    return "-L" in first


def check(tov, gcc, c, target, wide):
    faults = []
    with tempfile.TemporaryDirectory() as d:
        for name, text in c.get("files", {}).items():
            path = os.path.join(d, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        with open(os.path.join(d, "t.c"), "w") as f:
            f.write(c["src"].lstrip("\n"))
        args = c.get("args", [])
        st, out, err = run([tov, "-E", "-target=" + target] + args + ["t.c"],
                           d)
        want = c.get("want64" if wide(target, d) else "want32",
                     c.get("want"))
        if want is None:
            std = c.get("gccargs", ["-std=c89"])
            gst, gout, gerr = run([gcc, "-E", "-P", "-undef", "-w"] + std +
                                  args + ["t.c"], d)
            if gst != 0 and "diag" not in c:
                faults.append("gcc failed: " + gerr.strip())
            want = gout
        got = pptokens.stream(nulldirectives(out))
        exp = pptokens.stream(want)
        if got != exp:
            faults.append("tokens\n    ours: %s\n    want: %s"
                          % (" ".join(got), " ".join(exp)))
        diag = c.get("diag")
        if diag is None and err:
            faults.append("unexpected diagnostics:\n" + err.rstrip())
        if diag is not None and diag not in err:
            faults.append("no diagnostic %r; stderr:\n%s" % (diag, err))
        if diag is None and st != 0:
            faults.append("exit status %d" % st)
    return faults


def main():
    argv = sys.argv[1:]
    if not argv:
        sys.exit(__doc__)
    if argv[0] == "--intended":
        for c in CASES:
            if "why" in c:
                print("%s / %s:\n  %s" % (c["cat"], c["name"], c["why"]))
        return
    tov = os.path.abspath(argv.pop(0))
    which, only, verbose = "sample", [], False
    while argv:
        a = argv.pop(0)
        if a == "--targets":
            which = argv.pop(0)
        elif a == "--only":
            only.append(argv.pop(0))
        elif a == "-v":
            verbose = True
        else:
            sys.exit(__doc__)
    gcc = need("gcc")
    cache = {}

    def wide(target, d):
        if target not in cache:
            cache[target] = widelong(tov, target, d)
        return cache[target]

    counts, failed, runs = {}, 0, 0
    for n, c in enumerate(CASES):
        if only and c["name"] not in only:
            continue
        if which == "all":
            targets = TARGETS
        elif which == "sample":
            targets = ["x86/linux", TARGETS[1 + n % (len(TARGETS) - 1)]]
        else:
            targets = which.split(",")
        counts[c["cat"]] = counts.get(c["cat"], 0) + 1
        for t in targets:
            runs += 1
            faults = check(tov, gcc, c, t, wide)
            if faults:
                failed += 1
                print("FAIL %s / %s [%s]\n  %s"
                      % (c["cat"], c["name"], t, "\n  ".join(faults)))
            elif verbose:
                print("ok   %s / %s [%s]" % (c["cat"], c["name"], t))
    print("cases per category: " +
          ", ".join("%s %d" % kv for kv in counts.items()))
    print("%d runs, %d failed" % (runs, failed))
    sys.exit(1 if failed or not runs else 0)


if __name__ == "__main__":
    main()
