#!/usr/bin/env python3
"""Deeply nested programs: each is generated, compiled by this project for
x86/linux, linked and run, and must print what its nesting computes.  The
nesting is deeper than an ordinary stack of recursive parsing and tree
walking holds, so the compiler must neither crash nor stop early.  (gcc
is no oracle here: it crashes on some of these or takes minutes.)

usage: deep.py BUILDDIR [NAME...]
"""
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "run"))
import runlib  # noqa: E402

MAIN = 'int printf(const char *, ...);\n'


def rep(piece, n):
    """piece n times, on lines of a hundred."""
    return "\n".join(piece * min(100, n - i) for i in range(0, n, 100))


def program(body):
    return MAIN + body


# name -> (the program's text, what it prints).
CASES = {
    "parens": lambda: (program(
        "int x = " + rep("(", 50000) + "7" + rep(")", 50000) + ";\n"
        "int main(void) { printf(\"%d\\n\", x); return 0; }\n"), "7\n"),
    "braces": lambda: (program(
        "int main(void) { int n = 3;\n" + rep("{ n++; ", 50000) +
        rep("}", 50000) + "\nprintf(\"%d\\n\", n); return 0; }\n"),
        "50003\n"),
    "sum": lambda: (program(
        "int a = 3;\nint main(void) { printf(\"%d\\n\",\n" +
        rep("a+", 19999) + "a); return 0; }\n"), "60000\n"),
    "arguments": lambda: (program(
        "int last(int n, ...) { return n; }\n"
        "int main(void) { printf(\"%d\\n\", last(\n" +
        rep("5,", 49999) + "5)); return 0; }\n"), "5\n"),
    "conditional": lambda: (program(
        "int a = 0;\nint main(void) { printf(\"%d\\n\",\n" +
        rep("a ? 1 : ", 20000) + "9); return 0; }\n"), "9\n"),
    "if": lambda: (program(
        "int a = 1, b;\nint main(void) {\n" + rep("if (a) ", 20000) +
        "b = 4; printf(\"%d\\n\", b); return 0; }\n"), "4\n"),
    "pointers": lambda: (program(
        "int v = 6, " + rep("*", 100000) + "p;\n"
        "int main(void) { printf(\"%d %d\\n\", v, (int)sizeof p); "
        "return 0; }\n"), "6 4\n"),
    "jumps": lambda: (program(
        "int main(void) { int n = 3;\n" +
        "\n".join("goto l%d;" % i for i in range(40000)) +
        "\n".join("l%d: ;" % i for i in range(40000)) +
        "\nprintf(\"%d\\n\", n); return 0; }\n"), "3\n"),
    "negations": lambda: (program(
        "int a = 2;\nint main(void) { printf(\"%d\\n\",\n" +
        rep("-~", 20000) + "a); return 0; }\n"), "20002\n"),
    # Long, not deep: these once took time quadratic in their length.
    "ifs": lambda: (program(
        "int a = 1, b;\nint main(void) {\n" + rep("if (a) ", 100000) +
        "b = 5; printf(\"%d\\n\", b); return 0; }\n"), "5\n"),
    "unary": lambda: (program(
        "int a = 2;\nint main(void) { printf(\"%d\\n\",\n" +
        rep("-~", 50000) + "a); return 0; }\n"), "50002\n"),
    "fields": lambda: (program(
        "struct s {\n" + "".join("int f%d;\n" % i for i in range(50000)) +
        "} v;\nint main(void) { v.f49999 = 3; v.f0 = 4;\n"
        "printf(\"%d %d %d\\n\", (int)sizeof v, v.f49999, v.f0); "
        "return 0; }\n"), "200000 3 4\n"),
    "commas": lambda: (program(
        "int a = 2;\nint main(void) { printf(\"%d\\n\", (\n" +
        rep("a++,", 50000) + "a)); return 0; }\n"), "50002\n"),
    # A conditional and an && among the first operands of the chain.
    "choices": lambda: (program(
        "int a = 2, b = 0;\nint main(void) { printf(\"%d\\n\", (\n"
        "a ? b++ : b--, a && b++, " + rep("a++,", 50000) +
        "a + b)); return 0; }\n"), "50004\n"),
    # More than 32,767 assignments share the value they store.
    "assignments": lambda: (program(
        "int a, b;\nint main(void) { int r = (\n" + rep("a = b = ", 20000) +
        "4);\nprintf(\"%d %d\\n\", r, a + b); return 0; }\n"), "4 8\n"),
    "tags": lambda: (program(
        "".join("struct t%d { int a; } v%d;\n" % (i, i) for i in range(50000)) +
        "int main(void) { v49999.a = 6; printf(\"%d\\n\", v49999.a); "
        "return 0; }\n"), "6\n"),
    "gotos": lambda: (program(
        "int main(void) { int k = 1;\n" +
        "".join("goto l%d; l%d: k++;\n" % (i, i) for i in range(50000)) +
        "printf(\"%d\\n\", k); return 0; }\n"), "50001\n"),
}


def check(build, name, tmp):
    text, want = CASES[name]()
    source = os.path.join(tmp, name + ".c")
    with open(source, "w") as f:
        f.write(text)
    out = source[:-2] + ".ours"
    err = runlib.build_ours(build, "x86linux", source, out)
    if err:
        return err[:2000]
    got = runlib.run([out], cwd=tmp)
    if got.returncode != 0 or got.stdout.decode() != want:
        return "printed %r (status %d), want %r" % (
            got.stdout.decode(errors="replace")[:200], got.returncode, want)
    return None


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    build = os.path.abspath(args.pop(0))
    names = args or sorted(CASES)
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        runlib.have_tools("x86linux", tmp, build)
        for name in names:
            err = check(build, name, tmp)
            if err:
                failed += 1
                print("FAIL %s: %s" % (name, err))
            else:
                print("ok   %s" % name)
    print("%d of %d failed" % (failed, len(names)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
