// Writes an ELF32 i386 relocatable object.  The layout is the GNU
// assembler's: the contents of the sections in order, the symbol and
// string tables, the relocations, the section names, and last the section
// header table; string tables share a string's tail with a longer one.
#include "elfobj.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

void put16(std::string &s, uint32_t v) {
  char b[2] = {(char)(v & 0xff), (char)(v >> 8 & 0xff)};
  s.append(b, 2);
}

void put32(std::string &s, uint32_t v) {
  char b[4] = {(char)(v & 0xff), (char)(v >> 8 & 0xff), (char)(v >> 16 & 0xff),
               (char)(v >> 24)};
  s.append(b, 4);
}

// Stores a 16- or 32-bit little-endian value at w and moves past it.
void store16(char *&w, uint32_t v) {
  w[0] = (char)(v & 0xff);
  w[1] = (char)(v >> 8 & 0xff);
  w += 2;
}

void store32(char *&w, uint32_t v) {
  store16(w, v & 0xffff);
  store16(w, v >> 16);
}

// A string table built the way the GNU tools build theirs: strings are
// kept in the order they were added, except that one that is the tail of
// another is not stored but points into the other.
struct StringTable {
  std::vector<std::string> strings;  // distinct, in order of addition
  std::unordered_map<std::string, uint32_t> index;
  std::vector<uint32_t> offsets;     // per string, once laid out
  std::string bytes;

  uint32_t add(const std::string &s) {
    auto it = index.emplace(s, (uint32_t)strings.size());
    if (it.second)
      strings.push_back(s);
    return it.first->second;
  }

  // Sorting by reversed text puts each string just before the strings it
  // is a tail of; walking back from the end, a string that is the tail of
  // the last kept one goes inside it.
  void layout() {
    size_t n = strings.size();
    std::vector<uint32_t> order(n);
    for (size_t i = 0; i < n; i++)
      order[i] = (uint32_t)i;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
      const std::string &x = strings[a], &y = strings[b];
      size_t l = std::min(x.size(), y.size());
      for (size_t k = 1; k <= l; k++) {
        unsigned char c = x[x.size() - k], d = y[y.size() - k];
        if (c != d)
          return c < d;
      }
      return x.size() < y.size();
    });
    std::vector<int> inside(n, -1);
    if (n > 0) {
      uint32_t keep = order[n - 1];
      for (size_t k = n - 1; k-- > 0;) {
        const std::string &s = strings[order[k]], &e = strings[keep];
        if (e.size() > s.size() &&
            e.compare(e.size() - s.size(), s.size(), s) == 0)
          inside[order[k]] = (int)keep;
        else
          keep = order[k];
      }
    }
    offsets.assign(n, 0);
    bytes.assign(1, '\0');
    for (size_t i = 0; i < n; i++)
      if (inside[i] < 0 && !strings[i].empty()) {
        offsets[i] = (uint32_t)bytes.size();
        bytes += strings[i];
        bytes += '\0';
      }
    for (size_t i = 0; i < n; i++)
      if (inside[i] >= 0)
        offsets[i] = offsets[inside[i]] + (uint32_t)(strings[inside[i]].size() -
                                                     strings[i].size());
  }
};

struct Header {
  uint32_t name, type, flags, offset, size, link, info, align, entsize;
};

void pad(std::string &out, uint32_t align) {
  if (align > 1)
    while (out.size() % align)
      out += '\0';
}

// Appends a section's contents at its alignment and records where.
void place(std::string &out, Header &h, const std::string &bytes, bool nobits) {
  pad(out, h.align);
  h.offset = (uint32_t)out.size();
  if (!nobits)
    out += bytes;
}

}  // namespace

