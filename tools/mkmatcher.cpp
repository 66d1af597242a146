// mkmatcher: turns a tree-grammar description into a C++ matcher.
//
// Usage: mkmatcher [-p PREFIX] [-w] GRAMMAR OUT.cpp OUT.h
//
// The matcher labels a tree bottom-up with the cheapest derivation of every
// nonterminal and exports PREFIX_label, PREFIX_rule, PREFIX_kids and the
// tables PREFIX_kidnts, PREFIX_kidcount, PREFIX_ruletext,
// PREFIX_ruletemplate, PREFIX_ruleisinstr and PREFIX_ntnametab, declared
// in OUT.h.  With -w it also exports PREFIX_cover and PREFIX_emit, the code
// generator's walks over a labelled tree (markcover and emittemplate)
// compiled for each rule: its kids, nonterminals and template are known
// here, so nothing is looked up in tables at run time.
//
// Grammar format, one item per line; '#' outside a string starts a comment:
//
//   %nonterm NAME ...   declares nonterminals, numbered from 1 in order of
//                       declaration; the first must be "stmt" (the goal)
//   %typed              terminals are typed operators without sizes ("ADDI");
//                       labelling dispatches on op & 0x3FF
//   %notables           no text, template, instruction or name tables; rules
//                       then carry no template
//   %{                  the lines up to a line "%}" are copied verbatim into
//   %}                  the matcher (declarations of cost functions, say)
//   LHS: PATTERN COST [TEMPLATE] [instr]
//       a rule; rules are numbered from 1 in file order.
//       PATTERN   a nonterminal (a chain rule), or an operator name
//                 (generic name, suffix letter and size: "ADDI4"; void,
//                 block and VREG operators have no size: "INDIRB", "VREGP")
//                 with as many sub-patterns in parentheses as the operator
//                 has operands: "ASGNI4(addr,ADDI4(mem,con1))"; CALLB has
//                 two, RETV none or one (the same throughout a grammar)
//       COST      a constant from 0 to 32767, or a cost function NAME or
//                 NAME(INT, ...), called as NAME(p, INT, ...); chain rules
//                 need a constant
//       TEMPLATE  the output template in double quotes, with the escapes
//                 \n \t \" \\ (required unless %notables)
//       instr     the template is a whole instruction
//
// Rules reading a register temporary, INDIRxx(VREGP), first call
// tryrecompute(p) and may take the costs of the temporary's expression.
// Mistakes are reported as "FILE:LINE: message"; the exit status is then 1.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

enum { MAXCOSTVALUE = 32767, MAXDEPTH = 64, MAXSIZE = 31 };

struct Pattern {
  std::string name;
  int nt = 0;  // nonterminal number, 0 for an operator
  int op = 0;  // operator code (typed in a %typed grammar)
  std::vector<Pattern> kids;
};

struct Cost {
  bool isconst = true;
  long value = 0;
  std::string fn;
  std::vector<long> args;
};

struct Rule {
  int line = 0;
  std::string lhsname;
  int lhs = 0;
  Pattern pat;
  Cost cost;
  bool hastemplate = false;
  std::string tmpl;
  bool instr = false;
  int local = 0;  // index among the rules of lhs, from 1
  std::vector<std::string> paths;  // nodes of the nonterminal leaves
  std::vector<int> leafnts;
};

struct Nonterm {
  std::string name;
  int line = 0;
  std::vector<int> rules;  // external rule numbers
  std::vector<int> chains;  // chain rules whose right side is this one
};

const char *mkfile;
int mkerrors;
bool mktyped, mknotables;
bool mkwalks;  // -w: also the code generator's cover and emission walks
std::vector<Rule> mkrules(1);      // entry 0 unused: rules count from 1
std::vector<Nonterm> mknts(1);     // likewise
std::map<std::string, int> mkntnum;
std::vector<std::string> mkprologue;
int mklastline = 1;

void error(int line, const char *fmt, ...) {
  fprintf(stderr, "%s:%d: ", mkfile, line);
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
  fputc('\n', stderr);
  mkerrors++;
}

// Text safe to quote in a message, whatever bytes the grammar holds.
std::string printable(const std::string &s) {
  std::string r;
  for (unsigned char c : s) {
    if (c >= ' ' && c < 127) {
      r += (char)c;
    } else {
      char buf[8];
      snprintf(buf, sizeof buf, "\\x%02x", c);
      r += buf;
    }
  }
  return r;
}

// ---- operator names ----

// Generic operators by index; arity -1 marks names no DAG node carries.
struct OpInfo {
  const char *name;
  int arity;
};
const OpInfo opinfo[] = {
    {"", -1},     {"CNST", 0},  {"ARG", 1},   {"ASGN", 2},   {"INDIR", 1},
    {"CVC", -1},  {"CVD", -1},  {"CVF", 1},   {"CVI", 1},    {"CVP", 1},
    {"CVS", -1},  {"CVU", 1},   {"NEG", 1},   {"CALL", 1},   {"LOAD", 1},
    {"RET", 1},   {"ADDRG", 0}, {"ADDRF", 0}, {"ADDRL", 0},  {"ADD", 2},
    {"SUB", 2},   {"LSH", 2},   {"MOD", 2},   {"RSH", 2},    {"BAND", 2},
    {"BCOM", 1},  {"BOR", 2},   {"BXOR", 2},  {"DIV", 2},    {"MUL", 2},
    {"EQ", 2},    {"GE", 2},    {"GT", 2},    {"LE", 2},     {"LT", 2},
    {"NE", 2},    {"JUMP", 1},  {"LABEL", 0}, {"AND", -1},   {"NOT", -1},
    {"OR", -1},   {"COND", -1}, {"RIGHT", -1}, {"FIELD", -1}, {"VREG", 0}};
enum { OP_CALL = 13, OP_RET = 15, OP_INDIR = 4, OP_VREG = 44 };
enum { SUF_F = 1, SUF_I = 5, SUF_U = 6, SUF_P = 7, SUF_V = 8, SUF_B = 9 };

