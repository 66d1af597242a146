// Shared records and operations of the preprocessor.
#ifndef PP_H
#define PP_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Token kinds; the numbers are printed by the -V trace and index the
// #if operator table.
enum {
  TK_END, TK_OTHER, TK_NAME, TK_NUMBER, TK_STRING, TK_CHAR, TK_NEWLINE,
  TK_SPACE, TK_PASTE,
  TK_EQ, TK_NE, TK_LE, TK_GE, TK_SHL, TK_SHR, TK_ANDAND, TK_OROR, TK_INCR,
  TK_DECR, TK_ARROW,
  TK_LBRACKET, TK_RBRACKET, TK_LPAREN, TK_RPAREN, TK_DOT,
  TK_AND, TK_STAR, TK_PLUS, TK_MINUS, TK_TILDE, TK_NOT, TK_SLASH, TK_PERCENT,
  TK_LT, TK_GT, TK_XOR, TK_OR, TK_QUEST, TK_COLON, TK_ASSIGN, TK_COMMA,
  TK_SHARP, TK_SEMI, TK_LBRACE, TK_RBRACE,
  TK_ADDEQ, TK_SUBEQ, TK_MULEQ, TK_DIVEQ, TK_MODEQ, TK_XOREQ, TK_SHLEQ,
  TK_SHREQ, TK_OREQ, TK_ANDEQ,
  TK_ELLIPSIS, TK_ARGPASTE, TK_DEFOPERAND, TK_DEFINED, TK_NEGATE,
  TK_NKINDS
};

enum { PP_WARNING, PP_ERROR, PP_FATAL };

// Token flag: the whitespace byte in front of the text was supplied by
// fixspacing, not read from the input.
enum { TF_FIXSPACE = 1, TF_WHITE = 2 };
// TF_WHITE: the token stands where the input had whitespace (it begins
// the replacement of a name or parameter that had some), though its own
// spacing may have been dropped; stringizing writes a space for it.

struct PpToken {
  uint8_t kind;
  uint8_t flags;
  // A name's entry number in the name table when it is known to be there
  // (0: not known), so that rescanning copies of a macro body does not
  // look its names up again.  Entries are never removed.
  uint16_t nameid;
  uint32_t hideid;  // hide-set number; 32 bits so the table never wraps
  int spacelen;     // whitespace bytes just before text
  int len;
  unsigned char *text;
};

struct PpTokenRow {
  PpToken *cur;
  PpToken *first;
  PpToken *end;
  int capacity;
  unsigned char *owned;  // text block freed with the row (macro bodies)
  bool inscratch;        // token storage lives in scratch memory
  bool kept;             // row, tokens and texts are kept memory
};

struct InputSource {
  char *name;
  int line;
  int linesread;
  unsigned char *base;
  unsigned char *pos;
  unsigned char *limit;
  FILE *file;
  int opencond;
  InputSource *next;
  bool ownsname;  // name was allocated and is freed on pop
  bool ended;     // the last refill read nothing
  size_t cap;     // bytes of data the buffer can hold (markers aside)
  int lastbyte;   // the last byte read from the file
  bool whole;     // a regular file: each read fills the buffer's room
  bool drained;   // such a file has given its last byte
  size_t unread;  // bytes of such a file not read yet (0: size unknown)
  char *folder;   // a file's directory by the path it was opened with
};

// Name-table entry flags.
// NF_PASTES: the body has a ## operator.
// NF_HINTED: the body's names carry the entry numbers known when it was
// first expanded.
enum { NF_DEFINED = 1, NF_KEYWORD = 2, NF_NOREDEF = 4, NF_BUILTIN = 8,
       NF_PASTES = 16, NF_HINTED = 32 };

// Directive and built-in codes.
enum {
  KW_IF = 0, KW_IFDEF = 1, KW_IFNDEF = 2, KW_ELIF = 3, KW_ELSE = 4,
  KW_ENDIF = 5, KW_INCLUDE = 6, KW_DEFINE = 7, KW_UNDEF = 8, KW_LINE = 9,
  KW_ERROR = 10, KW_PRAGMA = 11, KW_DEFINED = 12, BI_LINE = 13, BI_FILE = 14,
  BI_DATE = 15, BI_TIME = 16, KW_STDC = 17, KW_EVAL = 18,
  KW_DEFINEDIDLE = 19  // code of `defined` outside #if
};

struct NameEntry {
  NameEntry *next;
  char *name;
  int len;
  PpTokenRow *body;
  PpTokenRow *params;
  int8_t *argat;  // per body token: the parameter it names, or -1
  uint8_t code;
  uint8_t flags;
  uint32_t id;  // order of entry, from 1: orders hide-set members
};

