// The table of targets: for each, the macros and headers a source is
// preprocessed with, the bridge and assembler its assembly goes through,
// and the link line against its C library.
#include "targets.h"

#include <algorithm>
#include <cstring>

#include "bridge.h"
#include "gccdirs.h"
#include "x86asm.h"

// The limit macros that gcc's <limits.h> and <float.h> and the C libraries'
// headers are built on, grouped by data model.  long double is the 8-byte
// double on every target of this system, so its limits are the double's.

static const char *const common_limits[] = {
    "__CHAR_BIT__=8",
    "__DBL_DECIMAL_DIG__=17",
    "__DBL_DENORM_MIN__=((double)4.94065645841246544176568792868221372e-324L)",
    "__DBL_DIG__=15",
    "__DBL_EPSILON__=((double)2.22044604925031308084726333618164062e-16L)",
    "__DBL_HAS_DENORM__=1",
    "__DBL_HAS_INFINITY__=1",
    "__DBL_HAS_QUIET_NAN__=1",
    "__DBL_IS_IEC_60559__=2",
    "__DBL_MANT_DIG__=53",
    "__DBL_MAX_10_EXP__=308",
    "__DBL_MAX_EXP__=1024",
    "__DBL_MAX__=((double)1.79769313486231570814527423731704357e+308L)",
    "__DBL_MIN_10_EXP__=(-307)",
    "__DBL_MIN_EXP__=(-1021)",
    "__DBL_MIN__=((double)2.22507385850720138309023271733240406e-308L)",
    "__DBL_NORM_MAX__=((double)1.79769313486231570814527423731704357e+308L)",
    "__DECIMAL_DIG__=17",
    "__FLT_DECIMAL_DIG__=9",
    "__FLT_DENORM_MIN__=1.40129846432481707092372958328991613e-45F",
    "__FLT_DIG__=6",
    "__FLT_EPSILON__=1.19209289550781250000000000000000000e-7F",
    "__FLT_HAS_DENORM__=1",
    "__FLT_HAS_INFINITY__=1",
    "__FLT_HAS_QUIET_NAN__=1",
    "__FLT_IS_IEC_60559__=2",
    "__FLT_MANT_DIG__=24",
    "__FLT_MAX_10_EXP__=38",
    "__FLT_MAX_EXP__=128",
    "__FLT_MAX__=3.40282346638528859811704183484516925e+38F",
    "__FLT_MIN_10_EXP__=(-37)",
    "__FLT_MIN_EXP__=(-125)",
    "__FLT_MIN__=1.17549435082228750796873653722224568e-38F",
    "__FLT_NORM_MAX__=3.40282346638528859811704183484516925e+38F",
    "__FLT_RADIX__=2",
    "__INT_FAST64_WIDTH__=64",
    "__INT_FAST8_MAX__=0x7f",
    "__INT_FAST8_TYPE__=signed char",
    "__INT_FAST8_WIDTH__=8",
    "__INT_LEAST16_MAX__=0x7fff",
    "__INT_LEAST16_TYPE__=short int",
    "__INT_LEAST16_WIDTH__=16",
    "__INT_LEAST32_MAX__=0x7fffffff",
    "__INT_LEAST32_TYPE__=int",
    "__INT_LEAST32_WIDTH__=32",
    "__INT_LEAST64_WIDTH__=64",
    "__INT_LEAST8_MAX__=0x7f",
    "__INT_LEAST8_TYPE__=signed char",
    "__INT_LEAST8_WIDTH__=8",
    "__INT_MAX__=0x7fffffff",
    "__INT_WIDTH__=32",
    "__LDBL_DECIMAL_DIG__=17",
    "__LDBL_DENORM_MIN__=((double)4.94065645841246544176568792868221372e-324L)",
    "__LDBL_DIG__=15",
    "__LDBL_EPSILON__=((double)2.22044604925031308084726333618164062e-16L)",
    "__LDBL_HAS_DENORM__=1",
    "__LDBL_HAS_INFINITY__=1",
    "__LDBL_HAS_QUIET_NAN__=1",
    "__LDBL_IS_IEC_60559__=2",
    "__LDBL_MANT_DIG__=53",
    "__LDBL_MAX_10_EXP__=308",
    "__LDBL_MAX_EXP__=1024",
    "__LDBL_MAX__=((double)1.79769313486231570814527423731704357e+308L)",
    "__LDBL_MIN_10_EXP__=(-307)",
    "__LDBL_MIN_EXP__=(-1021)",
    "__LDBL_MIN__=((double)2.22507385850720138309023271733240406e-308L)",
    "__LDBL_NORM_MAX__=((double)1.79769313486231570814527423731704357e+308L)",
    "__LONG_LONG_MAX__=0x7fffffffffffffffLL",
    "__LONG_LONG_WIDTH__=64",
    "__SCHAR_MAX__=0x7f",
    "__SCHAR_WIDTH__=8",
    "__SHRT_MAX__=0x7fff",
    "__SHRT_WIDTH__=16",
    "__WCHAR_WIDTH__=32",
    "__WINT_TYPE__=unsigned int",
    // Sizes and byte orders as programs test them to choose code for the
    // machine; long long has none, as it has no arithmetic here.
    "__SIZEOF_SHORT__=2",
    "__SIZEOF_INT__=4",
    "__SIZEOF_FLOAT__=4",
    "__SIZEOF_DOUBLE__=8",
    "__SIZEOF_LONG_DOUBLE__=8",
    "__ORDER_LITTLE_ENDIAN__=1234",
    "__ORDER_BIG_ENDIAN__=4321",
    "__ORDER_PDP_ENDIAN__=3412",
    // The exact- and least-width types gcc names for <stdint.h>, of the
    // widths that have arithmetic here.
    "__INT8_TYPE__=signed char",
    "__INT16_TYPE__=short int",
    "__INT32_TYPE__=int",
    "__UINT8_TYPE__=unsigned char",
    "__UINT16_TYPE__=short unsigned int",
    "__UINT32_TYPE__=unsigned int",
    "__UINT_LEAST8_TYPE__=unsigned char",
    "__UINT_LEAST16_TYPE__=short unsigned int",
    "__UINT_LEAST32_TYPE__=unsigned int",
    "__UINT_FAST8_TYPE__=unsigned char",
    "__INT8_MAX__=0x7f",
    "__INT16_MAX__=0x7fff",
    "__INT32_MAX__=0x7fffffff",
    "__UINT8_MAX__=0xff",
    "__UINT16_MAX__=0xffff",
    "__UINT32_MAX__=0xffffffffU",
    "__UINT_LEAST8_MAX__=0xff",
    "__UINT_LEAST16_MAX__=0xffff",
    "__UINT_LEAST32_MAX__=0xffffffffU",
    "__UINT_FAST8_MAX__=0xff",
    "__SIG_ATOMIC_TYPE__=int",
    nullptr};

