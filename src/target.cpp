// The target table: each row names the back-end record of one target.
// Records live in their targets' modules; several names may share one.
#include "target.h"

BackEndInterface *IR;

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
