// Diagnostics, memory, the per-row scratch area and the output writer.
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

#ifdef CC_SANITIZE
#include <sanitizer/asan_interface.h>
#define SC_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define SC_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define SC_POISON(p, n) ((void)(p), (void)(n))
#define SC_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

#include "pp.h"

// ---- diagnostics

int diagcount;

static void diag_row(PpTokenRow *row) {
  for (PpToken *tp = row->cur; tp < row->end && tp->kind != TK_NEWLINE;
       tp++) {
    if (tp > row->cur && tp->spacelen)
      fputc(' ', stderr);
    fwrite(tp->text, 1, tp->len, stderr);
  }
}

// Prints "preprocessor: ", the chain of open sources innermost first and
// the message; a fatal diagnostic ends the run.
void ppdiag(int level, const char *fmt, ...) {
  va_list ap;
  diagcount++;
  fputs("preprocessor: ", stderr);
  for (InputSource *s = cursource; s; s = s->next)
    if (s->name && s->name[0])
      fprintf(stderr, "%s:%d ", s->name, s->line);
  va_start(ap, fmt);
  for (const char *p = fmt; *p; p++) {
    if (*p != '%' || !p[1]) {
      fputc(*p, stderr);
      continue;
    }
    switch (*++p) {
    case 'd':
      fprintf(stderr, "%d", va_arg(ap, int));
      break;
    case 's':
      fputs(va_arg(ap, const char *), stderr);
      break;
    case 't': {
      PpToken *t = va_arg(ap, PpToken *);
      fwrite(t->text, 1, t->len, stderr);
      break;
    }
    case 'r':
      diag_row(va_arg(ap, PpTokenRow *));
      break;
    default:
      fputc(*p, stderr);
      break;
    }
  }
  va_end(ap);
  fputc('\n', stderr);
  if (level == PP_FATAL) {
    fflush(stderr);
    exit(1);
  }
  if (level >= PP_ERROR)
    errorflag = 1;
  fflush(stderr);
}

void *ppalloc(size_t size) {
  void *p = malloc(size ? size : 1);
  if (!p)
    ppdiag(PP_FATAL, "Out of memory from malloc");
  return p;
}

void *ppgrow(void *p, size_t size) {
  void *q = realloc(p, size ? size : 1);
  if (!q)
    ppdiag(PP_FATAL, "Out of memory from realloc");
  return q;
}

// ---- scratch: memory for the work on one input row, in two arenas.
// Texts (line marks, built-in values, spacing copies, pasted and
// stringized tokens, argument texts) stay until the next row starts:
// tokens of the row may point into them.  Work memory (rows being built
// during an expansion, their records) is given back in stack order when
// an expansion is done (workmark, workrelease).  Chunks never move.

struct ScratchChunk {
  unsigned char *mem;
  size_t size;
};

struct Arena {
  ScratchChunk *chunks;
  int count, cap, cur;
  // The free part of chunk cur while it is in use: most allocations are
  // only a comparison and an addition.
  unsigned char *next, *end;
};

static Arena sc_text, sc_work;

enum { SC_CHUNK = 65536 };

static void sc_insert(Arena *a, int at, size_t size) {
  if (a->count == a->cap) {
    a->cap = a->cap * 2 + 4;
    a->chunks = (ScratchChunk *)ppgrow(a->chunks, a->cap * sizeof *a->chunks);
  }
  memmove(a->chunks + at + 1, a->chunks + at,
          (a->count - at) * sizeof *a->chunks);
  a->chunks[at].mem = (unsigned char *)ppalloc(size);
  a->chunks[at].size = size;
  a->count++;
}

// Makes chunk cur, used up to off, the one allocations come from.
static void sc_use(Arena *a, int cur, size_t off) {
  a->cur = cur;
  if (a->count) {
    a->next = a->chunks[cur].mem + off;
    a->end = a->chunks[cur].mem + a->chunks[cur].size;
  } else {
    a->next = a->end = nullptr;
  }
}

