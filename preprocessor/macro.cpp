// The name table, macro definition and expansion with hide sets.
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pp.h"

// The name table holds every name met in a directive or the -D options
// (system headers bring thousands), so it has many chains and a hash that
// spreads names which share their letters.
enum { MC_BUCKETS = 4096, MC_MAXARGS = 31, MC_STRBUF = 512 };

static NameEntry *mc_table[MC_BUCKETS];
NameEntry *definedentry;

// Mixes the first and the last bytes of the name (eight of each, or four
// of a shorter one, or all of one under four) with its length: a few
// instructions whatever the name's length.
static unsigned mc_hash(const unsigned char *p, int len) {
  uint64_t a = 0, b = 0;
  if (len >= 8) {
    memcpy(&a, p, 8);
    memcpy(&b, p + len - 8, 8);
  } else if (len >= 4) {
    uint32_t x, y;
    memcpy(&x, p, 4);
    memcpy(&y, p + len - 4, 4);
    a = x;
    b = y;
  } else {
    for (int i = 0; i < len; i++)
      a = a << 8 | p[i];
  }
  uint64_t h = (a * 0x9E3779B97F4A7C15ull ^ b) * 0xC2B2AE3D27D4EB4Full;
  return (unsigned)((h >> 40) ^ (uint64_t)len) & (MC_BUCKETS - 1);
}

// The entries by number, for the numbers tokens carry (those that fit).
enum { MC_MAXHINT = 0xffff };
static NameEntry *mc_byid[MC_MAXHINT + 1];

static NameEntry *mc_enter(const unsigned char *p, int len) {
  static uint32_t count;
  NameEntry *np = (NameEntry *)keepalloc(sizeof *np);
  np->id = ++count;
  if (np->id <= MC_MAXHINT)
    mc_byid[np->id] = np;
  unsigned h = mc_hash(p, len);
  np->name = (char *)keepalloc(len + 1);
  memcpy(np->name, p, len);
  np->name[len] = 0;
  np->len = len;
  np->body = np->params = nullptr;
  np->argat = nullptr;
  np->code = 0;
  np->flags = 0;
  np->next = mc_table[h];
  mc_table[h] = np;
  quickset(p, len);
  return np;
}

NameEntry *findname(const PpToken *t, bool install) {
  for (NameEntry *np = mc_table[mc_hash(t->text, t->len)]; np; np = np->next)
    if (np->len == t->len && memcmp(np->name, t->text, t->len) == 0)
      return np;
  return install ? mc_enter(t->text, t->len) : nullptr;
}

// The entry of the name token t, or null when the name is not in the
// table; a token found gets the entry's number for the next look.
static inline NameEntry *mc_lookup(PpToken *t) {
  if (t->nameid)
    return mc_byid[t->nameid];
  if (!quicktest(t))
    return nullptr;
  NameEntry *np = findname(t, false);
  if (np && np->id <= MC_MAXHINT)
    t->nameid = (uint16_t)np->id;
  return np;
}

// Gives the names of a body the numbers of their entries, once, when the
// macro is first expanded: the copies of the body carry them.
static void mc_hintbody(NameEntry *np) {
  np->flags |= NF_HINTED;
  for (PpToken *t = np->body->first; t < np->body->end; t++)
    if (t->kind == TK_NAME)
      mc_lookup(t);
}

// The directive names by a hash that is perfect for them: every line of
// a header that begins with # looks its name up.
enum { MC_KWSLOTS = 64 };
static NameEntry *mc_keywords[MC_KWSLOTS];

static unsigned mc_kwhash(const unsigned char *p, int len) {
  return (2u * p[0] + p[len - 1] + 7u * (unsigned)len) & (MC_KWSLOTS - 1);
}

// The entry of the directive name t, or null when t names no directive.
NameEntry *findkeyword(const PpToken *t) {
  NameEntry *np = mc_keywords[mc_kwhash(t->text, t->len)];
  return np && np->len == t->len && memcmp(np->name, t->text, t->len) == 0
             ? np
             : nullptr;
}

// A persistent one-token row (the body of `defined` and of -D NAME).
static PpTokenRow *mc_onetoken(int kind, const char *text) {
  int len = (int)strlen(text);
  PpTokenRow *row = (PpTokenRow *)ppalloc(sizeof *row);
  initrow(row, 1);
  row->owned = (unsigned char *)ppalloc(len + 1);
  row->owned[0] = ' ';
  memcpy(row->owned + 1, text, len);
  PpToken *t = row->end++;
  t->kind = (uint8_t)kind;
  t->flags = 0;
  t->nameid = 0;
  t->hideid = 0;
  t->spacelen = 0;
  t->len = len;
  t->text = row->owned + 1;
  return row;
}

static void mc_freedef(PpTokenRow *row) {
  if (row && !row->kept) {
    freerow(row);
    free(row);
  }
}

void installkeywords() {
  static const struct {
    const char *name;
    int code, flags;
  } kw[] = {
    {"if", KW_IF, NF_KEYWORD},
    {"ifdef", KW_IFDEF, NF_KEYWORD},
    {"ifndef", KW_IFNDEF, NF_KEYWORD},
    {"elif", KW_ELIF, NF_KEYWORD},
    {"else", KW_ELSE, NF_KEYWORD},
    {"endif", KW_ENDIF, NF_KEYWORD},
    {"include", KW_INCLUDE, NF_KEYWORD},
    {"define", KW_DEFINE, NF_KEYWORD},
    {"undef", KW_UNDEF, NF_KEYWORD},
    {"line", KW_LINE, NF_KEYWORD},
    {"error", KW_ERROR, NF_KEYWORD},
    {"pragma", KW_PRAGMA, NF_KEYWORD},
    {"eval", KW_EVAL, NF_KEYWORD},
    {"defined", KW_DEFINED, NF_DEFINED | NF_NOREDEF},
    {"ident", KW_PRAGMA, NF_KEYWORD},
    {"__LINE__", BI_LINE, NF_NOREDEF | NF_BUILTIN},
    {"__FILE__", BI_FILE, NF_NOREDEF | NF_BUILTIN},
    {"__DATE__", BI_DATE, NF_NOREDEF | NF_BUILTIN},
    {"__TIME__", BI_TIME, NF_NOREDEF | NF_BUILTIN},
    {"__STDC__", KW_STDC, NF_NOREDEF},
  };
  for (const auto &k : kw) {
    NameEntry *np =
        mc_enter((const unsigned char *)k.name, (int)strlen(k.name));
    np->code = (uint8_t)k.code;
    np->flags = (uint8_t)k.flags;
    if (np->flags & NF_KEYWORD) {
      NameEntry **slot = &mc_keywords[mc_kwhash(
          (const unsigned char *)np->name, np->len)];
      assert(!*slot);
      *slot = np;
    }
    if (k.code == KW_DEFINED) {
      np->body = mc_onetoken(TK_NAME, "defined");
      np->code = KW_DEFINEDIDLE;
      definedentry = np;
    }
  }
}

