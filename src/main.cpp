// The driver: target binding, option scanning, and one translation unit
// between the target's progbeg and progend.
#include "main.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "decl.h"
#include "error.h"
#include "event.h"
#include "input.h"
#include "lex.h"
#include "output.h"
#include "prof.h"
#include "sym.h"
#include "target.h"
#include "trace.h"
#include "types.h"

// Plain -g and -g2 give 2 and -gN gives N. Any nonzero value brings dbginit and debugend into the
// run, and above 2 debugend also hands over the use lists.
int debuglevel;
// Points into argv, just past the comma of -gN,prefix. It is set together with installecho, so
// echoline has a prefix whenever it runs.
const char *echoprefix;
int crossref;
int warnlevel;
int declprint;
int nowarn;
float switchdensity = 0.5f;
Symbol *nullcheck;
Symbol *ptrcheck;
const char *progname = "compiler";
const char *inputname = "<stdin>";

static const char version[] = "C compiler 0.1";

// The scan runs backwards and stops at the first hit, which makes the last -target= win. IR must
// be bound here before scanoptions, which writes flags into it.
void bindtarget(int argc, char *argv[]) {
  const char *name = nullptr;
  for (int i = argc - 1; i > 0 && !name; i--)
    if (strncmp(argv[i], "-target=", 8) == 0)
      name = argv[i] + 8;
  if (name) {
    // A backslash is accepted in place of the slash: compare a copy.
    char *copy = strdup(name), *bs = strchr(copy, '\\');
    if (bs)
      *bs = '/';
    // The !IR test ends the loop at the first matching row and also leaves an IR that is already
    // bound untouched.
    for (int i = 0; targets[i].name && !IR; i++)
      if (strcmp(copy, targets[i].name) == 0)
        IR = targets[i].ir;
    free(copy);
  }
  if (IR == nullptr) {
    fprintf(stderr, "%s: unknown target", argv[0]);
    if (name)
      fprintf(stderr, " `%s'", name);
    fprintf(stderr, "; must specify one of\n");
    for (int i = 0; targets[i].name; i++)
      fprintf(stderr, "\t-target=%s\n", targets[i].name);
    exit(1);
  }
}

// Source echo: copies each source line into the output before its code.
static struct {
  const char *file;  // file being echoed, compared by pointer
  FILE *fp;
  int linesread;
  // The line handled last; further events on the same line do not echo it again.
  int lastline;
  // The target's own hooks, saved by installecho and called from the echo versions. Either may be
  // null.
  void (*dbgline)(SourceLocation *);
  void (*dbgend)(SourceLocation *, Symbol *, SourceLocation *[], Symbol *[],
                 void *);
  char line[512];
} echo;

static void echoline(SourceLocation *loc) {
  // The new file is recorded before fopen is tried, so a file that cannot be opened is not retried
  // at each event; its lines just go unechoed.
  if (loc->file && loc->file != echo.file) {
    if (echo.fp)
      fclose(echo.fp);
    echo.file = loc->file;
    echo.fp = fopen(loc->file, "r");
    echo.linesread = echo.lastline = 0;
  }
  if (loc->y != echo.lastline && echo.fp) {
    if (loc->y < echo.linesread) {
      rewind(echo.fp);
      echo.linesread = 0;
    }
    while (echo.linesread < loc->y) {
      if (fgets(echo.line, sizeof echo.line, echo.fp) == nullptr) {
        fclose(echo.fp);
        echo.fp = nullptr;
        break;
      }
      echo.linesread++;
    }
    if (echo.fp && echo.linesread == loc->y)
      printout("%s%s", echoprefix, echo.line);
  }
  echo.lastline = loc->y;
  // The target's hook runs after the echo, so its own output for the line follows the source text.
  if (echo.dbgline)
    echo.dbgline(loc);
}

static void echoend(SourceLocation *end, Symbol *first, SourceLocation *uses[],
                    Symbol *used[], void *unused) {
  if (echo.dbgend)
    echo.dbgend(end, first, uses, used, unused);
  if (echo.fp)
    fclose(echo.fp);
  echo.fp = nullptr;
}

// Needs a bound IR. The guard matters when several -gN,prefix options appear: a second pass would
// save echoline as its own dbgline, and the call would recurse without end.
static void installecho() {
  static int installed;
  if (installed++)
    return;
  echo.dbgline = IR->dbgline;
  echo.dbgend = IR->dbgend;
  IR->dbgline = echoline;
  IR->dbgend = echoend;
}

