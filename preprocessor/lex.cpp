// The source stack, input buffers and the table-driven tokenizer.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <sys/stat.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "pp.h"

enum { LX_BUFSIZE = 32768, LX_READ = 4096, LX_MORE = 254, LX_EOF = 253 };
enum { LX_WHOLEMAX = 1 << 20 };
// Room kept behind the data: the four marker bytes and the byte read
// ahead when a block ends in a carriage return.
enum { LX_SLACK = 8 };
enum { LX_LETTERS = 2, LX_DIGITS = 3, LX_ALL = 5 };
// States of a name (LX_LNAME: the name L, which may begin a wide literal)
// and of a run of blanks.
enum { LX_NAME = 4, LX_LNAME = 5, LX_BLANKS = 14 };
// Action flags: LX_LOOK, a byte that may begin a trigraph or a splice;
// LX_MARK, a byte that is a marker when it lies behind the data.
enum { LX_LOOK = 0x40, LX_MARK = 0x4000 };

int quicklook[64];
static int16_t lextable[256][32];
// Bytes that can matter in a line of a group not taken once its first
// token is known: they may begin a literal or a comment, join or end
// lines, form a trigraph or mark the end of the buffered data.  Any other
// byte in state 0 only makes tokens that are thrown away.
static bool lx_skipstop[256];
// lx_stay[s][b]: byte b keeps the tokenizer in state s (the entry of the
// table is s itself), for the loops that take runs of such bytes.
static bool lx_stay[32][256];
// Bytes whose entries are the same plain action or state in every state:
// no trigraph or splice may begin there and no marker lies there.  A run
// of blanks or a name that such a byte ends is taken without the table.
static bool lx_plain[256];
// Bytes that begin a name in state 0.
static bool lx_namestart[256];

// An action entry: the complement of the action number and token kind.
#define ACT(a, k) (~((a) | ((k) << 7)))

struct LexTransition {
  int state;
  unsigned char cls[4];
  int next;  // a state (0 to 31), or ACT(...)
};

