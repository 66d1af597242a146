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


SCALING = [("functions", functions), ("statements", statements),
           ("globals", globals_), ("initializer", initializer),
           ("nested", nested)]
