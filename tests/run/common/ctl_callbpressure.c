/* A call of a function returning a union in an expression deep enough
   that the registers run short: on sparc the call's result register was
   left to the allocator, which could pick one of o1-o5 that the call
   itself destroys, and the compiler stopped on an assertion. */
/* printf declared here: no header, so every target's C library serves */
int printf(const char *, ...);

typedef signed char int8_t;
typedef short int16_t;
typedef int int32_t;
typedef unsigned char uint8_t;
typedef unsigned short uint16_t;
typedef unsigned int uint32_t;

#define INT8_MIN (-128)
#define INT8_MAX 127
#define INT16_MIN (-32767-1)
#define INT16_MAX 32767
#define INT32_MIN (-2147483647-1)
#define INT32_MAX 2147483647
#define UINT8_MAX 255
#define UINT16_MAX 65535
#define UINT32_MAX 4294967295U

static int8_t safe_add_func_int8_t_s_s(int8_t si1, int8_t si2)
{
    /* Both operands promote to int, so the limit checks cannot overflow themselves. When the true
       sum would leave -128..127 the first operand comes back unchanged: for 100 + 100, 100 > 127 -
       100, so the result is 100. */
    return (int8_t)(((si1 > 0 && si2 > 0 && si1 > INT8_MAX - si2) || (si1 < 0 && si2 < 0 && si1 < INT8_MIN - si2)) ? si1 : si1 + si2);
}

static int8_t safe_mul_func_int8_t_s_s(int8_t si1, int8_t si2)
{
    /* One test for each combination of signs. The sign tests to the left of each division also
       prove its divisor nonzero, so their order matters. 16 * 8 finds 16 > 127 / 8 = 15 and gives
       16 back instead of 128. */
    return (int8_t)(((si1 > 0 && si2 > 0 && si1 > INT8_MAX / si2) || (si1 > 0 && si2 <= 0 && si2 < INT8_MIN / si1) || (si1 <= 0 && si2 > 0 && si1 < INT8_MIN / si2) || (si1 < 0 && si2 < 0 && si2 < INT8_MAX / si1)) ? si1 : si1 * si2);
}

static int8_t safe_lshift_func_int8_t_s_u(int8_t left, unsigned int right)
{
    /* A negative left, a count of 32 or more, or lost high bits give left back. 3 << 5 passes, as
       127 >> 5 is 3, and yields 96; 4 << 5 fails and yields 4. */
    return (int8_t)((left < 0 || right >= 32 || left > (INT8_MAX >> right)) ? left : left << right);
}

static int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* The limit is moved by si2 before comparing: -32768 - 1 finds -32768 < -32768 + 1 and returns
       -32768. */
    return (int16_t)(((si2 < 0 && si1 > INT16_MAX + si2) || (si2 > 0 && si1 < INT16_MIN + si2)) ? si1 : si1 - si2);
}

static int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Here the operands are already as wide as int, so the test must come before the sum: a signed
       overflow would be undefined, and the conditional evaluates si1 + si2 only once it is known
       to fit. */
    return (int32_t)(((si1 > 0 && si2 > 0 && si1 > INT32_MAX - si2) || (si1 < 0 && si2 < 0 && si1 < INT32_MIN - si2)) ? si1 : si1 + si2);
}

static uint8_t safe_add_func_uint8_t_u_u(uint8_t ui1, uint8_t ui2)
{
    /* Unsigned sums need no check; the cast reduces them modulo 256, so 250 + 10 gives 4. */
    return (uint8_t)((unsigned int)ui1 + (unsigned int)ui2);
}

static uint8_t safe_rshift_func_uint8_t_u_u(uint8_t left, unsigned int right)
{
    /* left is promoted to int, so counts 8 to 31 are valid and give 0, while 32 and up return left
       unchanged. */
    return (uint8_t)((right >= 32) ? left : left >> right);
}

static uint16_t safe_unary_minus_func_uint16_t_u(uint16_t ui)
{
    /* Negation modulo 65536: 1 becomes 65535 and 0 stays 0. */
    return (uint16_t)(0U - (unsigned int)ui);
}

static uint16_t safe_mul_func_uint16_t_u_u(uint16_t ui1, uint16_t ui2)
{
    /* The casts keep the product unsigned. Two uint16_t operands would otherwise promote to int,
       and 65535 * 65535 does not fit there; as unsigned it is 4294836225, which the outer cast
       reduces to 1. */
    return (uint16_t)((unsigned int)ui1 * (unsigned int)ui2);
}

static uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    /* The signed count needs the extra test below zero, since a negative shift count is undefined. */
    return (uint16_t)((right < 0 || right >= 32) ? left : left >> right);
}

static uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    /* A negative argument arrives here as a huge unsigned count, so the one upper test catches it
       as well. */
    return (uint16_t)((right >= 32) ? left : left >> right);
}

 union U0 {
          volatile uint16_t  f2;
       };
        union U1 {
          /* Five signed bits hold -16 to 15; a wider value stored here loses its upper bits. */
          signed f0 : 5;
       };
        static uint16_t g_5 = 0x76C5;
        /* Objects with static storage and no initializer start as zero, so this array and the
           likes of g_50 and g_437 need no setup. */
        static int8_t g_6[1][7] ;
        static int32_t g_39 = 9;
        static union U1 g_45 ;
        static int32_t g_50[4] ;
        static uint8_t g_52 = 0U;
        static uint32_t g_110 = 0x66BA4606;
        static uint8_t g_123 = 0xFB;
        static int32_t g_172 = 0;
        static uint32_t g_205 = 1U;
        static volatile int32_t g_210 = 9;
        static uint8_t g_257[2][10] ;
        static uint32_t g_303 = 4294967292U;
        static int8_t g_304 = 0x13;
        static volatile union U0 g_399 ;
        static int8_t g_406[8][10][3] ;
        static volatile int8_t g_428 = 1;
        static int8_t g_437[6] ;
        static int16_t g_438 = 1;
        static uint32_t g_439 = 8U;
        static int16_t g_664 = 0;
        static volatile uint8_t g_684 = 0xA2;
        static volatile uint32_t g_714[3][2][5] ;
        static uint8_t g_785 = 0xB0;
        /* Only row 0 is listed; rows 1 to 8 are zero, g_961[8][2] among them. */
        static int32_t g_961[9][9] = {
      {
     0,0xC6D7D624,0xE71FC076,2,5,(-1),5,2,0xE71FC076}
      };
        static volatile union U0 g_978 = {
      1};
         static uint16_t  func_7(int32_t  p_8);
        static union U1  func_11(int32_t  p_12, uint16_t  p_13, int16_t  p_14);
         static uint32_t  func_1(void) {
            int32_t l_9 = 0xF29ACD40;
           int32_t l_558 = 0;
           int32_t l_646 = 0;
           int8_t l_652 = 0;
           int32_t l_653 = 0;
           union U1 l_685 = {
     -1};
           uint32_t l_741 = 0x6182E7B2;
           /* The three values fill l_1032[0][0]; the remaining elements are set to zero. */
           uint32_t l_1032[5][6][3] = {
     {
    {
   0x3C9797C9,0x5EBE42AB,0x3C9797C9}
    }
     };
       /* The if (0) governs the whole for statement, its initial g_110 = 0 included. The body has
          to be compiled but does not run, so func_1 leaves g_39 and g_110 as they were for main to
          print. */
       lbl_1112:     if (0)     
           for (g_110 = 0;
       0;
       g_110 = safe_add_func_int32_t_s_s(g_110, 1))     {
               uint16_t l_735 = 65528U;
              int32_t l_740 = 0;
              union U1 l_851 ;
              int32_t l_933 = 0;
              int32_t l_934[6][6][2] ;
              for (g_123 = 0;
      0;
      g_123 = safe_add_func_uint8_t_u_u(g_123, 3))         {
                  uint16_t l_726 = 0xF5FF;
                 const int32_t l_742 = 0x5477E608;
                 uint32_t l_743 = 0xA0EF00B0;
                 int32_t l_769 = 1;
                 union U1 l_773[7][6] ;
                 int8_t l_786[3][3][10] ;
                 uint16_t l_963[3][6] ;
                 /* Compares a truth value with l_743, not three values at once: 0 == 0x5477E608 is
                    0, and 0 == 0xA0EF00B0 is 0 again. */
                 if (((0 == l_742) == l_743))             {
                     union U1 l_772 ;
                    int16_t l_803 = 0;
                    uint8_t l_916 = 3U;
                    int32_t l_917 = 1;
                    if (0)                 {
                        uint32_t l_935 = 0xDA93ED52;
                       int32_t l_941 = 0xB4BF8CC1;
                       int32_t l_954 = 0x50BDD9D4;
                       uint32_t l_962 = 4294967295U;
                       /* The loop body is the single assignment below. Its func_11 call is nested
                          under many pending operands; the comma after the call drops the returned
                          union and puts l_934[1][4][0] in its place. The last comma makes 1 the
                          value given to l_941, whatever g_39 became. */
                       for (l_916 = 0;
   l_916 < 3;
   l_916 += 1)                     
                       l_941 = ((g_39 &= ((((l_935 = 1U) >= (safe_sub_func_int16_t_s_s(l_917, ((safe_rshift_func_uint8_t_u_u((safe_unary_minus_func_uint16_t_u(0)), ((l_740 = ((((g_257[1][8]++) <= (g_52 = (!(safe_lshift_func_int8_t_s_u((safe_mul_func_uint16_t_u_u((((safe_rshift_func_uint16_t_u_s((l_954 = (safe_rshift_func_uint16_t_u_u(l_803, 2))), (g_664 ^= ((safe_add_func_int8_t_s_s(((func_11(g_50[2], (((safe_mul_func_int8_t_s_s((((safe_add_func_int32_t_s_s(g_437[0], (((((g_961[8][2] ^ 1) | l_962) != l_786[0][0][0]) == g_437[3]) < l_851.f0))) <= 65532U) & g_303), 0U)) != g_110) || g_5), g_785) , l_934[1][4][0]) != 251U), l_962)) && g_205)))) <= 1U) < l_743), l_963[2][2])), g_406[6][0][0]))))) >= g_303) || 0xE8AEBE14)) < l_917))) ^ l_941)))) || g_257[1][8]) ^ 255U)) , 1);
                       for (l_743 = 0;
   (l_743 <= 2);
   l_743 += 1)                     ;
                   }
                }
             }
          }
       }
        
        

static union U1 func_11(int32_t p_12, uint16_t p_13, int16_t p_14)
{
  union U1 u;
  /* The sum is formed in int and then cut to the field's five bits. For main's call it is 9 +
     30405 + 1 = 30415, whose low five bits are 15, so f0 reads back as 15. */
  u.f0 = p_12 + p_13 + p_14;
  return u;
}

int main(void)
{
  /* Arguments come from file-scope variables, of which g_39 and g_110 are printed below; the line
     expected is 15 9 1723483654. */
  union U1 u = func_11(g_39, g_5, g_438);
  func_1();
  printf("%d %d %u\n", u.f0, g_39, g_110);
  return 0;
}
