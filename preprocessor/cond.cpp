// Conditional inclusion and the #if evaluator.
#include <cstring>

#include "pp.h"

// Keeps the nesting of conditional groups and works out #if expressions. condlevel counts the open
// conditionals and skiplevel tells which of them, if any, has its current group passed over;
// controlline sends directives to condskipped while skiplevel is set and otherwise to the cond
// function for the keyword. These ask evalif for a truth value. evalif settles #ifdef and #ifndef
// by a name lookup; for the rest it expands the row's macros and hands it to cd_evaluate, an
// operator-precedence evaluator. Its operator and value stacks are static and set up anew for each
// expression, so evaluations must not nest.
enum { CD_STACK = 32 };
// CD_UNDEF marks a value without a defined result, such as a quotient by zero. It spreads through
// operators and is reported only if it reaches the final value.
enum { CD_SIGNED, CD_UNSIGNED, CD_UNDEF };
enum { CL_GROUP, CL_REL, CL_ARITH, CL_LOGIC, CL_COND, CL_SHIFT, CL_UNARY };

int condlevel;
// Zero while lines are in effect, else the level of the conditional whose group is skipped.
// Conditionals nested inside that group push condlevel above it, which is how condskipped tells
// their #elif and #else from the ones that can end the skipping.
int skiplevel;
// For each level: 0 while no group was taken, 1 once one was, 2 after #else. Levels start at 1,
// hence the extra element.
static int condstates[CD_MAXLEVEL + 1];

// True when the line is exactly #, keyword and the newline.
static bool cd_bare(PpTokenRow *row) {
  return row->end - row->first == 3 && row->end[-1].kind == TK_NEWLINE;
}

// Counts the conditional globally and in the current source. The count per source lets condelse
// and condendif refuse to match an #if that an including file opened.
static void cd_push() {
  if (++condlevel > CD_MAXLEVEL)
    ppdiag(PP_FATAL, "#if too deeply nested");
  cursource->opencond++;
}

bool condopen(PpTokenRow *row, int code) {
  cd_push();
  // The state is cleared first because an earlier conditional at the same level leaves its own
  // value behind.
  condstates[condlevel] = 0;
  if (evalif(row, code))
    condstates[condlevel] = 1;
  else
    skiplevel = condlevel;
  return false;
}

// The return value of the cond operations: true when the line is to be
// written unchanged.
bool condelif(PpTokenRow *row) {
  if (condlevel == 0) {
    ppdiag(PP_ERROR, "#elif with no #if");
    return true;
  }
  if (condstates[condlevel] == 2)
    ppdiag(PP_ERROR, "#elif after #else");
  // Once a group was taken the conditions after it are not evaluated,
  // as they are not in a group that is skipped.
  if (condstates[condlevel] == 0 && evalif(row, KW_ELIF)) {
    condstates[condlevel] = 1;
    skiplevel = 0;
  } else {
    skiplevel = condlevel;
  }
  return false;
}

bool condelse(PpTokenRow *row) {
  if (condlevel == 0 || cursource->opencond == 0) {
    ppdiag(PP_ERROR, "#else with no #if");
    return true;
  }
  if (condstates[condlevel] == 2)
    ppdiag(PP_ERROR, "#else after #else");
  if (!cd_bare(row))
    ppdiag(PP_ERROR, "Syntax error in #else");
  // The group is taken only if none before it was; this must be read before the next line
  // overwrites the state with 2. A second #else finds 2 and is skipped.
  skiplevel = condstates[condlevel] == 0 ? 0 : condlevel;
  condstates[condlevel] = 2;
  return false;
}

bool condendif(PpTokenRow *row) {
  if (condlevel == 0 || cursource->opencond == 0) {
    ppdiag(PP_ERROR, "#endif with no #if");
    return true;
  }
  // A malformed #endif still closes its conditional. skiplevel needs no change, as controlline
  // comes here only while it is 0.
  condlevel--;
  cursource->opencond--;
  if (!cd_bare(row))
    ppdiag(PP_WARNING, "Syntax error in #endif");
  return false;
}

