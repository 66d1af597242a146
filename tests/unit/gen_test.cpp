// The shared code generator on a tiny target (tests/gen/tiny.grammar): trees
// reduced to instruction lists and printed through the templates, register
// allocation and spilling checked by running the emitted code on a small
// interpreter, copy elimination, register variables, frames and arguments,
// block copies and the trace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gen.h"
#include "output.h"
#include "testinput.h"
#include "tiny_matcher.h"
#include "tree.h"
#include "types.h"

namespace {

// Each name spells out the generic operator, the type letter and the operand size. The size enters
// as 1024 times the byte count, so names ending in 4 add 4096 and CVIF8 adds 8192; VREGP carries
// no size. Trees are built from these values directly, so a wrong sum would name another operator.
enum {
  CNSTI4 = CNST + I + 4096, ADDI4 = ADD + I + 4096, SUBI4 = SUB + I + 4096,
  LSHI4 = LSH + I + 4096, NEGI4 = NEG + I + 4096, INDIRI4 = INDIR + I + 4096,
  ASGNI4 = ASGN + I + 4096, ADDRGP4 = ADDRG + P + 4096,
  ADDRLP4 = ADDRL + P + 4096, LOADI4 = LOAD + I + 4096,
  CALLI4 = CALL + I + 4096, ARGI4 = ARG + I + 4096, RETI4 = RET + I + 4096,
  CVII4 = CVI + I + 4096, CVIF8 = CVI + F + 8192, VREGP = VREG + P
};

// Registers r0 to r3 of set 0, plus a pair r0:r1 for the mask tests.
Symbol *regs[32], *intwild, *pair01;
// Clobbered by calls; r0 carries their results.
unsigned callclobbers = 0x6;
// SetUp points IR here, and maketiny refills it from nullIR, so a field changed by one test does
// not reach the next.
BackEndInterface tinyIR;
// Text record of the block copy callbacks in call order. It only grows while callbacks run, so it
// has to be cleared before each comparison.
std::string blklog;

// Integer, unsigned, pointer and block kinds share one wildcard over r0 to r3; other kinds,
// floating ones included, get nullptr and so no register set.
Symbol *tinyrmap(int kind) {
  switch (optype(kind)) {
  case I: case U: case P: case B:
    return intwild;
  }
  return nullptr;
}

// A call's own result is assigned r0, while a return asks for its operand in r0. That is why
// returning a loaded value prints just `ld r0,a`, with no move after it.
void tinytargetreg(Node *p) {
  switch (generic(p->op)) {
  case CALL:
    assignreg(p, regs[0]);
    break;
  case RET:
    targetkid(p, 0, regs[0]);
    break;
  }
}

// A call spills what is live in the registers of callclobbers, normally 0x6, which is r1 and r2.
// r0 stays out of the mask because the call delivers its result there.
void tinyclobber(Node *p) {
  if (generic(p->op) == CALL)
    spillmask(callclobbers, IREG, p);
}

// Prints by code what the other operators print through a template. The operand comes from the
// instruction's own kid list rather than the tree's, since that list links register-producing
// instructions after reduction.
void tinyspecial(Node *p) {
  if (generic(p->op) == NEG)
    printout("neg %s,%s\n", p->syms[RX]->x.name,
             p->x.kids[0]->syms[RX]->x.name);
}

// The size comes from the constant in the node's first symbol, with alignment 4. argslot advances
// argbytes as a side effect, so two 4-byte arguments make the call print 8.
void tinydoarg(Node *p) { argslot(4, p->syms[0]->u.c.value.intval); }

// A refused register request leaves the symbol AUTO, so it then needs a place in the frame.
void tinylocal(Symbol *p) {
  if (!regvarrequest(p, intwild))
    placeauto(p);
}

// Formats one entry, for example `f4@0(r1)t5 ` for 4 bytes fetched at offset 0 from r1 through
// temporary 5. The trailing blank separates entries and is part of the expected text.
void logblk(const char *what, int size, int off, int reg, int tmp) {
  std::ostringstream s;
  s << what << size << "@" << off << "(r" << reg << ")t" << tmp << " ";
  blklog += s.str();
}

void tinyfetch(int size, int off, int reg, int tmp) {
  logblk("f", size, off, reg, tmp);
}
void tinystore(int size, int off, int reg, int tmp) {
  logblk("s", size, off, reg, tmp);
}
// Records just the size: the log shows that a copy was handed to the loop, not how its registers
// were chosen.
void tinyloop(int, int, int, int, int size, int[]) {
  blklog += "loop" + std::to_string(size) + " ";
}

// Creates the registers on the first call and rebuilds the interface on every call. Tests that
// switch _cover, _emit or max_unaligned_load rely on calling this again to get the defaults back.
void maketiny() {
  // The registers are made once per process, so pointers such as regs[2] stay the same from test
  // to test and can be compared directly.
  if (!intwild) {
    for (int i = 0; i < 4; i++)
      regs[i] = newregister("r%d", i, 1, IREG);
    // Static, so the table lives as long as the wildcard built from it.
    static Symbol *wild[32];
    for (int i = 0; i < 4; i++)
      wild[i] = regs[i];
    intwild = newwildcard(wild);
    // Mask 3 starting at number 0 covers bits 0 and 1, so the pair conflicts with both r0 and r1.
    pair01 = newregister("r0", 0, 3, IREG);
  }
  // This must come first: it overwrites the whole structure, including the fields set below and
  // any compiled walks a test installed.
  tinyIR = nullIR;
  tinyIR.local = tinylocal;
  tinyIR.blockbeg = blockbeg;
  tinyIR.blockend = blockend;
  tinyIR.genforest = nativegen;
  tinyIR.emitforest = emitinstrs;
  CodeGenInterface &x = tinyIR.x;
  x.max_unaligned_load = 1;
  x.rmap = tinyrmap;
  x.blkfetch = tinyfetch;
  x.blkstore = tinystore;
  x.blkloop = tinyloop;
  x._label = tiny_label;
  x._rule = tiny_rule;
  x._kidnts = tiny_kidnts;
  x._kids = tiny_kids;
  x._ruletext = tiny_ruletext;
  x._ruletemplate = tiny_ruletemplate;
  x._ruleisinstr = tiny_ruleisinstr;
  x._ntnametab = tiny_ntnametab;
  x.emitspecial = tinyspecial;
  x.doarg = tinydoarg;
  x.targetreg = tinytargetreg;
  x.clobberregs = tinyclobber;
}

// Runs the tiny target's assembly text.  Calls return the memory word named
// like the function and destroy the registers calls clobber.
struct Machine {
  // Holds globals and frame slots alike, keyed by operand text such as `g` or `-4(fp)`. A word
  // that was never stored reads as 0.
  std::map<std::string, int> mem;
  // Distinct nonzero starting values: a register read before it is written yields one of these,
  // not 0.
  int reg[4] = {0x1111, 0x2222, 0x3333, 0x4444};
  std::vector<int> pushed;

