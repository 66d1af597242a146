/* Every statement form, loops with break and continue, switch tables,
   gotos and labels. */
int sink;

/* 5 has no case, so like values outside 0 to 6 it returns -1. */
static int dense(int c) {
  switch (c) {
  case 0: return 10;
  case 1: return 11;
  case 2: return 12;
  case 3: return 13;
  case 4: return 14;
  case 6: return 16;
  }
  return -1;
}

static int sparse(long c) {
  switch (c) {
  case -1000: return 1;
  case 1: return 2;
  case 1000: return 3;
  case 100000: return 4;
  default: break;
  }
  return 0;
}

/* A vowel falls through into 'y' and yields 2; 'y' itself yields 1, anything else -1. */
static int chars(char c) {
  int n = 0;
  switch (c) {
  case 'a':
  case 'e':
  case 'i':
  case 'o':
  case 'u':
    n++;
    /* fall through */
  case 'y':
    n++;
    break;
  default:
    n = -1;
  }
  return n;
}

static unsigned uswitch(unsigned u) {
  switch (u) {
  case 0u: return 1;
  /* Beyond the range of a 32-bit signed int, so the comparison must be unsigned. */
  case 4000000000u: return 2;
  case 7: return 3;
  case 8: return 4;
  case 9: return 5;
  case 10: return 6;
  }
  return 0;
}

/* For n = 6 the first loop leaves 13, the second raises it to 104, j ends at 11 and i at 0, giving
   115. */
static int loops(int n) {
  int i, j, total = 0;
  for (i = 0; i < n; i++) {
    if (i % 2)
      continue;
    for (j = i; j > 0; j--)
      total += j;
  }
  for (;;) {
    if (total > 100)
      break;
    total += 7;
  }
  i = 0;
  while (i < n)
    i++;
  do {
    i--;
    if (i == 3)
      break;
  } while (i > 0);
  while (1) {
    if (++j > 10)
      break;
  }
  for (i = 10; i < 10; i++)
    total--;
  for (; i > 0;)
    i--;
  return total + i + j;
}

/* gotos(3) counts k to 3 and takes the jump that makes it 30; gotos(2) returns 2. */
static int gotos(int n) {
  int k = 0;
again:
  if (k < n) {
    k++;
    goto again;
  }
  if (k == 3)
    goto three;
  goto done;
three:
  k = 30;
done:
  ;
  return k;
}

/* Each else pairs with the nearest open if. nested(2, 3) sets sink to 1, adds 1 and breaks when b
   reaches 1, leaving 2. */
static void nested(int a, int b) {
  if (a)
    if (b)
      sink = 1;
    else
      sink = 2;
  else if (b)
    sink = 3;
  else {
    sink = 4;
  }
  switch (a) {
  case 1:
    switch (b) {
    case 1: sink += 10; break;
    default: sink += 20;
    }
    break;
  case 2:
    while (b--) {
      if (b == 1)
        break;
      sink++;
    }
  }
  {
    ;
  }
  ;
}

static void noreturnvalue(int x) {
  if (x)
    return;
  sink = x;
}

int main(void) {
  int r = dense(3) + sparse(1000) + chars('e') + (int)uswitch(8) + loops(6) +
          gotos(3);
  nested(1, 1);
  nested(2, 3);
  noreturnvalue(0);
  return r == 0;
}
