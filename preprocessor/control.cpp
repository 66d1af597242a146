// Control lines: dispatch, #include, line control, #error, #pragma.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <dirent.h>

#include "pp.h"

// Real system headers nest deeper than ten files: mingw-w64's <windows.h>
// reaches eleven, <shlobj.h> fourteen, because some of them include
// each other before their guards are defined.  The limit only stops a
// header that includes itself without end.
enum { CT_MAXNAME = 255, CT_MAXPATH = 256, CT_MAXDEPTH = 64 };

int includedepth;
char *depprefix;
bool linemarkdue;

// The dependency prefix: the input name with its one-letter suffix (or
// nothing) replaced by "$O: ".
void setdepprefix(const char *inputname) {
  size_t n = strlen(inputname);
  depprefix = (char *)ppalloc(n + 5);
  memcpy(depprefix, inputname, n + 1);
  if (n >= 2 && inputname[n - 2] == '.')
    n--;
  strcpy(depprefix + n, "$O: ");
}

static int ct_kind(PpTokenRow *row, PpToken *t) {
  return t < row->end ? (int)t->kind : (int)TK_END;
}

// The leading decimal digits of a number token, saturated at INT_MAX so
// that the line count never overflows.
static int ct_number(const PpToken *t) {
  long long v = 0;
  for (int i = 0; i < t->len && t->text[i] >= '0' && t->text[i] <= '9'; i++)
    if ((v = v * 10 + (t->text[i] - '0')) > INT_MAX)
      return INT_MAX;
  return (int)v;
}

void linecontrol(PpTokenRow *row, PpToken *first) {
  int n = (int)(row->end - first);
  bool ok = ct_kind(row, first) == TK_NUMBER &&
            ((n == 2 && first[1].kind == TK_NEWLINE) ||
             (n == 3 && first[1].kind == TK_STRING &&
              first[1].text[0] != 'L' && first[2].kind == TK_NEWLINE));
  if (!ok) {
    ppdiag(PP_ERROR, "Syntax error in #line");
    return;
  }
  cursource->line = ct_number(first) - 1;
  if ((unsigned)cursource->line > 32767)
    ppdiag(PP_WARNING, "#line specifies number out of range");
  if (n == 3) {
    PpToken *s = first + 1;
    int len = s->len - 2;
    char *name = (char *)ppalloc(len + 1);
    memcpy(name, s->text + 1, len);
    name[len] = 0;
    if (cursource->ownsname)
      free(cursource->name);
    cursource->name = name;
    cursource->ownsname = true;
  }
}

static void ct_syntax() { ppdiag(PP_ERROR, "Syntax error in #include"); }

// Opens the path, unless it is a guarded file that would yield nothing
// now (then *skip is set and the path counts as found).
static FILE *ct_open(const std::string &path, bool *skip) {
  *skip = guardskips(path.c_str());
  return *skip ? nullptr : fopen(path.c_str(), "r");
}

// The entries of folders in which a name was looked for and not found,
// read once.  System headers look for dozens of names in include
// directories that hold few files or none (or lack the folder, such as
// bits or sys, a name is in): a name missing from its folder's entries
// is not opened.  A folder that cannot be read is not listed (known is
// false) and its names are always opened.
struct CtFolder {
  bool known;
  std::unordered_set<std::string> names;
};
static std::unordered_map<std::string, CtFolder> ct_folders;

static void ct_listfolder(const std::string &folder) {
  CtFolder &f = ct_folders[folder];
  DIR *d = opendir(folder.c_str());
  if (!d) {
    f.known = errno == ENOENT || errno == ENOTDIR;  // no entries at all
    return;
  }
  f.known = true;
  while (struct dirent *e = readdir(d))
    f.names.insert(e->d_name);
  closedir(d);
}