  // Returns a reference so that instructions can both read and assign the register. A bad name
  // fails the test but yields a dummy, letting the run go on.
  int &r(const std::string &s) {
    if (s.size() == 2 && s[0] == 'r' && s[1] >= '0' && s[1] <= '3')
      return reg[s[1] - '0'];
    ADD_FAILURE() << "not a register: " << s;
    static int junk;
    return junk;
  }
  // Decodes an operand by its first character: `$` is an immediate, `r` a register, anything else
  // a memory word. Memory names passed here must therefore not begin with r.
  int val(const std::string &s) {
    if (s[0] == '$')
      return atoi(s.c_str() + 1);
    if (s[0] == 'r')
      return r(s);
    return mem[s];
  }
  // The count is cut to its low five bits, so 32 shifts by 0 and 33 by 1; C++ leaves counts of 32
  // or more undefined for a 32-bit int. Shifting as unsigned keeps negative values defined too.
  static int shl(int v, int n) { return (int)((unsigned)v << (n & 31)); }
  // Takes one instruction per line: an operation, then operands joined by commas without blanks.
  // Text after a second blank is ignored, so `call f 8 24%` uses just `f`. Labels are skipped and
  // unknown operations fail the test.
  void run(const std::string &code) {
    std::istringstream lines(code);
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream in(line);
      std::string op, args;
      in >> op >> args;
      std::vector<std::string> a;
      std::stringstream as(args);
      for (std::string s; std::getline(as, s, ',');)
        a.push_back(s);
      if (op == "li") r(a[0]) = atoi(a[1].c_str());
      else if (op == "ld") r(a[0]) = mem[a[1]];
      else if (op == "st") mem[a[1]] = r(a[0]);
      else if (op == "mov") r(a[0]) = val(a[1]);
      else if (op == "add") r(a[0]) += val(a[1]);
      else if (op == "sub") r(a[0]) = val(a[1]) - val(a[2]);
      else if (op == "shl") r(a[0]) = shl(r(a[0]), val(a[1]));
      else if (op == "shlv") r(a[0]) = shl(val(a[1]), val(a[2]));
      else if (op == "neg") r(a[0]) = -val(a[1]);
      else if (op == "push") pushed.push_back(val(a[0]));
      else if (op == "call") {
        // The result is set before the clobbering loop; it survives because r0 is not in the mask.
        reg[0] = mem[a[0]];
        // With mask 0x6, r1 and r2 become 0xdead and r3 keeps its value. A value wrongly kept in
        // r1 or r2 across a call thus shows up in the final result.
        for (int i = 0; i < 4; i++)
          if (callclobbers >> i & 1)
            reg[i] = 0xdead;
      } else if (!op.empty() && op.back() != ':')
        ADD_FAILURE() << "unknown instruction: " << line;
    }
  }
};

