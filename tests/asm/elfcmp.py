#!/usr/bin/env python3
"""Compares two ELF32 little-endian relocatable objects (x86/linux) by what
a linker, a debugger and the tools that read objects see in them, and
prints the first differences readably.

  elfcmp.py [--show N] EXPECTED ACTUAL

EXPECTED is normally the object GNU as wrote, ACTUAL the one under test.
Compared:
  - the file header's type, machine and flags;
  - every section but the symbol, name and relocation tables (allocated
    ones and the others, such as .comment and .note.GNU-stack) by name:
    type, flags, alignment, entry size, linked section, size and bytes;
    differing code is shown with objdump -d around the first differing
    byte.  .stab and .stabstr are compared so except for size and bytes;
  - relocations per section as (offset, type, symbol), sorted by offset;
    a symbol is its name, or "section NAME" for a section symbol.  The
    relocations are REL, so their addends are part of the bytes.  The
    relocation sections' names, flags and entry sizes;
  - symbols as (name, value, size, type, binding, visibility, section);
    local .L* symbols that EXPECTED does not keep are ignored, section
    symbols are not compared (relocations name their sections), file
    symbols only by number;
  - .stab decoded into (type, other, desc, value, string) entries after
    its header entry (whose count is compared too; its string, the name
    of the assembler's input, is not, and its string-table size must be
    that of the object's own .stabstr); .stabstr only through those
    strings, so string offsets may differ when the strings are the same.
Each object is also checked for what ELF requires of a symbol table
(local symbols first, sh_info naming the first global).

Exit status 0 when the objects are equivalent, 1 when they differ, 2 when
one cannot be read.
"""
import struct
import subprocess
import sys

SHT_NULL, SHT_SYMTAB, SHT_STRTAB, SHT_RELA, SHT_NOBITS, SHT_REL = 0, 2, 3, 4, 8, 9
SHF_ALLOC = 2
SHN_UNDEF, SHN_ABS, SHN_COMMON = 0, 0xFFF1, 0xFFF2
STT_SECTION, STT_FILE = 3, 4
STB_LOCAL = 0
ET_REL, EM_386 = 1, 3

RELOC = {0: "R_386_NONE", 1: "R_386_32", 2: "R_386_PC32", 3: "R_386_GOT32",
         4: "R_386_PLT32", 5: "R_386_COPY", 6: "R_386_GLOB_DAT",
         7: "R_386_JMP_SLOT", 8: "R_386_RELATIVE", 9: "R_386_GOTOFF",
         10: "R_386_GOTPC", 20: "R_386_16", 21: "R_386_PC16", 22: "R_386_8",
         23: "R_386_PC8", 43: "R_386_GOT32X"}
SYMTYPE = {0: "NOTYPE", 1: "OBJECT", 2: "FUNC", 3: "SECTION", 4: "FILE",
           5: "COMMON", 6: "TLS"}
SYMBIND = {0: "LOCAL", 1: "GLOBAL", 2: "WEAK"}
SYMVIS = {0: "DEFAULT", 1: "INTERNAL", 2: "HIDDEN", 3: "PROTECTED"}
# The sections compared through their meaning rather than their bytes.
DECODED = (".stab", ".stabstr")


class BadObject(Exception):
    pass


class Section:
    pass


