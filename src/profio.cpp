// Profile data files: a sequence of records, each naming files, then
// function and caller counts, then execution-point counts.  Several records
// and files merge into the same tables, all kept for the whole run.
#include "profio.h"

#include <cassert>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alloc.h"

struct ProfPoint {
  int x, y, count;  // column, line, count
};

struct ProfCaller {
  ProfCaller *next;
  const char *name, *file;
  int x, y, count;
};

struct ProfFunc {
  ProfFunc *next;
  const char *name;
  int x, y, count;  // where it is defined; total calls
  ProfCaller *callers;
};

struct ProfFile {
  ProfFile *next;
  const char *name;
  int size, count;  // capacity and entries of points
  ProfPoint *points;
  ProfFunc *funcs;
};

static ProfFile *proffiles;
static FILE *pfp;

// Counts add up without overflowing.
static int addcount(int a, int b) { return a > INT_MAX - b ? INT_MAX : a + b; }

static int blankchar(int c) { return c == ' ' || c == '\t' || c == '\n'; }

// A decimal number after any blanks; the character after its digits is
// consumed.  -1 when there is none (or it does not fit an int); -2 at end
// of file before any digit.
static int getnumber() {
  int c;
  while (blankchar(c = getc(pfp)))
    ;
  if (c == EOF)
    return -2;
  if (c < '0' || c > '9')
    return -1;
  long n = 0;
  for (; c >= '0' && c <= '9'; c = getc(pfp))
    if (n <= INT_MAX)
      n = n * 10 + (c - '0');
  return n > INT_MAX ? -1 : (int)n;
}

// The run of characters up to the next blank, which is consumed; only the
// first 62 count.  Null when the run is empty.
static const char *getname() {
  char buf[63];
  int n = 0, c;
  while ((c = getc(pfp)) != EOF && !blankchar(c))
    if (n < (int)sizeof buf - 1)
      buf[n++] = (char)c;
  return n > 0 ? internbytes(buf, n) : nullptr;
}

static ProfFile *findfile(const char *name) {
  for (ProfFile *p = proffiles; p; p = p->next)
    if (strcmp(p->name, name) == 0)
      return p;
  return nullptr;
}

static ProfFile *addfile(const char *name) {
  if (ProfFile *p = findfile(name))
    return p;
  ProfFile *p;
  NEW0(p, ARENA_PERMANENT);
  p->name = name;
  p->size = 200;
  p->points = (ProfPoint *)arenaarray(p->size, sizeof *p->points,
                                      ARENA_PERMANENT);
  p->next = proffiles;
  proffiles = p;
  return p;
}

static ProfFunc *findfunc(ProfFile *fp, const char *name) {
  for (ProfFunc *q = fp->funcs; q; q = q->next)
    if (strcmp(q->name, name) == 0)
      return q;
  return nullptr;
}

// The function entry of name, inserted in line-then-column order when new.
static ProfFunc *addfunc(ProfFile *fp, const char *name, int x, int y) {
  if (ProfFunc *q = findfunc(fp, name))
    return q;
  ProfFunc **r = &fp->funcs;
  while (*r && ((*r)->y < y || ((*r)->y == y && (*r)->x < x)))
    r = &(*r)->next;
  ProfFunc *q;
  NEW0(q, ARENA_PERMANENT);
  q->name = name;
  q->x = x;
  q->y = y;
  q->next = *r;
  *r = q;
  return q;
}

// Order of callers: by name, then file name, then line.
static int callerorder(ProfCaller *c, const char *name, const char *file,
                       int y) {
  int k = strcmp(c->name, name);
  if (k == 0)
    k = strcmp(c->file, file);
  if (k == 0)
    k = c->y < y ? -1 : c->y > y;
  return k;
}

static void addcaller(ProfFunc *q, const char *name, const char *file, int x,
                      int y, int count) {
  ProfCaller **r = &q->callers;
  while (*r && callerorder(*r, name, file, y) < 0)
    r = &(*r)->next;
  for (ProfCaller *c = *r; c && callerorder(c, name, file, y) == 0;
       c = c->next)
    if (c->x == x) {
      c->count = addcount(c->count, count);
      return;
    }
  ProfCaller *c;
  NEW0(c, ARENA_PERMANENT);
  c->name = name;
  c->file = file;
  c->x = x;
  c->y = y;
  c->count = count;
  c->next = *r;
  *r = c;
}

