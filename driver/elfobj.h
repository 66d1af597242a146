// The ELF32 i386 relocatable object that the integrated assembler writes:
// sections, their relocations and the symbol table, laid out the way the
// GNU assembler lays them out so that the two objects compare equal.
#ifndef TOV_DRIVER_ELFOBJ_H
#define TOV_DRIVER_ELFOBJ_H

#include <cstdint>
#include <string>
#include <vector>

enum {
  ELF_SHT_PROGBITS = 1, ELF_SHT_SYMTAB = 2, ELF_SHT_STRTAB = 3,
  ELF_SHT_NOBITS = 8, ELF_SHT_REL = 9,
  ELF_SHF_WRITE = 1, ELF_SHF_ALLOC = 2, ELF_SHF_EXEC = 4, ELF_SHF_MERGE = 0x10,
  ELF_SHF_STRINGS = 0x20, ELF_SHF_INFO_LINK = 0x40,
  ELF_STB_LOCAL = 0, ELF_STB_GLOBAL = 1,
  ELF_STT_NOTYPE = 0, ELF_STT_OBJECT = 1, ELF_STT_FUNC = 2,
  ELF_STT_SECTION = 3,
  ELF_R_386_32 = 1, ELF_R_386_PC32 = 2,
  ELF_SHN_UNDEF = 0, ELF_SHN_COMMON = 0xfff2
};

struct ObjReloc {
  uint32_t offset;
  uint32_t type;    // ELF_R_386_*
  uint32_t symbol;  // index in the symbol table as written
};

struct ObjSection {
  const char *name;
  uint32_t type, flags, align, entsize;
  std::string bytes;     // the contents (empty for NOBITS)
  uint32_t size;         // the size (bytes.size() unless NOBITS)
  int link;              // index among the sections of sh_link, or -1
  std::vector<ObjReloc> relocs;
};

struct ObjSymbol {
  std::string name;  // empty for a section symbol
  uint32_t value, size;
  uint8_t type, bind;
  uint16_t shndx;  // 1 + index among the sections, or SHN_UNDEF/SHN_COMMON
};

// Writes the object: the sections in order, each followed in the section
// header table by its relocation section when it has relocations, then
// .symtab, .strtab and .shstrtab.  The symbols come in table order, the
// null symbol first, then the locals; nlocals counts them with the null
// symbol.
void writeelf(const std::vector<ObjSection> &sections,
              const std::vector<ObjSymbol> &symbols, uint32_t nlocals,
              std::string &out);

#endif
