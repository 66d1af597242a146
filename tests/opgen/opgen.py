#!/usr/bin/env python3
"""Writes small C89 programs that sweep the operator space, for
differential runs against gcc.

Each program holds COUNT cases.  Case n = s * COUNT + k of seed s is
combination n of the sweep (modulo its length): every unary operator
crossed with every arithmetic type, and every binary, assignment and
conditional operator crossed with every pair of arithmetic types
(integer-only operators with integer types only), in one of the
contexts that change code generation (return value, store to a local,
global, array element, struct member, bit field or through a pointer,
function argument, array index, condition of if/while/?:, operand of
&& and ||, under register pressure): each round through the sweep moves
every combination to the next context, so 16 rounds (about 630 seeds of
100 cases) cross them all.  The case's own random numbers choose the
rest: whether an operand is itself an
expression (nesting up to two levels below the case's operator), where
each operand lives (constant, parameter, local, global, array element,
member through a pointer, through a pointer), and its value, often one
at the edge of its type (0, 1, -1, the limits, powers of two, values
that overflow narrower types).

Every program is defined C: the generator evaluates each expression
with C's conversion rules for the data model (ilp32 or lp64) and throws
away values whose evaluation would be undefined (signed overflow, a
shift by the width or more or by a negative count, division by zero, a
floating value out of range of the integer it is converted to).
Floating results must be exact in their type, so excess precision and
rounding cannot change what is printed; long double values stay within
double's range and precision, since long double is 8 bytes on some
targets and more on others.  A variable that the expression writes
(++, --, assignments) appears in it once, so none is read and written
without a sequence point between; one it only reads may appear twice.

Each case prints one line "N: values"; the comment before it names the
case's operator, types and context, so a differing line names the case.

usage: opgen.py [--seed S] [--count N] [--model ilp32|lp64] [--only K]
                [--exclude K,K,...] [-o OUT.c]

--only K writes case K of the seed alone (a failing case's reproduction:
each case draws its random numbers from a generator of its own);
--exclude leaves the listed cases out.
"""
import fractions
import random
import sys

F = fractions.Fraction

# name, kind ("i" integer, "f" floating), rank, signed
TYPES = [
    ("char", "i", 1, True), ("signed char", "i", 1, True),
    ("unsigned char", "i", 1, False), ("short", "i", 2, True),
    ("unsigned short", "i", 2, False), ("int", "i", 3, True),
    ("unsigned", "i", 3, False), ("long", "i", 4, True),
    ("unsigned long", "i", 4, False), ("float", "f", 5, True),
    ("double", "f", 6, True), ("long double", "f", 7, True),
]
TYPE = {t[0]: t for t in TYPES}
UNARY = ["-", "+", "~", "!", "pre++", "pre--", "post++", "post--", "cast"]
BINARY = ["+", "-", "*", "/", "%", "<<", ">>", "&", "|", "^", "<", ">",
          "<=", ">=", "==", "!=", "&&", "||", ","]
ASSIGN = ["=", "+=", "-=", "*=", "/=", "%=", "<<=", ">>=", "&=", "|=",
          "^="]
INTONLY = {"~", "%", "<<", ">>", "&", "|", "^", "%=", "<<=", ">>=", "&=",
           "|=", "^="}
CONTEXTS = ["return", "local", "global", "array", "member", "bitfield",
            "pointer", "argument", "index", "if", "while", "cond", "and",
            "or", "logicstore", "pressure"]
PLACES = ["const", "local", "global", "array", "member", "pointer"]


class UB(Exception):
    """The expression's evaluation would be undefined (or inexact)."""


class Model:
    def __init__(self, name):
        self.name = name
        self.size = {"char": 1, "signed char": 1, "unsigned char": 1,
                     "short": 2, "unsigned short": 2, "int": 4,
                     "unsigned": 4, "long": 8 if name == "lp64" else 4,
                     "unsigned long": 8 if name == "lp64" else 4}

    def bits(self, t):
        return 8 * self.size[t]

    def limits(self, t):
        n = self.bits(t)
        if TYPE[t][3]:
            return -(1 << (n - 1)), (1 << (n - 1)) - 1
        return 0, (1 << n) - 1


