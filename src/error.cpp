// Diagnostics in one fixed format, the error limit, and error recovery.
#include "error.h"

#include <cassert>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "input.h"
#include "lex.h"
#include "output.h"
#include "types.h"

// Formats diagnostics to stderr and resynchronises the parser after a syntax error. Errors and
// warnings both pass through vreporterror, which prefixes the current token's location and keeps
// the count in errcnt that ends compilation at the limit. The parser helpers share curtok:
// testtoken reports a mismatch through expecttoken, then has skiptokens discard input.
int errcnt;
int errorlimit = 20;

static void vreporterror(const char *fmt, va_list ap) {
  int n = errcnt++;
  // With a limit of 20, the first 20 errors print and the 21st ends the run. Setting errcnt to -1
  // lets the nested reporterror pass this test instead of recursing.
  if (n >= errorlimit) {
    errcnt = -1;
    reporterror("too many errors\n");
    exit(1);
  }
  if (mainfile && *mainfile && mainfile != curfile)
    printto(stderr, "%s: ", mainfile);
  printto(stderr, "%w: ", &tokenloc);
  vformat(stderr, nullptr, fmt, ap);
}

void reporterror(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vreporterror(fmt, ap);
  va_end(ap);
}

bool insystemheader() {
  const char *f = tokenloc.file;
  return f && strncmp(f, "/usr/", 5) == 0;
}

void reportwarning(const char *fmt, ...) {
  extern int nowarn;
  // What the C library's own headers do is not the user's to mend.
  if (nowarn || insystemheader())
    return;
  // Cancels the increment in vreporterror, so a warning cannot trip the limit: a count of 20 drops
  // to 19, passes the test and returns to 20.
  errcnt--;
  reporterror("warning: ");
  va_list ap;
  va_start(ap, fmt);
  vformat(stderr, nullptr, fmt, ap);
  va_end(ap);
}

void internalerror(const char *name, const char *fmt, int n) {
  printout("\n");
  errcnt = -1;
  reporterror("compiler error in %s--", name);
  printto(stderr, fmt, n);
  exit(1);
}

// On a mismatch curtok stays put, so the caller can still resynchronise from it.
void expecttoken(int t) {
  if (curtok == t) {
    curtok = gettoken();
    return;
  }
  reporterror("syntax error; found");
  showtoken();
  printto(stderr, " expecting `%k'\n", t);
}

void skiptokens(int t, const char *set) {
  assert(set);
  int n = 0;
  while (curtok != EOI && curtok != t) {
    int k = tokenkinds[curtok & 0177];
    const char *s = set;
    while (*s && *s != k)
      s++;
    if (*s || k == 0)
      break;
    // Skipping 12 tokens shows the first 8, one " ...", then " up to" and the stopping token, all
    // counted as one error.
    if (++n == 1) {
      reporterror("skipping");
      showtoken();
    } else if (n <= 8)
      showtoken();
    else if (n == 9)
      printto(stderr, " ...");
    curtok = gettoken();
  }
  if (n > 8) {
    printto(stderr, " up to");
    showtoken();
  }
  if (n > 0)
    printto(stderr, "\n");
}

void testtoken(int t, const char *set) {
  if (curtok == t) {
    curtok = gettoken();
    return;
  }
  expecttoken(t);
  skiptokens(t, set);
  // Skipping may also stop at a token from set or at EOI, which must stay unread for the caller.
  if (curtok == t)
    curtok = gettoken();
}

// Prints the characters of a string constant, at most 20 of them, then a
// closing quote when they fill the array exactly and " ..." otherwise.
static void showchars(Type *ty, const void *p, int wide) {
  int size = ty->size / (wide ? ty->type->size : 1);
  int i = 0;
  for (; i < 20 && i < size; i++) {
    int c = wide ? (int)((const unsigned *)p)[i] : ((const signed char *)p)[i];
    if (c == 0)
      break;
    if (c >= ' ' && c <= '~')
      printto(stderr, "%c", c);
    else
      printto(stderr, wide ? "\\x%x" : "\\%o", c);
  }
  printto(stderr, i >= size ? "\"" : " ...");
}

void showtoken() {
  switch (curtok) {
  case ID:
    printto(stderr, " `%s'", tokentext);
    break;
  case FCON:
    // The spelling's length runs up to scanptr, so this holds only until the next token is
    // scanned.
    printto(stderr, " `%S'", tokentext, (int)(scanptr - tokentext));
    break;
  case ICON:
    printto(stderr, " `%s'",
            constanttext(tokensym->type, tokensym->u.c.value));
    break;
  case SCON: {
    Type *ty = tokensym->type;
    if (ty->type->size == 1) {
      printto(stderr, " \"");
      showchars(ty, tokensym->u.c.value.ptrval, 0);
    } else {
      assert(tokensym->type->type->size == widechar->size);
      printto(stderr, " L\"");
      showchars(ty, tokensym->u.c.value.ptrval, 1);
    }
    break;
  }
  case INCR:
  case '`':
    printto(stderr, " \"%k\"", curtok);
    break;
  default:
    printto(stderr, " `%k'", curtok);
    break;
  }
}