// ---- hide sets
//
// A set is a node that adds one entry to a parent set (node 0 is the
// empty set), so a set costs one node however many names it holds: a
// chain of thousands of macros, each expanding to the next, needs memory
// in proportion to its length, not to its square.  Each node also keeps a
// 64-bit summary of its members' numbers and their lowest and highest
// number, which answer most membership questions without a walk.
//
// Only the tokens of the row being processed carry hide sets (macro
// bodies are never expanded in place), so the table is emptied when the
// next input row starts.

struct HsNode {
  uint32_t parent;
  NameEntry *entry;
  uint64_t mask;
  uint32_t minid, maxid;
  uint32_t size;  // number of members
};

static HsNode *hs_nodes;
static uint32_t hs_count, hs_cap;

// Results of the set operations, so repeated expansions find their sets
// at once.  Open addressing; entries of an earlier row are stale by their
// generation.
enum { HS_ADD, HS_UNION, HS_INTER };
struct HsSlot {
  uint32_t a, b, value, gen;
  uint8_t op;
};
static HsSlot *hs_cache;
static uint32_t hs_cachecap, hs_cacheused, hs_gen = 1;

static uint32_t hs_hash(int op, uint32_t a, uint32_t b) {
  uint64_t k = ((uint64_t)a << 32 | b) * 0x9E3779B97F4A7C15ull;
  return (uint32_t)(k >> 32) ^ (uint32_t)op * 0x85EBCA6Bu;
}

static inline HsSlot *hs_slot(int op, uint32_t a, uint32_t b) {
  uint32_t m = hs_cachecap - 1;
  for (uint32_t i = hs_hash(op, a, b) & m;; i = (i + 1) & m) {
    HsSlot *sl = &hs_cache[i];
    if (sl->gen != hs_gen || (sl->op == op && sl->a == a && sl->b == b))
      return sl;
  }
}

static bool hs_lookup(int op, uint32_t a, uint32_t b, uint32_t *r) {
  HsSlot *sl = hs_slot(op, a, b);
  if (sl->gen != hs_gen)
    return false;
  *r = sl->value;
  return true;
}

// Doubles the result table, keeping the results of the current row.
static void hs_growcache() {
  HsSlot *old = hs_cache;
  uint32_t oldcap = hs_cachecap;
  hs_cachecap = oldcap * 2;
  hs_cache = (HsSlot *)ppalloc(hs_cachecap * sizeof *hs_cache);
  memset(hs_cache, 0, hs_cachecap * sizeof *hs_cache);
  hs_cacheused = 0;
  for (uint32_t i = 0; i < oldcap; i++)
    if (old[i].gen == hs_gen) {
      *hs_slot(old[i].op, old[i].a, old[i].b) = old[i];
      hs_cacheused++;
    }
  free(old);
}

// Makes room for one more result, so that a slot found now stays valid
// until it is filled.
static inline void hs_reserve() {
  if (2 * (hs_cacheused + 1) > hs_cachecap)
    hs_growcache();
}

static void hs_fill(HsSlot *sl, int op, uint32_t a, uint32_t b, uint32_t r) {
  if (sl->gen != hs_gen)
    hs_cacheused++;
  *sl = {a, b, r, hs_gen, (uint8_t)op};
}

static void hs_remember(int op, uint32_t a, uint32_t b, uint32_t r) {
  hs_reserve();
  hs_fill(hs_slot(op, a, b), op, a, b, r);
}

void hideinit() {
  hs_cap = 1024;
  hs_nodes = (HsNode *)ppalloc(hs_cap * sizeof *hs_nodes);
  hs_nodes[0] = {0, nullptr, 0, UINT32_MAX, 0, 0};
  hs_count = 1;
  hs_cachecap = 1024;
  hs_cache = (HsSlot *)ppalloc(hs_cachecap * sizeof *hs_cache);
  memset(hs_cache, 0, hs_cachecap * sizeof *hs_cache);
}

void hidereset() {
  hs_count = 1;
  if (hs_cacheused) {
    hs_gen++;
    hs_cacheused = 0;
    if (hs_gen == 0) {  // generations wrapped: clear the stamps
      memset(hs_cache, 0, hs_cachecap * sizeof *hs_cache);
      hs_gen = 1;
    }
  }
}

static uint64_t hs_bit(const NameEntry *e) { return 1ull << (e->id & 63); }

bool hidecontains(uint32_t set, NameEntry *entry) {
  const HsNode *n = &hs_nodes[set];
  if (!(n->mask & hs_bit(entry)) || entry->id < n->minid ||
      entry->id > n->maxid)
    return false;
  for (; set; set = hs_nodes[set].parent)
    if (hs_nodes[set].entry == entry)
      return true;
  return false;
}

// The members of a set, oldest first, in a buffer that lives until the
// next call.
static NameEntry **hs_list(uint32_t set, uint32_t *n) {
  static NameEntry **buf;
  static uint32_t cap;
  uint32_t k = 0;
  for (uint32_t s = set; s; s = hs_nodes[s].parent)
    k++;
  if (k + 1 > cap) {
    cap = (k + 1) * 2;
    buf = (NameEntry **)ppgrow(buf, cap * sizeof *buf);
  }
  buf[k] = nullptr;
  *n = k;
  for (uint32_t s = set; s; s = hs_nodes[s].parent)
    buf[--k] = hs_nodes[s].entry;
  return buf;
}