// The current chunk is too full: moves on to the next one that is large
// enough, inserting one where needed.
static unsigned char *sc_more(Arena *a, size_t n) {
  if (a->count == 0) {
    sc_insert(a, 0, SC_CHUNK);
    sc_use(a, 0, 0);
  }
  size_t off = a->next - a->chunks[a->cur].mem;
  int cur = a->cur;
  while (off + n > a->chunks[cur].size) {
    if (cur + 1 >= a->count || a->chunks[cur + 1].size < n)
      sc_insert(a, cur + 1, n > (size_t)SC_CHUNK ? n : (size_t)SC_CHUNK);
    cur++;
    off = 0;
  }
  sc_use(a, cur, off + n);
  unsigned char *p = a->chunks[cur].mem + off;
  SC_UNPOISON(p, n);
  return p;
}

static inline unsigned char *sc_alloc(Arena *a, size_t n) {
  n = (n + 7) & ~(size_t)7;  // keeps records placed here aligned
  if ((size_t)(a->end - a->next) < n)
    return sc_more(a, n);
  unsigned char *p = a->next;
  a->next += n;
  SC_UNPOISON(p, n);
  return p;
}

// Marks the memory above (chunk, off) as given back: with the address
// sanitizer, any later use of it is reported.
static void sc_poison(Arena *a, int chunk, size_t off) {
  for (int i = chunk; i < a->count && i <= a->cur; i++) {
    size_t from = i == chunk ? off : 0;
    SC_POISON(a->chunks[i].mem + from, a->chunks[i].size - from);
  }
}

unsigned char *scratchalloc(size_t n) { return sc_alloc(&sc_text, n); }

void *workalloc(size_t n) { return sc_alloc(&sc_work, n); }

WorkMark workmark() {
  size_t off = sc_work.count ? sc_work.next - sc_work.chunks[sc_work.cur].mem
                             : 0;
  return {sc_work.cur, off};
}

void workrelease(WorkMark m) {
  sc_poison(&sc_work, m.chunk, m.off);
  sc_use(&sc_work, m.chunk, m.off);
}

// Gives back all of an arena; one still unused since the last time (most
// rows need no scratch memory) is left as it is.
static void sc_reset(Arena *a) {
  if (a->count == 0 || (a->cur == 0 && a->next == a->chunks[0].mem))
    return;
  sc_poison(a, 0, 0);
  sc_use(a, 0, 0);
}

void scratchreset() {
  sc_reset(&sc_text);
  sc_reset(&sc_work);
}

// ---- kept memory: names and macro definitions, which live for the whole
// run (a redefinition leaves the old one's memory unused), taken from
// large blocks instead of one allocation each.

static unsigned char *kp_next, *kp_end;

void *keepalloc(size_t n) {
  n = (n + 7) & ~(size_t)7;
  if ((size_t)(kp_end - kp_next) < n) {
    if (n > SC_CHUNK / 4)
      return ppalloc(n);  // a large definition: a block of its own
    kp_next = (unsigned char *)ppalloc(SC_CHUNK);
    kp_end = kp_next + SC_CHUNK;
  }
  void *p = kp_next;
  kp_next += n;
  return p;
}

// ---- output

static unsigned char outputbuffer[8192];
static size_t outlen;
static const char *outputname;  // the named output file, or none
static bool outputremove;       // it is a regular file, removed on failure

static void out_nomemory() { ppdiag(PP_FATAL, "Out of memory from malloc"); }

// Allocation failures inside library containers end the run with the same
// diagnostic as ppalloc; a file-size limit makes writes fail with EFBIG
// (reported below) instead of killing the program without a word.
void outputinit(const char *name) {
  struct stat st;
  outputname = name;
  outputremove = name && fstat(fileno(stdout), &st) == 0 && S_ISREG(st.st_mode);
  std::set_new_handler(out_nomemory);
  signal(SIGXFSZ, SIG_IGN);
}

// A failed write loses output: report it, remove the named output file (a
// regular file only, never a device) so that no truncated result is left
// behind, and stop.
static void out_failed() {
  int err = errno;
  if (outputremove)
    unlink(outputname);
  ppdiag(PP_FATAL, "error writing %s: %s",
         outputname ? outputname : "<stdout>", strerror(err));
}

