// The integrated assembler of x86/linux.  It reads the text in one pass:
// instructions are encoded as they come into fixed bytes, and the parts
// whose size depends on where labels end up (jumps to labels, alignment in
// code) are kept aside; relaxation then settles them as the GNU assembler
// does (every jump short first, grown while out of reach), and the values
// that need final addresses (fixups) are written or become relocations.
// Encodings are the GNU assembler's choices: the shortest immediate and
// displacement forms, the accumulator forms, its multi-byte NOPs.
#include "x86asm.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

#include "elfobj.h"

namespace {

typedef std::string_view Text;

enum { TEXT, DATA, BSS, STAB, STABSTR, COMMENT, NSECTIONS };

// A value: constant + add - sub, add and sub being symbols or -1.
struct Expr {
  int add = -1, sub = -1;
  int64_t c = 0;
};

struct Sym {
  Text name;
  uint32_t hash;
  int section = -1;       // where it is defined, -1 undefined
  uint32_t pos = 0, var = 0;  // fixed offset, variable parts before it
  bool global = false, temp = false, common = false, sized = false;
  uint8_t type = ELF_STT_NOTYPE;
  Expr size;
  uint32_t commonsize = 0;
  int out = -1;  // index in the symbol table
};

// A jump to a label or an alignment in code: its size is settled late.
struct Var {
  uint32_t pos;   // fixed offset where it goes
  bool jump;
  uint8_t cc;     // condition, 0xff for jmp
  int target;     // jump: symbol
  uint32_t align;
  uint32_t size;  // current size
};

struct Fixup {
  uint8_t section, size;
  bool pcrel;
  uint32_t pos, var;
  Expr e;
};

struct Section {
  std::string bytes;
  uint32_t size = 0;   // .bss only
  uint32_t align = 1;
  bool symbol = false;  // a relocation refers to its section symbol
  int order = -1;       // place among the sections written
};

struct Lcomm {
  int sym;
  uint32_t align, size;
};

// Set by operand() alone, field by field, so that the operands of a line
// are made once.
struct Operand {
  enum { REG, IMM, MEM, ST } kind;
  int reg, size;  // REG: number and size; ST: stack slot
  bool indirect;
  Expr disp;
  bool symbolic;  // disp involves a symbol
  int base, index, scale;
};

// The names' hash: short strings, so a plain FNV-1a, a byte at a time
// (the lexer hashes a name as it reads it).
const uint32_t HASHSTART = 2166136261u;
uint32_t hashbyte(uint32_t h, char c) {
  return (h ^ (unsigned char)c) * 16777619u;
}

uint32_t namehash(Text t) {
  uint32_t h = HASHSTART;
  for (char c : t)
    h = hashbyte(h, c);
  return h;
}

struct State {
  const std::string *text;
  Section sec[NSECTIONS];
  int cur = TEXT;
  int nextorder = 3;  // .text, .data and .bss always exist
  std::vector<Sym> syms;
  // The symbols by name: open addressing on the names' hashes, a power of
  // two slots of which at most half are used; -1 is a free slot.
  std::vector<int> names;
  std::deque<std::string> made;  // names of numeric labels
  int localcount[10];
  std::vector<Var> vars;
  std::vector<Fixup> fixups;
  std::vector<Lcomm> lcomms;
  uint32_t nstabs = 0;
  bool bad = false;
  const char *textend = nullptr;  // the end of the text (its zero byte)
};

// Made once and never destroyed: the process ends soon after the object
// is written, and freeing each table entry at exit is work for nothing.
State &st = *new State;

// ----- Symbols -----

// Doubles the name table and places every symbol again.
void growtable() {
  st.names.assign(st.names.empty() ? 1024 : 2 * st.names.size(), -1);
  size_t mask = st.names.size() - 1;
  for (size_t k = 0; k < st.syms.size(); k++) {
    size_t at = st.syms[k].hash & mask;
    while (st.names[at] >= 0)
      at = (at + 1) & mask;
    st.names[at] = (int)k;
  }
}

// The symbol of name, whose hash is h: found, or made.
int symbol(Text name, uint32_t h) {
  size_t mask = st.names.size() - 1;
  size_t at = h & mask;
  for (int k; (k = st.names[at]) >= 0; at = (at + 1) & mask)
    if (st.syms[k].hash == h && st.syms[k].name == name)
      return k;
  Sym s;
  s.name = name;
  s.hash = h;
  s.temp = name.size() >= 2 && name[0] == '.' && name[1] == 'L';
  int n = (int)st.syms.size();
  st.syms.push_back(s);
  st.names[at] = n;
  if (2 * st.syms.size() > st.names.size())
    growtable();
  return n;
}

int symbol(Text name) { return symbol(name, namehash(name)); }

// The symbol of numeric label d: the one defined last (back) or the next.
int numeric(int d, bool forward) {
  int n = st.localcount[d] + (forward ? 1 : 0);
  st.made.push_back(std::string(1, (char)('0' + d)) + "\002" +
                    std::to_string(n));
  int s = symbol(st.made.back());
  st.syms[s].temp = true;
  return s;
}

uint32_t here() {
  return st.cur == BSS ? st.sec[BSS].size
                       : (uint32_t)st.sec[st.cur].bytes.size();
}

void define(int s) {
  Sym &y = st.syms[s];
  if (y.section >= 0 || y.common) {
    st.bad = true;  // defined twice: the GNU assembler says so
    return;
  }
  y.section = st.cur;
  y.pos = here();
  y.var = st.cur == TEXT ? (uint32_t)st.vars.size() : 0;
}

// ----- Lexing -----

// A line is read up to its end, and the byte at its end is its newline or
// the zero after the text (x86assemble refuses a text that holds a zero
// byte).  Neither is a space, part of a name or a number, or punctuation,
// so the lexer looks at the byte under p without comparing p with end
// wherever that byte would stop it anyway.

// Character classes by table: 1 starts a name, 2 continues one, 4 is a
// decimal digit; hex is a hexadecimal digit's value, else -1.  reg is the
// general register named by two lower-case letters: 0 to 7 for the 16-bit
// names ("ax" to "di"), 8 to 15 for the byte ones ("al" to "bh"), else -1.
struct CharClasses {
  unsigned char c[256];
  signed char hex[256];
  signed char reg[26 * 26];
  CharClasses() {
    memset(reg, -1, sizeof reg);
    static const char *const names[16] = {"ax", "cx", "dx", "bx", "sp", "bp",
                                          "si", "di", "al", "cl", "dl", "bl",
                                          "ah", "ch", "dh", "bh"};
    for (int r = 0; r < 16; r++)
      reg[(names[r][0] - 'a') * 26 + names[r][1] - 'a'] = (signed char)r;
    for (int i = 0; i < 256; i++) {
      bool digit = i >= '0' && i <= '9';
      int lower = i | 0x20;
      bool alpha = lower >= 'a' && lower <= 'z';
      c[i] = alpha || i == '_' || i == '.' || i == '$' ? 3 : digit ? 6 : 0;
      hex[i] = digit ? (signed char)(i - '0')
               : lower >= 'a' && lower <= 'f' ? (signed char)(lower - 'a' + 10)
                                              : -1;
    }
  }
} const classes;

bool identstart(char c) { return classes.c[(unsigned char)c] & 1; }
bool identchar(char c) { return classes.c[(unsigned char)c] & 2; }
bool digit(char c) { return classes.c[(unsigned char)c] & 4; }
int hexdigit(char c) { return classes.hex[(unsigned char)c]; }
bool alnum(char c) {
  int lower = (unsigned char)c | 0x20;
  return digit(c) || (lower >= 'a' && lower <= 'z');
}

// Every byte of a name, a number or punctuation is above ' ', so one
// comparison settles most calls.
void skipspace(const char *&p) {
  while ((unsigned char)*p <= ' ' && (*p == ' ' || *p == '\t'))
    p++;
}

bool number(const char *&p, int64_t &v) {
  const char *q = p;
  if (!digit(*q))
    return false;
  uint64_t x = 0;
  if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) {
    q += 2;
    if (hexdigit(*q) < 0)
      return false;
    for (int d; (d = hexdigit(*q)) >= 0; q++)
      x = x * 16 + (uint64_t)d;
  } else if (q[0] == '0' && digit(q[1])) {
    return false;  // octal: not written by the compiler
  } else {
    for (; digit(*q); q++)
      x = x * 10 + (uint64_t)(*q - '0');
  }
  v = (int64_t)x;
  p = q;
  return true;
}