def isint(t):
    return TYPE[t][1] == "i"


# Floating formats: mantissa bits and the largest exponent.  long double
# is checked as double (see the module's text).
FMT = {"float": (24, 128, -149), "double": (53, 1024, -1074),
       "long double": (53, 1024, -1074)}


def exact_in(t, q):
    """Whether the rational q is exactly a finite value of floating t."""
    if q == 0:
        return True
    mant, emax, emin = FMT[t]
    a = abs(q)
    if a >= F(2) ** emax:
        return False
    # a = m * 2^e with m odd integer: exact when m < 2^mant and e >= emin
    num, den = a.numerator, a.denominator
    if den & (den - 1):
        return False
    e = -(den.bit_length() - 1)
    while num % 2 == 0:
        num //= 2
        e += 1
    if e < emin:
        return False
    # the leading bit's exponent minus the trailing bit's must fit
    return num.bit_length() <= mant


class Eval:
    def __init__(self, model):
        self.m = model

    def promote(self, t):
        if isint(t) and TYPE[t][2] < 3:
            return "int"
        return t

    def arith(self, a, b):
        """The usual arithmetic conversions."""
        for f in ("long double", "double", "float"):
            if f in (a, b):
                return f
        a, b = self.promote(a), self.promote(b)
        if a == b:
            return a
        if "unsigned long" in (a, b):
            return "unsigned long"
        if "long" in (a, b) and "unsigned" in (a, b):
            return "long" if self.m.size["long"] > 4 else "unsigned long"
        if "long" in (a, b):
            return "long"
        return "unsigned"

    def convert(self, v, frm, to):
        """Converts value v of type frm to type to (raises UB)."""
        if isint(to):
            if not isint(frm):
                v = int(v)  # truncation toward zero
                lo, hi = self.m.limits(to)
                if not lo <= v <= hi:
                    raise UB()
                return v
            lo, hi = self.m.limits(to)
            n = self.m.bits(to)
            v &= (1 << n) - 1
            if TYPE[to][3] and v > hi:
                v -= 1 << n
            return v
        q = F(v)
        if not exact_in(to, q):
            raise UB()
        return q

    def fit(self, v, t):
        """A result of integer arithmetic in t: wraps if unsigned."""
        if TYPE[t][3]:
            lo, hi = self.m.limits(t)
            if not lo <= v <= hi:
                raise UB()
            return v
        return v % (1 << self.m.bits(t))

    def binary(self, op, a, ta, b, tb):
        """Value and type of a op b (not assignments)."""
        if op in ("&&", "||"):
            r = (a != 0 and b != 0) if op == "&&" else (a != 0 or b != 0)
            return int(r), "int"
        if op == ",":
            return b, tb
        if op in ("<<", ">>"):
            pa, pb = self.promote(ta), self.promote(tb)
            a = self.convert(a, ta, pa)
            if b < 0 or b >= self.m.bits(pa):
                raise UB()
            if op == "<<":
                if TYPE[pa][3] and a < 0:
                    raise UB()
                return self.fit(a << b, pa), pa
            return a >> b, pa  # arithmetic for negative signed values
        t = self.arith(ta, tb)
        x, y = self.convert(a, ta, t), self.convert(b, tb, t)
        if op in ("<", ">", "<=", ">=", "==", "!="):
            r = {"<": x < y, ">": x > y, "<=": x <= y, ">=": x >= y,
                 "==": x == y, "!=": x != y}[op]
            return int(r), "int"
        if isint(t):
            if op in ("/", "%"):
                if y == 0:
                    raise UB()
                q = abs(x) // abs(y)
                if (x < 0) != (y < 0):
                    q = -q
                # A quotient out of range (the minimum by -1) leaves both
                # / and % undefined, though the remainder would be 0.
                self.fit(q, t)
                r = q if op == "/" else x - q * y
            else:
                r = {"+": x + y, "-": x - y, "*": x * y, "&": x & y,
                     "|": x | y, "^": x ^ y}[op]
            return self.fit(r, t), t
        if op == "/" and y == 0:
            raise UB()
        r = {"+": lambda: x + y, "-": lambda: x - y, "*": lambda: x * y,
             "/": lambda: F(x) / F(y)}[op]()
        if not exact_in(t, r):
            raise UB()
        return r, t

    def unary(self, op, a, ta, to=None):
        if op == "!":
            return int(a == 0), "int"
        if op == "cast":
            return self.convert(a, ta, to), to
        if op in ("pre++", "pre--", "post++", "post--"):
            one = 1 if "++" in op else -1
            nv, _ = self.binary("+", a, ta, one, "int")
            nv = self.convert(nv, self.arith(ta, "int"), ta)
            return (nv if op.startswith("pre") else a), ta
        t = self.promote(ta)
        x = self.convert(a, ta, t)
        if op == "+":
            return x, t
        if op == "-":
            if isint(t):
                return self.fit(-x, t), t
            return -x, t
        return self.fit(~x, t), t  # "~"

    def assign(self, op, a, ta, b, tb):
        if op == "=":
            return self.convert(b, tb, ta), ta
        v, t = self.binary(op[:-1], a, ta, b, tb)
        return self.convert(v, t, ta), ta


