"""Writes the run test common/cf_varcalls.c, which is kept as it is written:
    python3 tests/run/gen/varcalls.py > tests/run/common/cf_varcalls.c
The seed is fixed, so that the program only changes when this does; a
seed given as the argument writes another matrix of the same kind.

The program is a matrix of calls: functions with generated parameter lists
(chars, shorts, ints, longs, pointers, floats, doubles and structures of
several sizes and alignments), half of them variadic with arguments of the
same kinds after the named ones, each printing every value it receives and
returning one of several types; some hand their va_list to a function
of the other unit that reads the variable arguments.  It is built in two units: the functions
alternate between them, and each is called from the other unit, directly
or through a pointer, so that calls cross between the two compilers in
both directions."""
import random
import sys

random.seed(int(sys.argv[1]) if len(sys.argv) > 1 else 5150)

STRUCTS = [
    ("c1", [("char", "a")]),
    ("s2", [("short", "a")]),
    ("c3", [("char", "a"), ("char", "b"), ("char", "c")]),
    ("i1", [("int", "a")]),
    ("cs", [("char", "a"), ("short", "b"), ("char", "c")]),
    ("f2", [("float", "a"), ("float", "b")]),
    ("ii", [("int", "a"), ("int", "b")]),
    ("d1", [("double", "a")]),
    ("ic", [("int", "a"), ("char", "b"), ("short", "c"), ("int", "d")]),
    ("fd", [("float", "a"), ("double", "b")]),
    ("di", [("double", "a"), ("int", "b")]),
    ("i5", [("int", "a"), ("int", "b"), ("int", "c"), ("int", "d"),
            ("int", "e")]),
    ("c5", [("char", "a"), ("char", "b"), ("char", "c"), ("char", "d"),
            ("char", "e")]),
    ("sd", [("short", "a"), ("double", "b")]),
    ("cfc", [("char", "a"), ("float", "b"), ("char", "c")]),
]
# Unions: initialized, and so printed, by their first member.
UNIONS = [
    ("ud", [("double", "d"), ("int", "i")]),
    ("uc", [("char", "c"), ("long", "l")]),
]
SCALARS = ["char", "short", "int", "long", "ptr", "float", "double",
           "unsigned char", "unsigned short", "unsigned", "unsigned long"]
# Scalars come twice as often as structures.
KINDS = (SCALARS * 2 + ["struct " + n for n, _ in STRUCTS] +
         ["union " + n for n, _ in UNIONS])
# What a value of each kind is passed as among the variable arguments.
PROMOTED = {"char": "int", "short": "int", "float": "double",
            "unsigned char": "int", "unsigned short": "int"}
RETURNS = ["void", "int", "long", "double", "ptr", "float", "char",
           "unsigned short", "unsigned", "struct ii", "struct di",
           "struct c1", "struct s2", "struct i1", "struct c3", "struct f2",
           "struct c5", "union ud"]
FMT = {"char": "%d", "short": "%d", "int": "%d", "long": "%ld",
       "ptr": "%s", "float": "%g", "double": "%g", "unsigned char": "%d",
       "unsigned short": "%d", "unsigned": "%u", "unsigned long": "%lu"}

counter = [0]


def ctype(kind):
    return "const char *" if kind == "ptr" else kind


def isagg(kind):
    return kind.startswith(("struct", "union"))


def members(kind):
    """The members of an aggregate that are set and printed."""
    if kind.startswith("union"):
        return dict(UNIONS)[kind.split()[1]][:1]
    return dict(STRUCTS)[kind.split()[1]]


def literal(kind):
    """A constant of the kind, exact in every type and format."""
    counter[0] += 1
    n = counter[0]
    if kind == "char":
        return str(n % 120 - 60)
    if kind == "short":
        return str((n * 397) % 30000 - 15000)
    if kind == "int":
        return str((n * 1000003) % 2000000000 - 1000000000)
    if kind == "long":
        return "%dL" % ((n * 7654321) % 2000000000 - 1000000000)
    if kind == "ptr":
        return '"p%d"' % n
    if kind == "unsigned char":
        return str(n * 37 % 256)
    if kind == "unsigned short":
        return str(n * 4099 % 65536)
    if kind == "unsigned":
        return "%du" % (n * 2654435761 % 4294967296)
    if kind == "unsigned long":
        return "%dUL" % (n * 2246822519 % 4294967296)
    if kind == "float":
        return "%.4ff" % ((n % 64 - 32) / 16.0)
    if kind == "double":
        return "%.6f" % ((n % 512 - 256) / 64.0)
    return "{%s}" % ", ".join(literal(t) for t, _ in members(kind))


def show(kind, expr, label):
    """Statements that print a value of the kind."""
    if isagg(kind):
        return [s for t, m in members(kind)
                for s in show(t, "%s.%s" % (expr, m), "%s.%s" % (label, m))]
    cast = "(double)" if kind == "float" else ""
    return ['  printf("%s=%s\\n", %s%s);' % (label, FMT[kind], cast, expr)]


def signature(f, names=True):
    params = ["%s%s" % (ctype(k), " a%d" % i if names else "")
              for i, k in enumerate(f["named"])]
    if f["var"]:
        params.append("...")
    return "%s f%d(%s)" % (ctype(f["ret"]), f["id"], ", ".join(params))


def result(f):
    """The return statement: a value of the return kind made from the
    function's number."""
    r, i = f["ret"], f["id"]
    if r == "void":
        return []
    if r == "ptr":
        return ['  return "r%d";' % i]
    if isagg(r):
        ms = members(r)
        lines = ["  {", "    %s r;" % r]
        lines += ["    r.%s = %s;" % (m, literal(t)) for t, m in ms]
        return lines + ["    return r;", "  }"]
    return ["  return %s;" % literal(r)]


