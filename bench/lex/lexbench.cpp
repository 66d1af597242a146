// Tokenizes a preprocessed file and compares the time with that of merely
// reading the file through the same stream in blocks of the same size.
//
// usage: lexbench FILE [ROUNDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "input.h"
#include "lex.h"
#include "target.h"
#include "types.h"

static double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

static void reopen(const char *path) {
  if (!freopen(path, "rb", stdin)) {
    fprintf(stderr, "lexbench: can't read `%s'\n", path);
    exit(1);
  }
}

// Seconds to read the file, and its size.
static double readtime(const char *path, long *bytes) {
  static char block[4096];
  reopen(path);
  double t = now();
  long n = 0;
  for (size_t got; (got = fread(block, 1, sizeof block, stdin)) > 0;)
    n += (long)got;
  *bytes = n;
  return now() - t;
}

// Seconds to tokenize the file, and the number of tokens.
static double lextime(const char *path, long *tokens) {
  reopen(path);
  double t = now();
  long n = 0;
  resetinput();
  while (gettoken() != EOI)
    n++;
  *tokens = n;
  return now() - t;
}

int main(int argc, char *argv[]) {
  if (argc < 2) {
    fprintf(stderr, "usage: lexbench FILE [ROUNDS]\n");
    return 1;
  }
  int rounds = argc > 2 ? atoi(argv[2]) : 5;
  static char name[] = "compiler";
  static char *args[] = {name, nullptr};
  IR = &nullIR;
  setuptypes(1, args);
  double bestread = 1e9, bestlex = 1e9;
  long bytes = 0, tokens = 0;
  for (int i = 0; i < rounds; i++) {
    double r = readtime(argv[1], &bytes), l = lextime(argv[1], &tokens);
    if (r < bestread)
      bestread = r;
    if (l < bestlex)
      bestlex = l;
  }
  printf("input: %ld bytes, %ld tokens (best of %d rounds)\n", bytes, tokens,
         rounds);
  printf("read:  %.4f s  (%.0f MB/s)\n", bestread, bytes / bestread / 1e6);
  printf("lex:   %.4f s  (%.0f MB/s, %.2f million tokens/s)\n", bestlex,
         bytes / bestlex / 1e6, tokens / bestlex / 1e6);
  printf("lex / read: %.1f\n", bestlex / bestread);
  return 0;
}