struct IncludeSlot {
  bool deleted;
  bool always;
  char *dir;
};

// main.cpp
extern int errorflag;
extern int tracecount;
extern int depmode;
extern IncludeSlot includeslots[32];
extern char starttime[32];
extern InputSource *cursource;

// output.cpp
extern int diagcount;  // diagnostics issued so far, of any level
void ppdiag(int level, const char *fmt, ...);
void *ppalloc(size_t size);
void *ppgrow(void *p, size_t size);
unsigned char *scratchalloc(size_t n);
void *keepalloc(size_t n);
struct WorkMark {
  int chunk;
  size_t off;
};
void *workalloc(size_t n);
WorkMark workmark();
void workrelease(WorkMark m);
void scratchreset();
void writerow(PpTokenRow *row);
void flushoutput();
void outputinit(const char *name);
void finishoutput();
void linemark();
void tracerow(PpTokenRow *row);

// lex.cpp
extern int quicklook[64];
void buildlextable();
void pushsource(const char *name, FILE *file, const char *text);
void popsource();
int refill(InputSource *s);
int lexline(PpTokenRow *row, bool startrow);
int lexskipped(PpTokenRow *row);
// Reads the next line into the row `line` (emptied by the caller) while
// the tokens of `held` still point into the buffer: the line of a
// directive met in the middle of a macro call.
int lexheld(PpTokenRow *line, PpTokenRow *held, bool skipped);
bool lexdirectivenext(PpTokenRow *row);
void quickset(const unsigned char *name, int len);
// Whether a name's first two bytes are those of a known name; inline, as
// the tokenizer asks it of every name.
inline bool quicktest(const PpToken *t) {
  return quicklook[t->text[0] & 63] >> (t->len == 1 ? 0 : t->text[1] & 31) & 1;
}

// rows.cpp
void initrow(PpTokenRow *row, int n);
void scratchrow(PpTokenRow *row, int n);
void freerow(PpTokenRow *row);
void enlargerow(PpTokenRow *row);
void shiftrow(PpTokenRow *row, int n);
void replacetokens(PpTokenRow *row, int ntok, PpTokenRow *src);
void duprow(PpTokenRow *dst, PpTokenRow *src);
PpTokenRow *ownedcopy(PpTokenRow *src);
PpTokenRow *argumentview(PpTokenRow *src);
void argumentspace(PpToken *t, int n);
int rowsdiffer(PpTokenRow *a, PpTokenRow *b);
void fixspacing(PpTokenRow *row);
void blankrow(PpTokenRow *row);
void setnewline(PpToken *t);
void emptyrow(PpTokenRow *row);
// The next free slot at the end (the row grows when full); inline, as
// the tokenizer asks for one per token.
inline PpToken *newslot(PpTokenRow *row) {
  if (row->end >= row->first + row->capacity)
    enlargerow(row);
  return row->end;
}

// macro.cpp
extern NameEntry *definedentry;
void installkeywords();
void hideinit();
void hidereset();
NameEntry *findname(const PpToken *t, bool install);
NameEntry *findkeyword(const PpToken *t);
void definemacro(PpTokenRow *row);
void undefine(PpTokenRow *row);
void macropragma(PpTokenRow *row);
void cmdlinedefine(PpTokenRow *row, int letter);
void expandmacros(PpTokenRow *row, const char *sourcename);
uint32_t hideadd(uint32_t set, NameEntry *entry);
uint32_t hideunion(uint32_t first, uint32_t second);
bool hidecontains(uint32_t set, NameEntry *entry);
NameEntry *const *hidemembers(uint32_t set);

// cond.cpp
enum { CD_MAXLEVEL = 31 };  // open conditionals allowed
extern int condlevel;
extern int skiplevel;
extern int cd_width;  // bits of #if arithmetic: 32, or 64 with -L
bool condopen(PpTokenRow *row, int code);
bool condelif(PpTokenRow *row);
bool condelse(PpTokenRow *row);
bool condendif(PpTokenRow *row);
bool condskipped(PpTokenRow *row, int code);
bool evalif(PpTokenRow *row, int code);

// control.cpp
extern int includedepth;
extern char *depprefix;
extern bool linemarkdue;
void controlline(PpTokenRow *row);
void includefile(PpTokenRow *row);
void forceinclude(const char *name);
void linecontrol(PpTokenRow *row, PpToken *first);
void setdepprefix(const char *inputname);

// guard.cpp
void guardenter(const char *path);
void guardrow(PpTokenRow *row);
void guardleave();
void guardfail();
bool guardskips(const char *path);

#endif