// Installs the tiny back end, resets the allocator and frame counters, and offers helpers that
// build trees. A typical test builds roots, passes them to gen, and compares the printed text or
// runs it on a Machine.
class Gen : public ::testing::Test {
 protected:
  BackEndInterface *saved;
  // A deque, because nodes keep Symbol pointers and growth at the end does not move its existing
  // elements as a vector's would.
  std::deque<Symbol> syms;
  // One symbol per name, so two loads of `a` in a tree refer to the same global.
  std::map<std::string, Symbol *> globals;

  void SetUp() override {
    testinput::usenulltypes();
    maketiny();
    saved = IR;
    IR = &tinyIR;
    // Leaves r3 out of the temporaries, free for tests that want a register variable.
    setregs(3);
    // No variable registers by default; a test sets a bit before it calls regvar.
    varregs[0] = varregs[1] = 0;
    callclobbers = 0x6;
    frameoffset = framemax = framebytes = argbytes = argmax = 0;
    gentrace = 0;
    salign = dalign = 4;
    blklog.clear();
    // Call templates print the argument bytes with %a.
    for (int n = 0; n <= 64; n += 4)
      if (!intconstsym(n)->x.name)
        intconstsym(n)->x.name = intconstsym(n)->name;
  }
  void TearDown() override {
    IR = saved;
    freearena(ARENA_FUNCTION);
  }

  // Temporaries get registers 0 to n-1; every register starts free.
  static void setregs(int n) {
    // Sets the low n bits: 3 gives 0x7, r0 to r2, and 4 gives 0xf, which adds r3.
    tempregs[0] = (1u << n) - 1;
    tempregs[1] = 0;
    freeregs[0] = freeregs[1] = ~0u;
    usedregs[0] = usedregs[1] = 0;
  }

  Symbol *sym(const std::string &name, int sclass) {
    syms.emplace_back();
    Symbol *p = &syms.back();
    p->name = p->x.name = internstring(name.c_str());
    p->sclass = sclass;
    p->type = inttype;
    return p;
  }
  Symbol *global(const std::string &name) {
    Symbol *&p = globals[name];
    if (!p)
      p = sym(name, EXTERN);
    return p;
  }
  // Makes a new symbol per call. The value is kept both as a number, for cost checks on ranges,
  // and as decimal text, which the templates print.
  Node *cnst(int v) {
    Symbol *p = sym(std::to_string(v), 0);
    p->u.c.value.intval = v;
    return freshnode(CNSTI4, nullptr, nullptr, p);
  }
  Node *addr(const std::string &name) {
    return freshnode(ADDRGP4, nullptr, nullptr, global(name));
  }
  Node *load(const std::string &name) {
    return freshnode(INDIRI4, addr(name), nullptr, nullptr);
  }
  Node *store(const std::string &name, Node *e) {
    return freshnode(ASGNI4, addr(name), e, nullptr);
  }
  Node *op(int o, Node *l, Node *r = nullptr) {
    return freshnode(o, l, r, nullptr);
  }
  // A register variable or temporary and the nodes that write and read it.
  Symbol *regvar(const std::string &name) {
    // The register has to be available already, hence the form `(varregs[0] = 0x8, regvar("v"))`
    // in the tests: the comma runs the assignment first.
    Symbol *p = sym(name, REGISTER);
    EXPECT_EQ(regvarrequest(p, intwild), 1);
    return p;
  }
  // Takes the same node that is later given to writereg. Recording it as the defining expression
  // lets the generator recompute the value or read its source instead of keeping a register.
  Symbol *temp(Node *cse) {
    Symbol *t = maketemp(REGISTER, inttype);
    EXPECT_EQ(regvarrequest(t, intwild), 1);
    t->u.t.cse = cse;
    return t;
  }
  // Register symbols are accessed like memory: a read is INDIRI4 over VREGP, a write is ASGNI4
  // with VREGP as its address.
  Node *vreg(Symbol *p) { return freshnode(VREGP, nullptr, nullptr, p); }
  Node *readreg(Symbol *p) { return op(INDIRI4, vreg(p)); }
  Node *writereg(Symbol *p, Node *e) { return op(ASGNI4, vreg(p), e); }

  // Chains the roots through link in the given order. The list must hold at least one root, since
  // the first is returned.
  static Node *forest(std::vector<Node *> roots) {
    for (size_t i = 0; i + 1 < roots.size(); i++)
      roots[i]->link = roots[i + 1];
    return roots[0];
  }
  static std::string emit(Node *list) {
    testing::internal::CaptureStdout();
    emitinstrs(list);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }
  std::string gen(std::vector<Node *> roots) {
    return emit(nativegen(forest(roots)));
  }
  // Walks nextnode, the order of the emitted instructions, rather than the tree. Nodes folded into
  // another instruction do not show up.
  static std::vector<int> ops(Node *list) {
    std::vector<int> v;
    for (Node *p = list; p; p = p->x.nextnode)
      v.push_back(p->op);
    return v;
  }