int suffixcode(char c) {
  switch (c) {
    case 'F': return SUF_F;
    case 'I': return SUF_I;
    case 'U': return SUF_U;
    case 'P': return SUF_P;
    case 'V': return SUF_V;
    case 'B': return SUF_B;
  }
  return 0;
}

struct OpName {
  int index = 0, suffix = 0, size = 0;
  bool hassize = false;
};

// Splits "ADDRGP4" into generic operator, suffix letter and size.
bool parseopname(const std::string &s, OpName &o) {
  size_t n = s.size();
  while (n > 0 && isdigit((unsigned char)s[n - 1]))
    n--;
  if (n < 2)
    return false;
  for (size_t i = 0; i < n; i++)
    if (!isupper((unsigned char)s[i]))
      return false;
  o.suffix = suffixcode(s[n - 1]);
  if (!o.suffix)
    return false;
  std::string gen = s.substr(0, n - 1);
  o.index = 0;
  for (int i = 1; i < (int)(sizeof opinfo / sizeof opinfo[0]); i++)
    if (gen == opinfo[i].name && opinfo[i].arity >= 0)
      o.index = i;
  if (!o.index)
    return false;
  o.hassize = n < s.size();
  o.size = 0;
  if (o.hassize) {
    if (s.size() - n > 2 || s[n] == '0')
      o.size = MAXSIZE + 1;
    else
      o.size = atoi(s.c_str() + n);
  }
  return true;
}

bool looksLikeOperator(const std::string &s) {
  return s.size() > 1 && isupper((unsigned char)s[0]) &&
         isupper((unsigned char)s[1]);
}

// ---- lexer ----

enum TokKind { T_END, T_IDENT, T_INT, T_STRING, T_PUNCT, T_ERROR };

struct Token {
  TokKind kind = T_END;
  std::string text;
  long value = 0;
};

struct Lexer {
  const std::string &s;
  size_t i;
  int line;
  Token tok;
};

void lexstring(Lexer &lx) {
  std::string v;
  lx.i++;
  while (lx.i < lx.s.size() && lx.s[lx.i] != '"') {
    char c = lx.s[lx.i++];
    if (c == '\\') {
      char e = lx.i < lx.s.size() ? lx.s[lx.i++] : 0;
      switch (e) {
        case 'n': c = '\n'; break;
        case 't': c = '\t'; break;
        case '"': c = '"'; break;
        case '\\': c = '\\'; break;
        default:
          error(lx.line, "unknown escape `\\%s' in a template",
                printable(std::string(1, e)).c_str());
          lx.tok.kind = T_ERROR;
          return;
      }
    }
    v += c;
  }
  if (lx.i >= lx.s.size()) {
    error(lx.line, "unterminated string");
    lx.tok.kind = T_ERROR;
    return;
  }
  lx.i++;
  lx.tok.kind = T_STRING;
  lx.tok.text = v;
}

void lexnumber(Lexer &lx) {
  size_t start = lx.i;
  if (lx.s[lx.i] == '-')
    lx.i++;
  while (lx.i < lx.s.size() && isalnum((unsigned char)lx.s[lx.i]))
    lx.i++;
  std::string text = lx.s.substr(start, lx.i - start);
  char *end;
  errno = 0;
  long v = strtol(text.c_str(), &end, 0);
  if (*end || end == text.c_str() || errno || v > INT_MAX || v < INT_MIN) {
    error(lx.line, "bad number `%s'", printable(text).c_str());
    lx.tok.kind = T_ERROR;
    return;
  }
  lx.tok.kind = T_INT;
  lx.tok.text = text;
  lx.tok.value = v;
}

// Reads the next token into lx.tok.
void next(Lexer &lx) {
  const std::string &s = lx.s;
  while (lx.i < s.size() && (s[lx.i] == ' ' || s[lx.i] == '\t'))
    lx.i++;
  lx.tok = Token();
  if (lx.i >= s.size() || s[lx.i] == '#')
    return;
  unsigned char c = s[lx.i];
  if (isalpha(c) || c == '_') {
    size_t start = lx.i;
    while (lx.i < s.size() &&
           (isalnum((unsigned char)s[lx.i]) || s[lx.i] == '_'))
      lx.i++;
    lx.tok.kind = T_IDENT;
    lx.tok.text = s.substr(start, lx.i - start);
  } else if (isdigit(c) ||
             (c == '-' && lx.i + 1 < s.size() &&
              isdigit((unsigned char)s[lx.i + 1]))) {
    lexnumber(lx);
  } else if (c == '"') {
    lexstring(lx);
  } else if (c == ':' || c == '(' || c == ')' || c == ',') {
    lx.tok.kind = T_PUNCT;
    lx.tok.text = std::string(1, (char)c);
    lx.i++;
  } else {
    error(lx.line, "unexpected character `%s'",
          printable(std::string(1, (char)c)).c_str());
    lx.tok.kind = T_ERROR;
  }
}

bool ispunct(const Lexer &lx, char c) {
  return lx.tok.kind == T_PUNCT && lx.tok.text[0] == c;
}

// Reports an unexpected token (errors from the lexer are reported already).
bool unexpected(Lexer &lx, const char *what) {
  if (lx.tok.kind == T_ERROR)
    return false;
  if (lx.tok.kind == T_END)
    error(lx.line, "expected %s at end of line", what);
  else if (lx.tok.kind == T_STRING)
    error(lx.line, "expected %s, found a string", what);
  else
    error(lx.line, "expected %s, found `%s'", what,
          printable(lx.tok.text).c_str());
  return false;
}

// ---- parser ----

bool parsepattern(Lexer &lx, Pattern &pat, int depth) {
  if (depth > MAXDEPTH) {
    error(lx.line, "pattern nested too deeply");
    return false;
  }
  if (lx.tok.kind != T_IDENT)
    return unexpected(lx, "a pattern");
  pat.name = lx.tok.text;
  next(lx);
  if (!ispunct(lx, '('))
    return true;
  do {
    next(lx);
    pat.kids.emplace_back();
    if (!parsepattern(lx, pat.kids.back(), depth + 1))
      return false;
  } while (ispunct(lx, ','));
  if (!ispunct(lx, ')'))
    return unexpected(lx, "`,' or `)'");
  if (pat.kids.size() > 2) {
    error(lx.line, "`%s' has more than two operands", pat.name.c_str());
    return false;
  }
  next(lx);
  return true;
}