// term: number, symbol, or numeric label reference (1f, 1b), at p (the
// caller skips the spaces before it).
bool term(const char *&p, Expr &e, int sign) {
  if (digit(*p)) {
    if ((p[1] == 'f' || p[1] == 'b') && !identchar(p[2])) {
      int s = numeric(*p - '0', p[1] == 'f');
      p += 2;
      int &slot = sign > 0 ? e.add : e.sub;
      if (slot >= 0)
        return false;
      slot = s;
      return true;
    }
    int64_t v;
    if (!number(p, v) || identchar(*p))
      return false;
    e.c += sign * v;
    return true;
  }
  if (!identstart(*p) || *p == '$')
    return false;
  const char *q = p;
  uint32_t h = HASHSTART;
  while (identchar(*q))
    h = hashbyte(h, *q++);
  int s = symbol(Text(p, q - p), h);
  p = q;
  int &slot = sign > 0 ? e.add : e.sub;
  if (slot >= 0)
    return false;
  slot = s;
  return true;
}

bool expr(const char *&p, Expr &e) {
  e = Expr();
  skipspace(p);
  int sign = 1;
  if (*p == '-') {
    sign = -1;
    p++;
    skipspace(p);
  }
  if (!term(p, e, sign))
    return false;
  for (;;) {
    skipspace(p);
    if (*p != '+' && *p != '-')
      return true;
    sign = *p == '+' ? 1 : -1;
    p++;
    skipspace(p);
    if (!term(p, e, sign))
      return false;
  }
}

bool comma(const char *&p) {
  skipspace(p);
  if (*p == ',') {
    p++;
    return true;
  }
  return false;
}

bool atend(const char *&p, const char *end) {
  skipspace(p);
  return p == end;
}

// A quoted string with the escapes the compiler can write.
bool quoted(const char *&p, const char *end, std::string &out) {
  skipspace(p);
  if (*p != '"')
    return false;
  out.clear();
  for (p++; p < end && *p != '"'; p++) {
    if (*p != '\\') {
      out += *p;
      continue;
    }
    if (++p >= end)
      return false;
    if (*p >= '0' && *p <= '7') {
      int v = 0;
      for (int k = 0; k < 3 && p < end && *p >= '0' && *p <= '7'; k++, p++)
        v = v * 8 + (*p - '0');
      p--;
      out += (char)v;
    } else if (*p == 'n') {
      out += '\n';
    } else if (*p == 't') {
      out += '\t';
    } else if (*p == '\\' || *p == '"') {
      out += *p;
    } else {
      return false;
    }
  }
  if (p >= end)
    return false;
  p++;
  return true;
}

// ----- Operands -----

// The general registers by name: the 16-bit name ("ax", "sp") with an
// "e" before it for 32 bits; "al" to "bh" for bytes.
bool regname(const char *&p, int &reg, int &size) {
  if (*p != '%')
    return false;
  const char *n = p + 1;
  int len = 0;
  while (len < 4 && identchar(n[len]))
    len++;
  if (len == 3 && n[0] == 'e') {
    size = 4;
    n++;
  } else if (len == 2) {
    size = 2;
  } else {
    return false;
  }
  unsigned a = (unsigned char)n[0] - 'a', b = (unsigned char)n[1] - 'a';
  int r = a < 26 && b < 26 ? classes.reg[a * 26 + b] : -1;
  if (r < 0 || (r >= 8 && size == 4))
    return false;
  if (r >= 8) {
    size = 1;
    r -= 8;
  }
  reg = r;
  p = n + 2;
  return true;
}

// The usual case of regname, p at "%e" and two letters that name a 32-bit
// register, settled without its loop: the number of the register, else -1.
int reg32(const char *p) {
  if (p[1] != 'e')
    return -1;
  unsigned a = (unsigned char)p[2] - 'a';
  if (a >= 26)
    return -1;
  unsigned b = (unsigned char)p[3] - 'a';
  if (b >= 26 || identchar(p[4]))
    return -1;
  int r = classes.reg[a * 26 + b];
  return r < 8 ? r : -1;
}

// An operand at p (the caller skips the spaces before it).
bool operand(const char *&p, const char *end, Operand &o) {
  o.kind = Operand::REG;
  o.reg = o.size = 0;
  o.indirect = o.symbolic = false;
  o.disp = Expr();
  o.base = o.index = -1;
  o.scale = 1;
  if (*p == '*') {
    o.indirect = true;
    p++;
  }
  if (*p == '$') {
    p++;
    o.kind = Operand::IMM;
    if (!expr(p, o.disp))
      return false;
    o.symbolic = o.disp.add >= 0 || o.disp.sub >= 0;
    return true;
  }
  if (p[0] == '%' && p[1] == 's' && p[2] == 't' &&
      !alnum(p[3])) {
    p += 3;
    o.kind = Operand::ST;
    if (*p == '(') {
      if (!digit(p[1]) || p[2] != ')' || p[1] > '7')
        return false;
      o.reg = p[1] - '0';
      p += 3;
    }
    return true;
  }
  if (*p == '%') {
    o.kind = Operand::REG;
    if ((o.reg = reg32(p)) >= 0) {
      o.size = 4;
      p += 4;
      return true;
    }
    return regname(p, o.reg, o.size);
  }
  o.kind = Operand::MEM;
  if (p < end && *p != '(') {
    if (!expr(p, o.disp))
      return false;
    o.symbolic = o.disp.add >= 0 || o.disp.sub >= 0;
  }
  // expr stops after the spaces that follow it.
  if (*p == '(') {
    p++;
    int size;
    skipspace(p);
    if (*p == '%' && (o.base = reg32(p)) >= 0) {
      p += 4;
    } else if (*p == '%') {
      if (!regname(p, o.base, size) || size != 4)
        return false;
    }
    if (comma(p)) {
      skipspace(p);
      if (!regname(p, o.index, size) || size != 4 || o.index == 4)
        return false;
      if (comma(p)) {
        int64_t s;
        skipspace(p);
        if (!number(p, s) || (s != 1 && s != 2 && s != 4 && s != 8))
          return false;
        o.scale = (int)s;
        skipspace(p);
      }
    }
    // comma, failing or not, stops after the spaces before it.
    if (*p != ')')
      return false;
    p++;
  }
  return true;
}

// ----- Emitting -----

std::string &out() { return st.sec[st.cur].bytes; }

void byte(int b) { out() += (char)(b & 0xff); }

void word(uint32_t v) {
  byte(v);
  byte(v >> 8);
}

void dword(uint32_t v) {
  word(v & 0xffff);
  word(v >> 16);
}