// Adds count to the point at x, y of fp; the entry at index first (its
// place in the record) is tried before the whole table.
static void addpoint(ProfFile *fp, int first, int x, int y, int count) {
  ProfPoint *pt = nullptr;
  if (first < fp->count && fp->points[first].x == x &&
      fp->points[first].y == y)
    pt = &fp->points[first];
  for (int i = 0; pt == nullptr && i < fp->count; i++)
    if (fp->points[i].x == x && fp->points[i].y == y)
      pt = &fp->points[i];
  if (pt == nullptr) {
    if (fp->count >= fp->size) {
      int size = 2 * (fp->count + 1);
      ProfPoint *a = (ProfPoint *)arenaarray(size, sizeof *a, ARENA_PERMANENT);
      memcpy(a, fp->points, fp->count * sizeof *a);
      fp->points = a;
      fp->size = size;
    }
    pt = &fp->points[fp->count++];
    pt->x = x;
    pt->y = y;
    pt->count = 0;
  }
  pt->count = addcount(pt->count, count);
}

// The file of a 1-based index within the current record.
static ProfFile *recordfile(ProfFile *files[], int nfiles, int i) {
  ProfFile *p = i >= 1 && i < nfiles + 1 ? files[i] : nullptr;
  assert(p);
  return p;
}

// Function entries: name, file, column, line, count, and the caller's
// name, file name, column and line.  0 on a format error.
static int readfuncs(ProfFile *files[], int nfiles) {
  int n = getnumber();
  if (n < 0)
    return 0;
  while (n-- > 0) {
    const char *name = getname();
    int f = getnumber(), x = getnumber(), y = getnumber(), count = getnumber();
    if (!name || f <= 0 || x < 0 || y < 0 || count < 0)
      return 0;
    ProfFunc *q = addfunc(recordfile(files, nfiles, f), name, x, y);
    q->count = addcount(q->count, count);
    const char *cname = getname(), *cfile = getname();
    int cx = getnumber(), cy = getnumber();
    if (!cname || !cfile || cx < 0 || cy < 0)
      return 0;
    if (cname[0] != '?')
      addcaller(q, cname, cfile, cx, cy, count);
  }
  return 1;
}

// Point entries: file, column, line, count.  0 on a format error.
static int readpoints(ProfFile *files[], int nfiles) {
  int n = getnumber();
  if (n < 0)
    return 0;
  for (int i = 0; i < n; i++) {
    int f = getnumber(), x = getnumber(), y = getnumber(), count = getnumber();
    if (f < 0 || x < 0 || y < 0 || count < 0)
      return 0;
    if (f > 0)
      addpoint(recordfile(files, nfiles, f), i, x, y, count);
  }
  return 1;
}

// One record; 1 when read, 0 at a format error, -1 at the end of the file.
static int readrecord() {
  ProfFile *files[64];
  int nfiles = getnumber();
  if (nfiles == -2)
    return -1;
  if (nfiles < 0)
    return 0;
  assert(nfiles < NELEMS(files));
  for (int i = 1; i <= nfiles; i++) {
    const char *name = getname();
    if (name == nullptr)
      return 0;
    files[i] = addfile(name);
  }
  return readfuncs(files, nfiles) && readpoints(files, nfiles);
}

static int pointorder(const void *a, const void *b) {
  const ProfPoint *p = (const ProfPoint *)a, *q = (const ProfPoint *)b;
  if (p->y != q->y)
    return p->y < q->y ? -1 : 1;
  return p->x < q->x ? -1 : p->x > q->x;
}

int readprofile(const char *file) {
  pfp = fopen(file, "r");
  if (pfp == nullptr)
    return 0;
  int r;
  while ((r = readrecord()) == 1)
    ;
  fclose(pfp);
  pfp = nullptr;
  if (r == 0)
    return -1;
  for (ProfFile *p = proffiles; p; p = p->next)
    qsort(p->points, p->count, sizeof *p->points, pointorder);
  return 1;
}

int profilecount(const char *file, int column, int line) {
  static ProfFile *cache;
  if (file == nullptr)
    return -1;
  if (cache == nullptr || strcmp(cache->name, file) != 0)
    cache = findfile(file);
  if (cache == nullptr)
    return -1;
  int lo = 0, hi = cache->count - 1;
  while (lo <= hi) {
    int m = lo + (hi - lo) / 2;
    ProfPoint *p = &cache->points[m];
    if (line < p->y || (line == p->y && column < p->x))
      hi = m - 1;
    else if (line > p->y || column > p->x)
      lo = m + 1;
    else
      return p->count;
  }
  return -1;
}

int profilecalls(const char *name, const char *file) {
  static ProfFile *cache;
  if (file == nullptr || name == nullptr)
    return -1;
  if (cache == nullptr || strcmp(cache->name, file) != 0)
    cache = findfile(file);
  if (cache == nullptr)
    return -1;
  ProfFunc *q = findfunc(cache, name);
  return q ? q->count : -1;
}
