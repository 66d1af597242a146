/* switch statements of every selector type whose case sets mix dense
   runs (jump tables), holes, outliers far away, negative values and the
   ends of the selector's range, with and without default and with
   fallthrough, each tried on every case value, its neighbours and
   others.  Generated from a fixed seed; the program is its own. */
#include <stdio.h>

/* Drives 24 independent switch functions with fixed tables of selector values and prints one line
   for each, so a wrongly chosen branch shows up as changed output. Each function starts r at 0,
   each label adds an amount, and a missing break carries control into the next label in source
   order, so the returned sum reflects the path taken. main folds the sums for one table into a
   hash and prints it with the sums for the table's first and last values. The functions share no
   state. Nothing is compared with expected values; main returns 0 regardless. */
static int sw0(long x)
{
  /* Stays 0 when no label matches, because this switch has no default: 123335001 lies in a hole of
     the upper run and returns 0. */
  int r = 0;
  switch (x) {
  /* No break until the label for 123335010, so this entry returns 1 + 2 + 3 + 4 = 10, while
     -1288166136 enters two labels later and returns 3 + 4 = 7. Source order, not numeric order,
     decides what runs next, so moving a label changes the sums. */
  case -1288166141: r += 1;
  case -1288166146: r += 2;
  case -1288166136: r += 3;
  case 123335010: r += 4; break;
  case -1288166138: r += 5;
  case 123335008: r += 6;
  case 123335005: r += 7; break;
  case 123334997: r += 8; break;
  case -1288166135: r += 9; break;
  case -1288166140: r += 10; break;
  case 123334999: r += 11; break;
  case 123335007: r += 12;
  case 0: r += 13; break;
  case -1288166144: r += 14; break;
  case 123334996: r += 15; break;
  case -1288166127: r += 16; break;
  case 123335012: r += 17; break;
  case 123335011: r += 18; break;
  case 123334995: r += 19; break;
  case 123335016: r += 20; break;
  case -1288166145: r += 21; break;
  case -1288166129: r += 22; break;
  case 123334998: r += 23; break;
  case -1288166133: r += 24;
  case -1288166142: r += 25; break;
  case 123335000: r += 26; break;
  /* Falls out of the upper run into the outlier -1: 27 + 28 + 29 = 84. Entering at -1 directly
     gives 29. */
  case 123335003: r += 27;
  case 123335017: r += 28;
  case -1: r += 29; break;
  /* The largest value of a 32-bit long falls back into the negative run: 30 + 31 = 61. */
  case 2147483647: r += 30;
  case -1288166130: r += 31; break;
  case -1288166131: r += 32; break;
  case -1288166143: r += 33;
  case -1288166132: r += 34; break;
  case 123335002: r += 35; break;
  case 123335015: r += 36; break;
  case -1288166137: r += 37; break;
  }
  return r;
}

/* Nine of the ten values from 1631333945 to 1631333954 are labels; 1631333948 is the hole and
   returns 0. The u constants are converted to unsigned long for the comparison, so where that type
   is wider than unsigned, all of x still counts and not just its low 32 bits. */
static int sw1(unsigned long x)
{
  int r = 0;
  switch (x) {
  case 1631333951u: r += 1; break;
  case 1631333952u: r += 2; break;
  case 1631333950u: r += 3; break;
  case 1631333953u: r += 4; break;
  case 1631333946u: r += 5; break;
  case 1631333949u: r += 6; break;
  case 1631333954u: r += 7; break;
  case 1631333947u: r += 8; break;
  /* The low end of the run falls into the outlier 1, giving 9 + 10 = 19, while 1 alone gives 10.
     The last label needs no break because the switch ends there. */
  case 1631333945u: r += 9;
  case 1u: r += 10;
  }
  return r;
}

/* x is promoted to int before it is compared, and an unsigned char promotes without a sign, so
   128, 129 and 255 match as positive numbers. Between 102 and 129 the holes are 107, 110, 115,
   117, 118, 120 and 121, which return 0. */
static int sw2(unsigned char x)
{
  int r = 0;
  switch (x) {
  case 124: r += 1; break;
  case 128: r += 2; break;
  case 103: r += 3; break;
  /* Returns 4 + 5 = 9; the far value 1 shares the tail of 125 in the dense run. */
  case 1: r += 4;
  case 125: r += 5; break;
  case 114: r += 6; break;
  case 108: r += 7; break;
  case 69: r += 8;
  case 126: r += 9;
  case 119: r += 10; break;
  case 127: r += 11; break;
  case 102: r += 12;
  case 105: r += 13; break;
  case 113: r += 14; break;
  case 112: r += 15; break;
  case 129: r += 16; break;
  case 116: r += 17; break;
  case 104: r += 18; break;
  case 109: r += 19;
  case 123: r += 20; break;
  case 106: r += 21; break;
  /* Visits 122, 111, 255 and 6 in that order and returns 22 + 23 + 24 + 25 = 94. Entering at 255
     gives only 24 + 25 = 49. */
  case 122: r += 22;
  case 111: r += 23;
  case 255: r += 24;
  case 6: r += 25; break;
  }
  return r;
}

/* Labels form three groups, near 1093493873, 1362904475 and 3405632059. The last group lies above
   2147483647, so ordering x against it has to be unsigned. With a default present, no value of x
   returns 0. */
static int sw3(unsigned long x)
{
  int r = 0;
  switch (x) {
  case 3405632076u: r += 1; break;
  case 1093493873u: r += 2; break;
  case 1362904490u: r += 3;
  case 1362904492u: r += 4; break;
  /* Eight labels run from here to the break at 3405632064, hopping between all three groups: 5 + 6
     + 7 + 8 + 9 + 10 + 11 + 12 = 68. */
  case 3405632077u: r += 5;
  case 1362904501u: r += 6;
  case 1362904481u: r += 7;
  case 1362904499u: r += 8;
  case 1093493874u: r += 9;
  case 1362904483u: r += 10;
  case 1362904485u: r += 11;
  case 3405632064u: r += 12; break;
  case 3405632063u: r += 13;
  case 3405632066u: r += 14; break;
  case 1093493875u: r += 15;
  case 3405632073u: r += 16; break;
  case 1362904495u: r += 17;
  case 3405632069u: r += 18; break;
  case 3405632074u: r += 19;
  case 1093493877u: r += 20; break;
  /* The default sits in the middle and has no break, so a value without a label returns 7 + 21 +
     22 = 50. The label above it breaks, so no labelled value gets in here. Where default stands
     does not affect matching: labels below it are still found first. */
  default: r += 7;
  case 3405632068u: r += 21;
  case 1362904502u: r += 22; break;
  case 1362904494u: r += 23; break;
  case 1362904486u: r += 24;
  case 1093493876u: r += 25;
  case 1362904497u: r += 26; break;
  case 1362904476u: r += 27; break;
  case 1362904489u: r += 28; break;
  case 1362904493u: r += 29; break;
  case 3405632067u: r += 30; break;
  case 1362904478u: r += 31; break;
  case 3405632078u: r += 32; break;
  case 1362904498u: r += 33; break;
  /* Falls through three more labels and returns 34 + 35 + 36 + 37 = 142. */
  case 1362904475u: r += 34;
  case 3405632065u: r += 35;
  case 1362904480u: r += 36;
  case 3405632059u: r += 37; break;
  case 1362904496u: r += 38; break;
  /* Adds 39 + 40 + 41 = 120 and leaves by the end of the switch, without a break. */
  case 1362904487u: r += 39;
  case 3405632075u: r += 40;
  case 1362904482u: r += 41;
  }
  return r;
}