static const char *const ilp32_limits[] = {
    "__INT_FAST16_MAX__=0x7fffffff",
    "__INT_FAST16_TYPE__=int",
    "__INT_FAST16_WIDTH__=32",
    "__INT_FAST32_MAX__=0x7fffffff",
    "__INT_FAST32_TYPE__=int",
    "__INT_FAST32_WIDTH__=32",
    "__INT_FAST64_MAX__=0x7fffffffffffffffLL",
    "__INT_FAST64_TYPE__=long long int",
    "__INT_LEAST64_MAX__=0x7fffffffffffffffLL",
    "__INT_LEAST64_TYPE__=long long int",
    "__LONG_MAX__=0x7fffffffL",
    "__LONG_WIDTH__=32",
    "__PTRDIFF_TYPE__=int",
    "__SIZE_TYPE__=unsigned int",
    "__WCHAR_MAX__=0xffffffffU",
    "__WCHAR_MIN__=0U",
    "__WCHAR_TYPE__=unsigned int",
    "__SIZEOF_LONG__=4",
    "__SIZEOF_POINTER__=4",
    "__SIZEOF_SIZE_T__=4",
    "__SIZEOF_PTRDIFF_T__=4",
    "__INTPTR_TYPE__=int",
    "__UINTPTR_TYPE__=unsigned int",
    "__INTPTR_MAX__=0x7fffffff",
    "__UINTPTR_MAX__=0xffffffffU",
    nullptr};

