// Include guards: a file whose only content is one #ifndef NAME group (or
// #if !defined NAME) yields nothing when read again while NAME is defined,
// so a later #include of it is not opened at all.
//
// Files are known by the path they were opened with.  A remembered path
// was openable when it was first found, so the search can stop at it
// without a system call; the same file reached through another spelling
// of its path is simply read again.
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "pp.h"

enum { GD_START, GD_INGUARD, GD_AFTER, GD_FAILED };

// What is known about one file while it is being read.
struct GdTracker {
  std::string path;
  std::string name;  // the guard name once the opening line was seen
  int state;
  int diags;    // diagcount when the file was opened
  int maxopen;  // deepest nesting of the file's own conditionals
  bool viaif;   // the guard was written #if !defined NAME
};

// A file found to be guarded.
struct GdGuard {
  std::string name;
  int maxopen;
  bool viaif;
};

static std::vector<GdTracker> gd_open;  // one per included file being read
static std::unordered_map<std::string, GdGuard> gd_known;

void guardenter(const char *path) {
  gd_open.push_back({path, std::string(), GD_START, diagcount, 0, false});
}

static bool gd_is(const PpToken *t, int kind, const char *text) {
  return t->kind == kind && t->len == (int)strlen(text) &&
         memcmp(t->text, text, t->len) == 0;
}

static bool gd_keyword(const PpToken *t, int code) {
  if (t->kind != TK_NAME)
    return false;
  NameEntry *np = findkeyword(t);
  return np && np->code == code;
}

// The guard name token when the row is exactly "#ifndef NAME",
// "#if !defined NAME" or "#if !defined(NAME)"; else null.
static const PpToken *gd_opener(PpTokenRow *row, bool *viaif) {
  const PpToken *t = row->first;
  long n = row->end - t;
  if (n < 4 || t[0].kind != TK_SHARP || row->end[-1].kind != TK_NEWLINE)
    return nullptr;
  *viaif = false;
  if (n == 4 && gd_keyword(t + 1, KW_IFNDEF) && t[2].kind == TK_NAME)
    return t + 2;
  if (n != 6 && n != 8)
    return nullptr;
  if (!gd_keyword(t + 1, KW_IF) || t[2].kind != TK_NOT ||
      !gd_is(t + 3, TK_NAME, "defined") ||
      !(definedentry->flags & NF_DEFINED))
    return nullptr;
  *viaif = true;
  if (n == 6)
    return t[4].kind == TK_NAME ? t + 4 : nullptr;
  bool paren = t[4].kind == TK_LPAREN && t[5].kind == TK_NAME &&
               t[6].kind == TK_RPAREN;
  return paren ? t + 5 : nullptr;
}

static bool gd_iselse(PpTokenRow *row) {
  const PpToken *t = row->first + 1;
  // Most directives of a guarded file are no #else or #elif: a name that
  // does not begin with e is passed over without a lookup.
  return t < row->end && t->len >= 4 && t->text[0] == 'e' &&
         (gd_keyword(t, KW_ELSE) || gd_keyword(t, KW_ELIF));
}

// Notes the nesting left by the file's previous row.
static void gd_follow(GdTracker *g) {
  int open = cursource->opencond;
  if (open > g->maxopen)
    g->maxopen = open;
  if (g->state == GD_INGUARD && open == 0)
    g->state = GD_AFTER;
}

// Called for every row of an included file before it is handled.
void guardrow(PpTokenRow *row) {
  if (gd_open.empty())
    return;
  GdTracker *g = &gd_open.back();
  if (g->state == GD_FAILED)
    return;
  gd_follow(g);
  if (row->first->kind == TK_NEWLINE)
    return;  // white space and comments only
  int open = cursource->opencond;
  if (open == 0) {
    bool viaif;
    const PpToken *t = g->state == GD_START ? gd_opener(row, &viaif) : nullptr;
    if (!t) {
      g->state = GD_FAILED;
      return;
    }
    g->state = GD_INGUARD;
    g->name.assign((const char *)t->text, t->len);
    g->viaif = viaif;
    return;
  }
  if (open == 1 && row->first->kind == TK_SHARP && gd_iselse(row))
    g->state = GD_FAILED;
}

static NameEntry *gd_entry(const std::string &name) {
  PpToken t;
  t.kind = TK_NAME;
  t.flags = 0;
  t.nameid = 0;
  t.hideid = 0;
  t.spacelen = 0;
  t.len = (int)name.size();
  t.text = (unsigned char *)name.data();
  return findname(&t, false);
}

// The file being read is not to be taken for a guarded one.
void guardfail() {
  if (!gd_open.empty())
    gd_open.back().state = GD_FAILED;
}

// Called at the end of an included file, before it is popped.
void guardleave() {
  if (gd_open.empty())
    return;
  GdTracker *g = &gd_open.back();
  if (g->state != GD_FAILED)
    gd_follow(g);
  if (g->state == GD_AFTER && diagcount == g->diags)
    gd_known[g->path] = {g->name, g->maxopen, g->viaif};
  gd_open.pop_back();
}

// True when including the file at path again would yield nothing: it is
// guarded, its guard is defined, and reading it would not pass the
// nesting limit of conditionals.
bool guardskips(const char *path) {
  if (gd_known.empty())
    return false;
  auto it = gd_known.find(path);
  if (it == gd_known.end())
    return false;
  const GdGuard &gd = it->second;
  if (condlevel + gd.maxopen > CD_MAXLEVEL)
    return false;
  if (gd.viaif && !(definedentry->flags & NF_DEFINED))
    return false;
  NameEntry *np = gd_entry(gd.name);
  return np && (np->flags & (NF_DEFINED | NF_BUILTIN));
}
