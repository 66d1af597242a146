// Token rows: growth, insertion, copies and spacing fixes.
#include <cstdlib>
#include <cstring>

#include "pp.h"

void initrow(PpTokenRow *row, int n) {
  row->first = n > 0 ? (PpToken *)ppalloc(n * sizeof(PpToken)) : nullptr;
  row->capacity = n > 0 ? n : 0;
  row->cur = row->end = row->first;
  row->owned = nullptr;
  row->inscratch = false;
  row->kept = false;
}

// A row for work on the current input row only (body copies, arguments,
// pasted and stringized tokens): its storage is work memory, given back
// when the expansion that made it is done, so nothing is freed one by one.
void scratchrow(PpTokenRow *row, int n) {
  if (n < 1)
    n = 1;
  row->first = (PpToken *)workalloc(n * sizeof(PpToken));
  row->capacity = n;
  row->cur = row->end = row->first;
  row->owned = nullptr;
  row->inscratch = true;
  row->kept = false;
}

void freerow(PpTokenRow *row) {
  if (row->kept)
    return;
  if (!row->inscratch)
    free(row->first);
  free(row->owned);
  row->first = row->cur = row->end = nullptr;
  row->owned = nullptr;
  row->capacity = 0;
}

void enlargerow(PpTokenRow *row) {
  size_t cur = row->cur - row->first, end = row->end - row->first;
  int ncap = row->capacity * 3 / 2 + 1;
  if (row->inscratch) {
    PpToken *p = (PpToken *)workalloc(ncap * sizeof(PpToken));
    memcpy(p, row->first, end * sizeof(PpToken));
    row->first = p;
  } else {
    row->first = (PpToken *)ppgrow(row->first, ncap * sizeof(PpToken));
  }
  row->capacity = ncap;
  row->cur = row->first + cur;
  row->end = row->first + end;
}

void emptyrow(PpTokenRow *row) { row->cur = row->end = row->first; }

// n > 0 opens a gap of n tokens at cur; n < 0 moves the tokens from cur on
// down over the -n tokens before it.
void shiftrow(PpTokenRow *row, int n) {
  size_t tail = row->end - row->cur;
  while (row->end + n > row->first + row->capacity)
    enlargerow(row);
  memmove(row->cur + n, row->cur, tail * sizeof(PpToken));
  row->end += n;
}

// Kinds next to which no space is needed to keep tokens apart.
static bool rw_isnospace(int kind) {
  switch (kind) {
  case TK_NEWLINE: case TK_LBRACKET: case TK_RBRACKET: case TK_LPAREN:
  case TK_RPAREN: case TK_COMMA: case TK_SEMI: case TK_LBRACE: case TK_RBRACE:
    return true;
  default:
    return false;
  }
}

// Gives the token at cur the whitespace it needs next to its neighbour
// after tokens were inserted around it.
void fixspacing(PpTokenRow *row) {
  PpToken *t = row->cur;
  if (t >= row->end)
    return;
  bool nospace = rw_isnospace(t->kind) ||
                 (t > row->first && rw_isnospace(t[-1].kind));
  if (t->spacelen) {
    if (t->flags & TF_FIXSPACE && nospace)
      t->spacelen = 0;
    else
      t->text[-1] = ' ';
    return;
  }
  if (nospace)
    return;
  unsigned char *p = scratchalloc(t->len + 1);
  p[0] = ' ';
  memcpy(p + 1, t->text, t->len);
  t->text = p + 1;
  t->spacelen = 1;
  t->flags |= TF_FIXSPACE;
}

// Replaces the ntok tokens at cur by the tokens of src; cur ends after
// the inserted tokens.
void replacetokens(PpTokenRow *row, int ntok, PpTokenRow *src) {
  int nrtok = (int)(src->end - src->first);
  row->cur += ntok;
  shiftrow(row, nrtok - ntok);
  row->cur -= ntok;
  if (nrtok)
    memcpy(row->cur, src->first, nrtok * sizeof(PpToken));
  fixspacing(row);
  row->cur += nrtok;
  fixspacing(row);
}

