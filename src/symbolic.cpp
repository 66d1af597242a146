// The symbolic listing: every call the front end makes on the back end,
// symbols described in full and every forest numbered, as plain text or as
// an HTML page in which uses of identifiers and labels link to their
// definitions.
#include <cassert>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>

#include "dag.h"
#include "dagcheck/dagcheck.h"
#include "input.h"
#include "lex.h"
#include "output.h"
#include "target.h"
#include "tree.h"
#include "types.h"

// The contact address in the page head; set it with -DSYMBOLIC_MAINTAINER.
#ifndef SYMBOLIC_MAINTAINER
#define SYMBOLIC_MAINTAINER "compiler-maintainers@localhost"
#endif

// Both options are counted by symprogbeg and then read only as flags. They are zero until it runs,
// so whatever is printed before then comes out as plain text.
static int htmlmode;    // "-html" arguments seen
static int showsource;  // "-v" arguments seen
// frameoffset is the next free byte of the frame. maxoff is the highest value seen when a block
// ended; symblockend raises it and symfunction resets it.
static int frameoffset, maxoff;
// Not reset between functions, so no two symbols named here share a number; in HTML that number is
// also the anchor name.
static int nextid;      // last back-end name handed out
// Holds the address of the link to fill next. It starts at a local of symgenforest, so it means
// something only while that call runs.
static Node **listtail;  // end of the node list genforest builds

// Indexed by segment number. Segments count from 1, so slot 0 is a filler that symsegment's range
// test keeps from being printed.
static const char *const segnames[] = {nullptr, "text", "bss", "data", "lit",
                                       "sym"};

// Prints nothing in text mode, so the operations can share one body for both modes instead of
// testing htmlmode at each tag.
static const char *opentag(const char *t) {
  if (htmlmode)
    printout("<%s>", t);
  return t;
}

// Upper-case tags end an output line in both modes.
static void closetag(const char *t) {
  if (htmlmode)
    printout("</%s>", t);
  // closetag("LI") gives "</LI>" and a newline in HTML but just the newline in text;
  // closetag("li") gives nothing in text. The case of a tag therefore decides the line structure,
  // and changing it changes the text listing.
  if (isupper((unsigned char)t[0]))
    printout("\n");
}

// Takes an explicit length because string constants may contain zero bytes. Bytes outside
// printable ASCII become three octal digits: a newline, 10, splits into 0, 1 and 2 and prints as
// \012.
static void escstring(int len, const char *s) {
  for (int i = 0; i < len; i++) {
    // Without the cast, bytes above 127 could turn negative where char is signed and become huge
    // unsigned values.
    unsigned c = (unsigned char)s[i];
    if (c == '"' || c == '\\')
      printout("\\%c", c);
    else if (htmlmode && c == '&')
      printout("&amp;");
    else if (htmlmode && c == '<')
      printout("&lt;");
    else if (htmlmode && c == '>')
      printout("&gt;");
    else if (c >= ' ' && c <= '~')
      printout("%c", c);
    else
      printout("\\%d%d%d", (c >> 6) & 3, (c >> 3) & 7, c & 7);
  }
}

static void symname(Symbol *p) {
  opentag("code");
  printout("%s", p->name ? p->name : "");
  closetag("code");
}

static void symref(Symbol *p) {
  // The link needs x.name, so the symbol is named first. Naming leaves an existing name alone, so
  // a use printed before the definition gets the same number and forward links work.
  IR->namesymbol(p);
  if (htmlmode)
    printout("<a href=\"#%s\">", p->x.name);
  symname(p);
  closetag("a");
}

// In text mode a blank stands in for the tag, so the items of one symbol run along a single line
// separated by blanks.
static void openitem() {
  opentag("li");
  if (!htmlmode)
    printout(" ");
}

static const char *scopename(int scope) {
  static const char *const names[] = {nullptr,  "CONSTANTS", "LABELS",
                                      "GLOBAL", "PARAM",     "LOCAL"};
  // LOCAL is 5, so scope 5 prints as "LOCAL" and a nested scope 7 as "LOCAL+2". Zero and negative
  // scopes fall through to the plain number.
  if (scope >= CONSTANTS && scope <= LOCAL)
    return names[scope];
  if (scope > LOCAL)
    return formatstring("LOCAL+%d", scope - LOCAL);
  return formatstring("%d", scope);
}

