"""Writes the run test common/cf_switchgen.c, which is kept as it is written:
    python3 tests/run/gen/switchgen.py > tests/run/common/cf_switchgen.c
The seed is fixed, so that the program only changes when this does."""
import random
random.seed(99)
SEL = [("signed char", -128, 127), ("unsigned char", 0, 255),
       ("short", -32768, 32767), ("unsigned short", 0, 65535),
       ("int", -2**31, 2**31 - 1), ("unsigned", 0, 2**32 - 1),
       ("long", -2**31, 2**31 - 1), ("unsigned long", 0, 2**32 - 1)]
def lit(t, v):
    if t in ("unsigned", "unsigned long"): return "%du" % v
    if v == -2**31: return "(-2147483647 - 1)"
    return "%d" % v
out = ["""/* switch statements of every selector type whose case sets mix dense
   runs (jump tables), holes, outliers far away, negative values and the
   ends of the selector's range, with and without default and with
   fallthrough, each tried on every case value, its neighbours and
   others.  Generated from a fixed seed; the program is its own. */
#include <stdio.h>
"""]
tests = []
for n in range(24):
    t, lo, hi = random.choice(SEL)
    vals = set()
    for _ in range(random.randint(1, 3)):
        start = random.randint(lo, max(lo, hi - 40))
        for k in range(random.randint(2, 30)):
            if random.random() < 0.8:
                vals.add(start + k)
    for _ in range(random.randint(0, 6)):
        vals.add(random.choice([lo, hi, 0, -1 if lo < 0 else 1, random.randint(lo, hi)]))
    vals = sorted(v for v in vals if lo <= v <= hi)
    order = vals[:]
    random.shuffle(order)
    body = ["static int sw%d(%s x)" % (n, t), "{", "  int r = 0;", "  switch (x) {"]
    hasdef = random.random() < 0.6
    defpos = random.randint(0, len(order))
    for i, v in enumerate(order):
        if hasdef and i == defpos:
            body.append("  default: r += 7;")
        body.append("  case %s: r += %d;%s" % (lit(t, v), i + 1,
                    "" if random.random() < 0.3 else " break;"))
    if hasdef and defpos == len(order):
        body.append("  default: r += 7;")
    body += ["  }", "  return r;", "}", ""]
    out.append("\n".join(body))
    probes = set()
    for v in vals:
        for d in (-1, 0, 1):
            if lo <= v + d <= hi: probes.add(v + d)
    probes |= {lo, hi, 0 if lo <= 0 else lo}
    for _ in range(5): probes.add(random.randint(lo, hi))
    probes = sorted(probes)
    tests.append((n, t, [lit(t, p) for p in probes]))
main = ["int main(void)", "{", "  unsigned k;", "  unsigned long h;"]
for n, t, probes in tests:
    main.append("  {")
    main.append("    static const %s probes[] = {%s};" % (t, ", ".join(probes)))
    main.append("    h = 0;")
    main.append("    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)")
    main.append("      h = (h * 31 + (unsigned long)sw%d(probes[k])) %% 1000000007ul;" % n)
    main.append('    printf("sw%d %%lu %%d %%d\\n", h, sw%d(probes[0]), sw%d(probes[k - 1]));' % (n, n, n))
    main.append("  }")
main += ["  return 0;", "}"]
out.append("\n".join(main))
print("\n".join(out))