/* The run from 133 to 143 has no holes, with 0, 1 and 120 set apart from it. Values outside these
   labels go to the default. */
static int sw4(unsigned char x)
{
  int r = 0;
  switch (x) {
  case 140: r += 1; break;
  /* An unmatched value shares the body of 143 and returns 7 + 2 = 9, while 143 itself skips this
     line and returns 2. */
  default: r += 7;
  case 143: r += 2; break;
  /* Falls from the dense run into the outlier 0: 3 + 4 = 7. */
  case 138: r += 3;
  case 0: r += 4; break;
  case 120: r += 5; break;
  case 141: r += 6; break;
  case 135: r += 7;
  case 137: r += 8; break;
  case 134: r += 9;
  case 139: r += 10; break;
  case 1: r += 11; break;
  case 133: r += 12;
  case 142: r += 13; break;
  case 136: r += 14; break;
  }
  return r;
}

/* One run from -817057397 to -817057371 with holes at -817057393, -817057391, -817057380,
   -817057379 and -817057377, plus one distant positive label. The holes go to the default, just
   like values far outside the run. */
static int sw5(long x)
{
  int r = 0;
  switch (x) {
  case -817057378: r += 1; break;
  /* This label falls into the default, so the 7 is added for a matched value too: 2 + 7 + 3 + 4 =
     16. An unmatched value starts one line lower and returns 14. */
  case -817057371: r += 2;
  default: r += 7;
  case -817057373: r += 3;
  case -817057372: r += 4; break;
  case -817057390: r += 5; break;
  case -817057394: r += 6;
  case -817057387: r += 7; break;
  case -817057374: r += 8; break;
  /* The only positive label continues into the negative run: 9 + 10 + 11 + 12 = 42. */
  case 488135267: r += 9;
  case -817057396: r += 10;
  case -817057386: r += 11;
  case -817057389: r += 12; break;
  case -817057381: r += 13;
  case -817057383: r += 14; break;
  case -817057384: r += 15;
  case -817057385: r += 16; break;
  case -817057397: r += 17;
  case -817057392: r += 18; break;
  case -817057382: r += 19; break;
  case -817057375: r += 20; break;
  case -817057388: r += 21;
  case -817057395: r += 22; break;
  case -817057376: r += 23; break;
  }
  return r;
}

/* Three runs of unsigned labels and no default. The third lies above 2147483647: read as a signed
   32-bit number, 2336935121 would be -1958032175 and sort below the other two runs, so range tests
   on x must be unsigned. */
static int sw6(unsigned x)
{
  int r = 0;
  switch (x) {
  case 758680020u: r += 1;
  case 579335028u: r += 2; break;
  case 579335025u: r += 3; break;
  case 2336935121u: r += 4;
  case 579335033u: r += 5; break;
  case 758680015u: r += 6; break;
  case 2336935123u: r += 7;
  case 579335032u: r += 8; break;
  case 758680018u: r += 9; break;
  case 758680021u: r += 10; break;
  case 758680033u: r += 11; break;
  /* Passes from the first run into the second: 12 + 13 + 14 + 15 = 54. */
  case 579335040u: r += 12;
  case 579335038u: r += 13;
  case 758680035u: r += 14;
  case 758680032u: r += 15; break;
  case 758680034u: r += 16; break;
  case 579335029u: r += 17; break;
  case 758680012u: r += 18;
  case 758680024u: r += 19; break;
  case 758680017u: r += 20;
  case 579335022u: r += 21; break;
  case 2336935127u: r += 22; break;
  case 758680013u: r += 23;
  case 758680031u: r += 24;
  case 758680026u: r += 25; break;
  case 579335041u: r += 26;
  case 758680019u: r += 27; break;
  case 2336935118u: r += 28; break;
  case 579335027u: r += 29; break;
  case 2336935120u: r += 30; break;
  case 758680014u: r += 31; break;
  case 579335031u: r += 32; break;
  case 579335037u: r += 33; break;
  case 2336935119u: r += 34;
  case 2336935115u: r += 35; break;
  case 2336935122u: r += 36; break;
  case 758680025u: r += 37; break;
  case 2336935129u: r += 38; break;
  case 758680027u: r += 39; break;
  case 579335035u: r += 40; break;
  case 758680022u: r += 41; break;
  case 2336935116u: r += 42; break;
  case 579335036u: r += 43; break;
  case 579335021u: r += 44; break;
  case 2336935126u: r += 45; break;
  case 579335023u: r += 46; break;
  case 758680028u: r += 47; break;
  case 2336935128u: r += 48; break;
  /* The top of the second run falls into the top of the third, giving 49 + 50 = 99. */
  case 758680036u: r += 49;
  case 2336935132u: r += 50; break;
  case 758680029u: r += 51; break;
  case 758680016u: r += 52; break;
  case 579335026u: r += 53; break;
  case 2336935124u: r += 54; break;
  case 2336935125u: r += 55; break;
  case 758680023u: r += 56; break;
  case 579335030u: r += 57;
  }
  return r;
}

/* The longest run goes from 1952654760 to 1952654779 with holes at 1952654767, 1952654773,
   1952654774 and 1952654778. Those holes must reach the default and return 19, not 0. */
static int sw7(unsigned x)
{
  int r = 0;
  switch (x) {
  case 29719678u: r += 1; break;
  case 1952654779u: r += 2; break;
  case 1952654776u: r += 3; break;
  case 1952654765u: r += 4;
  case 1952654771u: r += 5;
  case 29719676u: r += 6; break;
  case 2675659044u: r += 7;
  case 1952654775u: r += 8; break;
  case 1952654766u: r += 9; break;
  case 1952654770u: r += 10; break;
  /* Runs on through the default and the label after it: 11 + 7 + 12 = 30. */
  case 2675659049u: r += 11;
  default: r += 7;
  case 1952654769u: r += 12; break;
  case 1952654772u: r += 13; break;
  case 1952654768u: r += 14;
  case 1952654761u: r += 15; break;
  case 29719674u: r += 16; break;
  case 1952654764u: r += 17;
  case 1952654763u: r += 18; break;
  case 2675659045u: r += 19; break;
  case 1952654762u: r += 20; break;
  case 1952654777u: r += 21; break;
  case 1952654760u: r += 22; break;
  case 29719679u: r += 23;
  }
  return r;
}

