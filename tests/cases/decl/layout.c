/* The null target aligns every struct to 4 bytes. */
struct ci { char c; int i; };
/* The two bit fields share one 4-byte unit and c takes the next, giving 8. */
struct bf { unsigned a : 3, b : 5; int c; };
/* The zero-width field moves d to the next int boundary, offset 4; the size rounds up to 8. */
struct zw { char c; int : 0; char d; };
/* 20 + 20 bits exceed one 32-bit unit, so b starts a second. */
struct pk { unsigned a : 20, b : 20; };
struct ch { char a, b, c; };
/* Five chars round up to the int's alignment, giving 8. */
union un { char c[5]; int i; };
/* x fills 4 bytes and s ends at 6, which rounds up to 8. */
struct nest { struct ch x; short s; };
/* A mismatch would make the array size -1, which is refused at compile time. */
typedef char check_ci[sizeof(struct ci) == 8 ? 1 : -1];
typedef char check_bf[sizeof(struct bf) == 8 ? 1 : -1];
typedef char check_zw[sizeof(struct zw) == 8 ? 1 : -1];
typedef char check_pk[sizeof(struct pk) == 8 ? 1 : -1];
typedef char check_ch[sizeof(struct ch) == 4 ? 1 : -1];
typedef char check_un[sizeof(union un) == 8 ? 1 : -1];
typedef char check_nest[sizeof(struct nest) == 8 ? 1 : -1];
char s[] = "abc";
int a[] = { 1, 2, 3 };
int tentative[];
/* Three letters and the terminating null. */
typedef char check_s[sizeof s == 4 ? 1 : -1];
typedef char check_a[sizeof a == 3 * sizeof(int) ? 1 : -1];
enum e { E0, E1 = 5, E2 };
typedef char check_e[E2 == 6 && sizeof(enum e) == sizeof(int) ? 1 : -1];
int f(void) {
  char t[] = "four";
  int b[] = { 1, 2 };
  typedef char check_t[sizeof t == 5 ? 1 : -1];
  typedef char check_b[sizeof b == 2 * sizeof(int) ? 1 : -1];
  return t[0] + b[0];
}
int wrong[sizeof(struct ci) == 5 ? 1 : -1];