static const char *const lp64_limits[] = {
    "__INT_FAST16_MAX__=0x7fffffffffffffffL",
    "__INT_FAST16_TYPE__=long int",
    "__INT_FAST16_WIDTH__=64",
    "__INT_FAST32_MAX__=0x7fffffffffffffffL",
    "__INT_FAST32_TYPE__=long int",
    "__INT_FAST32_WIDTH__=64",
    "__INT_FAST64_MAX__=0x7fffffffffffffffL",
    "__INT_FAST64_TYPE__=long int",
    "__INT_LEAST64_MAX__=0x7fffffffffffffffL",
    "__INT_LEAST64_TYPE__=long int",
    "__LONG_MAX__=0x7fffffffffffffffL",
    "__LONG_WIDTH__=64",
    "__PTRDIFF_TYPE__=long int",
    "__SIZE_TYPE__=long unsigned int",
    "__WCHAR_MAX__=0xffffffffU",
    "__WCHAR_MIN__=0U",
    "__WCHAR_TYPE__=unsigned int",
    "__SIZEOF_LONG__=8",
    "__SIZEOF_POINTER__=8",
    "__SIZEOF_SIZE_T__=8",
    "__SIZEOF_PTRDIFF_T__=8",
    "__INTPTR_TYPE__=long int",
    "__UINTPTR_TYPE__=long unsigned int",
    "__INTPTR_MAX__=0x7fffffffffffffffL",
    "__UINTPTR_MAX__=0xffffffffffffffffUL",
    nullptr};

// The C library's POSIX declarations are visible, as with cc (the alpha's
// byte swapping, which they bring in, comes from include/alpha).
static const char *const x86linux_macros[] = {
    "__i386__", "__i386", "i386", "__linux__", "__linux", "__unix__",
    "__unix", "__ELF__", "__FLT_EVAL_METHOD__=2",
    "__BYTE_ORDER__=__ORDER_LITTLE_ENDIAN__", nullptr};
// mingw-w64's headers, read by a compiler that is not gcc: 32-bit time_t,
// the calling-convention and storage keywords as nothing (cdecl is the
// default, and a DLL's functions are reached through the import library's
// stubs), __int64 as the longest integer, no inline functions, and the
// variable-argument builtins as the stack walk of the project's <vadefs.h>.
// <math.h>'s isnan, isinf, fpclassify and signbit choose their function by
// the argument's type with gcc's builtins: here float and long double
// arguments convert to double without loss (long double is double), so
// the choice is always the double function, whose call converts them.
static const char *const x86win32_macros[] = {
    "__i386__", "__i386", "_X86_", "_M_IX86=400", "_WIN32", "__WIN32__",
    "WIN32", "__MINGW32__", "_USE_32BIT_TIME_T",
    "__cdecl=", "_cdecl=", "__fastcall=", "__declspec(x)=",
    "__int8=char", "__int16=short", "__int32=int", "__int64=long long",
    "__attribute__(x)=", "__restrict__=", "__restrict=", "__inline__=",
    "__inline=", "__CRT__NO_INLINE", "__forceinline=static",
    "__builtin_va_list=char *",
    "__builtin_va_start(v,l)=((v)=(char *)&(l)+((sizeof(l)+3)&~3))",
    "__builtin_va_end(v)=((void)0)", "__builtin_constant_p(x)=0",
    "__mingw_choose_expr(c,e1,e2)=(e1)",
    "__FLT_EVAL_METHOD__=2",
    "__BYTE_ORDER__=__ORDER_LITTLE_ENDIAN__", nullptr};