// A value of size bytes at the current position: written now when it is a
// constant, else left to a fixup.
void value(const Expr &e, int size, bool pcrel) {
  if (e.add >= 0 || e.sub >= 0 || pcrel) {
    st.fixups.push_back({(uint8_t)st.cur, (uint8_t)size, pcrel, here(),
                         st.cur == TEXT ? (uint32_t)st.vars.size() : 0, e});
    for (int k = 0; k < size; k++)
      byte(0);
    return;
  }
  for (int k = 0; k < size; k++)
    byte((int)(e.c >> (8 * k)));
}

bool fits8(int64_t v) { return v >= -128 && v <= 127; }

// The ModRM byte (with SIB and displacement) of a register or memory
// operand, with field in the reg bits.
void modrm(int field, const Operand &o) {
  if (o.kind == Operand::REG) {
    byte(0xc0 | field << 3 | o.reg);
    return;
  }
  int64_t d = (int32_t)o.disp.c;  // addresses wrap at 32 bits
  if (o.base < 0 && o.index < 0) {
    byte(0x05 | field << 3);
    value(o.disp, 4, false);
    return;
  }
  int mod = 2;
  if (o.base >= 0 && !o.symbolic && d == 0 && o.base != 5)
    mod = 0;
  else if (o.base >= 0 && !o.symbolic && fits8(d))
    mod = 1;
  if (o.index < 0 && o.base != 4) {
    byte(mod << 6 | field << 3 | o.base);
  } else {
    static const int ss[9] = {0, 0, 1, 0, 2, 0, 0, 0, 3};
    int base = o.base;
    if (base < 0) {
      mod = 0;
      base = 5;
    }
    byte(mod << 6 | field << 3 | 4);
    byte(ss[o.scale] << 6 | (o.index < 0 ? 4 : o.index) << 3 | base);
    if (o.base < 0) {
      value(o.disp, 4, false);
      return;
    }
  }
  if (mod == 1)
    byte((int)d);
  else if (mod == 2)
    value(o.disp, 4, false);
}

bool rm(const Operand &o) {
  return o.kind == Operand::REG || (o.kind == Operand::MEM && !o.indirect);
}

// ----- Instructions -----

enum Kind {
  ALU, MOV, PUSH, POP, INCDEC, UNARY, SHIFT, LEA, MOVX, IMUL, TEST, CALL,
  JMP, JCC, FIXED, RET, FMEM, FPOP, FSTP
};

struct Insn {
  Kind kind;
  int size;  // 1, 2, 4 from the suffix, 0 none
  int a, b;  // kind's parameters
  const char *bytes;  // FIXED
};

// The instructions by mnemonic.  A mnemonic has at most 8 letters, so it
// is looked up as one 64-bit word (its letters, zeros after them) in an
// open-addressed table of them.
const int INSNBITS = 10;
struct InsnSlot {
  uint64_t key;  // 0: free
  Insn insn;
};
InsnSlot insns[1 << INSNBITS];

// The word of a mnemonic, 0 when it is too long to be one.
uint64_t insnkey(Text name) {
  if (name.size() > 8)
    return 0;
  uint64_t k = 0;
  for (size_t i = 0; i < name.size(); i++)
    k |= (uint64_t)(unsigned char)name[i] << (8 * i);
  return k;
}

InsnSlot &insnslot(uint64_t key) {
  size_t at = (size_t)((key * 0x9e3779b97f4a7c15ull) >> (64 - INSNBITS));
  while (insns[at].key && insns[at].key != key)
    at = (at + 1) & ((1 << INSNBITS) - 1);
  return insns[at];
}

// The word of a mnemonic of the text: its eight bytes read at once when
// they lie within the text and its ending zero, the bytes after it masked.
uint64_t textkey(Text name) {
  if (name.size() > 8 || name.data() + 8 > st.textend + 1)
    return insnkey(name);
  uint64_t k;
  memcpy(&k, name.data(), 8);
  return name.size() == 8 ? k : k & ((1ull << (8 * name.size())) - 1);
}

const Insn *lookup(uint64_t key) {
  if (!key)
    return nullptr;
  InsnSlot &s = insnslot(key);
  return s.key ? &s.insn : nullptr;
}

// The instruction of a mnemonic read from the text.
const Insn *findinsn(Text name) { return lookup(textkey(name)); }

void add(Text name, Insn i) {
  uint64_t key = insnkey(name);
  assert(key);
  InsnSlot &s = insnslot(key);
  s.key = key;
  s.insn = i;
}

// base with suffix after it, in buf (ended by a zero byte).
Text spelled(char (&buf)[16], const char *base, const char *suffix) {
  size_t n = strlen(base), m = strlen(suffix);
  assert(n + m <= 8);
  memcpy(buf, base, n);
  memcpy(buf + n, suffix, m + 1);
  return Text(buf, n + m);
}

// Every size spelling of an instruction: none, b, w, l.
void sized(const char *base, Kind k, int a, bool bytes = true) {
  char buf[16];
  add(base, {k, 0, a, 0, nullptr});
  if (bytes)
    add(spelled(buf, base, "b"), {k, 1, a, 0, nullptr});
  add(spelled(buf, base, "w"), {k, 2, a, 0, nullptr});
  add(spelled(buf, base, "l"), {k, 4, a, 0, nullptr});
}

