// Dialect bridges.  The compiler writes each target's assembly in the
// dialect of that system's own assembler; the driver assembles with GNU as,
// so each bridge rewrites the few spellings in which the two differ.  Every
// bridge is a pure text-to-text function over whole lines.
#include "bridge.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::vector<std::string> splitlines(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos)
      nl = text.size();
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

bool startswith(const std::string &s, const char *prefix) {
  return s.compare(0, strlen(prefix), prefix) == 0;
}

bool isident(char c) {
  return isalnum((unsigned char)c) || c == '_' || c == '$';
}

// Replaces each identifier of line (outside string literals) by what
// rename returns for it.
std::string renameidents(const std::string &line,
                         std::string (*rename)(const std::string &)) {
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == '"') {
      size_t j = i + 1;
      while (j < line.size() && line[j] != '"')
        j += line[j] == '\\' ? 2 : 1;
      j = j < line.size() ? j + 1 : line.size();
      out += line.substr(i, j - i);
      i = j;
    } else if (isident(c) && (i == 0 || (!isident(line[i - 1]) &&
                                         line[i - 1] != '.' &&
                                         line[i - 1] != '%'))) {
      size_t j = i;
      while (j < line.size() && isident(line[j]))
        j++;
      out += rename(line.substr(i, j - i));
      i = j;
    } else {
      out += c;
      i++;
    }
  }
  return out;
}

// ---- mips/irix and alpha/osf: the compiler's labels ----

// The compiler's own labels and static locals are named "L.N", which no C
// name can be.  GNU as would keep them in the object's symbol table, where
// a profiler or debugger takes them for functions (gprof credits the calls
// made after "L.20" to L.20); ".L" makes them local labels.
std::string locallabels(const std::string &line) {
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == '"') {
      size_t j = i + 1;
      while (j < line.size() && line[j] != '"')
        j += line[j] == '\\' ? 2 : 1;
      j = j < line.size() ? j + 1 : line.size();
      out += line.substr(i, j - i);
      i = j;
      continue;
    }
    if (c == 'L' && i + 2 < line.size() && line[i + 1] == '.' &&
        isident(line[i + 2]) &&
        (i == 0 || (!isident(line[i - 1]) && line[i - 1] != '.')))
      out += ".L";
    out += c;
    i++;
  }
  return out;
}

// ---- x86/win32: MASM directives to GNU as in Intel syntax ----

// MASM's hexadecimal constants, 040590000H, become 0x040590000.
std::string masmhex(const std::string &word) {
  if (word.size() > 1 && isdigit((unsigned char)word[0]) &&
      (word.back() == 'H' || word.back() == 'h')) {
    for (size_t k = 0; k + 1 < word.size(); k++)
      if (!isxdigit((unsigned char)word[k]))
        return word;
    return "0x" + word.substr(0, word.size() - 1);
  }
  return word;
}

// "db N dup (0)" is N zero bytes; other data directives keep their values.
std::string masmdata(const std::string &op, const std::string &rest) {
  size_t dup = rest.find(" dup (");
  int size = op == "db" ? 1 : op == "dw" ? 2 : 4;
  if (dup != std::string::npos)
    return ".fill " + rest.substr(0, dup) + "," + std::to_string(size) + "," +
           rest.substr(dup + 6, rest.find(')', dup) - dup - 6);
  return std::string(op == "db" ? ".byte " : op == "dw" ? ".short " : ".long ") +
         rest;
}

// The stack probe that large frames call: it takes the frame size in eax,
// touches each page and lowers esp.  mingw-w64's libgcc provides that
// routine as ___chkstk; every other identifier is a constant or keeps its
// name.
std::string masmword(const std::string &word) {
  return word == "__chkstk" ? "___chkstk" : masmhex(word);
}

std::string masmline(const std::string &line, bool &fltused) {
  std::string l = renameidents(line, masmword);
  size_t sp = l.find(' ');
  std::string word = l.substr(0, sp), rest = sp == std::string::npos
                                                 ? ""
                                                 : l.substr(sp + 1);
  if (l.empty() || l[0] == ';')
    return l.empty() ? l : "#" + l.substr(1);
  if (word == ".486" || word == ".model" || word == "end")
    return "";
  if (rest == "segment")
    return word == "_TEXT" ? ".text" : word == "_BSS" ? ".bss" : ".data";
  if (rest == "ends")
    return "";
  if (word == "public")
    return ".globl " + rest;
  if (word == "extrn") {
    std::string name = rest.substr(0, rest.find(':'));
    if (name == "__fltused")
      fltused = true;
    // The stack probe of large frames: mingw-w64's libgcc has it, with
    // the same register interface, one underscore further down.
    if (name == "__chkstk")
      return ".set __chkstk, ___chkstk";
    return ".extern " + name;
  }
  if (word == "align")
    return ".balign " + rest;
  if (rest == "label byte")
    return word + ":";
  if (word == "db" || word == "dw" || word == "dd")
    return masmdata(word, rest);
  return l;
}