def handsoff(f):
    """Whether f hands its va_list to r<N>, in the other unit, to read."""
    return f["var"] and f["id"] % 4 == 3


def reads(f):
    """Declarations and statements that read and print f's variable
    arguments from ap."""
    decls = ["  %s v%d;" % (ctype(PROMOTED.get(k, k)), j)
             for j, k in enumerate(f["unnamed"])]
    body = []
    for j, k in enumerate(f["unnamed"]):
        p = PROMOTED.get(k, k)
        body.append("  v%d = va_arg(ap, %s);" % (j, ctype(p)))
        body += show(p, "v%d" % j, " v%d" % j)
    return decls, body


def reader(f):
    decls, body = reads(f)
    return ["void r%d(va_list ap)" % f["id"], "{"] + decls + body + ["}", ""]


def definition(f):
    out = [signature(f), "{"]
    decls, body = reads(f) if f["var"] else ([], [])
    if f["var"]:
        out.append("  va_list ap;")
        if not handsoff(f):
            out += decls
    out.append('  printf("f%d\\n");' % f["id"])
    for i, k in enumerate(f["named"]):
        out += show(k, "a%d" % i, " a%d" % i)
    if f["var"]:
        out.append("  va_start(ap, a%d);" % (len(f["named"]) - 1))
        out += ["  r%d(ap);" % f["id"]] if handsoff(f) else body
        out.append("  va_end(ap);")
    return out + result(f) + ["}", ""]


def caller(f):
    """g<N> calls f<N> with constants, through a pointer every third time
    (some others through one without a prototype), and prints what it
    returns."""
    i = f["id"]
    out = ["void g%d(void)" % i, "{"]
    args = []
    for j, k in enumerate(f["named"] + f["unnamed"]):
        if isagg(k):
            out.append("  %s s%d = %s;" % (k, j, literal(k)))
            args.append("s%d" % j)
        else:
            args.append(literal(k))
    fp = i % 3 == 0
    # A function whose parameters do not change under the default argument
    # promotions may be called through a pointer without a prototype.
    oldstyle = (i % 3 != 0 and not f["var"] and
                not any(k in PROMOTED for k in f["named"]))
    if fp:
        out.append("  %s = f%d;" % (signature(f, False).replace(
            "f%d(" % i, "(*fp)(", 1), i))
    elif oldstyle:
        out.append("  %s (*fp)() = f%d;" % (ctype(f["ret"]), i))
    name = "fp" if fp or oldstyle else "f%d" % i
    call = "%s(%s)" % (name, ", ".join(args))
    r = f["ret"]
    if r == "void":
        out.append("  %s;" % call)
    else:
        out.append("  {")
        out.append("    %s r = %s;" % (ctype(r), call))
        out += ["  " + s for s in show(r, "r", " ret")]
        out.append("  }")
    return out + ["}", ""]


def function(i):
    var = i % 2 == 1 or random.random() < 0.2
    named = [random.choice(KINDS) for _ in range(random.randint(1, 6))]
    # Floating kinds first and second, where some conventions use
    # floating registers, and more of them after a word or two.
    if i % 5 == 0:
        named[0] = random.choice(["float", "double"])
        if len(named) > 1:
            named[1] = random.choice(["float", "double"])
    # clang's mips callee of (float, double, w) with w an integer or a
    # pointer reads w from $7, where its callers (and ours) pass it in the
    # stacked word at 16: the oracle cannot serve that one.
    if named[:2] == ["float", "double"] and len(named) == 3 and not var:
        named.append("int")
    # Some fixed ones have parameters that no promotion changes, so that
    # they can be called without a prototype.
    if i % 6 == 4:
        named = [PROMOTED.get(k, k) for k in named]
    # va_start after a parameter that promotes is undefined.
    if var and named[-1] in PROMOTED:
        named[-1] = random.choice(["int", "long", "ptr", "double"])
    unnamed = ([random.choice(KINDS) for _ in range(random.randint(1, 6))]
               if var else [])
    return {"id": i, "named": named, "unnamed": unnamed, "var": var,
            "ret": random.choice(RETURNS)}


def main():
    funcs = [function(i) for i in range(40)]
    print("""/* Generated by tests/run/gen/varcalls.py from a fixed seed: functions
   with mixed parameter lists, half of them variadic, each printing every
   value it receives, named or read by va_arg, and what it returns.
Two units: f<N> is in unit N%2+1 and its caller g<N> in the other unit,
so that the two compilers call each other in both directions.
*/
#include <stdarg.h>
#include <stdio.h>
""")
    for n, ms in STRUCTS:
        print("struct %s { %s };" % (n, " ".join("%s %s;" % m for m in ms)))
    for n, ms in UNIONS:
        print("union %s { %s };" % (n, " ".join("%s %s;" % m for m in ms)))
    print()
    for f in funcs:
        print(signature(f) + ";")
        print("void g%d(void);" % f["id"])
        if handsoff(f):
            print("void r%d(va_list ap);" % f["id"])
    for unit in (1, 2):
        print("\n#if !defined(UNIT) || UNIT == %d" % unit)
        for f in funcs:
            if f["id"] % 2 + 1 == unit:
                print("\n".join(definition(f)))
            else:
                print("\n".join(caller(f)))
                if handsoff(f):
                    print("\n".join(reader(f)))
        if unit == 1:
            print("int main(void)\n{")
            for f in funcs:
                print("  g%d();" % f["id"])
            print("  return 0;\n}")
        print("#endif")


main()
