// The lexer: token codes, their names and kinds, the token state, and the
// scanning of tokens and constants from the input buffer.
#include "lex.h"

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "error.h"
#include "input.h"
#include "main.h"
#include "types.h"

int curtok;
const char *tokentext;
Symbol *tokensym;
SourceLocation tokenloc;

// Names printed by %k, by token code.
const char *const tokennames[128] = {
    nullptr,  // 0
    "float",  // 1
    "double",  // 2
    "char",  // 3
    "short",  // 4
    "int",  // 5
    "unsigned",  // 6
    "pointer",  // 7
    "void",  // 8
    "struct",  // 9
    "union",  // 10
    "function",  // 11
    "array",  // 12
    "enum",  // 13
    "long",  // 14
    "const",  // 15
    "volatile",  // 16
    nullptr,  // 17
    nullptr,  // 18
    nullptr,  // 19
    nullptr,  // 20
    nullptr,  // 21
    nullptr,  // 22
    nullptr,  // 23
    nullptr,  // 24
    nullptr,  // 25
    nullptr,  // 26
    nullptr,  // 27
    "long long",  // 28
    nullptr,  // 29
    nullptr,  // 30
    "const volatile",  // 31
    "identifier",  // 32
    "!",  // 33
    "floating constant",  // 34
    "integer constant",  // 35
    "string constant",  // 36
    "%",  // 37
    "&",  // 38
    "++",  // 39
    "(",  // 40
    ")",  // 41
    "*",  // 42
    "+",  // 43
    ",",  // 44
    "-",  // 45
    ".",  // 46
    "/",  // 47
    "--",  // 48
    "->",  // 49
    "&&",  // 50
    "||",  // 51
    "<=",  // 52
    "==",  // 53
    "!=",  // 54
    ">=",  // 55
    ">>",  // 56
    "<<",  // 57
    ":",  // 58
    ";",  // 59
    "<",  // 60
    "=",  // 61
    ">",  // 62
    "?",  // 63
    "...",  // 64
    "sizeof",  // 65
    nullptr,  // 66
    "auto",  // 67
    "break",  // 68
    "case",  // 69
    "continue",  // 70
    "default",  // 71
    "do",  // 72
    "else",  // 73
    "extern",  // 74
    "for",  // 75
    "goto",  // 76
    "if",  // 77
    "register",  // 78
    "return",  // 79
    "signed",  // 80
    "static",  // 81
    "switch",  // 82
    "typedef",  // 83
    "while",  // 84
    "__typecode",  // 85
    "__firstarg",  // 86
    "__stdcall",  // 87
    "__argword",  // 88
    nullptr,  // 89
    nullptr,  // 90
    "[",  // 91
    nullptr,  // 92
    "]",  // 93
    "^",  // 94
    nullptr,  // 95
    nullptr,  // 96
    nullptr,  // 97
    nullptr,  // 98
    nullptr,  // 99
    nullptr,  // 100
    nullptr,  // 101
    nullptr,  // 102
    nullptr,  // 103
    nullptr,  // 104
    nullptr,  // 105
    nullptr,  // 106
    nullptr,  // 107
    nullptr,  // 108
    nullptr,  // 109
    nullptr,  // 110
    nullptr,  // 111
    nullptr,  // 112
    nullptr,  // 113
    nullptr,  // 114
    nullptr,  // 115
    nullptr,  // 116
    nullptr,  // 117
    nullptr,  // 118
    nullptr,  // 119
    nullptr,  // 120
    nullptr,  // 121
    nullptr,  // 122
    "{",  // 123
    "|",  // 124
    "}",  // 125
    "~",  // 126
    "end of input",  // 127
};