// 32-bit big-endian MIPS, o32 calling convention, hardware floating point.
static const char *const mips_macros[] = {
    "__mips__", "__mips=1", "__MIPSEB__", "__MIPSEB", "_MIPSEB",
    "_ABIO32=1", "_MIPS_SIM=1", "_MIPS_SZINT=32", "_MIPS_SZLONG=32",
    "_MIPS_SZPTR=32", "__mips_hard_float=1", "__linux__", "__unix__",
    "__ELF__", "__FLT_EVAL_METHOD__=0",
    "__BYTE_ORDER__=__ORDER_BIG_ENDIAN__", nullptr};
// The alpha C library's headers otherwise redirect its long double
// functions with asm labels, which this compiler has no syntax for.
static const char *const alpha_macros[] = {
    "__alpha__", "__alpha", "__linux__", "__unix__", "__ELF__",
    "__FLT_EVAL_METHOD__=0", "__LONG_DOUBLE_128__=1",
    "__BYTE_ORDER__=__ORDER_LITTLE_ENDIAN__", nullptr};
// As for the alpha: no asm-label redirections of the long double functions.
static const char *const sparc_macros[] = {
    "__sparc__", "__sparc", "__linux__", "__unix__", "__ELF__",
    "__FLT_EVAL_METHOD__=0", "__LONG_DOUBLE_128__=1",
    "__BYTE_ORDER__=__ORDER_BIG_ENDIAN__", nullptr};

// The LP64 listing target reads the host's own headers as they are, ISO C
// only: their byte swapping needs 8-byte constants.
static const char *const x86_64_macros[] = {
    "__x86_64__", "__x86_64", "__linux__", "__unix__", "__ELF__",
    "__STRICT_ANSI__", "__FLT_EVAL_METHOD__=0",
    "__BYTE_ORDER__=__ORDER_LITTLE_ENDIAN__", nullptr};

// The project's own headers (folders of include/, "" for include/ itself):
// first the processor family's (<stdarg.h> follows its calling
// convention), then the shared ones; the 32-bit glibc machines get the
// library's 8-byte integers as 8-byte units; x86/win32 gets what
// mingw-w64's headers expect of a compiler.
static const char *const own_x86[] = {"x86", "", "glibc", nullptr};
static const char *const own_x86_64[] = {"x86", "", nullptr};
static const char *const own_mips[] = {"mips", "", "glibc", nullptr};
static const char *const own_alpha[] = {"alpha", "", nullptr};
static const char *const own_sparc[] = {"sparc", "", "glibc", nullptr};
static const char *const own_win32[] = {"win32", "", nullptr};
// glibc's wchar_t is a 4-byte int: the compiler's wide characters and
// <stddef.h>'s wchar_t (__WCHAR_TYPE__) are the same 4-byte unsigned type.
static const char *const glibc_wchar = "-wchar_t=unsigned_int";

static const char *const inc_host32[] = {"/usr/include", nullptr};
static const char *const inc_host64[] = {"/usr/include/x86_64-linux-gnu",
                                         "/usr/include", nullptr};
static const char *const inc_mingw[] = {"/usr/share/mingw-w64/include",
                                        nullptr};
static const char *const inc_mips[] = {"/usr/mips-linux-gnu/include", nullptr};
static const char *const inc_alpha[] = {"/usr/alpha-linux-gnu/include",
                                        nullptr};
static const char *const inc_sparc[] = {"/usr/sparc64-linux-gnu/include",
                                        nullptr};

static const char *const as_x86linux[] = {"as", "--32", "--noexecstack",
                                          nullptr};
