"""Generated inputs for bench/compile that scale with N (plain C89, no
preprocessor lines), each a function of N returning the program text."""


def functions(n):
    return "".join("int f%d(int a) { return a * %d + 1; }\n" % (i, i)
                   for i in range(n))


def statements(n):
    return "int f(void) {\n  int a = 0;\n" + "  a++;\n" * n + \
        "  return a;\n}\n"


def globals_(n):
    return "".join("int g%d = %d;\n" % (i, i) for i in range(n))


def initializer(n):
    body = "".join("%d,%s" % (i % 128, "\n" if i % 16 == 15 else "")
                   for i in range(n))
    return "char a[] = {\n%s};\n" % body


def nested(n):
    opens = "".join("{ int b%d = a;\n" % i for i in range(n))
    return "int f(int a) {\n" + opens + "a++;\n" + "}\n" * n + \
        "return a;\n}\n"


def ifs(n):
    return "int a = 1, b;\nint f(void) {\n" + "if (a)\n" * n + \
        "b = 4;\nreturn b;\n}\n"


def unary(n):
    return "int a = 2;\nint f(void) {\nreturn\n" + "-~\n" * n + "a;\n}\n"


def commas(n):
    return "int a;\nint f(void) {\nreturn (\n" + "a++,\n" * n + "a);\n}\n"


def members(n):
    return "struct s {\n" + "".join("int m%d;\n" % i for i in range(n)) + \
        "} v;\nint f(void) { return v.m0 + v.m%d; }\n" % (n - 1)


def tags(n):
    return "".join("struct t%d { int a; } v%d;\n" % (i, i) for i in range(n))


def gotos(n):
    return "int f(void) {\nint k = 0;\n" + "".join(
        "goto l%d; l%d: k++;\n" % (i, i) for i in range(n)) + \
        "return k;\n}\n"


def cases(n):
    return "int f(int x) {\nint r = 0;\nswitch (x) {\n" + "".join(
        "case %d: r = %d; break;\n" % (3 * i, i) for i in range(n)) + \
        "}\nreturn r;\n}\n"


SCALING = [("functions", functions), ("statements", statements),
           ("globals", globals_), ("initializer", initializer),
           ("nested", nested), ("ifs", ifs), ("unary", unary),
           ("commas", commas), ("members", members), ("tags", tags),
           ("gotos", gotos), ("cases", cases)]