/* All labels are negative, from -33 to -21 with holes at -28, -27 and -22. x has to be
   sign-extended when promoted: read as unsigned, -29 would become 227 and match nothing. A miss
   returns 0. */
static int sw8(signed char x)
{
  int r = 0;
  switch (x) {
  /* Returns 1 + 2 + 3 + 4 = 10, whereas -30 enters one label later and returns 9. */
  case -29: r += 1;
  case -30: r += 2;
  case -25: r += 3;
  case -31: r += 4; break;
  case -33: r += 5;
  case -21: r += 6; break;
  case -26: r += 7; break;
  case -23: r += 8; break;
  case -32: r += 9; break;
  case -24: r += 10; break;
  }
  return r;
}

/* Two runs lie on either side of zero, -38 to -22 and 30 to 56, so 0 itself falls in the gap
   between them and takes the default. */
static int sw9(signed char x)
{
  int r = 0;
  switch (x) {
  case -28: r += 1; break;
  case -27: r += 2;
  case 39: r += 3;
  case 46: r += 4; break;
  case 34: r += 5;
  case 40: r += 6; break;
  /* Visits 48, 38 and 55 and returns 7 + 8 + 9 = 24. */
  case 48: r += 7;
  case 38: r += 8;
  case 55: r += 9; break;
  case -35: r += 10;
  case -38: r += 11; break;
  case 53: r += 12; break;
  case -34: r += 13;
  case 45: r += 14;
  case 47: r += 15; break;
  case -26: r += 16; break;
  case 44: r += 17; break;
  case -24: r += 18; break;
  case -36: r += 19; break;
  case -25: r += 20; break;
  case 50: r += 21; break;
  case 32: r += 22; break;
  case -31: r += 23; break;
  case 31: r += 24; break;
  case 52: r += 25;
  case -22: r += 26; break;
  case 56: r += 27; break;
  case 37: r += 28; break;
  case -23: r += 29; break;
  case 30: r += 30; break;
  case -32: r += 31; break;
  case 54: r += 32; break;
  case 41: r += 33; break;
  /* Falls through -37 into the default at the end: 34 + 35 + 7 = 76. Because the default is last,
     an unmatched value adds just 7 and leaves the switch. */
  case 33: r += 34;
  case -37: r += 35;
  default: r += 7;
  }
  return r;
}

/* A range test that subtracts the lowest label has to wrap as unsigned: for x = 2147483647 the
   distance from -936123892 is 3083607539, which does not fit in a 32-bit int. The holes -936123890
   and -936123884 return 0. */
static int sw10(int x)
{
  int r = 0;
  switch (x) {
  case -936123880: r += 1; break;
  case -936123887: r += 2; break;
  case -936123892: r += 3;
  case -936123885: r += 4; break;
  case -936123886: r += 5;
  case -936123879: r += 6; break;
  case 2147483647: r += 7; break;
  case -936123889: r += 8; break;
  /* Leaves the negative run for the label 0 and returns 9 + 10 + 11 = 30. */
  case -936123883: r += 9;
  case -936123891: r += 10;
  case 0: r += 11; break;
  case -936123882: r += 12; break;
  case -936123881: r += 13; break;
  case -936123888: r += 14;
  }
  return r;
}

/* The run from 1480698075 to 1480698086 is complete, and both 0 and 4294967295 have labels. Their
   inner neighbours 1 and 4294967294 have none and return the default's 19. */
static int sw11(unsigned x)
{
  int r = 0;
  switch (x) {
  /* The fall passes straight through the default: 1 + 2 + 7 + 3 + 4 + 5 = 22. An unmatched value
     joins at the default and returns 7 + 3 + 4 + 5 = 19. */
  case 1480698084u: r += 1;
  case 1638739161u: r += 2;
  default: r += 7;
  case 1480698075u: r += 3;
  case 1480698081u: r += 4;
  case 1480698079u: r += 5; break;
  case 0u: r += 6; break;
  case 1480698082u: r += 7; break;
  case 1480698078u: r += 8; break;
  /* The highest 32-bit unsigned value must stay distinct from anything in the run; it returns 9 by
     itself. */
  case 4294967295u: r += 9; break;
  case 1480698086u: r += 10; break;
  case 1480698077u: r += 11; break;
  case 1480698076u: r += 12; break;
  case 1480698083u: r += 13;
  case 1480698085u: r += 14; break;
  case 1480698080u: r += 15;
  }
  return r;
}

/* Two negative runs, -73 to -68 and -48 to -35, with -128 and 0 apart from them. The holes -72,
   -47 and -38 take the default. */
static int sw12(signed char x)
{
  int r = 0;
  switch (x) {
  case -70: r += 1; break;
  case 0: r += 2; break;
  case -40: r += 3; break;
  case -45: r += 4; break;
  case -35: r += 5;
  case -69: r += 6;
  case -42: r += 7; break;
  case -73: r += 8; break;
  /* The lowest signed char has its own label but continues into the default: 9 + 7 + 10 + 11 = 37.
     Any unmatched value returns 28, so the two paths differ by exactly this 9. */
  case -128: r += 9;
  default: r += 7;
  case -71: r += 10;
  case -43: r += 11; break;
  case -48: r += 12; break;
  case -41: r += 13; break;
  case -36: r += 14;
  case -68: r += 15; break;
  case -39: r += 16;
  case -44: r += 17; break;
  case -37: r += 18;
  case -46: r += 19; break;
  }
  return r;
}

/* The largest label set here, 65 labels without a default. Runs near 2578314089, 3361091509 and
   3514405953 are joined by the single values 61576849 and 2703153330 and by 0, 1 and 4294967295. */
