// The integrated assembler of x86/linux: the AT&T assembly that the
// compiler writes, assembled in the driver into an ELF32 i386 object equal
// to the GNU assembler's.
#ifndef TOV_DRIVER_X86ASM_H
#define TOV_DRIVER_X86ASM_H

#include <string>
#include <string_view>

// Assembles text into object.  The byte after the text must be readable
// and a zero byte or a newline (as after a std::string's contents).
// source is the name the GNU assembler would give the input (its file
// name, or "{standard input}"), which the debug sections record.  False
// when the text holds anything this assembler does not handle: the caller
// then gives the text to the GNU assembler, which assembles it or reports
// what is wrong with it.
bool x86assemble(std::string_view text, const std::string &source,
                 std::string &object);

#endif