// Inlined where every expansion adds its name: the set is mostly found
// in the result table at once.
__attribute__((always_inline)) static inline uint32_t hs_add(uint32_t set,
                                                            NameEntry *entry) {
  if (hidecontains(set, entry))
    return set;
  hs_reserve();
  HsSlot *sl = hs_slot(HS_ADD, set, entry->id);
  if (sl->gen == hs_gen)
    return sl->value;
  if (hs_count == hs_cap) {
    hs_cap *= 2;
    hs_nodes = (HsNode *)ppgrow(hs_nodes, hs_cap * sizeof *hs_nodes);
  }
  const HsNode &p = hs_nodes[set];
  uint32_t r = hs_count++;
  hs_nodes[r] = {set, entry, p.mask | hs_bit(entry),
                 entry->id < p.minid ? entry->id : p.minid,
                 entry->id > p.maxid ? entry->id : p.maxid, p.size + 1};
  hs_fill(sl, HS_ADD, set, entry->id, r);
  return r;
}

uint32_t hideadd(uint32_t set, NameEntry *entry) { return hs_add(set, entry); }

// Only the members of a set matter, not which node holds them: the
// members of the smaller set are added to the larger one.
uint32_t hideunion(uint32_t first, uint32_t second) {
  if (second == 0 || first == second)
    return first;
  if (first == 0)
    return second;
  uint32_t r;
  if (hs_lookup(HS_UNION, first, second, &r))
    return r;
  bool secondsmaller = hs_nodes[second].size <= hs_nodes[first].size;
  r = secondsmaller ? first : second;
  // Walked by node number: hideadd may move the node table.
  for (uint32_t k = secondsmaller ? second : first; k; k = hs_nodes[k].parent)
    r = hs_add(r, hs_nodes[k].entry);
  hs_remember(HS_UNION, first, second, r);
  return r;
}

// The members of both sets.
static uint32_t hs_intersect(uint32_t a, uint32_t b) {
  if (a == b || a == 0 || b == 0)
    return a == b ? a : 0;
  uint32_t r;
  if (hs_lookup(HS_INTER, a, b, &r))
    return r;
  r = 0;
  for (uint32_t k = a; k; k = hs_nodes[k].parent)
    if (hidecontains(b, hs_nodes[k].entry))
      r = hs_add(r, hs_nodes[k].entry);
  hs_remember(HS_INTER, a, b, r);
  return r;
}

static int hs_byid(const void *x, const void *y) {
  uint32_t a = (*(NameEntry *const *)x)->id, b = (*(NameEntry *const *)y)->id;
  return a < b ? -1 : a > b;
}

// The members in the order the names were entered (for the -V trace).
NameEntry *const *hidemembers(uint32_t set) {
  uint32_t n;
  NameEntry **m = hs_list(set, &n);
  qsort(m, n, sizeof *m, hs_byid);
  return m;
}

// The index of the parameter the token names, or -1.
static int mc_paramindex(PpTokenRow *params, const PpToken *t) {
  if (t->kind != TK_NAME)
    return -1;
  for (PpToken *p = params->first; p < params->end; p++)
    if (p->len == t->len && memcmp(p->text, t->text, t->len) == 0)
      return (int)(p - params->first);
  return -1;
}

// Which body tokens name parameters, found once when the macro is
// defined instead of at every call.
static int8_t *mc_argpositions(PpTokenRow *body, PpTokenRow *params) {
  if (!params)
    return nullptr;
  int n = (int)(body->end - body->first);
  int8_t *at = (int8_t *)keepalloc(n);
  for (int k = 0; k < n; k++)
    at[k] = (int8_t)mc_paramindex(params, body->first + k);
  return at;
}

// ---- definitions

// Gives the name its new definition.
static void mc_setbody(NameEntry *np, PpTokenRow *body, PpTokenRow *params) {
  mc_freedef(np->body);
  mc_freedef(np->params);
  np->body = body;
  np->params = params;
  np->argat = mc_argpositions(body, params);
  np->flags = (uint8_t)((np->flags & ~(NF_PASTES | NF_HINTED)) | NF_DEFINED);
  for (PpToken *t = body->first; t < body->end; t++)
    if (t->kind == TK_PASTE)
      np->flags |= NF_PASTES;
}

// Whether two parameter lists name different parameters; the blanks
// between them do not count, unlike those of a body.
static bool mc_paramsdiffer(const PpTokenRow *a, const PpTokenRow *b) {
  if (a->end - a->first != b->end - b->first)
    return true;
  for (const PpToken *p = a->first, *q = b->first; p < a->end; p++, q++)
    if (p->len != q->len || memcmp(p->text, q->text, p->len) != 0)
      return true;
  return false;
}

void definemacro(PpTokenRow *row) {
  PpToken *tp = row->cur + 1;
  if (tp >= row->end || tp->kind != TK_NAME) {
    ppdiag(PP_ERROR, "#defined token is not a name");
    return;
  }
  PpToken *nametok = tp;
  NameEntry *np = findname(tp, true);
  if (np->flags & NF_NOREDEF) {
    ppdiag(PP_ERROR, "#defined token %t can't be redefined", tp);
    return;
  }
  tp++;
  PpTokenRow *params = nullptr;
  if (tp < row->end && tp->kind == TK_LPAREN && tp->spacelen == 0) {
    PpTokenRow plist;
    scratchrow(&plist, 4);
    tp++;
    if (tp < row->end && tp->kind != TK_RPAREN) {
      for (;;) {
        if (tp >= row->end || tp->kind != TK_NAME) {
          ppdiag(PP_ERROR, "Syntax error in macro parameters");
          freerow(&plist);
          return;
        }
        for (PpToken *q = plist.first; q < plist.end; q++)
          if (q->len == tp->len && memcmp(q->text, tp->text, tp->len) == 0)
            ppdiag(PP_ERROR, "Duplicate macro argument");
        *newslot(&plist) = *tp;
        plist.end++;
        tp++;
        if (tp < row->end && tp->kind == TK_RPAREN)
          break;
        if (tp >= row->end || tp->kind != TK_COMMA) {
          ppdiag(PP_ERROR, "Syntax error in macro parameters");
          freerow(&plist);
          return;
        }
        tp++;
      }
    } else if (tp >= row->end) {
      ppdiag(PP_ERROR, "Syntax error in macro parameters");
      freerow(&plist);
      return;
    }
    tp++;
    params = ownedcopy(&plist);
    freerow(&plist);
  }
  PpTokenRow rest = *row;
  rest.cur = tp < row->end ? tp : row->end;
  if (rest.end > rest.cur &&
      (rest.end[-1].kind == TK_NEWLINE || rest.end[-1].kind == TK_END))
    rest.end--;
  PpTokenRow *body = ownedcopy(&rest);
  if (np->flags & NF_DEFINED) {
    bool differ = (params == nullptr) != (np->params == nullptr) ||
                  !np->body || rowsdiffer(body, np->body) ||
                  (params && mc_paramsdiffer(params, np->params));
    if (differ)
      ppdiag(PP_ERROR, "Macro redefinition of %t", nametok);
  }
  mc_setbody(np, body, params);
}

