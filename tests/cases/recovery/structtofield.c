/* Assigns the structure that cadd returns to a 12-bit field. */
struct bits { unsigned d : 12; };
typedef struct { double re, im; } complex_t;
complex_t cadd(complex_t x, complex_t y);
void f(complex_t w) {
  struct bits bf;
  bf.d = cadd(w, w);
}