class Obj:
    """An ELF32 little-endian object: sections, symbols, relocations."""

    def __init__(self, path):
        self.path = path
        with open(path, "rb") as f:
            self.data = f.read()
        d = self.data
        if len(d) < 52 or d[:4] != b"\x7fELF":
            raise BadObject("%s: not an ELF file" % path)
        if d[4] != 1 or d[5] != 1:
            raise BadObject("%s: not ELF32 little-endian" % path)
        (self.type, self.machine, _, _, _, shoff, self.flags, _, _, _,
         shentsize, shnum, shstrndx) = struct.unpack_from("<HHIIIIIHHHHHH",
                                                          d, 16)
        if shoff == 0 or shentsize != 40 or shoff + shnum * 40 > len(d):
            raise BadObject("%s: bad section header table" % path)
        self.sections = []
        for i in range(shnum):
            s = Section()
            s.index = i
            (s.nameoff, s.type, s.flags, _, s.offset, s.size, s.link, s.info,
             s.align, s.entsize) = struct.unpack_from("<10I", d, shoff + 40 * i)
            if s.type != SHT_NOBITS and s.offset + s.size > len(d):
                raise BadObject("%s: section %d lies outside the file"
                                % (path, i))
            s.bytes = (b"" if s.type == SHT_NOBITS
                       else d[s.offset:s.offset + s.size])
            self.sections.append(s)
        if shstrndx >= shnum:
            raise BadObject("%s: bad section name table index" % path)
        names = self.sections[shstrndx].bytes
        for s in self.sections:
            s.name = cstring(names, s.nameoff)
        self.read_symbols()

    def read_symbols(self):
        self.symbols = []
        self.symtab = None
        tabs = [s for s in self.sections if s.type == SHT_SYMTAB]
        if len(tabs) > 1:
            raise BadObject("%s: more than one symbol table" % self.path)
        if not tabs:
            return
        self.symtab = tab = tabs[0]
        if tab.link >= len(self.sections):
            raise BadObject("%s: bad symbol string table" % self.path)
        strings = self.sections[tab.link].bytes
        for off in range(0, tab.size - tab.size % 16, 16):
            name, value, size, info, other, shndx = struct.unpack_from(
                "<IIIBBH", tab.bytes, off)
            self.symbols.append({
                "name": cstring(strings, name), "value": value, "size": size,
                "type": info & 15, "bind": info >> 4, "vis": other & 3,
                "shndx": shndx})

    def secname(self, shndx):
        if shndx == SHN_UNDEF:
            return "UND"
        if shndx == SHN_ABS:
            return "ABS"
        if shndx == SHN_COMMON:
            return "COMMON"
        if shndx < len(self.sections):
            return self.sections[shndx].name
        return "#%d" % shndx

    def section(self, name):
        for s in self.sections:
            if s.name == name:
                return s
        return None

    def symname(self, index):
        """How a relocation names its symbol."""
        if index >= len(self.symbols):
            return "#%d (no such symbol)" % index
        sym = self.symbols[index]
        if sym["type"] == STT_SECTION:
            return "section " + self.secname(sym["shndx"])
        return sym["name"] or "#%d (unnamed)" % index

    def relocations(self):
        """{target section name: sorted [(offset, type, symbol)]}"""
        out = {}
        for s in self.sections:
            if s.type not in (SHT_REL, SHT_RELA):
                continue
            if s.info >= len(self.sections):
                raise BadObject("%s: %s applies to no section"
                                % (self.path, s.name))
            size = 8 if s.type == SHT_REL else 12
            target = self.sections[s.info].name
            rows = out.setdefault(target, [])
            for off in range(0, s.size - s.size % size, size):
                offset, info = struct.unpack_from("<II", s.bytes, off)
                row = (offset, RELOC.get(info & 255, "type %d" % (info & 255)),
                       self.symname(info >> 8))
                if s.type == SHT_RELA:
                    row += ("addend %d" % struct.unpack_from(
                        "<i", s.bytes, off + 8)[0],)
                rows.append(row)
        for rows in out.values():
            rows.sort()
        return out

    def stabs(self):
        """(header, entries) of .stab with strings resolved, or None."""
        stab, strs = self.section(".stab"), self.section(".stabstr")
        if stab is None:
            return None
        table = strs.bytes if strs else b""
        entries = []
        for off in range(0, stab.size - stab.size % 12, 12):
            strx, typ, other, desc, value = struct.unpack_from("<IBBHI",
                                                               stab.bytes, off)
            entries.append((typ, other, desc, value, cstring(table, strx)))
        if not entries:
            return (None, [])
        # The header's string and the entries after it use offsets into
        # the string table of this unit; the header's value is its size.
        return (entries[0], entries[1:])


def cstring(table, off):
    if off >= len(table):
        return "<offset %d beyond the string table>" % off
    end = table.find(b"\0", off)
    if end < 0:
        end = len(table)
    return table[off:end].decode("latin-1")


class Report:
    def __init__(self, show):
        self.show = show
        self.count = 0

    def add(self, text):
        self.count += 1
        if self.count <= self.show:
            print(text)


def check_symtab(obj, report):
    """ELF requires the local symbols first and sh_info after the last."""
    if obj.symtab is None:
        return
    firstglobal = len(obj.symbols)
    for i, sym in enumerate(obj.symbols):
        if sym["bind"] != STB_LOCAL:
            firstglobal = i
            break
    for i, sym in enumerate(obj.symbols[firstglobal:], firstglobal):
        if sym["bind"] == STB_LOCAL:
            report.add("%s: local symbol %r (%d) after the first global"
                       % (obj.path, sym["name"], i))
            break
    if obj.symtab.info != firstglobal:
        report.add("%s: symbol table sh_info %d, but the first global is %d"
                   % (obj.path, obj.symtab.info, firstglobal))


def compare_header(a, b, report):
    for what, x, y in (("file type", a.type, b.type),
                       ("machine", a.machine, b.machine),
                       ("flags", a.flags, b.flags)):
        if x != y:
            report.add("header: %s %d, not %d" % (what, y, x))