def exact_text(q):
    """The exact decimal text of the binary fraction q: a shortest
    round-trip text for double (%.17g) would be another value in a wider
    long double."""
    num, den = q.numerator, q.denominator
    assert den & (den - 1) == 0
    k = den.bit_length() - 1  # q = num / 2^k = num * 5^k / 10^k
    if k == 0:
        return "%d.0" % num
    return "%de-%d" % (num * 5 ** k, k)


def clit(v, t, model):
    """A C constant of type t with value v."""
    if isint(t):
        lo, hi = model.limits(t)
        suffix = {"long": "L", "unsigned long": "UL", "unsigned": "U"}.get(
            t, "")
        if TYPE[t][3] and v == lo and t in ("int", "long"):
            return "(-%d%s-1)" % (hi, suffix)
        if t in ("int", "long", "unsigned", "unsigned long"):
            return "%d%s" % (v, suffix) if v >= 0 else "(%d%s)" % (v, suffix)
        return "((%s)%d)" % (t, v)
    text = exact_text(F(v))
    suffix = {"float": "F", "long double": "L"}.get(t, "")
    return "(%s%s)" % (text, suffix) if text.startswith("-") else (
        text + suffix)


def edge_values(t, model):
    if not isint(t):
        return [F(0), F(1), F(-1), F(1, 2), F(-5, 2), F(3), F(100),
                F(1024), F(65536), F(2) ** 24, F(-(2 ** 23)),
                F(2) ** 40 if t != "float" else F(2) ** 20,
                F(2) ** 31, F(-(2 ** 31)), F(255), F(-129), F(1, 8)]
    lo, hi = model.limits(t)
    out = [0, 1, hi, lo, hi - 1, lo + 1, 2, 7]
    if TYPE[t][3]:
        out += [-1, -2]
    for v in (127, 128, 255, 256, -128, -129, 32767, 32768, 65535, 65536,
              -32768, -32769, 2 ** 31 - 1, 2 ** 31, -(2 ** 31), 2 ** 32):
        if lo <= v <= hi:
            out.append(v)
    for k in (3, 8, 15, 16, 24, 30, 31, 40, 62):
        if 2 ** k <= hi:
            out.append(2 ** k)
    return out


def sweep():
    """Every (operator, left type, right type) combination."""
    names = [t[0] for t in TYPES]
    out = []
    for op in UNARY:
        for t in names:
            if op == "~" and not isint(t):
                continue
            if op == "cast":
                for to in names:
                    out.append((op, t, to))
            else:
                out.append((op, t, None))
    for op in BINARY + ASSIGN + ["?:"]:
        for a in names:
            for b in names:
                if op in INTONLY and not (isint(a) and isint(b)):
                    continue
                out.append((op, a, b))
    return out


class Leaf:
    def __init__(self, name, t, v, place):
        self.name, self.t, self.v, self.place = name, t, v, place
        self.written = False