// The argument must contain '=', which FLAGOPTION has checked. '1' is 49 and gives 1, '0' is 48
// and gives 0; an empty value reads the terminator and gives 0.
static void setflag(const char *arg, unsigned *flag) {
  // The low bit of the value's first character decides.
  *flag = arg[strcspn(arg, "=") + 1] & 1;
}

// Must stand directly in the option loop, since its continue moves on to the next argument. sizeof
// counts the terminating null, hence the - 1.
#define FLAGOPTION(name)                                          \
  if (strncmp(arg, "-" #name "=", sizeof "-" #name "=" - 1) == 0) { \
    unsigned v;                                                    \
    setflag(arg, &v);                                              \
    IR->name = v;                                                  \
    continue;                                                      \
  }

void scanoptions(int argc, char *argv[]) {
  static int done;
  if (done++)
    return;
  if (argc < 2)
    return;
  const char *infile = nullptr, *outfile = nullptr;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    // The exact forms come before the prefix test, where atoi on the empty rest of -g would yield
    // 0.
    if (strcmp(arg, "-g") == 0 || strcmp(arg, "-g2") == 0)
      debuglevel = 2;
    else if (strncmp(arg, "-g", 2) == 0) {
      debuglevel = atoi(arg + 2);
      if (const char *comma = strchr(arg, ',')) {
        // An echo request implies debugging: both -g,# and -g0,# end up at level 1, while -g3,#
        // stays at 3.
        if (debuglevel == 0)
          debuglevel = 1;
        echoprefix = comma + 1;
        installecho();
      }
    } else if (strcmp(arg, "-x") == 0)
      crossref++;
    else if (strcmp(arg, "-A") == 0)
      warnlevel++;
    else if (strcmp(arg, "-P") == 0)
      declprint++;
    else if (strcmp(arg, "-w") == 0)
      nowarn++;
    else if (strcmp(arg, "-v") == 0)
      fprintf(stderr, "%s %s\n", argv[0], version);
    else if (strncmp(arg, "-s", 2) == 0)
      switchdensity = (float)strtod(arg + 2, nullptr);
    else if (strncmp(arg, "-errout=", 8) == 0) {
      // A trial open comes first because freopen closes stderr even when it fails, and the message
      // below would then have nowhere to go.
      FILE *f = fopen(arg + 8, "w");
      if (f == nullptr) {
        fprintf(stderr, "%s: can't write errors to `%s'\n", argv[0], arg + 8);
        exit(1);
      }
      fclose(f);
      FILE *e = freopen(arg + 8, "w", stderr);
      assert(e);
      (void)e;
      bufferdiagnostics();
    } else if (strncmp(arg, "-e", 2) == 0) {
      // Base 0 accepts hexadecimal and octal, so -e0x10 means 16. Zero, negative or unreadable
      // values leave the limit alone, and large ones are clamped to fit an int.
      long n = strtol(arg + 2, nullptr, 0);
      if (n > 0)
        errorlimit = n > 0x7fffffff ? 0x7fffffff : (int)n;
    } else {
      FLAGOPTION(little_endian)
      FLAGOPTION(mulops_calls)
      FLAGOPTION(wants_callb)
      FLAGOPTION(wants_argb)
      FLAGOPTION(left_to_right)
      FLAGOPTION(wants_dag)
      if (strcmp(arg, "-") == 0 || *arg != '-') {
        if (infile == nullptr)
          infile = arg;
        else if (outfile == nullptr)
          outfile = arg;
      }
    }
  }
  // Input is opened before output: if it cannot be read, the run ends before an existing output
  // file is truncated.
  if (infile && strcmp(infile, "-") != 0 && !freopen(infile, "r", stdin)) {
    fprintf(stderr, "%s: can't read `%s'\n", argv[0], infile);
    exit(1);
  }
  if (infile && strcmp(infile, "-") != 0)
    inputname = infile;
  if (outfile && strcmp(outfile, "-") != 0 && !freopen(outfile, "w", stdout)) {
    fprintf(stderr, "%s: can't write `%s'\n", argv[0], outfile);
    exit(1);
  }
  // Comes after the freopen of stdout because noteoutput examines the open descriptor and sets the
  // stream's buffer. A null name means finishoutput has no file to remove.
  noteoutput(outfile && strcmp(outfile, "-") != 0 ? outfile : nullptr);
}

// The basic types exist before the first line is read: a control line
// ahead of the first token (a "pragma ref int") goes through the lexer.
void compilerinit(int argc, char *argv[]) {
  // Options come first so that stdin already refers to the input file when startinput runs.
  scanoptions(argc, argv);
  if (IR->windows_c)
    windowskeywords();
  setuptypes(argc, argv);
  startinput(argc, argv);
}