void writeelf(const std::vector<ObjSection> &sections,
              const std::vector<ObjSymbol> &symbols, uint32_t nlocals,
              std::string &out) {
  // Section header numbers: each section, then its relocations.
  size_t n = sections.size();
  std::vector<uint32_t> number(n), relnumber(n, 0);
  uint32_t next = 1;
  for (size_t i = 0; i < n; i++) {
    number[i] = next++;
    if (!sections[i].relocs.empty())
      relnumber[i] = next++;
  }
  // An object with no symbols has no symbol table.
  bool hassymbols = symbols.size() > 1;
  uint32_t symtab = next, strtab = next + 1;
  uint32_t shstrtab = hassymbols ? next + 2 : next;
  uint32_t count = shstrtab + 1;

  StringTable names;
  uint32_t symtabname = 0, strtabname = 0;
  if (hassymbols) {
    symtabname = names.add(".symtab");
    strtabname = names.add(".strtab");
  }
  uint32_t shstrtabname = names.add(".shstrtab");
  std::vector<uint32_t> secname(n), relname(n);
  for (size_t i = 0; i < n; i++) {
    secname[i] = names.add(sections[i].name);
    if (relnumber[i])
      relname[i] = names.add(std::string(".rel") + sections[i].name);
  }
  names.layout();

  StringTable strings;
  std::vector<uint32_t> symname(symbols.size());
  for (size_t i = 0; i < symbols.size(); i++)
    symname[i] = strings.add(symbols[i].name);
  strings.layout();

  // The object's size, near enough that it is not copied as it grows.
  size_t size = 52 + 40 * count + 16 * symbols.size() + strings.bytes.size() +
                names.bytes.size() + 16 * n;
  for (const ObjSection &s : sections)
    size += s.bytes.size() + 8 * s.relocs.size() + s.align;
  std::vector<Header> h(count);
  memset(h.data(), 0, count * sizeof(Header));
  out.reserve(size);
  out.assign(52, '\0');
  for (size_t i = 0; i < n; i++) {
    const ObjSection &s = sections[i];
    Header &x = h[number[i]];
    x = {names.offsets[secname[i]], s.type, s.flags, 0, s.size,
         s.link >= 0 ? number[s.link] : 0, 0, s.align, s.entsize};
    place(out, x, s.bytes, s.type == ELF_SHT_NOBITS);
  }
  std::string table(16 * symbols.size(), '\0');
  char *w = &table[0];
  for (size_t i = 0; i < symbols.size(); i++) {
    const ObjSymbol &y = symbols[i];
    store32(w, y.name.empty() ? 0 : strings.offsets[symname[i]]);
    store32(w, y.value);
    store32(w, y.size);
    *w++ = (char)(y.bind << 4 | y.type);
    *w++ = '\0';
    bool insection = y.shndx != ELF_SHN_UNDEF && y.shndx <= n;
    store16(w, insection ? number[y.shndx - 1] : y.shndx);
  }
  if (hassymbols) {
    h[symtab] = {names.offsets[symtabname], ELF_SHT_SYMTAB, 0, 0,
                 (uint32_t)table.size(), strtab, nlocals, 4, 16};
    place(out, h[symtab], table, false);
    h[strtab] = {names.offsets[strtabname], ELF_SHT_STRTAB, 0, 0,
                 (uint32_t)strings.bytes.size(), 0, 0, 1, 0};
    place(out, h[strtab], strings.bytes, false);
  }
  for (size_t i = 0; i < n; i++) {
    if (!relnumber[i])
      continue;
    std::string rel(8 * sections[i].relocs.size(), '\0');
    char *at = &rel[0];
    for (const ObjReloc &r : sections[i].relocs) {
      store32(at, r.offset);
      store32(at, r.symbol << 8 | r.type);
    }
    Header &x = h[relnumber[i]];
    x = {names.offsets[relname[i]], ELF_SHT_REL, ELF_SHF_INFO_LINK, 0,
         (uint32_t)rel.size(), symtab, number[i], 4, 8};
    place(out, x, rel, false);
  }
  h[shstrtab] = {names.offsets[shstrtabname], ELF_SHT_STRTAB, 0, 0,
                 (uint32_t)names.bytes.size(), 0, 0, 1, 0};
  place(out, h[shstrtab], names.bytes, false);
  pad(out, 4);
  uint32_t shoff = (uint32_t)out.size();
  out.resize(shoff + 40 * h.size());
  w = &out[shoff];
  for (const Header &x : h) {
    store32(w, x.name);
    store32(w, x.type);
    store32(w, x.flags);
    store32(w, 0);  // address
    store32(w, x.offset);
    store32(w, x.size);
    store32(w, x.link);
    store32(w, x.info);
    store32(w, x.align);
    store32(w, x.entsize);
  }
  std::string head("\x7f" "ELF\x01\x01\x01", 7);
  head.append(9, '\0');
  put16(head, 1);  // ET_REL
  put16(head, 3);  // EM_386
  put32(head, 1);
  put32(head, 0);  // entry
  put32(head, 0);  // program headers
  put32(head, shoff);
  put32(head, 0);  // flags
  put16(head, 52);
  put16(head, 0);
  put16(head, 0);
  put16(head, 40);
  put16(head, count);
  put16(head, shstrtab);
  out.replace(0, 52, head);
}
