#!/usr/bin/env python3
"""Writes a copy of a cross C library's <math.h> for a long double that is
the 8-byte double, on a C library whose own long double is 16 bytes.

usage: ldblmath.py INCLUDEDIR OUT

The C library keeps its double functions for such programs: <math.h>
(with __LDBL_COMPAT) declares each long double function with an asm label
that names the double function (sinl is sin), which this compiler has no
syntax for.  The copy declares them under their own names instead and
then maps each name to the double function with a macro, under the same
conditions as bits/mathcalls.h declares it: a call of sinl calls sin.  A
function with a pointer to long double parameter (modfl) is a macro with
arguments that converts the pointer, as a long double * is not a double *
to this compiler.  The driver puts the copy's directory ahead of the C
library's headers.
"""
import os
import re
import sys

COMMENT = re.compile(r"/\*.*?\*/", re.S)
CALL = re.compile(r"\b(__MATH(?:CALL|DECL)\w*)\s*\(")
NARROW = re.compile(r"__MATHCALL_NARROW\s*\(\s*__MATHCALL_NAME\s*\((\w+)\)\s*,"
                    r"\s*__MATHCALL_REDIR_NAME(2?)\s*\(\w+\)\s*,\s*(\d+)\s*\)")


def arguments(text, start):
    """The top-level arguments of the macro call whose "(" is at start,
    and the index after its ")"."""
    depth, args, arg = 0, [], ""
    for i in range(start, len(text)):
        c = text[i]
        if c == "(":
            depth += 1
            if depth == 1:
                continue
        elif c == ")":
            depth -= 1
            if depth == 0:
                args.append(arg.strip())
                return args, i + 1
        elif c == "," and depth == 1:
            args.append(arg.strip())
            arg = ""
            continue
        arg += c
    sys.exit("unbalanced call in bits/mathcalls.h")


def parameters(proto):
    inner = proto.strip()[1:-1]
    return [p.strip() for p in inner.split(",")]


def mapping(name, suffix, proto):
    """The macro that makes the long double function the double one."""
    ldbl, dbl = name + "l" + suffix, name + suffix
    params = parameters(proto)
    if not any("_Mdouble_" in p and "*" in p for p in params):
        return "#  define %s %s\n" % (ldbl, dbl)
    names = ["__a%d" % (i + 1) for i in range(len(params))]
    passed = []
    for n, p in zip(names, params):
        if "_Mdouble_" in p and "*" in p:
            const = "const " if "const" in p else ""
            passed.append("(%sdouble *) (%s)" % (const, n))
        else:
            passed.append("(%s)" % n)
    return "#  define %s(%s) %s (%s)\n" % (ldbl, ", ".join(names), dbl,
                                        ", ".join(passed))


def declarations(text):
    """The macros of one declaration chunk: each __MATHCALL (name, suffix,
    proto) and __MATHDECL (type, name, suffix, proto); those but the _1 and
    _ALIAS forms declare the __ name too."""
    out, at = "", 0
    while True:
        m = CALL.search(text, at)
        if not m:
            return out
        args, at = arguments(text, m.end() - 1)
        macro = m.group(1)
        if macro.startswith("__MATHCALL"):
            name, suffix, proto = args[0], args[1], args[2]
        else:
            name, suffix, proto = args[1], args[2], args[3]
        out += mapping(name, suffix, proto)
        if not macro.endswith(("_1", "_ALIAS")):
            out += mapping("__" + name, suffix, proto)


def mappings(path):
    """bits/mathcalls.h (or its helper functions) with each declaration
    replaced by its macro and its conditionals kept, but for the check
    that math.h includes it (#ifndef _MATH_H, #error, #endif)."""
    with open(path) as f:
        text = COMMENT.sub("", f.read())
    out, chunk, directive, guard = "", "", "", False
    for line in text.splitlines(True):
        if directive or line.lstrip().startswith("#"):
            directive += line
            if not line.rstrip().endswith("\\"):
                if re.match(r"\s*#\s*ifndef\s+_MATH_H\b", directive):
                    guard = True
                elif guard:
                    guard = not re.match(r"\s*#\s*endif", directive)
                else:
                    out += declarations(chunk) + directive
                chunk, directive = "", ""
        else:
            chunk += line
    return out + declarations(chunk)


def narrow(path):
    """The narrowing functions of a long double argument: to float, the
    float function of doubles; to double, the C library's __nldbl_ variant
    (or, for fma and sqrt, the double function itself)."""
    with open(path) as f:
        text = f.read()
    out = ""
    for name, plain, nargs in NARROW.findall(text):
        out += "#  define f%sl f%s\n" % (name, name)
        if plain:
            out += "#  define d%sl %s\n" % (name, name)
        else:
            args = ", ".join(["long double"] * int(nargs))
            out += ("extern double __nldbl_d%sl (%s) __THROW;\n"
                    "#  define d%sl __nldbl_d%sl\n" % (name, args, name, name))
    return out


PROLOGUE = """\
/* The long double declarations below are plain ones of the long double
   names (see the end of this file).  */
#ifndef __REDIRECT_NTH
# define __REDIRECT_NTH(name, proto, alias) name proto __THROW
# define __TOV_MATH_REDIRECT_NTH 1
#endif
"""

# The declarations' conditionals test what math.h sets for each pass over
# bits/mathcalls.h: the long double pass's values.  nexttoward's three are
# math.h's own, outside bits/mathcalls.h.
EPILOGUE = """\
#ifdef __TOV_MATH_REDIRECT_NTH
# undef __REDIRECT_NTH
# undef __TOV_MATH_REDIRECT_NTH
#endif

/* Each long double function is the double one.  */
#if defined __LDBL_COMPAT && defined __USE_ISOC99
# define __MATH_DECLARING_DOUBLE 0
# define __MATH_DECLARING_FLOATN 0
%s%s
# define nexttowardf __nldbl_nexttowardf
# define nexttoward nextafter
# define nexttowardl nextafter
# if __GLIBC_USE (IEC_60559_BFP_EXT_C2X)
%s# endif
# undef __MATH_DECLARING_DOUBLE
# undef __MATH_DECLARING_FLOATN
#endif
"""


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    inc = sys.argv[1]
    with open(os.path.join(inc, "math.h")) as f:
        lines = f.read().splitlines(True)
    guard = next(i for i, l in enumerate(lines)
                 if re.match(r"#\s*define\s+_MATH_H\b", l))
    end = max(i for i, l in enumerate(lines) if re.match(r"#\s*endif", l))
    bits = os.path.join(inc, "bits")
    epilogue = EPILOGUE % (
        mappings(os.path.join(bits, "mathcalls-helper-functions.h")),
        mappings(os.path.join(bits, "mathcalls.h")),
        narrow(os.path.join(bits, "mathcalls-narrow.h")))
    text = ("".join(lines[:guard + 1]) + PROLOGUE + "".join(lines[guard + 1:end])
            + epilogue + "".join(lines[end:]))
    os.makedirs(os.path.dirname(sys.argv[2]), exist_ok=True)
    with open(sys.argv[2], "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