  // "(- a (+ b 3))" as a tree over globals and constants.
  Node *parse(std::istringstream &in) {
    std::string tok;
    in >> tok;
    if (tok == "(") {
      std::string o;
      in >> o;
      Node *l = parse(in);
      Node *p;
      if (o == "~") {
        p = op(NEGI4, l);
      } else {
        Node *r = parse(in);
        p = op(o == "+" ? ADDI4 : o == "-" ? SUBI4 : LSHI4, l, r);
      }
      in >> tok;  // ")"
      return p;
    }
    // Constants start with a digit; a token such as `-5` would be read as the name of a global.
    if (isdigit((unsigned char)tok[0]))
      return cnst(atoi(tok.c_str()));
    return load(tok);
  }
  // Puts blanks around parentheses so that parse can split on white space: `(- a b)` becomes ` ( -
  // a b ) `.
  Node *tree(const std::string &text) {
    std::string spaced;
    for (char c : text)
      spaced += c == '(' || c == ')' ? std::string(" ") + c + " "
                                     : std::string(1, c);
    std::istringstream in(spaced);
    return parse(in);
  }
};

// ----- Selection and emission -----

TEST_F(Gen, ReducesATreeToInstructions) {
  // Three instructions come from five nodes: both address nodes are folded into the load and the
  // store as operands.
  Node *list = nativegen(store("g", op(ADDI4, load("a"), cnst(5))));
  EXPECT_EQ(ops(list), (std::vector<int>{INDIRI4, ADDI4, ASGNI4}));
  // The add shares the load's register, so its leading move is left out.
  EXPECT_EQ(emit(list), "ld r2,a\nadd r2,$5\nst r2,g\n");
}

TEST_F(Gen, TemplatesChooseRulesByCost) {
  struct {
    std::string tree, code;
  } cases[] = {
      {"(<< a 3)", "ld r2,a\nshl r2,3\nst r2,g\n"},
      {"(<< a 32)", "ld r2,a\nshlv r2,r2,$32\nst r2,g\n"},
      {"(~ a)", "ld r2,a\nneg r2,r2\nst r2,g\n"},
      {"(- a b)", "ld r2,a\nld r1,b\nsub r2,r2,r1\nst r2,g\n"},
      {"(+ 7 a)", "li r2,7\nld r1,a\nadd r2,r1\nst r2,g\n"},
  };
  for (auto &c : cases) {
    // Starts each case with free registers, so the first result is again in r2 and the second in
    // r1.
    setregs(3);
    EXPECT_EQ(gen({store("g", tree(c.tree))}), c.code) << c.tree;
  }
}

// The walks mkmatcher -w compiles for each rule mark and print the same
// instructions as the walks over the matcher's tables: templates with
// operands, symbols, the frame size, a trailing %, a leading move kept or
// left out, and a special instruction.
TEST_F(Gen, CompiledWalksPrintWhatTheTableWalksPrint) {
  struct {
    std::string tree, code;
  } cases[] = {
      {"(<< a 3)", "ld r2,a\nshl r2,3\nst r2,g\n"},
      {"(<< a 32)", "ld r2,a\nshlv r2,r2,$32\nst r2,g\n"},
      {"(~ a)", "ld r2,a\nneg r2,r2\nst r2,g\n"},
      {"(+ 7 a)", "li r2,7\nld r1,a\nadd r2,r1\nst r2,g\n"},
      {"(- (+ a 1) (<< b 2))",
       "ld r2,a\nadd r2,$1\nld r1,b\nshl r1,2\nsub r2,r2,r1\nst r2,g\n"},
  };
  // The first pass leaves _cover and _emit null and so uses the tables; the second installs the
  // compiled functions.
  for (int compiled = 0; compiled < 2; compiled++) {
    const char *how = compiled ? " (compiled walks)" : " (table walks)";
    for (auto &c : cases) {
      maketiny();
      tinyIR.x._cover = compiled ? tiny_cover : nullptr;
      tinyIR.x._emit = compiled ? tiny_emit : nullptr;
      setregs(3);
      EXPECT_EQ(gen({store("g", tree(c.tree))}), c.code) << c.tree << how;
    }
    maketiny();
    tinyIR.x._cover = compiled ? tiny_cover : nullptr;
    tinyIR.x._emit = compiled ? tiny_emit : nullptr;
    framebytes = 24;
    Node *call = op(CALLI4, addr("f"));
    call->syms[0] = intconstsym(0);
    // Bit 3 gives v the register r3. Adding 1 to v in place then needs no move, while storing v +
    // 1 to g, further down, does.
    Symbol *v = (varregs[0] = 0x8, regvar("v"));
    EXPECT_EQ(gen({writereg(v, op(ADDI4, readreg(v), cnst(1))),
                   store("g", call)}),
              "add r3,$1\ncall f 0 24%\nst r0,g\n")
        << how;
    maketiny();
    tinyIR.x._cover = compiled ? tiny_cover : nullptr;
    tinyIR.x._emit = compiled ? tiny_emit : nullptr;
    setregs(3);
    EXPECT_EQ(gen({store("g", op(ADDI4, readreg(v), cnst(1)))}),
              "mov r2,r3\nadd r2,$1\nst r2,g\n")
        << how;
    EXPECT_DEATH(nativegen(addr("g")), "op=ADDRGP4 at .* is corrupt") << how;
  }
}

