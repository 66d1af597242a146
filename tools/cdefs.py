#!/usr/bin/env python3
"""Writes a copy of a cross C library's <sys/cdefs.h> for an ISO C
preprocessor.

usage: cdefs.py IN OUT

The cross C libraries' <sys/cdefs.h> define the fortify macros with
variable arguments unconditionally (the host's guards them with
__USE_FORTIFY_LEVEL), which a C89 preprocessor rejects.  The copy leaves
out those definitions, continuation lines included; the driver puts its
directory ahead of the C library's headers.
"""
import os
import re
import sys

VARIADIC_DEFINE = re.compile(r"#\s*define\s+\w+\([^)]*\.\.\.\)")


def without_variadic_defines(text):
    out, skipping = [], False
    for line in text.splitlines(True):
        if not skipping and VARIADIC_DEFINE.match(line.lstrip()):
            skipping = True
        if skipping:
            skipping = line.rstrip().endswith("\\")
            continue
        out.append(line)
    return "".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        text = without_variadic_defines(f.read())
    os.makedirs(os.path.dirname(sys.argv[2]), exist_ok=True)
    with open(sys.argv[2], "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
