// The formatted printer: C numeric conversions plus the compiler's own
// (%k token, %t type, %w location, %S counted string, %I indentation).
#include "output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "lex.h"
#include "types.h"

// The reason of the first failed write to the standard output.
static int outputerrno;

static void checkwrite(FILE *f, bool ok) {
  if (!ok && f == stdout && outputerrno == 0)
    outputerrno = errno ? errno : EIO;
}

void outputfailed() { checkwrite(stdout, false); }

namespace {

// Characters for a stream.  Those for the standard error stream, which is
// line-buffered and would pass every single character through its
// overflow path, gather in a chunk that reaches the stream in one write:
// the stream still passes on everything up to the last newline of the
// chunk at once and keeps the rest, so what a terminal shows, and when, is
// what writing character by character gives.  Other streams take the
// characters straight into their buffers.
struct StreamSink {
  FILE *f;
  bool chunked;
  int n = 0;
  char chunk[512];
  explicit StreamSink(FILE *stream) : f(stream), chunked(stream == stderr) {}
  FILE *stream() const { return f; }
  void flush() {
    if (n > 0)
      checkwrite(f, fwrite_unlocked(chunk, 1, n, f) == (size_t)n);
    n = 0;
  }
  void direct(char c) {
    if (putc_unlocked(c, f) == EOF)
      checkwrite(f, false);
  }
  // The chunk is used only while the stream's buffer has no room (a
  // fully-buffered standard error has room most of the time), and nothing
  // goes into the buffer while the chunk holds characters, which keeps
  // them in order.
  void put(char c) {
    if (!chunked)
      direct(c);
    else if (n > 0 || !intobuffer(&c, 1))
      addtochunk(&c, 1);
  }
  void putn(const char *s, size_t len) {
    if (chunked) {
      if (n > 0 || !intobuffer(s, len))
        addtochunk(s, len);
    } else if (!intobuffer(s, len)) {
      checkwrite(f, fwrite_unlocked(s, 1, len, f) == len);
    }
  }
  // Text that fits in what is left of the stream's buffer is stored there
  // the way putc_unlocked stores a character, without the calls and
  // checks of a write; false when it does not fit (or the C library keeps
  // its buffer otherwise), and the stream takes it.  A line-buffered or
  // unbuffered stream leaves no room here, so that it still sees every
  // newline.
  bool intobuffer(const char *s, size_t len) {
#ifdef __GLIBC__
    // A line-buffered stream's write end is the start of its buffer,
    // behind the write pointer: the room is signed.
    char *at = f->_IO_write_ptr;
    ptrdiff_t room = f->_IO_write_end - at;
    if (room < 0 || (size_t)room < len)
      return false;
    if (len <= 16)
      for (size_t i = 0; i < len; i++)
        at[i] = s[i];
    else
      memcpy(at, s, len);
    f->_IO_write_ptr = at + len;
    return true;
#else
    (void)s;
    (void)len;
    return false;
#endif
  }
  void puts(const char *s) { putn(s, strlen(s)); }
  __attribute__((noinline)) void addtochunk(const char *s, size_t len) {
    if (len > sizeof chunk - n) {
      flush();
      if (len > sizeof chunk) {
        checkwrite(f, fwrite_unlocked(s, 1, len, f) == len);
        return;
      }
    }
    memcpy(chunk + n, s, len);
    n += (int)len;
  }
};

// Characters for a string: appended to its end.
struct BufferSink {
  std::string *buf;
  FILE *stream() const { return nullptr; }
  void flush() {}
  void put(char c) { buf->push_back(c); }
  void putn(const char *s, size_t len) {
    if (len <= 16) {
      for (size_t i = 0; i < len; i++)
        buf->push_back(s[i]);
    } else {
      buf->append(s, len);
    }
  }
  void puts(const char *s) { putn(s, strlen(s)); }
};

// Characters for formatstring: a scratch array on the stack, moved into a
// string only when the text outgrows it.
struct ScratchSink {
  char small[256];
  int n = 0;
  bool grown = false;
  std::string big;  // the text once it outgrows small
  FILE *stream() const { return nullptr; }
  void flush() {}
  void grow() {
    big.assign(small, n);
    grown = true;
  }
  void put(char c) {
    if (!grown && n < (int)sizeof small) {
      small[n++] = c;
      return;
    }
    if (!grown)
      grow();
    big.push_back(c);
  }
  void putn(const char *s, size_t len) {
    if (!grown && len <= sizeof small - n) {
      for (size_t i = 0; i < len; i++)
        small[n++] = s[i];
      return;
    }
    if (!grown)
      grow();
    big.append(s, len);
  }
  void puts(const char *s) { putn(s, strlen(s)); }
  const char *data() const { return grown ? big.data() : small; }
  int size() const { return grown ? (int)big.size() : n; }
};

template <class Sink>
void putunsigned(Sink &out, unsigned long long n, unsigned base) {
  char digits[40], *s = digits + sizeof digits;
  do
    *--s = "0123456789abcdef"[n % base];
  while ((n /= base) != 0);
  out.putn(s, digits + sizeof digits - s);
}

template <class Sink> void putsigned(Sink &out, long long n) {
  if (n < 0)
    out.put('-');
  putunsigned(out, n < 0 ? 0ull - (unsigned long long)n
                         : (unsigned long long)n, 10);
}

template <class Sink> void putpointer(Sink &out, void *p) {
  uintptr_t v = (uintptr_t)p;
  if (v == 0) {
    out.put('0');
    return;
  }
  char digits[2 * sizeof v], *s = digits + sizeof digits;
  do
    *--s = "0123456789abcdef"[v & 15];
  while ((v >>= 4) != 0);
  out.puts("0x");
  out.putn(s, digits + sizeof digits - s);
}

// The C library's conversion with default precision, sized to fit.
template <class Sink> void putfloat(Sink &out, char conv, double d) {
  char fmt[3] = {'%', conv, 0};
  char small[128];
  int n = snprintf(small, sizeof small, fmt, d);
  if (n < (int)sizeof small) {
    out.putn(small, n);
    return;
  }
  std::string big(n + 1, '\0');
  snprintf(&big[0], n + 1, fmt, d);
  out.putn(big.data(), n);
}

template <class Sink> void formatwith(Sink &out, const char *fmt, va_list ap) {
  for (; *fmt; fmt++) {
    if (*fmt != '%') {
      const char *run = fmt;
      while (fmt[1] && fmt[1] != '%')
        fmt++;
      out.putn(run, fmt + 1 - run);
      continue;
    }
    switch (*++fmt) {
    case 'd':
      putsigned(out, va_arg(ap, int));
      break;
    case 'D':  // a long long: integer constants are 64 bits wide
      putsigned(out, va_arg(ap, long long));
      break;
    case 'u':
      putunsigned(out, va_arg(ap, unsigned), 10);
      break;
    case 'U':
      putunsigned(out, va_arg(ap, unsigned long long), 10);
      break;
    case 'o':
      putunsigned(out, va_arg(ap, unsigned), 8);
      break;
    case 'x': case 'X':
      putunsigned(out, va_arg(ap, unsigned), 16);
      break;
    case 'p':
      putpointer(out, va_arg(ap, void *));
      break;
    case 'c':
      out.put((char)va_arg(ap, int));
      break;
    case 's':
      out.puts(va_arg(ap, const char *));
      break;
    case 'S': {
      const char *s = va_arg(ap, const char *);
      int n = va_arg(ap, int);
      if (s && n > 0)
        out.putn(s, n);
      break;
    }
    case 'e': case 'f': case 'g':
      putfloat(out, *fmt, va_arg(ap, double));
      break;
    case 'k': {
      int t = va_arg(ap, int);
      assert(tokennames[t & 0177]);
      out.puts(tokennames[t & 0177]);
      break;
    }
    case 't': {
      Type *ty = va_arg(ap, Type *);
      assert(out.stream());
      out.flush();  // the words go to the stream itself
      typewords(ty, out.stream());
      break;
    }
    case 'w': {
      SourceLocation *loc = va_arg(ap, SourceLocation *);
      if (loc->file && *loc->file) {
        out.puts(loc->file);
        out.put(':');
      }
      putsigned(out, loc->y);
      break;
    }
    case 'I':
      for (int n = va_arg(ap, int); n > 0; n--)
        out.put(' ');
      break;
    case 0:  // a lone '%' at the end
      return;
    default:
      out.put(*fmt);
      break;
    }
  }
}

}  // namespace