static void printflags(Symbol *p) {
  struct {
    unsigned set;
    const char *name;
  } flags[] = {{p->structarg, "structarg"}, {p->addressed, "addressed"},
               {p->computed, "computed"},   {p->temporary, "temporary"},
               {p->generated, "generated"}};
  // sep also records whether a flag was printed. It stays empty if none was set, and then "0" is
  // written; addressed and generated together give "addressed|generated".
  const char *sep = "";
  for (auto &f : flags)
    if (f.set) {
      printout("%s%s", sep, f.name);
      sep = "|";
    }
  if (*sep == 0)
    printout("0");
}

static void printsource(Symbol *p) {
  openitem();
  printout("src=");
  if (p->src.file && *p->src.file) {
    if (htmlmode)
      printout("<a href=\"%s\">", p->src.file);
    printout("%s", p->src.file);
    closetag("a");
  }
  // Line comes first, then column, the reverse of the field order in SourceLocation. With no file
  // name the item is just "src=:line.column".
  printout(":%d.%d", p->src.y, p->src.x);
  closetag("li");
}

static void symdef(Symbol *p) {
  IR->namesymbol(p);
  if (htmlmode)
    printout("<a name=\"%s\">", p->x.name);
  symname(p);
  closetag("a");
  opentag("ul");
  // The test looks at the current token position, not at p->src.
  if (showsource && !(tokenloc.y == 0 && tokenloc.x == 0))
    printsource(p);
  openitem();
  printout("type=%t", p->type);
  closetag("li");
  openitem();
  printout("sclass=%k", p->sclass);
  closetag("li");
  openitem();
  printout("scope=%s", scopename(p->scope));
  closetag("li");
  openitem();
  printout("flags=");
  printflags(p);
  closetag("li");
  // Only parameters and non-static locals are placed in the frame, so x.offset is left out for
  // globals and statics.
  if (p->scope > GLOBAL && p->sclass != STATIC) {
    openitem();
    printout("offset=%d", p->x.offset);
    closetag("li");
  }
  openitem();
  printout("ref=%f", (double)p->ref);
  closetag("li");
  // u is a union, so the temporary bit must be tested before u.t.cse is read; for other symbols
  // the same bytes hold other data.
  if (p->temporary && p->u.t.cse) {
    openitem();
    printout("u.t.cse=%p", (void *)p->u.t.cse);
    closetag("li");
  }
  closetag("ul");
}

// ----- the operations -----

static void symnamesymbol(Symbol *p) {
  // Repeated calls are harmless: only the first one assigns a number, so callers name a symbol
  // whenever they are about to need x.name.
  if (p->x.name == nullptr)
    p->x.name = interndecimal(++nextid);
}

static void symprogbeg(int argc, char *argv[]) {
  for (int i = 1; i < argc; i++)
    if (strcmp(argv[i], "-v") == 0)
      showsource++;
    else if (strcmp(argv[i], "-html") == 0)
      htmlmode++;
  // Text output has no header, so in that mode the options are recorded and nothing is printed.
  if (!htmlmode)
    return;
  printout("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\n");
  printout("<html>");
  opentag("head");
  bool named = mainfile && *mainfile;
  if (named) {
    opentag("title");
    escstring((int)strlen(mainfile), mainfile);
    closetag("title");
  }
  printout("<link rev=made href=\"mailto:%s\">\n", SYMBOLIC_MAINTAINER);
  closetag("head");
  printout("<body>\n");
  if (named) {
    opentag("h1");
    escstring((int)strlen(mainfile), mainfile);
    closetag("h1");
  }
  opentag("P");
  opentag("em");
  printout("Links lead from uses of identifiers and labels to their "
           "definitions.");
  closetag("em");
  closetag("P");
  // This list stays open until symprogend closes it; the LI items of the operations in between
  // become its entries.
  printout("<ul>\n");
  opentag("LI");
  printout("progbeg");
  opentag("ol");
  for (int i = 1; i < argc; i++) {
    opentag("li");
    opentag("code");
    printout("\"");
    escstring((int)strlen(argv[i]), argv[i]);
    printout("\"");
    closetag("code");
    closetag("li");
  }
  closetag("ol");
  closetag("LI");
}

static void symprogend() {
  opentag("LI");
  printout("progend");
  closetag("LI");
  if (!htmlmode)
    return;
  time_t now = time(nullptr);
  printout("</ul>\n");
  // ctime's result ends in a newline, so the closing tag lands on the next line. The time stamp
  // makes two HTML listings of the same input differ.
  printout("<hr><address>%s</address>\n", ctime(&now));
  printout("</body></html>\n");
}

static void symsegment(int n) {
  opentag("LI");
  printout("segment %s",
           n >= 1 && n < NELEMS(segnames) ? segnames[n] : "?");
  closetag("LI");
}