// Conditionals inside a skipped group are only counted: their conditions are not evaluated and
// condstates is not set for them, so their #elif and #else must be ignored too.
bool condskipped(PpTokenRow *row, int code) {
  switch (code) {
  case KW_IF:
  case KW_IFDEF:
  case KW_IFNDEF:
    cd_push();
    break;
  case KW_ELIF:
    if (skiplevel >= condlevel)
      return condelif(row);
    break;
  case KW_ELSE:
    if (skiplevel >= condlevel)
      return condelse(row);
    break;
  case KW_ENDIF:
    condlevel--;
    // With skiplevel 2 and condlevel 3, the first #endif gives level 2 and skipping goes on; the
    // next gives 1, below skiplevel, and ends it.
    if (skiplevel > condlevel)
      skiplevel = 0;
    cursource->opencond--;
    break;
  default:
    break;
  }
  return false;
}

// ---- the evaluator

// A value is held sign-extended from the evaluator's width: 32 bits, or
// 64 (option -L) for targets whose long has 64 bits, so that #if
// computes in the target's long and unsigned long as C requires.
struct CdValue {
  int64_t v;
  int type;
};

int cd_width = 32;

// The low cd_width bits of v, sign-extended.
static int64_t cd_wrap(uint64_t v) {
  // At 32 bits 0xFFFFFFFF becomes -1, and cd_bits turns it back into 0xFFFFFFFF.
  return cd_width == 64 ? (int64_t)v : (int64_t)(int32_t)(uint32_t)v;
}

// The value's bits as an unsigned number of the evaluator's width.
static uint64_t cd_bits(int64_t v) {
  return cd_width == 64 ? (uint64_t)v : (uint64_t)(uint32_t)v;
}

struct CdOp {
  // A higher pri binds tighter. cls selects the branch taken in cd_apply and cd_binary.
  int pri, arity, cls;
};

static CdOp cd_optab(int kind) {
  switch (kind) {
  case TK_END: return {0, 0, CL_GROUP};
  // Parentheses rank below the operators, so that reducing with priority 3 stops at the open one;
  // TK_END ranks lowest and stops the rest.
  case TK_LPAREN: case TK_RPAREN: return {3, 0, CL_GROUP};
  case TK_COMMA: return {4, 2, CL_GROUP};
  case TK_QUEST: case TK_COLON: return {5, 2, CL_COND};
  case TK_OROR: return {6, 2, CL_LOGIC};
  case TK_ANDAND: return {7, 2, CL_LOGIC};
  case TK_OR: return {8, 2, CL_ARITH};
  case TK_XOR: return {9, 2, CL_ARITH};
  case TK_AND: return {10, 2, CL_ARITH};
  case TK_EQ: case TK_NE: return {11, 2, CL_REL};
  case TK_LT: case TK_GT: case TK_LE: case TK_GE: return {12, 2, CL_REL};
  case TK_SHL: case TK_SHR: return {13, 2, CL_SHIFT};
  case TK_PLUS: case TK_MINUS: return {14, 2, CL_ARITH};
  case TK_STAR: case TK_SLASH: case TK_PERCENT: return {15, 2, CL_ARITH};
  case TK_TILDE: case TK_NOT: case TK_DEFINED: case TK_NEGATE:
    return {16, 1, CL_UNARY};
  default: return {-1, 0, CL_GROUP};
  }
}

// During an evaluation cd_ops[0] holds TK_END, so cd_reduceops can look at the top without testing
// for an empty stack.
static int cd_ops[CD_STACK], cd_nops;
static CdValue cd_vals[CD_STACK];
static int cd_nvals;