void undefine(PpTokenRow *row) {
  PpToken *tp = row->cur + 1;
  if (row->end - tp != 2 || tp->kind != TK_NAME ||
      tp[1].kind != TK_NEWLINE) {
    ppdiag(PP_ERROR, "Syntax error in #undef");
    return;
  }
  NameEntry *np = findname(tp, false);
  if (np)
    np->flags &= ~NF_DEFINED;
}

// #pragma push_macro("NAME") saves NAME's definition, or that it has
// none, and #pragma pop_macro("NAME") puts the last one saved back, as
// the Windows headers expect of a compiler: they set a user's macro
// aside while they declare the function of that name.  The pragma line
// itself is passed on as every other one is.
struct SavedMacro {
  NameEntry *np;
  bool defined;
  PpTokenRow *body, *params;
};
static std::vector<SavedMacro> mc_saved;

// The name a push_macro or pop_macro pragma's ("NAME") operand gives, or
// null when the line has another shape.
static NameEntry *mc_pragmaname(PpToken *tp, PpToken *end) {
  if (end - tp < 4 || tp[0].kind != TK_LPAREN || tp[1].kind != TK_STRING ||
      tp[2].kind != TK_RPAREN || tp[1].len < 3 || tp[1].text[0] != '"')
    return nullptr;
  PpToken name = tp[1];
  name.text++;
  name.len -= 2;
  return findname(&name, true);
}

void macropragma(PpTokenRow *row) {
  PpToken *tp = row->cur + 1;
  if (tp >= row->end || tp->kind != TK_NAME)
    return;
  bool push = tp->len == 10 && !memcmp(tp->text, "push_macro", 10);
  bool pop = tp->len == 9 && !memcmp(tp->text, "pop_macro", 9);
  NameEntry *np = push || pop ? mc_pragmaname(tp + 1, row->end) : nullptr;
  if (!np || (np->flags & NF_NOREDEF))
    return;
  if (push) {
    SavedMacro m = {np, (np->flags & NF_DEFINED) != 0, nullptr, nullptr};
    if (m.defined) {
      m.body = ownedcopy(np->body);
      if (np->params)
        m.params = ownedcopy(np->params);
    }
    mc_saved.push_back(m);
    return;
  }
  for (size_t k = mc_saved.size(); k-- > 0;)
    if (mc_saved[k].np == np) {
      SavedMacro m = mc_saved[k];
      mc_saved.erase(mc_saved.begin() + (long)k);
      if (m.defined)
        mc_setbody(np, m.body, m.params);
      else
        np->flags &= ~NF_DEFINED;
      return;
    }
}

void cmdlinedefine(PpTokenRow *row, int letter) {
  PpToken *tp = row->first;
  row->cur = row->first;
  int n = (int)(row->end - row->first);
  if (letter == 'U') {
    if (n != 2 || tp->kind != TK_NAME || tp[1].kind != TK_END)
      ppdiag(PP_FATAL, "Illegal -D or -U argument %r", row);
    NameEntry *np = findname(tp, false);
    if (np)
      np->flags &= ~NF_DEFINED;
    return;
  }
  if (n < 2 || tp->kind != TK_NAME)
    ppdiag(PP_FATAL, "Illegal -D or -U argument %r", row);
  PpTokenRow *body;
  if (tp[1].kind == TK_END) {
    body = mc_onetoken(TK_NUMBER, "1");
  } else if (tp[1].kind == TK_ASSIGN) {
    PpTokenRow rest = *row;
    rest.cur = tp + 2;
    if (rest.end > rest.cur &&
        (rest.end[-1].kind == TK_END || rest.end[-1].kind == TK_NEWLINE))
      rest.end--;
    body = ownedcopy(&rest);
  } else {
    ppdiag(PP_FATAL, "Illegal -D or -U argument %r", row);
    return;
  }
  mc_setbody(findname(tp, true), body, nullptr);
}

// ---- expansion

static void mc_expandcall(PpTokenRow *row, NameEntry *np);

// Turns `defined X` or `defined(X)` into the #if operator and operand.
static void mc_defined(PpTokenRow *row) {
  PpToken *t = row->cur;
  t->kind = TK_DEFINED;
  if (t + 1 < row->end && t[1].kind == TK_NAME)
    t[1].kind = TK_DEFOPERAND;
  else if (t + 3 < row->end && t[1].kind == TK_LPAREN &&
           t[2].kind == TK_NAME && t[3].kind == TK_RPAREN)
    t[2].kind = TK_DEFOPERAND;
  else
    ppdiag(PP_ERROR, "Incorrect syntax for `defined'");
  row->cur++;
}

// ---- the lines of the input row: the arguments of a call may span
// lines, which are appended to the row as they are read.  The tokens that
// follow the call are then those of the last line read: they begin at
// mc_tail, on the line mc_tailline lines after the row's first one.
// Replacements before them move them; the tokens of a replacement stand
// on the row's first line (C89 leaves __LINE__ inside a call spanning
// lines to the implementation).
static PpTokenRow *mc_linerow;  // the input row being expanded
static size_t mc_tail = SIZE_MAX;
static int mc_tailline;

// Appends the next line of the input to the row.
static void mc_lexmore(PpTokenRow *row) {
  size_t at = row->end - row->first;
  int line = cursource->linesread;
  lexline(row, false);
  if (row == mc_linerow) {
    mc_tail = at;
    mc_tailline = line;
  }
}

// The ntok tokens at index at were replaced by n tokens.
static inline void mc_tailmoved(PpTokenRow *row, size_t at, int ntok, int n) {
  if (row != mc_linerow || mc_tail == SIZE_MAX || mc_tail <= at)
    return;
  mc_tail = mc_tail < at + ntok ? at + n : mc_tail + n - ntok;
}

// The line of the token at cur, for __LINE__.
static int mc_line(PpTokenRow *row, InputSource *s) {
  size_t i = row->cur - row->first;
  return s->line + (row == mc_linerow && i >= mc_tail ? mc_tailline : 0);
}