void setup() {
  static bool done;
  if (done)
    return;
  done = true;
  char buf[16], buf2[16];
  const char *alu[] = {"add", "or", "adc", "sbb", "and", "sub", "xor", "cmp"};
  for (int i = 0; i < 8; i++)
    sized(alu[i], ALU, i);
  sized("mov", MOV, 0);
  sized("push", PUSH, 0, false);
  sized("pop", POP, 0, false);
  sized("inc", INCDEC, 0);
  sized("dec", INCDEC, 1);
  sized("not", UNARY, 2);
  sized("neg", UNARY, 3);
  sized("mul", UNARY, 4);
  sized("div", UNARY, 6);
  sized("idiv", UNARY, 7);
  sized("imul", IMUL, 5);
  const char *shifts[] = {"rol", "ror", "rcl", "rcr", "shl", "shr", "sal",
                          "sar"};
  const int shiftext[] = {0, 1, 2, 3, 4, 5, 4, 7};
  for (int i = 0; i < 8; i++)
    sized(shifts[i], SHIFT, shiftext[i]);
  sized("test", TEST, 0);
  add("lea", {LEA, 0, 0, 0, nullptr});
  add("leal", {LEA, 4, 0, 0, nullptr});
  add("movzbl", {MOVX, 4, 0xb6, 1, nullptr});
  add("movzwl", {MOVX, 4, 0xb7, 2, nullptr});
  add("movsbl", {MOVX, 4, 0xbe, 1, nullptr});
  add("movswl", {MOVX, 4, 0xbf, 2, nullptr});
  add("movzbw", {MOVX, 2, 0xb6, 1, nullptr});
  add("movsbw", {MOVX, 2, 0xbe, 1, nullptr});
  add("call", {CALL, 0, 2, 0, nullptr});
  add("calll", {CALL, 4, 2, 0, nullptr});
  add("jmp", {JMP, 0, 4, 0, nullptr});
  const char *cc[] = {"o", "no", "b", "ae", "e", "ne", "be", "a",
                      "s", "ns", "p", "np", "l", "ge", "le", "g"};
  for (int i = 0; i < 16; i++)
    add(spelled(buf, "j", cc[i]), {JCC, 0, i, 0, nullptr});
  const char *alias[][2] = {{"c", "b"},  {"nae", "b"}, {"nb", "ae"},
                            {"nc", "ae"}, {"z", "e"},  {"nz", "ne"},
                            {"na", "be"}, {"nbe", "a"}, {"pe", "p"},
                            {"po", "np"}, {"nge", "l"}, {"nl", "ge"},
                            {"ng", "le"}, {"nle", "g"}};
  for (auto &al : alias)
    add(spelled(buf, "j", al[0]), *lookup(insnkey(spelled(buf2, "j", al[1]))));
  struct Fixed {
    const char *name, *bytes;
  };
  static const Fixed fixed[] = {
      {"ret", "\xc3"},      {"cdq", "\x99"},       {"cltd", "\x99"},
      {"cwtl", "\x98"},     {"sahf", "\x9e"},      {"rep", "\xf3"},
      {"movsb", "\xa4"},    {"movsl", "\xa5"},     {"leave", "\xc9"},
      {"nop", "\x90"},      {"cld", "\xfc"},       {"fchs", "\xd9\xe0"},
      {"fabs", "\xd9\xe1"}, {"fld1", "\xd9\xe8"},  {"fldz", "\xd9\xee"},
      {"fcompp", "\xde\xd9"}, {"fucompp", "\xda\xe9"}};
  for (const Fixed &f : fixed)
    add(f.name, {f.name[0] == 'r' && f.name[1] == 'e' && f.name[2] == 't'
                     ? RET : FIXED, 0, 0, 0, f.bytes});
  // x87 memory operands: opcode and ModRM extension.
  struct Fmem {
    const char *name;
    int op, ext;
  };
  static const Fmem fmem[] = {
      {"flds", 0xd9, 0},   {"fldl", 0xdd, 0},   {"fildl", 0xdb, 0},
      {"filds", 0xdf, 0},  {"fildll", 0xdf, 5}, {"fildq", 0xdf, 5},
      {"fsts", 0xd9, 2},   {"fstl", 0xdd, 2},   {"fstps", 0xd9, 3},
      {"fstpl", 0xdd, 3},  {"fistl", 0xdb, 2},  {"fistpl", 0xdb, 3},
      {"fists", 0xdf, 2},  {"fistps", 0xdf, 3}, {"fistpll", 0xdf, 7},
      {"fistpq", 0xdf, 7}, {"fnstcw", 0xd9, 7}, {"fldcw", 0xd9, 5},
      {"fstcw", 0x1d9, 7}};
  for (const Fmem &f : fmem)
    add(f.name, {FMEM, 0, f.op, f.ext, nullptr});
  const char *arith[] = {"add", "mul", "com", "comp", "sub", "subr", "div",
                         "divr"};
  for (int i = 0; i < 8; i++) {
    spelled(buf2, "f", arith[i]);
    add(spelled(buf, buf2, "s"), {FMEM, 0, 0xd8, i, nullptr});
    add(spelled(buf, buf2, "l"), {FMEM, 0, 0xdc, i, nullptr});
    spelled(buf2, "fi", arith[i]);
    add(spelled(buf, buf2, "l"), {FMEM, 0, 0xda, i, nullptr});
    add(spelled(buf, buf2, "s"), {FMEM, 0, 0xde, i, nullptr});
  }
  // The popping register forms, as the GNU assembler spells them.
  add("faddp", {FPOP, 0, 0xc0, 0, nullptr});
  add("fmulp", {FPOP, 0, 0xc8, 0, nullptr});
  add("fsubp", {FPOP, 0, 0xe0, 0, nullptr});
  add("fsubrp", {FPOP, 0, 0xe8, 0, nullptr});
  add("fdivp", {FPOP, 0, 0xf0, 0, nullptr});
  add("fdivrp", {FPOP, 0, 0xf8, 0, nullptr});
  add("fstp", {FSTP, 0, 0xdd, 0xd8, nullptr});
  add("fst", {FSTP, 0, 0xdd, 0xd0, nullptr});
  add("fld", {FSTP, 0, 0xd9, 0xc0, nullptr});
  add("fxch", {FSTP, 0, 0xd9, 0xc8, nullptr});
  add("fstsw", {FSTP, 0, 0x9b, 0, nullptr});
  add("fnstsw", {FSTP, 0, 0, 0, nullptr});
}

// The operand size: the suffix's, else the register operands'.
int opsize(const Insn &in, const Operand *ops, int n) {
  if (in.size)
    return in.size;
  int size = 0;
  for (int k = 0; k < n; k++)
    if (ops[k].kind == Operand::REG) {
      if (size && size != ops[k].size)
        return 0;
      size = ops[k].size;
    }
  return size;
}

void prefix(int size) {
  if (size == 2)
    byte(0x66);
}

void imm(const Operand &o, int size) { value(o.disp, size, false); }

// Whether an immediate has the sign-extended byte form: the GNU assembler
// reads the value in the operand's size, so $4294967295 is -1 in a long.
bool small(const Operand &o, int size) {
  int64_t v = size == 2 ? (int16_t)o.disp.c : (int32_t)o.disp.c;
  return !o.symbolic && fits8(v);
}

bool regsize(const Operand &o, int size) {
  return o.kind != Operand::REG || o.size == size;
}

bool alu(const Insn &in, Operand *ops, int n) {
  int size = opsize(in, ops, n);
  if (n != 2 || !size || !regsize(ops[0], size) || !regsize(ops[1], size) ||
      !rm(ops[1]))
    return false;
  Operand &s = ops[0], &d = ops[1];
  int w = size == 1 ? 0 : 1;
  prefix(size);
  if (s.kind == Operand::IMM) {
    if (size != 1 && small(s, size)) {
      byte(0x83);
      modrm(in.a, d);
      byte((int)s.disp.c);
    } else if (d.kind == Operand::REG && d.reg == 0) {
      byte(in.a << 3 | 4 | w);
      imm(s, size);
    } else {
      byte(0x80 | w);
      modrm(in.a, d);
      imm(s, size);
    }
    return !(s.symbolic && size != 4);
  }
  if (s.kind == Operand::REG) {
    byte(in.a << 3 | w);
    modrm(s.reg, d);
    return true;
  }
  if (s.kind == Operand::MEM && !s.indirect && d.kind == Operand::REG) {
    byte(in.a << 3 | 2 | w);
    modrm(d.reg, s);
    return true;
  }
  return false;
}

bool mov(const Insn &in, Operand *ops, int n) {
  int size = opsize(in, ops, n);
  if (n != 2 || !size || !regsize(ops[0], size) || !regsize(ops[1], size) ||
      !rm(ops[1]))
    return false;
  Operand &s = ops[0], &d = ops[1];
  int w = size == 1 ? 0 : 1;
  prefix(size);
  if (s.kind == Operand::IMM) {
    if (d.kind == Operand::REG)
      byte((w ? 0xb8 : 0xb0) + d.reg);
    else {
      byte(0xc6 | w);
      modrm(0, d);
    }
    imm(s, size);
    return !(s.symbolic && size != 4);
  }
  bool absolute = [](const Operand &m) {
    return m.kind == Operand::MEM && m.base < 0 && m.index < 0;
  }(s.kind == Operand::REG ? d : s);
  if (s.kind == Operand::REG && absolute && s.reg == 0) {
    byte(0xa2 | w);
    value(d.disp, 4, false);
    return true;
  }
  if (d.kind == Operand::REG && absolute && d.reg == 0 &&
      s.kind == Operand::MEM) {
    byte(0xa0 | w);
    value(s.disp, 4, false);
    return true;
  }
  if (s.kind == Operand::REG) {
    byte(0x88 | w);
    modrm(s.reg, d);
    return true;
  }
  if (s.kind == Operand::MEM && !s.indirect && d.kind == Operand::REG) {
    byte(0x8a | w);
    modrm(d.reg, s);
    return true;
  }
  return false;
}