// ---- alpha/osf: OSF directives and literals ----

// A small evaluator for the constant expressions of literal operands:
// integers, + - * << >> and parentheses.  Fails on anything else.
struct Expr {
  const char *p;
  bool ok = true;

  void skip() {
    while (*p == ' ')
      p++;
  }
  long long primary() {
    skip();
    if (*p == '(') {
      p++;
      long long v = shift();
      skip();
      if (*p++ != ')')
        ok = false;
      return v;
    }
    if (*p == '-') {
      p++;
      return -primary();
    }
    if (*p == '+') {
      p++;
      return primary();
    }
    if (!isdigit((unsigned char)*p)) {
      ok = false;
      return 0;
    }
    if (p[0] == '0' && isdigit((unsigned char)p[1]))
      ok = false;  // an octal-looking number is not read as a literal
    char *end;
    long long v = (long long)strtoull(p, &end, 0);
    p = end;
    return v;
  }
  long long product() {
    long long v = primary();
    for (skip(); *p == '*'; skip()) {
      p++;
      v = (long long)((unsigned long long)v * (unsigned long long)primary());
    }
    return v;
  }
  long long sum() {
    long long v = product();
    for (skip(); *p == '+' || *p == '-'; skip()) {
      char op = *p++;
      long long w = product();
      v = (long long)(op == '+' ? (unsigned long long)v + w
                                : (unsigned long long)v - w);
    }
    return v;
  }
  long long shift() {
    long long v = sum();
    for (skip(); (p[0] == '<' && p[1] == '<') || (p[0] == '>' && p[1] == '>');
         skip()) {
      char op = *p;
      p += 2;
      long long w = sum();
      if (w < 0 || w > 63)
        ok = false;
      else
        v = op == '<' ? (long long)((unsigned long long)v << w) : v >> w;
    }
    return v;
  }
};

bool literal(const std::string &text, long long &value) {
  if (text.empty() || text.find_first_not_of("-+*()<>0123456789abcdefABCDEFxX ") !=
                          std::string::npos)
    return false;
  Expr e{text.c_str()};
  value = e.shift();
  e.skip();
  return e.ok && *e.p == 0;
}

bool ismemoryorbranch(const std::string &op) {
  static const char *const prefixes[] = {"ld", "st", "uld", "ust", "lda",
                                         "br", "fb"};
  for (const char *p : prefixes)
    if (startswith(op, p))
      return true;
  return op.size() == 3 && op[0] == 'b';  // beq, bne, blt, ...
}

bool isdivision(const std::string &op) {
  if (!startswith(op, "div") && !startswith(op, "rem"))
    return false;
  std::string rest = op.substr(3);
  return rest == "l" || rest == "q" || rest == "lu" || rest == "qu";
}

// A memory operand without displacement, "($5)", gets an explicit 0.
std::string osfmemory(const std::string &line) {
  size_t sp = line.find(' ');
  if (sp == std::string::npos)
    return line;
  std::string op = line.substr(0, sp);
  if (!(startswith(op, "ld") || startswith(op, "st") || startswith(op, "uld") ||
        startswith(op, "ust")))
    return line;
  size_t comma = line.find(',', sp);
  if (comma == std::string::npos || comma + 1 >= line.size() ||
      line[comma + 1] != '(' || line[sp + 1] != '$')
    return line;
  return line.substr(0, comma + 1) + "0" + line.substr(comma + 1);
}

// A byte constant is written as the whole word of its value (0xffffff9e
// for -98); GNU as keeps the low 8 bits, as the OSF assembler does, but
// warns that it truncated them.  The bridge hands it the byte alone.
std::string osfbyte(const std::string &line) {
  if (!startswith(line, ".byte 0x") || line.size() <= 12 ||
      line.find_first_not_of("0123456789abcdefABCDEF", 8) != std::string::npos)
    return line;
  unsigned long v = strtoul(line.c_str() + 8, nullptr, 16);
  char buf[16];
  snprintf(buf, sizeof buf, ".byte 0x%lx", v & 0xff);
  return buf;
}