// Replaces the built-in name at cur by its value.
static void mc_builtinvalue(PpTokenRow *row, int code) {
  InputSource *s = cursource;
  for (InputSource *q = cursource; q; q = q->next)
    if (q->file) {
      s = q;
      break;
    }
  PpToken *t = row->cur;
  size_t cap = 32 + 2 * strlen(s->name);
  unsigned char *buf = scratchalloc(cap);
  unsigned char *p = buf;
  bool ws = t->spacelen != 0;
  if (ws)
    *p++ = ' ';
  unsigned char *text = p;
  switch (code) {
  case BI_LINE:
    p += snprintf((char *)p, 16, "%d", mc_line(row, s));
    t->kind = TK_NUMBER;
    break;
  case BI_FILE:
    *p++ = '"';
    for (const char *c = s->name; *c; c++) {
      if (*c == '\\')
        *p++ = '\\';
      *p++ = (unsigned char)*c;
    }
    *p++ = '"';
    t->kind = TK_STRING;
    break;
  case BI_DATE:
    *p++ = '"';
    memcpy(p, starttime + 4, 7);
    memcpy(p + 7, starttime + 20, 4);
    p += 11;
    *p++ = '"';
    t->kind = TK_STRING;
    break;
  default:
    *p++ = '"';
    memcpy(p, starttime + 11, 8);
    p += 8;
    *p++ = '"';
    t->kind = TK_STRING;
    break;
  }
  t->text = text;
  t->len = (int)(p - text);
  t->spacelen = ws ? 1 : 0;
  row->cur++;
}

// ---- long rows: every replacement moves the tokens after it, so a line
// of thousands of calls would take time in the square of its length.  The
// main row is therefore expanded through a window: the tokens beyond it
// wait in mc_pending and are moved to the row's end as the scan (or an
// argument list) comes near it.

enum { MC_WINDOW = 512 };
static PpTokenRow mc_pending;
static PpTokenRow *mc_windowed;  // the row whose tail waits in mc_pending

// Moves the next tokens of the waiting tail to the row's end; false when
// nothing waits.
static bool mc_pull(PpTokenRow *row) {
  if (row != mc_windowed || mc_pending.cur >= mc_pending.end)
    return false;
  size_t n = mc_pending.end - mc_pending.cur;
  if (n > MC_WINDOW)
    n = MC_WINDOW;
  while (row->end + n > row->first + row->capacity)
    enlargerow(row);
  memcpy(row->end, mc_pending.cur, n * sizeof(PpToken));
  row->end += n;
  mc_pending.cur += n;
  return true;
}

// Keeps only a window of a long main row; the rest waits.
static bool mc_openwindow(PpTokenRow *row) {
  size_t tail = row->end - row->cur;
  if (mc_windowed || tail <= 2 * MC_WINDOW)
    return false;
  if (!mc_pending.first)
    initrow(&mc_pending, MC_WINDOW);
  emptyrow(&mc_pending);
  size_t n = tail - MC_WINDOW;
  while ((size_t)mc_pending.capacity < n)
    enlargerow(&mc_pending);
  memcpy(mc_pending.first, row->cur + MC_WINDOW, n * sizeof(PpToken));
  mc_pending.end = mc_pending.first + n;
  row->end = row->cur + MC_WINDOW;
  mc_windowed = row;
  return true;
}

void expandmacros(PpTokenRow *row, const char *sourcename) {
  if (sourcename) {
    pushsource(sourcename, nullptr, "");
  } else {
    mc_linerow = row;
    mc_tail = SIZE_MAX;
  }
  bool windowed = !sourcename && mc_openwindow(row);
  for (;;) {
    if (windowed && row->end - row->cur < MC_WINDOW / 2)
      mc_pull(row);
    if (row->cur >= row->end)
      break;
    PpToken *t = row->cur;
    NameEntry *np;
    if (t->kind != TK_NAME || !(np = mc_lookup(t)) ||
        !(np->flags & (NF_DEFINED | NF_BUILTIN)) ||
        hidecontains(t->hideid, np)) {
      row->cur++;
      continue;
    }
    if (np->code == KW_DEFINED)
      mc_defined(row);
    else if (np->flags & NF_BUILTIN)
      mc_builtinvalue(row, np->code);
    else
      mc_expandcall(row, np);
  }
  if (windowed)
    mc_windowed = nullptr;
  if (sourcename)
    popsource();
}

// Removes the token at index i of the row.
static void mc_droptoken(PpTokenRow *row, size_t i) {
  row->cur = row->first + i + 1;
  shiftrow(row, -1);
  row->cur = row->first + i;
  mc_tailmoved(row, i, 1, 0);
}

// Carries out a conditional directive on the next line, inside the
// argument list of a call in the row, and drops the lines of a group it
// leaves out, as if the call were written without them (C89 leaves
// directives there undefined; gcc does the same).  Any other directive
// is appended to the row as part of the arguments: false then.
__attribute__((noinline)) static bool mc_argdirective(PpTokenRow *row) {
  static PpTokenRow line;
  if (!line.first)
    initrow(&line, 16);
  emptyrow(&line);
  int lineno = cursource->linesread;
  lexheld(&line, row, false);
  NameEntry *np = nullptr;
  if (line.end - line.first > 2 && line.first[1].kind == TK_NAME)
    np = findkeyword(line.first + 1);
  if (!np || np->code > KW_ENDIF) {
    size_t n = line.end - line.first;
    while (row->end + n > row->first + row->capacity)
      enlargerow(row);
    memcpy(row->end, line.first, n * sizeof(PpToken));
    if (row == mc_linerow) {
      mc_tail = row->end - row->first;
      mc_tailline = lineno;
    }
    row->end += n;
    return false;
  }
  // A file whose conditionals reach into a call is not taken for one
  // that a guard makes empty.
  if (includedepth)
    guardfail();
  for (;;) {
    if (np) {
      line.cur = line.first + 1;
      controlline(&line);
    }
    if (!skiplevel || line.first->kind == TK_END)
      return true;  // an end of input is read again, by the call
    emptyrow(&line);
    lexheld(&line, row, true);
    np = nullptr;
    if (line.first->kind == TK_SHARP && line.end - line.first > 2 &&
        line.first[1].kind == TK_NAME)
      np = findkeyword(line.first + 1);
    if (np && np->code > KW_ENDIF)
      np = nullptr;  // only the nesting matters in a group left out
  }
}

