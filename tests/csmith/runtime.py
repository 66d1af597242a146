#!/usr/bin/env python3
"""Writes csmith.h: the runtime that csmith's generated programs include.

This is the project's own runtime, in plain C89 and 32-bit arithmetic
only (this compiler's long long is 4 bytes): the exact-width typedefs,
the CRC-32 checksum (over each value's low 32 bits, so gcc and this
compiler agree), and the safe-math wrappers for int8/16/32 and
uint8/16/32.  Each wrapper returns its first operand where the plain
operation would be undefined (signed overflow, division by zero, an
out-of-range shift), so the generated programs have one meaning.

usage: runtime.py OUT.h
"""
import sys

PREAMBLE = r"""/* csmith runtime for 32-bit C89 compilers; written by runtime.py */
#ifndef CSMITH_RUNTIME_H
#define CSMITH_RUNTIME_H
/* printf declared here: no header, so every target's C library serves */
int printf(const char *, ...);

typedef signed char int8_t;
typedef short int16_t;
typedef int int32_t;
typedef unsigned char uint8_t;
typedef unsigned short uint16_t;
typedef unsigned int uint32_t;

#define INT8_MIN (-128)
#define INT8_MAX 127
#define INT16_MIN (-32767-1)
#define INT16_MAX 32767
#define INT32_MIN (-2147483647-1)
#define INT32_MAX 2147483647
#define UINT8_MAX 255
#define UINT16_MAX 65535
#define UINT32_MAX 4294967295U

static uint32_t crc32_tab[256];
static uint32_t crc32_context = 0xFFFFFFFFUL;

static void platform_main_begin(void)
{
}

static void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;

    for (i = 0; i < 256; i++) {
        crc = (uint32_t)i;
        for (j = 8; j > 0; j--)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320UL : crc >> 1;
        crc32_tab[i] = crc;
    }
}

static void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^
                    crc32_tab[(crc32_context ^ b) & 0xFF];
}

static void transparent_crc(uint32_t val, char *vname, int flag)
{
    int i;

    for (i = 0; i < 4; i++)
        crc32_byte((uint8_t)((val >> (8 * i)) & 0xFF));
    if (flag)
        printf("...checksum after hashing %s : %lX\n", vname,
               (unsigned long)(crc32_context ^ 0xFFFFFFFFUL));
}

/* The option set with floats hashes their bytes as they lie in memory. */
static void transparent_crc_bytes(void *ptr, int nbytes, char *vname, int flag)
{
    int i;

    for (i = 0; i < nbytes; i++)
        crc32_byte(((uint8_t *)ptr)[i]);
    if (flag)
        printf("...checksum after hashing %s : %lX\n", vname,
               (unsigned long)(crc32_context ^ 0xFFFFFFFFUL));
}

static void platform_main_end(uint32_t crc, int flag)
{
    (void)flag;
    printf("checksum = %lX\n", (unsigned long)crc);
}
"""

# (name, min, max) of the signed types; the unsigned types' max.
SIGNED = [("int8_t", "INT8_MIN", "INT8_MAX"),
          ("int16_t", "INT16_MIN", "INT16_MAX"),
          ("int32_t", "INT32_MIN", "INT32_MAX")]
UNSIGNED = [("uint8_t", "UINT8_MAX"), ("uint16_t", "UINT16_MAX"),
            ("uint32_t", "UINT32_MAX")]


def func(ret, name, params, body):
    return "static %s %s(%s)\n{\n    return %s;\n}\n" % (
        ret, name, params, body)


def signed_funcs(t, lo, hi):
    p = "safe_%%s_func_%s_s" % t
    two = "%s si1, %s si2" % (t, t)
    out = [
        func(t, p % "unary_minus", "%s si" % t,
             "(%s)((si == %s) ? si : -si)" % (t, lo)),
        func(t, (p % "add") + "_s", two,
             "(%s)(((si1 > 0 && si2 > 0 && si1 > %s - si2) ||"
             " (si1 < 0 && si2 < 0 && si1 < %s - si2)) ? si1 : si1 + si2)"
             % (t, hi, lo)),
        func(t, (p % "sub") + "_s", two,
             "(%s)(((si2 < 0 && si1 > %s + si2) ||"
             " (si2 > 0 && si1 < %s + si2)) ? si1 : si1 - si2)"
             % (t, hi, lo)),
        func(t, (p % "mul") + "_s", two,
             "(%s)(((si1 > 0 && si2 > 0 && si1 > %s / si2) ||"
             " (si1 > 0 && si2 <= 0 && si2 < %s / si1) ||"
             " (si1 <= 0 && si2 > 0 && si1 < %s / si2) ||"
             " (si1 < 0 && si2 < 0 && si2 < %s / si1)) ? si1 : si1 * si2)"
             % (t, hi, lo, lo, hi)),
    ]
    for op, c in (("div", "/"), ("mod", "%")):
        out.append(func(t, (p % op) + "_s", two,
                        "(%s)((si2 == 0 || (si1 == %s && si2 == -1)) ?"
                        " si1 : si1 %s si2)" % (t, lo, c)))
    for kind, rt in (("s", "int"), ("u", "unsigned int")):
        neg = "right < 0 || " if kind == "s" else ""
        params = "%s left, %s right" % (t, rt)
        out.append(func(t, (p % "lshift") + "_" + kind, params,
                        "(%s)((left < 0 || %sright >= 32 || left > (%s >> right))"
                        " ? left : left << right)" % (t, neg, hi)))
        out.append(func(t, (p % "rshift") + "_" + kind, params,
                        "(%s)((left < 0 || %sright >= 32) ? left : left >> right)"
                        % (t, neg)))
    return out


