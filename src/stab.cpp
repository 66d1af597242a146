// Stabs debugging output.  Each type is numbered once and described once
// per compilation; the marks live in the permanent type records.  Line and
// block directives refer to labels relative to the current function, except
// on sparc/sun, whose assembler takes ".stabd" directives.
#include "stab.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "decl.h"
#include "gen.h"
#include "lex.h"
#include "main.h"
#include "output.h"
#include "target.h"
#include "types.h"

const char *stabprefix = "L";
int stabfregbase = 32;
static const char *stabfile;  // the source file last announced
static int stabntypes;        // stab type numbers given out so far

enum {
  STAB_OPT = 0x3c, STAB_SO = 100, STAB_SOL = 0x84, STAB_SLINE = 68,
  STAB_LBRAC = 192, STAB_RBRAC = 224, STAB_LSYM = 128, STAB_PSYM = 160,
  STAB_GSYM = 32, STAB_FUN = 36, STAB_STSYM = 38, STAB_LCSYM = 40,
  STAB_RSYM = 64
};

// Whether the bound target is sparc/sun, whose line and block directives
// are ".stabd".
static bool stabsun() {
  for (TargetBinding *t = targets; t->name; t++)
    if (strcmp(t->name, "sparc/sun") == 0)
      return t->ir == IR;
  return false;
}

static const char *stabfuncname() {
  return curfunc && curfunc->x.name ? curfunc->x.name : "0";
}

// A line or block directive with code and value, addressed by a fresh label
// relative to the current function.
static void stabmark(int code, int value) {
  if (stabsun()) {
    printout(".stabd 0x%x,0,%d\n", code, value);
    return;
  }
  int lab = newlabels(1);
  printout(".stabn 0x%x,0,%d,%s%d-%s\n", code, value, stabprefix, lab,
           stabfuncname());
  printout("%s%d:\n", stabprefix, lab);
}

static void stabtypevisit(Symbol *p, void *) { stabtype(p); }

void stabinit(const char *file, int argc, char *argv[]) {
  (void)argc;
  (void)argv;
  printout(".stabs \"tov4_compiled.\",0x%x,0,0,0\n", STAB_OPT);
  if (file && *file) {
    char dir[1024];
    if (getcwd(dir, sizeof dir))
      printout(".stabs \"%s/\",0x%x,0,3,%stext0\n", dir, STAB_SO, stabprefix);
    printout(".stabs \"%s\",0x%x,0,3,%stext0\n", file, STAB_SO, stabprefix);
    IR->segment(CODESEG);
    printout("%stext0:\n", stabprefix);
    stabfile = file;
  }
  Type *const basic[] = {
      inttype, chartype, doubletype, floattype, longdoubletype, longtype,
      longlongtype, shorttype, signedchartype, unsignedchartype,
      unsignedlongtype, unsignedlonglongtype, unsignedshorttype,
      unsignedtype, voidtype};
  for (Type *ty : basic)
    stabtypeno(ty);
  visitsymbols(tagtab, GLOBAL, stabtypevisit, nullptr);
}

void stabend(SourceLocation *, Symbol *, SourceLocation *[], Symbol *[],
             void *) {
  IR->segment(CODESEG);
  printout(".stabs \"\", %d, 0, 0,%setext\n", STAB_SO, stabprefix);
  printout("%setext:\n", stabprefix);
}

void stabline(SourceLocation *loc) {
  if (loc->file && loc->file != stabfile) {
    int lab = newlabels(1);
    printout(".stabs \"%s\",0x%x,0,0,%s%d\n", loc->file, STAB_SOL, stabprefix,
             lab);
    printout("%s%d:\n", stabprefix, lab);
    stabfile = loc->file;
  }
  stabmark(STAB_SLINE, loc->y);
}

// A debugger maps a function's entry through this record and skips the
// prologue from it to the next line record, the first statement.  It goes
// through the bound hook, so the source echo sees it too.
void stabentry(Symbol *f) {
  if (debuglevel > 0 && IR->dbgline)
    IR->dbgline(&f->src);
}

// Whether a was declared before b.
static bool stabdeclaredfirst(const Symbol *a, const Symbol *b) {
  return a->src.y != b->src.y ? a->src.y < b->src.y : a->src.x < b->src.x;
}

// A block's locals are described in the order of their declarations (the
// locals array is in frame-layout order), which is the order a debugger
// lists them in.
void stabblock(int brace, int level, Symbol *locals[]) {
  if (brace == '{' && locals) {
    std::vector<Symbol *> declared;
    for (int i = 0; locals[i]; i++)
      declared.push_back(locals[i]);
    std::stable_sort(declared.begin(), declared.end(), stabdeclaredfirst);
    for (Symbol *p : declared)
      stabsym(p);
  }
  stabmark(brace == '{' ? STAB_LBRAC : STAB_RBRAC, level);
}