bool parsecost(Lexer &lx, Cost &cost) {
  if (lx.tok.kind == T_INT) {
    if (lx.tok.value < 0 || lx.tok.value > MAXCOSTVALUE) {
      error(lx.line, "cost %ld is out of range 0 to %d", lx.tok.value,
            MAXCOSTVALUE);
      return false;
    }
    cost.value = lx.tok.value;
    next(lx);
    return true;
  }
  if (lx.tok.kind != T_IDENT)
    return unexpected(lx, "a cost");
  cost.isconst = false;
  cost.fn = lx.tok.text;
  next(lx);
  if (!ispunct(lx, '('))
    return true;
  next(lx);
  if (ispunct(lx, ')')) {
    next(lx);
    return true;
  }
  for (;;) {
    if (lx.tok.kind != T_INT)
      return unexpected(lx, "a constant argument");
    cost.args.push_back(lx.tok.value);
    next(lx);
    if (ispunct(lx, ')'))
      break;
    if (!ispunct(lx, ','))
      return unexpected(lx, "`,' or `)'");
    next(lx);
  }
  next(lx);
  return true;
}

void parserule(const std::string &text, int line) {
  Lexer lx{text, 0, line, Token()};
  Rule r;
  r.line = line;
  next(lx);
  if (lx.tok.kind != T_IDENT) {
    unexpected(lx, "a nonterminal");
    return;
  }
  r.lhsname = lx.tok.text;
  next(lx);
  if (!ispunct(lx, ':')) {
    unexpected(lx, "`:'");
    return;
  }
  next(lx);
  if (!parsepattern(lx, r.pat, 0) || !parsecost(lx, r.cost))
    return;
  if (lx.tok.kind == T_STRING) {
    r.hastemplate = true;
    r.tmpl = lx.tok.text;
    next(lx);
  }
  if (lx.tok.kind == T_IDENT && lx.tok.text == "instr") {
    r.instr = true;
    next(lx);
  }
  if (lx.tok.kind != T_END) {
    unexpected(lx, "end of line");
    return;
  }
  mkrules.push_back(r);
}

void declarent(const std::string &name, int line) {
  OpName o;
  if (mkntnum.count(name)) {
    error(line, "nonterminal `%s' declared twice", name.c_str());
  } else if (parseopname(name, o)) {
    error(line, "nonterminal `%s' has the name of an operator", name.c_str());
  } else {
    if (mknts.size() == 1 && name != "stmt")
      error(line, "the first nonterminal must be `stmt', not `%s'",
            name.c_str());
    Nonterm nt;
    nt.name = name;
    nt.line = line;
    mkntnum[name] = (int)mknts.size();
    mknts.push_back(nt);
  }
}

void parsedirective(const std::string &text, int line) {
  Lexer lx{text, 1, line, Token()};
  next(lx);
  std::string name = lx.tok.kind == T_IDENT ? lx.tok.text : "";
  if (name == "nonterm") {
    next(lx);
    if (lx.tok.kind == T_END)
      error(line, "`%%nonterm' names no nonterminal");
    for (; lx.tok.kind == T_IDENT; next(lx))
      declarent(lx.tok.text, line);
  } else if (name == "typed" || name == "notables") {
    (name == "typed" ? mktyped : mknotables) = true;
    next(lx);
  } else {
    std::string word = text.substr(0, text.find_first_of(" \t"));
    error(line, "unknown directive `%s'", printable(word).c_str());
    return;
  }
  if (lx.tok.kind != T_END)
    unexpected(lx, "end of line");
}

std::string trim(const std::string &s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos)
    return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

void parsefile(const std::string &data) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < data.size()) {
    size_t nl = data.find('\n', start);
    if (nl == std::string::npos)
      nl = data.size();
    std::string l = data.substr(start, nl - start);
    if (!l.empty() && l.back() == '\r')
      l.pop_back();
    lines.push_back(l);
    start = nl + 1;
  }
  mklastline = lines.empty() ? 1 : (int)lines.size();
  for (size_t i = 0; i < lines.size(); i++) {
    int line = (int)i + 1;
    std::string t = trim(lines[i]);
    if (t == "%{") {
      size_t j = i + 1;
      while (j < lines.size() && trim(lines[j]) != "%}")
        mkprologue.push_back(lines[j++]);
      if (j >= lines.size())
        error(line, "`%%{' without `%%}'");
      i = j;
    } else if (t == "%}") {
      error(line, "`%%}' without `%%{'");
    } else if (!t.empty() && t[0] == '%') {
      parsedirective(t, line);
    } else {
      if (!t.empty() && t[0] != '#')
        parserule(t, line);
    }
  }
}

// ---- checking ----

std::map<int, std::pair<int, int>> mkarity;  // op code: (operands, line)

std::string patterntext(const Pattern &p) {
  std::string s = p.name;
  if (!p.kids.empty()) {
    s += "(";
    for (size_t i = 0; i < p.kids.size(); i++)
      s += (i ? "," : "") + patterntext(p.kids[i]);
    s += ")";
  }
  return s;
}

// The operand counts an operator may have.
bool arityallowed(const OpName &o, int n) {
  if (o.index == OP_CALL && o.suffix == SUF_B)
    return n == 2;
  if (o.index == OP_RET && o.suffix == SUF_V)
    return n == 0 || n == 1;  // grammars differ in whether RETV has a value
  return n == opinfo[o.index].arity;
}

