// What many unit tests share: the null target's basic types, text fed to the
// compiler's input module as if it were the input file, and a type in words.
#ifndef TESTINPUT_H
#define TESTINPUT_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "input.h"
#include "target.h"
#include "types.h"

namespace testinput {

// Binds the null target (unless a test bound another) and builds the basic
// types; setuptypes runs once per process.
inline void usenulltypes() {
  static char name[] = "compiler";
  static char *argv[] = {name, nullptr};
  if (IR == nullptr)
    IR = &nullIR;
  setuptypes(1, argv);
}

inline const std::string &tempname() {
  static std::string path;
  if (path.empty()) {
    char templ[] = "/tmp/ccunitXXXXXX";
    int fd = mkstemp(templ);
    EXPECT_GE(fd, 0);
    path = templ;
    atexit([] { remove(path.c_str()); });
  }
  return path;
}

// Makes text the standard input and starts the input module on it.
inline void feedinput(const std::string &text) {
  usenulltypes();
  const std::string &path = tempname();
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
  ASSERT_TRUE(freopen(path.c_str(), "rb", stdin));
  resetinput();
}

// A type as "%t" prints it.
inline std::string typetext(Type *ty) {
  char *buf = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&buf, &size);
  typewords(ty, f);
  fclose(f);
  std::string s(buf, size);
  free(buf);
  return s;
}

}  // namespace testinput

#endif