void vformat(FILE *stream, std::string *buffer, const char *fmt, va_list ap) {
  if (stream) {
    StreamSink out(stream);
    formatwith(out, fmt, ap);
    out.flush();
  } else {
    BufferSink out{buffer};
    formatwith(out, fmt, ap);
  }
}

void printto(FILE *stream, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vformat(stream, nullptr, fmt, ap);
  va_end(ap);
}

void printout(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vformat(stdout, nullptr, fmt, ap);
  va_end(ap);
}

const char *formatstring(const char *fmt, ...) {
  ScratchSink out;
  va_list ap;
  va_start(ap, fmt);
  formatwith(out, fmt, ap);
  va_end(ap);
  return internbytes(out.data(), out.size());
}

// Diagnostics leave in one write per line instead of one per piece; the
// line is complete before it is written, so the order of lines on a
// terminal shared with the standard output stays as it was.
void bufferdiagnostics() {
  static char buffer[BUFSIZ];
  setvbuf(stderr, buffer, _IOLBF, sizeof buffer);
}

static const char *outputname;
static bool outputremovable;

// Diagnostics that no terminal shows and that share no file with the
// output gather in a large buffer, written when it fills and at the end;
// the output, unless a terminal shows it, leaves in large blocks too.
// Nothing can then see either in a different order than before.
static void gatherdiagnostics() {
  static char errbuffer[1 << 16], outbuffer[1 << 16];
  struct stat out, err;
  if (fstat(1, &out) != 0 || fstat(2, &err) != 0 ||
      (out.st_dev == err.st_dev && out.st_ino == err.st_ino))
    return;
  if (!isatty(1))
    setvbuf(stdout, outbuffer, _IOFBF, sizeof outbuffer);
  if (!isatty(2)) {
    fflush(stderr);
    setvbuf(stderr, errbuffer, _IOFBF, sizeof errbuffer);
  }
}

void noteoutput(const char *name) {
  struct stat st;
  gatherdiagnostics();
  outputname = name;
  outputremovable =
      name && fstat(fileno(stdout), &st) == 0 && S_ISREG(st.st_mode);
  // Past a file-size limit a write fails with EFBIG, reported below,
  // instead of the signal ending the program without a word.
  signal(SIGXFSZ, SIG_IGN);
}

// Flushes and closes the standard output.  A failed write loses output:
// it is reported, a named output file (a regular file, never a device) is
// removed so that no truncated result is left behind, and the result is 1.
int finishoutput(const char *prog) {
  errno = 0;
  bool ok = fflush(stdout) == 0;
  if (!ok)
    checkwrite(stdout, false);
  ok = !ferror(stdout) && outputerrno == 0;
  int err = outputerrno ? outputerrno : EIO;
  if (fclose(stdout) != 0 && ok) {
    ok = false;
    err = errno ? errno : EIO;
  }
  if (ok)
    return 0;
  if (outputremovable)
    unlink(outputname);
  fprintf(stderr, "%s: error writing %s: %s\n", prog,
          outputname ? outputname : "<stdout>", strerror(err));
  fflush(stderr);
  return 1;
}