bool resolveop(Pattern &p, int line) {
  OpName o;
  if (!parseopname(p.name, o)) {
    error(line, "unknown %s `%s'",
          looksLikeOperator(p.name) ? "operator" : "nonterminal",
          p.name.c_str());
    return false;
  }
  const char *n = p.name.c_str();
  int nk = (int)p.kids.size();
  if (mktyped && o.hassize) {
    error(line, "operator `%s' has a size in a grammar of typed operators", n);
    return false;
  }
  // Void, block and register-variable operators carry no size.
  bool unsized = o.suffix == SUF_V || o.suffix == SUF_B || o.index == OP_VREG;
  if (!mktyped && !unsized && !o.hassize) {
    error(line, "operator `%s' needs a size", n);
    return false;
  }
  if (!mktyped && unsized && o.hassize) {
    error(line, "operator `%s' takes no size", n);
    return false;
  }
  if (o.hassize && (o.size < 1 || o.size > MAXSIZE)) {
    error(line, "operator `%s' has a size outside 1 to %d", n, MAXSIZE);
    return false;
  }
  if (!arityallowed(o, nk)) {
    int want = o.index == OP_CALL && o.suffix == SUF_B ? 2
                                                       : opinfo[o.index].arity;
    error(line, "`%s' takes %d operand%s, not %d", n, want,
          want == 1 ? "" : "s", nk);
    return false;
  }
  p.op = o.index * 16 + o.suffix + (o.size << 10);
  auto it = mkarity.find(p.op);
  if (it == mkarity.end()) {
    mkarity[p.op] = {nk, line};
  } else if (it->second.first != nk) {
    error(line, "`%s' has %d operand%s here but %d at line %d", n, nk,
          nk == 1 ? "" : "s", it->second.first, it->second.second);
    return false;
  }
  return true;
}

bool resolve(Pattern &p, int line) {
  auto it = mkntnum.find(p.name);
  if (it != mkntnum.end()) {
    p.nt = it->second;
    if (!p.kids.empty()) {
      error(line, "nonterminal `%s' takes no operands", p.name.c_str());
      return false;
    }
    return true;
  }
  if (!resolveop(p, line))
    return false;
  for (Pattern &k : p.kids)
    if (!resolve(k, line))
      return false;
  return true;
}

// Collects the nonterminal leaves, left to right, with the node path of each.
void collectleaves(const Pattern &p, const std::string &path, Rule &r) {
  if (p.nt) {
    r.paths.push_back(path);
    r.leafnts.push_back(p.nt);
    return;
  }
  for (size_t i = 0; i < p.kids.size(); i++)
    collectleaves(p.kids[i], path + "->kids[" + std::to_string(i) + "]", r);
}

void checkrule(Rule &r, int ern) {
  auto it = mkntnum.find(r.lhsname);
  if (it == mkntnum.end()) {
    error(r.line, "unknown nonterminal `%s'", printable(r.lhsname).c_str());
    return;
  }
  r.lhs = it->second;
  if (!resolve(r.pat, r.line))
    return;
  if (r.pat.nt) {
    if (!r.cost.isconst) {
      error(r.line, "chain rule `%s: %s' needs a constant cost",
            r.lhsname.c_str(), r.pat.name.c_str());
      return;
    }
    if (r.pat.nt == r.lhs) {
      error(r.line, "chain rule derives `%s' from itself", r.lhsname.c_str());
      return;
    }
  }
  if (!mknotables && !r.hastemplate) {
    error(r.line, "missing template");
    return;
  }
  if (mknotables && (r.hastemplate || r.instr)) {
    error(r.line, "a grammar without tables takes no templates");
    return;
  }
  collectleaves(r.pat, "p", r);
  if (r.leafnts.size() > 255) {
    error(r.line, "more than 255 nonterminal leaves");
    return;
  }
  Nonterm &lhs = mknts[r.lhs];
  lhs.rules.push_back(ern);
  r.local = (int)lhs.rules.size();
  if (r.pat.nt)
    mknts[r.pat.nt].chains.push_back(ern);
}

void checkgrammar() {
  for (size_t i = 1; i < mkrules.size(); i++)
    checkrule(mkrules[i], (int)i);
  if (mkerrors)
    return;
  if (mknts.size() == 1) {
    error(mklastline, "no nonterminals declared");
    return;
  }
  if (mkrules.size() == 1) {
    error(mklastline, "no rules");
    return;
  }
  std::vector<bool> reached(mknts.size(), false);
  std::vector<int> work{1};
  reached[1] = true;
  while (!work.empty()) {
    int nt = work.back();
    work.pop_back();
    for (int ern : mknts[nt].rules)
      for (int k : mkrules[ern].leafnts)
        if (!reached[k]) {
          reached[k] = true;
          work.push_back(k);
        }
  }
  for (size_t i = 1; i < mknts.size(); i++) {
    Nonterm &nt = mknts[i];
    if (nt.rules.empty())
      error(nt.line, "nonterminal `%s' has no rules", nt.name.c_str());
    else if (!reached[i])
      error(nt.line, "nonterminal `%s' is unreachable from `stmt'",
            nt.name.c_str());
    if (nt.rules.size() > 65535)
      error(nt.line, "nonterminal `%s' has more than 65535 rules",
            nt.name.c_str());
  }
}

// ---- output ----

std::string out;

void emit(const char *fmt, ...) {
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  int n = vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  if (n < (int)sizeof buf) {
    out += buf;
    return;
  }
  std::vector<char> big(n + 1);
  va_start(ap, fmt);
  vsnprintf(big.data(), big.size(), fmt, ap);
  va_end(ap);
  out += big.data();
}

// A C++ string literal for arbitrary bytes.
std::string quoted(const std::string &s) {
  std::string r = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '\n': r += "\\n"; break;
      case '\t': r += "\\t"; break;
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '?': r += "\\?"; break;  // never part of a trigraph
      default:
        if (c >= ' ' && c < 127) {
          r += (char)c;
        } else {
          char buf[8];
          snprintf(buf, sizeof buf, "\\%03o", c);
          r += buf;
        }
    }
  }
  return r + "\"";
}

std::string ruletext(const Rule &r) {
  return r.lhsname + ": " + patterntext(r.pat);
}

// A comment-safe rendering of a rule's text.
std::string comment(const Rule &r) {
  std::string s = ruletext(r);
  for (size_t i = 0; (i = s.find("*/", i)) != std::string::npos;)
    s.replace(i, 2, "* /");
  return s;
}

int maxkids() {
  size_t n = 1;
  for (size_t i = 1; i < mkrules.size(); i++)
    n = std::max(n, mkrules[i].paths.size());
  return (int)n;
}

