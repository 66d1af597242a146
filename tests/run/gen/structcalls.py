"""Writes the run test common/cf_structcalls.c, which is kept as it is written:
    python3 tests/run/gen/structcalls.py > tests/run/common/cf_structcalls.c
The seed is fixed, so that the program only changes when this does."""
import random
random.seed(4242)
MEMB = ["char", "unsigned char", "short", "int", "long", "float", "double",
        "char[3]", "short[2]", "float[2]"]
structs = []
for n in range(16):
    ms = [random.choice(MEMB) for _ in range(random.randint(1, 5))]
    structs.append(ms)
SCAL = ["int", "char", "short", "double", "float", "long"]
def decl(t, name):
    if "[" in t:
        base, cnt = t[:-1].split("[")
        return "%s %s[%s]" % (base, name, cnt)
    return "%s %s" % (t, name)
out = ["""/* Structures of generated layouts (chars, shorts, ints, longs, floats,
   doubles and small arrays of them, one to five members) passed by value
   among scalars and returned by value: directly, through function
   pointers, and read back by va_arg; each callee folds what it gets into
   a number that it prints and returns inside a structure of another
   layout.  Generated from a fixed seed; the program is its own. */
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
"""]
for i, ms in enumerate(structs):
    out.append("struct s%d { %s };" % (i, " ".join(decl(t, "m%d" % k) + ";" for k, t in enumerate(ms))))
# a member's value from the int s: within the range of every type
def val(t, k, j):
    if t in ("float", "double"):
        return "(s * 0.5 + %d)" % (k * 10 + j)
    return "(s * %d %% 100 - %d)" % (k + 2, k + j)
# fill and fold helpers per struct
for i, ms in enumerate(structs):
    fill = ["static struct s%d mk%d(double v)" % (i, i), "{", "  struct s%d r;" % i,
            "  int s = (int)fmod(v, 1000.0);"]
    fold = ["static double fold%d(struct s%d x)" % (i, i), "{", "  double h = 0;"]
    for k, t in enumerate(ms):
        if "[" in t:
            base, cnt = t[:-1].split("[")
            for j in range(int(cnt)):
                fill.append("  r.m%d[%d] = (%s)%s;" % (k, j, base, val(base, k, j)))
                fold.append("  h = h * 3 + x.m%d[%d];" % (k, j))
        else:
            fill.append("  r.m%d = (%s)%s;" % (k, t, val(t, k, 0)))
            fold.append("  h = h * 3 + x.m%d;" % k)
    fill += ["  return r;", "}"]
    fold += ["  return h;", "}"]
    out += fill + fold
funcs = []
for n in range(30):
    ret = random.randrange(len(structs))
    kind = random.choice(["plain", "plain", "vararg"])
    params = []
    for k in range(random.randint(1, 6)):
        if random.random() < 0.5:
            params.append(("s", random.randrange(len(structs))))
        else:
            params.append(("c", random.choice(SCAL)))
    var = []
    if kind == "vararg":
        var = [random.randrange(len(structs)) for _ in range(random.randint(1, 4))]
        if params[-1][0] == "s":
            params.append(("c", "int"))
    ps = []
    body = ["  double h = 0;"]
    for k, (w, t) in enumerate(params):
        if w == "s":
            ps.append("struct s%d p%d" % (t, k))
            body.append("  h = h * 5 + fold%d(p%d);" % (t, k))
        else:
            ps.append("%s p%d" % (t, k))
            body.append("  h = h * 5 + p%d;" % k)
    if kind == "vararg":
        body.insert(0, "  va_list ap;")
        body.append("  va_start(ap, p%d);" % (len(params) - 1))
        for t in var:
            body.append("  h = h * 5 + fold%d(va_arg(ap, struct s%d));" % (t, t))
        body.append("  va_end(ap);")
    body.append('  printf("f%d %%.10g\\n", h);' % n)
    body.append("  return mk%d(h / 1000);" % ret)
    out.append("static struct s%d f%d(%s%s)\n{\n%s\n}" % (ret, n, ", ".join(ps), ", ..." if kind == "vararg" else "", "\n".join(body)))
    def arg(w, t, k):
        if w == "s": return "mk%d(%d.5)" % (t, (n * 7 + k * 3) % 50)
        if t in ("double", "float"): return "%d.25" % ((n + k) % 90)
        return "%d" % ((n * 13 + k * 5) % 100)
    args = [arg(w, t, k) for k, (w, t) in enumerate(params)] + [arg("s", t, 10 + j) for j, t in enumerate(var)]
    funcs.append((n, ret, kind, ps, args))
main = ["int main(void)", "{", "  double t = 0;"]
for n, ret, kind, ps, args in funcs:
    if kind == "plain" and n % 2 == 0:
        main.append("  {")
        main.append("    struct s%d (*fp)(%s) = f%d;" % (ret, ", ".join(p.rsplit(" ", 1)[0] for p in ps), n))
        main.append("    t += fold%d((*fp)(%s));" % (ret, ", ".join(args)))
        main.append("  }")
    else:
        main.append("  t += fold%d(f%d(%s));" % (ret, n, ", ".join(args)))
main.append('  printf("%.10g\\n", t);')
main += ["  return 0;", "}"]
out.append("\n".join(main))
print("\n".join(out))