// Whether the path is sure not to name a file: the nearest folder on it
// that has been listed lacks the path's next component (so that a folder
// missing from a listed include directory costs no look either).
static bool ct_absent(const std::string &path) {
  size_t end = path.size(), cut = path.rfind('/');
  while (cut != std::string::npos && cut > 0) {
    auto it = ct_folders.find(path.substr(0, cut));
    if (it != ct_folders.end()) {
      std::string part = path.substr(cut + 1, end - cut - 1);
      return it->second.known && !part.empty() && !it->second.names.count(part);
    }
    end = cut;
    cut = path.rfind('/', cut - 1);
  }
  return false;
}

// After a name was not found: its folder is listed, once.
static void ct_missed(const std::string &path) {
  std::string folder = path.substr(0, path.rfind('/'));
  if (!ct_folders.count(folder))
    ct_listfolder(folder);
}

// Tries the include slots in order for a relative name.
static FILE *ct_trydirs(const std::string &name, bool angle,
                        std::string *path, bool *skip) {
  for (int i = 31; i >= 0; i--) {
    IncludeSlot &s = includeslots[i];
    if (!s.dir || s.deleted || (angle && !s.always))
      continue;
    if (strlen(s.dir) + name.size() + 2 > CT_MAXPATH)
      continue;
    *path = std::string(s.dir) + "/" + name;
    if (ct_absent(*path))
      continue;
    FILE *f = ct_open(*path, skip);
    if (f || *skip)
      return f;
    if (errno == ENOENT || errno == ENOTDIR)
      ct_missed(*path);
  }
  *skip = false;
  return nullptr;
}

// A quoted name found in no include slot is looked for last in the
// directory of the file that includes it, as other C compilers look
// there: a header in a folder of its own can include the headers beside
// it.  Coming after the slots, this finds only what they all lack.
static FILE *ct_tryincluder(const std::string &name, std::string *path,
                            bool *skip) {
  InputSource *s = cursource;
  while (s && !s->file)
    s = s->next;
  if (!s || !s->folder || !strcmp(s->folder, includeslots[31].dir))
    return nullptr;
  if (strlen(s->folder) + name.size() + 2 > CT_MAXPATH)
    return nullptr;
  *path = std::string(s->folder) + "/" + name;
  return ct_open(*path, skip);
}

// The path each include name (with its form) was found at.  When it names
// a guarded file that would yield nothing, the search stops there at once
// instead of trying the directories before it again.
static std::unordered_map<std::string, std::string> ct_found;

// Finds the file for the name; returns it open, or sets *skip for a
// guarded file not to be read; *path is the path used.
static FILE *ct_search(const std::string &name, bool angle,
                       std::string *path, bool *skip) {
  if (name[0] == '/') {
    *path = name;
    return ct_open(name, skip);
  }
  std::string key = (angle ? "<" : "\"") + name;
  auto it = ct_found.find(key);
  if (it != ct_found.end() && guardskips(it->second.c_str())) {
    *path = it->second;
    *skip = true;
    return nullptr;
  }
  FILE *f = ct_trydirs(name, angle, path, skip);
  if (f)
    ct_found[key] = *path;
  else if (!*skip && !angle)
    f = ct_tryincluder(name, path, skip);  // depends on the includer
  return f;
}