TEST_F(Gen, MoveKeptWhenFirstOperandStaysLive) {
  Symbol *v = (varregs[0] = 0x8, regvar("v"));
  EXPECT_STREQ(v->x.name, "r3");
  EXPECT_EQ(gen({store("g", op(ADDI4, readreg(v), cnst(1)))}),
            "mov r2,r3\nadd r2,$1\nst r2,g\n");
}

TEST_F(Gen, WriteOfARegisterVariableComputesInPlace) {
  Symbol *v = (varregs[0] = 0x8, regvar("v"));
  EXPECT_EQ(gen({writereg(v, op(ADDI4, load("a"), cnst(1)))}),
            "ld r2,a\nmov r3,r2\nadd r3,$1\n");
}

TEST_F(Gen, CallsCarryArgumentBytesAndDiscardedResultsAreFreed) {
  framebytes = 24;
  Node *a1 = op(ARGI4, cnst(1)), *a2 = op(ARGI4, load("a"));
  // The argument nodes carry their size, 4 each, which is where the 8 in the call's text comes
  // from.
  a1->syms[0] = a2->syms[0] = intconstsym(4);
  Node *call = op(CALLI4, addr("f"));
  call->syms[0] = sym("ftype", 0);
  EXPECT_EQ(gen({a1, a2, call}),
            "li r2,1\npush r2\nld r2,a\npush r2\ncall f 8 24%\n");
  EXPECT_EQ(argmax, 8);
  EXPECT_EQ(argbytes, 0);
  // The function type moves to the second symbol because the first now holds the argument byte
  // count.
  EXPECT_EQ(call->syms[1]->name, std::string("ftype"));
  EXPECT_EQ(freeregs[0] & 0x7, 0x7u);  // the unused result was given back
}

TEST_F(Gen, TargetedResultGetsACopy) {
  // The call's result is fixed in r0, so writing it to a register variable
  // needs a copy.
  Symbol *v = (varregs[0] = 0x8, regvar("v"));
  Node *call = op(CALLI4, addr("f"));
  Node *root = writereg(v, call);
  Node *list = nativegen(root);
  ASSERT_EQ(generic(root->kids[1]->op), LOAD);
  EXPECT_EQ(root->kids[1]->kids[0], call);
  EXPECT_EQ(emit(list), "call f 0 0%\nmov r3,r0\n");
}

TEST_F(Gen, ReturnValueTargetedToResultRegister) {
  EXPECT_EQ(gen({op(RETI4, load("a"))}), "ld r0,a\n");
}

TEST_F(Gen, NarrowingConversionsBecomeCopies) {
  struct {
    // Narrowing or same-size integer conversions, such as 4 to 2 bytes, turn into LOAD. Widening
    // from 2 to 4 and converting to floating need real work and keep their operator.
    int op, from, result;
  } cases[] = {
      {CVII4, 4, LOADI4}, {CVI + I + 2048, 4, LOAD + I + 2048},
      {CVII4, 2, CVII4},  {CVIF8, 4, CVIF8},
  };
  for (auto &c : cases) {
    Node *p = op(c.op, load("a"));
    p->syms[0] = intconstsym(c.from);
    prepnode(p);
    EXPECT_EQ(p->op, c.result) << opstring(c.op) << " from " << c.from;
  }
  Symbol *v = sym("v", REGISTER);
  Node *a = freshnode(ADDRLP4, nullptr, nullptr, v);
  prepnode(a);
  EXPECT_EQ(a->op, VREGP);
}

TEST_F(Gen, TreeNoRuleCoversStops) {
  EXPECT_DEATH(nativegen(addr("g")), "op=ADDRGP4 at .* is corrupt");
}

// ----- Temporaries -----