static const char *const as_x86win32[] = {"i686-w64-mingw32-as", nullptr};
// -G 0: the C library's data is not in the small-data area, so GNU as must
// not address an external object gp-relative because the program declared
// it small (".extern stdout 4"); the program's own .sdata still links.
// -relax-branch: a branch beyond the 16-bit word offset of a very long
// function becomes a jump (with a warning) instead of an error.
static const char *const as_mips[] = {"mips-linux-gnu-as", "-32", "-G", "0",
                                      "-relax-branch", nullptr};
// The byte and word loads and stores need the BWX extension.  -no-mdebug:
// the stabs of -g go into an ELF .stab section, which gdb reads, and not
// into ECOFF debugging records.
static const char *const as_alpha[] = {"alpha-linux-gnu-as", "-mev56",
                                       "-no-mdebug", nullptr};
static const char *const as_sparc[] = {"sparc64-linux-gnu-as", "-32", "-Av8",
                                       "--noexecstack", nullptr};

static const GccDirs *gccdirs(const char *triple) {
  for (const GccDirs &d : gcc_dirs)
    if (triple && strcmp(d.triple, triple) == 0)
      return &d;
  return nullptr;
}

std::string gcccross(const char *triple, const char *sub) {
  const GccDirs *d = gccdirs(triple);
  return !d || !*d->cross ? std::string() : std::string(d->cross) + sub;
}

static void append(Args &cmd, const Args &more) {
  cmd.insert(cmd.end(), more.begin(), more.end());
}

void passwords(const std::string &option, Args &to) {
  size_t start = 4;
  while (start <= option.size()) {
    size_t comma = option.find(',', start);
    if (comma == std::string::npos)
      comma = option.size();
    if (comma > start)
      to.push_back(option.substr(start, comma - start));
    start = comma + 1;
  }
}

// The link items for ld itself: -Wl,a,b (meant for a compiler driver
// that links) becomes its words a and b.
static void appendforld(Args &cmd, const Args &items) {
  for (const std::string &item : items)
    if (item.compare(0, 4, "-Wl,") == 0)
      passwords(item, cmd);
    else
      cmd.push_back(item);
}

// A compiler driver that links takes -pthread, -nostartfiles and
// -nodefaultlibs as they are.
static void linkerlibs(const LinkMode &mode, Args &cmd) {
  if (mode.threads)
    cmd.push_back("-pthread");
  if (mode.nostartfiles)
    cmd.push_back("-nostartfiles");
  if (mode.nodefaultlibs)
    cmd.push_back("-nodefaultlibs");
}

// gcc -m32 links x86/linux programs with the host's 32-bit C library.
// The compiler's code is not position-independent: a shared library of
// it has text relocations, which the C library's loader resolves.
static void link_x86linux(const TargetConfig *, const Args &objects,
                          const std::string &out, const LinkMode &mode,
                          Args &cmd) {
  cmd = {"gcc", "-m32", "-z", "noexecstack"};
  if (mode.shared)
    append(cmd, {"-shared", "-z", "notext"});
  else
    cmd.push_back("-no-pie");
  if (mode.profiled)
    cmd.push_back("-pg");
  if (mode.is_static)
    cmd.push_back("-static");
  linkerlibs(mode, cmd);
  cmd.push_back("-o");
  cmd.push_back(out);
  append(cmd, objects);
}

// mingw-w64's gcc, as a linker only: its start files and msvcrt.  The
// compiler writes out every static function, the Windows headers' inline
// ones among them, and some of those call COM's and Windows sockets'
// functions: their import libraries follow the program's (a DLL is
// imported only when something of it is used).
static void link_x86win32(const TargetConfig *, const Args &objects,
                          const std::string &out, const LinkMode &mode,
                          Args &cmd) {
  cmd = {"i686-w64-mingw32-gcc"};
  if (mode.shared)
    cmd.push_back("-shared");  // a DLL that exports every global
  if (mode.is_static)
    cmd.push_back("-static");
  linkerlibs(mode, cmd);
  cmd.push_back("-o");
  cmd.push_back(out);
  append(cmd, objects);
  if (!mode.nodefaultlibs)
    append(cmd, {"-lole32", "-lws2_32"});
}