void includefile(PpTokenRow *row) {
  PpToken *t = row->cur + 1;
  if (ct_kind(row, t) != TK_STRING && ct_kind(row, t) != TK_LT) {
    row->cur = t;
    expandmacros(row, "<include>");
    t = row->first + 2;
  }
  std::string name;
  bool angle = false;
  if (ct_kind(row, t) == TK_STRING) {
    int len = t->len - 2;
    if (len > CT_MAXNAME)
      len = CT_MAXNAME;
    if (len <= 0)
      return ct_syntax();
    name.assign((const char *)t->text + 1, len);
    t++;
  } else if (ct_kind(row, t) == TK_LT) {
    angle = true;
    t++;
    if (ct_kind(row, t) == TK_GT)
      return ct_syntax();
    while (ct_kind(row, t) != TK_GT) {
      int k = ct_kind(row, t);
      if (k == TK_NEWLINE || k == TK_END)
        return ct_syntax();
      if (name.size() + t->len + 2 > CT_MAXNAME)
        return ct_syntax();
      name.append((const char *)t->text, t->len);
      t++;
    }
    t++;
  } else {
    return ct_syntax();
  }
  if (ct_kind(row, t) != TK_NEWLINE)
    return ct_syntax();
  std::string path;
  bool skip;
  FILE *f = ct_search(name, angle, &path, &skip);
  if ((f || skip) && (depmode >= 2 || (depmode == 1 && !angle))) {
    fputs(depprefix, stdout);
    fputs(path.c_str(), stdout);
    fputc('\n', stdout);
  }
  if (!f && !skip) {
    row->cur = row->first + 2;
    ppdiag(PP_ERROR, "Could not find include file %r", row);
    return;
  }
  if (++includedepth > CT_MAXDEPTH)
    ppdiag(PP_FATAL, "#include too deeply nested");
  if (skip) {
    // Nothing to read: only the including file's line mark after this
    // line is written, as at the end of an included file.
    includedepth--;
    linemarkdue = true;
    return;
  }
  pushsource(path.c_str(), f, nullptr);
  guardenter(path.c_str());
  linemark();
}

// -i FILE: the file is read before the input's first line, as if it
// were included there; it is looked for in the working directory first,
// then as a quoted name.  Called after the input is opened, for the last
// such file first: the first one named is read first.
void forceinclude(const char *name) {
  std::string path = name;
  bool skip = false;
  FILE *f = fopen(name, "r");
  if (!f)
    f = ct_search(name, false, &path, &skip);
  if (!f && !skip)
    ppdiag(PP_FATAL, "Could not find include file %s", name);
  if (skip)
    return;
  includedepth++;
  pushsource(path.c_str(), f, nullptr);
  guardenter(path.c_str());
}

// Handles a directive keyword outside skipped groups; returns true when
// the line is to be written unchanged.
static bool ct_dispatch(PpTokenRow *row, NameEntry *np) {
  switch (np->code) {
  case KW_IF:
  case KW_IFDEF:
  case KW_IFNDEF:
    return condopen(row, np->code);
  case KW_ELIF:
    return condelif(row);
  case KW_ELSE:
    return condelse(row);
  case KW_ENDIF:
    return condendif(row);
  case KW_INCLUDE:
    includefile(row);
    emptyrow(row);
    return true;
  case KW_DEFINE:
    definemacro(row);
    return false;
  case KW_UNDEF:
    undefine(row);
    return false;
  case KW_LINE:
    row->cur++;
    expandmacros(row, "<line>");
    linecontrol(row, row->first + 2);
    return true;
  case KW_ERROR:
    row->cur++;
    ppdiag(PP_WARNING, "#error directive: %r", row);
    return false;
  case KW_PRAGMA:
    macropragma(row);
    return true;
  case KW_EVAL:
    evalif(row, KW_EVAL);
    return false;
  default:
    return true;
  }
}

void controlline(PpTokenRow *row) {
  PpToken *tp = row->cur;
  if (tp->kind == TK_NAME) {
    NameEntry *np = findkeyword(tp);
    // Inside a group that is not taken only the directive names matter, so
    // unknown ones (such as #warning in system headers) stay silent there.
    if (!np) {
      if (!skiplevel)
        ppdiag(PP_WARNING, "Unknown preprocessor control %t", tp);
      return;
    }
    if (skiplevel) {
      if (!condskipped(row, np->code))
        blankrow(row);
      return;
    }
    if (!ct_dispatch(row, np))
      blankrow(row);
    return;
  }
  if (tp->kind == TK_NUMBER)
    linecontrol(row, tp);
  else if (tp->kind != TK_NEWLINE)
    ppdiag(PP_ERROR, "Unidentifiable control line");
}