// Reads the next waiting tokens, or else the next line, into an exhausted
// row; a token that takes the place of a removed newline gets its spacing
// fixed.
static void mc_moreline(PpTokenRow *row, bool fix) {
  size_t at = row->end - row->first;
  if (!mc_pull(row)) {
    bool more = false;
    while (!more && lexdirectivenext(row))
      more = !mc_argdirective(row);
    if (!more)
      mc_lexmore(row);
  }
  if (fix) {
    row->cur = row->first + at;
    fixspacing(row);
  }
}

enum { MC_NOTCALL = -1 };

// Collects the arguments of the call whose name is at cur; returns the
// number of tokens of the call, or MC_NOTCALL.
static int mc_collectargs(PpTokenRow *row, NameEntry *np, PpTokenRow **args,
                          int *nargs) {
  size_t name = row->cur - row->first;
  size_t i = name + 1;
  *nargs = 0;
  for (;;) {
    if (row->first + i >= row->end) {
      // A directive on the next line ends the search for the parenthesis.
      if (!mc_pull(row)) {
        if (lexdirectivenext(row)) {
          row->cur = row->first + name + 1;
          return MC_NOTCALL;
        }
        mc_lexmore(row);
      }
      continue;
    }
    PpToken *t = row->first + i;
    if (t->kind == TK_NEWLINE) {
      i++;
      continue;
    }
    if (t->kind == TK_END) {
      row->end--;
      row->cur = row->first + name + 1;
      return MC_NOTCALL;
    }
    if (t->kind != TK_LPAREN) {
      row->cur = t;
      return MC_NOTCALL;
    }
    break;
  }
  size_t lp = i;
  int depth = 0;
  bool fix = false, white = false;
  for (;;) {
    if (row->first + i >= row->end) {
      mc_moreline(row, fix);
      fix = false;
      continue;
    }
    PpToken *t = row->first + i;
    fix = false;
    if (white) {
      t->flags |= TF_WHITE;  // a line break separated it: whitespace
      white = false;
    }
    if (t->kind == TK_NEWLINE) {
      mc_droptoken(row, i);
      fixspacing(row);
      fix = white = true;
      continue;
    }
    if (t->kind == TK_END) {
      // The call's lines are joined: the row still ends a line, and the
      // end of input is read again for the next row.
      setnewline(t);
      row->end = t + 1;
      ppdiag(PP_ERROR, "EOF in macro arglist");
      row->cur = row->first + name;
      return (int)(i - name);
    }
    if (t->kind == TK_LPAREN)
      depth++;
    else if (t->kind == TK_RPAREN && --depth == 0)
      break;
    i++;
  }
  size_t rp = i;
  if (rp == lp + 1 && np->params->end - np->params->first == 1) {
    // f() of a one-parameter macro passes one empty argument, as the
    // system's own headers expect (glibc's __STRING of an empty prefix).
    PpTokenRow none = *row;
    none.cur = none.end = row->first + rp;
    args[(*nargs)++] = argumentview(&none);
  } else if (rp > lp + 1) {
    size_t start = lp + 1;
    depth = 0;
    for (size_t k = lp + 1; k <= rp; k++) {
      PpToken *t = row->first + k;
      if (k < rp) {
        if (t->kind == TK_LPAREN)
          depth++;
        else if (t->kind == TK_RPAREN)
          depth--;
        else if (t->kind == TK_PASTE)
          t->kind = TK_ARGPASTE;
        if (t->kind != TK_COMMA || depth != 0)
          continue;
      }
      if (*nargs >= MC_MAXARGS)
        ppdiag(PP_FATAL, "Sorry, too many macro arguments");
      PpTokenRow part = *row;
      part.cur = row->first + start;
      part.end = row->first + k;
      args[(*nargs)++] = argumentview(&part);
      start = k + 1;
    }
  }
  row->cur = row->first + name;
  return (int)(rp - name + 1);
}

static PpTokenRow *mc_stringize(PpTokenRow *arg) {
  unsigned char buf[MC_STRBUF];
  int k = 0;
  buf[k++] = '"';
  for (PpToken *tp = arg->first; tp < arg->end; tp++) {
    if (k + 2 * tp->len >= 502) {
      ppdiag(PP_ERROR, "Stringified macro arg is too long");
      break;
    }
    if (tp != arg->first &&
        ((tp->spacelen && !(tp->flags & TF_FIXSPACE)) ||
         (tp->flags & TF_WHITE)))
      buf[k++] = ' ';
    bool quoted = tp->kind == TK_STRING || tp->kind == TK_CHAR;
    for (int j = 0; j < tp->len; j++) {
      unsigned char c = tp->text[j];
      if (quoted && (c == '"' || c == '\\'))
        buf[k++] = '\\';
      buf[k++] = c;
    }
  }
  buf[k++] = '"';
  PpTokenRow *row = (PpTokenRow *)workalloc(sizeof *row);
  scratchrow(row, 1);
  unsigned char *p = scratchalloc(k + 1);
  p[0] = ' ';
  memcpy(p + 1, buf, k);
  PpToken *t = row->end++;
  t->kind = TK_STRING;
  t->flags = 0;
  t->nameid = 0;
  t->hideid = 0;
  t->spacelen = 0;
  t->len = k;
  t->text = p + 1;
  return row;
}

// An empty argument next to ## stands as a placemarker (a TK_SPACE token
// of no text) until pasting, so that x ## y with an empty y gives x, as
// glibc's <math.h> declarations need.
static unsigned char mc_pmtext[2] = {' ', 0};
static PpToken mc_pmtoken = {TK_SPACE, 0, 0, 0, 0, 0, mc_pmtext + 1};
static PpTokenRow mc_placemarker = {&mc_pmtoken, &mc_pmtoken, &mc_pmtoken + 1,
                                    1, nullptr, false, false};

// Whether a token has whitespace before it for stringizing: whitespace
// read from the input, or that of the token it stands for.
static bool mc_white(const PpToken *t) {
  return (t->spacelen && !(t->flags & TF_FIXSPACE)) || (t->flags & TF_WHITE);
}

// The first token of a replacement stands where the replaced token stood:
// it has whitespace before it for stringizing exactly when that token had.
static void mc_inheritwhite(PpToken *t, const PpToken *from) {
  bool white = mc_white(from);
  t->flags = (uint8_t)(white ? t->flags | TF_WHITE : t->flags & ~TF_WHITE);
}