// The cross targets link with their binutils' ld against Debian's cross C
// library and gcc's support files (no cross gcc: its packages conflict
// with gcc-multilib).
struct CrossLink {
  const char *ld;
  const char *emulation;  // -m, or nullptr
  const char *libdir;     // the C library's start files and libraries
  const char *gccsub;     // under gcc-cross/TRIPLE/VERSION
  const char *loader;     // the dynamic loader
  const char *const *extra;
};

static const char *const alpha_extra[] = {
    // Relaxing literal loads drops the index of an indexed global address.
    "--no-relax", "-z", "noexecstack",
    // The program is loaded below 2 GB, as OSF's -taso places it: a stab
    // holds a 32-bit address, too small for the default 0x120000000 (ld's
    // --taso moves the text but not __executable_start, which gcrt1.o
    // then cannot reach from $gp).
    "-Ttext-segment=0x12000000", nullptr};
static const char *const no_extra[] = {nullptr};

static const CrossLink cross_links[] = {
    {"mips-linux-gnu-ld", nullptr, "/usr/mips-linux-gnu/lib", "",
     "/lib/ld.so.1", no_extra},
    // Statically linked alpha programs crash at start-up under qemu-alpha.
    {"alpha-linux-gnu-ld", nullptr, "/usr/alpha-linux-gnu/lib", "",
     "/lib/ld-linux.so.2", alpha_extra},
    {"sparc64-linux-gnu-ld", "elf32_sparc", "/usr/sparc64-linux-gnu/lib32",
     "/32", "/lib32/ld-linux.so.2", no_extra},
};

static const CrossLink *crosslink(const TargetConfig *t) {
  for (const CrossLink &c : cross_links)
    if (strncmp(c.ld, t->triple, strlen(t->triple)) == 0)
      return &c;
  return nullptr;
}

// A profiled program starts from the C library's gcrt1.o, which starts
// the profiler and writes gmon.out at exit; the library's mcount counts the
// calls.
//
// A shared library has no start file and the S variants of gcc's
// constructor files; it links the C library it calls but not its loader.
static void link_cross(const TargetConfig *t, const Args &objects,
                       const std::string &out, const LinkMode &mode,
                       Args &cmd) {
  const CrossLink *c = crosslink(t);
  std::string lib = c->libdir, gcc = gcccross(t->triple, c->gccsub);
  bool st = !mode.shared && mode.is_static;
  cmd = {c->ld};
  if (c->emulation)
    append(cmd, {"-m", c->emulation});
  for (const char *const *e = c->extra; *e; e++)
    cmd.push_back(*e);
  if (mode.shared)
    append(cmd, {"-shared", "-z", "notext"});
  else if (st)
    cmd.push_back("-static");
  else
    append(cmd, {"-dynamic-linker", c->loader});
  append(cmd, {"-o", out});
  bool start = !mode.nostartfiles;
  if (start && !mode.shared)
    cmd.push_back(lib + (mode.profiled ? "/gcrt1.o" : "/crt1.o"));
  if (start)
    append(cmd, {lib + "/crti.o",
                 gcc + (mode.shared ? "/crtbeginS.o"
                                    : st ? "/crtbeginT.o" : "/crtbegin.o")});
  appendforld(cmd, objects);
  append(cmd, {"-L" + gcc, "-L" + lib});  // ld's -L apply to every -l
  if (mode.threads)
    cmd.push_back("-lpthread");
  if (!mode.nodefaultlibs)
    append(cmd, {"--start-group", "-lc", "-lgcc",
                 st ? "-lgcc_eh" : "-lgcc_s", "--end-group"});
  if (start)
    append(cmd, {gcc + (mode.shared ? "/crtendS.o" : "/crtend.o"),
                 lib + "/crtn.o"});
}

