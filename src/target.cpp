// The target table.  Records whose back end is not built yet carry their
// metrics and flags but no operations; the driver refuses to bind them.
#include "target.h"

BackEndInterface *IR;

// Metrics in order: char short int long long-long float double long-double
// pointer struct, each {size, align, outofline}; then the flags in order
// little_endian mulops_calls wants_callb wants_argb left_to_right wants_dag
// unsigned_char; then the 25 operations; then the code generator's part.
#define NOOPS                                                              \
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  \
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,       \
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,       \
      nullptr, nullptr, nullptr
#define NOCODEGEN(maxload)                                                 \
  {                                                                        \
    maxload, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, \
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,     \
        nullptr, nullptr                                                   \
  }

static BackEndInterface alphaIR = {
    {1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {8, 8, 0}, {8, 8, 0},
    {4, 4, 1}, {8, 8, 1}, {8, 8, 1}, {8, 8, 0}, {0, 1, 0},
    1, 0, 0, 1, 1, 0, 0, NOOPS, NOCODEGEN(1)};

TargetBinding targets[] = {
    {"alpha/osf", &alphaIR},
    {"mips/irix", &mipsIR},
    {"sparc/sun", &sparcsunIR},
    {"sparc/solaris", &sparcsolarisIR},
    {"x86/win32", &x86win32IR},
    {"x86/linux", &x86linuxIR},
    {"symbolic/osf", &symbolicosfIR},
    {"symbolic/irix", &symbolicIR},
    {"symbolic", &symbolicIR},
    {"bytecode", &bytecodeIR},
    {"null", &nullIR},
    {nullptr, nullptr},
};