bool readsregister(const Rule &r) {
  const Pattern &p = r.pat;
  return !p.nt && p.op / 16 % 64 == OP_INDIR && p.kids.size() == 1 &&
         !p.kids[0].nt && p.kids[0].op / 16 % 64 == OP_VREG;
}

bool anyreadsregister() {
  for (size_t i = 1; i < mkrules.size(); i++)
    if (readsregister(mkrules[i]))
      return true;
  return false;
}

const char *opexpr(const std::string &path) {
  static std::string s;
  s = mktyped ? "(" + path + "->op & 0x3FF)" : path + "->op";
  return s.c_str();
}

void emitheader(const std::string &prefix, const std::string &grammar) {
  std::string up;
  for (char c : prefix)
    up += (char)toupper((unsigned char)c);
  emit("// Generated by mkmatcher from %s; do not edit.\n", grammar.c_str());
  emit("#ifndef %s_MATCHER_H\n#define %s_MATCHER_H\n\n", up.c_str(),
       up.c_str());
  emit("struct Node;\n\n");
  emit("enum { %s_NRULES = %d, %s_NNTS = %d, %s_MAXKIDS = %d };\n\n",
       up.c_str(), (int)mkrules.size() - 1, up.c_str(), (int)mknts.size() - 1,
       up.c_str(), maxkids());
  const char *p = prefix.c_str();
  emit("void %s_label(Node *p);\n", p);
  emit("int %s_rule(void *state, int goalnt);\n", p);
  emit("void %s_kids(Node *p, int rule, Node *kids[]);\n", p);
  emit("extern const short *const %s_kidnts[];\n", p);
  emit("extern const unsigned char %s_kidcount[];\n", p);
  if (mkwalks) {
    emit("void %s_cover(Node *p, int nt);\n", p);
    emit("void %s_emit(Node *p, int nt);\n", p);
  }
  if (!mknotables) {
    emit("extern const char *const %s_ruletext[];\n", p);
    emit("extern const char *const %s_ruletemplate[];\n", p);
    emit("extern const char %s_ruleisinstr[];\n", p);
    emit("extern const char *const %s_ntnametab[];\n", p);
  }
  emit("\n#endif\n");
}

void emitstate() {
  int nnt = (int)mknts.size() - 1;
  // One whole unit per nonterminal: reading and storing a rule index
  // costs no shifting and masking.
  bool wide = false;
  for (int i = 1; i <= nnt; i++)
    wide = wide || mknts[i].rules.size() > 255;
  emit("// Costs by nonterminal, and the local index of the chosen rule of "
       "each.\n");
  emit("struct State {\n  short cost[%d];\n  %s rule[%d];\n};\n\n", nnt + 1,
       wide ? "unsigned short" : "unsigned char", nnt + 1);
  emit("// Every cost infinite, no rule chosen: a fresh state is a copy.\n");
  emit("const State initialstate = {{");
  for (int i = 0; i <= nnt; i++)
    emit("%sMAXCOST", i ? ", " : "");
  emit("}, {}};\n\n");
  emit("inline State *st(Node *p) {\n"
       "  return reinterpret_cast<State *>(p->x.matchstate);\n}\n\n");
  emit("// Costs add up to at most MAXCOST - 1, so that a deep tree keeps "
       "its cover;\n// a part of MAXCOST (no cover, or a cost function's "
       "refusal) stays MAXCOST.\n"
       "inline int addcost(int a, int b) {\n"
       "  if (a >= MAXCOST || b >= MAXCOST)\n    return MAXCOST;\n"
       "  return a + b < MAXCOST ? a + b : MAXCOST - 1;\n}\n\n");
  emit("// Local rule index to external rule number, per nonterminal.\n");
  for (int i = 1; i <= nnt; i++) {
    emit("const short decode%d[] = {0", i);
    for (int ern : mknts[i].rules)
      emit(", %d", ern);
    emit("};\n");
  }
  emit("const short *const decode[] = {nullptr");
  for (int i = 1; i <= nnt; i++)
    emit(", decode%d", i);
  emit("};\n");
  emit("\n");
}

// Stores cost c (an expression) for nonterminal nt by local rule index.
void emitimprove(const char *indent, int nt, int local, const char *c) {
  emit("%sif (%s < s->cost[%d]) {\n", indent, c, nt);
  emit("%s  s->cost[%d] = %s;\n", indent, nt, c);
  emit("%s  s->rule[%d] = %d;  // %s\n", indent, nt, local,
       mknts[nt].name.c_str());
  if (!mknts[nt].chains.empty())
    emit("%s  closure%d(s, %s);\n", indent, nt, c);
  emit("%s}\n", indent);
}

void emitclosures() {
  for (size_t i = 1; i < mknts.size(); i++) {
    if (mknts[i].chains.empty())
      continue;
    emit("void closure%d(State *s, int c);\n", (int)i);
  }
  emit("\n");
  for (size_t i = 1; i < mknts.size(); i++) {
    if (mknts[i].chains.empty())
      continue;
    emit("// Chain rules from %s.\n", mknts[i].name.c_str());
    emit("void closure%d(State *s, int c) {\n", (int)i);
    for (int ern : mknts[i].chains) {
      const Rule &r = mkrules[ern];
      emit("  {  // %d: %s\n", ern, comment(r).c_str());
      // c is below MAXCOST, so a free chain adds nothing to it.
      if (r.cost.value == 0)
        emit("    int k = c;\n");
      else
        emit("    int k = addcost(c, %ld);\n", r.cost.value);
      emitimprove("    ", r.lhs, r.local, "k");
      emit("  }\n");
    }
    emit("}\n\n");
  }
}

void emitrecompute() {
  emit("// A temporary that can be recomputed is covered like its expression\n"
       "// wherever that expression costs nothing.\n");
  emit("void recompute(State *s, Node *p) {\n");
  emit("  State *q = st(p->syms[RX]->u.t.cse);\n");
  for (size_t i = 1; i < mknts.size(); i++) {
    emit("  if (q->cost[%d] == 0) {\n", (int)i);
    emit("    s->cost[%d] = 0;\n    s->rule[%d] = q->rule[%d];\n  }\n", (int)i,
         (int)i, (int)i);
  }
  emit("}\n\n");
}