static const LexTransition lx_trans[] = {
  {0, {LX_ALL}, ACT(32, TK_OTHER)},
  {0, {' ', '\t', '\v'}, 14},
  {0, {LX_DIGITS}, 1},
  {0, {'.'}, 3},
  {0, {LX_LETTERS}, 4},
  {0, {'L'}, 5},
  {0, {'"'}, 6},
  {0, {'\''}, 12},
  {0, {'/'}, 8},
  {0, {LX_EOF}, ACT(34, TK_END)},
  {0, {'\n'}, ACT(35, TK_NEWLINE)},
  {0, {'-'}, 16},
  {0, {'+'}, 15},
  {0, {'<'}, 24},
  {0, {'>'}, 22},
  {0, {'='}, 28},
  {0, {'!'}, 29},
  {0, {'&'}, 27},
  {0, {'|'}, 26},
  {0, {'#'}, 20},
  {0, {'%'}, 19},
  {0, {'['}, ACT(32, TK_LBRACKET)},
  {0, {']'}, ACT(32, TK_RBRACKET)},
  {0, {'('}, ACT(32, TK_LPAREN)},
  {0, {')'}, ACT(32, TK_RPAREN)},
  {0, {'*'}, 17},
  {0, {','}, ACT(32, TK_COMMA)},
  {0, {'?'}, ACT(32, TK_QUEST)},
  {0, {':'}, ACT(32, TK_COLON)},
  {0, {';'}, ACT(32, TK_SEMI)},
  {0, {'{'}, ACT(32, TK_LBRACE)},
  {0, {'}'}, ACT(32, TK_RBRACE)},
  {0, {'~'}, ACT(32, TK_TILDE)},
  {0, {'^'}, 21},

  {1, {LX_ALL}, ACT(33, TK_NUMBER)},
  {1, {LX_DIGITS, LX_LETTERS, '.'}, 1},
  {1, {'E', 'e'}, 2},
  {1, {'_'}, ACT(33, TK_NUMBER)},

  {2, {LX_ALL}, ACT(33, TK_NUMBER)},
  {2, {'+', '-'}, 1},
  {2, {LX_DIGITS, LX_LETTERS}, 1},
  {2, {'_'}, ACT(33, TK_NUMBER)},

  {3, {LX_ALL}, ACT(33, TK_DOT)},
  {3, {'.'}, 30},
  {3, {LX_DIGITS}, 1},

  {30, {LX_ALL}, ACT(33, TK_OTHER)},
  {30, {LX_DIGITS}, 1},
  {30, {'.'}, ACT(32, TK_ELLIPSIS)},

  {4, {LX_ALL}, ACT(43, TK_NAME)},
  {4, {LX_LETTERS, LX_DIGITS}, 4},

  {5, {LX_ALL}, ACT(43, TK_NAME)},
  {5, {LX_LETTERS, LX_DIGITS}, 4},
  {5, {'"'}, 6},
  {5, {'\''}, 12},

  {6, {LX_ALL}, 6},
  {6, {'"'}, ACT(32, TK_STRING)},
  {6, {'\\'}, 7},
  {6, {'\n'}, ACT(37, TK_NEWLINE)},
  {6, {LX_EOF}, ACT(36, TK_END)},

  {7, {LX_ALL}, 6},
  {7, {'\n'}, ACT(37, TK_NEWLINE)},
  {7, {LX_EOF}, ACT(36, TK_END)},

  {12, {LX_ALL}, 12},
  {12, {'\''}, ACT(32, TK_CHAR)},
  {12, {'\\'}, 13},
  {12, {'\n'}, ACT(37, TK_NEWLINE)},
  {12, {LX_EOF}, ACT(36, TK_END)},

  {13, {LX_ALL}, 12},
  {13, {'\n'}, ACT(37, TK_NEWLINE)},
  {13, {LX_EOF}, ACT(36, TK_END)},

  {8, {LX_ALL}, ACT(33, TK_SLASH)},
  {8, {'='}, ACT(32, TK_DIVEQ)},
  {8, {'*'}, 9},
  {8, {'/'}, 11},

  {9, {LX_ALL}, 9},
  {9, {'\n'}, ACT(38, TK_END)},
  {9, {'*'}, 10},
  {9, {LX_EOF}, ACT(39, TK_END)},

  {10, {LX_ALL}, 9},
  {10, {'\n'}, ACT(38, TK_END)},
  {10, {'*'}, 10},
  {10, {'/'}, ACT(40, TK_END)},
  {10, {LX_EOF}, ACT(39, TK_END)},

  {11, {LX_ALL}, 11},
  {11, {'\n'}, ACT(35, TK_NEWLINE)},
  {11, {LX_EOF}, ACT(39, TK_END)},

  {14, {LX_ALL}, ACT(42, TK_END)},
  {14, {' ', '\t', '\v'}, 14},

  {16, {LX_ALL}, ACT(33, TK_MINUS)},
  {16, {'-'}, ACT(32, TK_DECR)},
  {16, {'='}, ACT(32, TK_SUBEQ)},
  {16, {'>'}, ACT(32, TK_ARROW)},

  {15, {LX_ALL}, ACT(33, TK_PLUS)},
  {15, {'+'}, ACT(32, TK_INCR)},
  {15, {'='}, ACT(32, TK_ADDEQ)},

  {24, {LX_ALL}, ACT(33, TK_LT)},
  {24, {'<'}, 25},
  {24, {'='}, ACT(32, TK_LE)},

  {25, {LX_ALL}, ACT(33, TK_SHL)},
  {25, {'='}, ACT(32, TK_SHLEQ)},

  {22, {LX_ALL}, ACT(33, TK_GT)},
  {22, {'>'}, 23},
  {22, {'='}, ACT(32, TK_GE)},

  {23, {LX_ALL}, ACT(33, TK_SHR)},
  {23, {'='}, ACT(32, TK_SHREQ)},

  {28, {LX_ALL}, ACT(33, TK_ASSIGN)},
  {28, {'='}, ACT(32, TK_EQ)},

  {29, {LX_ALL}, ACT(33, TK_NOT)},
  {29, {'='}, ACT(32, TK_NE)},

  {27, {LX_ALL}, ACT(33, TK_AND)},
  {27, {'&'}, ACT(32, TK_ANDAND)},
  {27, {'='}, ACT(32, TK_ANDEQ)},

  {26, {LX_ALL}, ACT(33, TK_OR)},
  {26, {'|'}, ACT(32, TK_OROR)},
  {26, {'='}, ACT(32, TK_OREQ)},

  {20, {LX_ALL}, ACT(33, TK_SHARP)},
  {20, {'#'}, ACT(32, TK_PASTE)},

  {19, {LX_ALL}, ACT(33, TK_PERCENT)},
  {19, {'='}, ACT(32, TK_MODEQ)},

  {17, {LX_ALL}, ACT(33, TK_STAR)},
  {17, {'='}, ACT(32, TK_MULEQ)},

  {21, {LX_ALL}, ACT(33, TK_XOR)},
  {21, {'='}, ACT(32, TK_XOREQ)},
};

