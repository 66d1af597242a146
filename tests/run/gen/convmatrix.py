"""Writes the run test common/cf_convmatrix.c, which is kept as it is written:
    python3 tests/run/gen/convmatrix.py > tests/run/common/cf_convmatrix.c
The seed is fixed, so that the program only changes when this does."""
# The conversion matrix: every arithmetic type to every other, at the
# edges of the source's range (only values the destination can hold when
# a floating value becomes an integer).
INTS = [("signed char", -128, 127), ("unsigned char", 0, 255),
        ("short", -32768, 32767), ("unsigned short", 0, 65535),
        ("int", "INT_MIN", "INT_MAX"), ("unsigned", 0, "UINT_MAX"),
        ("long", "LONG_MIN", "LONG_MAX"), ("unsigned long", 0, "ULONG_MAX")]
FLOATS = ["float", "double"]
ALL = [t for t, _, _ in INTS] + FLOATS
NAMES = {"signed char": "sc", "unsigned char": "uc", "short": "s",
         "unsigned short": "us", "int": "i", "unsigned": "u", "long": "l",
         "unsigned long": "ul", "float": "f", "double": "d"}
SIGNED = {"signed char", "short", "int", "long"}
def fmt(t):
    if t in ("float", "double"): return "%.9g", "(double)"
    if t in ("unsigned long",): return "%lu", ""
    if t == "long": return "%ld", ""
    if t in ("unsigned",): return "%u", ""
    return "%d", "(int)"
# source values per type, as C expressions of that type
SRC = {
  "signed char": ["-128", "-1", "0", "1", "127", "-100"],
  "unsigned char": ["0", "1", "127", "128", "255", "200"],
  "short": ["-32768", "-129", "-1", "128", "255", "32767"],
  "unsigned short": ["0", "255", "256", "32768", "65535", "40000"],
  "int": ["INT_MIN", "-65537", "-1", "65535", "16777217", "INT_MAX"],
  "unsigned": ["0u", "255u", "65536u", "16777217u", "0x80000000u", "UINT_MAX"],
  "long": ["LONG_MIN", "-2147483647L", "-1L", "16777217L", "2147483647L", "LONG_MAX"],
  "unsigned long": ["0ul", "4294967295ul", "16777217ul", "0x80000000ul", "ULONG_MAX - 1", "ULONG_MAX"],
  "float": ["-2.5f", "-0.75f", "0.0f", "0.999f", "127.9f", "16777216.0f", "255.5f", "-128.99f", "3.0e9f", "-2.0e9f", "65535.75f", "1e-40f"],
  "double": ["-2.5", "-0.75", "0.0", "0.999", "127.9", "255.99", "-128.99", "4294967295.5", "-2147483648.9", "65535.9", "2147483647.5", "16777217.0", "1e-310", "3.4e38"],
}
# the range of each integer type, as long double numbers for the filter
RANGE32 = {"signed char": (-128, 127), "unsigned char": (0, 255),
           "short": (-32768, 32767), "unsigned short": (0, 65535),
           "int": (-2**31, 2**31 - 1), "unsigned": (0, 2**32 - 1),
           "long": (-2**31, 2**31 - 1), "unsigned long": (0, 2**32 - 1)}
def fval(e):
    return float(e.rstrip("f"))
print("""/* Conversions between every pair of arithmetic types, at run time
   (through volatile objects) and in constant expressions, from the
   edges of each source type's range: integers cut or sign- or
   zero-extended, integers to floating (rounded), floating values
   truncated toward zero into every integer type that can hold them, and
   floating values narrowed and widened (tiny values to zero or
   subnormals, large ones kept).  Generated from a table; the program is
   its own. */
#include <limits.h>
#include <stdio.h>
""")
body = []
for src in ALL:
    n = NAMES[src]
    body.append("  {")
    body.append("    static const %s vals[] = {%s};" % (src, ", ".join(SRC[src])))
    body.append("    volatile %s v;" % src)
    body.append("    volatile float vf;")
    body.append("    unsigned k;")
    body.append("    for (k = 0; k < sizeof vals / sizeof vals[0]; k++) {")
    body.append("      v = vals[k];")
    body.append('      printf("%s:");' % n)
    for dst in ALL:
        if dst == src: continue
        f, cast = fmt(dst)
        if src in FLOATS and dst not in FLOATS:
            # only values the destination holds on every target (32-bit
            # ranges, which long on alpha exceeds)
            lo, hi = RANGE32[dst]
            okvals = [i for i, e in enumerate(SRC[src]) if lo - 1 < fval(e) < hi + 1]
            cond = " || ".join("k == %d" % i for i in okvals)
            body.append("      if (%s)" % (cond or "0"))
            body.append('        printf(" %s", %s(%s)v);' % (f, cast, dst))
        elif src == "double" and dst == "float":
            body.append('      if (vals[k] < 3.4e38 && vals[k] > -3.4e38)')
            body.append('        printf(" %s", %s(%s)v);' % (f, cast, dst))
        elif dst == "float":
            # through a float object: gcc's x87 code keeps a cast's
            # excess precision until the value is stored
            body.append('      vf = (float)v;')
            body.append('      printf(" %s", (double)vf);' % f)
        else:
            body.append('      printf(" %s", %s(%s)v);' % (f, cast, dst))
    body.append('      printf("\\n");')
    body.append("    }")
    body.append("  }")
# constant expressions: each source value's conversions folded
consts = []
for src in ALL:
    for i, e in enumerate(SRC[src]):
        for dst in ALL:
            if dst == src: continue
            if src in FLOATS and dst not in FLOATS:
                lo, hi = RANGE32[dst]
                if not (lo - 1 < fval(e) < hi + 1): continue
            f, cast = fmt(dst)
            consts.append('  printf(" %s", %s(%s)(%s)(%s));' % (f, cast, dst, src, e))
        consts.append('  printf("\\n");')
print("static void folded(void)\n{\n" + "\n".join(consts) + "\n}\n")
print("int main(void)\n{\n" + "\n".join(body) + "\n  folded();\n  return 0;\n}")
