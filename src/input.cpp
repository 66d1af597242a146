// Input buffering, line counting, and the control lines that the
// preprocessor leaves in its output: line marks, pragmas and idents.
#include "input.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "decl.h"
#include "error.h"
#include "lex.h"
#include "main.h"
#include "output.h"
#include "sym.h"
#include "target.h"

const size_t READSIZE = 65536, CARRY = 513;

char *scanptr, *buflimit, *linestart;
int readcount = -1;
const char *mainfile, *curfile;
int curline;

// The buffer holds the current line from linestart, then what was read after
// it, then the sentinel.  A line longer than the room left grows the buffer,
// so lines of any length are seen whole.
static char *buffer;
static size_t buffersize;

static char *allocate(size_t size) {
  char *p = (char *)malloc(size);
  if (p == nullptr) {
    reporterror("insufficient memory\n");
    exit(1);
  }
  return p;
}

// Moves [from, buflimit) to the front of a buffer with room for n more bytes
// and the sentinel.  Returns the new place of from.
static char *makeroom(char *from, size_t n) {
  size_t kept = buflimit - from;
  if (kept + n + 1 > buffersize) {
    size_t size = buffersize;
    while (size < kept + n + 1)
      size *= 2;
    char *p = allocate(size);
    if (kept)
      memcpy(p, from, kept);
    free(buffer);
    buffer = p;
    buffersize = size;
  } else if (from != buffer)
    memmove(buffer, from, kept);
  return buffer;
}

void fillbuffer() {
  if (readcount == 0)
    return;
  if (scanptr > buflimit)
    scanptr = buflimit;
  // Keep the unread text and the current line before it.
  char *from = linestart && linestart < scanptr ? linestart : scanptr;
  size_t scanoff = scanptr - from, lineoff = linestart - from;
  if (linestart < from)
    lineoff = 0;
  size_t kept = buflimit - from;
  // Reading at least as much as is kept makes a long line cost linear time.
  size_t n = kept > READSIZE ? kept : READSIZE;
  char *start = makeroom(from, n);
  size_t got = 0;
  if (!feof(stdin)) {
    got = fread(start + kept, 1, n, stdin);
    if (ferror(stdin)) {
      // The location is the file itself: no line has been read from it.
      errcnt++;
      printto(stderr, "%s: read error\n", inputname);
      exit(1);
    }
  }
  readcount = (int)got;
  scanptr = start + scanoff;
  linestart = start + lineoff;
  buflimit = start + kept + got;
  *buflimit = '\n';
}

// Skips blanks and tabs, reading on when they run into the sentinel.
static void skipspaces() {
  for (;;) {
    while (*scanptr == ' ' || *scanptr == '\t')
      scanptr++;
    if (scanptr < buflimit || readcount == 0)
      return;
    fillbuffer();
  }
}

// Reads until the rest of the line after scanptr, through its newline, is in
// the buffer (or the input ends).
// The newline that ends the control line being read (the sentinel when
// the input ends without one); set by wholeline.
static char *lineend;

static void wholeline() {
  size_t searched = 0;
  for (;;) {
    size_t n = buflimit - scanptr;
    if (char *nl = (char *)memchr(scanptr + searched, '\n', n - searched)) {
      lineend = nl;
      return;
    }
    if (readcount == 0) {
      lineend = buflimit;
      return;
    }
    searched = n;
    fillbuffer();
  }
}

// The line ends in a newline, which no word contains, so the comparison
// stops inside the buffer.
static bool startswith(const char *word) {
  const char *p = scanptr;
  while (*word && *p == *word)
    p++, word++;
  return *word == 0;
}

static bool isdigitchar(int c) { return c >= '0' && c <= '9'; }

// An identifier or keyword starts here (and not a wide literal).
static bool identstart() {
  int c = (unsigned char)*scanptr;
  if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'))
    return false;
  return !(c == 'L' && (scanptr[1] == '\'' || scanptr[1] == '"'));
}

// "pragma ref" marks the identifiers that follow as referenced.  Only words
// go through the lexer: its other tokens could run past the end of the line
// or overwrite a string literal that is being read.
static void pragma() {
  skipspaces();
  if (IR->windows_c && startswith("pack")) {
    scanptr += 4;
    skipspaces();
    if (*scanptr == '(')
      packpragma(scanptr + 1);
    return;
  }
  if (!identstart() || gettoken() != ID || tokentext != internstring("ref"))
    return;
  for (;;) {
    skipspaces();
    int c = (unsigned char)*scanptr;
    if (c == '\n' || c == 0)
      return;
    if (identstart()) {
      if (gettoken() == ID && tokensym) {
        tokensym->ref += 1;
        noteuse(tokensym, tokenloc);
      }
    } else if (isdigitchar(c)) {
      while (isdigitchar(*scanptr) || identstart() || *scanptr == '.')
        scanptr++;
    } else
      scanptr++;
  }
}