bool unary(const Insn &in, Operand *ops, int n) {
  int size = opsize(in, ops, n);
  if (n != 1 || !size || !rm(ops[0]) || !regsize(ops[0], size))
    return false;
  prefix(size);
  if (in.kind == INCDEC && size != 1 && ops[0].kind == Operand::REG) {
    byte(0x40 + 8 * in.a + ops[0].reg);
    return true;
  }
  if (in.kind == INCDEC) {
    byte(size == 1 ? 0xfe : 0xff);
    modrm(in.a, ops[0]);
    return true;
  }
  byte(size == 1 ? 0xf6 : 0xf7);
  modrm(in.a, ops[0]);
  return true;
}

bool pushpop(const Insn &in, Operand *ops, int n) {
  if (n != 1)
    return false;
  Operand &o = ops[0];
  int size = in.size ? in.size : o.kind == Operand::REG ? o.size : 4;
  if (size != 4 || !regsize(o, 4))
    return false;
  bool push = in.kind == PUSH;
  if (o.kind == Operand::REG) {
    byte((push ? 0x50 : 0x58) + o.reg);
    return true;
  }
  if (o.kind == Operand::IMM && push) {
    if (small(o, 4)) {
      byte(0x6a);
      byte((int)o.disp.c);
    } else {
      byte(0x68);
      imm(o, 4);
    }
    return true;
  }
  if (o.kind != Operand::MEM || o.indirect)
    return false;
  byte(push ? 0xff : 0x8f);
  modrm(push ? 6 : 0, o);
  return true;
}

bool shift(const Insn &in, Operand *ops, int n) {
  if (n < 1 || n > 2)
    return false;
  int size = opsize(in, ops + (n - 1), 1);
  if (!size || !rm(ops[n - 1]) || !regsize(ops[n - 1], size))
    return false;
  Operand &d = ops[n - 1];
  int w = size == 1 ? 0 : 1;
  if (n == 2 && ops[0].kind == Operand::REG) {
    if (ops[0].size != 1 || ops[0].reg != 1)
      return false;
    prefix(size);
    byte(0xd2 | w);
    modrm(in.a, d);
    return true;
  }
  if (n == 2 && (ops[0].kind != Operand::IMM || ops[0].symbolic))
    return false;
  prefix(size);
  if (n == 1 || ops[0].disp.c == 1) {
    byte(0xd0 | w);
    modrm(in.a, d);
    return true;
  }
  byte(0xc0 | w);
  modrm(in.a, d);
  byte((int)ops[0].disp.c);
  return true;
}

bool imul(const Insn &in, Operand *ops, int n) {
  if (n == 1)
    return unary(in, ops, n);
  int size = opsize(in, ops, n);
  if (size != 4 && size != 2)
    return false;
  for (int k = 0; k < n; k++)
    if (!regsize(ops[k], size))
      return false;
  prefix(size);
  if (n == 2 && ops[0].kind != Operand::IMM && rm(ops[0]) &&
      ops[1].kind == Operand::REG) {
    byte(0x0f);
    byte(0xaf);
    modrm(ops[1].reg, ops[0]);
    return true;
  }
  // $imm,r/m,reg; $imm,reg is $imm,reg,reg.
  Operand &s = ops[0], &src = ops[n == 3 ? 1 : 1], &d = ops[n - 1];
  if (s.kind != Operand::IMM || !rm(src) || d.kind != Operand::REG)
    return false;
  if (small(s, size)) {
    byte(0x6b);
    modrm(d.reg, src);
    byte((int)s.disp.c);
  } else {
    byte(0x69);
    modrm(d.reg, src);
    imm(s, size);
  }
  return !(s.symbolic && size != 4);
}

bool test(const Insn &in, Operand *ops, int n) {
  int size = opsize(in, ops, n);
  if (n != 2 || !size || !regsize(ops[0], size) || !regsize(ops[1], size))
    return false;
  Operand &s = ops[0], &d = ops[1];
  int w = size == 1 ? 0 : 1;
  prefix(size);
  if (s.kind == Operand::IMM && rm(d)) {
    if (d.kind == Operand::REG && d.reg == 0) {
      byte(0xa8 | w);
    } else {
      byte(0xf6 | w);
      modrm(0, d);
    }
    imm(s, size);
    return !(s.symbolic && size != 4);
  }
  if (s.kind == Operand::REG && rm(d)) {
    byte(0x84 | w);
    modrm(s.reg, d);
    return true;
  }
  if (d.kind == Operand::REG && s.kind == Operand::MEM && !s.indirect) {
    byte(0x84 | w);
    modrm(d.reg, s);
    return true;
  }
  return false;
}

// call and jmp through a register or memory.
bool indirect(const Insn &in, Operand *ops, int n) {
  if (n != 1 || !ops[0].indirect || ops[0].kind == Operand::IMM ||
      ops[0].kind == Operand::ST || !regsize(ops[0], 4))
    return false;
  byte(0xff);
  modrm(in.a, ops[0]);
  return true;
}

// A direct jump: settled by relaxation.
bool branch(const Insn &in, Operand *ops, int n) {
  if (n != 1 || ops[0].indirect || ops[0].kind != Operand::MEM ||
      ops[0].base >= 0 || ops[0].index >= 0 || ops[0].disp.add < 0 ||
      ops[0].disp.sub >= 0 || ops[0].disp.c != 0 || st.cur != TEXT)
    return false;
  Var v = {(uint32_t)out().size(), true,
           (uint8_t)(in.kind == JMP ? 0xff : in.a), ops[0].disp.add, 0, 2};
  st.vars.push_back(v);
  return true;
}

bool call(const Insn &in, Operand *ops, int n) {
  if (n == 1 && ops[0].indirect)
    return indirect(in, ops, n);
  if (n != 1 || ops[0].kind != Operand::MEM || ops[0].base >= 0 ||
      ops[0].index >= 0)
    return false;
  byte(0xe8);
  Expr e = ops[0].disp;
  e.c -= 4;
  value(e, 4, true);
  return true;
}

bool fmem(const Insn &in, Operand *ops, int n) {
  if (n != 1 || ops[0].kind != Operand::MEM || ops[0].indirect)
    return false;
  if (in.a & 0x100)
    byte(0x9b);
  byte(in.a & 0xff);
  modrm(in.b, ops[0]);
  return true;
}

bool fpop(const Insn &in, Operand *ops, int n) {
  int i = 1;
  if (n == 2) {
    if (ops[0].kind != Operand::ST || ops[0].reg != 0 ||
        ops[1].kind != Operand::ST)
      return false;
    i = ops[1].reg;
  } else if (n != 0) {
    return false;
  }
  byte(0xde);
  byte(in.a + i);
  return true;
}

// fstp, fst, fld and fxch of a stack register; fstsw and fnstsw of %ax.
bool fstack(const Insn &in, Operand *ops, int n) {
  if (in.b == 0) {
    if (n != 1 || ops[0].kind != Operand::REG || ops[0].size != 2 ||
        ops[0].reg != 0)
      return false;
    if (in.a)
      byte(in.a);
    byte(0xdf);
    byte(0xe0);
    return true;
  }
  if (n != 1 || ops[0].kind != Operand::ST)
    return false;
  byte(in.a);
  byte(in.b + ops[0].reg);
  return true;
}