// A token replaced by nothing leaves its whitespace to the token after
// it (at t, when there is one): "a EMPTY+" stringizes as "a +".
static void mc_leavewhite(PpToken *t, const PpToken *end, const PpToken *from) {
  if (t < end && mc_white(from))
    t->flags |= TF_WHITE;
}

// Whether expanding the row would change it: a name in it is a macro or
// built-in name not hidden from its token.
static bool mc_hasmacro(PpTokenRow *row) {
  for (PpToken *t = row->first; t < row->end; t++) {
    NameEntry *np;
    if (t->kind == TK_NAME && (np = mc_lookup(t)) &&
        (np->flags & (NF_DEFINED | NF_BUILTIN)) &&
        !hidecontains(t->hideid, np))
      return true;
  }
  return false;
}

// How deep the expansions of arguments may nest.  Each level holds a copy
// of what its argument still contains and a few stack frames, so that
// F(F(F(...))) takes memory quadratic in the depth and ends the stack.
enum { MC_MAXARGDEPTH = 256 };
static int mc_argdepth;

// The argument i fully expanded, in work memory.  An argument without a
// macro name stands for itself, and one used several times is expanded
// once, unless that expansion said something: then each use repeats it,
// diagnostics and all.
static PpTokenRow *mc_expandedarg(PpTokenRow **args, PpTokenRow **expanded,
                                  int i) {
  if (expanded[i])
    return expanded[i];
  if (!mc_hasmacro(args[i]))
    return expanded[i] = args[i];
  PpTokenRow *ex = (PpTokenRow *)workalloc(sizeof *ex);
  duprow(ex, args[i]);
  argumentspace(ex->first, (int)(ex->end - ex->first));
  int diags = diagcount;
  if (++mc_argdepth > MC_MAXARGDEPTH)
    ppdiag(PP_FATAL, "Macro arguments too deeply nested");
  expandmacros(ex, "<macro>");
  mc_argdepth--;
  if (diagcount == diags)
    expanded[i] = ex;
  return ex;
}

// Appends the tokens of src to out as the replacement of the definition
// token from; they are spaced against what comes before them, and the
// first stands where from stood.  The tokens of an argument as it was
// written (arg) get an argument's spacing on the way.
static void mc_appendreplacement(PpTokenRow *out, PpTokenRow *src,
                                 const PpToken *from, bool arg) {
  int n = (int)(src->end - src->first);
  while (out->end + n > out->first + out->capacity)
    enlargerow(out);
  if (n == 0)
    return;
  PpToken *at = out->end;
  memcpy(at, src->first, n * sizeof(PpToken));
  if (arg)
    argumentspace(at, n);
  out->end += n;
  out->cur = at;
  fixspacing(out);
  mc_inheritwhite(at, from);
}

// Gives the whitespace that empty replacements left (white) to the first
// token appended to out from position at on, once there is one.
static void mc_takewhite(PpTokenRow *out, size_t at, bool *white) {
  if (*white && out->first + at < out->end) {
    out->first[at].flags |= TF_WHITE;
    *white = false;
  }
}

// Builds the body with the arguments in place of the parameters, token by
// token after the definition's.  A token that follows a replacement is
// spaced against the replacement's last token (or, after an empty one,
// against what came before it, taking the whitespace of the parameter).
// Returns whether empty replacements at the end left whitespace for the
// token after the call.
static bool mc_substitute(NameEntry *np, PpTokenRow *out, PpTokenRow **args) {
  PpTokenRow *expanded[MC_MAXARGS];
  for (PpToken *p = np->params->first; p < np->params->end; p++)
    expanded[p - np->params->first] = nullptr;
  const PpToken *def = np->body->first;
  int n = (int)(np->body->end - def);
  scratchrow(out, n + 8);
  bool respace = false, white = false;
  for (int k = 0; k < n; k++) {
    const PpToken *t = def + k;
    size_t at = out->end - out->first;
    int i;
    PpTokenRow *src;
    if (t->kind == TK_SHARP && k + 1 < n && (i = np->argat[k + 1]) >= 0) {
      src = mc_stringize(args[i]);
      mc_appendreplacement(out, src, t, false);
      mc_takewhite(out, at, &white);
      k++;
      respace = true;
      continue;
    }
    if (t->kind == TK_SHARP)
      ppdiag(PP_ERROR, "# not followed by macro parameter");
    if (t->kind == TK_SHARP || (i = np->argat[k]) < 0) {
      *newslot(out) = *t;
      out->end++;
      if (respace) {
        out->cur = out->end - 1;
        fixspacing(out);
        respace = false;
      }
      mc_takewhite(out, at, &white);
      continue;
    }
    if ((k + 1 < n && t[1].kind == TK_PASTE) ||
        (out->end > out->first && out->end[-1].kind == TK_PASTE))
      src = args[i]->end == args[i]->first ? &mc_placemarker : args[i];
    else
      src = mc_expandedarg(args, expanded, i);
    mc_appendreplacement(out, src, t, src == args[i]);
    if (out->first + at == out->end)
      white = white || mc_white(t);
    mc_takewhite(out, at, &white);
    respace = true;
  }
  return white;
}