// Conditions on the inner terminals of a pattern, parents first.
void conditions(const Pattern &p, const std::string &path,
                std::vector<std::string> &conds) {
  if (p.nt)
    return;
  if (path != "p")
    conds.push_back(std::string(opexpr(path)) + " == " +
                    std::to_string(mktyped ? p.op & 0x3FF : p.op));
  for (size_t i = 0; i < p.kids.size(); i++)
    conditions(p.kids[i], path + "->kids[" + std::to_string(i) + "]", conds);
}

void emitrule(int ern) {
  const Rule &r = mkrules[ern];
  std::vector<std::string> conds;
  conditions(r.pat, "p", conds);
  std::string cond;
  for (size_t i = 0; i < conds.size(); i++)
    cond += (i ? " && " : "") + conds[i];
  emit("    // %d: %s\n", ern, comment(r).c_str());
  if (conds.empty())
    emit("    {\n");
  else
    emit("    if (%s) {\n", cond.c_str());
  if (readsregister(r))
    emit("      if (tryrecompute(p))\n        recompute(s, p);\n");
  std::string c;
  if (r.cost.isconst) {
    c = std::to_string(r.cost.value);
  } else {
    c = r.cost.fn + "(p";
    for (long a : r.cost.args)
      c += ", " + std::to_string(a);
    c += ")";
  }
  // A cost never exceeds MAXCOST, so the first leaf of a free rule costs
  // what its own cost is.
  for (size_t i = 0; i < r.paths.size(); i++) {
    std::string leaf = "st(" + r.paths[i] + ")->cost[" +
                       std::to_string(r.leafnts[i]) + "]";
    c = c == "0" ? leaf : "addcost(" + c + ", " + leaf + ")";
  }
  emit("      int c = %s;\n", c.c_str());
  emitimprove("      ", r.lhs, r.local, "c");
  emit("    }\n");
}

void emitlabel(const std::string &prefix) {
  const char *p = prefix.c_str();
  // Operators in order of first appearance, each with its rules.
  std::vector<int> ops;
  std::map<int, std::vector<int>> rulesof;
  std::map<int, std::string> names;
  for (size_t i = 1; i < mkrules.size(); i++) {
    std::vector<const Pattern *> stack{&mkrules[i].pat};
    while (!stack.empty()) {
      const Pattern *q = stack.back();
      stack.pop_back();
      if (q->nt)
        continue;
      if (!names.count(q->op)) {
        ops.push_back(q->op);
        names[q->op] = q->name;
        rulesof[q->op];
      }
      for (const Pattern &k : q->kids)
        stack.push_back(&k);
    }
    if (!mkrules[i].pat.nt)
      rulesof[mkrules[i].pat.op].push_back((int)i);
  }
  emit("void %s_label(Node *p) {\n", p);
  emit("  if (!p)\n    internalerror(\"_label\", \"Null tree\\n\", 0);\n");
  emit("  State *s = static_cast<State *>(arenaalloc(sizeof(State), "
       "ARENA_FUNCTION));\n");
  emit("  p->x.matchstate = reinterpret_cast<MatchState *>(s);\n");
  emit("  *s = initialstate;\n");
  emit("  switch (%s) {\n", opexpr("p"));
  for (int op : ops) {
    emit("  case %d:  // %s\n", mktyped ? op & 0x3FF : op, names[op].c_str());
    for (int i = 0; i < mkarity[op].first; i++)
      emit("    %s_label(p->kids[%d]);\n", p, i);
    for (int ern : rulesof[op])
      emitrule(ern);
    emit("    break;\n");
  }
  emit("  default:\n");
  emit("    internalerror(\"_label\", \"Bad terminal %%d\\n\", %s);\n",
       opexpr("p"));
  emit("  }\n}\n\n");
}

void emitrulefn(const std::string &prefix) {
  int nnt = (int)mknts.size() - 1;
  emit("int %s_rule(void *state, int goalnt) {\n", prefix.c_str());
  emit("  if (goalnt < 1 || goalnt > %d)\n", nnt);
  emit("    internalerror(\"_rule\", \"Bad goal nonterminal %%d\\n\", "
       "goalnt);\n");
  emit("  if (!state)\n    return 0;\n");
  emit("  const State *s = static_cast<const State *>(state);\n");
  emit("  return decode[goalnt][s->rule[goalnt]];\n}\n\n");
}

void emitcaselabels(const std::vector<int> &erns) {
  for (size_t i = 0; i < erns.size(); i++)
    emit("%s case %d:", i % 8 ? "" : (i ? "\n " : " "), erns[i]);
  emit("\n");
}

void emitkids(const std::string &prefix) {
  std::map<std::vector<std::string>, std::vector<int>> groups;
  std::vector<std::vector<std::string>> order;
  for (size_t i = 1; i < mkrules.size(); i++) {
    auto &g = groups[mkrules[i].paths];
    if (g.empty())
      order.push_back(mkrules[i].paths);
    g.push_back((int)i);
  }
  emit("void %s_kids(Node *p, int rule, Node *kids[]) {\n", prefix.c_str());
  emit("  if (!p)\n    internalerror(\"_kids\", \"Null tree\\n\", 0);\n");
  emit("  if (!kids)\n    internalerror(\"_kids\", \"Null kids\\n\", 0);\n");
  emit("  switch (rule) {\n");
  for (const auto &paths : order) {
    emitcaselabels(groups[paths]);
    for (size_t i = 0; i < paths.size(); i++)
      emit("    kids[%d] = %s;\n", (int)i, paths[i].c_str());
    emit("    break;\n");
  }
  emit("  default:\n");
  emit("    internalerror(\"_kids\", \"Bad rule number %%d\\n\", rule);\n");
  emit("  }\n}\n\n");
}