// Kinds, used by error recovery and dispatch: 3 type specifier or
// qualifier, 81 storage class, 77 statement start, 32 expression start,
// 0 none; other tokens are their own kind.
const char tokenkinds[128] = {
    0, 3, 3, 3, 3, 3, 3, 0,  // 0-7
    3, 3, 3, 0, 0, 3, 3, 3,  // 8-15
    3, 0, 0, 0, 0, 0, 0, 0,  // 16-23
    0, 0, 0, 0, 0, 0, 0, 0,  // 24-31
    32, 32, 32, 32, 32, 37, 32, 32,  // 32-39
    32, 41, 32, 32, 44, 32, 46, 47,  // 40-47
    32, 49, 50, 51, 52, 53, 54, 55,  // 48-55
    56, 57, 58, 77, 60, 61, 62, 63,  // 56-63
    64, 32, 0, 81, 77, 77, 77, 77,  // 64-71
    77, 77, 81, 77, 77, 77, 81, 77,  // 72-79
    3, 81, 77, 81, 77, 32, 32, 3,  // 80-87
    32, 0, 0, 91, 0, 93, 94, 0,  // 88-95
    0, 0, 0, 0, 0, 0, 0, 0,  // 96-103
    0, 0, 0, 0, 0, 0, 0, 0,  // 104-111
    0, 0, 0, 0, 0, 0, 0, 0,  // 112-119
    0, 0, 0, 77, 124, 125, 32, 127,  // 120-127
};

// Character classes.
enum { BLANK = 1, NEWLINE = 2, LETTER = 4, DIGIT = 8, HEX = 16, OTHER = 32 };

struct ClassTable {
  unsigned char bits[256];
};

static constexpr ClassTable makeclasses() {
  ClassTable t{};
  t.bits['\t'] = t.bits['\v'] = t.bits['\f'] = t.bits[' '] = BLANK;
  t.bits['\n'] = NEWLINE;
  for (int c = 'a'; c <= 'z'; c++)
    t.bits[c] = t.bits[c - 'a' + 'A'] = LETTER;
  t.bits['_'] = LETTER;
  for (int c = '0'; c <= '9'; c++)
    t.bits[c] = DIGIT;
  for (int c = 'a'; c <= 'f'; c++)
    t.bits[c] = t.bits[c - 'a' + 'A'] = LETTER | HEX;
  const char *other = "!%&()*+,-./:;<=>?[]^{|}~#\\'\"";
  for (const char *p = other; *p; p++)
    t.bits[(unsigned char)*p] = OTHER;
  return t;
}

static constexpr ClassTable classes = makeclasses();

static inline int charclass(int c) { return classes.bits[(unsigned char)c]; }

// The value of a constant token: its type and value.
static Symbol tokenvalue;

// Literal buffers; a string constant's value points into them.
const long LITMAX = 4096;
static char narrowbuf[LITMAX + 1];
static unsigned widebuf[LITMAX + 1];

// Keywords carry their token code in their string-table entry, so a word
// is recognised by the one lookup that interns an identifier.
static const unsigned char keywordcodes[] = {
    AUTO,   BREAK,   CASE,     CHAR,     CONST,    CONTINUE, DEFAULT,
    DO,     DOUBLE,  ELSE,     ENUM,     EXTERN,   FLOAT,    FOR,
    GOTO,   IF,      INT,      LONG,     REGISTER, RETURN,   SHORT,
    SIGNED, SIZEOF,  STATIC,   STRUCT,   SWITCH,   TYPEDEF,  UNION,
    UNSIGNED, VOID,  VOLATILE, WHILE,    TYPECODE, FIRSTARG, ARGWORD,
};

static struct KeywordTags {
  KeywordTags() {
    for (unsigned char k : keywordcodes) {
      const char *name = tokennames[k];
      unsigned h = INTERNSEED;
      for (const char *q = name; *q; q++)
        h = internhashstep(h, (unsigned char)*q);
      internentry(name, (int)strlen(name), h)->tag = k;
    }
  }
} keywordtags;

// A keyword only where the bound target speaks the Windows dialect.
void windowskeywords() {
  const char *name = tokennames[STDCALL];
  unsigned h = INTERNSEED;
  for (const char *q = name; *q; q++)
    h = internhashstep(h, (unsigned char)*q);
  internentry(name, (int)strlen(name), h)->tag = STDCALL;
}

// Reads on when p stands on the sentinel and more input may follow; returns
// where p's character is now.
static char *readon(char *p) {
  scanptr = p;
  fillbuffer();
  return scanptr;
}