TEST_F(Gen, RecomputedTemporaryIsClobbered) {
  // The same node is both the stored value and the temporary's defining expression.
  Node *seven = cnst(7);
  Symbol *t = temp(seven);
  gentrace = 1;
  testing::internal::CaptureStderr();
  Node *list = nativegen(forest(
      {writereg(t, seven), store("g", op(ADDI4, load("b"), readreg(t)))}));
  std::string trace = testing::internal::GetCapturedStderr();
  gentrace = 0;
  EXPECT_NE(trace.find("(clobbering " + std::string(t->name) + ")"),
            std::string::npos);
  // No register holds the constant: the read uses it as an immediate.
  EXPECT_EQ(emit(list), "ld r2,b\nadd r2,$7\nst r2,g\n");
}

TEST_F(Gen, RequateReadsTheSourceRegister) {
  Symbol *v = (varregs[0] = 0x8, regvar("v"));
  // A plain copy of v. As v is not written afterwards, both stores read r3 and the move
  // disappears.
  Node *copy = op(LOADI4, readreg(v));
  Symbol *t = temp(copy);
  Node *list = nativegen(forest({writereg(t, copy), store("g", readreg(t)),
                                 store("h", readreg(t))}));
  EXPECT_TRUE(copy->x.mayrequate);
  EXPECT_EQ(emit(list), "st r3,g\nst r3,h\n");
}

TEST_F(Gen, RequateGivesUpWhenTheSourceChanges) {
  Symbol *v = (varregs[0] = 0x8, regvar("v"));
  Node *copy = op(LOADI4, readreg(v));
  Symbol *t = temp(copy);
  // The write of v sits between the two reads of t. Reading r3 for the second store would give 1,
  // so the copy in r2 is kept.
  EXPECT_EQ(gen({writereg(t, copy), store("g", readreg(t)),
                 writereg(v, cnst(1)), store("h", readreg(t))}),
            "mov r2,r3\nst r2,g\nli r3,1\nst r2,h\n");
}

// ----- Register allocation and spilling -----

TEST_F(Gen, RegistersAreClaimedHighestFirstAndFreed) {
  EXPECT_EQ(findfreereg(intwild, tempregs), regs[2]);
  EXPECT_EQ(findfreereg(intwild, tempregs), regs[1]);
  EXPECT_EQ(claimreg(regs[1]), nullptr);
  EXPECT_EQ(claimreg(pair01), nullptr);  // r1 of the pair is taken
  freereg(regs[1]);
  // Needs both registers of the pair free, so it succeeds only now that r1 was released.
  EXPECT_EQ(claimreg(pair01), pair01);
  EXPECT_EQ(findfreereg(intwild, tempregs), nullptr);
  EXPECT_EQ(freeregs[0] & 0x7, 0u);
  // Records what was ever claimed: r1 still counts although it was freed in between.
  EXPECT_EQ(usedregs[0], 0x7u);
  EXPECT_EQ(regs[2]->x.regnode->number, 2);
  EXPECT_EQ(pair01->x.regnode->mask, 3u);
}

TEST_F(Gen, RegisterVariables) {
  Symbol *s = sym("s", REGISTER);
  // An array cannot live in a register, so the request is refused and the symbol becomes AUTO.
  s->type = arrayof(inttype, 2, 0);
  EXPECT_EQ(regvarrequest(s, intwild), 0);
  EXPECT_EQ(s->sclass, AUTO);
  Symbol *a = sym("a", AUTO);
  EXPECT_EQ(regvarrequest(a, intwild), 0);
  Symbol *none = sym("none", REGISTER);
  EXPECT_EQ(regvarrequest(none, intwild), 0);  // no variable registers
  EXPECT_EQ(none->sclass, AUTO);
  varregs[0] = 0x8;
  Symbol *v = sym("v", REGISTER);
  EXPECT_EQ(regvarrequest(v, intwild), 1);
  EXPECT_EQ(v->x.regnode, regs[3]->x.regnode);
  EXPECT_EQ(regs[3]->x.regnode->vbl, v);
  // r3, the sole variable register, already belongs to v.
  Symbol *w = sym("w", REGISTER);
  EXPECT_EQ(regvarrequest(w, intwild), 0);
  EXPECT_EQ(w->sclass, AUTO);
  // Temporaries are accepted even with no variable register left; the name is still `?` at this
  // point.
  Symbol *t = maketemp(REGISTER, inttype);
  EXPECT_EQ(regvarrequest(t, intwild), 1);
  EXPECT_STREQ(t->x.name, "?");
}