static int sw13(unsigned long x)
{
  int r = 0;
  switch (x) {
  case 3514405955u: r += 1;
  case 2578314114u: r += 2; break;
  case 3361091529u: r += 3; break;
  case 3361091526u: r += 4; break;
  case 3514405962u: r += 5; break;
  case 3361091524u: r += 6;
  case 3361091535u: r += 7; break;
  case 3514405958u: r += 8; break;
  case 3514405961u: r += 9; break;
  case 3361091512u: r += 10; break;
  case 3361091514u: r += 11; break;
  case 2578314118u: r += 12; break;
  case 3361091516u: r += 13; break;
  case 2578314095u: r += 14; break;
  case 3361091511u: r += 15; break;
  case 3361091520u: r += 16; break;
  case 3361091521u: r += 17; break;
  case 3361091517u: r += 18; break;
  case 2578314097u: r += 19;
  case 3361091522u: r += 20; break;
  case 3514405964u: r += 21; break;
  case 3361091531u: r += 22; break;
  /* Five labels from three different runs: 23 + 24 + 25 + 26 + 27 = 125. */
  case 3514405954u: r += 23;
  case 2578314106u: r += 24;
  case 3361091513u: r += 25;
  case 3361091515u: r += 26;
  case 3361091523u: r += 27; break;
  case 2578314116u: r += 28; break;
  case 2578314093u: r += 29;
  case 2578314105u: r += 30; break;
  case 4294967295u: r += 31; break;
  case 2578314115u: r += 32;
  case 3514405963u: r += 33;
  case 3361091509u: r += 34;
  case 3514405965u: r += 35; break;
  case 1u: r += 36; break;
  /* Falls from a value above 3 billion into the label 0: 37 + 38 = 75. Entering at 0 gives 38. */
  case 3361091533u: r += 37;
  case 0u: r += 38; break;
  case 61576849u: r += 39; break;
  case 3514405953u: r += 40; break;
  case 3361091536u: r += 41; break;
  case 2578314100u: r += 42;
  case 3361091527u: r += 43;
  case 2703153330u: r += 44; break;
  case 2578314101u: r += 45;
  case 2578314098u: r += 46; break;
  case 2578314099u: r += 47; break;
  case 3361091532u: r += 48; break;
  case 2578314113u: r += 49; break;
  case 3361091518u: r += 50; break;
  /* Returns 51 + 52 + 53 + 54 = 210, the largest sum any function here can return. */
  case 2578314111u: r += 51;
  case 2578314090u: r += 52;
  case 2578314089u: r += 53;
  case 3361091519u: r += 54; break;
  case 2578314094u: r += 55; break;
  case 2578314091u: r += 56; break;
  case 3361091528u: r += 57;
  case 3514405960u: r += 58; break;
  case 2578314110u: r += 59; break;
  case 2578314102u: r += 60; break;
  case 3514405957u: r += 61; break;
  case 2578314103u: r += 62; break;
  case 2578314117u: r += 63;
  case 3361091525u: r += 64; break;
  case 2578314092u: r += 65; break;
  }
  return r;
}

/* The lower run, 1648480598 to 1648480606, is complete; the upper one has holes at 4027171705,
   4027171709 and 4027171711, which go to the default and return 12. */
static int sw14(unsigned x)
{
  int r = 0;
  switch (x) {
  case 4027171706u: r += 1; break;
  case 1648480605u: r += 2; break;
  /* Two labels lead into the default, so this returns 3 + 4 + 7 + 5 = 19 and 1648480600 returns 4
     + 7 + 5 = 16. */
  case 4027171703u: r += 3;
  case 1648480600u: r += 4;
  default: r += 7;
  case 1648480604u: r += 5; break;
  case 4027171699u: r += 6;
  case 4027171700u: r += 7;
  case 4027171708u: r += 8; break;
  case 4027171701u: r += 9;
  case 1648480602u: r += 10;
  case 4027171712u: r += 11; break;
  case 1648480601u: r += 12; break;
  case 4027171702u: r += 13; break;
  case 1648480603u: r += 14; break;
  case 4027171704u: r += 15; break;
  /* Goes from the upper run to the lower one, through 0 and back: 16 + 17 + 18 + 19 = 70. */
  case 4027171707u: r += 16;
  case 1648480599u: r += 17;
  case 0u: r += 18;
  case 1648480598u: r += 19; break;
  case 1648480606u: r += 20; break;
  case 4027171710u: r += 21; break;
  }
  return r;
}

/* Ten labels spread so thinly that the closest groups hold two or three values, while both ends of
   the 32-bit signed range are labels as well. */
static int sw15(long x)
{
  int r = 0;
  switch (x) {
  case -1902403901: r += 1;
  case 1310108700: r += 2; break;
  case 0: r += 3; break;
  /* Written as a subtraction because 2147483648 does not fit in a 32-bit int, so a plain negated
     literal would start from a constant of another type. */
  case (-2147483647 - 1): r += 4; break;
  case 2147483647: r += 5; break;
  /* An unmatched value falls through three labels: 7 + 6 + 7 + 8 = 28. */
  default: r += 7;
  case 1310108704: r += 6;
  case -747106890: r += 7;
  case 1310108706: r += 8; break;
  case -747106889: r += 9; break;
  case -1: r += 10; break;
  }
  return r;
}

/* The run from 20424424 to 20424448 has just two holes, 20424440 and 20424441. They and all other
   unmatched values return 7 + 3 = 10. */
static int sw16(long x)
{
  int r = 0;
  switch (x) {
  case -1673611792: r += 1; break;
  case 20424425: r += 2; break;
  default: r += 7;
  case 20424444: r += 3; break;
  case 20424442: r += 4; break;
  case 20424436: r += 5; break;
  case 20424430: r += 6; break;
  case 20424429: r += 7; break;
  case 2147483647: r += 8; break;
  case 20424437: r += 9; break;
  /* Five labels of the same run in scattered order: 10 + 11 + 12 + 13 + 14 = 60. */
  case 20424448: r += 10;
  case 20424443: r += 11;
  case 20424447: r += 12;
  case 20424434: r += 13;
  case 20424428: r += 14; break;
  case 20424445: r += 15; break;
  /* The lowest 32-bit value falls into the middle of the run and returns 16 + 17 = 33. */
  case (-2147483647 - 1): r += 16;
  case 20424438: r += 17; break;
  case 20424431: r += 18; break;
  case 20424426: r += 19; break;
  case 0: r += 20; break;
  case 20424424: r += 21; break;
  case 20424435: r += 22; break;
  case 20424446: r += 23; break;
  case 20424432: r += 24;
  case 20424439: r += 25;
  case 20424427: r += 26; break;
  case 20424433: r += 27; break;
  }
  return r;
}

/* Labels fill -23 to -1 except for -20 and -17, with 9, 74 and 127 above zero. With no default, 0
   returns 0 although it sits right next to the run. */
static int sw17(signed char x)
{
  int r = 0;
  switch (x) {
  case -7: r += 1;
  case -3: r += 2;
  case -4: r += 3; break;
  case -11: r += 4;
  case -1: r += 5; break;
  case -15: r += 6; break;
  case -8: r += 7; break;
  case -2: r += 8;
  case -9: r += 9; break;
  case -18: r += 10;
  case -12: r += 11; break;
  case -21: r += 12; break;
  case -13: r += 13;
  case -23: r += 14; break;
  /* Control goes from -5 through the label for the highest signed char and back to the negative
     run: 15 + 16 + 17 = 48. */
  case -5: r += 15;
  case 127: r += 16;
  case -14: r += 17; break;
  case -19: r += 18; break;
  case -16: r += 19; break;
  case -6: r += 20; break;
  case -10: r += 21; break;
  case -22: r += 22;
  case 9: r += 23; break;
  case 74: r += 24; break;
  }
  return r;
}

