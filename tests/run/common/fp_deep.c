/* Floating expressions deeper than the machine's floating registers, with
   calls nested inside them (each call may clobber every floating
   register), float and double operands mixed, and values of conditional
   expressions and comparisons feeding further arithmetic. */
#include <stdio.h>

/* main refills the two tables in three rounds and passes them to the deep functions, whose helpers
   count their calls in one shared counter. The total is printed with the results, so a call made
   twice or dropped shows: it reads 22, 45 and 69. */
static double a[16];
static float fa[16];
static int calls;

static double g(double x) { calls++; return x * 0.5 + 1; }
static float fg(float x) { calls++; return x - 0.25f; }
static double mix(double x, float y, int k, double z) { calls++; return x - y * k + z; }

static double deep1(double *v)
{
  return ((v[0] * v[1] + v[2] * v[3]) * (v[4] * v[5] + v[6] * v[7])) -
         ((v[8] * v[9] + v[10] * v[11]) * (v[12] * v[13] - v[14] * v[15])) /
         (((v[0] + v[1]) * (v[2] + v[3])) + ((v[4] - v[5]) * (v[6] - v[7])) +
          (((v[8] + v[9]) * (v[10] + v[11])) * ((v[12] + v[13]) * (v[14] + v[15]))));
}

static double deep2(double *v)
{
  return v[0] * (v[1] + g(v[2]) * (v[3] - g(v[4] + g(v[5]) * v[6]))) +
         (v[7] - v[8] * g(v[9])) * (g(v[10]) + v[11] * (v[12] + g(v[13] * v[14])));
}

static float deep3(float *v)
{
  return (v[0] + v[1] * fg(v[2])) * (v[3] - fg(v[4]) / (v[5] + fg(v[6] * v[7]))) -
         fg(v[8]) * (v[9] + v[10] * (v[11] - fg(v[12] - v[13] * fg(v[14]))));
}

static double deep4(double *v, float *w)
{
  /* The inner mix is an argument of the outer one, so the outer call's earlier arguments have to
     survive its calls. */
  return mix(v[0] * w[0] + v[1], w[1] * w[2], (int)v[3],
             mix(v[4], fg(w[5]), 2, g(v[6]) * w[7])) *
         (v[8] > w[8] ? g(v[9]) + w[10] : v[11] - g(w[12])) +
         (v[13] < v[14]) * g(v[15]) + (w[13] == w[14]) * 1000 +
         (double)(int)(v[0] * 100) / (1 + ((int)v[2] & 7));
}

static double deep5(double *v)
{
  double r = 0;
  int i;
  /* g runs once per group of four, and a second time when v[i + 1] is not positive. */
  for (i = 0; i < 16; i += 4)
    r += (v[i] + v[i + 1]) * (v[i + 2] - v[i + 3]) /
         (g(v[i]) + (v[i + 1] > 0 ? v[i + 2] : g(v[i + 3])));
  return r;
}

int main(void)
{
  int i, round;
  double d1, d2;
  float d3;
  for (round = 0; round < 3; round++) {
    for (i = 0; i < 16; i++) {
      /* In round 0 a[0] is 0.75 - 0.375 = 0.375 and a[1] is 1.5 + 0.125 = 1.625; later rounds take
         both below zero. */
      a[i] = (i + 1) * 0.75 - round * 2.5 + (i & 1 ? 0.125 : -0.375);
      fa[i] = (float)(16 - i) * 0.5f - (float)round;
    }
    d1 = deep1(a);
    d2 = deep2(a);
    d3 = deep3(fa);
    printf("%.12g %.12g %.7g\n", d1, d2, (double)d3);
    d1 = deep4(a, fa);
    d2 = deep5(a);
    printf("%.12g %.12g %d\n", d1, d2, calls);
  }
  return 0;
}