static inline bool atlimit(const char *p) {
  return p == buflimit && readcount != 0;
}

// A token whose text is its name.
static int simple(int t, char *end) {
  scanptr = end;
  tokentext = tokennames[t];
  tokensym = nullptr;
  return t;
}

// The symbol a type keyword's token carries.
static Symbol *keywordsym(int k) {
  switch (k) {
  case CHAR: return chartype->u.sym;
  case DOUBLE: return doubletype->u.sym;
  case FLOAT: return floattype->u.sym;
  case INT: return inttype->u.sym;
  case VOID: return voidtype->u.sym;
  default: return nullptr;
  }
}

// Identifiers and keywords; the word is hashed as it is scanned.  A word
// that runs into the sentinel is scanned again once more is read.
static int word(char *p) {
  char *start = p;
  unsigned h = INTERNSEED;
  for (;;) {
    while (charclass(*p) & (LETTER | DIGIT))
      h = internhashstep(h, (unsigned char)*p++);
    if (!atlimit(p))
      break;
    size_t off = start - linestart;
    readon(p);
    start = p = linestart + off;
    h = INTERNSEED;
  }
  scanptr = p;
  // Away from the end of the buffer the word can be compared a word of
  // bytes at a time.
  InternEntry *e = buflimit - p >= 8 ? internword(start, (int)(p - start), h)
                                     : internentry(start, (int)(p - start), h);
  if (int k = e->tag) {
    tokentext = tokennames[k];
    tokensym = keywordsym(k);
    return k;
  }
  tokentext = e->str;
  tokensym = findidentifier(e);
  return ID;
}

// The end of the preprocessing number at p: letters, digits, "." and a sign
// right after an "e" or "E".
static char *ppend(char *p) {
  for (;; p++) {
    int c = (unsigned char)*p, k = charclass(c);
    if (k & DIGIT)
      continue;
    if (k & LETTER) {
      if ((c == 'e' || c == 'E') && (p[1] == '+' || p[1] == '-'))
        p++;
      continue;
    }
    if (c != '.')
      return p;
  }
}

// The end of the preprocessing number being scanned.
static char *ppnumberend;

// Makes the whole preprocessing number at p contiguous in the buffer, with
// the character after it, so a constant is scanned without reading on.
static char *wholenumber(char *p) {
  size_t off = p - linestart;
  for (;;) {
    char *start = linestart + off, *end = ppend(start);
    if (!atlimit(end)) {
      ppnumberend = end;
      return start;
    }
    readon(end);
  }
}

// The preprocessing-number check: characters after the constant that would
// still belong to a number are consumed and reported.  They are those of
// the number from the constant's last character on: a sign there ends it
// at once, and from any other character the scan of the whole number went
// the same way.
static char *ppcheck(char *start, char *end, const char *which) {
  char *p = end[-1] == '+' || end[-1] == '-' ? end - 1 : ppnumberend;
  if (p <= end)
    return end;
  reporterror("`%S' is a preprocessing number but an invalid %s constant\n",
              start, (int)(p - start), which);
  return p;
}

static unsigned long long largest(Type *ty) {
  Value v = ty->u.sym->u.range.max;
  return ty->op == INT ? (unsigned long long)v.intval : v.unsval;
}

// An integer constant's suffix, type and value.
static char *intconst(char *start, char *p, unsigned long long v,
                      int overflow) {
  Type *ty;
  if (((p[0] == 'u' || p[0] == 'U') && (p[1] == 'l' || p[1] == 'L')) ||
      ((p[0] == 'l' || p[0] == 'L') && (p[1] == 'u' || p[1] == 'U'))) {
    ty = unsignedlongtype;
    p += 2;
  } else if (*p == 'u' || *p == 'U') {
    ty = overflow || v > largest(unsignedtype) ? unsignedlongtype
                                                : unsignedtype;
    p++;
  } else if (*p == 'l' || *p == 'L') {
    ty = overflow || v > largest(longtype) ? unsignedlongtype : longtype;
    p++;
  } else if (overflow)
    ty = unsignedlongtype;
  else if (v <= largest(inttype))
    ty = inttype;
  else if (start[0] == '0' && v <= largest(unsignedtype))
    ty = unsignedtype;  // octal and hexadecimal try unsigned before long
  else if (v <= largest(longtype))
    ty = longtype;
  else
    ty = unsignedlongtype;
  assert(ty->op == INT || ty->op == UNSIGNED);
  if (overflow || v > largest(ty)) {
    reportwarning("overflow in constant `%S'\n", start, (int)(p - start));
    v = largest(ty);
  }
  tokenvalue.type = ty;
  tokenvalue.u.c.value = Value{};
  tokenvalue.u.c.value.unsval = v;
  return ppcheck(start, p, "integer");
}