bool instruction(const Insn &in, Operand *ops, int n) {
  switch (in.kind) {
  case ALU: return alu(in, ops, n);
  case MOV: return mov(in, ops, n);
  case PUSH: case POP: return pushpop(in, ops, n);
  case INCDEC: case UNARY: return unary(in, ops, n);
  case SHIFT: return shift(in, ops, n);
  case IMUL: return imul(in, ops, n);
  case TEST: return test(in, ops, n);
  case LEA:
    if (n != 2 || ops[0].kind != Operand::MEM || ops[0].indirect ||
        ops[1].kind != Operand::REG || ops[1].size != 4)
      return false;
    byte(0x8d);
    modrm(ops[1].reg, ops[0]);
    return true;
  case MOVX:
    if (n != 2 || !rm(ops[0]) || !regsize(ops[0], in.b) ||
        ops[1].kind != Operand::REG || ops[1].size != in.size)
      return false;
    prefix(in.size);
    byte(0x0f);
    byte(in.a);
    modrm(ops[1].reg, ops[0]);
    return true;
  case CALL: return call(in, ops, n);
  case JMP:
    return n == 1 && ops[0].indirect ? indirect(in, ops, n)
                                     : branch(in, ops, n);
  case JCC: return branch(in, ops, n);
  case FIXED:
    if (n != 0)
      return false;
    for (const char *b = in.bytes; *b; b++)
      byte(*b);
    return true;
  case RET:
    if (n == 0) {
      byte(0xc3);
      return true;
    }
    if (n != 1 || ops[0].kind != Operand::IMM || ops[0].symbolic)
      return false;
    byte(0xc2);
    word((uint32_t)ops[0].disp.c);
    return true;
  case FMEM: return fmem(in, ops, n);
  case FPOP: return fpop(in, ops, n);
  case FSTP: return fstack(in, ops, n);
  }
  return false;
}

bool assembleinsn(Text mnemonic, const char *p, const char *end) {
  const Insn *in = findinsn(mnemonic);
  if (!in)
    return false;
  Operand ops[3];
  int n = 0;
  skipspace(p);
  if (p != end) {
    for (;;) {
      if (n == 3 || !operand(p, end, ops[n++]))
        return false;
      if (!comma(p))
        break;
      skipspace(p);
    }
    if (p != end)  // comma stopped after the spaces
      return false;
  }
  if (st.cur == BSS)
    return false;
  return instruction(*in, ops, n);
}

// ----- Directives -----

void usesection(int s) {
  st.cur = s;
  if (st.sec[s].order < 0)
    st.sec[s].order = st.nextorder++;
}

// The stab section's first entry describes the rest; it starts out with
// the name of the input, the first string of .stabstr.
void stabheader(const std::string &source) {
  if (st.sec[STAB].order >= 0)
    return;
  int keep = st.cur;
  usesection(STAB);
  usesection(STABSTR);
  st.sec[STAB].align = 4;
  st.sec[STAB].bytes.assign(12, '\0');
  st.sec[STABSTR].bytes.assign(1, '\0');
  if (!source.empty()) {
    st.sec[STABSTR].bytes += source;
    st.sec[STABSTR].bytes += '\0';
    st.sec[STAB].bytes[0] = 1;
  }
  st.cur = keep;
}

bool stab(const char *p, const char *end, bool hasstring,
          const std::string &source) {
  static std::string s;  // kept: no allocation per line
  s.clear();
  if (hasstring && (!quoted(p, end, s) || !comma(p)))
    return false;
  Expr type, other, desc, val;
  if (!expr(p, type) || !comma(p) || !expr(p, other) ||
      !comma(p) || !expr(p, desc) || !comma(p) ||
      !expr(p, val) || !atend(p, end))
    return false;
  if (type.add >= 0 || type.sub >= 0 || other.add >= 0 || other.sub >= 0 ||
      desc.add >= 0 || desc.sub >= 0)
    return false;
  stabheader(source);
  uint32_t strx = 0;
  if (!s.empty()) {
    strx = (uint32_t)st.sec[STABSTR].bytes.size();
    st.sec[STABSTR].bytes += s;
    st.sec[STABSTR].bytes += '\0';
  }
  int keep = st.cur;
  st.cur = STAB;
  dword(strx);
  byte((int)type.c);
  byte((int)other.c);
  word((uint32_t)desc.c);
  value(val, 4, false);
  st.cur = keep;
  st.nstabs++;
  return true;
}

bool align(int64_t n) {
  if (n <= 0 || n > 4096 || (n & (n - 1)))
    return false;
  Section &s = st.sec[st.cur];
  if ((uint32_t)n > s.align)
    s.align = (uint32_t)n;
  if (st.cur == TEXT) {
    st.vars.push_back({(uint32_t)s.bytes.size(), false, 0, -1, (uint32_t)n, 0});
    return true;
  }
  if (st.cur == BSS) {
    s.size = (s.size + n - 1) & ~(uint32_t)(n - 1);
    return true;
  }
  while (s.bytes.size() % n)
    s.bytes += '\0';
  return true;
}

bool symbolarg(const char *&p, int &s) {
  skipspace(p);
  const char *q = p;
  if (!identstart(*q))
    return false;
  while (identchar(*q))
    q++;
  s = symbol(Text(p, q - p));
  p = q;
  return true;
}

bool data(const char *p, const char *end, int size) {
  if (st.cur == BSS)
    return false;
  for (;;) {
    Expr e;
    if (!expr(p, e))
      return false;
    if ((e.add >= 0 || e.sub >= 0) && size != 4)
      return false;
    value(e, size, false);
    if (!comma(p))
      return atend(p, end);
  }
}

// Local common symbols go after whatever else .bss holds, as the GNU
// assembler places them (in a subsection of their own).
void placelcomms() {
  uint32_t at = st.sec[BSS].size;
  for (const Lcomm &l : st.lcomms) {
    at = (at + l.align - 1) & ~(l.align - 1);
    st.syms[l.sym].pos = at;
    at += l.size;
  }
  st.sec[BSS].size = at;
}

// .comm and .lcomm: a common symbol is aligned as its size's power of two
// (at most 16); a local one goes into .bss aligned as its size (at most 8).
bool common(const char *p, const char *end, bool local) {
  int s;
  Expr size;
  if (!symbolarg(p, s) || !comma(p) || !expr(p, size) ||
      !atend(p, end) || size.add >= 0 || size.sub >= 0 || size.c < 0)
    return false;
  Sym &y = st.syms[s];
  if (y.section >= 0 || y.common)
    return false;
  uint32_t n = (uint32_t)size.c;
  if (!local) {
    y.common = true;
    y.global = true;
    y.commonsize = n;
    if (y.type == ELF_STT_NOTYPE)
      y.type = ELF_STT_OBJECT;
    return true;
  }
  uint32_t a = n >= 8 ? 8 : n >= 4 ? 4 : n >= 2 ? 2 : 1;
  Section &b = st.sec[BSS];
  if (a > b.align)
    b.align = a;
  y.section = BSS;
  st.lcomms.push_back({s, a, n});
  if (y.type == ELF_STT_NOTYPE)
    y.type = ELF_STT_OBJECT;
  if (!y.sized) {
    y.sized = true;
    y.size = Expr();
    y.size.c = n;
  }
  return true;
}

