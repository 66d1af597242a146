// tov: the command users run.  It takes C sources, preprocessed sources,
// assembly, objects and libraries with the conventions of cc, and runs the
// preprocessor, the compiler, the target's assembler (through its dialect
// bridge) and its linker.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <dirent.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "bridge.h"
#include "targets.h"

namespace {

enum Phase { PREPROCESS, COMPILE, ASSEMBLE, LINK };
enum Kind { C_SOURCE, PREPROCESSED, ASSEMBLY, OBJECT };

struct Input {
  std::string name;
  Kind kind;
};

struct Options {
  Phase last = LINK;
  std::string output;
  bool verbose = false, dryrun = false, profiled = false;
  bool save_temps = false;  // intermediate files kept in the working folder
  // Make rules: 0 none, 1 the quoted includes only (-MM), 2 every one (-M);
  // with deps_as_side_effect (-MD, -MMD) while compiling.
  int deps = 0;
  bool deps_as_side_effect = false;
  std::string deps_file, deps_target;  // -MF, -MT
  bool deps_phony = false;             // -MP: a rule of its own per header
  std::vector<std::string> sysinclude;  // -isystem, after the -I folders
  LinkMode linkmode;
  bool nopic = false;
  // -fintegrated-as (the default), -fno-integrated-as: whether a target
  // that can assembles the compiler's output in the driver.
  bool integrated_as = true;
  // The run-time objects the compiler options ask for (-b, -C, -n).
  bool prof_runtime = false, null_runtime = false;
  const TargetConfig *target = nullptr;
  Args pp, cc, link;     // options for the preprocessor, compiler, linker
  Args as;               // options for the assembler (-Wa,)
  std::vector<Input> inputs;
  Args linkitems;        // objects and -l/-L, in command-line order
  std::vector<int> linkslot;  // per input: its index in linkitems, or -1
} opt;

const char *progname = "tov";
char tmpdir[64];

void removetmp() {
  if (!tmpdir[0])
    return;
  if (DIR *d = opendir(tmpdir)) {
    while (dirent *e = readdir(d))
      if (e->d_name[0] != '.')
        unlink((std::string(tmpdir) + "/" + e->d_name).c_str());
    closedir(d);
  }
  rmdir(tmpdir);
  tmpdir[0] = 0;
}

// The stages running now (at most one pipeline's), so that a signal that
// ends the driver ends them too: a make that times out or is killed sends
// it to the driver alone, not to its process group.
pid_t running[8];
volatile sig_atomic_t nrunning;

void startedchild(pid_t pid) {
  assert(nrunning < (int)(sizeof running / sizeof running[0]));
  running[nrunning] = pid;
  nrunning = nrunning + 1;
}

// The running stages get the signal and are waited for before their
// temporary files go; then the driver dies of it too.
void onsignal(int sig) {
  for (int k = 0; k < nrunning; k++)
    kill(running[k], sig);
  for (int k = 0; k < nrunning; k++)
    while (waitpid(running[k], nullptr, 0) < 0 && errno == EINTR)
      ;
  removetmp();
  signal(sig, SIG_DFL);
  raise(sig);
}

[[noreturn]] void fatal(const std::string &msg) {
  fprintf(stderr, "%s: error: %s\n", progname, msg.c_str());
  removetmp();
  exit(1);
}

// Waits for a stage and takes it off the running list.
void waitchild(pid_t pid, int *status) {
  while (waitpid(pid, status, 0) < 0)
    if (errno != EINTR)
      fatal("waitpid failed");
  // The handler must not see the list half changed.
  sigset_t all, old;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
  for (int k = 0; k < nrunning; k++)
    if (running[k] == pid) {
      running[k] = running[nrunning - 1];
      nrunning = nrunning - 1;
      break;
    }
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

std::string maketemp(const std::string &base, const char *suffix) {
  if (!tmpdir[0]) {
    const char *t = getenv("TMPDIR");
    snprintf(tmpdir, sizeof tmpdir, "%s/tov-XXXXXX",
             t && *t && strlen(t) < 40 ? t : "/tmp");
    if (!mkdtemp(tmpdir)) {
      tmpdir[0] = 0;
      fatal(std::string("cannot make a temporary directory: ") +
            strerror(errno));
    }
  }
  static int serial;
  return std::string(tmpdir) + "/" + std::to_string(serial++) + "-" + base +
         suffix;
}

// The directory this program lives in; the other programs are found from
// it.  Looked up once per run.
const std::string &selfdir() {
  static std::string dir;
  if (dir.empty()) {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    dir = n <= 0 ? "." : std::string(buf, buf + n);
    if (n > 0)
      dir.erase(dir.rfind('/'));
  }
  return dir;
}

bool exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

// Whether this tov is the one the build made, where it was made: the
// project's programs and files are then where the build put them, with
// nothing to look for.
bool inbuildtree() {
  static const bool built = selfdir() == TOV_BUILT_DIR;
  return built;
}

// Where the headers, the rewritten <sys/cdefs.h> files and the run-time
// objects are: under lib/tov beside the bin folder of an installed tov,
// else in the checkout and the build tree it was built from.
struct Layout {
  std::string include, shadow, runtime;
};

const Layout &layout() {
  static Layout l;
  if (l.include.empty()) {
    std::string lib = selfdir() + "/../lib/tov";
    if (!inbuildtree() && exists(lib + "/include"))
      l = {lib + "/include", lib + "/shadow", lib + "/runtime"};
    else
      l = {TOV_INCLUDE_DIR, TOV_SHADOW_DIR, TOV_RUNTIME_DIR};
  }
  return l;
}

// A program of this project: beside tov when installed, else where the
// build put it.  The answer is kept for the run.
std::string program(const char *name, const char *built) {
  static std::vector<std::pair<const char *, std::string>> found;
  for (const auto &f : found)
    if (f.first == name)
      return f.second;
  std::string beside = selfdir() + "/" + name;
  found.push_back({name, !inbuildtree() && exists(beside) ? beside : built});
  return found.back().second;
}

std::string quote(const std::string &s) {
  if (!s.empty() && s.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                        "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "0123456789_-+=./:,@%") ==
                        std::string::npos)
    return s;
  std::string q = "'";
  for (char c : s)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

void show(const Args &cmd, const std::string &redirect,
          const std::string &input) {
  std::string line;
  for (const std::string &a : cmd)
    line += (line.empty() ? "" : " ") + quote(a);
  if (!input.empty())
    line += " < " + quote(input);
  if (!redirect.empty())
    line += " > " + quote(redirect);
  fprintf(stderr, "%s\n", line.c_str());
}

// The signals whose handler removes the temporary files, and which of them
// the driver catches: one ignored when it started (SIGHUP under nohup)
// stays ignored, for the driver and the stages it starts.
const int handled[] = {SIGINT, SIGTERM, SIGHUP};
bool caught[3];

// What a child needs between vfork and exec: its arguments, the
// descriptors that become its standard input, output and error (-1: the
// driver's own), the signal mask it runs with, and where it leaves exec's
// errno when exec fails.
struct Child {
  std::vector<char *> argv;
  int fd[3] = {-1, -1, -1};
  sigset_t mask;
  volatile int error = 0;
};

// The child of spawn.  It runs in the driver's memory until exec, with
// every signal blocked: it puts the signals the driver catches back to
// their default (a handler run here would act on the driver's state),
// unblocks, places its descriptors and execs.  Every descriptor the driver
// opens is closed on exec, so the child keeps only its own three.
[[noreturn]] void childexec(Child &c) {
  for (int k = 0; k < 3; k++)
    if (caught[k])
      signal(handled[k], SIG_DFL);
  sigprocmask(SIG_SETMASK, &c.mask, nullptr);
  int fd[3];
  bool ok = true;
  // One that is itself 0, 1 or 2 moves out of the way of the others first.
  for (int k = 0; k < 3; k++) {
    fd[k] = c.fd[k];
    if (fd[k] >= 0 && fd[k] < 3 && fd[k] != k)
      ok = ok && (fd[k] = fcntl(fd[k], F_DUPFD_CLOEXEC, 3)) >= 0;
  }
  for (int k = 0; ok && k < 3; k++)
    if (fd[k] == k)
      ok = fcntl(k, F_SETFD, 0) == 0;
    else if (fd[k] >= 0)
      ok = dup2(fd[k], k) == k;
  if (ok)
    execvp(c.argv[0], c.argv.data());
  c.error = errno ? errno : ENOEXEC;
  _exit(127);
}

// Starts cmd as c describes it, with vfork: the driver waits only until
// the child has exec'd, and nothing of it is copied.  Returns the child's
// pid, or -1 with errno set when it could not be started.
pid_t spawn(const Args &cmd, Child &c) {
  c.argv.clear();
  for (const std::string &a : cmd)
    c.argv.push_back(const_cast<char *>(a.c_str()));
  c.argv.push_back(nullptr);
  c.error = 0;
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &c.mask);
  pid_t pid = vfork();
  if (pid == 0)
    childexec(c);
  int e = pid < 0 ? errno : c.error;
  if (pid > 0 && !e)
    startedchild(pid);  // before the signals it must receive are unblocked
  sigprocmask(SIG_SETMASK, &c.mask, nullptr);
  if (pid > 0 && e) {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
      ;
    pid = -1;
  }
  errno = e;
  return pid;
}

// Runs cmd; its standard output goes to stdout_file and its standard input
// comes from stdin_file when they are given.  Returns true when it exits
// with status 0.
bool run(const Args &cmd, const std::string &stdout_file = "",
         const std::string &stdin_file = "") {
  if (opt.verbose || opt.dryrun)
    show(cmd, stdout_file, stdin_file);
  if (opt.dryrun)
    return true;
  fflush(stdout);
  fflush(stderr);
  Child c;
  if (!stdout_file.empty()) {
    c.fd[1] = open(stdout_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                   0666);
    if (c.fd[1] < 0) {
      fprintf(stderr, "%s: error: cannot write %s\n", progname,
              stdout_file.c_str());
      return false;
    }
  }
  if (!stdin_file.empty()) {
    c.fd[0] = open(stdin_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (c.fd[0] < 0) {
      fprintf(stderr, "%s: error: cannot read %s\n", progname,
              stdin_file.c_str());
      if (c.fd[1] >= 0)
        close(c.fd[1]);
      return false;
    }
  }
  pid_t pid = spawn(cmd, c);
  int e = errno;
  for (int fd : c.fd)
    if (fd >= 0)
      close(fd);
  if (pid < 0 && !c.error)
    fatal(std::string("cannot run ") + cmd[0] + ": " + strerror(e));
  if (pid < 0) {
    fprintf(stderr, "%s: error: cannot run %s: %s\n", progname,
            cmd[0].c_str(), strerror(e));
    return false;
  }
  int status;
  waitchild(pid, &status);
  if (WIFSIGNALED(status))
    fprintf(stderr, "%s: error: %s terminated by signal %d\n", progname,
            cmd[0].c_str(), WTERMSIG(status));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Removes what a failed stage wrote, when that is a regular file: an output
// named /dev/null, or a link to a device, is never removed.
void removeoutput(const std::string &out) {
  struct stat st;
  if (stat(out.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    unlink(out.c_str());
}

// A stage that fails leaves no output behind.
bool stage(const Args &cmd, const std::string &out,
           const std::string &stdout_file = "",
           const std::string &stdin_file = "") {
  if (run(cmd, stdout_file, stdin_file))
    return true;
  if (!out.empty() && !opt.dryrun)
    removeoutput(out);
  return false;
}

// Reads fd to its end into text, a pipe's worth at a time.  False on a
// read error.
bool readall(int fd, std::string &text) {
  text.clear();
  text.reserve(1 << 20);  // untouched pages cost nothing
  char buf[1 << 16];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return n == 0;
    text.append(buf, (size_t)n);
  }
}

// What the compiler wrote through a pipe, read straight into memory that
// grows by doubling (nothing is filled in or copied on the way), with a
// zero byte after it.
struct Captured {
  std::unique_ptr<char[]> data;
  size_t size = 0, room = 0;
  std::string_view text() const { return std::string_view(data.get(), size); }
};

bool readpipe(int fd, Captured &c) {
  for (;;) {
    if (c.room - c.size < (1 << 16) + 1) {
      size_t room = c.room ? 2 * c.room : 1 << 20;
      std::unique_ptr<char[]> more(new char[room]);
      if (c.size)
        memcpy(more.get(), c.data.get(), c.size);
      c.data = std::move(more);
      c.room = room;
    }
    ssize_t n = read(fd, c.data.get() + c.size, c.room - c.size - 1);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      c.data[c.size] = '\0';
      return n == 0;
    }
    c.size += (size_t)n;
  }
}

bool readfile(const std::string &path, std::string &text) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  bool ok = readall(fd, text);
  close(fd);
  return ok;
}

// Writes data to path, made or truncated.  False when it could not.
bool writefile(const std::string &path, std::string_view data) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    return false;
  bool ok = true;
  for (size_t at = 0; ok && at < data.size();) {
    ssize_t n = write(fd, data.data() + at, data.size() - at);
    if (n < 0 && errno == EINTR)
      continue;
    ok = n > 0;
    at += ok ? (size_t)n : 0;
  }
  return close(fd) == 0 && ok;
}

// Rewrites in into out with the target's dialect bridge.
bool bridge(const std::string &in, const std::string &out) {
  if (opt.verbose || opt.dryrun)
    fprintf(stderr, "# %s assembly to GNU as: %s > %s\n", opt.target->name,
            quote(in).c_str(), quote(out).c_str());
  if (opt.dryrun)
    return true;
  std::string text;
  if (!readfile(in, text)) {
    fprintf(stderr, "%s: error: cannot read %s\n", progname, in.c_str());
    return false;
  }
  if (!writefile(out, opt.target->bridge(text))) {
    fprintf(stderr, "%s: error: cannot write %s\n", progname, out.c_str());
    removeoutput(out);
    return false;
  }
  return true;
}

std::string basename_of(const std::string &path) {
  size_t slash = path.rfind('/');
  std::string b = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = b.rfind('.');
  return dot == std::string::npos || dot == 0 ? b : b.substr(0, dot);
}

std::string suffix_of(const std::string &path) {
  size_t slash = path.rfind('/'), dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return "";
  return path.substr(dot);
}

// Where the result of phase p for input in goes: the named output, a file
// named after the input in the working directory, or a temporary (with
// -save-temps, a file named after the input too).
std::string outputfor(const Input &in, Phase p) {
  static const char *const suffixes[] = {".i", ".s", ".o"};
  if (p < opt.last && opt.save_temps)
    return basename_of(in.name) + suffixes[p];
  if (p < opt.last)
    return maketemp(basename_of(in.name), suffixes[p]);
  if (!opt.output.empty())
    return opt.output;
  return basename_of(in.name) + suffixes[p];
}

Args preprocessor_command(const std::string &src) {
  const TargetConfig *t = opt.target;
  Args cmd = {program("preprocessor", TOV_BUILT_PREPROCESSOR)};
  predefines(t, cmd);
  if (widelong(t))
    cmd.push_back("-L");
  cmd.insert(cmd.end(), opt.pp.begin(), opt.pp.end());
  for (const std::string &d : opt.sysinclude)
    cmd.push_back("-I" + d);
  for (const char *const *d = t->own_include; *d; d++)
    cmd.push_back("-I" + layout().include + (**d ? "/" : "") + *d);
  if (t->shadow_cdefs)
    cmd.push_back("-I" + layout().shadow + "/" + t->triple);
  for (const char *const *d = t->libc_include; *d; d++)
    cmd.push_back(std::string("-I") + *d);
  cmd.push_back("-I" + gccinclude(t));
  cmd.push_back(src);
  return cmd;
}

// A name as make reads it in a rule's target: -MQ's quoting.
std::string makequoted(const std::string &name) {
  std::string out;
  for (char c : name) {
    if (c == '$')
      out += '$';
    else if (c == ' ' || c == '\t' || c == '#')
      out += '\\';
    out += c;
  }
  return out;
}

// The object a source's make rule names: -MT or -MQ, else the object's
// name.
std::string deptarget(const Input &in) {
  if (!opt.deps_target.empty())
    return opt.deps_target;
  if (opt.deps_as_side_effect && opt.last == ASSEMBLE && !opt.output.empty())
    return opt.output;
  return basename_of(in.name) + ".o";
}

// Where the rule goes: -MF, else beside the object (-MD), else -o or the
// standard output (-M).
std::string depfile(const Input &in) {
  if (!opt.deps_file.empty())
    return opt.deps_file;
  if (opt.deps_as_side_effect) {
    std::string t = deptarget(in);
    return t.substr(0, t.size() - suffix_of(t).size()) + ".d";
  }
  return opt.output;
}

// Writes the make rule of a C source: the preprocessor in dependency mode
// writes "NAME$O: FILE" and a newline for each file it includes, into its
// text (not always at the start of a line).
bool dependencies(const Input &in) {
  std::string text = maketemp(basename_of(in.name), ".dep");
  Args cmd = preprocessor_command(in.name);
  cmd.insert(cmd.begin() + 1, opt.deps, "-M");
  if (!stage(cmd, text, text))
    return false;
  if (opt.dryrun)
    return true;
  std::string all, rule = deptarget(in) + ": " + in.name;
  std::vector<std::string> headers;
  readfile(text, all);
  for (size_t at = 0; at < all.size();) {
    size_t nl = all.find('\n', at);
    if (nl == std::string::npos)
      nl = all.size();
    std::string line = all.substr(at, nl - at);
    size_t mark = line.find("$O: ");
    if (mark != std::string::npos) {
      headers.push_back(line.substr(mark + 4));
      rule += " \\\n  " + headers.back();
    }
    at = nl + 1;
  }
  rule += "\n";
  // With -MP each header is a target with nothing to do, so that make
  // carries on when a header is deleted or renamed.
  if (opt.deps_phony)
    for (const std::string &h : headers)
      rule += "\n" + h + ":\n";
  std::string out = depfile(in);
  if (out.empty()) {
    fputs(rule.c_str(), stdout);
    return true;
  }
  bool ok = writefile(out, rule);
  if (!ok)
    fprintf(stderr, "%s: error: cannot write %s\n", progname, out.c_str());
  return ok;
}

// One program of a pipeline: what it runs and the memory file that holds
// what it wrote to the standard error.
struct Piped {
  Args cmd;
  pid_t pid = -1;
  int errfd = -1;
  int status = 0;
};

// Starts p with its standard input and output on the given descriptors
// (-1: inherited) and its standard error into a fresh memory file.
bool startpiped(Piped &p, int in, int out) {
  p.errfd = memfd_create("tov-stderr", MFD_CLOEXEC);
  if (p.errfd < 0)
    return false;
  Child c;
  c.fd[0] = in;
  c.fd[1] = out;
  c.fd[2] = p.errfd;
  p.pid = spawn(p.cmd, c);
  return p.pid >= 0;
}

// Copies what a program of the pipeline wrote to the standard error.
void replaystderr(int fd) {
  char buf[8192];
  off_t at = 0;
  for (ssize_t n; (n = pread(fd, buf, sizeof buf, at)) > 0; at += n)
    fwrite(buf, 1, n, stderr);
  fflush(stderr);
}

// Runs the stages at once, each reading what the one before writes (the
// first with the driver's standard input, the last with its standard
// output).  This is only a faster way to get what running them one after
// the other gives: when every stage succeeds, their diagnostics are shown
// in stage order, as they would have been.  When one fails (or cannot be
// started) nothing is shown and the result is false: the caller then runs
// the stages one at a time, so that a failure looks exactly as it always
// did, with no later stage run on partial input.
//
// With capture, what the last stage writes comes through a pipe into
// *capture instead.
bool pipeline(std::vector<Piped> &stages, Captured *capture = nullptr) {
  size_t n = stages.size();
  size_t npipes = capture ? n : n - 1;
  std::vector<int> links(2 * npipes, -1);
  bool ok = true;
  for (size_t k = 0; ok && k < npipes; k++)
    ok = pipe2(&links[2 * k], O_CLOEXEC) == 0;
  fflush(stdout);
  fflush(stderr);
  for (size_t k = 0; ok && k < n; k++)
    ok = startpiped(stages[k], k == 0 ? -1 : links[2 * k - 2],
                    k + 1 == n && !capture ? -1 : links[2 * k + 1]);
  int result = capture ? links[2 * n - 2] : -1;
  for (size_t k = 0; k < links.size(); k++)
    if (links[k] >= 0 && (int)k != 2 * (int)n - 2)
      close(links[k]);
  if (result >= 0) {
    if (ok)
      ok = readpipe(result, *capture);
    close(result);
  }
  for (Piped &p : stages) {
    if (p.pid < 0) {
      ok = false;
      continue;
    }
    waitchild(p.pid, &p.status);
    ok = ok && WIFEXITED(p.status) && WEXITSTATUS(p.status) == 0;
  }
  for (Piped &p : stages) {
    if (ok)
      replaystderr(p.errfd);
    if (p.errfd >= 0)
      close(p.errfd);
  }
  return ok;
}

Args compiler_command(const std::string &file, const std::string &out) {
  Args cmd = {program("compiler", TOV_BUILT_COMPILER),
              std::string("-target=") + opt.target->name};
  if (opt.target->wchar_option)
    cmd.push_back(opt.target->wchar_option);
  cmd.insert(cmd.end(), opt.cc.begin(), opt.cc.end());
  cmd.push_back(file);
  if (!out.empty())
    cmd.push_back(out);
  return cmd;
}

Args assembler_command(const std::string &file, const std::string &out) {
  Args cmd;
  for (const char *const *a = opt.target->as; *a; a++)
    cmd.push_back(*a);
  if (opt.target->pic_as_flag && !opt.nopic)
    cmd.push_back(opt.target->pic_as_flag);
  cmd.insert(cmd.end(), opt.as.begin(), opt.as.end());
  cmd.insert(cmd.end(), {"-o", out});
  if (!file.empty())
    cmd.push_back(file);
  return cmd;
}

// Whether the compiler's output is assembled in the driver: the target
// has an integrated assembler, it is not turned off, and no -Wa, option
// asks for the GNU assembler.
bool integrated() {
  return opt.target->assemble && opt.integrated_as && opt.as.empty();
}

// How -v shows the integrated assembler's stage.
std::string integrated_command(const std::string &file, const std::string &out) {
  return "(integrated assembler) -o " + quote(out) +
         (file.empty() ? "" : " " + quote(file));
}

// Assembles the compiler's output text into out in the driver.  When the
// integrated assembler does not handle something in it, the GNU assembler
// gets the same text instead, as file or as its standard input (a
// temporary file holding the text), so that it assembles it or reports the
// error it always did.
bool assembletext(std::string_view text, const std::string &source,
                  const std::string &file, const std::string &out) {
  std::string object;
  if (opt.target->assemble(text, source, object)) {
    // A regular file already there is replaced, not truncated, as the GNU
    // assembler replaces it (truncating a file makes the file system write
    // it back when it is closed).
    struct stat st;
    if (lstat(out.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size)
      unlink(out.c_str());
    if (writefile(out, object))
      return true;
    fprintf(stderr, "%s: error: cannot write %s\n", progname, out.c_str());
    removeoutput(out);
    return false;
  }
  if (!file.empty())
    return stage(assembler_command(file, out), out);
  std::string input = maketemp("stdin", ".s");
  if (!writefile(input, text))
    fatal("cannot write " + input);
  bool verbose = opt.verbose;
  opt.verbose = false;  // -v showed the integrated assembler
  bool ok = stage(assembler_command("", out), out, "", input);
  opt.verbose = verbose;
  return ok;
}

// A C source compiled to assembly or to an object: the preprocessor, the
// compiler and, for an object, the assembler run together through pipes,
// with no temporary files.  The compiler reads the preprocessed text from
// its standard input either way, so what it writes is the same.  -v shows
// the pipeline.  False when a stage failed or could not start; what the
// failed run wrote is removed (see pipeline).
bool piped(const Input &in, int slot) {
  bool assemble = opt.last >= ASSEMBLE;
  bool inprocess = assemble && integrated();
  std::string out = outputfor(in, assemble ? ASSEMBLE : COMPILE);
  std::vector<Piped> stages(assemble && !inprocess ? 3 : 2);
  stages[0].cmd = preprocessor_command(in.name);
  stages[1].cmd = compiler_command("-", assemble ? "" : out);
  if (assemble && !inprocess)
    stages[2].cmd = assembler_command("", out);
  if (opt.verbose) {
    std::string line;
    for (const Piped &p : stages) {
      line += line.empty() ? "" : " |";
      for (const std::string &a : p.cmd)
        line += (line.empty() ? "" : " ") + quote(a);
    }
    if (inprocess)
      line += " | " + integrated_command("", out);
    fprintf(stderr, "%s\n", line.c_str());
  }
  Captured text;
  if (!pipeline(stages, inprocess ? &text : nullptr)) {
    removeoutput(out);
    return false;
  }
  // The assembler read the standard input, and names it so.
  if (inprocess && !assembletext(text.text(), "{standard input}", "", out))
    return false;
  if (slot >= 0 && assemble)
    opt.linkitems[slot] = out;
  return true;
}

// Runs the phases for one input up to opt.last; the object, when there is
// one, is stored in its link slot.  Returns false when a stage failed.
bool translate(const Input &in, int slot) {
  std::string file = in.name;
  if (in.kind == C_SOURCE) {
    if (opt.deps && !dependencies(in))
      return false;
    if (opt.deps && !opt.deps_as_side_effect)
      return true;
    // The usual case, a C source to an object or to assembly, runs its
    // stages together; anything else, a failure included, one at a time.
    if (!opt.dryrun && !opt.save_temps && opt.last >= COMPILE &&
        (opt.last == COMPILE || (opt.target->as && !opt.target->bridge)) &&
        piped(in, slot))
      return true;
    bool tostdout = opt.last == PREPROCESS && opt.output.empty();
    std::string out = tostdout ? "" : outputfor(in, PREPROCESS);
    Args cmd = preprocessor_command(file);
    if (!out.empty())
      cmd.push_back(out);
    if (!stage(cmd, out))
      return false;
    if (opt.last == PREPROCESS)
      return true;
    file = out;
  }
  if (in.kind <= PREPROCESSED) {
    std::string out = outputfor(in, COMPILE);
    // The preprocessor's output is read from the standard input, so that
    // no temporary file's name reaches what the compiler writes (the
    // listing shows its command line); the line marks name the source.
    bool temporary = in.kind == C_SOURCE;
    Args cmd = compiler_command(temporary ? "-" : file, out);
    if (!stage(cmd, out, "", temporary ? file : ""))
      return false;
    if (opt.last == COMPILE)
      return true;
    file = out;
  }
  if (in.kind <= ASSEMBLY) {
    std::string out = outputfor(in, ASSEMBLE);
    if (opt.target->bridge) {
      std::string gas = maketemp(basename_of(in.name), ".gas.s");
      if (!bridge(file, gas))
        return false;
      file = gas;
    }
    if (in.kind < ASSEMBLY && integrated()) {
      // The compiler's output, assembled in the driver under the name
      // the GNU assembler would have read it by.
      if (opt.verbose || opt.dryrun)
        fprintf(stderr, "%s\n", integrated_command(file, out).c_str());
      std::string text;
      if (!opt.dryrun && !readfile(file, text))
        fatal("cannot read " + file);
      if (!opt.dryrun && !assembletext(text, file, file, out))
        return false;
      file = out;
    } else {
      Args cmd = assembler_command(file, out);
      if (!stage(cmd, out))
        return false;
      file = out;
    }
  }
  if (slot >= 0)
    opt.linkitems[slot] = file;
  return true;
}

void usage() {
  printf(
      "usage: %s [options] file...\n"
      "Compiles C sources (.c), preprocessed sources (.i), assembly (.s,\n"
      ".asm) and links them with objects (.o) and libraries (.a).\n"
      "\n"
      "  -E            preprocess only, to the standard output or -o FILE\n"
      "  -S            compile to assembly (FILE.s)\n"
      "  -c            compile and assemble to an object (FILE.o)\n"
      "  -o FILE       name the output\n"
      "  -target=NAME  the target (default x86/linux); -target=list shows all\n"
      "  -IDIR -DNAME[=VALUE] -UNAME       preprocessor options\n"
      "  -isystem DIR  a folder searched after the -I ones\n"
      "  -include FILE read FILE before the source's first line\n"
      "  -x LANG       the following files are c, cpp-output or assembler,\n"
      "                whatever their suffix (-x none: by the suffix again)\n"
      "  -M -MM        write a make rule of the source's headers, not code\n"
      "  -MD -MMD      write it to FILE.d while compiling\n"
      "  -MF FILE -MT TARGET               the rule's file and target\n"
      "  -MQ TARGET    the target, quoted for make\n"
      "  -MP           a rule with nothing to do for each header\n"
      "  -LDIR -lNAME -static -shared -s   linker options (-s: strip)\n"
      "  -nostartfiles -nodefaultlibs -nostdlib   no start files, libraries\n"
      "  -pthread      define _REENTRANT, link the threads library\n"
      "  -save-temps   keep FILE.i, FILE.s and FILE.o in the working folder\n"
      "  -A -w -g -p -pg -b -C -a[FILE] -t[NAME] -n[NAME] -P -eN -x -sN\n"
      "  -d -GN -pic=0|1 -html -errout=FILE -wchar_t=TYPE -unsigned_char=N\n"
      "  -NAMEmetric=S,A,O  -FLAG=0|1      compiler options\n"
      "  -Wl,ARGS -Wa,ARGS -Wp,ARGS        to the linker, assembler, preprocessor\n"
      "  -funsigned-char -fsigned-char     plain char's signedness\n"
      "  -fno-integrated-as                run the GNU assembler on x86/linux\n"
      "                                    (-fintegrated-as: in tov, the default)\n"
      "  -O -O0..-O3 -Os -Og -Ofast -std=c89 -ansi -pedantic -pipe, -W, the\n"
      "  code-generation -f options (-fPIC, -fno-common, ...), -march=,\n"
      "  -mtune=, -m32 on x86\n"
      "                                    accepted and ignored\n"
      "  -v            show each command as it runs\n"
      "  -###          show the commands without running them\n"
      "  --help        this text\n"
      "  --version     the version\n"
      "  -dumpversion  the version number alone\n",
      progname);
}

bool startswith(const std::string &s, const char *p) {
  return s.compare(0, strlen(p), p) == 0;
}

// The compiler's options: whole words, and prefixes that take a value.
// cc's linker options that share a prefix with one of them are not the
// compiler's, and -sN takes a number.
bool compileroption(const std::string &a) {
  static const char *const others[] = {"-nostdlib", "-nostartfiles",
                                       "-nodefaultlibs", "-shared", "-s",
                                       nullptr};
  for (const char *const *o = others; *o; o++)
    if (a == *o)
      return false;
  if (startswith(a, "-s") && !isdigit((unsigned char)a[2]) && a[2] != '.')
    return false;
  static const char *const words[] = {"-A", "-w", "-p", "-pg", "-b", "-C",
                                      "-P", "-x", "-d", "-html", nullptr};
  static const char *const prefixes[] = {
      "-g", "-a", "-t", "-n", "-e", "-s", "-G", "-pic=", "-wchar_t=",
      "-unsigned_char=", "-little_endian=", "-mulops_calls=", "-wants_callb=",
      "-wants_argb=", "-left_to_right=", "-wants_dag=", nullptr};
  for (const char *const *w = words; *w; w++)
    if (a == *w)
      return true;
  for (const char *const *p = prefixes; *p; p++)
    if (startswith(a, *p))
      return true;
  size_t eq = a.find("metric=");
  return eq != std::string::npos && eq > 1;
}

// Options that build files pass to every C compiler and that change
// nothing here: optimisation levels, the C89 dialect, warning selections
// (this compiler's warnings are -A and -w), code-generation tuning, and
// x86's 32-bit mode on the x86 targets.
bool ignoredoption(const std::string &a, const TargetConfig *t) {
  static const char *const words[] = {
      "-O", "-O0", "-O1", "-O2", "-O3", "-Os", "-Og", "-Ofast", "-Oz",
      "-std=c89", "-std=c90",
      "-std=gnu89", "-std=gnu90", "-std=iso9899:1990", "-ansi", "-pedantic",
      "-pedantic-errors", "-pipe", nullptr};
  for (const char *const *w = words; *w; w++)
    if (a == *w)
      return true;
  if (startswith(a, "-W") && !startswith(a, "-Wl,") && !startswith(a, "-Wa,") &&
      !startswith(a, "-Wp,"))
    return true;
  // -f options that only tune code generation or diagnostics; others
  // (and misspellings) are errors.
  static const char *const tuning[] = {
      "-fPIC", "-fpic", "-fPIE", "-fpie", "-fno-pic", "-fno-PIC", "-fcommon",
      "-fno-common", "-fomit-frame-pointer", "-fno-omit-frame-pointer",
      "-fstrict-aliasing", "-fno-strict-aliasing", "-fno-strict-overflow",
      "-fwrapv", "-fno-builtin", "-fno-stack-protector", "-fstack-protector",
      "-fstack-protector-strong", "-ffunction-sections", "-fdata-sections",
      "-fno-inline", "-finline-functions", "-funroll-loops",
      "-fno-exceptions", "-fno-asynchronous-unwind-tables", nullptr};
  for (const char *const *f = tuning; *f; f++)
    if (a == *f)
      return true;
  if (startswith(a, "-fvisibility=") || startswith(a, "-fdiagnostics-") ||
      startswith(a, "-fmessage-length="))
    return true;
  if (startswith(a, "-march=") || startswith(a, "-mtune="))
    return true;
  return a == "-m32" && t && startswith(t->name, "x86/");
}

// The value of an option written as -Xvalue or -X value.
std::string value(int argc, char **argv, int &i, size_t len) {
  std::string a = argv[i];
  if (a.size() > len)
    return a.substr(len);
  if (i + 1 >= argc)
    fatal("missing argument to '" + a + "'");
  return argv[++i];
}

Kind kindof(const std::string &name) {
  std::string s = suffix_of(name);
  if (s == ".c")
    return C_SOURCE;
  if (s == ".i")
    return PREPROCESSED;
  if (s == ".s" || s == ".asm")
    return ASSEMBLY;
  return OBJECT;
}

// cc's -x LANG: the kind of the inputs that follow, whatever their
// suffix, until -x none.  Anything else after -x is the compiler's own -x
// (cross-reference), which takes no value.
struct Language {
  const char *name;
  Kind kind;
};
const Language languages[] = {{"c", C_SOURCE},
                              {"cpp-output", PREPROCESSED},
                              {"assembler", ASSEMBLY},
                              {"none", OBJECT}};
const Language *language;  // -x's, or null: by the suffix

const Language *findlanguage(const char *name) {
  for (const Language &l : languages)
    if (!strcmp(l.name, name))
      return &l;
  return nullptr;
}

void addinput(const std::string &name) {
  Kind k = language && language->kind != OBJECT ? language->kind
                                                : kindof(name);
  opt.inputs.push_back({name, k});
  opt.linkslot.push_back((int)opt.linkitems.size());
  opt.linkitems.push_back(name);
}

void parse(int argc, char **argv) {
  std::string target = "x86/linux";
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--help") {
      usage();
      exit(0);
    } else if (a == "--version") {
      printf("%s (TOV) %s\n", progname, TOV_VERSION);
      exit(0);
    } else if (a.empty() || a[0] != '-' || a == "-") {
      addinput(a);
    } else if (a == "-x" && i + 1 < argc && findlanguage(argv[i + 1])) {
      language = findlanguage(argv[++i]);
    } else if (startswith(a, "-x") && a.size() > 2 &&
               findlanguage(a.c_str() + 2)) {
      language = findlanguage(a.c_str() + 2);
    } else if (a == "-E") {
      opt.last = PREPROCESS;
    } else if (a == "-M" || a == "-MM") {
      opt.last = PREPROCESS;
      opt.deps = a == "-M" ? 2 : 1;
    } else if (a == "-MD" || a == "-MMD") {
      opt.deps = a == "-MD" ? 2 : 1;
      opt.deps_as_side_effect = true;
    } else if (a == "-MF") {
      opt.deps_file = value(argc, argv, i, 3);
    } else if (a == "-MT") {
      opt.deps_target = value(argc, argv, i, 3);
    } else if (a == "-MQ") {
      opt.deps_target = makequoted(value(argc, argv, i, 3));
    } else if (a == "-MP") {
      opt.deps_phony = true;
    } else if (startswith(a, "-include")) {
      opt.pp.push_back("-i" + value(argc, argv, i, 8));
    } else if (startswith(a, "-isystem")) {
      opt.sysinclude.push_back(value(argc, argv, i, 8));
    } else if (a == "-dumpversion") {
      printf("%s\n", TOV_VERSION);
      exit(0);
    } else if (a == "-S") {
      opt.last = std::min(opt.last, COMPILE);
    } else if (a == "-c") {
      opt.last = std::min(opt.last, ASSEMBLE);
    } else if (a == "-o") {
      opt.output = value(argc, argv, i, 2);
    } else if (startswith(a, "-o")) {
      opt.output = a.substr(2);
    } else if (a == "-v") {
      opt.verbose = true;
    } else if (a == "-###") {
      opt.dryrun = true;
    } else if (startswith(a, "-target=")) {
      target = a.substr(8);
    } else if (startswith(a, "-I") || startswith(a, "-D") ||
               startswith(a, "-U")) {
      opt.pp.push_back(a.substr(0, 2) + value(argc, argv, i, 2));
    } else if ((startswith(a, "-L") || startswith(a, "-l")) &&
               !compileroption(a)) {  // -longmetric=, -little_endian=, ...
      opt.linkitems.push_back(a.substr(0, 2) + value(argc, argv, i, 2));
    } else if (a == "-static") {
      opt.linkmode.is_static = true;
    } else if (a == "-shared") {
      opt.linkmode.shared = true;
    } else if (a == "-save-temps") {
      opt.save_temps = true;
    } else if (a == "-pthread") {
      opt.pp.push_back("-D_REENTRANT");
      opt.linkmode.threads = true;
    } else if (a == "-nostdlib" || a == "-nostartfiles" ||
               a == "-nodefaultlibs") {
      opt.linkmode.nostartfiles |= a != "-nodefaultlibs";
      opt.linkmode.nodefaultlibs |= a != "-nostartfiles";
    } else if (startswith(a, "-Wl,")) {
      opt.linkitems.push_back(a);  // the link line unpacks it if need be
    } else if (startswith(a, "-Wa,")) {
      passwords(a, opt.as);
    } else if (startswith(a, "-Wp,")) {
      passwords(a, opt.pp);
    } else if (a == "-rdynamic") {
      opt.linkitems.push_back("-Wl,-E");
    } else if (a == "-s") {  // cc's strip; the compiler's is -sDENSITY
      opt.linkitems.push_back("-Wl,-s");
    } else if (a == "-fintegrated-as" || a == "-fno-integrated-as") {
      opt.integrated_as = a == "-fintegrated-as";
    } else if (a == "-funsigned-char" || a == "-fsigned-char") {
      opt.cc.push_back(a == "-funsigned-char" ? "-unsigned_char=1"
                                              : "-unsigned_char=0");
    } else if (ignoredoption(a, findtarget(target))) {
    } else if (compileroption(a)) {
      opt.cc.push_back(a);
      opt.profiled |= a == "-p" || a == "-pg";
      opt.nopic |= a == "-pic=0";
      opt.prof_runtime |= a == "-b" || a == "-C";
      opt.null_runtime |= a == "-n";
    } else {
      fatal("unrecognized command-line option '" + a + "'");
    }
  }
  if (target == "list") {
    for (const std::string &n : targetnames())
      printf("%s\n", n.c_str());
    exit(0);
  }
  opt.target = findtarget(target);
  if (!opt.target) {
    std::string names;
    for (const std::string &n : targetnames())
      names += " " + n;
    fatal("unknown target '" + target + "'; the targets are" + names);
  }
}

void check() {
  if (opt.inputs.empty())
    fatal("no input files");
  int translated = 0;
  for (const Input &in : opt.inputs)
    translated += in.kind < OBJECT && (int)in.kind <= (int)opt.last;
  if (!opt.output.empty() && opt.last < LINK && translated > 1)
    fatal("cannot specify '-o' with '-c', '-S' or '-E' with multiple files");
  if (!opt.target->as && opt.last > COMPILE)
    fatal(std::string("target ") + opt.target->name +
          " writes listings only: use -S");
}

// The target's copy of a run-time object, linked after the program's own.
void addruntime(const char *unit) {
  std::string folder = opt.target->name;
  std::replace(folder.begin(), folder.end(), '/', '-');
  std::string obj = layout().runtime + "/" + folder + "/" + unit + ".o";
  if (!exists(obj))
    fatal(std::string("no ") + unit + " run-time for target " +
          opt.target->name + ": " + obj + " is missing");
  opt.linkitems.push_back(obj);
}

}  // namespace

int main(int argc, char **argv) {
  for (int k = 0; k < 3; k++)
    if (!(caught[k] = signal(handled[k], onsignal) != SIG_IGN))
      signal(handled[k], SIG_IGN);
  parse(argc, argv);
  check();
  bool ok = true;
  for (size_t k = 0; k < opt.inputs.size(); k++) {
    const Input &in = opt.inputs[k];
    if (in.kind == OBJECT)
      continue;
    if ((int)in.kind > (int)opt.last) {
      fprintf(stderr, "%s: warning: %s: linker input file unused because "
                      "linking not done\n", progname, in.name.c_str());
      continue;
    }
    ok = translate(in, opt.last == LINK ? opt.linkslot[k] : -1) && ok;
  }
  if (ok && opt.last == LINK) {
    std::string out = opt.output.empty() ? opt.target->default_exe : opt.output;
    if (opt.prof_runtime)
      addruntime("prof");
    if (opt.null_runtime)
      addruntime("nullcheck");
    Args cmd;
    opt.linkmode.profiled = opt.profiled;
    opt.target->link(opt.target, opt.linkitems, out, opt.linkmode, cmd);
    ok = stage(cmd, out);
  }
  removetmp();
  return ok ? 0 : 1;
}