def unsigned_funcs(t, hi):
    p = "safe_%%s_func_%s_u" % t
    two = "%s ui1, %s ui2" % (t, t)
    u = "(unsigned int)"
    out = [
        func(t, p % "unary_minus", "%s ui" % t, "(%s)(0U - %sui)" % (t, u)),
        func(t, (p % "add") + "_u", two, "(%s)(%sui1 + %sui2)" % (t, u, u)),
        func(t, (p % "sub") + "_u", two, "(%s)(%sui1 - %sui2)" % (t, u, u)),
        func(t, (p % "mul") + "_u", two, "(%s)(%sui1 * %sui2)" % (t, u, u)),
    ]
    for op, c in (("div", "/"), ("mod", "%")):
        out.append(func(t, (p % op) + "_u", two,
                        "(%s)((ui2 == 0) ? ui1 : ui1 %s ui2)" % (t, c)))
    for kind, rt in (("s", "int"), ("u", "unsigned int")):
        neg = "right < 0 || " if kind == "s" else ""
        params = "%s left, %s right" % (t, rt)
        out.append(func(t, (p % "lshift") + "_" + kind, params,
                        "(%s)((%sright >= 32 || left > (%s >> right))"
                        " ? left : %sleft << right)" % (t, neg, hi, u)))
        out.append(func(t, (p % "rshift") + "_" + kind, params,
                        "(%s)((%sright >= 32) ? left : left >> right)"
                        % (t, neg)))
    return out


# The float wrappers return their first operand where the operation
# would overflow to an infinity or divide by (nearly) zero, so that no
# program computes an infinity or a NaN.  Each operand is scaled down
# first so that the test itself cannot overflow.  FLT_MAX is our own:
# x86/win32's <float.h> defines it only for gcc.
FLOATS = r"""#ifndef FLT_MAX
#define FLT_MAX 3.40282347e+38F
#endif

static float csmith_fabs(float f)
{
    return f < 0 ? -f : f;
}
""" + "".join(
    func("float", "safe_%s_func_float_f_f" % op, "float sf1, float sf2", body)
    for op, body in (
        ("add", "(csmith_fabs(0.5f * sf1 + 0.5f * sf2) > 0.5f * FLT_MAX) ?"
                " sf1 : sf1 + sf2"),
        ("sub", "(csmith_fabs(0.5f * sf1 - 0.5f * sf2) > 0.5f * FLT_MAX) ?"
                " sf1 : sf1 - sf2"),
        ("mul", "(csmith_fabs((7.88860905e-31f * sf1) * (3.7252903e-09f *"
                " sf2)) > 7.88860905e-31f * (3.7252903e-09f * FLT_MAX)) ?"
                " sf1 : sf1 * sf2"),
        ("div", "(csmith_fabs(sf2) < 1.0f && (sf2 == 0.0f || csmith_fabs("
                "(1.77635684e-15f * sf1) / (1.2676506e+30f * sf2)) >"
                " 7.88860905e-31f * (1.77635684e-15f * FLT_MAX))) ?"
                " sf1 : sf1 / sf2")))


def header():
    parts = [PREAMBLE, FLOATS]
    for t, lo, hi in SIGNED:
        parts += signed_funcs(t, lo, hi)
    for t, hi in UNSIGNED:
        parts += unsigned_funcs(t, hi)
    parts.append("#endif\n")
    return "\n".join(parts)


def write(path):
    with open(path, "w") as f:
        f.write(header())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write(sys.argv[1])


if __name__ == "__main__":
    main()