static void symspace(int n) {
  opentag("LI");
  printout("space %d", n);
  closetag("LI");
}

static void symdefstring(int len, const char *s) {
  opentag("LI");
  printout("defstring ");
  opentag("code");
  printout("\"");
  escstring(len, s);
  printout("\"");
  closetag("code");
  closetag("LI");
}

static void floatvalue(long double v) {
  // Narrowing to double drops the extra precision of a long double, and a value too small for
  // double prints as zero.
  double d = (double)v;
  if (d != 0.0 || std::isnan(d))
    printout("%g", d);
  else
    printout(std::signbit(d) ? "-0.0" : "0.0");
}

static void symdefconst(int suffix, int size, Value v) {
  opentag("LI");
  printout("defconst ");
  switch (suffix) {
  case F:
    printout("float.%d ", size);
    opentag("code");
    floatvalue(v.fltval);
    break;
  case I:
    printout("int.%d ", size);
    opentag("code");
    printout("%D", v.intval);
    break;
  case U:
    printout("unsigned.%d ", size);
    opentag("code");
    printout("%U", v.unsval);
    break;
  case P:
    printout("void*.%d ", size);
    opentag("code");
    printout("%p", v.ptrval);
    break;
  default:
    assert(0);
  }
  closetag("code");
  closetag("LI");
}

// One line: the operation's name and a reference to p.
static void symrefline(const char *what, Symbol *p) {
  opentag("LI");
  printout("%s ", what);
  symref(p);
  closetag("LI");
}

// These three print only a reference; the full description of a symbol comes from the operations
// that call symdef.
static void symdefaddress(Symbol *p) { symrefline("defaddress", p); }
static void symimport(Symbol *p) { symrefline("import", p); }
static void symexport(Symbol *p) { symrefline("export", p); }

static void symglobal(Symbol *p) {
  opentag("LI");
  printout("global ");
  symdef(p);
  closetag("LI");
}

// Gives p the next offset its type's alignment allows.
static void placeinframe(Symbol *p, Type *ty) {
  // An alignment of zero would divide by zero below, so it counts as 1. With frameoffset 5,
  // alignment 4 and size 4, the symbol lands at (5+3)/4*4 = 8 and the next free byte is 12.
  int a = ty->align > 0 ? ty->align : 1;
  frameoffset = (frameoffset + a - 1) / a * a;
  p->x.offset = frameoffset;
  frameoffset += ty->size;
}

static void symlocal(Symbol *p) {
  // A temporary named "7" becomes "t7". Each call adds the prefix and takes new frame space, so a
  // symbol should pass through here once.
  if (p->temporary)
    p->name = formatstring("t%s", p->name);
  IR->namesymbol(p);
  // Must come before symdef, which prints the offset.
  placeinframe(p, p->type);
  opentag("LI");
  printout(p->temporary ? "temporary " : "local ");
  symdef(p);
  closetag("LI");
}

static void symaddress(Symbol *q, Symbol *p, long n) {
  // A positive n needs its plus sign added, while a negative one brings its own minus: "a" with 8
  // becomes "a+8", with -4 "a-4".
  q->name = formatstring("%s%s%D", p->name, n > 0 ? "+" : "", (long long)n);
  IR->namesymbol(q);
  opentag("LI");
  printout("address ");
  symdef(q);
  closetag("LI");
}

static void symblockbeg(BlockEnv *e) {
  // Saved in the caller's BlockEnv, so nested blocks each keep their own starting offset;
  // symblockend must get the same record.
  e->offset = frameoffset;
  opentag("LI");
  printout("blockbeg off=%d", frameoffset);
  closetag("LI");
}

static void symblockend(BlockEnv *e) {
  // The maximum has to be taken before the offset is restored. A block that starts at 8 and adds 8
  // bytes raises maxoff to at least 16, then frameoffset returns to 8 and a following sibling
  // block reuses the space.
  if (frameoffset > maxoff)
    maxoff = frameoffset;
  opentag("LI");
  printout("blockend off=%d", frameoffset);
  closetag("LI");
  frameoffset = e->offset;
}

static void paramlist(const char *name, Symbol *params[]) {
  opentag("li");
  printout("%s", name);
  opentag("OL");
  // The array ends at a null pointer; there is no separate count.
  for (int i = 0; params[i]; i++) {
    opentag("li");
    symdef(params[i]);
    closetag("li");
  }
  closetag("OL");
  closetag("li");
}