void stabtype(Symbol *p) {
  if (p->type == nullptr)
    return;
  if (p->sclass == 0) {
    stabtypeno(p->type);
  } else if (p->sclass == TYPEDEF) {
    int n = stabtypeno(p->type);
    printout(".stabs \"%s:t%d\",%d,0,0,0\n", p->name, n, STAB_LSYM);
  }
}

void stabsym(Symbol *p) {
  if (p->generated || p->computed)
    return;
  if (isfunc(p->type)) {
    int n = stabtypeno(returntype(p->type));
    printout(".stabs \"%s:%c%d\",%d,0,0,%s\n", p->name,
             p->sclass == STATIC ? 'f' : 'F', n, STAB_FUN, p->x.name);
    return;
  }
  Type *t = p->type;
  bool byref = p->scope == PARAM && p->structarg && !IR->wants_argb;
  if (byref) {
    // The struct was passed by address: the parameter's slot or register
    // holds that address, so it is described as a reference to the struct.
    assert(isptr(p->type) && isstruct(p->type->type));
    t = p->type->type;
  }
  int n = stabtypeno(t), size = t->size;
  if ((p->sclass == AUTO && p->scope == GLOBAL) || p->sclass == EXTERN) {
    printout(".stabs \"%s:G", p->name);
    printout("%d\",%d,0,0,%s\n", n, STAB_GSYM, "0");
  } else if (p->sclass == STATIC) {
    printout(".stabs \"%s:%c%d\",%d,0,0,%s\n", p->name,
             p->scope == GLOBAL ? 'S' : 'V', n,
             p->u.seg == BSSSEG ? STAB_LCSYM : STAB_STSYM, p->x.name);
  } else if (p->sclass == REGISTER) {
    if (p->x.regnode) {
      printout(".stabs \"%s:%c%d\",%d,0,", p->name,
               byref ? 'a' : p->scope == PARAM ? 'P' : 'r', n, STAB_RSYM);
      // The description field has 16 bits: a size beyond them is left
      // out (0) rather than cut short by the assembler.
      printout("%d,%d\n", size <= 0xffff ? size : 0,
               p->x.regnode->number +
                   (p->x.regnode->set == FREG ? stabfregbase : 0));
    }
  } else {
    int code;
    if (p->scope == PARAM) {
      printout(".stabs \"%s:%c", p->name, byref ? 'v' : 'p');
      code = STAB_PSYM;
    } else if (p->scope >= LOCAL) {
      printout(".stabs \"%s:", p->name);
      code = STAB_LSYM;
    } else {
      assert(0);
      return;
    }
    printout("%d\",%d,0,0,%s\n", n, code, p->x.name);
  }
}

// ----- Type numbers and descriptions -----

static void stabprinttypedef(Type *ty);
static int stabtypeout(Type *ty, int depth, int col);

// A tag named in the source (generated tags begin with a digit).
static bool stabnamedtag(Type *ty) {
  return !isdigit((unsigned char)ty->u.sym->name[0]);
}

static void stabnumbertype(Type *ty, int depth) {
  if (ty->x.stabmarked || ty->x.stabno)
    return;
  ty->x.stabmarked = 1;
  switch (ty->op) {
  case FLOAT: case INT: case UNSIGNED: case VOID:
    break;
  case POINTER: case FUNCTION: case ARRAY:
    stabnumbertype(ty->type, depth + 1);
    break;
  case STRUCT: case UNION:
    for (Field *f = fieldsof(ty); f; f = f->next)
      stabnumbertype(f->type, depth + 1);
    // fall through
  case ENUM:
    if (ty->x.stabno == 0)
      ty->x.stabno = ++stabntypes;
    if (depth > 0 && stabnamedtag(ty))
      stabprinttypedef(ty);
    break;
  case CONST: case VOLATILE: case CONST + VOLATILE:
    stabnumbertype(ty->type, depth);
    ty->x.stabno = ty->type->x.stabno;
    break;
  default:
    assert(0);
  }
}

int stabtypeno(Type *ty) {
  stabnumbertype(ty, 0);
  stabprinttypedef(ty);
  return ty->x.stabno;
}

static void stabprinttypedef(Type *ty) {
  ty = unqual(ty);
  if (ty->x.stabprinted)
    return;
  printout(".stabs \"");
  int col = 10;
  // A tag the compiler made up (an unnamed struct, union or enum) is left
  // out: a debugger would show it as the type's name ("enum 12"); without
  // one it names the type after its typedef, if any.
  if (ty->u.sym && ty->op != FUNCTION && ty->op != ARRAY &&
      ty->op != POINTER && !isdigit((unsigned char)ty->u.sym->name[0])) {
    printout("%s", ty->u.sym->name);
    col += (int)strlen(ty->u.sym->name);
  }
  bool tagged = ty->op == STRUCT || ty->op == UNION || ty->op == ENUM;
  printout(":%c", tagged ? 'T' : 't');
  stabtypeout(ty, 0, col);
  printout("\",%d,0,0,0\n", STAB_LSYM);
}

// Continues a long directive on a new line.
static int stabcontinue() {
  printout("\\\\\",%d,0,0,0\n.stabs \"", STAB_LSYM);
  return 8;
}