class Case:
    """One generated case: its expression, leaves and declarations."""

    def __init__(self, gen, n, combo):
        self.g, self.n, self.combo = gen, n, combo
        self.leaves = []
        self.params = False

    def leaf(self, t, lvalue, value=None):
        g = self.g
        place = g.rnd.choice(PLACES[1:] if lvalue else PLACES)
        if self.params and g.rnd.random() < 0.5:
            place = "param"
        if value is None:
            value = g.value(t)
        name = "v%d_%d" % (self.n, len(self.leaves))
        lf = Leaf(name, t, value, place)
        self.leaves.append(lf)
        return lf

    def ref(self, lf):
        """How the expression names the leaf."""
        return {"const": clit(lf.v, lf.t, self.g.model), "param": lf.name,
                "local": lf.name, "global": "g" + lf.name,
                "array": "a%s[ix%d]" % (lf.name, self.n),
                "member": "p%s->m" % lf.name,
                "pointer": "(*p%s)" % lf.name}[lf.place]

    def operand(self, t, depth, lvalue=False):
        """An operand of type t: a leaf, or below depth a subexpression.
        A leaf that nothing writes may be read again (x - x / 10): the
        second read sees the same value."""
        r = self.g.rnd
        if not lvalue and r.random() < 0.2:
            same = [lf for lf in self.leaves if lf.t == t and not lf.written
                    and lf.place != "const"]
            if same:
                lf = r.choice(same)
                return self.ref(lf), lf.v, t
        if lvalue or depth <= 0 or r.random() < 0.4:
            lf = self.leaf(t, lvalue)
            lf.written = lvalue
            return self.ref(lf), lf.v, t
        return self.subexpr(t, depth - 1)

    def subexpr(self, want, depth):
        """A random expression, cast to want unless it has that type; a
        third of them multiply, divide or shift integers, the operators
        that claim fixed registers on some targets."""
        g = self.g
        if g.rnd.random() < 0.33:
            combo = g.rnd.choice(g.pinned)
        else:
            combo = g.rnd.choice(g.combos)
        text, v, t = self.expr(combo, depth)
        if t != want:
            v, t = g.ev.unary("cast", v, t, want)
            text = "(%s)(%s)" % (want, text)
        return "(%s)" % text, v, t

    def expr(self, combo, depth):
        """Text, value and type of combo's operator over new operands."""
        op, a, b = combo
        ev = self.g.ev
        if op in UNARY:
            lv = op.endswith("++") or op.endswith("--")
            x, xv, xt = self.operand(a, depth, lv)
            v, t = ev.unary(op, xv, xt, b)
            if op == "cast":
                return "(%s)%s" % (b, x), v, t
            if op.startswith("pre"):
                return "%s%s" % (op[3:], x), v, t
            if op.startswith("post"):
                return "%s%s" % (x, op[4:]), v, t
            return "%s%s" % (op, paren(x)), v, t
        if op == "?:":
            c, cv, ct = self.operand(self.g.rnd.choice(
                ["int", "unsigned char", "long", "double"]), depth)
            x, xv, xt = self.operand(a, depth)
            y, yv, yt = self.operand(b, depth)
            t = ev.arith(xt, yt)
            v = ev.convert(xv if cv != 0 else yv, xt if cv != 0 else yt, t)
            ev.convert(yv if cv != 0 else xv, yt if cv != 0 else xt, t)
            return "%s ? %s : %s" % (paren(c), paren(x), paren(y)), v, t
        if op in ASSIGN:
            x, xv, xt = self.operand(a, depth, True)
            y, yv, yt = self.operand(b, depth)
            v, t = ev.assign(op, xv, xt, yv, yt)
            return "%s %s %s" % (x, op, paren(y)), v, t
        x, xv, xt = self.operand(a, depth)
        y, yv, yt = self.operand(b, depth)
        v, t = ev.binary(op, xv, xt, yv, yt)
        return "%s %s %s" % (paren(x), op, paren(y)), v, t


def paren(text):
    simple = text.replace("_", "").replace("->", "").replace("[", "").replace(
        "]", "")
    return text if simple.isalnum() else "(%s)" % text