// Accepts hexadecimal digits whatever the base; callers compare the result with their own base. -1
// ends a digit loop.
static int cd_digit(int c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

static CdValue cd_number(PpToken *t) {
  const unsigned char *p = t->text, *e = t->text + t->len;
  uint64_t base = 10, v = 0;
  int type = CD_SIGNED;
  if (e - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  } else if (p < e && p[0] == '0') {
    base = 8;
  }
  // A constant that long cannot hold is unsigned long, the decimal ones
  // included: C89 gives them the first of int, long and unsigned long
  // that holds them.
  uint64_t longmax = cd_bits(-1) >> 1;
  bool big = false;
  int d;
  for (; p < e && (d = cd_digit(*p)) >= 0; p++) {
    // A digit too large for the base is reported but still counted: 08 gives 8.
    if ((uint64_t)d >= base)
      ppdiag(PP_WARNING, "Bad digit in number %t", t);
    uint64_t next;
    // The flag stays set because the value is cut to the width after each digit and may look small
    // again. At 32 bits 0x80000000 exceeds longmax, 0x7FFFFFFF, and so becomes unsigned.
    if (__builtin_mul_overflow(v, base, &next) ||
        __builtin_add_overflow(next, (uint64_t)d, &next) || next > longmax)
      big = true;
    v = cd_bits((int64_t)next);
  }
  if (big)
    type = CD_UNSIGNED;
  for (; p < e; p++) {
    if (*p == 'l' || *p == 'L')
      continue;
    if (*p == 'u' || *p == 'U') {
      type = CD_UNSIGNED;
      continue;
    }
    // The value read before the bad suffix is still returned.
    ppdiag(PP_ERROR, "Bad number %t in #if/#elsif", t);
    break;
  }
  return {cd_wrap(v), type};
}

static CdValue cd_char(PpToken *t) {
  const unsigned char *p = t->text, *e = t->text + t->len;
  uint32_t n = 0;
  // Reading past the token's end gives 0, which is neither digit nor quote, so a cut-off constant
  // ends the loops below.
  auto at = [&](const unsigned char *q) { return q < e ? *q : 0; };
  if (at(p) == 'L') {
    p++;
    ppdiag(PP_WARNING, "Wide char constant value undefined");
  }
  p++;
  if (at(p) == '\\') {
    p++;
    int d = cd_digit(at(p));
    if (d >= 0 && d <= 7) {
      // Takes at most three octal digits: \101 gives 1 * 64 + 0 * 8 + 1 = 65.
      for (int k = 0; k < 3 && (d = cd_digit(at(p))) >= 0 && d <= 7; k++, p++)
        n = n * 8 + (uint32_t)d;
    } else if (at(p) == 'x') {
      p++;
      for (; (d = cd_digit(at(p))) >= 0; p++)
        n = n * 16 + (uint32_t)d;
    } else {
      // Pairs of the letter after the backslash and the character it stands for, hence the step of
      // 2.
      static const char esc[] = "b\bf\fn\nr\rt\tv\v''\"\"??\\\\";
      const char *f = nullptr;
      for (int k = 0; esc[k]; k += 2)
        if (at(p) == (unsigned char)esc[k]) {
          f = esc + k;
          break;
        }
      if (f)
        n = (unsigned char)f[1];
      else
        ppdiag(PP_WARNING, "Undefined escape in character constant");
      p++;
    }
  } else if (at(p) == '\'') {
    ppdiag(PP_ERROR, "Empty character constant");
  } else {
    n = at(p++);
  }
  // With more than one character the first one's value is kept.
  if (at(p) != '\'')
    ppdiag(PP_WARNING, "Multibyte character constant undefined");
  else if (n > 127)
    ppdiag(PP_WARNING, "Character constant taken as not signed");
  return {cd_wrap(n), CD_SIGNED};
}

static CdValue cd_operandvalue(PpToken *t) {
  switch (t->kind) {
  case TK_NUMBER:
    return cd_number(t);
  case TK_CHAR:
    return cd_char(t);
  case TK_STRING:
    ppdiag(PP_ERROR, "String in #if/#elsif");
    return {0, CD_SIGNED};
  // The operand of defined is looked up here and gives 0 or 1; cd_apply then leaves that value as
  // it is for TK_DEFINED.
  case TK_DEFOPERAND: {
    NameEntry *np = findname(t, false);
    return {np && (np->flags & (NF_DEFINED | NF_BUILTIN)) ? 1 : 0,
            CD_SIGNED};
  }
  // A name still present after macro expansion counts as 0, as C requires.
  default:
    return {0, CD_SIGNED};
  }
}

static CdValue cd_binary(int op, CdValue l, CdValue r) {
  CdOp o = cd_optab(op);
  uint64_t a = cd_bits(l.v), b = cd_bits(r.v);
  bool undef = l.type == CD_UNDEF || r.type == CD_UNDEF;
  bool uns = l.type == CD_UNSIGNED || r.type == CD_UNSIGNED;
  CdValue res;
  switch (o.cls) {
  case CL_REL: {
    bool c;
    switch (op) {
    case TK_EQ: c = a == b; break;
    case TK_NE: c = a != b; break;
    // One unsigned operand makes the comparison unsigned: -1 < 0u compares 0xFFFFFFFF with 0 at 32
    // bits and is false.
    case TK_LT: c = uns ? a < b : l.v < r.v; break;
    case TK_GT: c = uns ? a > b : l.v > r.v; break;
    case TK_LE: c = uns ? a <= b : l.v <= r.v; break;
    default: c = uns ? a >= b : l.v >= r.v; break;
    }
    return {c ? 1 : 0, undef ? CD_UNDEF : CD_SIGNED};
  }
  case CL_LOGIC:
    if (l.type == CD_UNDEF)
      return {l.v, CD_UNDEF};
    // Both operands were already computed, so short-circuiting means ignoring the right one's
    // type: 0 && 1/0 is a defined 0.
    if (op == TK_OROR ? l.v != 0 : l.v == 0)
      return {op == TK_OROR ? 1 : 0, CD_SIGNED};
    if (r.type == CD_UNDEF)
      return {r.v, CD_UNDEF};
    return {r.v != 0, CD_SIGNED};
  case CL_SHIFT: {
    // The count is taken modulo the width, so at 32 bits a shift by 33 shifts by 1; this also
    // keeps the C++ shift in range. The result has the left operand's type alone.
    int n = (int)(b & (uint64_t)(cd_width - 1));
    res.type = undef ? CD_UNDEF : l.type;
    if (op == TK_SHL)
      res.v = cd_wrap(a << n);
    else if (l.type == CD_UNSIGNED)
      res.v = cd_wrap(a >> n);
    else
      res.v = l.v >> n;
    return res;
  }
  default:
    break;
  }
  res.type = undef ? CD_UNDEF : uns ? CD_UNSIGNED : CD_SIGNED;
  switch (op) {
  case TK_OR: res.v = cd_wrap(a | b); break;
  case TK_XOR: res.v = cd_wrap(a ^ b); break;
  case TK_AND: res.v = cd_wrap(a & b); break;
  case TK_PLUS: res.v = cd_wrap(a + b); break;
  case TK_MINUS: res.v = cd_wrap(a - b); break;
  case TK_STAR: res.v = cd_wrap(a * b); break;
  default:
    // Nothing is reported here, since the quotient may still be dropped by &&, || or ?:.
    if (b == 0)
      return {l.v, CD_UNDEF};
    // The most negative value divided by -1 is handled apart, because at 64 bits the C++ division
    // would overflow.
    if (res.type == CD_UNSIGNED)
      res.v = cd_wrap(op == TK_SLASH ? a / b : a % b);
    else if (l.v == cd_wrap((uint64_t)1 << (cd_width - 1)) && r.v == -1)
      res.v = op == TK_SLASH ? l.v : 0;  // wraps like the hardware
    else
      res.v = op == TK_SLASH ? l.v / r.v : l.v % r.v;
    break;
  }
  return res;
}

static bool cd_botch() {
  ppdiag(PP_ERROR, "Botch in #if/#elsif");
  return false;
}

// Applies the operator popped from the stack.
static bool cd_apply(int op) {
  CdOp o = cd_optab(op);
  // Reached by a comma, and by a parenthesis still open when the end of the row reduces
  // everything.
  if (o.cls == CL_GROUP) {
    ppdiag(PP_WARNING, "Syntax error in #if/#endif");
    return false;
  }
  // A matched ? is removed together with its colon below, so one popped by itself, as in 1 ? 2,
  // has no colon.
  if (op == TK_QUEST) {
    ppdiag(PP_ERROR, "Eval botch (unknown operator)");
    return false;
  }
  if (o.arity == 1) {
    if (cd_nvals < 1)
      return cd_botch();
    CdValue &v = cd_vals[cd_nvals - 1];
    if (op == TK_TILDE)
      v.v = cd_wrap(~cd_bits(v.v));
    else if (op == TK_NOT)
      v = {v.v == 0, v.type == CD_UNDEF ? CD_UNDEF : CD_SIGNED};
    else if (op == TK_NEGATE)
      v.v = cd_wrap(0u - cd_bits(v.v));
    return true;
  }
  if (cd_nvals < 2)
    return cd_botch();
  // The right operand was pushed last and comes off first.
  CdValue r = cd_vals[--cd_nvals];
  CdValue l = cd_vals[--cd_nvals];
  // For 1 ? 2 : 3 the values are 1, 2, 3 and the ? lies directly under the colon. Both operators
  // and all three values go, and 2 is pushed. An undefined value in the branch not chosen is
  // dropped.
  if (op == TK_COLON) {
    if (cd_nops < 2 || cd_ops[cd_nops - 1] != TK_QUEST) {
      ppdiag(PP_ERROR, "Bad ?: in #if/endif");
      cd_vals[cd_nvals++] = l;
      return true;
    }
    cd_nops--;
    if (cd_nvals < 1)
      return cd_botch();
    CdValue c = cd_vals[--cd_nvals];
    // The result has the type both operands convert to.
    CdValue v = c.v ? l : r;
    if (v.type != CD_UNDEF &&
        (l.type == CD_UNSIGNED || r.type == CD_UNSIGNED))
      v.type = CD_UNSIGNED;
    cd_vals[cd_nvals++] = v;
    return true;
  }
  cd_vals[cd_nvals++] = cd_binary(op, l, r);
  return true;
}

// Pops and applies operators of higher priority than p (or equal, for an
// incoming left-grouping operator).  An incoming ':' also completes a
// conditional whose ':' is on top, so that a ? b ? c : d : e nests.
static bool cd_reduceops(int p, bool equal, bool colon = false) {
  for (;;) {
    // In 1 ? 2 ? 3 : 4 : 5 the second colon finds the first on top and applies it, leaving 3; it
    // then stops at the outer ?, whose equal priority does not reduce. The end of the row gives 1
    // ? 3 : 5, that is 3.
    int top = cd_optab(cd_ops[cd_nops - 1]).pri;
    if (!(top > p || (equal && top == p) ||
          (colon && cd_ops[cd_nops - 1] == TK_COLON)))
      return true;
    int op = cd_ops[--cd_nops];
    if (!cd_apply(op))
      return false;
  }
}

static bool cd_syntax() {
  ppdiag(PP_ERROR, "Syntax error in #if/#elsif");
  return false;
}

static bool cd_pushop(int kind) {
  if (cd_nops >= CD_STACK) {
    ppdiag(PP_ERROR, "Eval botch (stack overflow)");
    return false;
  }
  cd_ops[cd_nops++] = kind;
  return true;
}

static bool cd_badop(int kind) {
  switch (kind) {
  case TK_END: case TK_OTHER: case TK_PASTE: case TK_INCR: case TK_DECR:
  case TK_ARROW: case TK_LBRACKET: case TK_RBRACKET: case TK_DOT:
  case TK_ASSIGN: case TK_SHARP: case TK_SEMI: case TK_LBRACE:
  case TK_RBRACE: case TK_ELLIPSIS: case TK_ARGPASTE:
    return true;
  default:
    // Relies on the order of the token kinds in pp.h: a kind numbered above TK_DEFINED is
    // rejected.
    return kind > TK_DEFINED || (kind >= TK_ADDEQ && kind <= TK_ANDEQ);
  }
}

static bool cd_evaluate(PpTokenRow *row, size_t from) {
  cd_nops = 0;
  cd_ops[cd_nops++] = TK_END;
  cd_nvals = 0;
  bool rand = true;  // an operand is expected
  for (PpToken *t = row->first + from; t < row->end; t++) {
    int k = t->kind;
    if (k == TK_NEWLINE || k == TK_SPACE)
      continue;
    if (cd_badop(k)) {
      ppdiag(PP_ERROR, "Bad operator (%t) in #if/#elsif", t);
      return false;
    }
    switch (k) {
    case TK_NAME: case TK_NUMBER: case TK_STRING: case TK_CHAR:
    case TK_DEFOPERAND:
      if (!rand)
        return cd_syntax();
      if (cd_nvals >= CD_STACK) {
        ppdiag(PP_ERROR, "Eval botch (stack overflow)");
        return false;
      }
      cd_vals[cd_nvals++] = cd_operandvalue(t);
      rand = false;
      continue;
    case TK_LPAREN: case TK_TILDE: case TK_NOT: case TK_DEFINED:
      if (!rand)
        return cd_syntax();
      // Prefix operators are pushed without reducing, so a chain such as !~x applies from the
      // right.
      if (!cd_pushop(k))
        return false;
      continue;
    case TK_RPAREN:
      if (rand)
        return cd_syntax();
      // Applies what was pushed since the open parenthesis. Without one the reduction stops at
      // TK_END and the next test reports it. Once the parenthesis is dropped the group counts as
      // one operand, so rand stays false.
      if (!cd_reduceops(3, false))
        return false;
      if (cd_ops[cd_nops - 1] != TK_LPAREN)
        return cd_syntax();
      cd_nops--;
      continue;
    case TK_MINUS: case TK_PLUS: case TK_STAR: case TK_AND:
      // After an operand these are two-operand operators and leave the switch. Before one, minus
      // becomes TK_NEGATE and plus is dropped.
      if (!rand)
        break;
      if (k == TK_MINUS) {
        if (!cd_pushop(TK_NEGATE))
          return false;
      } else if (k == TK_STAR || k == TK_AND) {
        ppdiag(PP_ERROR, "Illegal operator * or & in #if/#elsif");
        return false;
      }
      continue;
    default:
      break;
    }
    // a two-operand operator
    if (rand)
      return cd_syntax();
    CdOp o = cd_optab(k);
    // Reducing at equal priority groups to the left: in 10 - 4 - 3 the second minus first makes 6,
    // then 3 results. The ? and : group to the right and are excluded.
    if (!cd_reduceops(o.pri, k != TK_QUEST && k != TK_COLON, k == TK_COLON))
      return false;
    if (!cd_pushop(k))
      return false;
    rand = true;
  }
  // Catches an empty expression as well as one that ends in an operator.
  if (rand)
    return cd_syntax();
  if (!cd_reduceops(0, false))
    return false;
  if (cd_nops != 1 || cd_nvals != 1)
    return cd_botch();
  if (cd_vals[0].type == CD_UNDEF)
    ppdiag(PP_ERROR, "Undefined expression value");
  return cd_vals[0].v != 0;
}

// Expects row->cur at the directive keyword. A malformed #ifdef or #ifndef counts as false in both
// forms. For KW_EVAL the caller ignores the result.
bool evalif(PpTokenRow *row, int code) {
  row->cur++;
  if (code == KW_IFDEF || code == KW_IFNDEF) {
    PpToken *t = row->cur;
    if (row->end - t != 2 || t->kind != TK_NAME ||
        t[1].kind != TK_NEWLINE) {
      ppdiag(PP_ERROR, "Syntax error in #ifdef/#ifndef");
      return false;
    }
    NameEntry *np = findname(t, false);
    bool defd = np && (np->flags & (NF_DEFINED | NF_BUILTIN));
    return code == KW_IFDEF ? defd : !defd;
  }
  // Kept as an index, which stays right even if the expansion moves the tokens.
  size_t from = row->cur - row->first;
  // The code is switched only around this expansion, so that those made for #include and #line do
  // not find KW_DEFINED.
  definedentry->code = KW_DEFINED;
  expandmacros(row, "<if>");
  definedentry->code = KW_DEFINEDIDLE;
  return cd_evaluate(row, from);
}
