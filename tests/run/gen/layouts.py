"""Writes the run test common/cf_layouts.c, which is kept as it is written:
    python3 tests/run/gen/layouts.py > tests/run/common/cf_layouts.c
The seed is fixed, so that the program only changes when this does."""
import random
random.seed(7)
SCAL = ["char", "unsigned char", "short", "unsigned short", "int", "unsigned",
        "long", "float", "double", "char *"]
BF = ["int", "unsigned", "signed int", "unsigned int"]
structs = []
for n in range(30):
    members = []
    for k in range(random.randint(1, 9)):
        r = random.random()
        if r < 0.45:
            w = random.choice([0, 1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 24, 31, 32])
            if w == 0 and (not members or members[-1][0] == "bf0"):
                w = 3
            if w == 0:
                members.append(("bf0", random.choice(BF), None, 0))
            else:
                members.append(("bf", random.choice(BF), "b%d" % k, w))
        elif r < 0.55:
            members.append(("arr", random.choice(["char", "short", "int"]), "a%d" % k, random.randint(1, 5)))
        elif r < 0.62 and structs:
            members.append(("sub", "struct s%d" % random.randrange(len(structs)), "n%d" % k, None))
        else:
            members.append(("sc", random.choice(SCAL), "m%d" % k, None))
    if all(m[0] == "bf0" for m in members):
        members.append(("sc", "int", "last", None))
    structs.append((random.random() < 0.2, members))
out = ["""/* Structure and union layouts as each target's C compiler makes them:
   members of every scalar type, arrays, nested structures and bit fields
   of int, signed and unsigned of widths 1 to 32 (and unnamed ones of
   width 0), their sizes and offsets, and the bytes that assigned values
   occupy (a bit field's place in its unit).  Generated from a fixed
   seed; the program is its own. */
#include <stdio.h>
#include <string.h>
"""]
for i, (isunion, members) in enumerate(structs):
    kw = "union" if isunion else "struct"
    out.append("%s s%d {" % (kw, i))
    for kind, t, name, w in members:
        if kind == "bf0": out.append("  %s : 0;" % t)
        elif kind == "bf": out.append("  %s %s : %d;" % (t, name, w))
        elif kind == "arr": out.append("  %s %s[%d];" % (t, name, w))
        else: out.append("  %s %s;" % (t, name))
    out.append("};")
    # "struct s%d" refers to earlier ones; unions also named s%d
for i, (isunion, members) in enumerate(structs):
    kw = "union" if isunion else "struct"
    out = [l.replace("struct s%d " % i, "%s s%d " % (kw, i)) if False else l for l in out]
# fix references to unions
text = "\n".join(out)
for i, (isunion, members) in enumerate(structs):
    if isunion:
        text = text.replace("struct s%d " % i, "union s%d " % i).replace("struct s%d {" % i, "union s%d {" % i)
out = [text]
out.append("""
static void dump(const void *p, unsigned n)
{
  const unsigned char *b = (const unsigned char *)p;
  unsigned k;
  for (k = 0; k < n; k++)
    printf("%02x", b[k]);
  printf("\\n");
}
""")
main = ["int main(void)", "{"]
for i, (isunion, members) in enumerate(structs):
    kw = "union" if isunion else "struct"
    main.append("  {")
    main.append("    %s s%d v;" % (kw, i))
    main.append("    memset(&v, 0, sizeof v);")
    main.append('    printf("s%d %%d", (int)sizeof v);' % i)
    for kind, t, name, w in members:
        if kind in ("sc", "arr", "sub"):
            main.append('    printf(" %%d", (int)((char *)&v.%s - (char *)&v));' % name)
    main.append('    printf("\\n");')
    val = 0x5a
    for kind, t, name, w in members:
        val = (val * 37 + 11) & 0xffffffff
        if kind == "bf":
            if "unsigned" in t:
                v = val & ((1 << w) - 1)
                main.append("    v.%s = %du;" % (name, v))
            else:
                v = val & ((1 << (w - 1)) - 1) if w > 1 else 0
                main.append("    v.%s = %d;" % (name, v))
        elif kind == "sc":
            if t in ("float", "double"):
                main.append("    v.%s = %d.5;" % (name, val % 1000))
            elif t == "char *":
                main.append("    v.%s = 0;" % name)
            else:
                main.append("    v.%s = %d;" % (name, val % 100))
        elif kind == "arr":
            main.append("    v.%s[%d] = %d;" % (name, w - 1, val % 100))
    if not isunion:
        main.append("    dump(&v, sizeof v);")
    for kind, t, name, w in members:
        if kind == "bf":
            main.append('    printf(" %%ld", (long)v.%s);' % name)
    main.append('    printf("\\n");')
    main.append("  }")
main.append("  return 0;")
main.append("}")
out.append("\n".join(main))
print("\n".join(out))
