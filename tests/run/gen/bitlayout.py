"""Writes the run test common/cf_bitlayout.c, which is kept as it is written:
    python3 tests/run/gen/bitlayout.py > tests/run/common/cf_bitlayout.c
The seed is fixed, so that the program only changes when this does.

Structures and unions of random shapes: char, short, int, long and double
members beside int and unsigned bit fields of widths 0 to 32, named and
unnamed, and nested structures.  For each shape the program prints the
size and the offset of every ordinary member, the bytes and the values of
a statically initialized object, and the values and bytes of an object
whose members are stored one by one (each store must leave the members
that share its unit's bytes as they were), then stored again in the
opposite order."""
import random
import sys

random.seed(61)
SCALARS = ["char", "short", "int", "long", "double", "unsigned char",
           "unsigned short"]
BITTYPES = ["int", "unsigned", "signed int", "unsigned int"]
COUNT = 48


def member(k, shapes):
    """One member: (kind, type, name, width); kind is "sc", "bf", "pad"
    (an unnamed bit field) or "sub" (a nested structure)."""
    r = random.random()
    if r < 0.5:
        w = random.choice([1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 20, 24,
                           25, 30, 31, 32])
        return ("bf", random.choice(BITTYPES), "b%d" % k, w)
    if r < 0.6:
        return ("pad", random.choice(BITTYPES), None,
                random.choice([0, 0, 1, 3, 7, 13, 24]))
    if r < 0.67 and shapes:
        return ("sub", random.randrange(len(shapes)), "n%d" % k, None)
    return ("sc", random.choice(SCALARS), "m%d" % k, None)


def shape(shapes):
    members = [member(k, shapes) for k in range(random.randint(1, 9))]
    if not any(m[2] for m in members):
        members.append(("sc", "int", "last", None))
    return (random.random() < 0.2, members)


shapes = []
for _ in range(COUNT):
    shapes.append(shape(shapes))


def tag(i):
    return ("union s%d" if shapes[i][0] else "struct s%d") % i


def memberleaves(m, path):
    """The named scalar and bit-field members that member m is or holds:
    (access path, kind, type, width)."""
    kind, t, name, w = m
    if kind == "sub":
        return leaves(t, path + name + ".")
    return [(path + name, kind, t, w)] if name else []


def leaves(i, path):
    """The named scalar and bit-field members of shape i, nested ones
    included."""
    return [l for m in shapes[i][1] for l in memberleaves(m, path)]


def value(kind, t, w, seed):
    """A value of the member's type, as C text and as what it prints."""
    rnd = random.Random(seed)
    if kind == "bf":
        if "unsigned" in t:
            v = rnd.randrange(1 << w)
            return "%du" % v, v
        v = rnd.randrange(-(1 << (w - 1)) + 1, 1 << (w - 1)) if w > 1 else -1
        return "%d" % v, v
    if t in ("char", "unsigned char"):
        v = rnd.randrange(1, 100)
    elif t == "double":
        v = rnd.randrange(-1000, 1000)
        return "%d.0" % v, v
    else:
        v = rnd.randrange(-30000, 30000) if "unsigned" not in t else \
            rnd.randrange(60000)
    return "%d" % v, v


def initializer(i, seed):
    """A brace initializer of shape i (a union's is its first named
    member's) from the seed."""
    isunion, members = shapes[i]
    parts = []
    for k, (kind, t, name, w) in enumerate(members):
        if not name:
            continue
        if kind == "sub":
            parts.append(initializer(t, seed * 7 + k))
        else:
            parts.append(value(kind, t, w, seed * 31 + k)[0])
        if isunion:
            break
    return "{" + ", ".join(parts) + "}"


def show(path, kind, t):
    if kind == "bf" and "unsigned" in t:
        return "  showu(%s);" % path
    return "  showi((int)%s);" % path


out = ["""/* Structures and unions of random shapes: char, short, int, long and
   double members beside int and unsigned bit fields of widths 0 to 32,
   named and unnamed, and nested structures.  For each the program prints
   the size and the offsets of the ordinary members, the bytes and values
   of a statically initialized object, and the values and bytes of an
   object whose members are stored one by one (a store leaves the members
   sharing its unit's bytes as they were), then in the opposite order.
   Generated from a fixed seed; the program is its own. */
#include "print.h"

static void showi(int i) {
  putchar(' ');
  printi(i);
}

static void showu(unsigned u) {
  putchar(' ');
  printu(u);
}

static void dump(const void *p, int n) {
  const unsigned char *b = (const unsigned char *)p;
  int k;
  putchar(' ');
  for (k = 0; k < n; k++) {
    putchar("0123456789abcdef"[b[k] >> 4]);
    putchar("0123456789abcdef"[b[k] & 15]);
  }
}
"""]
for i, (isunion, members) in enumerate(shapes):
    out.append(tag(i) + " {")
    for kind, t, name, w in members:
        if kind == "pad":
            out.append("  %s : %d;" % (t, w))
        elif kind == "bf":
            out.append("  %s %s : %d;" % (t, name, w))
        elif kind == "sub":
            out.append("  %s %s;" % (tag(t), name))
        else:
            out.append("  %s %s;" % (t, name))
    out.append("};")
    out.append("static %s init%d = %s;" % (tag(i), i, initializer(i, i + 1)))
    out.append("static %s zero%d;" % (tag(i), i))
    out.append("")
    out.append("static void test%d(void) {" % i)
    out.append("  %s v;" % tag(i))
    out.append('  prints("s%d");' % i)
    out.append("  showi((int)sizeof v);")
    for kind, t, name, w in members:
        if kind in ("sc", "sub"):
            out.append("  showi((int)((char *)&v.%s - (char *)&v));" % name)
    out.append("  putchar('\\n');")
    # The static object: its bytes, then its values.
    out.append("  dump(&init%d, (int)sizeof init%d);" % (i, i))
    if isunion:
        # Only the first named member (and what it holds) was initialized.
        first = next(m for m in members if m[2])
        initialized = memberleaves(first, "init%d." % i)
    else:
        initialized = leaves(i, "init%d." % i)
    for path, kind, t, w in initialized:
        out.append(show(path, kind, t))
    out.append("  putchar('\\n');")
    # Stores one by one from a zero copy, each read back at once; in a
    # structure every member is read again after all the stores.
    out.append("  v = zero%d;" % i)
    ls = leaves(i, "v.")
    for n, (path, kind, t, w) in enumerate(ls):
        out.append("  %s = %s;" % (path, value(kind, t, w, 1000 * i + n)[0]))
        out.append(show(path, kind, t))
    if not isunion:
        for path, kind, t, w in ls:
            out.append(show(path, kind, t))
    out.append("  dump(&v, (int)sizeof v);")
    out.append("  putchar('\\n');")
    for n, (path, kind, t, w) in enumerate(reversed(ls)):
        out.append("  %s = %s;" % (path, value(kind, t, w, 5000 * i + n)[0]))
    if not isunion:
        for path, kind, t, w in ls:
            out.append(show(path, kind, t))
    out.append("  dump(&v, (int)sizeof v);")
    out.append("  putchar('\\n');")
    out.append("}")
    out.append("")
out.append("int main(void) {")
for i in range(len(shapes)):
    out.append("  test%d();" % i)
out.append("  return 0;")
out.append("}")
sys.stdout.write("\n".join(out) + "\n")