void duprow(PpTokenRow *dst, PpTokenRow *src) {
  int n = (int)(src->end - src->first);
  scratchrow(dst, n);
  if (n)
    memcpy(dst->first, src->first, n * sizeof(PpToken));
  dst->end = dst->first + n;
}

// Whether a shared text would be written with other whitespace than the
// one space a copy has in front of it.
static bool rw_needscopy(const PpToken *t, bool first) {
  return !first && t->spacelen && t->text[-1] != ' ';
}

// Copies the tokens from cur on into kept memory for a macro definition:
// whitespace becomes one space, the first token loses it, and every text
// is copied behind one space byte.
PpTokenRow *ownedcopy(PpTokenRow *src) {
  int n = (int)(src->end - src->cur);
  size_t bytes = 0;
  for (PpToken *tp = src->cur; tp < src->end; tp++)
    if (tp->len)
      bytes += tp->len + 1;
  PpTokenRow *row = (PpTokenRow *)keepalloc(sizeof *row);
  row->first = (PpToken *)keepalloc((n > 0 ? n : 1) * sizeof(PpToken));
  row->capacity = n > 0 ? n : 1;
  row->cur = row->end = row->first;
  row->owned = nullptr;
  row->inscratch = false;
  row->kept = true;
  unsigned char *q = bytes ? (unsigned char *)keepalloc(bytes) : nullptr;
  for (PpToken *tp = src->cur; tp < src->end; tp++) {
    PpToken *d = row->end++;
    *d = *tp;
    if (tp->len) {
      *q = ' ';
      memcpy(q + 1, tp->text, tp->len);
      d->text = q + 1;
      q += tp->len + 1;
    }
    d->spacelen = tp == src->cur ? 0 : tp->spacelen != 0;
    d->hideid = 0;  // hide sets live only while one row is processed
  }
  return row;
}

// A macro argument: the tokens from cur on, shared with the row they lie
// in (the row is not changed while the call is replaced).  Whoever copies
// them out gives the copies their spacing with argumentspace.
PpTokenRow *argumentview(PpTokenRow *src) {
  PpTokenRow *row = (PpTokenRow *)workalloc(sizeof *row);
  row->first = row->cur = src->cur;
  row->end = src->end;
  row->capacity = (int)(src->end - src->cur);
  row->owned = nullptr;
  row->inscratch = true;
  row->kept = false;
  return row;
}

// Spaces copied argument tokens as ownedcopy spaces a definition: the
// first loses its whitespace, any other has one space.  The texts stay
// shared; only a text whose whitespace does not end in a space is copied,
// behind one space in scratch memory.
void argumentspace(PpToken *t, int n) {
  for (PpToken *d = t; d < t + n; d++) {
    bool first = d == t;
    if (d->len && rw_needscopy(d, first)) {
      unsigned char *q = scratchalloc(d->len + 1);
      *q = ' ';
      memcpy(q + 1, d->text, d->len);
      d->text = q + 1;
    }
    d->spacelen = first ? 0 : d->spacelen != 0;
  }
}

int rowsdiffer(PpTokenRow *a, PpTokenRow *b) {
  if (a->end - a->cur != b->end - b->cur)
    return 1;
  for (PpToken *s = a->cur, *t = b->cur; s < a->end; s++, t++)
    if (s->kind != t->kind || (s->spacelen == 0) != (t->spacelen == 0) ||
        s->len != t->len || memcmp(s->text, t->text, s->len) != 0)
      return 1;
  return 0;
}

static unsigned char rw_nl[2] = {' ', '\n'};

// Makes the token a newline that is not part of the input (the end of a
// blank row, or of a last line written without its newline).
void setnewline(PpToken *t) {
  t->kind = TK_NEWLINE;
  t->flags = 0;
  t->nameid = 0;
  t->hideid = 0;
  t->spacelen = 0;
  t->len = 1;
  t->text = rw_nl + 1;
}

void blankrow(PpTokenRow *row) {
  emptyrow(row);
  PpToken *t = newslot(row);
  setnewline(t);
  row->end = t + 1;
  row->cur = t;
}
