/* Calls of values that are no functions go on after their errors. */
char c(void); short s(void); long l(void); unsigned long ul(void);
unsigned char uc(void); unsigned short us(void);
float fl(void); double d(void); int i(void); enum e { E } en(void);
struct t { int a; unsigned b : 3; int k : 2; } st; char *p; int *ip;
void g(void) {
  c()();
  s()(1, 2);
  uc()();
  us()();
  fl()();
  d()();
  i()();
  en()();
  st.b();
  st.k();
  st();
  p();
  ((char *)ip)();
  (1 + 2)();
  (c() + 1)();
  ((char)i())();
  ((short)d())();
  l()();
  ul()();
  ((long)i())();
  ((long)c())();
  ((unsigned long)s())();
  77777777777777777(1);
}
