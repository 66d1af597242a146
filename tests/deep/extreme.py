#!/usr/bin/env python3
"""Extreme inputs: programs with one dimension made huge (cases in a
switch, enum constants, parameters, locals, string literals, the length
of an identifier or of a string, the elements of an initializer, the depth
of declarators, struct declarations and initializer braces, chains of
casts, commas and assignments, labels and gotos).  Each generator takes
the size N and returns the program and what it must print; a program that
must be refused gives instead the diagnostic its error must contain.

Every case is compiled by the compiler alone on every target (with -g on
those that describe programs to a debugger), and must end with status 0
and no diagnostic, or, for a refused program, with status 1 and its
error; none may crash, hang or report a sanitizer error.  On x86/linux
the programs that compile are also linked and run, and must print what
they compute.  The sizes given keep a run of all cases short; --scale
multiplies them (the benchmark's growth is measured by bench/compile).

usage: extreme.py BUILDDIR [--scale K] [--targets T,...] [--time] [NAME...]
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "run"))
import runlib  # noqa: E402

PRINTF = "int printf(const char *, ...);\n"
TARGETS = ["null", "symbolic", "symbolic/osf", "symbolic/irix", "bytecode",
           "x86/win32", "x86/linux", "sparc/sun", "sparc/solaris",
           "mips/irix", "alpha/osf"]
DEBUG = ["x86/win32", "x86/linux", "sparc/sun", "sparc/solaris", "mips/irix",
         "alpha/osf"]


def lines(pieces):
    """The pieces, a hundred to a line."""
    pieces = list(pieces)
    return "\n".join("".join(pieces[i:i + 100])
                     for i in range(0, len(pieces), 100))


def main_printing(fmt, *exprs, before=""):
    return ("int main(void) {\n%sprintf(\"%s\\n\", %s);\nreturn 0;\n}\n"
            % (before, fmt, ", ".join(exprs)))


def switch(n):
    cases = lines("case %d: r = %d; break;\n" % (i * 3, i) for i in range(n))
    return (PRINTF + "int pick(int x) {\nint r = -1;\nswitch (x) {\n" +
            cases + "}\nreturn r;\n}\n" +
            main_printing("%d %d %d", "pick(0)", "pick(%d)" % (3 * n - 3),
                          "pick(1)"), "0 %d -1\n" % (n - 1))


def enum(n):
    return (PRINTF + "enum big {\n" +
            lines("E%d,\n" % i for i in range(n)) + "};\n" +
            main_printing("%d %d", "E%d" % (n - 1), "(int)sizeof(enum big)"),
            "%d 4\n" % (n - 1))


def parameters(n):
    params = ",\n".join("int p%d" % i for i in range(n))
    args = lines("%d," % (i % 7) for i in range(n - 1)) + "%d" % ((n - 1) % 7)
    return (PRINTF + "int last(" + params + ") {\nreturn p0 + p%d;\n}\n"
            % (n - 1) + main_printing("%d", "last(" + args + ")"),
            "%d\n" % ((n - 1) % 7))


def locals_(n):
    decls = lines("int v%d = %d;\n" % (i, i % 10) for i in range(n))
    return (PRINTF + "int main(void) {\n" + decls +
            "printf(\"%%d %%d\\n\", v0 + v%d, v%d);\nreturn 0;\n}\n"
            % (n - 1, n // 2), "%d %d\n" % ((n - 1) % 10, (n // 2) % 10))


def strings(n):
    lits = lines("\"s%d\",\n" % i for i in range(n))
    return (PRINTF + "char *s[] = {\n" + lits + "};\n" +
            main_printing("%s %s %d", "s[0]", "s[%d]" % (n - 1),
                          "(int)(sizeof s / sizeof s[0])"),
            "s0 s%d %d\n" % (n - 1, n))


def identifier(n):
    name = "v" + "x" * (n - 1)
    return (PRINTF + "int %s = 5;\n" % name + main_printing("%d", name),
            "5\n")


def longstring(n):
    body = "\"\n\"".join("ab" * 50 for _ in range(n // 100))
    return (PRINTF + "char s[] = \"" + body + "\";\n" +
            main_printing("%d %c", "(int)sizeof s", "s[%d]" % (n - 1)),
            "error", "string literal too long")


def initializer(n):
    body = lines("{%d, %d}," % (i % 100, i % 3) for i in range(n // 2))
    return (PRINTF + "struct pair { int a; char b; } v[] = {\n" + body +
            "};\n" + main_printing("%d %d %d", "(int)(sizeof v / sizeof v[0])",
                                   "v[%d].a" % (n // 2 - 1),
                                   "v[%d].b" % (n // 2 - 1)),
            "%d %d %d\n" % (n // 2, (n // 2 - 1) % 100, (n // 2 - 1) % 3))


def arrays(n):
    return (PRINTF + "int a" + "[1]" * n + ";\n" +
            main_printing("%d", "(int)sizeof a"), "4\n")


def functions(n):
    # f returns a pointer to a function returning a pointer ... to int.
    decl = "(*" * n + "f" + ")(void)" * n
    return (PRINTF + "int " + decl + ";\n" +
            main_printing("%d", "(int)sizeof f"), "4\n")


def structs(n):
    opens = "".join("struct s%d { int x%d;\n" % (i, i) for i in range(n))
    closes = "".join("} m%d;\n" % i for i in range(n - 1, -1, -1))
    path = ".".join("m%d" % i for i in range(1, n))
    return (PRINTF + opens + closes[:-len("m0;\n")] + "v;\n" +
            main_printing("%d", "(v.%s.x%d = 7, v.%s.x%d)"
                          % (path, n - 1, path, n - 1)), "7\n")


def braces(n):
    return (PRINTF + "int x = " + "{" * n + "3" + "}" * n + ";\n" +
            main_printing("%d", "x"), "error", "illegal expression")


def nestedinit(n):
    # struct s_i holds a struct s_{i-1}; the innermost holds an int.
    decls = "struct s0 { int v; };\n" + "".join(
        "struct s%d { struct s%d in; };\n" % (i, i - 1) for i in range(1, n))
    init = "{" * n + "9" + "}" * n
    path = ".in" * (n - 1)
    return (PRINTF + decls + "struct s%d x = %s;\n" % (n - 1, init) +
            main_printing("%d", "x%s.v" % path), "9\n")


def hugearray(n):
    del n
    return ("char a[2147483647][2];\n", "error", "exceeds")


def hugeproduct(n):
    del n
    return ("int a[65536][65536];\n", "error", "exceeds")


def casts(n):
    return (PRINTF + "int a = 6;\n" +
            main_printing("%d", lines("(int)(long)" for _ in range(n)) + "a"),
            "6\n")


def commas(n):
    return (PRINTF + "int a = 2;\n" +
            main_printing("%d", "(" + lines("a++," for _ in range(n)) + "a)"),
            "%d\n" % (n + 2))


def assignments(n):
    chain = "int r = (" + lines("a = b = " for _ in range(n)) + "4);\n"
    return (PRINTF + "int a, b;\n" +
            main_printing("%d %d", "r", "a + b", before=chain), "4 8\n")


def labels(n):
    body = lines("l%d: k++;\n" % i for i in range(n))
    gotos = lines("if (k < 0) goto l%d;\n" % i
                  for i in range(0, n, max(1, n // 100)))
    return (PRINTF + "int main(void) {\nint k = 0;\n" + gotos + body +
            "printf(\"%d\\n\", k);\nreturn 0;\n}\n", "%d\n" % n)


def gotos(n):
    body = lines("goto l%d; l%d:\n" % (i, i) for i in range(n))
    return (PRINTF + "int main(void) {\nint k = 1;\n" + body +
            "printf(\"%d\\n\", k);\nreturn 0;\n}\n", "1\n")


def elseifs(n):
    chain = lines("if (x == %d) r = %d; else " % (i, i * 2) for i in range(n))
    return (PRINTF + "int f(int x) {\nint r;\n" + chain + "r = -1;\n"
            "return r;\n}\n" + main_printing("%d %d", "f(%d)" % (n - 1),
                                              "f(-5)"),
            "%d -1\n" % (2 * (n - 1)))


def tags(n):
    decls = "".join("struct t%d { int a; char b; } v%d;\n" % (i, i)
                    for i in range(n))
    return (PRINTF + decls + main_printing(
        "%d %d", "(int)sizeof v%d" % (n - 1), "(v%d.a = 3, v%d.a)"
        % (n // 2, n // 2)), "8 3\n")


# name -> (generator, size for the test run)
CASES = {
    "switch": (switch, 5000),
    "enum": (enum, 20000),
    "parameters": (parameters, 5000),
    "locals": (locals_, 10000),
    "strings": (strings, 10000),
    "identifier": (identifier, 100000),
    "longstring": (longstring, 1000000),
    "initializer": (initializer, 100000),
    "arrays": (arrays, 10000),
    "functions": (functions, 10000),
    "structs": (structs, 1000),
    "braces": (braces, 2000),
    "nestedinit": (nestedinit, 5000),
    "hugearray": (hugearray, 1),
    "hugeproduct": (hugeproduct, 1),
    "casts": (casts, 20000),
    "commas": (commas, 10000),
    "assignments": (assignments, 5000),
    "labels": (labels, 5000),
    "gotos": (gotos, 5000),
    "elseifs": (elseifs, 5000),
    "tags": (tags, 10000),
}


def compile_one(build, source, target, debug):
    cc = os.path.join(build, "src", "compiler")
    args = [cc, "-target=" + target] + (["-g"] if debug else []) + [source]
    start = time.time()
    try:
        p = subprocess.run(args, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, timeout=300)
    except subprocess.TimeoutExpired:
        return "timeout", b"", 300.0
    return p.returncode, p.stderr, time.time() - start


def verdict(want, status, err):
    """None when a compilation ended as want says, else what went wrong."""
    if want[0] == "error":
        first = err.split(b"\n")[0]
        # A located diagnostic: the line number before its text.
        if status == 1 and want[1].encode() in err and b": " in first and \
                first.split(b":")[0].strip().isdigit():
            return None
    elif status == 0 and err == b"":
        return None
    return "status %s, %r" % (status, err[-300:])


def check_runs(build, source, want, tmp):
    out = source[:-2] + ".ours"
    err = runlib.build_ours(build, "x86linux", source, out)
    if err:
        return [err[:2000]]
    got = runlib.run([out], cwd=tmp)
    if got.returncode != 0 or got.stdout.decode() != want:
        return ["x86/linux run printed %r (status %d), want %r" % (
            got.stdout.decode(errors="replace")[:200], got.returncode, want)]
    return []


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("names", nargs="*")
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--targets", default=",".join(TARGETS))
    ap.add_argument("--time", action="store_true")
    ap.add_argument("--no-run", action="store_true")
    ap.add_argument("-j", type=int, default=min(4, os.cpu_count() or 1))
    o = ap.parse_intermixed_args()
    build = os.path.abspath(o.build)
    names = o.names or list(CASES)
    targets = o.targets.split(",")
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        if not o.no_run:
            runlib.have_tools("x86linux", tmp, build)
        wants, jobs = {}, []
        for name in names:
            gen, size = CASES[name]
            made = gen(max(1, int(size * o.scale)))
            source = os.path.join(tmp, name + ".c")
            with open(source, "w") as f:
                f.write(made[0])
            wants[name] = made[1:]
            jobs += [(name, source, t, d) for t in targets
                     for d in ([False, True] if t in DEBUG else [False])]
        with concurrent.futures.ThreadPoolExecutor(o.j) as pool:
            results = list(pool.map(
                lambda j: compile_one(build, j[1], j[2], j[3]), jobs))
        errs = {name: [] for name in names}
        for (name, source, t, debug), (status, err, secs) in zip(jobs,
                                                                 results):
            label = t + (" -g" if debug else "")
            if o.time:
                print("  %-12s %-20s %7.2f s" % (name, label, secs))
            bad = verdict(wants[name], status, err)
            if bad:
                errs[name].append("%s: %s" % (label, bad))
        for name in names:
            if not errs[name] and wants[name][0] != "error" and \
                    not o.no_run:
                errs[name] = check_runs(build, os.path.join(tmp, name + ".c"),
                                        wants[name][0], tmp)
            if errs[name]:
                failed += 1
                print("FAIL %s:\n  %s" % (name, "\n  ".join(errs[name])))
            else:
                print("ok   %s" % name)
    print("%d of %d failed" % (failed, len(names)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
