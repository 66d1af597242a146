/* A function whose result is a structure or a union may end without a
   value (a `return;' or the end of its body) when its callers use no
   result of those calls: it compiles (with a warning), the calls run, and
   the results that are returned still reach their callers whole. */
#include <stdio.h>

/* clang, the oracle of mips and sparc, rejects `return;' in a function
   with a result unless told otherwise. */
#pragma clang diagnostic ignored "-Wreturn-type"

struct pair { char *name; long count; };
union word { long l; char c[sizeof(long)]; };

static int calls;

static struct pair make(char *name, long count)
{
  struct pair p;

  calls++;
  if (name == 0)
    return;
  p.name = name;
  p.count = count;
  return p;
}

static struct pair ignored(int n)
{
  calls += n;
}

static union word fill(int c)
{
  union word w;

  calls++;
  if (c < 0)
    return;
  w.l = 0;
  w.c[0] = (char)c;
  return w;
}

static union word nothing(void)
{
  calls++;
}

int main(void)
{
  struct pair p;
  union word w;

  make(0, 1);
  ignored(10);
  fill(-1);
  nothing();
  p = make("kept", 42);
  w = fill('z');
  printf("%s %ld %c %d\n", p.name, p.count, w.c[0], calls);
  p = make("again", -7);
  printf("%s %ld %d\n", p.name, p.count, calls);
  return 0;
}