// Trees whose operands outnumber the registers: the emitted code, run on
// the interpreter, must still store the right value.
TEST_F(Gen, SpilledCodeComputesTheSameValues) {
  const char *trees[] = {
      "(- a (- b (- c d)))",
      "(+ a (+ b (+ c (+ d a))))",
      "(- (- a b) (- (- c d) (- a (- b c))))",
      "(<< (~ (- a (+ b (- c 2)))) (- d (- c (+ 1 4))))",
      "(+ (- a (- b (- c (- d (- a b))))) (- c (- d a)))",
  };
  for (int nregs = 2; nregs <= 3; nregs++)
    for (const char *text : trees) {
      setregs(nregs);
      // Restarts the frame so that spill slots begin at -4 again for each tree.
      frameoffset = 0;
      Node *t = tree(text);
      std::string code = gen({store("g", t)});
      Machine m;
      m.mem = {{"a", 100}, {"b", 20}, {"c", 7}, {"d", 3}};
      Machine ref = m;
      // The value the same tree computes with registers to spare.
      setregs(4);
      ref.run(gen({store("g", tree(text))}));
      m.run(code);
      EXPECT_EQ(m.mem["g"], ref.mem["g"]) << text << " with " << nregs
                                          << " registers:\n" << code;
      if (nregs == 2 && text == trees[0]) {
        EXPECT_NE(code.find("(fp)"), std::string::npos) << code;
      }
    }
}

TEST_F(Gen, ReferenceValueIsRight) {
  Machine m;
  m.mem = {{"a", 100}, {"b", 20}, {"c", 7}, {"d", 3}};
  setregs(4);
  m.run(gen({store("g", tree("(- a (- b (- c d)))"))}));
  // Checks the four-register code against C++ arithmetic: 100 - (20 - 4) is 84.
  EXPECT_EQ(m.mem["g"], 100 - (20 - (7 - 3)));
}

TEST_F(Gen, SpillsTheValueNeededFarthestAhead) {
  setregs(2);
  gentrace = 1;
  testing::internal::CaptureStderr();
  std::string code = gen({store("g", tree("(- a (- b (- c d)))"))});
  std::string trace = testing::internal::GetCapturedStderr();
  gentrace = 0;
  // a (in r1, read last) goes to the frame when c needs a register; the
  // value is stored right after its load and reloaded before the last
  // subtract.
  EXPECT_EQ(trace.find("(spilling r1 to local"), trace.find("(spilling "))
      << trace;
  EXPECT_EQ(code.substr(0, code.find('\n', code.find('\n') + 1) + 1),
            "ld r1,a\nst r1,-4(fp)\n");
  EXPECT_NE(code.find("ld r0,-4(fp)\nsub r1,r0,r1\nst r1,g\n"),
            std::string::npos)
      << code;
  // The 4-byte spill slot may be counted in either variable, so the larger one is checked.
  EXPECT_GE(framemax > frameoffset ? framemax : frameoffset, 4);
}

TEST_F(Gen, ValuesLiveAcrossACallAreSpilled) {
  Node *a = load("a");
  Symbol *t1 = temp(a);
  Node *call = op(CALLI4, addr("f"));
  Symbol *t2 = temp(call);
  std::string code =
      gen({writereg(t1, a), writereg(t2, call),
           store("g", op(SUBI4, readreg(t1), readreg(t2)))});
  EXPECT_NE(code.find("st r2,-4(fp)\ncall f"), std::string::npos) << code;
  Machine m;
  // With f returning 8, the subtraction gives 50 - 8 = 42 only if a survived the call in the
  // frame.
  m.mem = {{"a", 50}, {"f", 8}};
  m.run(code);
  EXPECT_EQ(m.mem["g"], 42) << code;
}

// ----- Frames, arguments and block copies -----

TEST_F(Gen, BlocksShareFrameSpace) {
  auto local = [&](int size) {
    Symbol *p = sym("x", AUTO);
    p->type = arrayof(chartype, size, 0);
    placeauto(p);
    return p;
  };
  BlockEnv b1, b2;
  blockbeg(&b1);
  local(8);
  blockend(&b1);
  blockbeg(&b2);
  local(12);
  blockend(&b2);
  EXPECT_EQ(framemax, 12);
  EXPECT_EQ(frameoffset, 0);
  // The maximum only grows, so it is cleared before the nested case, where both blocks are live at
  // once: 8 + 12 = 20.
  framemax = 0;
  blockbeg(&b1);
  local(8);
  blockbeg(&b2);
  Symbol *inner = local(12);
  blockend(&b2);
  blockend(&b1);
  EXPECT_EQ(framemax, 20);
  EXPECT_EQ(inner->x.offset, -20);
  EXPECT_STREQ(inner->x.name, "-20");
}

TEST_F(Gen, BlocksRestoreFreeRegisters) {
  BlockEnv b;
  blockbeg(&b);
  findfreereg(intwild, tempregs);
  EXPECT_NE(freeregs[0], ~0u);
  blockend(&b);
  EXPECT_EQ(freeregs[0], ~0u);
}

TEST_F(Gen, LocalsAreAlignedAndNegative) {
  Symbol *c = sym("c", AUTO), *i = sym("i", AUTO);
  c->type = chartype;
  placeauto(c);
  placeauto(i);
  EXPECT_EQ(c->x.offset, -1);
  // After the one-byte c, 1 + 4 = 5 is rounded up to 8 for the int's alignment.
  EXPECT_EQ(i->x.offset, -8);
  EXPECT_EQ(frameoffset, 8);
}