// A floating constant from start; p is past its integer digits.
static char *floatconst(char *start, char *p) {
  if (*p == '.')
    do
      p++;
    while (charclass(*p) & DIGIT);
  if (*p == 'e' || *p == 'E') {
    if (*++p == '-' || *p == '+')
      p++;
    if (charclass(*p) & DIGIT)
      do
        p++;
      while (charclass(*p) & DIGIT);
    else
      reporterror("invalid floating constant `%S'\n", start, (int)(p - start));
  }
  std::string text(start, p);
  errno = 0;
  long double d = strtold(text.c_str(), nullptr);
  if (errno == ERANGE)
    reportwarning("overflow in floating constant `%S'\n", start,
                  (int)(p - start));
  Type *ty;
  if (*p == 'f' || *p == 'F') {
    p++;
    ty = floattype;
  } else if (*p == 'l' || *p == 'L') {
    p++;
    ty = longdoubletype;
  } else
    ty = doubletype;
  if (ty != longdoubletype && d > ty->u.sym->u.range.max.fltval)
    reportwarning("overflow in floating constant `%S'\n", start,
                  (int)(p - start));
  tokenvalue.type = ty;
  tokenvalue.u.c.value = Value{};
  tokenvalue.u.c.value.fltval = roundfloat(ty, d);
  return ppcheck(start, p, "floating");
}

static int hexdigit(int c) {
  if (c <= '9')
    return c - '0';
  return (c | 040) - 'a' + 10;
}

// Numbers, from a digit or from a "." before a digit.
static int number(char *p) {
  char *start = wholenumber(p);
  tokentext = start;
  tokensym = &tokenvalue;
  // Digits are read in 64 bits; intconst picks the type that holds them.
  unsigned long long v = 0;
  int overflow = 0;
  p = start;
  if (*p == '.') {
    scanptr = floatconst(start, p);
    return FCON;
  }
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    for (p += 2; charclass(*p) & (DIGIT | HEX); p++) {
      if (v >> 60)
        overflow = 1;
      else
        v = (v << 4) + hexdigit(*p);
    }
    if (p - start <= 2)
      reporterror("invalid hexadecimal constant `%S'\n", start,
                  (int)(p - start));
    scanptr = intconst(start, p, v, overflow);
    return ICON;
  }
  int badoctal = 0;
  if (*p == '0') {
    for (p++; charclass(*p) & DIGIT; p++) {
      if (*p >= '8')
        badoctal = 1;
      if (v >> 61)
        overflow = 1;
      else
        v = (v << 3) + (*p - '0');
    }
  } else
    for (; charclass(*p) & DIGIT; p++) {
      unsigned d = *p - '0';
      if (v > (~0ull - d) / 10)
        overflow = 1;
      else
        v = 10 * v + d;
    }
  if (*p == '.' || *p == 'e' || *p == 'E') {
    scanptr = floatconst(start, p);
    return FCON;
  }
  scanptr = intconst(start, p, v, overflow);
  if (badoctal)
    reporterror("invalid octal constant `%S'\n", start,
                (int)(scanptr - start));
  return ICON;
}

// A literal's characters as they are stored: count counts all of them,
// only the first LITMAX are kept.
struct Literal {
  int wide;
  long count;
  long nonportable;
};

static void store(Literal *lit, unsigned c) {
  if (lit->count < LITMAX) {
    if (lit->wide)
      widebuf[lit->count] = c;
    else {
      if (c > 255)
        reportwarning("overflow in escape sequence with resulting value `%d'\n",
                      (int)c);
      narrowbuf[lit->count] = (char)c;
    }
  }
  lit->count++;
}