bool directive(Text name, const char *p, const char *end,
               const std::string &source) {
  int s;
  Expr e;
  std::string str;
  if (name == ".stabs")
    return stab(p, end, true, source);
  if (name == ".stabn")
    return stab(p, end, false, source);
  if (name == ".byte")
    return data(p, end, 1);
  if (name == ".long")
    return data(p, end, 4);
  if (name == ".word" || name == ".short")
    return data(p, end, 2);
  if (name == ".text" || name == ".data" || name == ".bss") {
    if (!atend(p, end))
      return false;
    st.cur = name == ".text" ? TEXT : name == ".data" ? DATA : BSS;
    return true;
  }
  if (name == ".align" || name == ".p2align") {
    if (!expr(p, e) || !atend(p, end) || e.add >= 0 || e.sub >= 0)
      return false;
    return align(name == ".align" ? e.c : e.c < 13 ? (int64_t)1 << e.c : 0);
  }
  if (name == ".globl" || name == ".global") {
    if (!symbolarg(p, s) || !atend(p, end) || st.syms[s].temp)
      return false;
    st.syms[s].global = true;
    return true;
  }
  if (name == ".type") {
    if (!symbolarg(p, s) || !comma(p))
      return false;
    skipspace(p);
    Text t(p, end - p);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
      t.remove_suffix(1);
    if (t == "@function")
      st.syms[s].type = ELF_STT_FUNC;
    else if (t == "@object")
      st.syms[s].type = ELF_STT_OBJECT;
    else
      return false;
    return true;
  }
  if (name == ".size") {
    if (!symbolarg(p, s) || !comma(p) || !expr(p, e) ||
        !atend(p, end))
      return false;
    st.syms[s].sized = true;
    st.syms[s].size = e;
    return true;
  }
  if (name == ".comm")
    return common(p, end, false);
  if (name == ".lcomm")
    return common(p, end, true);
  if (name == ".space" || name == ".skip") {
    if (!expr(p, e) || !atend(p, end) || e.add >= 0 || e.sub >= 0 ||
        e.c < 0 || e.c > (1 << 28))
      return false;
    if (st.cur == BSS)
      st.sec[BSS].size += (uint32_t)e.c;
    else if (st.cur == TEXT)
      return false;  // filled with zeros by as only outside code
    else
      out().append((size_t)e.c, '\0');
    return true;
  }
  if (name == ".ident") {
    if (!quoted(p, end, str) || !atend(p, end))
      return false;
    int keep = st.cur;
    if (st.sec[COMMENT].order < 0) {
      usesection(COMMENT);
      st.sec[COMMENT].bytes.assign(1, '\0');
    }
    st.sec[COMMENT].bytes += str;
    st.sec[COMMENT].bytes += '\0';
    st.cur = keep;
    return true;
  }
  return false;
}

// ----- Lines -----

bool line(const char *p, const char *end, const std::string &source) {
  for (;;) {
    skipspace(p);
    if (p == end || *p == '#')
      return true;
    const char *q = p;
    if (digit(*q)) {
      // A numeric label: "N:".
      if (q[1] == ':') {
        int d = *q - '0';
        st.localcount[d]++;
        define(numeric(d, false));
        p = q + 2;
        continue;
      }
      return false;
    }
    if (!identstart(*q))
      return false;
    while (identchar(*q))
      q++;
    Text word(p, q - p);
    if (*q == ':') {
      define(symbol(word));
      p = q + 1;
      continue;
    }
    if (word[0] == '.')
      return directive(word, q, end, source);
    return assembleinsn(word, q, end);
  }
}

// ----- Relaxation and the object -----

// The GNU assembler's padding of code: its longest NOP is 7 bytes.
const char *const nops[8] = {
    "", "\x90", "\x66\x90", "\x8d\x76\x00", "\x8d\x74\x26\x00",
    "\x8d\x74\x26\x00\x90", "\x8d\xb6\x00\x00\x00\x00",
    "\x8d\xb4\x26\x00\x00\x00\x00"};

// before[k]: the bytes of the variable parts before part k.
std::vector<uint32_t> before;

uint32_t address(uint32_t pos, uint32_t var) { return pos + before[var]; }

// Lays the parts out with their current sizes, the alignments sized to
// their current place.
void layout() {
  before.resize(st.vars.size() + 1);
  uint32_t sum = 0;
  for (size_t k = 0; k < st.vars.size(); k++) {
    Var &v = st.vars[k];
    before[k] = sum;
    if (!v.jump)
      v.size = (v.align - (v.pos + sum) % v.align) % v.align;
    sum += v.size;
  }
  before[st.vars.size()] = sum;
}

// Jumps start short; one whose target is out of reach grows, until none
// does.  A jump must go to a label of the code that is not global.
bool relax() {
  for (Var &v : st.vars)
    if (v.jump) {
      const Sym &t = st.syms[v.target];
      if (t.section != TEXT || t.global)
        return false;
    }
  for (bool grown = true; grown;) {
    layout();
    grown = false;
    for (size_t k = 0; k < st.vars.size(); k++) {
      Var &v = st.vars[k];
      if (!v.jump || v.size != 2)
        continue;
      const Sym &t = st.syms[v.target];
      int64_t d = (int64_t)address(t.pos, t.var) -
                  (int64_t)(address(v.pos, (uint32_t)k) + 2);
      if (!fits8(d)) {
        v.size = v.cc == 0xff ? 5 : 6;
        grown = true;
      }
    }
  }
  return true;
}

void put32(std::string &s, uint32_t at, uint32_t v) {
  for (int k = 0; k < 4; k++)
    s[at + k] = (char)(v >> (8 * k));
}

// The code with the variable parts in place.
std::string finaltext() {
  const std::string &fixed = st.sec[TEXT].bytes;
  std::string t;
  t.reserve(fixed.size() + before.back());
  uint32_t from = 0;
  for (size_t k = 0; k < st.vars.size(); k++) {
    const Var &v = st.vars[k];
    t.append(fixed, from, v.pos - from);
    from = v.pos;
    if (!v.jump) {
      for (uint32_t n = v.size; n > 0;) {
        uint32_t m = n > 7 ? 7 : n;
        t.append(nops[m], m);
        n -= m;
      }
      continue;
    }
    const Sym &s = st.syms[v.target];
    uint32_t at = (uint32_t)t.size();
    int32_t d = (int32_t)(address(s.pos, s.var) - (at + v.size));
    if (v.size == 2) {
      t += (char)(v.cc == 0xff ? 0xeb : 0x70 + v.cc);
      t += (char)d;
      continue;
    }
    if (v.cc == 0xff) {
      t += (char)0xe9;
    } else {
      t += (char)0x0f;
      t += (char)(0x80 + v.cc);
    }
    t.append(4, '\0');
    put32(t, (uint32_t)t.size() - 4, (uint32_t)d);
  }
  t.append(fixed, from, std::string::npos);
  return t;
}

uint32_t symvalue(const Sym &s) {
  return s.section == TEXT ? address(s.pos, s.var) : s.pos;
}

// A relocation's symbol: local ones are replaced by their section's.
struct Target {
  int sym;      // -1: the section's symbol
  int section;
};

std::vector<ObjSection> objsections;

