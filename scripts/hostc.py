"""How this project's preprocessor and compiler see the host's C headers.

The system headers (glibc's and gcc's) are read in their portable ISO C
form: no GNU predefined macros, __STRICT_ANSI__ so that only ISO C
declarations appear, the machine's macros, the limit macros that gcc's
<limits.h> and <float.h> are built on, the project's own <stdarg.h> (one
per processor family) and <stddef.h> ahead of gcc's (whose macros name gcc
builtins), and gcc's own directory last.
"""
import os
import re
import shutil
import subprocess
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OWN_INCLUDE = os.path.join(TOP, "include")
# The project's own headers: one folder per processor family (<stdarg.h>,
# which follows the family's calling convention), then the shared ones.
FAMILY = {"x86_64": "x86", "i386": "x86", "alpha": "alpha", "mips": "mips",
          "sparc": "sparc"}


def own_include(machine):
    """The -I options for the project's headers on machine."""
    return ["-I" + os.path.join(OWN_INCLUDE, FAMILY[machine]),
            "-I" + OWN_INCLUDE]


# Every machine here runs glibc, whose wchar_t is 4 bytes: the compiler's
# wide characters (this option) and <stddef.h>'s wchar_t (__WCHAR_TYPE__)
# are the same 4-byte unsigned type, so that L"..." initializes a wchar_t
# array.
COMPILER_FLAGS = ["-wchar_t=unsigned_int"]
WCHAR = {"__WCHAR_TYPE__": "unsigned int", "__WCHAR_MAX__": "0xffffffffU",
         "__WCHAR_MIN__": "0U"}

MACHINE = {
    "x86_64": ["-D__x86_64__", "-D__linux__", "-D__unix__"],
    "i386": ["-D__i386__", "-D__linux__", "-D__unix__"],
    "alpha": ["-D__alpha__", "-D__alpha", "-D__linux__", "-D__unix__"],
    # 32-bit big-endian MIPS, o32 calling convention, hardware floating point
    "mips": ["-D__mips__", "-D__mips=1", "-D__MIPSEB__", "-D__MIPSEB", "-D_MIPSEB",
             "-D_ABIO32=1", "-D_MIPS_SIM=1", "-D_MIPS_SZINT=32",
             "-D_MIPS_SZLONG=32", "-D_MIPS_SZPTR=32", "-D__mips_hard_float=1",
             "-D__linux__", "-D__unix__"],
    # 32-bit sparc (V8), big-endian; no asm-label redirections of the
    # long double functions, as for the alpha
    "sparc": ["-D__sparc__", "-D__sparc", "-D__linux__", "-D__unix__",
              "-D__LONG_DOUBLE_128__=1"],
}

# Cross machines: Debian's cross C libraries and gcc's cross support files
# (start files, libgcc, its headers).  The cross gcc driver is not used: its
# packages conflict with gcc-multilib, which the x86/linux tests need.
CROSS = {"alpha": "alpha-linux-gnu", "mips": "mips-linux-gnu",
         "sparc": "sparc64-linux-gnu"}
# The host gcc's view of each cross machine's type sizes: ILP32 or LP64.
CROSS_HOSTFLAGS = {"alpha": [], "mips": ["-m32"], "sparc": ["-m32"]}
# The 32-bit sparc C library and gcc's 32-bit support files live in
# subdirectories of the 64-bit ones; its linker needs the 32-bit emulation.
CROSS_LIBSUB = {"sparc": "32"}
CROSS_LIBDIR = {"sparc": "lib32"}
CROSS_LDFLAGS = {"sparc": ["-m", "elf32_sparc"]}
LOADER = {"alpha": "/lib/ld-linux.so.2", "mips": "/lib/ld.so.1",
          "sparc": "/lib32/ld-linux.so.2"}


def cross_root(machine):
    return "/usr/" + CROSS[machine]


def cross_gcclib(machine):
    """gcc's per-target directory: start files, libgcc.a and headers."""
    base = "/usr/lib/gcc-cross/" + CROSS[machine]
    versions = sorted(os.listdir(base)) if os.path.isdir(base) else []
    top = os.path.join(base, versions[-1]) if versions else base
    return os.path.join(top, CROSS_LIBSUB.get(machine, ""))