static void lx_set(int b, int state, int code) {
  lextable[b][state] = (int16_t)code;
  lx_stay[state][b] = code == state;
}

// Expands the transition list into the 256 x 32 table.
void buildlextable() {
  for (const LexTransition &t : lx_trans) {
    int code = t.next;
    for (int i = 0; i < 4 && t.cls[i]; i++) {
      int c = t.cls[i];
      if (c > LX_ALL) {  // one byte: its entry alone
        lx_set(c, t.state, code);
        continue;
      }
      if (c == LX_ALL) {  // the default of the state: every byte
        for (int b = 0; b < 256; b++)
          lextable[b][t.state] = (int16_t)code;
        memset(lx_stay[t.state], code == t.state, 256);
        continue;
      }
      for (int b = 0; b < 256; b++) {
        bool in = c == LX_LETTERS
                      ? (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
                            b == '_'
                  : c == LX_DIGITS ? b >= '0' && b <= '9' : b == c;
        if (in)
          lx_set(b, t.state, code);
      }
    }
  }
  // The bytes given actions below never keep a state.
  for (int s = 0; s < 32; s++) {
    for (int b : {'?', '\\'}) {
      int16_t e = lextable[b][s];
      lextable[b][s] = (int16_t)(e >= 0 ? ~(e | LX_LOOK) : ~(~e | LX_LOOK));
      lx_stay[s][b] = false;
    }
    lextable[LX_MORE][s] = (int16_t)~(41 | LX_MARK);
    if (lextable[LX_EOF][s] >= 0)
      lextable[LX_EOF][s] = (int16_t)~(34 | (TK_END << 7));
    lextable[LX_EOF][s] = (int16_t)~(~lextable[LX_EOF][s] | LX_MARK);
    lx_stay[s][LX_MORE] = lx_stay[s][LX_EOF] = false;
  }
  for (int b : {(int)'\n', (int)'"', (int)'\'', (int)'/', (int)'\\', (int)'?',
                (int)LX_MORE, (int)LX_EOF})
    lx_skipstop[b] = true;
  for (int b = 0; b < 256; b++) {
    lx_plain[b] = b != '?' && b != '\\' && b != LX_MORE && b != LX_EOF;
    lx_namestart[b] = lextable[b][0] == LX_NAME || lextable[b][0] == LX_LNAME;
  }
}

// ---- sources

InputSource *cursource;

// A regular file gets a buffer that holds all of it (up to LX_WHOLEMAX:
// a larger one is read that much at a time), and is read in as few system
// calls as its size allows: straight from its descriptor, stopping when
// its size is read; other files (a pipe, a terminal) are read a block at
// a time through the stream.
static void lx_sizebuffer(InputSource *s, FILE *file) {
  struct stat st;
  s->cap = LX_BUFSIZE;
  s->whole = fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode);
  s->unread = 0;
  if (s->whole) {
    // Some regular files (those of /proc) tell no size: read to the end.
    s->unread = (size_t)st.st_size;
    while (s->cap < (size_t)st.st_size + LX_READ && s->cap < LX_WHOLEMAX)
      s->cap *= 2;
    // Unbuffered, the stream reads nothing ahead of the descriptor.
    setvbuf(file, nullptr, _IONBF, 0);
  }
}

