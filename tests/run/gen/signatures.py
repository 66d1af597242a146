"""Writes the run test common/cf_signatures.c, which is kept as it is written:
    python3 tests/run/gen/signatures.py > tests/run/common/cf_signatures.c
The seed is fixed, so that the program only changes when this does."""
import random
random.seed(20261222)
TYPES = ["char", "short", "int", "long", "unsigned char", "unsigned short",
         "unsigned", "float", "double", "struct c3", "struct sd", "struct i4",
         "char *"]
# promoted type read by va_arg
PROMO = {"char": "int", "short": "int", "unsigned char": "int",
         "unsigned short": "int", "float": "double"}
def val(t, k):
    r = random.Random(k)
    if t == "char": return "(char)%d" % r.randint(-100, 100)
    if t == "short": return "(short)%d" % r.randint(-30000, 30000)
    if t == "int": return "%d" % r.randint(-2000000000, 2000000000)
    if t == "long": return "%dL" % r.randint(-2000000000, 2000000000)
    if t == "unsigned char": return "(unsigned char)%d" % r.randint(0, 255)
    if t == "unsigned short": return "(unsigned short)%d" % r.randint(0, 65535)
    if t == "unsigned": return "%du" % r.randint(0, 4294967295)
    if t == "float": return "%d.%02df" % (r.randint(-999, 999), r.randint(0, 99))
    if t == "double": return "%d.%03d" % (r.randint(-99999, 99999), r.randint(0, 999))
    if t == "struct c3": return "mkc3(%d)" % r.randint(0, 100)
    if t == "struct sd": return "mksd(%d)" % r.randint(0, 100)
    if t == "struct i4": return "mki4(%d)" % r.randint(0, 100)
    if t == "char *": return '"%s"' % "".join(r.choice("abcdefgh") for _ in range(r.randint(0, 5)))
def fold(t, e):
    if t.startswith("struct"): return "fold_%s(%s)" % (t.split()[1], e)
    if t == "char *": return "folds(%s)" % e
    if t in ("float", "double"): return "foldd(%s)" % e
    if t in ("unsigned", ): return "(double)(%s)" % e
    return "(double)(%s)" % e
out = []
calls = []
for n in range(36):
    kind = ["proto", "vararg", "kr"][n % 3]
    nfix = random.randint(1, 4) if kind == "vararg" else random.randint(1, 10)
    fixed = [random.choice(TYPES) for _ in range(nfix)]
    while kind == "vararg" and fixed[-1].startswith("struct"):
        fixed[-1] = random.choice(TYPES)
    var = [random.choice(TYPES) for _ in range(random.randint(1, 8))] if kind == "vararg" else []
    name = "f%d" % n
    params = ["p%d" % i for i in range(nfix)]
    body = ["  double h = 0;"]
    for i, t in enumerate(fixed):
        body.append("  h = h * 3 + %s;" % fold(t, params[i]))
    if kind == "vararg":
        body.insert(0, "  va_list ap;")
        body.append("  va_start(ap, %s);" % params[-1])
        for t in var:
            body.append("  h = h * 3 + %s;" % fold(t, "(%s)va_arg(ap, %s)" % (t, PROMO.get(t, t)) if not t.startswith("struct") and t != "char *" else "va_arg(ap, %s)" % t))
        body.append("  va_end(ap);")
    body.append('  printf("%s %%.15g\\n", h);' % name)
    body.append("  return h;")
    if kind == "kr":
        head = "double %s(%s)\n%s\n" % (name, ", ".join(params), "\n".join("%s %s;" % (t, p) for t, p in zip(fixed, params)))
    else:
        ps = ", ".join("%s %s" % (t, p) for t, p in zip(fixed, params))
        head = "double %s(%s%s)\n" % (name, ps, ", ..." if kind == "vararg" else "")
    out.append(head + "{\n" + "\n".join(body) + "\n}\n")
    args = [val(t, n * 100 + i) for i, t in enumerate(fixed + var)]
    if kind == "kr":
        out.insert(0, "double %s();\n" % name)
    calls.append("  t += %s(%s);" % (name, ", ".join(args)))
print("""/* Calls of many signatures, each argument a different type (narrow
   integers, float, double, small structures, pointers), in prototyped,
   variadic (the variable part read back by va_arg in its promoted
   type) and old-style functions called without prototypes (promoted by
   default); each callee folds its arguments into one number, which it
   prints.  Generated once from a fixed seed; the program is its own. */
#include <stdarg.h>
#include <stdio.h>

struct c3 { char a, b, c; };
struct sd { short s; double d; };
struct i4 { int v[4]; };
static struct c3 mkc3(int k) { struct c3 r; r.a = (char)k; r.b = (char)(k * 3); r.c = (char)-k; return r; }
static struct sd mksd(int k) { struct sd r; r.s = (short)(k * 300); r.d = k / 8.0; return r; }
static struct i4 mki4(int k) { struct i4 r; int i; for (i = 0; i < 4; i++) r.v[i] = k * (i + 1) - 7; return r; }
static double fold_c3(struct c3 x) { return x.a * 7 + x.b * 3 + x.c; }
static double fold_sd(struct sd x) { return x.s + x.d; }
static double fold_i4(struct i4 x) { return x.v[0] - x.v[1] + x.v[2] * 2 - x.v[3]; }
static double folds(const char *s) { double h = 0; while (*s) h = h * 2 + *s++; return h; }
/* a double kept to a few digits, so that the sums stay exact */
static double foldd(double d) { return d; }
""")
protos = [o for o in out if o.startswith("double f") and o.endswith(";\n")]
bodies = [o for o in out if o not in protos]
print("".join(protos))
print("\n".join(bodies))
print("int main(void)\n{\n  double t = 0;\n" + "\n".join(calls) + '\n  printf("%.15g\\n", t);\n  return 0;\n}')