/* The selector is a short promoted to int, so the negative labels match only if the sign is kept:
   -21198 read as unsigned 16-bit would be 44338. Holes such as 16636 and -21196 return 0. */
static int sw18(short x)
{
  int r = 0;
  switch (x) {
  case 25489: r += 1; break;
  case 25490: r += 2; break;
  case -21198: r += 3; break;
  case 16644: r += 4; break;
  case -21202: r += 5; break;
  case -21197: r += 6; break;
  case -21206: r += 7; break;
  case 0: r += 8;
  case -21195: r += 9; break;
  case -21188: r += 10; break;
  case 16635: r += 11; break;
  case 16638: r += 12;
  case 16643: r += 13; break;
  case -21204: r += 14; break;
  case 16641: r += 15; break;
  case -21203: r += 16; break;
  case -21209: r += 17; break;
  case -21192: r += 18; break;
  case -21194: r += 19; break;
  case 16640: r += 20; break;
  case -21191: r += 21; break;
  case -21207: r += 22; break;
  case -21193: r += 23; break;
  /* Returns 24 + 25 + 26 = 75 by way of -1, which on its own gives 25 + 26 = 51. */
  case 16637: r += 24;
  case -1: r += 25;
  case 16639: r += 26; break;
  case -21199: r += 27;
  case -21200: r += 28; break;
  case 16642: r += 29; break;
  case -21201: r += 30;
  case -21187: r += 31; break;
  case -21189: r += 32; break;
  case 16634: r += 33; break;
  }
  return r;
}

/* Three negative runs and -1. The lowest run starts at -32657, close to the minimum -32768, so
   values below it exist and have to reach the default. */
static int sw19(short x)
{
  int r = 0;
  switch (x) {
  case -32657: r += 1;
  case -1: r += 2; break;
  case -32646: r += 3;
  case -32644: r += 4; break;
  case -24605: r += 5; break;
  case -32656: r += 6;
  case -24604: r += 7; break;
  case -32655: r += 8; break;
  /* Adds 7 and shares the break of -32649, so an unmatched value returns 7 + 9 = 16. */
  default: r += 7;
  case -32649: r += 9; break;
  case -357: r += 10; break;
  case -32652: r += 11; break;
  case -358: r += 12; break;
  case -32647: r += 13; break;
  /* Six labels across all three runs: 14 + 15 + 16 + 17 + 18 + 19 = 99. */
  case -32648: r += 14;
  case -24602: r += 15;
  case -356: r += 16;
  case -24603: r += 17;
  case -32653: r += 18;
  case -32654: r += 19; break;
  case -32651: r += 20;
  }
  return r;
}

/* Two short runs without holes, 3264751921 to 3264751923 and 4149830338 to 4149830343, plus 0.
   Everything else returns 0. */
static int sw20(unsigned x)
{
  int r = 0;
  switch (x) {
  case 3264751922u: r += 1; break;
  /* Alternates between the runs and 0 until the first break: 2 + 3 + 4 + 5 + 6 = 20. */
  case 4149830339u: r += 2;
  case 0u: r += 3;
  case 3264751923u: r += 4;
  case 4149830340u: r += 5;
  case 3264751921u: r += 6; break;
  case 4149830341u: r += 7; break;
  case 4149830338u: r += 8; break;
  case 4149830343u: r += 9; break;
  case 4149830342u: r += 10;
  }
  return r;
}

/* Runs at 2354569605 and 2688499974 with holes at 2354569613, 2688499979 and 2688499984, plus the
   single value 1231851454 and both ends of the unsigned range. A hole returns 0. */
static int sw21(unsigned x)
{
  int r = 0;
  switch (x) {
  case 2688499980u: r += 1; break;
  case 2354569607u: r += 2; break;
  case 2688499986u: r += 3;
  case 2688499990u: r += 4;
  case 2688499983u: r += 5; break;
  case 2688499987u: r += 6;
  case 2688499977u: r += 7; break;
  case 2354569608u: r += 8;
  case 2354569609u: r += 9; break;
  case 2354569611u: r += 10; break;
  case 2688499982u: r += 11; break;
  case 2688499991u: r += 12; break;
  case 2688499988u: r += 13; break;
  case 2688499974u: r += 14; break;
  case 2354569614u: r += 15; break;
  case 2354569610u: r += 16; break;
  case 2354569606u: r += 17; break;
  case 2688499978u: r += 18;
  case 2688499975u: r += 19; break;
  /* Starts in the lower run, crosses the upper one and stops at the lone 1231851454: 20 + 21 + 22
     + 23 + 24 = 110. */
  case 2354569612u: r += 20;
  case 2354569605u: r += 21;
  case 2688499981u: r += 22;
  case 2688499985u: r += 23;
  case 1231851454u: r += 24; break;
  case 2688499976u: r += 25; break;
  case 0u: r += 26; break;
  /* Falls into the label for the highest unsigned value: 27 + 28 = 55. */
  case 2688499989u: r += 27;
  case 4294967295u: r += 28; break;
  }
  return r;
}

/* Labels run from 93 to 113 with holes at 95, 96, 97, 103 and 112. The outlier 202 relies on
   unsigned promotion, since the same byte taken as signed would be -54. */
static int sw22(unsigned char x)
{
  int r = 0;
  switch (x) {
  case 100: r += 1; break;
  case 94: r += 2; break;
  /* Returns 3 + 4 + 5 + 6 = 18 by passing through 107, 110, 99 and 113. */
  case 107: r += 3;
  case 110: r += 4;
  case 99: r += 5;
  case 113: r += 6; break;
  case 111: r += 7; break;
  case 108: r += 8; break;
  case 109: r += 9; break;
  case 104: r += 10;
  case 102: r += 11; break;
  case 98: r += 12; break;
  case 0: r += 13; break;
  case 106: r += 14; break;
  case 93: r += 15;
  case 105: r += 16; break;
  case 101: r += 17;
  case 202: r += 18; break;
  }
  return r;
}

/* The run from 2087236260 to 2087236278 has holes at 2087236271 and 2087236276, which must return
   the default's 27. */