static inline bool octaldigit(int c) { return c >= '0' && c <= '7'; }

// The rest of a hexadecimal escape, after "\x".
static unsigned hexescape() {
  int c = (unsigned char)*scanptr;
  if (!(charclass(c) & (DIGIT | HEX))) {
    if (c >= 32 && c <= 126)
      reporterror("ill-formed hexadecimal escape sequence `\\x%c'\n", c);
    else
      reporterror("ill-formed hexadecimal escape sequence\n");
    return 0;
  }
  int bits = 8 * widechar->size;
  if (bits > 32)
    bits = 32;
  unsigned v = 0;
  int overflow = 0;
  for (;;) {
    c = *scanptr;
    if (charclass(c) & (DIGIT | HEX)) {
      if (v >> (bits - 4))
        overflow = 1;
      v = (v << 4) + hexdigit(c);
      scanptr++;
    } else if (atlimit(scanptr))
      fillbuffer();
    else
      break;
  }
  if (overflow)
    reportwarning("overflow in hexadecimal escape sequence\n");
  return bits == 32 ? v : v & ((1u << bits) - 1);
}

// An escape sequence, after its backslash.  Returns false for a backslash
// and newline, which stand for nothing.
static bool escape(unsigned *value) {
  if (buflimit - scanptr < 32)
    fillbuffer();
  int c = (unsigned char)*scanptr;
  if (c == '\n') {
    if (scanptr < buflimit) {
      scanptr++;
      advanceline();
    }
    return false;
  }
  scanptr++;
  switch (c) {
  case 'a': *value = 7; break;
  case 'b': *value = 8; break;
  case 'f': *value = 12; break;
  case 'n': *value = 10; break;
  case 'r': *value = 13; break;
  case 't': *value = 9; break;
  case 'v': *value = 11; break;
  case '"': case '\'': case '?': case '\\': *value = c; break;
  case 'x': *value = hexescape(); break;
  case '0': case '1': case '2': case '3':
  case '4': case '5': case '6': case '7': {
    unsigned v = c - '0';
    for (int i = 0; i < 2 && octaldigit(*scanptr); i++)
      v = (v << 3) + (*scanptr++ - '0');
    *value = v;
    break;
  }
  default:
    if (c >= 32 && c <= 126)
      reportwarning("unrecognized character escape sequence `\\%c'\n", c);
    else
      reportwarning("unrecognized character escape sequence\n");
    *value = c;
    break;
  }
  return true;
}

// One literal from its opening delimiter q at scanptr to the closing one.
static void readliteral(Literal *lit, int q) {
  scanptr++;
  for (;;) {
    char *p = scanptr;
    int c = (unsigned char)*p;
    if (c == q) {
      scanptr = p + 1;
      return;
    }
    if (c == '\n') {
      if (p < buflimit || readcount == 0) {
        reporterror("missing %c\n", q);
        return;
      }
      fillbuffer();
      continue;
    }
    scanptr = p + 1;
    unsigned v = c;
    if (c == '\\') {
      if (!escape(&v))
        continue;
    } else if (charclass(c) == 0)
      lit->nonportable++;
    store(lit, v);
  }
}

// The end of a literal: the terminator and the checks on the whole.
static long endliteral(Literal *lit, const char *what) {
  long n = lit->count < LITMAX ? lit->count : LITMAX;
  if (lit->wide)
    widebuf[n] = 0;
  else
    narrowbuf[n] = 0;
  if (lit->count >= LITMAX)
    reporterror("%s literal too long\n", what);
  if (warnlevel >= 2 && what[0] == 's' && lit->count > 509)
    reportwarning("more than 509 characters in a string literal\n");
  if (warnlevel >= 2 && lit->nonportable)
    reportwarning("%s literal contains non-portable characters\n", what);
  return n;
}

// A blank, or the carriage return of a CR LF line end, which counts as one
// line end rather than two.
static inline bool isspacing(const char *p) {
  return (charclass(*p) & BLANK) || (*p == '\r' && p[1] == '\n');
}