void pushsource(const char *name, FILE *file, const char *text) {
  InputSource *s;
  size_t len = text ? strlen(text) : 0;
  if (file) {
    s = (InputSource *)ppalloc(sizeof *s);
    lx_sizebuffer(s, file);
    s->base = (unsigned char *)ppalloc(s->cap + LX_SLACK);
    size_t n = strlen(name) + 1;
    s->name = (char *)memcpy(ppalloc(n), name, n);
    s->ownsname = true;
    const char *slash = strrchr(name, '/');
    size_t d = slash ? slash - name : 1;
    s->folder = (char *)memcpy(ppalloc(d + 1), slash ? name : ".", d);
    s->folder[d] = 0;
  } else {
    // Text sources live in scratch memory: tokens made from them (pasted
    // tokens, -D values) stay valid until the row is written.
    s = (InputSource *)workalloc(sizeof *s);
    s->base = scratchalloc(len + 4);
    s->cap = len;
    memcpy(s->base, text, len);
    s->name = (char *)name;
    s->ownsname = false;
    s->whole = false;
    s->folder = nullptr;
  }
  s->drained = false;
  s->pos = s->base;
  s->limit = s->base + len;
  s->limit[0] = s->limit[1] = LX_MORE;
  s->line = 1;
  s->linesread = 0;
  s->file = file;
  s->opencond = 0;
  s->ended = false;
  s->lastbyte = '\n';
  s->next = cursource;
  cursource = s;
}

void popsource() {
  InputSource *s = cursource;
  cursource = s->next;
  if (s->file) {
    if (s->file != stdin)
      fclose(s->file);
    free(s->base);
    if (s->ownsname)
      free(s->name);
    free(s->folder);
    free(s);
  }
}

// The row being read by the tokenizer: its token texts, and that of the
// token being read in the slot at its end, point into the current
// source's buffer and move with it when the buffer grows.
static PpTokenRow *lx_row;
static bool lx_reading;  // a token is being read in the slot at its end
// Another row whose tokens point into the buffer while lines are read
// into a row of their own (lexheld).
static PpTokenRow *lx_held;

static void lx_movetexts(PpToken *from, PpToken *to, uintptr_t lo,
                         uintptr_t hi, unsigned char *base) {
  for (PpToken *tp = from; tp < to; tp++) {
    uintptr_t t = (uintptr_t)tp->text;
    if (t >= lo && t <= hi)
      tp->text = base + (t - lo);
  }
}

// Gives the buffer room for one more read.  A logical line may be of any
// length, so the buffer grows instead of failing; the texts of the row's
// tokens (including the one being read) are moved along with the data.
static void lx_grow(InputSource *s) {
  size_t used = s->limit - s->base;
  if (used + LX_READ <= s->cap)
    return;
  size_t cap = s->cap;
  while (used + LX_READ > cap)
    cap *= 2;
  unsigned char *old = s->base;
  unsigned char *base = (unsigned char *)ppgrow(old, cap + LX_SLACK);
  uintptr_t lo = (uintptr_t)old, hi = lo + used + 4;
  if (lx_row)
    lx_movetexts(lx_row->first, lx_row->end + (lx_reading ? 1 : 0), lo, hi,
                 base);
  if (lx_held)
    lx_movetexts(lx_held->first, lx_held->end, lo, hi, base);
  s->pos = base + (s->pos - old);
  s->limit = base + used;
  s->base = base;
  s->cap = cap;
}