// A checking function named by -n: extern, old style, returning void *.
static Symbol *checkfunction(const char *name) {
  Symbol *p = addsymbol(internstring(name), &globaltab, GLOBAL,
                        ARENA_PERMANENT);
  p->type = functionof(voidptype, nullptr, 1);
  p->sclass = EXTERN;
  // The target names the symbol once its type and storage class are set; being a target hook, this
  // waits until progbeg has run.
  IR->namesymbol(p);
  return p;
}

// The options scanned after progbeg: the -n checks, and every other
// argument goes to profiling and then to tracing.
static void scanlateoptions(int argc, char *argv[]) {
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (strncmp(arg, "-n", 2) != 0) {
      profoption(arg);
      traceoption(arg);
      continue;
    }
    // Bare -n uses the default name only if no null check is set. -nfoo sets nullcheck to foo;
    // -nfoo,bar also sets ptrcheck to bar, with foo's length taken as 5 - 2 = 3.
    if (arg[2] == 0) {
      if (nullcheck == nullptr)
        nullcheck = checkfunction("_YYnull");
    } else if (const char *comma = strchr(arg, ',')) {
      ptrcheck = checkfunction(comma + 1);
      nullcheck = checkfunction(internbytes(arg + 2, (int)(comma - arg - 2)));
    } else
      nullcheck = checkfunction(arg + 2);
  }
}

// End of compilation for debugging and cross-reference output.
static Symbol *firstsym;

// Typedefs and symbols without a storage class go to dbgtype; the first other symbol visited is
// kept for dbgend.
static void visitend(Symbol *p, void *) {
  if (p->sclass == TYPEDEF || p->sclass == 0) {
    if (IR->dbgtype)
      IR->dbgtype(p);
  } else if (firstsym == nullptr)
    firstsym = p;
}

static void debugend() {
  visitsymbols(tagtab, GLOBAL, visitend, nullptr);
  visitsymbols(globaltab, GLOBAL, visitend, nullptr);
  static SourceLocation end;
  end.file = mainfile;
  end.x = 0;
  end.y = curline;
  // Tested only after both visits, so a target without dbgend still gets its dbgtype calls.
  if (!IR->dbgend)
    return;
  // listtovector empties both lists and returns null-terminated vectors. They live in the
  // permanent arena, which compilermain frees only after progend.
  if (debuglevel > 2 || crossref)
    IR->dbgend(&end, firstsym, (SourceLocation **)listtovector(&uselocs,
                                                              ARENA_PERMANENT),
               (Symbol **)listtovector(&usesyms, ARENA_PERMANENT), nullptr);
  else
    IR->dbgend(&end, nullptr, nullptr, nullptr, nullptr);
}

// --help and --version answer without a target or an input.
static void helpoptions(int argc, char *argv[]) {
  for (int i = 1; i < argc; i++)
    if (strcmp(argv[i], "--version") == 0) {
      printf("compiler (TOV) %s\n", TOV_VERSION);
      exit(0);
    } else if (strcmp(argv[i], "--help") == 0) {
      printf("usage: %s -target=NAME [option...] [input [output]]\n"
             "Compiles one preprocessed C file to the target's assembly or "
             "listing,\nfrom the standard input to the standard output by "
             "default.\n-target=NAME with no other argument lists the "
             "targets.\n",
             argv[0]);
      exit(0);
    }
}

int compilermain(int argc, char *argv[]) {
  progname = argv[0];
  bufferdiagnostics();
  helpoptions(argc, argv);
  bindtarget(argc, argv);
  compilerinit(argc, argv);
  // The first token is read before progbeg, so any control lines ahead of it have been handled by
  // then.
  curtok = gettoken();
  IR->progbeg(argc, argv);
  scanlateoptions(argc, argv);
  if (debuglevel && IR->dbginit)
    IR->dbginit(mainfile, argc, argv);
  translationunit();
  if (events.onend)
    runhandlers(events.onend, nullptr, nullptr);
  clearevents();
  // Tentative definitions are described before the end-of-unit record.
  finishunit();
  if (debuglevel || crossref)
    debugend();
  IR->progend();
  freearena(ARENA_PERMANENT);
  int status = errcnt > 0;
  // finishoutput runs even after compile errors, and a failed write turns a clean status into 1.
  // Any number of errors also gives 1.
  return finishoutput(progname) ? 1 : status;
}