bool resolve(std::vector<std::vector<std::pair<uint32_t, Fixup>>> &relocs) {
  relocs.assign(NSECTIONS, {});
  for (const Fixup &f : st.fixups) {
    std::string &bytes = st.sec[f.section].bytes;
    uint32_t at = f.section == TEXT ? address(f.pos, f.var) : f.pos;
    int64_t v = f.e.c;
    const Sym *a = f.e.add >= 0 ? &st.syms[f.e.add] : nullptr;
    const Sym *b = f.e.sub >= 0 ? &st.syms[f.e.sub] : nullptr;
    if (b) {
      if (!a || b->section < 0 || a->section != b->section || f.pcrel)
        return false;
      v += (int64_t)symvalue(*a) - symvalue(*b);
      a = nullptr;
    }
    if (a && a->section < 0 && !a->common && a->temp)
      return false;  // an undefined local label
    if (a && a->section >= 0 && !a->global) {
      v += symvalue(*a);
      if (f.pcrel && a->section == f.section) {
        v -= at;  // resolved here: no relocation
      } else {
        Fixup r = f;
        r.e.add = -1 - a->section;
        relocs[f.section].push_back({at, r});
        st.sec[a->section].symbol = true;
      }
    } else if (a) {
      relocs[f.section].push_back({at, f});
    } else if (f.pcrel) {
      return false;  // a call to a number
    }
    if (f.size == 4)
      put32(bytes, at, (uint32_t)v);
    else
      for (int k = 0; k < f.size; k++)
        bytes[at + k] = (char)(v >> (8 * k));
  }
  return true;
}

bool finish(std::string &object) {
  placelcomms();
  if (!relax())
    return false;
  st.sec[TEXT].bytes = finaltext();
  std::vector<std::vector<std::pair<uint32_t, Fixup>>> relocs;
  if (!resolve(relocs))
    return false;
  if (st.nstabs) {
    std::string &h = st.sec[STAB].bytes;
    uint32_t desc = st.nstabs;
    h[6] = (char)desc;
    h[7] = (char)(desc >> 8);
    put32(h, 8, (uint32_t)st.sec[STABSTR].bytes.size());
    if (desc > 0xffff)
      return false;
  }
  // The sections in the order they were made; then the symbols: the
  // null symbol, the sections' symbols, the local ones, the global ones,
  // each in order of first mention.
  int order[NSECTIONS + 1];
  int nsec = 0;
  for (int o = 0; o < st.nextorder; o++)
    for (int s = 0; s < NSECTIONS; s++)
      if (st.sec[s].order == o)
        order[nsec++] = s;
  int place[NSECTIONS];
  for (int k = 0; k < nsec; k++)
    place[order[k]] = k;
  std::vector<ObjSymbol> syms;
  syms.push_back({"", 0, 0, 0, 0, 0});
  int secsym[NSECTIONS];
  for (int k = 0; k < nsec; k++)
    if (st.sec[order[k]].symbol) {
      secsym[order[k]] = (int)syms.size();
      syms.push_back({"", 0, 0, ELF_STT_SECTION, ELF_STB_LOCAL,
                      (uint16_t)(k + 1)});
    }
  for (int pass = 0; pass < 2; pass++)
    for (Sym &s : st.syms) {
      if (s.temp)
        continue;
      // A symbol mentioned but not defined is an undefined global.
      bool global = s.global || s.common || s.section < 0;
      if (global != (pass == 1))
        continue;
      ObjSymbol o;
      o.name = std::string(s.name);
      o.type = s.type;
      o.bind = global ? ELF_STB_GLOBAL : ELF_STB_LOCAL;
      o.size = 0;
      if (s.sized) {
        const Sym *a = s.size.add >= 0 ? &st.syms[s.size.add] : nullptr;
        const Sym *b = s.size.sub >= 0 ? &st.syms[s.size.sub] : nullptr;
        int64_t v = s.size.c;
        if (a && b && a->section >= 0 && a->section == b->section)
          v += (int64_t)symvalue(*a) - symvalue(*b);
        else if (a || b)
          return false;
        o.size = (uint32_t)v;
      }
      if (s.common) {
        uint32_t al = 1;
        while (al < s.commonsize && al < 16)
          al <<= 1;
        o.value = al;
        o.size = s.commonsize;
        o.shndx = ELF_SHN_COMMON;
      } else if (s.section >= 0) {
        o.value = symvalue(s);
        o.shndx = (uint16_t)(place[s.section] + 1);
      } else {
        o.value = 0;
        o.shndx = ELF_SHN_UNDEF;
      }
      s.out = (int)syms.size();
      syms.push_back(o);
    }
  uint32_t nlocals = 0;
  while (nlocals < syms.size() && syms[nlocals].bind == ELF_STB_LOCAL)
    nlocals++;

  static const struct {
    const char *name;
    uint32_t type, flags, entsize;
  } kinds[NSECTIONS] = {
      {".text", ELF_SHT_PROGBITS, ELF_SHF_ALLOC | ELF_SHF_EXEC, 0},
      {".data", ELF_SHT_PROGBITS, ELF_SHF_ALLOC | ELF_SHF_WRITE, 0},
      {".bss", ELF_SHT_NOBITS, ELF_SHF_ALLOC | ELF_SHF_WRITE, 0},
      {".stab", ELF_SHT_PROGBITS, 0, 12},
      {".stabstr", ELF_SHT_STRTAB, 0, 0},
      {".comment", ELF_SHT_PROGBITS, ELF_SHF_MERGE | ELF_SHF_STRINGS, 1}};
  std::vector<ObjSection> secs;
  for (int k = 0; k < nsec; k++) {
    int s = order[k];
    Section &x = st.sec[s];
    ObjSection o;
    o.name = kinds[s].name;
    o.type = kinds[s].type;
    o.flags = kinds[s].flags;
    o.align = x.align;
    o.entsize = kinds[s].entsize;
    o.size = s == BSS ? x.size : (uint32_t)x.bytes.size();
    if (s != BSS)
      o.bytes = std::move(x.bytes);
    o.link = s == STAB ? place[STABSTR] : -1;
    for (auto &r : relocs[s]) {
      const Fixup &f = r.second;
      uint32_t sym = f.e.add < 0 ? (uint32_t)secsym[-1 - f.e.add]
                                 : (uint32_t)st.syms[f.e.add].out;
      o.relocs.push_back({r.first, f.pcrel ? (uint32_t)ELF_R_386_PC32
                                           : (uint32_t)ELF_R_386_32, sym});
    }
    secs.push_back(std::move(o));
  }
  ObjSection note = {".note.GNU-stack", ELF_SHT_PROGBITS, 0, 1, 0, "", 0, -1,
                     {}};
  secs.push_back(note);
  writeelf(secs, syms, nlocals, object);
  return true;
}

void reset() {
  for (Section &s : st.sec)
    s = Section();
  st.cur = TEXT;
  st.nextorder = 3;
  st.syms.clear();
  st.names.assign(1024, -1);
  st.made.clear();
  memset(st.localcount, 0, sizeof st.localcount);
  st.vars.clear();
  st.fixups.clear();
  st.lcomms.clear();
  st.nstabs = 0;
  st.bad = false;
  for (int s = TEXT; s <= BSS; s++)
    st.sec[s].order = s;
}

}  // namespace

bool x86assemble(std::string_view text, const std::string &source,
                 std::string &object) {
  setup();
  reset();
  st.syms.reserve(text.size() / 64 + 16);
  st.sec[TEXT].bytes.reserve(text.size() / 3);
  const char *p = text.data(), *end = p + text.size();
  if (memchr(p, 0, text.size()))
    return false;  // a zero byte would end a line early (see Lexing)
  st.textend = end;
  while (p < end) {
    const char *nl = (const char *)memchr(p, '\n', end - p);
    const char *e = nl ? nl : end;
    if (!line(p, e, source) || st.bad)
      return false;
    p = e + 1;
  }
  return finish(object);
}