static const TargetConfig targets[] = {
    {"x86/linux", x86linux_macros, ilp32_limits, own_x86, nullptr, inc_host32,
     false, nullptr, as_x86linux, nullptr, link_x86linux, "a.out", glibc_wchar,
     x86assemble},
    {"x86/win32", x86win32_macros, ilp32_limits, own_win32, "i686-w64-mingw32",
     inc_mingw, false, masm_to_gas, as_x86win32, nullptr,
     link_x86win32, "a.exe", nullptr, nullptr},
    {"mips/irix", mips_macros, ilp32_limits, own_mips, "mips-linux-gnu",
     inc_mips, true, irix_to_gas, as_mips, "-KPIC", link_cross,
     "a.out", glibc_wchar, nullptr},
    {"alpha/osf", alpha_macros, lp64_limits, own_alpha, "alpha-linux-gnu",
     inc_alpha, true, osf_to_gas, as_alpha, nullptr, link_cross,
     "a.out", glibc_wchar, nullptr},
    {"sparc/sun", sparc_macros, ilp32_limits, own_sparc, "sparc64-linux-gnu",
     inc_sparc, true, sun_to_gas, as_sparc, nullptr,
     link_cross, "a.out", glibc_wchar, nullptr},
    {"sparc/solaris", sparc_macros, ilp32_limits, own_sparc, "sparc64-linux-gnu",
     inc_sparc, true, nullptr, as_sparc, nullptr, link_cross,
     "a.out", glibc_wchar, nullptr},
    // The listing targets write no object code: -S only.  They read the
    // host's headers in the data model of their type sizes.
    {"symbolic", x86linux_macros, ilp32_limits, own_x86, nullptr, inc_host32,
     false, nullptr, nullptr, nullptr, nullptr, nullptr, glibc_wchar, nullptr},
    {"symbolic/osf", x86_64_macros, lp64_limits, own_x86_64, nullptr, inc_host64,
     false, nullptr, nullptr, nullptr, nullptr, nullptr, glibc_wchar, nullptr},
    {"symbolic/irix", x86linux_macros, ilp32_limits, own_x86, nullptr, inc_host32,
     false, nullptr, nullptr, nullptr, nullptr, nullptr, glibc_wchar, nullptr},
    {"bytecode", x86linux_macros, ilp32_limits, own_x86, nullptr, inc_host32,
     false, nullptr, nullptr, nullptr, nullptr, nullptr, glibc_wchar, nullptr},
    {"null", x86linux_macros, ilp32_limits, own_x86, nullptr, inc_host32, false,
     nullptr, nullptr, nullptr, nullptr, nullptr, glibc_wchar, nullptr},
};

// Every target's: an ISO C compiler says so (the preprocessor itself
// defines __STDC__ only when asked to).
static const char *const standard_macros[] = {"__STDC__=1", nullptr};

void predefines(const TargetConfig *t, Args &cmd) {
  const char *const *groups[] = {standard_macros, t->macros, common_limits,
                                 t->limits};
  for (const char *const *g : groups)
    for (const char *const *m = g; *m; m++) {
      size_t n = strlen(*m);
      std::string &d = cmd.emplace_back(n + 2, 'D');
      d[0] = '-';
      memcpy(&d[2], *m, n);
    }
}

bool widelong(const TargetConfig *t) { return t->limits == lp64_limits; }

const TargetConfig *findtarget(const std::string &name) {
  std::string n = name;
  std::replace(n.begin(), n.end(), '\\', '/');
  for (const TargetConfig &t : targets)
    if (n == t.name)
      return &t;
  return nullptr;
}

std::vector<std::string> targetnames() {
  std::vector<std::string> names;
  for (const TargetConfig &t : targets)
    names.push_back(t.name);
  return names;
}

// gcc's own header directory for the target (<float.h>, <limits.h>):
// the cross gcc's when installed, else the host gcc's, whose headers are
// driven by the limit macros alone.
std::string gccinclude(const TargetConfig *t) {
  const GccDirs *d = gccdirs(t->triple);
  return d ? d->include : host_gcc_include;
}