def printer(t):
    """The printing function for a value of type t."""
    if isint(t):
        return "pl" if TYPE[t][3] else "pu"
    return "pf" if t == "float" else "pd"


PRELUDE = r"""/* The two C library functions are declared here, so the program needs
   no header and builds with every target's C library.  Printing: signed
   values as long, unsigned as unsigned long, floating ones as double
   (exact by construction); + 0.0 folds -0 into 0.  Each line is flushed
   (fflush(0) flushes every stream), so a program that dies names the
   case it died in. */
int printf(const char *, ...);
int fflush();
static void pl(long v) { printf(" %ld", v); }
static void pu(unsigned long v) { printf(" %lu", v); }
static void pf(double v) { printf(" %.9g", v + 0.0); }
static void pd(double v) { printf(" %.17g", v + 0.0); }
static void nl(void) { printf("\n"); fflush(0); }
static int zero = 0, one = 1;
"""


class Gen:
    def __init__(self, seed, count, model):
        self.seed, self.count = seed, count
        self.model = Model(model)
        self.ev = Eval(self.model)
        self.rnd = random.Random(seed)
        self.combos = sweep()
        self.pinned = [c for c in self.combos
                       if c[0] in ("*", "/", "%", "<<", ">>") and
                       isint(c[1]) and isint(c[2])]

    def value(self, t):
        r = self.rnd
        if isint(t):
            lo, hi = self.model.limits(t)
            if r.random() < 0.65:
                return r.choice(edge_values(t, self.model))
            return r.randint(max(lo, -300), min(hi, 300))
        if r.random() < 0.7:
            return r.choice(edge_values(t, self.model))
        return F(r.randint(-4000, 4000), r.choice([1, 2, 4, 16]))

    def case(self, n, combo):
        """Tries random shapes and values until one is defined."""
        for attempt in range(300):
            depth = 0 if attempt > 200 else self.rnd.choice([0, 1, 1, 2, 2])
            # Each round through the sweep moves every combination on to
            # the next context: len(CONTEXTS) rounds cross them all.  An
            # attempt that fails moves on too (a bit field wants an
            # integer, an index a value in range).
            turn = n + n // len(self.combos) + attempt
            ctx = CONTEXTS[turn % len(CONTEXTS)]
            c = Case(self, n, combo)
            c.params = ctx in ("return", "argument")
            c.ctx = ctx
            try:
                c.text, c.v, c.t = c.expr(combo, depth)
                c.text = "(%s)" % c.text
                if ctx in ("bitfield",) and not isint(c.t):
                    raise UB()
                if ctx in ("index", "pressure") and not isint(c.t):
                    self.ev.convert(c.v, c.t, "long")
            except UB:
                continue
            return c
        return None

    def program(self, only=None, exclude=()):
        out = [PRELUDE]
        body = []
        first = self.seed * self.count
        cases = [only] if only is not None else range(first, first + self.count)
        for n in cases:
            if n in exclude:
                continue
            # each case draws from its own generator, so --only N writes
            # the same case N alone
            self.rnd = random.Random("%d:%d" % (self.seed, n))
            combo = self.combos[n % len(self.combos)]
            c = self.case(n, combo)
            if c is None:
                continue
            out.append(self.emit(c))
            body.append("    c%d();\n" % n)
        out.append("int main(void)\n{\n%s    return 0;\n}\n" % "".join(body))
        return "".join(out)

    def declare(self, c):
        """Storage for the case's leaves, outside and inside its function."""
        outside, inside, params, args = [], [], [], []
        n = c.n
        if any(lf.place == "array" for lf in c.leaves):
            outside.append("static int ix%d = 1;\n" % n)
        for lf in c.leaves:
            lit = clit(lf.v, lf.t, self.model)
            name = lf.name
            if lf.place == "param":
                params.append("%s %s" % (lf.t, name))
                args.append(lit)
            elif lf.place == "local":
                inside.append("    %s %s;\n" % (lf.t, name))
                inside.append(("init", "    %s = %s;\n" % (name, lit)))
            elif lf.place == "global":
                outside.append("%s g%s = %s;\n" % (lf.t, name, lit))
            elif lf.place == "array":
                outside.append("%s a%s[3] = { 0, %s, 0 };\n" % (lf.t, name, lit))
            elif lf.place == "member":
                outside.append("struct s%s { char c; %s m; } s%s = { 'x', %s };\n"
                               "static struct s%s *p%s = &s%s;\n"
                               % (name, lf.t, name, lit, name, name, name))
            elif lf.place == "pointer":
                outside.append("static %s t%s = %s;\nstatic %s *p%s = &t%s;\n"
                               % (lf.t, name, lit, lf.t, name, name))
        return outside, inside, params, args

    def after(self, c):
        """Prints each leaf a side effect may have changed."""
        lines = []
        for lf in c.leaves:
            if lf.place in ("const", "param"):
                continue
            if lf.place == "local" and c.ctx in ("return", "argument"):
                continue  # lives in the helper function
            ref = c.ref(lf)
            if lf.place == "array":
                ref = "a%s[1]" % lf.name
                lines.append("    pl((long)a%s[0]); pl((long)a%s[2]);\n"
                             % (lf.name, lf.name))
            lines.append("    %s(%s);\n" % (printer(lf.t), ref))
        return lines

    def emit(self, c):
        op, a, b = c.combo
        outside, inside, params, args = self.declare(c)
        t, e, n = c.t, c.text, c.n
        pr = printer(t)
        decls = [l for l in inside if isinstance(l, str)]
        inits = [l[1] for l in inside if not isinstance(l, str)]
        code = []
        ctx = c.ctx
        helper = ""
        if ctx == "return":
            helper = "static %s f%d(%s)\n{\n%s%s    return %s;\n}\n" % (
                t, n, ", ".join(params) or "void", "".join(decls),
                "".join(inits), e)
            decls, inits = [], []
            code.append("    %s(f%d(%s));\n" % (pr, n, ", ".join(args)))
        elif ctx == "argument":
            helper = ("static void f%d(int a, %s x, int b)\n{\n"
                      "    pl(a); %s(x); pl(b);\n}\n"
                      "static void h%d(%s)\n{\n%s%s    f%d(3, %s, 4);\n}\n") % (
                n, t, pr, n, ", ".join(params) or "void", "".join(decls),
                "".join(inits), n, e)
            decls, inits = [], []
            code.append("    h%d(%s);\n" % (n, ", ".join(args)))
        elif ctx == "local":
            decls.append("    %s r;\n" % t)
            code.append("    r = %s;\n    %s(r);\n" % (e, pr))
        elif ctx == "global":
            outside.append("%s r%d;\n" % (t, n))
            code.append("    r%d = %s;\n    %s(r%d);\n" % (n, e, pr, n))
        elif ctx == "array":
            outside.append("%s r%d[4];\nint j%d = 2;\n" % (t, n, n))
            code.append("    r%d[1] = 5; r%d[3] = 6;\n    r%d[j%d] = %s;\n"
                        "    %s(r%d[1]); %s(r%d[2]); %s(r%d[3]);\n"
                        % (n, n, n, n, e, pr, n, pr, n, pr, n))
        elif ctx == "member":
            outside.append("struct r%d { char c; %s m; short s; } r%d;\n"
                           % (n, t, n))
            code.append("    r%d.c = 1; r%d.s = 2;\n    r%d.m = %s;\n"
                        "    pl(r%d.c); %s(r%d.m); pl(r%d.s);\n"
                        % (n, n, n, e, n, pr, n, n))
        elif ctx == "bitfield":
            width = 1 + (n * 7) % 31
            sign = "unsigned" if (n % 3) or not TYPE[t][3] else "int"
            lo, hi = (0, (1 << width) - 1) if sign == "unsigned" else (
                -(1 << (width - 1)), (1 << (width - 1)) - 1)
            if sign == "int" and not lo <= c.v <= hi:
                sign, lo = "unsigned", 0
            outside.append("struct r%d { unsigned a : 3; %s f : %d; "
                           "unsigned b : 5; } r%d;\n" % (n, sign, width, n))
            code.append("    r%d.a = 5; r%d.b = 17;\n    r%d.f = %s;\n"
                        "    pl((long)r%d.a); pl((long)r%d.f); pl((long)r%d.b);\n"
                        % (n, n, n, e, n, n, n))
        elif ctx == "pointer":
            decls.append("    %s r, *p = &r;\n" % t)
            code.append("    *p = %s;\n    %s(r);\n" % (e, pr))
        elif ctx == "index":
            k = clit(c.v, t, self.model)
            outside.append("static int r%d[5] = { 10, 11, 12, 13, 14 };\n" % n)
            idx = "(%s) - %s" % (e, k) if isint(t) else "(int)((%s) - %s)" % (
                e, k)
            code.append("    pl(r%d[%s + 2]);\n" % (n, idx))
        elif ctx == "if":
            code.append("    if (%s)\n        pl(1);\n    else\n        pl(0);\n"
                        % e)
        elif ctx == "while":
            decls.append("    int r = 0;\n")
            code.append("    while (%s) {\n        r = 1;\n        break;\n"
                        "    }\n    pl(r);\n" % e)
        elif ctx == "cond":
            decls.append("    int r;\n")
            code.append("    r = (%s) ? 7 : 9;\n    pl(r);\n" % e)
        elif ctx == "and":
            decls.append("    int r;\n")
            code.append("    r = (%s) && one;\n    pl(r);\n"
                        "    r = zero && (%s);\n    pl(r);\n" % (e, e))
        elif ctx == "or":
            decls.append("    int r;\n")
            code.append("    r = zero || (%s);\n    pl(r);\n"
                        "    r = one || (%s);\n    pl(r);\n" % (e, e))
        elif ctx == "logicstore":
            outside.append("int r%d[4];\nint j%d = 1;\n" % (n, n))
            decls.append("    int r;\n")
            code.append("    r = (r%d[j%d] = (%s) || zero) || zero;\n"
                        "    pl(r); pl(r%d[0]); pl(r%d[1]); pl(r%d[2]);\n"
                        % (n, n, e, n, n, n))
        elif ctx == "pressure":
            decls.append("    unsigned long u1, u2, u3, u4, u5, u6, u7, u8, r;\n")
            inits.append("    u1 = 3; u2 = 5; u3 = 7; u4 = 11; u5 = 13; "
                         "u6 = 17; u7 = 19; u8 = 23;\n")
            conv = "(unsigned long)(%s)" % e if isint(t) else \
                "(unsigned long)(long)(%s)" % e
            code.append("    r = u1 * u2 + (u3 * u4 ^ (u5 * u6 - (u7 * u8 | %s)));"
                        "\n    pu(r);\n" % conv)
        else:
            raise AssertionError(ctx)
        # "and"/"or" name e twice: the second copy is never evaluated, but
        # its leaves must still be declared once; nothing else repeats e.
        desc = "%s %s%s in %s" % (op, a, " " + b if b else "", ctx)
        fn = ("/* case %d: %s */\n%s%s"
              "static void c%d(void)\n{\n%s%s    printf(\"%d:\");\n%s%s    nl();\n}\n\n"
              % (n, desc, "".join(outside), helper, n, "".join(decls),
                 "".join(inits), n, "".join(code), "".join(self.after(c))))
        return fn


def main():
    args = sys.argv[1:]
    seed, count, model, out, only, exclude = 1, 60, "ilp32", None, None, ()
    while args:
        a = args.pop(0)
        if a in ("--seed", "--count", "--model", "-o", "--only",
                 "--exclude") and args:
            v = args.pop(0)
            if a == "--exclude":
                exclude = {int(n) for n in v.split(",") if n}
            elif a == "--only":
                only = int(v)
            elif a == "--seed":
                seed = int(v)
            elif a == "--count":
                count = int(v)
            elif a == "--model":
                model = v
            else:
                out = v
        else:
            sys.exit(__doc__)
    if model not in ("ilp32", "lp64"):
        sys.exit(__doc__)
    text = Gen(seed, count, model).program(only, exclude)
    if out:
        with open(out, "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
