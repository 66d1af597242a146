/* Structs and unions: bit fields, nesting, self reference, assignment,
   struct arguments and results, arrays of structs, member access. */
struct bits {
  unsigned a : 3;
  unsigned b : 5;
  int c : 4;
  /* Closes the storage unit, so d starts in a new one. */
  unsigned : 0;
  unsigned d : 12;
  int e;
};

struct list {
  int value;
  struct list *next;
};

struct outer {
  struct inner {
    char tag;
    union {
      int i;
      double d;
      char s[12];
    } v;
  } in[2];
  struct list *head;
};

/* Members share storage, so bytes reads u in memory order: bytes[0] of 0x01020304 is 4 on a
   little-endian machine, 1 on a big-endian one. */
union overlay {
  unsigned u;
  unsigned char bytes[sizeof(unsigned)];
  struct bits b;
};

typedef struct { double re, im; } complex_t;

static complex_t cadd(complex_t x, complex_t y) {
  complex_t r;
  r.re = x.re + y.re;
  r.im = x.im + y.im;
  return r;
}

static complex_t cmake(double re, double im) {
  complex_t r;
  r.re = re;
  r.im = im;
  return r;
}

/* A null p gives 0; the list must end in a null next. */
static int length(const struct list *p) {
  int n = 0;
  for (; p; p = p->next)
    n++;
  return n;
}

int main(void) {
  struct bits bf;
  /* Static storage makes the addresses constants, and each node must be declared before the one
     that points to it. */
  static struct list n3 = { 3, 0 }, n2 = { 2, &n3 }, n1 = { 1, &n2 };
  struct outer o;
  union overlay ov;
  complex_t z = { 1.0, 2.0 }, w;
  struct outer *op = &o;
  bf.a = 5;
  bf.b = 31;
  bf.c = -2;
  bf.d = 4000;
  bf.e = bf.a + bf.b + bf.c + bf.d;
  o.in[0].tag = 'i';
  o.in[0].v.i = 42;
  o.in[1].v.d = 2.5;
  op->in[1].tag = op->in[0].tag;
  op->head = &n1;
  ov.u = 0x01020304u;
  /* Gives 4 + 6i, then 8 + 12i after the doubling. */
  w = cadd(z, cmake(3.0, 4.0));
  w = cadd(w, w);
  z = w;
  return length(o.head) + ov.bytes[0] + bf.e + (int)z.re + o.in[1].tag +
                 (int)sizeof(union overlay) ==
         0;
}