TEST_F(Gen, ArgumentSlots) {
  // The one-byte argument still pushes the next one to offset 4; the 8-byte one then starts at 8
  // and ends at 16.
  EXPECT_EQ(argslot(4, 1), 0);
  EXPECT_EQ(argslot(4, 4), 4);
  EXPECT_EQ(argslot(8, 8), 8);
  EXPECT_EQ(argbytes, 16);
}

TEST_F(Gen, BlockCopiesInPieces) {
  int tmps[2] = {5, 6};
  // Seven bytes go as 4, 2 and 1. Eight go as two words, both fetched before either is stored,
  // which takes both temporaries. Size 17 is handed to the loop callback.
  struct {
    int size, maxload, align;
    std::string log;
  } cases[] = {
      {0, 1, 4, ""},
      {3, 1, 4, "f2@0(r1)t5 s2@0(r2)t5 f1@2(r1)t5 s1@2(r2)t5 "},
      {7, 1, 4, "f4@0(r1)t5 s4@0(r2)t5 f2@4(r1)t5 s2@4(r2)t5 "
                "f1@6(r1)t5 s1@6(r2)t5 "},
      {8, 1, 4, "f4@0(r1)t5 f4@4(r1)t6 s4@0(r2)t5 s4@4(r2)t6 "},
      {4, 1, 2, "f1@0(r1)t5 f1@1(r1)t6 s1@0(r2)t5 s1@1(r2)t6 "
                "f1@2(r1)t5 f1@3(r1)t6 s1@2(r2)t5 s1@3(r2)t6 "},
      {17, 1, 4, "loop17 "},
  };
  for (auto &c : cases) {
    blklog.clear();
    tinyIR.x.max_unaligned_load = (unsigned char)c.maxload;
    salign = dalign = c.align;
    copyblock(2, 0, 1, 0, c.size, tmps);
    EXPECT_EQ(blklog, c.log) << c.size << " bytes";
  }
}

TEST_F(Gen, BoundsCost) {
  Symbol *l = sym("l", AUTO);
  l->x.offset = -8;
  Node *local = freshnode(ADDRLP4, nullptr, nullptr, l);
  Symbol *u = sym("u", 0);
  u->u.c.value.unsval = 0xffffffffu;
  Node *big = freshnode(CNST + U + 4096, nullptr, nullptr, u);
  Symbol *np = sym("0", 0);
  Node *null = freshnode(CNST + P + 4096, nullptr, nullptr, np);
  // Constants are judged by value and locals by frame offset, here -8. For an unsigned constant
  // the bounds compare as unsigned, so an upper bound of -1 admits 0xffffffff. A global's address
  // has no known value and costs MAXCOST.
  struct {
    Node *p;
    int lo, hi, cost;
  } cases[] = {
      {cnst(31), 0, 31, 0},   {cnst(32), 0, 31, MAXCOST},
      {cnst(-1), -1, 1, 0},   {big, 0, 31, MAXCOST},
      {big, 0, -1, 0},        {null, 0, 0, 0},
      {null, 1, 2, MAXCOST},  {local, -128, 127, 0},
      {local, 0, 127, MAXCOST}, {addr("g"), 0, 0, MAXCOST},
  };
  for (auto &c : cases)
    EXPECT_EQ(boundscost(c.p, c.lo, c.hi), c.cost)
        << opstring(c.p->op) << " in " << c.lo << ".." << c.hi;
}

// ----- Tracing -----

TEST_F(Gen, TraceShowsTreesCoversAndAllocation) {
  char d[] = "-d", name[] = "compiler";
  char *argv[] = {name, d};
  codegenflags(2, argv);
  EXPECT_EQ(gentrace, 1);
  testing::internal::CaptureStderr();
  Node *list = nativegen(store("g", op(ADDI4, load("a"), cnst(5))));
  std::string trace = testing::internal::GetCapturedStderr();
  gentrace = 0;
  EXPECT_EQ(trace.substr(0, trace.find('\n')),
            "ASGNI4(ADDRGP4(g), ADDI4(INDIRI4(ADDRGP4(a)), CNSTI4(5)))");
  EXPECT_NE(trace.find(") = stmt: ASGNI4(addr,reg) / st %1,%0\n"),
            std::string::npos)
      << trace;
  EXPECT_NE(trace.find(") =  reg: ADDI4(reg,rc) / ?mov"), std::string::npos)
      << trace;
  EXPECT_NE(trace.find("(allocating r2 to node "), std::string::npos);
  EXPECT_NE(trace.find("(freeing r2)\n(free[0]="), std::string::npos);
  // Tracing must not change the generated code.
  EXPECT_EQ(emit(list), "ld r2,a\nadd r2,$5\nst r2,g\n");
}

}  // namespace
