// The formatted printer: C numeric conversions plus the compiler's own
// (%k token, %t type, %w location, %S counted string, %I indentation).
#include "output.h"

#include <cassert>

#include "alloc.h"
#include "lex.h"
#include "types.h"

namespace {

// Where characters go: a stream, or the end of a growing buffer.
struct Sink {
  FILE *f;
  std::string *buf;
  void put(char c) {
    if (f)
      fputc(c, f);
    else
      buf->push_back(c);
  }
  void puts(const char *s) {
    if (f)
      fputs(s, f);
    else
      buf->append(s);
  }
  void putn(const char *s, int n) {
    if (f)
      fwrite(s, 1, n, f);
    else
      buf->append(s, n);
  }
};

void putunsigned(Sink &out, unsigned long long n, unsigned base) {
  char digits[40], *s = digits + sizeof digits;
  do
    *--s = "0123456789abcdef"[n % base];
  while ((n /= base) != 0);
  out.putn(s, (int)(digits + sizeof digits - s));
}

void putsigned(Sink &out, long long n) {
  if (n < 0)
    out.put('-');
  putunsigned(out, n < 0 ? 0ull - (unsigned long long)n
                         : (unsigned long long)n, 10);
}

void putpointer(Sink &out, void *p) {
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
  out.putn(s, (int)(digits + sizeof digits - s));
}

// The C library's conversion with default precision, sized to fit.
void putfloat(Sink &out, char conv, double d) {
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

}  // namespace

void vformat(FILE *stream, std::string *buffer, const char *fmt, va_list ap) {
  Sink out{stream, buffer};
  for (; *fmt; fmt++) {
    if (*fmt != '%') {
      out.put(*fmt);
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
      assert(stream);
      typewords(ty, stream);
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
  std::string buf;
  va_list ap;
  va_start(ap, fmt);
  vformat(nullptr, &buf, fmt, ap);
  va_end(ap);
  return internbytes(buf.data(), (int)buf.size());
}
