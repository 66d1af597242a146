// Entry, command line and the line-by-line main loop.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <ctime>

#include "pp.h"

int errorflag;
int tracecount;
int depmode;
IncludeSlot includeslots[32];
char starttime[32];

static const char pp_version[] =
    "$Revision: 355 $ $Date: 2007-02-18 14:08:49 -0800 (Sun, 18 Feb 2007) $";
static const char pp_options[] = "MNOVv+I:D:U:F:i:lgL";
static int pp_nextslot = 30;  // where the next -I directory goes
static int pp_pluscount;
static std::vector<const char *> pp_forced;  // -i files, in order

static char *pp_strdup(const char *s) {
  size_t n = strlen(s) + 1;
  return (char *)memcpy(ppalloc(n), s, n);
}

static void pp_adddir(const char *dir) {
  while (pp_nextslot >= 0 && includeslots[pp_nextslot].dir)
    pp_nextslot--;
  if (pp_nextslot < 0)
    ppdiag(PP_FATAL, "Too many -I directives");
  includeslots[pp_nextslot].dir = pp_strdup(dir);
  includeslots[pp_nextslot].always = true;
  includeslots[pp_nextslot].deleted = false;
}

// -D and -U: the value is tokenized as a text source of its own.
// A -D whose name is followed directly by "(" defines a function-like
// macro, as "-Df(x)=body" does for other compilers: it is read as the
// control line "define f(x) body".
// The row is kept from one option to the next: the driver passes over a
// hundred of them, and the definitions copy what they keep.
static size_t pp_namelength(const char *s) {
  size_t n = 0;
  for (;; n++) {
    unsigned char c = (unsigned char)s[n];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
          (c >= '0' && c <= '9') || c == '_'))
      return n;
  }
}

static void pp_define(const char *value, int letter) {
  static PpTokenRow row;
  if (!row.first)
    initrow(&row, 16);
  emptyrow(&row);
  size_t name = pp_namelength(value);
  if (letter == 'D' && name > 0 && value[name] == '(') {
    std::string line = std::string("define ") + value;
    size_t close = line.find(')');
    size_t eq = close == std::string::npos ? close : line.find('=', close);
    if (eq != std::string::npos)
      line[eq] = ' ';
    pushsource("<cmdarg>", nullptr, line.c_str());  // copied by the definition
    lexline(&row, true);
    row.cur = row.first;
    definemacro(&row);
    popsource();
    return;
  }
  pushsource("<cmdarg>", nullptr, value);
  lexline(&row, true);
  cmdlinedefine(&row, letter);
  popsource();
}

static void pp_option(int c, const char *value) {
  switch (c) {
  case 'M': depmode++; break;
  case 'N':
    for (int i = 0; i < 31; i++)
      if (includeslots[i].always)
        includeslots[i].deleted = true;
    break;
  case 'V': tracecount++; break;
  case 'v': break;
  case '+': pp_pluscount++; break;
  case 'L': cd_width = 64; break;  // the target's long has 64 bits
  case 'I': pp_adddir(value); break;
  case 'i': pp_forced.push_back(value); break;
  case 'D':
  case 'U': pp_define(value, c); break;
  default: break;  // -O, -l, -g, -F: accepted and ignored
  }
}

// Scans the options; returns the index of the first other argument.
static int pp_options_scan(int argc, char **argv) {
  int i = 1;
  for (; i < argc; i++) {
    const char *a = argv[i];
    if (a[0] != '-' || a[1] == 0)
      break;
    if (strcmp(a, "--") == 0) {
      i++;
      break;
    }
    for (const char *p = a + 1; *p; p++) {
      const char *o = *p != ':' ? strchr(pp_options, *p) : nullptr;
      if (!o) {
        fprintf(stderr, "%s%c\n", ": illegal option -- ", *p);
        continue;
      }
      if (*p == 'v')
        fprintf(stderr, "%s %s\n", argv[0], pp_version);
      if (o[1] != ':') {
        pp_option(*p, nullptr);
        continue;
      }
      const char *value = p + 1;
      if (!*value) {
        if (i + 1 >= argc) {
          fprintf(stderr, "%s%c\n", ": option requires an argument -- ", *p);
          break;
        }
        value = argv[++i];
      }
      pp_option(*p, value);
      break;
    }
  }
  return i;
}

