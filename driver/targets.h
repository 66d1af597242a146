// Per-target configuration of the driver: how a source becomes a program.
#ifndef TOV_DRIVER_TARGETS_H
#define TOV_DRIVER_TARGETS_H

#include <string>
#include <string_view>
#include <vector>

typedef std::vector<std::string> Args;

// Rewrites the compiler's assembly into what the target's assembler reads.
typedef std::string (*Bridge)(const std::string &text);

// What kind of file the link makes: a program started by gcrt1.o for
// gprof (-p), a static program (-static), or a shared library (-shared).
struct LinkMode {
  bool profiled = false, is_static = false, shared = false;
  bool nostartfiles = false;   // no start files (crt1.o, crtbegin.o, ...)
  bool nodefaultlibs = false;  // no C library and support library
  bool threads = false;        // -pthread: the threads library too
};

struct TargetConfig {
  const char *name;                  // as in -target=NAME
  const char *const *macros;         // predefined, NAME or NAME=VALUE
  const char *const *limits;         // the data model's limit macros
  const char *const *own_include;    // the project's header folders, in order
  const char *triple;                // cross tool prefix, or nullptr
  const char *const *libc_include;   // the C library's header directories
  bool shadow_cdefs;                 // read a rewritten <sys/cdefs.h>
  Bridge bridge;                     // nullptr: the output is GNU as's
  const char *const *as;             // assembler command before its files
  const char *pic_as_flag;           // for position-independent code
  // Builds the link command; objects holds objects, -l and -L in order.
  void (*link)(const TargetConfig *t, const Args &objects, const std::string &out,
               const LinkMode &mode, Args &cmd);
  const char *default_exe;           // the output name when none is given
  // The compiler's wide character type, that of the C library's wchar_t
  // (glibc's is 4 bytes, msvcrt's 2): a -wchar_t= option, or nullptr.
  const char *wchar_option;
  // Assembles the compiler's output in the driver (see x86asm.h), or
  // nullptr: the target's assembler always runs.
  bool (*assemble)(std::string_view text, const std::string &source,
                   std::string &object);
};

// -Wl,a,b, -Wa,a,b and -Wp,a,b: appends the words after the first comma.
void passwords(const std::string &option, Args &to);
// Appends the -D options of the target's predefined macros to cmd.
void predefines(const TargetConfig *t, Args &cmd);
// Whether the target's long has 64 bits (its #if arithmetic too).
bool widelong(const TargetConfig *t);
const TargetConfig *findtarget(const std::string &name);
// Every target name, for messages.
std::vector<std::string> targetnames();
// The directory of gcc's support files (start files, libgcc) for a cross
// triple, or "" when the package is not installed.
std::string gcccross(const char *triple, const char *sub);
// gcc's own header directory for the target: the last include directory.
std::string gccinclude(const TargetConfig *t);

#endif