// Skips blanks and newlines between adjacent string literals.
static void skipwhite() {
  for (;;) {
    char *p = scanptr;
    while (isspacing(p))
      p++;
    scanptr = p;
    if (*p != '\n')
      break;
    if (p < buflimit) {
      scanptr = p + 1;
      advanceline();
    } else if (readcount == 0)
      break;
    else
      fillbuffer();
  }
  if (buflimit - scanptr < 2)
    fillbuffer();
}

// A string literal and the literals adjacent to it.
static int stringconst(int wide) {
  Literal lit = {wide, 0, 0};
  for (;;) {
    readliteral(&lit, '"');
    skipwhite();
    if (*scanptr == '"')
      continue;
    if (wide && scanptr[0] == 'L' && scanptr[1] == '"') {
      scanptr++;
      continue;
    }
    break;
  }
  long n = endliteral(&lit, "string");
  tokenvalue.type = arrayof(wide ? widechar : chartype, (int)n + 1, 0);
  tokenvalue.u.c.value = Value{};
  tokenvalue.u.c.value.ptrval = wide ? (void *)widebuf : (void *)narrowbuf;
  tokentext = tokennames[SCON];
  tokensym = &tokenvalue;
  return SCON;
}

static int charconst(int wide) {
  Literal lit = {wide, 0, 0};
  readliteral(&lit, '\'');
  endliteral(&lit, "character");
  tokenvalue.u.c.value = Value{};
  if (wide) {
    if (lit.count > 1)
      reportwarning("excess characters in wide-character literal ignored\n");
    tokenvalue.type = widechar;
    tokenvalue.u.c.value.unsval = lit.count ? widebuf[0] : 0;
  } else {
    if (lit.count > 1)
      reportwarning(
          "excess characters in multibyte character literal ignored\n");
    unsigned b = lit.count ? (unsigned char)narrowbuf[0] : 0;
    int bits = 8 * chartype->size;
    // A signed plain char extends its sign bit.
    if (chartype->op == INT && bits < 32 && (b >> (bits - 1)) & 1)
      b |= ~((1u << bits) - 1);
    tokenvalue.type = inttype;
    tokenvalue.u.c.value.intval = (int)b;
  }
  tokentext = tokennames[ICON];
  tokensym = &tokenvalue;
  return ICON;
}

// A comment, from after its "/*".
static void comment() {
  int prev = 0;
  for (;;) {
    char *p = scanptr;
    int c = *p;
    if (c == '\n') {
      if (p < buflimit) {
        scanptr = p + 1;
        advanceline();
        prev = 0;
      } else if (readcount == 0) {
        reporterror("unclosed comment\n");
        return;
      } else
        fillbuffer();
      continue;
    }
    scanptr = p + 1;
    if (c == '/' && prev == '*')
      return;
    prev = c;
  }
}

// The characters that are a token by themselves, whatever follows them.
struct SingleTable {
  unsigned char code[256];
};

static constexpr SingleTable makesingles() {
  SingleTable t{};
  const char *singles = "%()*,:;?[]^{}~";
  for (const char *p = singles; *p; p++)
    t.code[(unsigned char)*p] = (unsigned char)*p;
  return t;
}

static constexpr SingleTable singles = makesingles();

static int anytoken(char *p);

// The operators of one or two characters: the token of the first alone,
// and up to two second characters with the token of each pair.
struct PairTable {
  struct {
    unsigned char alone, second[2], pair[2];
  } op[256];
};

static constexpr PairTable makepairs() {
  PairTable t{};
  struct {
    char first, second;
    unsigned char pair;
  } pairs[] = {{'!', '=', NEQ},    {'&', '&', ANDAND}, {'|', '|', OROR},
               {'=', '=', EQL},    {'+', '+', INCR},   {'-', '>', DEREF},
               {'-', '-', DECR},   {'<', '=', LEQ},    {'<', '<', LSHIFT},
               {'>', '=', GEQ},    {'>', '>', RSHIFT}};
  for (auto &q : pairs) {
    auto &e = t.op[(unsigned char)q.first];
    int i = e.alone ? 1 : 0;
    e.alone = (unsigned char)q.first;
    e.second[i] = (unsigned char)q.second;
    e.pair[i] = q.pair;
  }
  return t;
}