static void emptyitem(const char *name) {
  opentag("li");
  printout("%s", name);
  opentag("em");
  printout("empty");
  closetag("em");
  closetag("li");
}

static void htmlfunction(Symbol *f, Symbol *caller[], Symbol *callee[],
                         int ncalls) {
  opentag("LI");
  printout("function");
  opentag("UL");
  opentag("li");
  printout("f=");
  symdef(f);
  closetag("li");
  opentag("li");
  printout("ncalls=%d", ncalls);
  closetag("li");
  // The two lists run in parallel, so an empty caller list is taken to mean that both are empty.
  if (caller[0]) {
    paramlist("caller", caller);
    paramlist("callee", callee);
  } else {
    emptyitem("caller=");
    emptyitem("callee=");
  }
  closetag("UL");
  closetag("LI");
}

static void textfunction(Symbol *f, Symbol *caller[], Symbol *callee[],
                         int ncalls) {
  opentag("LI");
  printout("function ");
  symdef(f);
  printout(" ncalls=%d", ncalls);
  closetag("LI");
  // Unlike the HTML form, an empty list leaves no trace here.
  for (int i = 0; caller[i]; i++) {
    opentag("LI");
    printout("caller ");
    symdef(caller[i]);
    closetag("LI");
  }
  for (int i = 0; callee[i]; i++) {
    opentag("LI");
    printout("callee ");
    symdef(callee[i]);
    closetag("LI");
  }
}

static void symfunction(Symbol *f, Symbol *caller[], Symbol *callee[],
                        int ncalls) {
  IR->namesymbol(f);
  frameoffset = 0;
  // Parameters are placed before either printing routine runs, since symdef shows their offsets.
  // The caller's and callee's views of a parameter get the same offset.
  for (int i = 0; caller[i] && callee[i]; i++) {
    placeinframe(caller[i], caller[i]->type);
    callee[i]->x.offset = caller[i]->x.offset;
  }
  if (htmlmode)
    htmlfunction(f, caller, callee, ncalls);
  else
    textfunction(f, caller, callee, ncalls);
  // Locals are numbered from 0 again, separately from the parameters, whose offsets are already
  // stored and printed.
  frameoffset = 0;
  maxoff = 0;
  lowercodelist(caller, callee);
  if (htmlmode) {
    opentag("LI");
    printout("emitcode");
    opentag("ul");
  }
  emitcode();
  if (htmlmode) {
    closetag("ul");
    closetag("LI");
  }
  // Printed last because symblockend builds up maxoff as the blocks of the body end.
  opentag("LI");
  printout("maxoff=%d", maxoff);
  closetag("LI");
}

// Numbers p and then its kids, and appends p to the list after them.
static void numbernode(Node *p, int *counter) {
  // A nonzero x.inst marks a node as already listed, so a node shared by several parents appears
  // once. Nodes must therefore arrive with x.inst at zero.
  if (p == nullptr || p->x.inst)
    return;
  // Numbers stop growing rather than wrap round to 0, which would list a
  // node twice.
  if (*counter < SHRT_MAX)
    ++*counter;
  p->x.inst = (short)*counter;
  // The number is taken before the kids are visited but the node is appended after them. A root
  // with two leaf kids gets 1 and the kids 2 and 3, while the list order is 2, 3, 1, so operands
  // are printed before their user.
  numbernode(p->kids[0], counter);
  numbernode(p->kids[1], counter);
  *listtail = p;
  listtail = &p->x.nextnode;
}

// Checks that the root's operator may stand at the top of a tree.
static void checkroot(Node *p) {
  switch (generic(p->op)) {
  case ARG: case ASGN: case RET: case EQ: case GE: case GT: case LE:
  case LT: case NE: case JUMP: case LABEL:
    assert(p->count == 0);
    break;
  case CALL:
    // A call whose result is used by other nodes may be a root only if the back end accepts dags;
    // otherwise its use count must be zero.
    assert(IR->wants_dag || p->count == 0);
    break;
  case INDIR:
    // A load stands at the top only when other nodes share its value, which again needs a back end
    // that accepts dags.
    assert(IR->wants_dag && p->count > 0);
    break;
  default:
    assert(0);
  }
}

// Turns roots chained by link into one list chained by x.nextnode that also contains their kids.
// The counter is local, so numbers restart at 1 in each forest. An empty forest returns null.
static Node *symgenforest(Node *forest) {
  Node *head = nullptr;
  int counter = 0;
  listtail = &head;
  for (Node *p = forest; p; p = p->link) {
    checkroot(p);
    checkforest(p);
    // Marks the node as a root, which printnodeline shows with a different mark after its number.
    p->x.listed = 1;
    numbernode(p, &counter);
  }
  *listtail = nullptr;
  return head;
}