static int sw23(unsigned long x)
{
  int r = 0;
  switch (x) {
  case 1u: r += 1; break;
  case 2305705364u: r += 2; break;
  case 2087236264u: r += 3;
  case 2087236269u: r += 4;
  case 2087236261u: r += 5; break;
  case 2087236274u: r += 6; break;
  case 2087236278u: r += 7; break;
  case 2087236262u: r += 8;
  case 2087236273u: r += 9; break;
  case 2087236265u: r += 10; break;
  case 2281312323u: r += 11; break;
  case 2087236266u: r += 12; break;
  case 2087236270u: r += 13; break;
  case 2087236277u: r += 14; break;
  case 2087236263u: r += 15; break;
  case 0u: r += 16; break;
  case 2087236275u: r += 17; break;
  case 2087236268u: r += 18; break;
  /* The lowest label of the run falls through the default: 19 + 7 + 20 = 46. An unmatched value
     starts at the default and returns 7 + 20 = 27. */
  case 2087236260u: r += 19;
  default: r += 7;
  case 2087236272u: r += 20; break;
  case 2087236267u: r += 21; break;
  }
  return r;
}

/* Each block below pairs one function with its own table. The element type repeats the parameter
   type of that function, so the stored value reaches the switch unchanged. */
int main(void)
{
  /* Shared by all blocks and read after each loop, so it has to be declared outside the for
     statements. */
  unsigned k;
  /* The remainder keeps h below 1000000007, but h * 31 can reach 31000000186 before it is taken.
     That needs more than 32 bits, so the printed hashes depend on the width of unsigned long. */
  unsigned long h;
  {
    /* The braces around each block give every table its own scope, which lets the name probes be
       reused with a different type and length. */
    static const long probes[] = {(-2147483647 - 1), -1288166147, -1288166146, -1288166145, -1288166144, -1288166143, -1288166142, -1288166141, -1288166140, -1288166139, -1288166138, -1288166137, -1288166136, -1288166135, -1288166134, -1288166133, -1288166132, -1288166131, -1288166130, -1288166129, -1288166128, -1288166127, -1288166126, -1044382467, -935053653, -2, -1, 0, 1, 123334994, 123334995, 123334996, 123334997, 123334998, 123334999, 123335000, 123335001, 123335002, 123335003, 123335004, 123335005, 123335006, 123335007, 123335008, 123335009, 123335010, 123335011, 123335012, 123335013, 123335014, 123335015, 123335016, 123335017, 123335018, 142782432, 476757005, 1638868784, 2147483646, 2147483647};
    /* h still holds the previous function's hash in later blocks, so each one must clear it for
       its line to depend on one function alone. */
    h = 0;
    /* The loop leaves k equal to the number of entries, and the print after it reads probes[k - 1]
       as the last one. A table therefore needs at least one entry, or k - 1 would wrap around. */
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw0(probes[k])) % 1000000007ul;
    /* Prints 0 for the unmatched minimum and 61 for 2147483647, next to the hash. */
    printf("sw0 %lu %d %d\n", h, sw0(probes[0]), sw0(probes[k - 1]));
  }
  {
    static const unsigned long probes[] = {0u, 1u, 2u, 1267756385u, 1320707097u, 1631333944u, 1631333945u, 1631333946u, 1631333947u, 1631333948u, 1631333949u, 1631333950u, 1631333951u, 1631333952u, 1631333953u, 1631333954u, 1631333955u, 1790026191u, 2493275703u, 4128055915u, 4294967295u};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw1(probes[k])) % 1000000007ul;
    printf("sw1 %lu %d %d\n", h, sw1(probes[0]), sw1(probes[k - 1]));
  }
  {
    static const unsigned char probes[] = {0, 1, 2, 5, 6, 7, 49, 68, 69, 70, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 192, 254, 255};
    /* The hash depends on order because it is multiplied by 31 before each sum is added. Here the
       first three values return 0, 9 and 0, so h goes 0, 9, 279. */
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw2(probes[k])) % 1000000007ul;
    /* The end values give 0 for 0 and 49 for 255. */
    printf("sw2 %lu %d %d\n", h, sw2(probes[0]), sw2(probes[k - 1]));
  }
  {
    static const unsigned long probes[] = {0u, 1093493872u, 1093493873u, 1093493874u, 1093493875u, 1093493876u, 1093493877u, 1093493878u, 1128818143u, 1362904474u, 1362904475u, 1362904476u, 1362904477u, 1362904478u, 1362904479u, 1362904480u, 1362904481u, 1362904482u, 1362904483u, 1362904484u, 1362904485u, 1362904486u, 1362904487u, 1362904488u, 1362904489u, 1362904490u, 1362904491u, 1362904492u, 1362904493u, 1362904494u, 1362904495u, 1362904496u, 1362904497u, 1362904498u, 1362904499u, 1362904500u, 1362904501u, 1362904502u, 1362904503u, 1588130690u, 1871950365u, 3058339793u, 3405632058u, 3405632059u, 3405632060u, 3405632062u, 3405632063u, 3405632064u, 3405632065u, 3405632066u, 3405632067u, 3405632068u, 3405632069u, 3405632070u, 3405632072u, 3405632073u, 3405632074u, 3405632075u, 3405632076u, 3405632077u, 3405632078u, 3405632079u, 3762737733u, 4294967295u};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw3(probes[k])) % 1000000007ul;
    /* Neither 0 nor 4294967295 has a label, so both printed sums are the default's 50. */
    printf("sw3 %lu %d %d\n", h, sw3(probes[0]), sw3(probes[k - 1]));
  }
  {
    static const unsigned char probes[] = {0, 1, 2, 69, 90, 93, 119, 120, 121, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 146, 255};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw4(probes[k])) % 1000000007ul;
    /* Prints 4 for the label 0 and 9 for 255, which takes the default. */
    printf("sw4 %lu %d %d\n", h, sw4(probes[0]), sw4(probes[k - 1]));
  }
  {
    static const long probes[] = {(-2147483647 - 1), -817057398, -817057397, -817057396, -817057395, -817057394, -817057393, -817057392, -817057391, -817057390, -817057389, -817057388, -817057387, -817057386, -817057385, -817057384, -817057383, -817057382, -817057381, -817057380, -817057379, -817057378, -817057377, -817057376, -817057375, -817057374, -817057373, -817057372, -817057371, -817057370, 0, 450373903, 488135266, 488135267, 488135268, 937837886, 1506763881, 1777827689, 1977968995, 2147483647};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw5(probes[k])) % 1000000007ul;
    printf("sw5 %lu %d %d\n", h, sw5(probes[0]), sw5(probes[k - 1]));
  }
  {
    static const unsigned probes[] = {0u, 242677236u, 346693762u, 579335020u, 579335021u, 579335022u, 579335023u, 579335024u, 579335025u, 579335026u, 579335027u, 579335028u, 579335029u, 579335030u, 579335031u, 579335032u, 579335033u, 579335034u, 579335035u, 579335036u, 579335037u, 579335038u, 579335039u, 579335040u, 579335041u, 579335042u, 758680011u, 758680012u, 758680013u, 758680014u, 758680015u, 758680016u, 758680017u, 758680018u, 758680019u, 758680020u, 758680021u, 758680022u, 758680023u, 758680024u, 758680025u, 758680026u, 758680027u, 758680028u, 758680029u, 758680030u, 758680031u, 758680032u, 758680033u, 758680034u, 758680035u, 758680036u, 758680037u, 1124504543u, 1631044585u, 2336935114u, 2336935115u, 2336935116u, 2336935117u, 2336935118u, 2336935119u, 2336935120u, 2336935121u, 2336935122u, 2336935123u, 2336935124u, 2336935125u, 2336935126u, 2336935127u, 2336935128u, 2336935129u, 2336935130u, 2336935131u, 2336935132u, 2336935133u, 2708074566u, 4294967295u};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw6(probes[k])) % 1000000007ul;
    printf("sw6 %lu %d %d\n", h, sw6(probes[0]), sw6(probes[k - 1]));
  }
  {
    static const unsigned probes[] = {0u, 29719673u, 29719674u, 29719675u, 29719676u, 29719677u, 29719678u, 29719679u, 29719680u, 123186935u, 387323731u, 1952654759u, 1952654760u, 1952654761u, 1952654762u, 1952654763u, 1952654764u, 1952654765u, 1952654766u, 1952654767u, 1952654768u, 1952654769u, 1952654770u, 1952654771u, 1952654772u, 1952654773u, 1952654774u, 1952654775u, 1952654776u, 1952654777u, 1952654778u, 1952654779u, 1952654780u, 2675659043u, 2675659044u, 2675659045u, 2675659046u, 2675659048u, 2675659049u, 2675659050u, 3967068261u, 4013682751u, 4088899168u, 4294967295u};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw7(probes[k])) % 1000000007ul;
    printf("sw7 %lu %d %d\n", h, sw7(probes[0]), sw7(probes[k - 1]));
  }
  {
    static const signed char probes[] = {-128, -117, -97, -49, -42, -37, -34, -33, -32, -31, -30, -29, -28, -27, -26, -25, -24, -23, -22, -21, -20, 0, 127};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw8(probes[k])) % 1000000007ul;
    printf("sw8 %lu %d %d\n", h, sw8(probes[0]), sw8(probes[k - 1]));
  }
  {
    static const signed char probes[] = {-128, -93, -64, -41, -39, -38, -37, -36, -35, -34, -33, -32, -31, -30, -29, -28, -27, -26, -25, -24, -23, -22, -21, -8, 0, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 86, 127};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw9(probes[k])) % 1000000007ul;
    printf("sw9 %lu %d %d\n", h, sw9(probes[0]), sw9(probes[k - 1]));
  }
  {
    /* Covers the whole int range, from the minimum, which returns 0, to the maximum, which has a
       label and returns 7. */
    static const int probes[] = {(-2147483647 - 1), -1787414827, -936123893, -936123892, -936123891, -936123890, -936123889, -936123888, -936123887, -936123886, -936123885, -936123884, -936123883, -936123882, -936123881, -936123880, -936123879, -936123878, -549666119, -283984879, -77956943, -1, 0, 1, 50721720, 2147483646, 2147483647};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw10(probes[k])) % 1000000007ul;
    printf("sw10 %lu %d %d\n", h, sw10(probes[0]), sw10(probes[k - 1]));
  }
  {
    static const unsigned probes[] = {0u, 1u, 918238913u, 1480698074u, 1480698075u, 1480698076u, 1480698077u, 1480698078u, 1480698079u, 1480698080u, 1480698081u, 1480698082u, 1480698083u, 1480698084u, 1480698085u, 1480698086u, 1480698087u, 1630265057u, 1638739160u, 1638739161u, 1638739162u, 2211200275u, 2293969709u, 3766639884u, 4294967294u, 4294967295u};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw11(probes[k])) % 1000000007ul;
    /* Both ends are labels here: 0 gives 6 and 4294967295 gives 9. */
    printf("sw11 %lu %d %d\n", h, sw11(probes[0]), sw11(probes[k - 1]));
  }
  {
    static const signed char probes[] = {-128, -127, -74, -73, -72, -71, -70, -69, -68, -67, -49, -48, -47, -46, -45, -44, -43, -42, -41, -40, -39, -38, -37, -36, -35, -34, -1, 0, 1, 41, 114, 115, 127};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw12(probes[k])) % 1000000007ul;
    /* Prints 37 for -128, which falls through the default, and 28 for 127, which enters at it. */
    printf("sw12 %lu %d %d\n", h, sw12(probes[0]), sw12(probes[k - 1]));
  }
  {
    static const unsigned long probes[] = {0u, 1u, 2u, 61576848u, 61576849u, 61576850u, 110755011u, 493387658u, 1261928073u, 1455376867u, 2578314088u, 2578314089u, 2578314090u, 2578314091u, 2578314092u, 2578314093u, 2578314094u, 2578314095u, 2578314096u, 2578314097u, 2578314098u, 2578314099u, 2578314100u, 2578314101u, 2578314102u, 2578314103u, 2578314104u, 2578314105u, 2578314106u, 2578314107u, 2578314109u, 2578314110u, 2578314111u, 2578314112u, 2578314113u, 2578314114u, 2578314115u, 2578314116u, 2578314117u, 2578314118u, 2578314119u, 2685736199u, 2703153329u, 2703153330u, 2703153331u, 3361091508u, 3361091509u, 3361091510u, 3361091511u, 3361091512u, 3361091513u, 3361091514u, 3361091515u, 3361091516u, 3361091517u, 3361091518u, 3361091519u, 3361091520u, 3361091521u, 3361091522u, 3361091523u, 3361091524u, 3361091525u, 3361091526u, 3361091527u, 3361091528u, 3361091529u, 3361091530u, 3361091531u, 3361091532u, 3361091533u, 3361091534u, 3361091535u, 3361091536u, 3361091537u, 3514405952u, 3514405953u, 3514405954u, 3514405955u, 3514405956u, 3514405957u, 3514405958u, 3514405959u, 3514405960u, 3514405961u, 3514405962u, 3514405963u, 3514405964u, 3514405965u, 3514405966u, 4294967294u, 4294967295u};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw13(probes[k])) % 1000000007ul;
    /* Prints 38 for 0 and 31 for 4294967295. */
    printf("sw13 %lu %d %d\n", h, sw13(probes[0]), sw13(probes[k - 1]));
  }
  {
    static const unsigned probes[] = {0u, 1u, 479724924u, 1648480597u, 1648480598u, 1648480599u, 1648480600u, 1648480601u, 1648480602u, 1648480603u, 1648480604u, 1648480605u, 1648480606u, 1648480607u, 1919086417u, 1960488186u, 2347188205u, 4027171698u, 4027171699u, 4027171700u, 4027171701u, 4027171702u, 4027171703u, 4027171704u, 4027171705u, 4027171706u, 4027171707u, 4027171708u, 4027171709u, 4027171710u, 4027171711u, 4027171712u, 4027171713u, 4285693989u, 4294967295u};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw14(probes[k])) % 1000000007ul;
    /* Prints 18 + 19 = 37 for 0 and the default's 7 + 5 = 12 for 4294967295. */
    printf("sw14 %lu %d %d\n", h, sw14(probes[0]), sw14(probes[k - 1]));
  }
  {
    static const long probes[] = {(-2147483647 - 1), -2147483647, -1902403902, -1902403901, -1902403900, -1736517205, -1679239599, -747106891, -747106890, -747106889, -747106888, -643677171, -2, -1, 0, 1, 473101141, 1310108699, 1310108700, 1310108701, 1310108703, 1310108704, 1310108705, 1310108706, 1310108707, 1454180683, 2147483646, 2147483647};
    /* The first two values return 4 and 28, so h becomes 4 and then 4 * 31 + 28 = 152. */
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw15(probes[k])) % 1000000007ul;
    printf("sw15 %lu %d %d\n", h, sw15(probes[0]), sw15(probes[k - 1]));
  }
  {
    static const long probes[] = {(-2147483647 - 1), -2147483647, -2039441319, -1673611793, -1673611792, -1673611791, -790454002, -1, 0, 1, 20424423, 20424424, 20424425, 20424426, 20424427, 20424428, 20424429, 20424430, 20424431, 20424432, 20424433, 20424434, 20424435, 20424436, 20424437, 20424438, 20424439, 20424440, 20424441, 20424442, 20424443, 20424444, 20424445, 20424446, 20424447, 20424448, 20424449, 943489521, 1407638766, 1930590208, 2147483646, 2147483647};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw16(probes[k])) % 1000000007ul;
    /* Prints 33 for the 32-bit minimum and 8 for the maximum. */
    printf("sw16 %lu %d %d\n", h, sw16(probes[0]), sw16(probes[k - 1]));
  }
  {
    static const signed char probes[] = {-128, -32, -24, -23, -22, -21, -20, -19, -18, -17, -16, -15, -14, -13, -12, -11, -10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0, 8, 9, 10, 49, 73, 74, 75, 120, 126, 127};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw17(probes[k])) % 1000000007ul;
    /* Prints 0 for -128 and 16 + 17 = 33 for 127. */
    printf("sw17 %lu %d %d\n", h, sw17(probes[0]), sw17(probes[k - 1]));
  }
  {
    static const short probes[] = {-32768, -21210, -21209, -21208, -21207, -21206, -21205, -21204, -21203, -21202, -21201, -21200, -21199, -21198, -21197, -21196, -21195, -21194, -21193, -21192, -21191, -21190, -21189, -21188, -21187, -21186, -499, -2, -1, 0, 1, 9139, 12712, 16633, 16634, 16635, 16636, 16637, 16638, 16639, 16640, 16641, 16642, 16643, 16644, 16645, 21225, 25300, 25488, 25489, 25490, 25491, 32767};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw18(probes[k])) % 1000000007ul;
    printf("sw18 %lu %d %d\n", h, sw18(probes[0]), sw18(probes[k - 1]));
  }
  {
    static const short probes[] = {-32768, -32658, -32657, -32656, -32655, -32654, -32653, -32652, -32651, -32650, -32649, -32648, -32647, -32646, -32645, -32644, -32643, -25963, -24606, -24605, -24604, -24603, -24602, -24601, -359, -358, -357, -356, -355, -2, -1, 0, 2266, 6912, 10065, 30625, 32767};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw19(probes[k])) % 1000000007ul;
    printf("sw19 %lu %d %d\n", h, sw19(probes[0]), sw19(probes[k - 1]));
  }
  {
    static const unsigned probes[] = {0u, 1u, 272664075u, 376074880u, 1206262422u, 3264751920u, 3264751921u, 3264751922u, 3264751923u, 3264751924u, 3325920388u, 3809918614u, 4149830337u, 4149830338u, 4149830339u, 4149830340u, 4149830341u, 4149830342u, 4149830343u, 4149830344u, 4294967295u};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw20(probes[k])) % 1000000007ul;
    /* Prints 3 + 4 + 5 + 6 = 18 for 0, and 0 for the unmatched 4294967295. */
    printf("sw20 %lu %d %d\n", h, sw20(probes[0]), sw20(probes[k - 1]));
  }
  {
    static const unsigned probes[] = {0u, 1u, 25042925u, 748235937u, 991130433u, 1231851453u, 1231851454u, 1231851455u, 2354569604u, 2354569605u, 2354569606u, 2354569607u, 2354569608u, 2354569609u, 2354569610u, 2354569611u, 2354569612u, 2354569613u, 2354569614u, 2354569615u, 2400278014u, 2688499973u, 2688499974u, 2688499975u, 2688499976u, 2688499977u, 2688499978u, 2688499979u, 2688499980u, 2688499981u, 2688499982u, 2688499983u, 2688499984u, 2688499985u, 2688499986u, 2688499987u, 2688499988u, 2688499989u, 2688499990u, 2688499991u, 2688499992u, 2943254799u, 4294967294u, 4294967295u};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw21(probes[k])) % 1000000007ul;
    /* Prints 26 for 0 and 28 for 4294967295. */
    printf("sw21 %lu %d %d\n", h, sw21(probes[0]), sw21(probes[k - 1]));
  }
  {
    static const unsigned char probes[] = {0, 1, 35, 81, 92, 93, 94, 95, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 166, 195, 201, 202, 203, 213, 255};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw22(probes[k])) % 1000000007ul;
    printf("sw22 %lu %d %d\n", h, sw22(probes[0]), sw22(probes[k - 1]));
  }
  {
    static const unsigned long probes[] = {0u, 1u, 2u, 651633887u, 1143037522u, 2087236259u, 2087236260u, 2087236261u, 2087236262u, 2087236263u, 2087236264u, 2087236265u, 2087236266u, 2087236267u, 2087236268u, 2087236269u, 2087236270u, 2087236271u, 2087236272u, 2087236273u, 2087236274u, 2087236275u, 2087236276u, 2087236277u, 2087236278u, 2087236279u, 2281312322u, 2281312323u, 2281312324u, 2305705363u, 2305705364u, 2305705365u, 3878262266u, 3968334761u, 4240188967u, 4294967295u};
    h = 0;
    for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
      h = (h * 31 + (unsigned long)sw23(probes[k])) % 1000000007ul;
    /* Prints 16 for the label 0 and 27 for 4294967295, which takes the default. */
    printf("sw23 %lu %d %d\n", h, sw23(probes[0]), sw23(probes[k - 1]));
  }
  return 0;
}