static constexpr PairTable pairs = makepairs();

// Words, numbers and the operators are most of the input: gettoken takes
// them at once when enough input is buffered, and leaves the rest, the
// line ends and the refills to anytoken.
int gettoken() {
  char *p = scanptr;
  while (isspacing(p))
    p++;
  if (buflimit - p < 32)
    return anytoken(p);
  int c = (unsigned char)*p;
  tokenloc.file = curfile;
  tokenloc.x = (int)(p - linestart);
  tokenloc.y = curline;
  if (int t = singles.code[c])
    return simple(t, p + 1);
  int k = charclass(c);
  if ((k & LETTER) && (c != 'L' || (p[1] != '\'' && p[1] != '"')))
    return word(p);
  if (k & DIGIT)
    return number(p);
  if (int t = pairs.op[c].alone) {
    auto &e = pairs.op[c];
    if (p[1] == e.second[0])
      return simple(e.pair[0], p + 2);
    if (e.second[1] && p[1] == e.second[1])
      return simple(e.pair[1], p + 2);
    return simple(t, p + 1);
  }
  return anytoken(p);
}

// Any token from p, after blanks.
static int anytoken(char *p) {
  for (;;) {
    scanptr = p;
    if (buflimit - p < 32)
      p = readon(p);
    tokenloc.file = curfile;
    tokenloc.x = (int)(p - linestart);
    tokenloc.y = curline;
    int c = (unsigned char)*p;
    if (int t = singles.code[c])
      return simple(t, p + 1);
    if ((charclass(c) & LETTER) && (c != 'L' || (p[1] != '\'' && p[1] != '"')))
      return word(p);
    switch (c) {
    case '\n':
      if (p == buflimit) {
        // Nothing more could be read.
        tokentext = tokennames[EOI];
        tokensym = nullptr;
        return EOI;
      }
      [[fallthrough]];
    case '\r':
      scanptr = p + 1;
      advanceline();
      break;
    case ' ': case '\t': case '\v': case '\f':
      break;
    case '!': return p[1] == '=' ? simple(NEQ, p + 2) : simple('!', p + 1);
    case '&': return p[1] == '&' ? simple(ANDAND, p + 2) : simple('&', p + 1);
    case '|': return p[1] == '|' ? simple(OROR, p + 2) : simple('|', p + 1);
    case '=': return p[1] == '=' ? simple(EQL, p + 2) : simple('=', p + 1);
    case '+': return p[1] == '+' ? simple(INCR, p + 2) : simple('+', p + 1);
    case '-':
      if (p[1] == '>')
        return simple(DEREF, p + 2);
      return p[1] == '-' ? simple(DECR, p + 2) : simple('-', p + 1);
    case '<':
      if (p[1] == '=')
        return simple(LEQ, p + 2);
      return p[1] == '<' ? simple(LSHIFT, p + 2) : simple('<', p + 1);
    case '>':
      if (p[1] == '=')
        return simple(GEQ, p + 2);
      return p[1] == '>' ? simple(RSHIFT, p + 2) : simple('>', p + 1);
    case '.':
      if (p[1] == '.' && p[2] == '.')
        return simple(ELLIPSIS, p + 3);
      if (charclass(p[1]) & DIGIT)
        return number(p);
      return simple('.', p + 1);
    case '/':
      if (p[1] != '*')
        return simple('/', p + 1);
      scanptr = p + 2;
      comment();
      break;
    case '\'':
      return charconst(0);
    case '"':
      return stringconst(0);
    case 'L':
      scanptr = p + 1;
      return p[1] == '"' ? stringconst(1) : charconst(1);
    default:
      if (charclass(c) & DIGIT)
        return number(p);
      if (c >= 32 && c <= 126)
        reporterror("illegal character `%c'\n", c);
      else
        reporterror("illegal character `\\0%o'\n", (unsigned)c);
      scanptr = p + 1;
      break;
    }
    for (p = scanptr; isspacing(p); p++)
      ;
  }
}
