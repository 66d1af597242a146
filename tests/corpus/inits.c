/* Initializers of every kind at file scope and in blocks. */
struct pt { int x, y; };
struct rect { struct pt lo, hi; char name[8]; };
union num { long l; char bytes[8]; };
/* The unnamed zero-width field makes last start a new storage unit and takes no initializer, so in
   fl the 2 goes to last. */
struct flags { unsigned ready:1, mode:3; int level:4; unsigned :0; unsigned last:2; };
struct mixed { char c; int i; double d; short s; };

int scalar = 42;
int braced = { 7 };
long expr = (3 + 4) * 5 - (1 << 3);
double dbl = 1.5e3, neg = -2.25;
float flt = 3.0f;
char ch = 'A';
unsigned uns = 0xFFFFFFFFu;
int *nullptr_ = 0;
int arr[5] = { 1, 2 };
int sized[] = { 1, 2, 3, 4 };
int grid[2][3] = { { 1, 2, 3 }, { 4, 5, 6 } };
/* Without inner braces the values fill row by row: {1, 2, 3}, {4, 0, 0}. */
int flat[2][3] = { 1, 2, 3, 4 };
char str[] = "abc";
/* The three bytes are the letters, with no room for the terminator, so this must not be passed as
   a string. */
char exact[3] = "abc";
char roomy[10] = "hi";
char braces[] = { "xyz" };
char letters[] = { 'a', 'b', 'c', 0 };
unsigned char raw[4] = { 255, 128, 1 };
signed char sch[] = "sc";
const char *words[] = { "one", "two", "three", 0 };
/* Valid where wchar_t is compatible with unsigned short. */
unsigned short wide[] = L"wide";
unsigned short widebr[8] = { L"w2" };
struct pt origin = { 0, 0 };
struct pt partial = { 5 };
struct rect box = { { 1, 2 }, { 3, 4 }, "box" };
struct rect elided = { 1, 2, 3, 4, "el" };
/* The unbraced 5 and 6 form a third element, so pts[2].y is 6. */
struct pt pts[] = { { 1, 2 }, { 3, 4 }, 5, 6 };
/* Initializes l, the first member. */
union num un = { 123456L };
struct flags fl = { 1, 5, -3, 2 };
struct mixed mx = { 'm', 7, 2.5, 9 };
int target;
int *addr = &target;
int *offset = &arr[3];
char *strp = "pointer";
char *mid = "abcdef" + 2;
int (*fnp)(void);
static const int lits[] = { 10, 20, 30 };
struct pt *ptp = &pts[1];
/* With 8-bit characters 300 wraps to 44 before widening. */
long cast = (long)(char)300;
int sizes[] = { sizeof(struct rect), sizeof(union num), sizeof(struct flags) };
enum e { E0, E1 = 7, E2 } ev = E2;
enum e earr[] = { E0, E1, E2 };
double darr[3] = { 1, 2.5f, 'c' };

static int f(void) { return 1; }
int (*fnp2)(void) = f;
/* The middle entry is null; main calls index 2. */
int (*fns[])(void) = { f, 0, f };

int locals(int n) {
  int a = n + 1;
  int b = { 2 };
  char s[] = "local";
  char t[8] = "t";
  int v[] = { 1, 2, 3 };
  int w[4] = { 1, 2 };
  struct pt p = { 1, 2 };
  struct pt q = p;
  struct rect r = { { 1, 1 }, { 2, 2 }, "r" };
  union num u = { 5 };
  /* Set once before the program starts, unlike the automatic objects above, which are set on each
     call. */
  static int st = 9;
  static char sts[] = "static";
  static struct pt stp = { 3, 4 };
  double d = n * 0.5;
  const int c = 3;
  unsigned short lw[] = L"lw";
  return a + b + s[0] + t[0] + v[2] + w[1] + p.x + q.y + r.hi.x + (int)u.l +
         st + sts[0] + stp.y + (int)d + c + lw[0] + (int)sizeof s;
}

int main(void) {
  /* The comparison turns the sum into the exit status: 0 when the sum is nonzero. */
  return locals(scalar) + braced + (int)expr + (int)dbl + ch + arr[1] +
                 sized[3] + grid[1][2] + flat[1][0] + str[1] + exact[2] +
                 braces[0] + letters[1] + raw[0] + *words[0] + wide[0] +
                 origin.x + box.hi.y + elided.name[0] + pts[2].y + fl.mode +
                 mx.s + *addr + *offset + *strp + *mid + lits[1] + ptp->x +
                 (int)cast + sizes[0] + ev + earr[1] + (int)darr[2] +
                 fnp2() + fns[2]() ==
             0;
}