static int stabfieldsout(Type *ty, int depth, int col) {
  for (Field *f = fieldsof(ty); f; f = f->next) {
    if (f->name) {
      printout("%s:", f->name);
      col += (int)strlen(f->name) + 1;
    } else {
      printout(":");
      col += 1;
    }
    col = stabtypeout(f->type, depth + 1, col);
    // In bits: a member of a structure over 256 MB lies beyond int's range.
    long long offset = 8LL * f->offset, bits = 8LL * f->type->size;
    if (f->lowbit) {
      int pos = f->lowbit - 1;
      offset += IR->little_endian ? pos : bits - f->width - pos;
      bits = f->width;
    }
    printout(",%D,%D;", offset, bits);
    col += 9;
    if (col >= 80 && f->next)
      col = stabcontinue();
  }
  return col;
}

static int stabenumout(Type *ty, int col) {
  printout("=e");
  Symbol **ids = ty->u.sym->u.idlist;
  for (int i = 0; ids && ids[i]; i++) {
    printout("%s:%d,", ids[i]->name, ids[i]->u.enumvalue);
    col += (int)strlen(ids[i]->name) + 3;
    if (col >= 80 && ids[i + 1])
      col = stabcontinue();
  }
  printout(";");
  return col + 1;
}

// A bound of an integer type wider than 4 bytes and its ';', in octal, the form from
// which a debugger takes the type's width (the bits the digits need); read
// in decimal, -9223372036854775808 and 18446744073709551615 do not fit its
// numbers, and it makes the type a range of int, 4 bytes.
static void stabwidebound(long long v) {
  char octal[32];
  snprintf(octal, sizeof octal, "0%llo;", (unsigned long long)v);
  printout("%s", octal);
}

static int stabtypeout(Type *ty, int depth, int col) {
  if (isqual(ty)) {
    col = stabtypeout(ty->type, depth, col);
    ty->x.stabprinted = 1;
    ty->x.stabno = ty->type->x.stabno;
    return col;
  }
  if (ty->x.stabno == 0)
    ty->x.stabno = ++stabntypes;
  printout("%d", ty->x.stabno);
  if (ty->x.stabprinted)
    return col + 3;
  ty->x.stabprinted = 1;
  // A function type's union holds its parameters, not a symbol.
  Symbol *sym = ty->op == FUNCTION ? nullptr : ty->u.sym;
  Value min = sym ? sym->u.range.min : Value{};
  Value max = sym ? sym->u.range.max : Value{};
  switch (ty->op) {
  case FLOAT:
    printout("=r1;%d;0;", ty->size);
    return col + 11;
  case INT: {
    int extra = 4;
    if (ty == chartype) {
      printout("=r%d;%d;%d;", ty->x.stabno, (int)min.intval, (int)max.intval);
      extra = 5;
    } else if (ty->size > 4) {
      printout("=r1;");
      stabwidebound(min.intval);
      stabwidebound(max.intval);
    } else {
      printout("=r1;%D;%D;", min.intval, max.intval);
    }
    return (int)((col + 3) + (ty->size * 4.816 + extra + 2));
  }
  case UNSIGNED: {
    int extra = 4;
    if (ty == chartype) {
      printout("=r%d;0;%u;", ty->x.stabno, (unsigned)max.unsval);
      extra = 7;
    } else if (ty->size > 4) {
      printout("=r1;0;");
      stabwidebound((long long)max.unsval);
    } else {
      printout("=r1;0;%U;", max.unsval);
    }
    return (int)((col + 3) + (ty->size * 2.408 + extra + 1));
  }
  case POINTER:
    printout("=*");
    return stabtypeout(ty->type, depth + 1, col + 5);
  case VOID:
    printout("=%d", ty->x.stabno);
    return col + 7;
  case FUNCTION:
    printout("=f");
    return stabtypeout(ty->type, depth + 1, col + 5);
  case ARRAY:
    if (ty->size && ty->type->size) {
      printout("=ar1;0;%d;", ty->size / ty->type->size - 1);
      col += 14;
    } else {
      printout("=ar1;0;-1;");
      col += 13;
    }
    return stabtypeout(ty->type, depth + 1, col);
  case STRUCT: case UNION: {
    int letter = ty->op == STRUCT ? 's' : 'u';
    if (!ty->u.sym->defined) {
      printout("=x%c%s:", letter, ty->u.sym->name);
      return col + (int)strlen(ty->u.sym->name) + 7;
    }
    if (depth > 0 && stabnamedtag(ty)) {
      ty->x.stabprinted = 0;  // described by its own directive
      return col + 3;
    }
    printout("=%c%d", letter, ty->size);
    col = stabfieldsout(ty, depth, col + 8);
    printout(";");
    return col + 1;
  }
  case ENUM:
    if (depth > 0 && stabnamedtag(ty)) {
      ty->x.stabprinted = 0;
      return col + 3;
    }
    return stabenumout(ty, col);
  default:
    assert(0);
    return col;
  }
}