// An operate instruction "op $a,LIT,$c" whose literal GNU as cannot encode
// (outside 0..255, or any literal of a division macro) loads it into $at.
bool osfliteral(const std::string &line, std::vector<std::string> &out) {
  size_t sp = line.find(' ');
  if (sp == std::string::npos || line[sp + 1] != '$')
    return false;
  std::string op = line.substr(0, sp);
  for (char c : op)
    if (!isident(c))
      return false;
  if (ismemoryorbranch(op))
    return false;
  size_t c1 = line.find(',', sp);
  size_t c2 = c1 == std::string::npos ? c1 : line.find(',', c1 + 1);
  if (c2 == std::string::npos || line.find(',', c2 + 1) != std::string::npos ||
      line[c1 + 1] == '$' || line[c2 + 1] != '$')
    return false;
  std::string a = line.substr(sp + 1, c1 - sp - 1);
  std::string lit = line.substr(c1 + 1, c2 - c1 - 1);
  std::string c = line.substr(c2 + 1);
  long long v;
  if (!literal(lit, v) || (!isdivision(op) && v >= 0 && v <= 255))
    return false;
  out.push_back(".set noat");
  out.push_back("lda $at," + lit);
  out.push_back(op + " " + a + ",$at," + c);
  out.push_back(".set at");
  return true;
}

// The line records: the compiler names the current file with ".file 2,"f""
// whenever it changes and writes ".loc 2,N".  GNU as wants no comma, a
// number of its own for each file, numbered from 1 without gaps, and each
// number declared once; each file gets the next number when first named.
struct LineFiles {
  std::vector<std::string> names;
  int current = 1;

  std::string rewrite(const std::string &line) {
    bool file = startswith(line, ".file "), loc = startswith(line, ".loc ");
    if (!file && !loc)
      return line;
    size_t n = file ? 6 : 5, comma = line.find(',', n);
    if (comma == std::string::npos || comma == n)
      return line;
    for (size_t k = n; k < comma; k++)
      if (!isdigit((unsigned char)line[k]))
        return line;
    std::string rest = line.substr(comma + 1);
    if (loc)
      return ".loc " + std::to_string(current) + " " + rest;
    for (size_t k = 0; k < names.size(); k++)
      if (names[k] == rest) {
        current = (int)k + 1;
        return "";
      }
    names.push_back(rest);
    current = (int)names.size();
    return ".file " + std::to_string(current) + " " + rest;
  }
};

// GNU as for the alpha remembers how far the current section is aligned
// so as to skip an ".align" it takes to be met already; but a stab
// directive writes its record into the .stab section and leaves that
// section's alignment behind, so the ".align" of the next object after a
// debugging record was dropped and the object misaligned.  Naming the
// data section again after the records makes the assembler forget what
// it thought.  In the text section every item is an instruction, which
// the records' alignment already suits.
struct DataAlign {
  std::string section;  // the last section directive, "" in the text
  bool stale = false;   // a stab directive came after it

  // What goes before line: the data section named again when debugging
  // records came since the assembler was last told where it is.
  std::string restate(const std::string &line) {
    if (issection(line)) {
      section = line == ".text" ? "" : line;
      stale = false;
      return "";
    }
    if (startswith(line, ".stab")) {
      stale = true;
      return "";
    }
    if (!stale)
      return "";
    stale = false;
    return section.empty() ? "" : section + "\n";
  }
  static bool issection(const std::string &line) {
    return line == ".text" || line == ".data" ||
           startswith(line, ".section ");
  }
};

// ---- sparc/sun: SunOS names and data directives on ELF ----

// SunOS prefixes every C name with an underscore; ELF does not.  The
// compiler's own labels (L1, and _N for static locals) are made local
// labels, so that no C name can clash with them.
std::string sunname(const std::string &id) {
  bool digits = id.size() > 1 && id.find_first_not_of("0123456789", 1) ==
                                     std::string::npos;
  if (id[0] == 'L' && digits)
    return ".L" + id;
  if (id[0] == '_' && digits)
    return ".L_" + id.substr(1);
  if (id[0] == '_' && id.size() > 1)
    return id.substr(1);
  return id;
}

// ".reserve sym,size" and ".common sym,size" take a section and the
// alignment of the preceding ".align" (GNU as gives none by itself, and
// misaligned data faults).
std::string sunreserve(const std::string &line, const std::string &align) {
  return line + (startswith(line, ".reserve ") ? ",\"bss\"," : ",") + align;
}

// The line and block records: SunOS's ".stabd CODE,0,N" stands for the
// address where it is written, but in an ELF program a debugger reads the
// address of a line or block record as relative to its function.  So each
// becomes a ".stabn" whose value is a fresh label minus the function's
// address, the function being the one the last ".stabs" of type 36 (a
// function's description) named.
struct SunLines {
  std::string func;  // the current function's label, or ""
  int labels = 0;    // .LD labels given out (the renamed compiler labels
                     // are .LL and .L_, so these cannot clash)