static void pp_openinput(int argc, char **argv, int i) {
  const char *name = "<stdin>";
  FILE *f = stdin;
  if (i < argc) {
    name = argv[i];
    f = fopen(name, "r");
    if (!f)
      ppdiag(PP_FATAL, "Can't open input file %s", name);
    const char *slash = strrchr(name, '/');
    if (slash) {
      size_t n = slash - name;
      char *dir = (char *)ppalloc(n + 1);
      memcpy(dir, name, n);
      dir[n] = 0;
      includeslots[31].dir = dir;
    } else {
      includeslots[31].dir = pp_strdup(".");
    }
  } else {
    includeslots[31].dir = pp_strdup(".");
  }
  includeslots[31].always = false;
  if (i + 1 < argc && !freopen(argv[i + 1], "w", stdout))
    ppdiag(PP_FATAL, "Can't open output file %s", argv[i + 1]);
  outputinit(i + 1 < argc ? argv[i + 1] : nullptr);
  if (depmode)
    setdepprefix(name);
  pushsource(name, f, nullptr);
}

// Counts the lines read for a row; the count stops at INT_MAX instead of
// overflowing after a #line near it.
static void pp_addlines(InputSource *s) {
  s->line = s->line > INT_MAX - s->linesread ? INT_MAX : s->line + s->linesread;
}

// End of a file: pops an included file, or reports open conditionals at
// the end of the input; returns false when the input is finished.
static bool pp_endfile(PpTokenRow *row) {
  if (--includedepth < 0) {
    if (condlevel)
      ppdiag(PP_ERROR, "Unterminated #if/#ifdef/#ifndef");
    return false;
  }
  if (cursource->opencond)
    ppdiag(PP_ERROR, "Unterminated conditional in #include");
  guardleave();
  popsource();
  pp_addlines(cursource);
  emptyrow(row);
  linemark();
  return true;
}

static void pp_mainloop(PpTokenRow *row) {
  for (;;) {
    bool maybemacro = false;
    if (row->cur >= row->end) {
      emptyrow(row);
      scratchreset();
      hidereset();
      if (skiplevel)
        lexskipped(row);
      else
        maybemacro = lexline(row, true) != 0;
      row->cur = row->first;
    }
    if (row->first->kind == TK_END) {
      if (!pp_endfile(row))
        return;
      continue;
    }
    if (includedepth)
      guardrow(row);
    if (row->first->kind == TK_SHARP) {
      row->cur = row->first + 1;
      controlline(row);
    } else if (!skiplevel && maybemacro) {
      expandmacros(row, nullptr);
    }
    if (skiplevel)
      blankrow(row);
    writerow(row);
    pp_addlines(cursource);
    if (cursource->linesread > 1 || linemarkdue) {
      linemarkdue = false;
      linemark();
    }
  }
}

// --help and --version answer without an input.
static void pp_helpoptions(int argc, char **argv) {
  for (int i = 1; i < argc; i++)
    if (strcmp(argv[i], "--version") == 0) {
      printf("preprocessor (TOV) %s\n", TOV_VERSION);
      exit(0);
    } else if (strcmp(argv[i], "--help") == 0) {
      printf("usage: %s [-M] [-N] [-V] [-v] [-L] [-IDIR] [-DNAME[=VALUE]] "
             "[-UNAME] [-iFILE] [input [output]]\n"
             "Preprocesses a C file, from the standard input to the standard "
             "output\nby default, with line marks.  -L evaluates #if in "
             "64 bits (for a 64-bit long).\n",
             argv[0]);
      exit(0);
    }
}

int main(int argc, char **argv) {
  pp_helpoptions(argc, argv);
  static char errbuf[512];
  setvbuf(stderr, errbuf, _IOFBF, sizeof errbuf);
  time_t now = time(nullptr);
  const char *ct = ctime(&now);
  strncpy(starttime, ct ? ct : "Thu Jan  1 00:00:00 1970\n",
          sizeof starttime - 1);
  static PpTokenRow row;  // the main row lives for the whole run
  initrow(&row, 3);
  buildlextable();
  installkeywords();
  int i = pp_options_scan(argc, argv);
  hideinit();
  pp_openinput(argc, argv, i);
  linemark();  // the input's name comes first: it names the unit
  for (size_t k = pp_forced.size(); k-- > 0;)
    forceinclude(pp_forced[k]);
  if (!pp_forced.empty())
    linemark();
  pp_mainloop(&row);
  finishoutput();
  fflush(stderr);
  return errorflag ? 1 : 0;
}