// The interned name of a line mark's file, from after its opening quote:
// the text up to a quote, a newline or a NUL (the whole line is in the
// buffer, up to lineend).  Leaves scanptr at its end.  Marks mostly name
// the file they are already in, or one of the few before it: those are
// found by comparing the text, without scanning and hashing the long path
// again.  A recent name holds no quote, newline or NUL, so when the text
// and a quote after it match, the name ends there.
static const char *filename(char *name) {
  static const char *recent[4];
  static long recentlen[4];
  long room = lineend - name;
  for (int i = 0; i < 4; i++) {
    long len = recentlen[i];
    if (recent[i] && len < room && name[len] == '"' &&
        memcmp(recent[i], name, len) == 0) {
      scanptr = name + len;
      return recent[i];
    }
  }
  scanptr = name + strcspn(name, "\"\n");
  long len = scanptr - name;
  const char *s = internbytes(name, (int)len);
  memmove(recent + 1, recent, 3 * sizeof *recent);
  memmove(recentlen + 1, recentlen, 3 * sizeof *recentlen);
  recent[0] = s;
  recentlen[0] = len;
  return s;
}

// A line mark: a line number and an optional file name in double quotes.
// Numbers past the largest int stop there, and so do the lines after it.
static void linemark() {
  long long n = 0;
  while (isdigitchar(*scanptr)) {
    n = 10 * n + (*scanptr++ - '0');
    if (n > INT_MAX)
      n = INT_MAX;
  }
  // The next line gets the number.
  curline = (int)n - 1;
  skipspaces();
  if (*scanptr != '"')
    return;
  curfile = filename(++scanptr);
  if (*scanptr == '\n')
    reportwarning("missing \" in preprocessor line\n");
  if (mainfile == nullptr)
    mainfile = curfile;
}

// Skips the rest of a control line through its newline; a NUL also ends it.
static void skipline() {
  for (;;) {
    while (*scanptr != '\n' && *scanptr != 0)
      scanptr++;
    if (*scanptr == 0)
      return;
    if (scanptr < buflimit) {
      scanptr++;
      return;
    }
    if (readcount == 0)
      return;
    fillbuffer();
  }
}

// A control line at scanptr (on its "#").  Its diagnostics point at the line
// itself; the lexer's token state is left as it was.
static void controlline() {
  SourceLocation saveloc = tokenloc;
  const char *savetext = tokentext;
  Symbol *savesym = tokensym;
  tokenloc.file = curfile;
  tokenloc.x = (int)(scanptr - linestart);
  tokenloc.y = curline;
  scanptr++;
  skipspaces();
  wholeline();
  if (startswith("pragma")) {
    scanptr += 6;
    pragma();
  } else if (startswith("ident"))
    ;
  else if (isdigitchar(*scanptr))
    linemark();
  else if (startswith("line")) {
    scanptr += 4;
    skipspaces();
    if (isdigitchar(*scanptr))
      linemark();
    else if (warnlevel >= 2)
      reportwarning("unrecognized control line\n");
  } else if (warnlevel >= 2 && *scanptr != '\n')
    reportwarning("unrecognized control line\n");
  skipline();
  tokenloc = saveloc;
  tokentext = savetext;
  tokensym = savesym;
}

void advanceline() {
  for (;;) {
    linestart = scanptr;
    if (scanptr >= buflimit) {
      fillbuffer();
      if (scanptr >= buflimit) {
        scanptr = linestart = buflimit;
        return;
      }
    }
    if (curline < INT_MAX)
      curline++;
    skipspaces();
    // Most lines of preprocessed text are empty: they are counted here,
    // without a return to the lexer for each.
    if (*scanptr == '\n' && scanptr < buflimit) {
      scanptr++;
      continue;
    }
    if (*scanptr != '#')
      return;
    controlline();
  }
}

void resetinput() {
  if (buffer == nullptr) {
    buffer = allocate(buffersize = CARRY + READSIZE + 1);
    // Reads go straight into the buffer: the stream's own would only add a
    // copy and, for small reads, more system calls.
    setvbuf(stdin, nullptr, _IONBF, 0);
  }
  scanptr = buflimit = linestart = buffer;
  *buflimit = '\n';
  readcount = -1;
  curline = 0;
  curfile = mainfile = nullptr;
  fillbuffer();
  if (scanptr > buflimit)
    scanptr = buflimit;
  advanceline();
}

void startinput(int argc, char *argv[]) {
  static int started;
  if (started++)
    return;
  scanoptions(argc, argv);
  resetinput();
}