static void printlabel(Node *p) {
  assert(p->syms[0]);
  if (htmlmode)
    printout("<a name=\"%s\">", p->syms[0]->x.name);
  symname(p->syms[0]);
  closetag("a");
  printout(":");
}

// A root numbered 1 with kids 2 and 3 starts with "1'" and ends its operand list with "#2 #3"; an
// inner node has "2." instead. The use count is shown only when the node is shared.
static void printnodeline(Node *p) {
  if (p->x.listed) {
    opentag("strong");
    printout("%d", p->x.inst);
    closetag("strong");
    printout("' %s", opstring(p->op));
  } else
    printout("%d. %s", p->x.inst, opstring(p->op));
  if (p->count > 1)
    printout(" count=%d", p->count);
  for (int i = 0; i < 2 && p->kids[i]; i++)
    printout(" #%d", p->kids[i]->x.inst);
  // For a call, the type held by the first symbol is shown in braces and the symbols themselves
  // are skipped, hence the early return.
  if (generic(p->op) == CALL && p->syms[0] && p->syms[0]->type) {
    printout(" {%t}", p->syms[0]->type);
    return;
  }
  for (int i = 0; i < 3 && p->syms[i]; i++) {
    printout(" ");
    // Constants are written by name without symref, so they get no link and use up no number.
    if (p->syms[i]->scope == CONSTANTS)
      printout("%s", p->syms[i]->name);
    else
      symref(p->syms[i]);
  }
}

// Relies on the x.nextnode chain and the numbers set by symgenforest. The whole forest is a single
// item, so in text mode only its first line gets the leading blank.
static void symemitforest(Node *list) {
  openitem();
  for (Node *p = list; p; p = p->x.nextnode) {
    if (p->op == LABEL + V)
      printlabel(p);
    else
      printnodeline(p);
    printout(htmlmode ? "<br>\n" : "\n");
  }
  closetag("li");
}

static void symdbgline(SourceLocation *cp) {
  if (cp->file)
    printout("%s:", cp->file);
  printout("%d.%d:\n", cp->y, cp->x);
}

static void symdbgend(SourceLocation *, Symbol *root, SourceLocation *locs[],
                      Symbol *syms[], void *) {
  if (root)
    symref(root);
  printout("\n");
  // The two arrays are parallel, and the walk stops at the first null in either.
  if (locs && syms)
    for (int i = 0; locs[i] && syms[i]; i++) {
      printout("%w.%d: ", locs[i], locs[i]->x);
      symref(syms[i]);
      printout("\n");
    }
}

// These hooks print nothing, but the interface record still needs a function in each of their
// slots.
static void symdbgblock(int, int, Symbol *[]) {}
static void symdbgfuncend(Symbol *, int) {}
static void symdbginit(const char *, int, char *[]) {}
static void symdbgsym(Symbol *) {}

// The records below are filled by position, so this order must match the fields of
// BackEndInterface. Several of these functions take just a Symbol pointer, so swapping two of them
// would still compile and quietly mislabel the listing.
#define SYMBOLIC_OPS                                                      \
  symaddress, symblockbeg, symblockend, symdefaddress, symdefconst,       \
      symdefstring, symnamesymbol, symemitforest, symexport, symfunction, \
      symgenforest, symglobal, symimport, symlocal, symprogbeg,           \
      symprogend, symsegment, symspace, symdbgblock, symdbgend,           \
      symdbgfuncend, symdbginit, symdbgline, symdbgsym, symdbgsym

#define NOCODEGEN {}  // no code generator

// Metrics in order: char short int long long-long float double long-double
// pointer struct; then the flags little_endian mulops_calls wants_callb
// wants_argb left_to_right wants_dag unsigned_char.
BackEndInterface symbolicosfIR = {
    {1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {8, 8, 0}, {8, 8, 0},
    {4, 4, 1}, {8, 8, 1}, {8, 8, 1}, {8, 8, 0}, {0, 1, 0},
    1, 0, 0, 1, 1, 1, 0, SYMBOLIC_OPS, NOCODEGEN};
// symbolic and symbolic/irix share this record.
BackEndInterface symbolicIR = {
    {1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {4, 4, 0}, {4, 4, 0},
    {4, 4, 1}, {8, 8, 1}, {8, 8, 1}, {4, 4, 0}, {0, 4, 0},
    0, 0, 0, 1, 1, 1, 0, SYMBOLIC_OPS, NOCODEGEN};