void emittables(const std::string &prefix) {
  const char *p = prefix.c_str();
  // Rules with the same leaf nonterminals share one list.
  std::map<std::vector<int>, int> lists;
  std::vector<int> listof(mkrules.size(), 0);
  lists[std::vector<int>()] = 0;
  emit("namespace {\nconst short kidnts0[] = {0};\n");
  for (size_t i = 1; i < mkrules.size(); i++) {
    const std::vector<int> &k = mkrules[i].leafnts;
    auto it = lists.find(k);
    if (it == lists.end()) {
      int n = (int)lists.size();
      lists[k] = n;
      emit("const short kidnts%d[] = {", n);
      for (int nt : k)
        emit("%d, ", nt);
      emit("0};\n");
      listof[i] = n;
    } else {
      listof[i] = it->second;
    }
  }
  emit("}  // namespace\n\n");
  emit("const short *const %s_kidnts[] = {\n    kidnts0,\n", p);
  for (size_t i = 1; i < mkrules.size(); i++)
    emit("    kidnts%d,  // %d\n", listof[i], (int)i);
  emit("};\n\n");
  emit("const unsigned char %s_kidcount[] = {\n    0,\n", p);
  for (size_t i = 1; i < mkrules.size(); i++)
    emit("    %d,  // %d\n", (int)mkrules[i].leafnts.size(), (int)i);
  emit("};\n\n");
  if (mknotables)
    return;
  emit("const char *const %s_ruletext[] = {\n    nullptr,\n", p);
  for (size_t i = 1; i < mkrules.size(); i++)
    emit("    %s,  // %d\n", quoted(ruletext(mkrules[i])).c_str(), (int)i);
  emit("};\n\n");
  emit("const char *const %s_ruletemplate[] = {\n    nullptr,\n", p);
  for (size_t i = 1; i < mkrules.size(); i++)
    emit("    %s,  // %d\n", quoted(mkrules[i].tmpl).c_str(), (int)i);
  emit("};\n\n");
  emit("const char %s_ruleisinstr[] = {\n    0,\n", p);
  for (size_t i = 1; i < mkrules.size(); i++)
    emit("    %d,  // %d\n", mkrules[i].instr ? 1 : 0, (int)i);
  emit("};\n\n");
  emit("const char *const %s_ntnametab[] = {\n    nullptr,\n", p);
  for (size_t i = 1; i < mknts.size(); i++)
    emit("    %s,\n", quoted(mknts[i].name).c_str());
  emit("    nullptr,\n};\n");
}

// ---- the code generator's walks (-w) ----

// Case labels for rules whose bodies are the same text, in rule order.
void emitgroupedcases(const std::vector<std::string> &bodies) {
  std::vector<std::string> order;
  std::map<std::string, std::vector<int>> rules;
  for (size_t i = 1; i < bodies.size(); i++) {
    auto &g = rules[bodies[i]];
    if (g.empty())
      order.push_back(bodies[i]);
    g.push_back((int)i);
  }
  for (const std::string &b : order) {
    emitcaselabels(rules[b]);
    emit("%s", b.c_str());
  }
}

// The rule of nonterminal nt at p, as PREFIX_rule finds it; 0 for none.
// The walks check nt once, where they are entered: inside, every
// nonterminal comes from a rule.
void emitruleof() {
  emit("inline void checkgoal(int nt) {\n");
  emit("  if (nt < 1 || nt > %d)\n", (int)mknts.size() - 1);
  emit("    internalerror(\"_rule\", \"Bad goal nonterminal %%d\\n\", nt);\n");
  emit("}\n\n");
  emit("inline int ruleof(Node *p, int nt) {\n");
  emit("  assert(p);\n");
  emit("  const State *s = st(p);\n");
  emit("  return s ? decode[nt][s->rule[nt]] : 0;\n}\n\n");
}

// The cover walk: coverkid for the kids of a rule's pattern, which checks
// the stack's room as every recursion over a tree does, and coverat for
// the node itself under a chain rule.
void emitcover(const std::string &prefix) {
  const char *p = prefix.c_str();
  std::vector<std::string> bodies(mkrules.size());
  for (size_t i = 1; i < mkrules.size(); i++) {
    const Rule &r = mkrules[i];
    std::string b;
    for (size_t k = 0; k < r.paths.size(); k++)
      b += std::string("    ") + (r.paths[k] == "p" ? "coverat(" : "coverkid(") +
           r.paths[k] + ", " + std::to_string(r.leafnts[k]) + ");\n";
    if (r.instr)
      b += "    coverinstr(p, nt);\n";
    bodies[i] = b + "    break;\n";
  }
  emit("namespace {\n\n");
  emit("void coverat(Node *p, int nt);\n\n");
  emit("void coverkid(Node *p, int nt) {\n");
  emit("  checkstack();\n  coverat(p, nt);\n}\n\n");
  emit("void coverat(Node *p, int nt) {\n");
  emit("  if (p->x.recomputable)\n    p = substcse(p, nt);\n");
  emit("  switch (ruleof(p, nt)) {\n");
  emitgroupedcases(bodies);
  emit("  default:\n    badcover(p);\n  }\n}\n\n");
  emit("}  // namespace\n\n");
  emit("// markcover: the cover of p for nt, kids first; instructions are "
       "marked.\n");
  emit("void %s_cover(Node *p, int nt) {\n", p);
  emit("  checkgoal(nt);\n  coverkid(p, nt);\n}\n\n");
}

// Statements that print template text t of rule r as emittemplate does.
std::string templatecode(const Rule &r, const std::string &t,
                         const std::string &indent) {
  std::string code, lit;
  auto flush = [&]() {
    if (!lit.empty())
      code += indent + "putoutputn(" + quoted(lit) + ", " +
              std::to_string(lit.size()) + ");\n";
    lit.clear();
  };
  for (size_t i = 0; i < t.size(); i++) {
    if (t[i] != '%') {
      lit += t[i];
      continue;
    }
    if (i + 1 == t.size())
      break;
    char c = t[++i];
    if (c == 'F') {
      flush();
      code += indent + "printout(\"%d\", framebytes);\n";
    } else if (c >= '0' && c <= '9') {
      flush();
      size_t k = c - '0';
      if (k < r.paths.size())
        code += indent + "emitat(" + r.paths[k] + ", " +
                std::to_string(r.leafnts[k]) + ");\n";
      else
        code += indent + "assert(!\"an operand beyond the rule's kids\");\n";
    } else if (c >= 'a' && c <= 'c') {
      flush();
      std::string sym = "p->syms[" + std::to_string(c - 'a') + "]";
      code += indent + "assert(" + sym + ");\n";
      code += indent + "putoutputs(" + sym + "->x.name);\n";
    } else {
      lit += c;
    }
  }
  flush();
  return code;
}

