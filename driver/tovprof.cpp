// tov-prof: prints the counts that a program built with -b (or -C)
// recorded in its profile file beside the program's source, the way a
// coverage tool does: each source line with the number of times it ran,
// then every function with its calls and where they came from.
//
// The profile file is a sequence of records, one per compiled unit and run:
// file names; function entries (name, file index, column, line, count,
// caller, caller's file, column, line); execution points (file index,
// column, line, count).  Records from several runs add up.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#ifndef TOV_VERSION
#define TOV_VERSION "unknown"
#endif

namespace {

struct Caller {
  std::string name, file;
  int line, column;
  bool operator<(const Caller &o) const {
    return std::tie(name, file, line, column) <
           std::tie(o.name, o.file, o.line, o.column);
  }
};

struct Func {
  int line = 0, column = 0;
  long calls = 0;
  std::map<Caller, long> callers;
};

struct File {
  std::map<std::pair<int, int>, long> points;  // (line, column) -> count
  std::map<std::string, Func> funcs;
};

std::map<std::string, File> files;
FILE *in;

bool blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A decimal number after any blanks, consuming the character after it;
// -1 when there is none, -2 at the end of the file.
long number() {
  int c;
  while (blank(c = getc(in)))
    ;
  if (c == EOF)
    return -2;
  if (c < '0' || c > '9')
    return -1;
  long n = 0;
  for (; c >= '0' && c <= '9'; c = getc(in))
    if (n < 1000000000000L)
      n = n * 10 + (c - '0');
  return n;
}

// The characters up to the next blank, which is consumed.
bool name(std::string &s) {
  s.clear();
  int c;
  while ((c = getc(in)) != EOF && !blank(c))
    s += (char)c;
  return !s.empty();
}

// One record; 1 when read, 0 at the end of the file, -1 when malformed.
int record() {
  long nfiles = number();
  if (nfiles == -2)
    return 0;
  if (nfiles < 0)
    return -1;
  std::vector<std::string> names((size_t)nfiles);
  for (auto &n : names)
    if (!name(n))
      return -1;
  long nfuncs = number();
  if (nfuncs < 0)
    return -1;
  for (long i = 0; i < nfuncs; i++) {
    std::string fname, cname, cfile;
    long index, column, line, count, ccol, cline;
    if (!name(fname) || (index = number()) < 1 || index > nfiles ||
        (column = number()) < 0 || (line = number()) < 0 ||
        (count = number()) < 0 || !name(cname) || !name(cfile) ||
        (ccol = number()) < 0 || (cline = number()) < 0)
      return -1;
    Func &f = files[names[index - 1]].funcs[fname];
    f.line = (int)line;
    f.column = (int)column;
    f.calls += count;
    if (cname[0] != '?')
      f.callers[Caller{cname, cfile, (int)cline, (int)ccol}] += count;
  }
  long npoints = number();
  if (npoints < 0)
    return -1;
  for (long i = 0; i < npoints; i++) {
    long index, column, line, count;
    if ((index = number()) < 0 || index > nfiles || (column = number()) < 0 ||
        (line = number()) < 0 || (count = number()) < 0)
      return -1;
    if (index > 0)
      files[names[index - 1]].points[{(int)line, (int)column}] += count;
  }
  return 1;
}

// The count shown for each line that has execution points: the largest of
// its points, so a loop's line shows how often its body ran.
std::map<int, long> linecounts(const File &f) {
  std::map<int, long> lines;
  for (auto &p : f.points) {
    auto it = lines.find(p.first.first);
    if (it == lines.end() || it->second < p.second)
      lines[p.first.first] = p.second;
  }
  return lines;
}

std::vector<std::string> readlines(const std::string &path, bool &found) {
  std::vector<std::string> lines;
  FILE *fp = fopen(path.c_str(), "r");
  found = fp != nullptr;
  if (!fp)
    return lines;
  std::string line;
  int c;
  while ((c = getc(fp)) != EOF) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r')
      line += (char)c;
  }
  if (!line.empty())
    lines.push_back(line);
  fclose(fp);
  return lines;
}