static void mc_pastetokens(PpTokenRow *body) {
  body->cur = body->first;
  while (body->cur < body->end) {
    PpToken *t = body->cur;
    // A ## that came from an argument, or that pasting made, is no
    // operator: it keeps the kind TK_ARGPASTE wherever it goes.
    if (t->kind != TK_PASTE) {
      body->cur++;
      continue;
    }
    if (t == body->first || t + 1 >= body->end) {
      ppdiag(PP_ERROR, "## occurs at border of replacement");
      body->cur++;
      continue;
    }
    PpToken *l = t - 1, *r = t + 1;
    if (l->kind == TK_SPACE || r->kind == TK_SPACE) {
      PpToken keep = l->kind == TK_SPACE ? *r : *l;
      PpTokenRow one = {&keep, &keep, &keep + 1, 1, nullptr, false, false};
      body->cur = l;
      replacetokens(body, 3, &one);
      continue;
    }
    char *joined = (char *)workalloc(l->len + r->len + 1);
    memcpy(joined, l->text, l->len);
    memcpy(joined + l->len, r->text, r->len);
    joined[l->len + r->len] = 0;
    pushsource("<##>", nullptr, joined);
    PpTokenRow nr;
    scratchrow(&nr, 3);
    lexline(&nr, true);
    popsource();
    if (nr.end - nr.first != 2 || nr.first->kind == TK_OTHER) {
      // No single token: the two stay as they were, apart, and the
      // right one may still be pasted to what follows.
      ppdiag(PP_WARNING, "Bad token %r produced by ##", &nr);
      freerow(&nr);
      PpToken two[2] = {*l, *r};
      PpTokenRow both = {two, two, two + 2, 2, nullptr, false, false};
      size_t at = l - body->first;
      body->cur = l;
      replacetokens(body, 3, &both);
      body->cur = body->first + at + 1;
      fixspacing(body);
      continue;
    }
    nr.end = nr.first + 1;
    if (nr.first->kind == TK_PASTE)
      nr.first->kind = TK_ARGPASTE;
    nr.first->flags = l->flags & TF_WHITE;
    fixspacing(&nr);
    body->cur = l;
    replacetokens(body, 3, &nr);
    freerow(&nr);
  }
  PpToken *t = body->first;
  while (t < body->end && t->kind != TK_SPACE)
    t++;
  PpToken *d = t;
  for (; t < body->end; t++)
    if (t->kind != TK_SPACE)
      *d++ = *t;
  body->end = d;
}

// The replacement, moved out of work memory before that is given back.
static PpTokenRow mc_result;

static void mc_keepresult(PpTokenRow *copy) {
  int n = (int)(copy->end - copy->first);
  if (!mc_result.first)
    initrow(&mc_result, 64);
  emptyrow(&mc_result);
  while (mc_result.capacity < n)
    enlargerow(&mc_result);
  if (n)
    memcpy(mc_result.first, copy->first, n * sizeof(PpToken));
  mc_result.end = mc_result.first + n;
}

// Gives the tokens of a call's replacement their hide sets.  The
// replacement hides the name and whatever hid both the name and the
// call's closing parenthesis: names the call's own tokens brought in from
// elsewhere are expanded again on rescan.
static void mc_hidecall(PpTokenRow *row, NameEntry *np, int ntok,
                        PpTokenRow *copy) {
  uint32_t h = row->cur->hideid;
  if (np->params)
    h = hs_intersect(h, row->cur[ntok - 1].hideid);
  h = hs_add(h, np);
  // Neighbouring tokens mostly came in together and share a set: the
  // last union is kept at hand.
  uint32_t from = 0, to = h;
  for (PpToken *t = copy->first; t < copy->end; t++) {
    if (t->hideid == 0) {
      t->hideid = h;
      continue;
    }
    if (t->hideid != from) {
      from = t->hideid;
      to = hideunion(from, h);
    }
    t->hideid = to;
  }
}

// An object-like macro without ##: its body goes into the row as it is,
// each token hidden by the name's set and the name.
static void mc_expandobject(PpTokenRow *row, NameEntry *np) {
  if (row->cur + 1 >= row->end)
    mc_pull(row);  // the token after the name is spaced against the body
  PpTokenRow *body = np->body;
  int n = (int)(body->end - body->first);
  uint32_t h = n ? hs_add(row->cur->hideid, np) : 0;
  PpToken name = *row->cur;
  size_t at = row->cur - row->first;
  replacetokens(row, 1, body);
  row->cur = row->first + at;
  mc_tailmoved(row, at, 1, n);
  for (PpToken *t = row->cur; t < row->cur + n; t++)
    t->hideid = h;
  if (n)
    mc_inheritwhite(row->cur, &name);
  else
    mc_leavewhite(row->cur, row->end, &name);
}

// Replaces the call at cur.  Other than for a plain object-like macro,
// the replacement is built in work memory (the body with the arguments
// and their expansions, the pasted tokens), which is given back once the
// row has it.  Reading an argument list may add one token to the row (the
// end of a text source): room for it is made first, so that the row never
// grows into the memory given back.
static void mc_expandcall(PpTokenRow *row, NameEntry *np) {
  if (row->inscratch && row->end >= row->first + row->capacity)
    enlargerow(row);
  if (!(np->flags & NF_HINTED))
    mc_hintbody(np);
  if (!np->params && !(np->flags & NF_PASTES))
    return mc_expandobject(row, np);
  WorkMark mark = workmark();
  PpTokenRow copy;
  int ntok = 1;
  bool trailing = false;  // whitespace left for the token after the call
  if (!np->params)
    duprow(&copy, np->body);
  else {
    PpTokenRow *args[MC_MAXARGS];
    int nargs;
    ntok = mc_collectargs(row, np, args, &nargs);
    if (ntok == MC_NOTCALL) {
      workrelease(mark);
      return;
    }
    int nparams = (int)(np->params->end - np->params->first);
    if (nargs != nparams) {
      ppdiag(PP_ERROR, "Disagreement in number of macro arguments");
      row->cur->hideid = hideadd(row->cur->hideid, np);
      row->cur += ntok;
      workrelease(mark);
      return;
    }
    trailing = mc_substitute(np, &copy, args);
  }
  // The token after the call is in the row, so that its spacing is fixed
  // next to the replacement.
  if (row->cur + ntok >= row->end)
    mc_pull(row);
  // Only a body with ## pastes, and only next to ## do placemarkers stand.
  if (np->flags & NF_PASTES)
    mc_pastetokens(&copy);
  if (copy.end > copy.first)
    mc_hidecall(row, np, ntok, &copy);
  // A row in work memory may grow into what is given back: it takes the
  // replacement from a copy kept outside.  Any other row takes it at
  // once, and the work memory is given back after.
  PpTokenRow *result = &copy;
  if (row->inscratch) {
    mc_keepresult(&copy);
    workrelease(mark);
    result = &mc_result;
  }
  PpToken name = *row->cur;
  size_t at = row->cur - row->first;
  replacetokens(row, ntok, result);
  row->cur = row->first + at;
  int nresult = (int)(result->end - result->first);
  mc_tailmoved(row, at, ntok, nresult);
  if (nresult)
    mc_inheritwhite(row->cur, &name);
  else
    mc_leavewhite(row->cur, row->end, &name);
  if (trailing && row->cur + nresult < row->end)
    row->cur[nresult].flags |= TF_WHITE;
  if (!row->inscratch)
    workrelease(mark);
}