std::string emitbody(const Rule &r) {
  std::string b;
  if (r.instr)
    b += "    if (p->x.written) {  // stands for its register\n"
         "      putoutputs(p->syms[RX]->x.name);\n      return;\n    }\n";
  const std::string &t = r.tmpl;
  if (!t.empty() && t[0] == '#')
    return b + "    IR->x.emitspecial(p);\n    return;\n";
  if (!t.empty() && t[0] == '?') {
    // The leading move is left out when the result already shares its
    // first operand's register.
    std::string all = t.substr(1);
    size_t nl = all.find('\n');
    std::string rest = nl == std::string::npos ? "" : all.substr(nl + 1);
    b += "    assert(p->kids[0]);\n";
    b += "    if (p->x.kids[0] && p->syms[RX] == p->x.kids[0]->syms[RX]) {\n";
    b += templatecode(r, rest, "      ");
    b += "    } else {\n";
    b += templatecode(r, all, "      ");
    b += "    }\n";
    return b + "    return;\n";
  }
  return b + templatecode(r, t, "    ") + "    return;\n";
}

void emitemitter(const std::string &prefix) {
  const char *p = prefix.c_str();
  std::vector<std::string> bodies(mkrules.size());
  for (size_t i = 1; i < mkrules.size(); i++)
    bodies[i] = emitbody(mkrules[i]);
  emit("namespace {\n\n");
  emit("void emitat(Node *p, int nt) {\n");
  emit("  if (p->x.recomputable)\n    p = substcse(p, nt);\n");
  emit("  switch (ruleof(p, nt)) {\n");
  emitgroupedcases(bodies);
  emit("  default:\n    badcover(p);\n  }\n}\n\n");
  emit("}  // namespace\n\n");
  emit("// emittemplate: p as derived for nt, through its rule's "
       "template.\n");
  emit("void %s_emit(Node *p, int nt) {\n", p);
  emit("  checkgoal(nt);\n  emitat(p, nt);\n}\n\n");
}

void emitmatcher(const std::string &prefix, const std::string &grammar,
                 const std::string &header) {
  emit("// Generated by mkmatcher from %s; do not edit.\n", grammar.c_str());
  emit("#include \"%s\"\n\n", header.c_str());
  emit("#include \"alloc.h\"\n#include \"dag.h\"\n#include \"error.h\"\n");
  if (mkwalks)
    emit("\n#include <cassert>\n\n#include \"gen.h\"\n#include \"output.h\"\n"
         "#include \"stack.h\"\n#include \"target.h\"\n");
  emit("\n");
  for (const std::string &l : mkprologue)
    emit("%s\n", l.c_str());
  if (anyreadsregister())
    emit("int tryrecompute(Node *p);\n");
  emit("\nnamespace {\n\n");
  emitstate();
  emitclosures();
  if (anyreadsregister())
    emitrecompute();
  if (mkwalks)
    emitruleof();
  emit("}  // namespace\n\n");
  emitlabel(prefix);
  emitrulefn(prefix);
  emitkids(prefix);
  if (mkwalks) {
    emitcover(prefix);
    emitemitter(prefix);
  }
  emittables(prefix);
}

bool writefile(const char *path, const std::string &text) {
  FILE *f = fopen(path, "wb");
  if (!f) {
    fprintf(stderr, "mkmatcher: cannot write `%s'\n", path);
    return false;
  }
  bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = fclose(f) == 0 && ok;
  if (!ok) {
    fprintf(stderr, "mkmatcher: cannot write `%s'\n", path);
    remove(path);
  }
  return ok;
}

bool readfile(const char *path, std::string &data) {
  FILE *f = fopen(path, "rb");
  if (!f)
    return false;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0)
    data.append(buf, n);
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

std::string filename(const std::string &path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isidentifier(const std::string &s) {
  if (s.empty() || !(isalpha((unsigned char)s[0]) || s[0] == '_'))
    return false;
  for (unsigned char c : s)
    if (!isalnum(c) && c != '_')
      return false;
  return true;
}

int usage() {
  fprintf(stderr,
          "usage: mkmatcher [-p prefix] [-w] grammar out.cpp out.h\n");
  return 2;
}

}  // namespace

int main(int argc, char *argv[]) {
  std::string prefix;
  int i = 1;
  for (;;) {
    if (i + 1 < argc && strcmp(argv[i], "-p") == 0) {
      prefix = argv[i + 1];
      i += 2;
    } else if (i < argc && strcmp(argv[i], "-w") == 0) {
      mkwalks = true;
      i++;
    } else {
      break;
    }
  }
  if (argc - i != 3)
    return usage();
  mkfile = argv[i];
  if (prefix.empty()) {
    prefix = filename(mkfile);
    prefix = prefix.substr(0, prefix.find('.'));
  }
  if (!isidentifier(prefix)) {
    fprintf(stderr, "mkmatcher: prefix `%s' is not an identifier\n",
            printable(prefix).c_str());
    return 2;
  }
  std::string data;
  if (!readfile(mkfile, data)) {
    fprintf(stderr, "mkmatcher: cannot read `%s'\n", mkfile);
    return 1;
  }
  parsefile(data);
  checkgrammar();
  if (mknotables && mkwalks) {
    fprintf(stderr, "mkmatcher: -w needs a grammar with templates\n");
    return 2;
  }
  if (mkerrors)
    return 1;
  std::string grammar = filename(mkfile);
  emitheader(prefix, grammar);
  std::string header = out;
  out.clear();
  emitmatcher(prefix, grammar, filename(argv[i + 2]));
  if (!writefile(argv[i + 2], header) || !writefile(argv[i + 1], out))
    return 1;
  return 0;
}