void printcount(const std::map<int, long> &counts, int line) {
  auto it = counts.find(line);
  if (it == counts.end())
    printf("%9s:", "-");
  else if (it->second == 0)
    printf("%9s:", "#####");
  else
    printf("%9ld:", it->second);
}

void printsource(const std::string &name, const File &f, const char *dir) {
  std::map<int, long> counts = linecounts(f);
  bool found;
  std::string path = name;
  if (dir && name[0] != '/')
    path = std::string(dir) + "/" + name;
  std::vector<std::string> lines = readlines(path, found);
  printf("%9s:%5d:Source:%s\n", "-", 0, name.c_str());
  if (!found) {
    printf("%9s:%5d:(source not found)\n", "-", 0);
    for (auto &c : counts) {
      printcount(counts, c.first);
      printf("%5d:\n", c.first);
    }
  }
  for (size_t i = 0; i < lines.size(); i++) {
    printcount(counts, (int)i + 1);
    printf("%5d:%s\n", (int)i + 1, lines[i].c_str());
  }
}

void printfuncs(const std::string &name, const File &f) {
  for (auto &e : f.funcs) {
    const Func &fn = e.second;
    printf("function %s (%s:%d) called %ld time%s\n", e.first.c_str(),
           name.c_str(), fn.line, fn.calls, fn.calls == 1 ? "" : "s");
    for (auto &c : fn.callers)
      printf("%9ld from %s (%s:%d)\n", c.second, c.first.name.c_str(),
             c.first.file.c_str(), c.first.line);
  }
}

const char usage[] =
    "usage: tov-prof [-f PROFILE] [-d DIR] [-s] [SOURCE...]\n"
    "Prints each source line of the files a profile names with the number\n"
    "of times it ran (##### for never, - for a line with no code), then\n"
    "each function's calls by call site.\n"
    "  -f PROFILE  the profile to read (default prof.out)\n"
    "  -d DIR      where the source files are (default: as named)\n"
    "  -s          the function summary only\n"
    "  SOURCE      show only these files (default: every file)\n";

}  // namespace

int main(int argc, char **argv) {
  const char *profile = "prof.out", *dir = nullptr;
  bool summary = false;
  std::vector<std::string> only;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--help") {
      fputs(usage, stdout);
      return 0;
    } else if (a == "--version") {
      printf("tov-prof (TOV) %s\n", TOV_VERSION);
      return 0;
    } else if ((a == "-f" || a == "-d") && i + 1 < argc) {
      (a == "-f" ? profile : dir) = argv[++i];
    } else if (a == "-s") {
      summary = true;
    } else if (a[0] == '-') {
      fprintf(stderr, "tov-prof: unknown option `%s'\n%s", a.c_str(), usage);
      return 2;
    } else {
      only.push_back(a);
    }
  }
  in = fopen(profile, "r");
  if (!in) {
    fprintf(stderr, "tov-prof: can't open `%s': %s\n", profile,
            strerror(errno));
    return 1;
  }
  int status;
  while ((status = record()) > 0)
    ;
  fclose(in);
  if (status < 0) {
    fprintf(stderr, "tov-prof: malformed profile file `%s'\n", profile);
    return 1;
  }
  int shown = 0;
  for (auto &e : files) {
    if (!only.empty()) {
      bool want = false;
      for (auto &o : only)
        want = want || o == e.first;
      if (!want)
        continue;
    }
    if (shown++)
      printf("\n");
    if (!summary)
      printsource(e.first, e.second, dir);
    printfuncs(e.first, e.second);
  }
  if (!only.empty() && shown == 0) {
    fprintf(stderr, "tov-prof: no counts for the files named in `%s'\n",
            profile);
    return 1;
  }
  return 0;
}