static void out_write(const unsigned char *p, size_t n) {
  if (n && fwrite(p, 1, n, stdout) != n)
    out_failed();
}

static void out_chunk(const unsigned char *p, size_t n) {
  if (n > 2048) {
    out_write(outputbuffer, outlen);
    outlen = 0;
    out_write(p, n);
    return;
  }
  memcpy(outputbuffer + outlen, p, n);
  outlen += n;
  if (outlen >= 4096) {
    out_write(outputbuffer, 4096);
    outlen -= 4096;
    memmove(outputbuffer, outputbuffer + 4096, outlen);
  }
}

// Writes the row's tokens, joining tokens that lie one after another in
// memory into one chunk.
void writerow(PpTokenRow *row) {
  if (tracecount)
    tracerow(row);
  const unsigned char *cs = nullptr, *ce = nullptr;
  for (PpToken *tp = row->first; tp < row->end; tp++) {
    const unsigned char *s = tp->text - tp->spacelen;
    const unsigned char *e = tp->text + tp->len;
    if (s == ce && cs) {
      ce = e;
      continue;
    }
    if (cs)
      out_chunk(cs, ce - cs);
    cs = s;
    ce = e;
  }
  if (cs)
    out_chunk(cs, ce - cs);
  row->cur = row->end;
  if (cursource && cursource->file == stdin)
    flushoutput();
}

void flushoutput() {
  out_write(outputbuffer, outlen);
  outlen = 0;
  if (fflush(stdout) != 0)
    out_failed();
}

// The last write: what stdio still holds must reach the file.
void finishoutput() {
  flushoutput();
  if (ferror(stdout) || fclose(stdout) != 0)
    out_failed();
}

// Writes "#line N "name"" for the current source.
void linemark() {
  const char *name = cursource->name;
  size_t namelen = strlen(name);
  unsigned char *p = scratchalloc(namelen + 32);
  memcpy(p, "#line ", 6);
  // One per included file and per spliced line: formatted by hand, as
  // the general formatter costs more than the rest of the mark.
  unsigned char digits[12], *d = digits + sizeof digits;
  unsigned v = cursource->line < 0 ? 0u - (unsigned)cursource->line
                                   : (unsigned)cursource->line;
  do
    *--d = (unsigned char)('0' + v % 10);
  while (v /= 10);
  if (cursource->line < 0)
    *--d = '-';
  size_t len = 6, nd = digits + sizeof digits - d;
  memcpy(p + len, d, nd);
  len += nd;
  p[len++] = ' ';
  p[len++] = '"';
  memcpy(p + len, name, namelen);
  len += namelen;
  p[len++] = '"';
  p[len++] = '\n';
  PpToken t;
  t.kind = TK_OTHER;
  t.flags = 0;
  t.nameid = 0;
  t.hideid = 0;
  t.spacelen = 0;
  t.len = (int)len;
  t.text = p;
  PpTokenRow row;
  row.first = row.cur = &t;
  row.end = &t + 1;
  row.capacity = 1;
  row.owned = nullptr;
  row.inscratch = false;
  row.kept = false;
  writerow(&row);
}

// -V: prints a row with token kinds and hide sets.
void tracerow(PpTokenRow *row) {
  flushoutput();
  if (row->cur < row->first || row->cur > row->end)
    fprintf(stderr, "(tp offset %d) ", (int)(row->cur - row->first));
  int n = 0;
  for (PpToken *tp = row->first; tp < row->end && n < 32; tp++, n++) {
    const char *star = tp == row->cur ? "*" : "";
    if (tp->kind == TK_NEWLINE) {
      fprintf(stderr, "{%x%s} ", tp->kind, star);
      continue;
    }
    fwrite(tp->text, 1, tp->len, stderr);
    if (tp->kind == TK_NAME) {
      fprintf(stderr, "{%s", star);
      for (NameEntry *const *h = hidemembers(tp->hideid); *h; h++)
        fprintf(stderr, "%s ", (*h)->name);
      fputs("} ", stderr);
    } else {
      fprintf(stderr, "{%x%s} ", tp->kind, star);
    }
  }
  fputc('\n', stderr);
  fflush(stderr);
}