def content_sections(obj):
    """The sections compared by their attributes, by name (a repeated name
    gets its ordinal): all but the symbol, name and relocation tables."""
    out = {}
    for s in obj.sections:
        if s.type in (SHT_NULL, SHT_SYMTAB, SHT_REL, SHT_RELA):
            continue
        if s.index == shstrndx(obj):
            continue
        if obj.symtab is not None and s.index == obj.symtab.link:
            continue
        name, k = s.name, 1
        while name in out:
            k += 1
            name = "%s (%d)" % (s.name, k)
        out[name] = s
    return out


def shstrndx(obj):
    return struct.unpack_from("<H", obj.data, 50)[0]


def disassembly(path, section, offset, context=4):
    """objdump -d lines of section around offset."""
    r = subprocess.run(["objdump", "-d", "-j", section, path],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    lines = r.stdout.decode(errors="replace").splitlines()
    rows = []
    for i, line in enumerate(lines):
        head = line.split(":", 1)[0].strip()
        try:
            rows.append((int(head, 16), i))
        except ValueError:
            continue
    if not rows:
        return ["    (objdump -d: %s)" % r.stderr.decode(errors="replace")
                .strip()[:200]]
    at = 0
    for k, (addr, _) in enumerate(rows):
        if addr <= offset:
            at = k
    first, last = max(0, at - context), min(len(rows) - 1, at + context)
    return ["    " + lines[rows[k][1]] for k in range(first, last + 1)]


def compare_bytes(a, b, name, x, y, report):
    if x.bytes == y.bytes:
        return
    n = min(len(x.bytes), len(y.bytes))
    first = next((i for i in range(n) if x.bytes[i] != y.bytes[i]), n)
    count = sum(1 for i in range(n) if x.bytes[i] != y.bytes[i])
    lines = ["%s: bytes differ from offset 0x%x (%d differing bytes in the "
             "first %d)" % (name, first, count, n),
             "    expected %s" % x.bytes[first:first + 16].hex(" "),
             "    actual   %s" % y.bytes[first:first + 16].hex(" ")]
    if x.flags & 4:  # SHF_EXECINSTR: show the instructions
        lines.append("  expected (%s):" % a.path)
        lines += disassembly(a.path, name, first)
        lines.append("  actual (%s):" % b.path)
        lines += disassembly(b.path, name, first)
    report.add("\n".join(lines))


def linked(obj, s):
    """The name of the section s links to (.stab names .stabstr)."""
    if s.link == 0 or s.link >= len(obj.sections):
        return "" if s.link == 0 else "#%d" % s.link
    return obj.sections[s.link].name


def compare_sections(a, b, report):
    sa, sb = content_sections(a), content_sections(b)
    for name in sa:
        if name not in sb:
            report.add("section %s: missing" % name)
    for name in sb:
        if name not in sa:
            report.add("section %s: not expected" % name)
    for name, x in sa.items():
        y = sb.get(name)
        if y is None:
            continue
        # The stabs' sizes and bytes are compared through their entries.
        what = ["type", "flags", "align", "entsize"]
        if name not in DECODED:
            what.append("size")
        for w in what:
            if getattr(x, w) != getattr(y, w):
                report.add("section %s: %s %s, not %s" % (
                    name, w, getattr(y, w), getattr(x, w)))
        if linked(a, x) != linked(b, y):
            report.add("section %s: links to %r, not %r" % (
                name, linked(b, y), linked(a, x)))
        if name not in DECODED:
            compare_bytes(a, b, name, x, y, report)


def relocation_sections(obj):
    """{target section name: (name, flags, entsize)} of the relocation
    sections."""
    return {obj.sections[s.info].name: (s.name, s.flags, s.entsize)
            for s in obj.sections if s.type in (SHT_REL, SHT_RELA) and
            s.info < len(obj.sections)}


def compare_relocations(a, b, report):
    ma, mb = relocation_sections(a), relocation_sections(b)
    for sec in sorted(set(ma) & set(mb)):
        if ma[sec] != mb[sec]:
            report.add("relocation section of %s: (name, flags, entsize) %s, "
                       "not %s" % (sec, mb[sec], ma[sec]))
    ra, rb = a.relocations(), b.relocations()
    for sec in sorted(set(ra) | set(rb)):
        x, y = ra.get(sec, []), rb.get(sec, [])
        if x == y:
            continue
        i = next((i for i in range(min(len(x), len(y))) if x[i] != y[i]),
                 min(len(x), len(y)))
        show = lambda r: "offset 0x%x %s %s" % (r[0], r[1], " ".join(r[2:]))
        report.add("relocations of %s: %d, expected %d; first difference "
                   "(entry %d):\n    expected %s\n    actual   %s" % (
                       sec, len(y), len(x), i,
                       show(x[i]) if i < len(x) else "(none)",
                       show(y[i]) if i < len(y) else "(none)"))


def symbol_rows(obj, keep_locals):
    rows, files = [], 0
    for sym in obj.symbols[1:]:
        if sym["type"] == STT_SECTION:
            continue
        if sym["type"] == STT_FILE:
            files += 1
            continue
        if (sym["bind"] == STB_LOCAL and sym["name"].startswith(".L") and
                sym["name"] not in keep_locals):
            continue
        rows.append((sym["name"], sym["value"], sym["size"],
                     SYMTYPE.get(sym["type"], str(sym["type"])),
                     SYMBIND.get(sym["bind"], str(sym["bind"])),
                     SYMVIS.get(sym["vis"], str(sym["vis"])),
                     obj.secname(sym["shndx"])))
    return sorted(rows), files


def compare_symbols(a, b, report):
    kept = {s["name"] for s in a.symbols
            if s["bind"] == STB_LOCAL and s["name"].startswith(".L")}
    x, fa = symbol_rows(a, kept)
    y, fb = symbol_rows(b, kept)
    if fa != fb:
        report.add("symbols: %d file symbols, expected %d" % (fb, fa))
    byname = {}
    for r in x:
        byname.setdefault(r[0], [[], []])[0].append(r)
    for r in y:
        byname.setdefault(r[0], [[], []])[1].append(r)
    fields = ("value", "size", "type", "binding", "visibility", "section")
    for name in sorted(byname):
        ex, ac = byname[name]
        if ex == ac:
            continue
        if len(ex) == 1 and len(ac) == 1:
            diffs = ["%s %s, not %s" % (f, v if isinstance(v, str) else
                                        "0x%x" % v,
                                        u if isinstance(u, str) else
                                        "0x%x" % u)
                     for f, u, v in zip(fields, ex[0][1:], ac[0][1:])
                     if u != v]
            report.add("symbol %s: %s" % (name, "; ".join(diffs)))
        elif not ac:
            report.add("symbol %s: missing (expected %s)" % (name, ex))
        elif not ex:
            report.add("symbol %s: not expected (%s)" % (name, ac))
        else:
            report.add("symbol %s: %s, expected %s" % (name, ac, ex))


def check_stab_header(obj, header, entries, report):
    """The header entry counts the entries after it and gives the size of
    .stabstr, as the debugger expects."""
    if header is None:
        return
    strs = obj.section(".stabstr")
    size = strs.size if strs else 0
    if header[2] != len(entries) & 0xFFFF:
        report.add("%s: .stab header counts %d entries, there are %d"
                   % (obj.path, header[2], len(entries)))
    if header[3] != size:
        report.add("%s: .stab header gives %d as the string table's size, "
                   "it is %d" % (obj.path, header[3], size))


def compare_stabs(a, b, report):
    sa, sb = a.stabs(), b.stabs()
    if sa is None or sb is None:
        if (sa is None) != (sb is None):
            report.add(".stab: %s" % ("missing" if sb is None
                                      else "not expected"))
        return
    (ha, ea), (hb, eb) = sa, sb
    for obj, h, e in ((a, ha, ea), (b, hb, eb)):
        check_stab_header(obj, h, e, report)
    # The header's string names the assembler's input, often a temporary
    # file, and its value is the size of a string table that holds that
    # name: both are checked in each object, not against the other.
    if ha is not None and hb is not None:
        for what, k in (("type", 0), ("other", 1), ("desc (entry count)", 2)):
            if ha[k] != hb[k]:
                report.add(".stab header: %s %r, not %r" % (what, hb[k], ha[k]))
    elif ha != hb:
        report.add(".stab header: %r, not %r" % (hb, ha))
    show = lambda e: ("type 0x%02x other %d desc %d value 0x%x %r" % e
                      if e else "(none)")
    for i in range(max(len(ea), len(eb))):
        x = ea[i] if i < len(ea) else None
        y = eb[i] if i < len(eb) else None
        if x != y:
            report.add(".stab entry %d (of %d, expected %d):\n    expected %s"
                       "\n    actual   %s" % (i, len(eb), len(ea), show(x),
                                              show(y)))
            break


def compare(a, b, show=20):
    """Prints the differences of b from a; returns their number."""
    report = Report(show)
    check_symtab(a, report)
    check_symtab(b, report)
    compare_header(a, b, report)
    compare_sections(a, b, report)
    compare_relocations(a, b, report)
    compare_symbols(a, b, report)
    compare_stabs(a, b, report)
    if report.count > show:
        print("... %d differences in all" % report.count)
    return report.count


def main(argv):
    args = argv[1:]
    show = 20
    if len(args) >= 2 and args[0] == "--show":
        show = int(args[1])
        args = args[2:]
    if len(args) != 2:
        sys.exit("usage: elfcmp.py [--show N] EXPECTED ACTUAL")
    try:
        a, b = Obj(args[0]), Obj(args[1])
        n = compare(a, b, show)
    except BadObject as e:
        print("elfcmp: %s" % e)
        return 2
    return 1 if n else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