// A carriage return before a newline is dropped, so that lines of a file
// written with CR LF pairs end like lines ending in a newline alone.
static size_t lx_crlf(unsigned char *p, size_t n) {
  unsigned char *cr = (unsigned char *)memchr(p, '\r', n);
  if (!cr)
    return n;
  unsigned char *d = cr, *end = p + n;
  for (unsigned char *q = cr; q < end; q++)
    if (!(*q == '\r' && q + 1 < end && q[1] == '\n'))
      *d++ = *q;
  return d - p;
}

static void lx_readerror(InputSource *s) {
  ppdiag(PP_FATAL, "error reading %s: %s", s->name, strerror(errno));
}

// Reads up to want bytes of a regular file at the data end, straight from
// its descriptor; the file is drained once its size is read or a read
// finds its end.
static size_t lx_readwhole(InputSource *s, size_t want) {
  int fd = fileno(s->file);
  size_t n = 0;
  while (n < want && !s->drained) {
    ssize_t got = read(fd, s->limit + n, want - n);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      lx_readerror(s);
    if (got <= 0) {
      s->drained = true;
      break;
    }
    n += (size_t)got;
    if (s->unread) {
      s->unread = (size_t)got < s->unread ? s->unread - (size_t)got : 0;
      s->drained = s->unread == 0;
    }
  }
  return n;
}

// Reads a block from the file at the data end; a block ending in a
// carriage return takes one more byte so that a CR LF pair is never split.
static size_t lx_read(InputSource *s) {
  size_t want = s->whole ? s->cap - (s->limit - s->base) : (size_t)LX_READ;
  size_t n = s->whole ? lx_readwhole(s, want)
                      : fread(s->limit, 1, want, s->file);
  if (!s->whole && n < want && ferror(s->file))
    lx_readerror(s);
  if (n && s->limit[n - 1] == '\r') {
    int c = s->drained ? EOF : getc(s->file);
    if (c != EOF) {
      s->limit[n++] = (unsigned char)c;
      if (s->whole && s->unread && --s->unread == 0)
        s->drained = true;
    } else if (ferror(s->file)) {
      lx_readerror(s);
    }
  }
  if (n)
    s->lastbyte = s->limit[n - 1];
  return lx_crlf(s->limit, n);
}

// Reads more data behind the buffered data; returns the count read.
int refill(InputSource *s) {
  size_t n = 0;
  if (s->file && !s->ended && !s->drained) {
    lx_grow(s);
    n = lx_read(s);
  }
  s->limit += n;
  memset(s->limit, n ? LX_MORE : LX_EOF, 4);
  s->ended = n == 0;
  return (int)n;
}

// ---- quick look: which first/second byte pairs begin a known name

void quickset(const unsigned char *name, int len) {
  quicklook[name[0] & 63] |= 1u << (len == 1 ? 0 : name[1] & 31);
}

enum { LX_BLOCKCOMMENT = 9, LX_LINECOMMENT = 11 };

// Comments are much of the text of system headers.  Returns the first
// byte from p on that may end a run of comment text (an asterisk, a
// newline, a byte that may begin a trigraph or a splice, or a marker
// byte); sixteen bytes are looked at a time while sixteen bytes of data
// are left, the rest is left to the caller's byte loop.
static unsigned char *lx_commentrun(unsigned char *p,
                                    const unsigned char *limit) {
#ifdef __SSE2__
  const __m128i star = _mm_set1_epi8('*'), nl = _mm_set1_epi8('\n'),
                quest = _mm_set1_epi8('?'), bslash = _mm_set1_epi8('\\'),
                eof = _mm_set1_epi8((char)LX_EOF),
                more = _mm_set1_epi8((char)LX_MORE);
  while (limit - p >= 16) {
    __m128i v = _mm_loadu_si128((const __m128i *)p);
    __m128i m = _mm_or_si128(
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, star),
                                  _mm_cmpeq_epi8(v, nl)),
                     _mm_or_si128(_mm_cmpeq_epi8(v, quest),
                                  _mm_cmpeq_epi8(v, bslash))),
        _mm_or_si128(_mm_cmpeq_epi8(v, eof), _mm_cmpeq_epi8(v, more)));
    int bits = _mm_movemask_epi8(m);
    if (bits)
      return p + __builtin_ctz((unsigned)bits);
    p += 16;
  }