def cross_link(machine, objects, out, static=True, extra=()):
    """The linker command for objects against the cross C library."""
    root, lib = cross_root(machine), cross_gcclib(machine)
    libdir = os.path.join(root, CROSS_LIBDIR.get(machine, "lib"))
    cmd = ([CROSS[machine] + "-ld"] + CROSS_LDFLAGS.get(machine, []) +
           ["-o", out] + list(extra))
    if static:
        cmd += ["-static", os.path.join(libdir, "crt1.o"),
                os.path.join(libdir, "crti.o"),
                os.path.join(lib, "crtbeginT.o")]
    else:
        cmd += ["-dynamic-linker", LOADER[machine], os.path.join(libdir, "crt1.o"),
                os.path.join(libdir, "crti.o"),
                os.path.join(lib, "crtbegin.o")]
    cmd += list(objects) + ["-L" + lib, "-L" + libdir, "--start-group",
                             "-lm", "-lc", "-lgcc"]
    cmd += ["-lgcc_eh"] if static else ["-lgcc_s"]
    cmd += ["--end-group", os.path.join(lib, "crtend.o"),
            os.path.join(libdir, "crtn.o")]
    return cmd


# A cross C library's <sys/cdefs.h> defines the fortify macros with variable
# arguments unconditionally (the host's guards them with
# __USE_FORTIFY_LEVEL), which an ISO C preprocessor rejects; a copy without
# those definitions, in a directory of its own, is read in its place.
VARIADIC_DEFINE = re.compile(r"#\s*define\s+\w+\([^)]*\.\.\.\)")


def _without_variadic_defines(text):
    out, skipping = [], False
    for line in text.splitlines(True):
        if not skipping and VARIADIC_DEFINE.match(line.lstrip()):
            skipping = True
        if skipping:
            skipping = line.rstrip().endswith("\\")
            continue
        out.append(line)
    return "".join(out)


def cross_shadow(machine):
    """The directory holding machine's rewritten <sys/cdefs.h>."""
    shadow = os.path.join(tempfile.gettempdir(), "cc-%s-headers-%d" %
                          (machine, os.getuid()))
    target = os.path.join(shadow, "sys", "cdefs.h")
    with open(os.path.join(cross_root(machine), "include", "sys",
                           "cdefs.h")) as f:
        text = _without_variadic_defines(f.read())
    try:
        with open(target) as f:
            if f.read() == text:
                return shadow
    except OSError:
        pass
    os.makedirs(os.path.dirname(target), exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(target))
    with os.fdopen(fd, "w") as f:
        f.write(text)
    os.replace(tmp, target)
    return shadow

LIMITS = re.compile(r"#define (__(?:SCHAR|SHRT|INT|LONG|LONG_LONG|WCHAR|"
                    r"FLT|DBL|LDBL)_\w*__|__CHAR_BIT__|__DECIMAL_DIG__|"
                    r"__FLT_EVAL_METHOD__|__SIZE_TYPE__|__PTRDIFF_TYPE__|__WINT_TYPE__) "
                    r"(.*)")


def gcc():
    return shutil.which("gcc")


def _gccflags(machine):
    if machine in CROSS:
        return CROSS_HOSTFLAGS[machine]
    return ["-m32"] if machine == "i386" else []


def include_dirs(machine="x86_64"):
    if machine in CROSS:
        gccinc = os.path.join(cross_gcclib(machine), "include")
        if not os.path.isdir(gccinc):
            # No cross gcc headers (sparc): the host gcc's <float.h> and
            # <limits.h> follow the limit macros alone.
            gccinc = [d for d in include_dirs("i386") if "/gcc/" in d][-1]
        return [cross_shadow(machine), os.path.join(cross_root(machine),
                                                    "include"), gccinc]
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
    found = {}
    for line in proc.stdout.splitlines():
        m = LIMITS.match(line)
        if m:
            found[m.group(1)] = m.group(2)
    found.update(WCHAR)
    if machine in CROSS:
        # Floating expressions are evaluated in their own type there.
        found["__FLT_EVAL_METHOD__"] = "0"
    if machine == "alpha":
        # The alpha C library's headers otherwise redirect its long double
        # functions with asm labels, which this compiler has no syntax for;
        # with this, only long double arguments to them would be misread.
        found["__LONG_DOUBLE_128__"] = "1"
    if machine in CROSS:
        # This project's alpha and mips long double is the 8-byte double.
        for name in list(found):
            if name.startswith("__LDBL_"):
                dbl = "__DBL_" + name[len("__LDBL_"):]
                if dbl in found:
                    found[name] = found[dbl]
    return ["-D%s=%s" % kv for kv in found.items()]


def preprocessor_flags(machine="x86_64"):
    """Options for this project's preprocessor (and for gcc -E -undef)."""
    return (MACHINE[machine] + ["-D__STRICT_ANSI__"] + limit_defines(machine) +
            own_include(machine) +
            ["-I" + d for d in include_dirs(machine)])