  // The symbol a function's description names: the last field of
  // '.stabs "name:f1",36,0,0,label', or "" for another directive.
  static std::string described(const std::string &line) {
    if (!startswith(line, ".stabs \""))
      return "";
    size_t j = 8;
    while (j < line.size() && line[j] != '"')
      j += line[j] == '\\' ? 2 : 1;
    if (j + 1 >= line.size() || line.compare(j + 1, 4, ",36,") != 0)
      return "";
    return line.substr(line.rfind(',') + 1);
  }

  std::string rewrite(const std::string &line) {
    std::string f = described(line);
    if (!f.empty())
      func = f;
    if (!startswith(line, ".stabd ") || func.empty())
      return line;
    std::string lab = ".LD" + std::to_string(++labels);
    return ".stabn " + line.substr(7) + "," + lab + "-" + func + "\n" + lab +
           ":";
  }
};

// SunOS's assembler has no symbol types; an ELF tool tells functions from
// other symbols by theirs (gprof credits a call only to a function, and
// takes an untyped one for part of the typed function before it).  A
// label with a C name in the text segment is a function, unless data
// follows it (a constant placed in the text segment).
bool sunfunction(const std::string &line, const std::string &next,
                 bool text) {
  static const char *const data[] = {".byte ", ".half ", ".word ", ".skip ",
                                     ".ascii", ".double ", ".single "};
  if (!text || line.size() < 2 || line.back() != ':' ||
      startswith(line, ".L"))
    return false;
  for (size_t k = 0; k + 1 < line.size(); k++)
    if (!isident(line[k]))
      return false;
  for (const char *d : data)
    if (startswith(next, d))
      return false;
  return true;
}

}  // namespace

std::string masm_to_gas(const std::string &text) {
  std::string out = ".intel_syntax noprefix\n";
  bool fltused = false;
  for (const std::string &line : splitlines(text)) {
    std::string l = masmline(line, fltused);
    if (!l.empty())
      out += l + "\n";
  }
  // msvcrt's programs expect this symbol from the compiler when they use
  // floating point; a common symbol lets every object define it.
  if (fltused)
    out += ".comm __fltused,4\n";
  return out;
}

std::string irix_to_gas(const std::string &text) {
  std::string out;
  LineFiles files;
  for (const std::string &line : splitlines(text)) {
    // mtc1.d / mfc1.d $r,$fN move the pair r, r+1 to or from the double in
    // $fN/$fN+1; the target is big-endian, so the high word, in r, goes to
    // $fN+1.
    if (startswith(line, "mtc1.d $") || startswith(line, "mfc1.d $")) {
      int r, f;
      char tail;
      if (sscanf(line.c_str() + 8, "%d,$f%d%c", &r, &f, &tail) == 2) {
        std::string op = line.substr(0, 4);
        out += op + " $" + std::to_string(r) + ",$f" + std::to_string(f + 1) +
               "\n";
        out += op + " $" + std::to_string(r + 1) + ",$f" + std::to_string(f) +
               "\n";
        continue;
      }
    }
    out += files.rewrite(locallabels(line)) + "\n";
  }
  return out;
}

std::string osf_to_gas(const std::string &text) {
  std::string out;
  LineFiles files;
  DataAlign align;
  std::vector<std::string> lines;
  for (const std::string &raw : splitlines(text)) {
    std::string line = raw == ".sdata"   ? ".data"
                       : raw == ".rdata" ? ".section .rodata"
                                         : files.rewrite(locallabels(raw));
    out += align.restate(line);
    line = osfbyte(osfmemory(line));
    lines.clear();
    if (!osfliteral(line, lines))
      lines.push_back(line);
    for (const std::string &l : lines)
      out += l + "\n";
  }
  return out;
}

std::string sun_to_gas(const std::string &text) {
  std::string out, align = "1";
  SunLines lines;
  std::vector<std::string> raws = splitlines(text);
  bool intext = true;
  for (size_t k = 0; k < raws.size(); k++) {
    std::string line = lines.rewrite(renameidents(raws[k], sunname));
    if (startswith(line, ".seg "))
      intext = line == ".seg \"text\"";
    if (sunfunction(line, k + 1 < raws.size() ? raws[k + 1] : "", intext))
      out += ".type " + line.substr(0, line.size() - 1) + ",#function\n";
    if (startswith(line, ".align "))
      align = line.substr(7);
    if ((startswith(line, ".reserve ") || startswith(line, ".common ")) &&
        std::count(line.begin(), line.end(), ',') == 1)
      line = sunreserve(line, align);
    out += line + "\n";
  }
  return out;
}
