"""How this project's preprocessor and compiler see the host's C headers.

The system headers (glibc's and gcc's) are read in their portable ISO C
form: no GNU predefined macros, __STRICT_ANSI__ so that only ISO C
declarations appear, the machine's macros, the limit macros that gcc's
<limits.h> and <float.h> are built on, the project's own <stdarg.h> and <stddef.h> ahead of gcc's (whose
macros name gcc builtins), and gcc's own directory last.
"""
import os
import re
import shutil
import subprocess

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OWN_INCLUDE = os.path.join(TOP, "include")

MACHINE = {
    "x86_64": ["-D__x86_64__", "-D__linux__", "-D__unix__"],
    "i386": ["-D__i386__", "-D__linux__", "-D__unix__"],
}

LIMITS = re.compile(r"#define (__(?:SCHAR|SHRT|INT|LONG|LONG_LONG|WCHAR|"
                    r"FLT|DBL|LDBL)_\w*__|__CHAR_BIT__|__DECIMAL_DIG__|"
                    r"__FLT_EVAL_METHOD__|__SIZE_TYPE__|__PTRDIFF_TYPE__|__WINT_TYPE__) "
                    r"(.*)")


def gcc():
    return shutil.which("gcc")


def _gccflags(machine):
    return ["-m32"] if machine == "i386" else []


def include_dirs(machine="x86_64"):
    proc = subprocess.run([gcc()] + _gccflags(machine) +
                          ["-E", "-Wp,-v", "-x", "c", os.devnull],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)
    dirs = [line.strip() for line in proc.stderr.splitlines()
            if line.startswith(" /")]
    # gcc's own headers go last: its <limits.h> needs #include_next, and
    # the C library's <limits.h> stands alone for a compiler other than gcc.
    return ([d for d in dirs if "/gcc/" not in d] +
            [d for d in dirs if "/gcc/" in d])


def limit_defines(machine="x86_64"):
    proc = subprocess.run([gcc()] + _gccflags(machine) +
                          ["-dM", "-E", "-x", "c", os.devnull],
                          stdout=subprocess.PIPE, universal_newlines=True)
    defs = []
    for line in proc.stdout.splitlines():
        m = LIMITS.match(line)
        if m:
            defs.append("-D%s=%s" % (m.group(1), m.group(2)))
    return defs


def preprocessor_flags(machine="x86_64"):
    """Options for this project's preprocessor (and for gcc -E -undef)."""
    return (MACHINE[machine] + ["-D__STRICT_ANSI__"] + limit_defines(machine) +
            ["-I" + OWN_INCLUDE] + ["-I" + d for d in include_dirs(machine)])