#else
  (void)limit;
#endif
  return p;
}

// Makes n bytes available from pos on, or stops at the end of input.
static void lx_need(InputSource *s, int n) {
  while (s->limit - s->pos < n && !s->ended)
    refill(s);
}

// Drops the n bytes before at by moving the bytes of the token being read
// (its whitespace and text so far, which end at at) up over them: the
// cost is that of the token, not of the data buffered behind it.
static void lx_remove(InputSource *s, PpToken *tp, unsigned char *at, int n) {
  unsigned char *start = tp->text - tp->spacelen;
  memmove(start + n, start, at - n - start);
  tp->text += n;
  s->pos = at;
}

// Trigraphs and splices, looked at before the byte is handled; returns
// true when the buffer was changed and the byte must be read again.  The
// buffer may grow while more bytes are read: the caller reloads its read
// position from the source.
static bool lx_lookfirst(InputSource *s, PpToken *tp, int c) {
  if (c == '?') {
    lx_need(s, 3);
    unsigned char *p = s->pos;
    if (s->limit - p < 3 || p[1] != '?')
      return false;
    static const char from[] = "=(/)'<!>-", to[] = "#[\\]^{|}~";
    const char *f = (const char *)memchr(from, p[2], 9);
    if (!f)
      return false;
    p[2] = (unsigned char)to[f - from];
    lx_remove(s, tp, p + 2, 2);
    return true;
  }
  lx_need(s, 2);
  unsigned char *p = s->pos;
  if (s->limit - p < 2 || p[1] != '\n')
    return false;
  lx_remove(s, tp, p + 2, 2);
  s->linesread++;
  return true;
}

static void lx_compact(InputSource *s, unsigned char *to) {
  size_t n = (s->limit + 4) - s->pos;
  memmove(to, s->pos, n);
  s->limit -= s->pos - to;
  s->pos = to;
}

static void lx_newtoken(PpToken *tp, unsigned char *p) {
  tp->kind = TK_OTHER;
  tp->flags = 0;
  tp->nameid = 0;
  tp->hideid = 0;
  tp->spacelen = 0;
  tp->len = 0;
  tp->text = p;
}

// How many tokens of a row in a group not taken matter, now that the row
// has one or more: the first of a line that is no directive; the # and
// the name of a directive other than #elif and #else, as only the name
// decides what a directive does there; every token of an #elif or #else
// (either may end the skipping) or of a # without a name (-1); 0 while
// that is not known yet.
static int lx_skippedkeep(PpTokenRow *row) {
  if (row->first->kind != TK_SHARP)
    return 1;
  if (row->end - row->first < 2)
    return 0;
  const PpToken *t = row->first + 1;
  if (t->kind != TK_NAME)
    return -1;
  NameEntry *np = findkeyword(t);
  bool ends = np && (np->code == KW_ELIF || np->code == KW_ELSE);
  return ends ? -1 : 2;
}

// Takes the run of blanks at p in front of a token, as the blanks' state
// and its action would; false when the run ends at a byte the table must
// see (a trigraph, a splice or a marker may lie there).
static inline bool lx_blanks(PpToken *tp, unsigned char *&p) {
  const bool *stay = lx_stay[LX_BLANKS];
  unsigned char *q = p + 1;
  while (stay[*q])
    q++;
  if (!lx_plain[*q])
    return false;
  tp->spacelen = (int)(q - tp->text);
  tp->text = q;
  p = q;
  return true;
}

