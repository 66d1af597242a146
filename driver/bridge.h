// Dialect bridges: each rewrites the compiler's assembly for one target's
// native assembler into the syntax GNU as reads, line by line.
#ifndef TOV_DRIVER_BRIDGE_H
#define TOV_DRIVER_BRIDGE_H

#include <string>

std::string masm_to_gas(const std::string &text);   // x86/win32
std::string irix_to_gas(const std::string &text);   // mips/irix
std::string osf_to_gas(const std::string &text);    // alpha/osf
std::string sun_to_gas(const std::string &text);    // sparc/sun

#endif
