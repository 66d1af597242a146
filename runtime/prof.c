/* Run-time support for programs compiled with -b or -C: counts calls of
   each function by call site and, with -b, how often each execution point
   was reached, and appends one record per compiled unit to prof.out when
   the program exits.  The compiler reads that file back with -a, and
   tov-prof prints it beside the source.

   The tables are the ones the compiler emits:
     function descriptor  prev, reserved (ours), name, packed position
     call-site record     file name, calling function's name, position
     link record          next (ours), points, counters, positions, files,
                          last function descriptor
   A packed position holds a 16-bit line, a 10-bit column and a 6-bit file
   index, the line in the low half on a little-endian machine and in the
   high half on a big-endian one. */
#include <stdio.h>
#include <stdlib.h>

struct func {
  struct func *prev;
  struct count *calls; /* reserved for the run-time: calls by site */
  char *name;
  unsigned pos;
};

struct site {
  char *file;
  char *caller;
  unsigned pos;
};

struct link {
  struct link *next;
  unsigned npoints;
  int *counters;
  unsigned *positions;
  char **files;
  struct func *last;
};

struct count {
  struct count *next;
  struct site *site; /* null: called from code that records no site */
  int n;
};

void *_caller;

static struct link *units;
static struct link sentinel; /* ends the chain, so next is never null */

static int bigendian(void) {
  unsigned one = 1;
  return *(unsigned char *)&one == 0;
}

static int posline(unsigned p) {
  return bigendian() ? (int)(p >> 16) : (int)(p & 0xffff);
}

static int poscolumn(unsigned p) {
  return bigendian() ? (int)(p >> 6 & 0x3ff) : (int)(p >> 16 & 0x3ff);
}

static int posfile(unsigned p) {
  return bigendian() ? (int)(p & 0x3f) : (int)(p >> 26);
}

/* A name as one blank-free word: the profile reader ends names at blanks. */
static void putname(FILE *fp, char *s) {
  if (s == 0 || *s == 0) {
    fputs("?", fp);
    return;
  }
  for (; *s; s++)
    putc(*s == ' ' || *s == '\t' || *s == '\n' ? '_' : *s, fp);
}

static int nfiles(struct link *u) {
  int n = 0;
  while (u->files[n])
    n++;
  return n;
}

static int nentries(struct func *f) {
  struct count *c;
  int n = 0;
  for (c = f->calls; c; c = c->next)
    n++;
  return n ? n : 1;
}

static void putfunc(FILE *fp, struct link *u, struct func *f) {
  struct count *c;
  int file = posfile(f->pos);

  if (file == 0) /* no file: the reader refuses index 0 */
    file = 1;
  if (f->calls == 0) {
    putname(fp, f->name);
    fprintf(fp, " %d %d %d 0 ? ? 0 0\n", file, poscolumn(f->pos),
            posline(f->pos));
    return;
  }
  for (c = f->calls; c; c = c->next) {
    putname(fp, f->name);
    fprintf(fp, " %d %d %d %d ", file, poscolumn(f->pos), posline(f->pos),
            c->n);
    if (c->site) {
      putname(fp, c->site->caller);
      putc(' ', fp);
      putname(fp, c->site->file);
      fprintf(fp, " %d %d\n", poscolumn(c->site->pos), posline(c->site->pos));
    } else
      fputs("? ? 0 0\n", fp);
  }
  (void)u;
}

static void putunit(FILE *fp, struct link *u) {
  struct func *f;
  unsigned i, n;
  int k, files = nfiles(u);

  if (files == 0) {
    fputs("1 ?\n", fp);
  } else {
    fprintf(fp, "%d", files);
    for (k = 0; k < files; k++) {
      putc(' ', fp);
      putname(fp, u->files[k]);
    }
    putc('\n', fp);
  }
  n = 0;
  for (f = u->last; f; f = f->prev)
    n += nentries(f);
  fprintf(fp, "%u\n", n);
  for (f = u->last; f; f = f->prev)
    putfunc(fp, u, f);
  n = 0;
  for (i = 0; i < u->npoints; i++)
    if (posfile(u->positions[i]) != 0)
      n++;
  fprintf(fp, "%u\n", n);
  for (i = 0; i < u->npoints; i++)
    if (posfile(u->positions[i]) != 0)
      fprintf(fp, "%d %d %d %d\n", posfile(u->positions[i]),
              poscolumn(u->positions[i]), posline(u->positions[i]),
              u->counters[i]);
}

static void writeprofile(void) {
  struct link *u;
  FILE *fp = fopen("prof.out", "ab"); /* lines end in \n everywhere */

  if (fp == 0) {
    perror("prof.out");
    return;
  }
  for (u = units; u && u != &sentinel; u = u->next)
    putunit(fp, u);
  if (fclose(fp) != 0)
    perror("prof.out");
}

static void count(struct func *f, struct site *s) {
  struct count *c;

  for (c = f->calls; c; c = c->next)
    if (c->site == s) {
      c->n++;
      return;
    }
  c = (struct count *)malloc(sizeof *c);
  if (c == 0)
    return;
  c->site = s;
  c->n = 1;
  c->next = f->calls;
  f->calls = c;
}

int _prologue(void *func, void *link) {
  struct link *u = (struct link *)link;

  if (units == 0) {
    units = &sentinel;
    atexit(writeprofile);
  }
  if (u->next == 0) {
    u->next = units;
    units = u;
  }
  count((struct func *)func, (struct site *)_caller);
  _caller = 0;
  return 0;
}

int _epilogue(void *func) {
  (void)func;
  return 0;
}