// The end of the name at p, as the name states would find it, or null
// when the table must see the byte after it (as above, or the name L
// before a quote: a wide literal).
static inline unsigned char *lx_nameend(unsigned char *p) {
  const bool *stay = lx_stay[LX_NAME];
  unsigned char *q = p + 1;
  while (stay[*q])
    q++;
  if (!lx_plain[*q])
    return nullptr;
  if (q == p + 1 && *p == 'L' && (*q == '"' || *q == '\''))
    return nullptr;
  return q;
}

// A token is complete in the slot at the row's end: starts the next one at
// p, after the bytes a skipped row passes over (keep, as in lx_line).
static inline PpToken *lx_nexttoken(PpTokenRow *row, unsigned char *&p,
                                    int &keep) {
  row->end++;
  if (keep == 0)
    keep = lx_skippedkeep(row);
  if (keep > 0) {
    row->end = row->first + keep;
    while (!lx_skipstop[*p])
      p++;
  }
  PpToken *tp = newslot(row);
  lx_newtoken(tp, p);
  return tp;
}

// Reads tokens up to and including the next newline (or the end of input)
// and appends them to the row; returns nonzero when a name may be a macro.
// A skipped row keeps only the tokens that matter (lx_skippedkeep) and its
// newline; the bytes between are read for their effects alone.
static int lx_line(PpTokenRow *row, bool startrow, bool skipped) {
  InputSource *s = cursource;
  lx_row = nullptr;  // a row begun here is empty until its first token
  lx_reading = false;
  if (startrow) {
    s->linesread = 0;
    if (s->pos < s->limit) {
      if ((size_t)(s->pos - s->base) >= s->cap - s->cap / 4)
        lx_compact(s, s->base);
    } else {
      s->pos = s->limit = s->base;
      refill(s);
    }
  }
  int quick = 0;
  int state = 0;
  int keep = skipped ? 0 : -1;
  unsigned char *p = s->pos;
  size_t callstart = row->end - row->first;
  PpToken *tp = newslot(row);
  lx_newtoken(tp, p);
  lx_row = row;
  lx_reading = true;
  for (;;) {
    if (state == 0) {
      // Blanks and names, most of the tokens, go around the table.
      // A run that is not taken leaves p at its first blank, for the table.
      if (lx_stay[LX_BLANKS][*p])
        lx_blanks(tp, p);
      if (lx_namestart[*p]) {
        unsigned char *q = lx_nameend(p);
        if (q) {
          p = q;
          tp->kind = TK_NAME;
          tp->len = (int)(p - tp->text);
          if (!quick && quicktest(tp))
            quick = 1;
          tp = lx_nexttoken(row, p, keep);
          continue;
        }
      }
    }
    int e = lextable[*p][state];
    // Bytes 253 and 254 inside the data are ordinary bytes; only the
    // marker bytes behind the data end a block or the input.
    if (e < 0 && (~e & LX_MARK))
      e = p < s->limit ? lextable[255][state] : ~(~e & ~LX_MARK);
    if (e >= 0) {
      // A run of bytes that keep the state (names, comments, literals,
      // blanks) is taken in one tight loop, from the byte after the one
      // that entered the state on.
      p++;
      if (e == LX_BLOCKCOMMENT || e == LX_LINECOMMENT)
        p = lx_commentrun(p, s->limit);
      const bool *stay = lx_stay[e];
      while (stay[*p])
        p++;
      state = e;
      continue;
    }
    int code = ~e;
    if (code & LX_LOOK) {
      s->pos = p;
      bool again = lx_lookfirst(s, row->end, *p);
      p = s->pos;
      tp = row->end;
      if (again)
        continue;
      code &= ~LX_LOOK;
      if (code < 32) {
        state = code;
        p++;
        continue;
      }
    }
    switch (code & 0x3f) {
    case 32:
      tp->kind = code >> 7;
      tp->len = (int)(p + 1 - tp->text);
      p++;
      break;
    case 33:
      tp->kind = code >> 7;
      tp->len = (int)(p - tp->text);
      break;
    case 43:
      tp->kind = TK_NAME;
      tp->len = (int)(p - tp->text);
      if (!quick && quicktest(tp))  // one name that may be a macro is enough
        quick = 1;
      break;
    case 34:
      s->pos = p;
      lx_row = nullptr;
      lx_reading = false;
      if (s->file && s->lastbyte != '\n') {
        s->lastbyte = '\n';  // warned once
        ppdiag(PP_WARNING, "No newline at end of file");
      }
      if (s->file && (size_t)(tp - row->first) > callstart) {
        // The last line lacks its newline: it ends here all the same, so
        // that what follows it (a line mark) starts a line of its own.
        // The end of input is read again for the next row.
        setnewline(tp);
        row->end++;
        return quick;
      }
      tp->kind = TK_END;
      tp->len = 0;
      tp->text = p;
      row->end++;
      return quick;
    case 36:
      ppdiag(PP_FATAL, "EOF in string or char constant");
      return quick;
    case 37:
      // A lone quote in a group not taken is prose (an apostrophe), no
      // literal: the group consists of no tokens anyone reads.
      if (!skipped)
        ppdiag(PP_ERROR, "Unterminated string or char const");
      [[fallthrough]];  // the literal becomes the newline
    case 35:
      tp->kind = TK_NEWLINE;
      tp->len = 1;
      tp->spacelen = 0;
      tp->text = p;
      s->linesread++;
      s->pos = p + 1;
      row->end++;
      lx_row = nullptr;
      lx_reading = false;
      return quick;
    case 38:
      s->linesread++;
      p++;
      if ((size_t)(p - s->base) >= s->cap - s->cap / 8) {
        s->pos = p;
        lx_compact(s, tp->text);
        p = s->pos;
      }
      continue;
    case 39:
      // A block comment left open loses the rest of the file: an error.
      // A line comment only lacks the newline that would end it.
      ppdiag(state == 11 ? PP_WARNING : PP_ERROR, "EOF inside comment");
      [[fallthrough]];  // close the comment where the input ends
    case 40:
      *p = ' ';
      tp->text = p + 1;
      tp->spacelen = 1;
      state = 0;
      p++;
      continue;
    case 41:
      s->pos = p;
      refill(s);
      p = s->pos;
      tp = row->end;
      continue;
    case 42:
      tp->spacelen = (int)(p - tp->text);
      tp->text = p;
      state = 0;
      continue;
    default:
      continue;
    }
    state = 0;
    tp = lx_nexttoken(row, p, keep);
  }
}

// Whether the next line of the current file begins with # after blanks:
// a directive, which no macro call reaches into.  The row's tokens move
// with the buffer if reading ahead makes it grow.
bool lexdirectivenext(PpTokenRow *row) {
  InputSource *s = cursource;
  if (!s->file)
    return false;
  lx_row = row;
  size_t off = 0;
  for (;;) {
    if (s->pos + off >= s->limit) {
      if (s->ended)
        break;
      refill(s);
      continue;
    }
    unsigned char c = s->pos[off];
    if (c != ' ' && c != '\t' && c != '\v' && c != '\f') {
      lx_row = nullptr;
      return c == '#';
    }
    off++;
  }
  lx_row = nullptr;
  return false;
}

int lexline(PpTokenRow *row, bool startrow) {
  return lx_line(row, startrow, false);
}

int lexskipped(PpTokenRow *row) { return lx_line(row, true, true); }

int lexheld(PpTokenRow *line, PpTokenRow *held, bool skipped) {
  lx_held = held;
  int quick = lx_line(line, false, skipped);
  lx_held = nullptr;
  return quick;
}
